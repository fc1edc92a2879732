/*
 * Checks the services that touch the machine: network reachability, opening addresses, starting
 * programs, showing notifications and reading launch options. Where a program would be started,
 * most tests put a recording launcher in place, so the exact argument list can be compared and
 * nothing runs. The process launcher itself is tried against real files in a temporary folder.
 * Refusals and fallbacks are checked through the captured log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/launch_options.h"
#include "platform/device/desktop_url_opener.h"
#include "platform/device/detached_process_launcher.h"
#include "platform/device/interface_reachability.h"
#include "platform/fakes/recording_launcher.h"
#include "platform/notifications/desktop_notification_presenter.h"
#include "support/log_capture.h"
#include "support/scoped_data_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform;

TEST(Reachability, OnlyANonLoopbackInterfaceThatIsUpAndRunningCounts) {
  struct Case {
    const char* what;
    std::vector<NetworkInterface> interfaces;
    bool reachable;
  };
  // The flags after a name are up, running and loopback, in that order. An unplugged cable leaves
  // eth0 up but not running, which is not enough.
  const Case cases[] = {
      {"none at all", {}, false},
      {"loopback only", {{"lo", true, true, true}}, false},
      {"cable unplugged", {{"lo", true, true, true}, {"eth0", true, false, false}}, false},
      {"switched off", {{"wlan0", false, false, false}}, false},
      {"wifi up", {{"lo", true, true, true}, {"wlan0", true, true, false}}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnyInterfaceReachable(c.interfaces), c.reachable) << c.what;
    // The same answer must come through the class, which is handed a function that lists the
    // interfaces instead of asking the system.
    EXPECT_EQ(InterfaceReachability([&] { return c.interfaces; }).IsNetworkReachable(), c.reachable) << c.what;
  }
}

TEST(Reachability, TheSystemListIncludesTheLoopbackInterface) {
  const std::vector<NetworkInterface> interfaces = ListNetworkInterfaces();
  EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(), [](const auto& n) { return n.loopback; }));
}

TEST(UrlOpener, OnlyHttpAndHttpsAddressesReachTheBrowserAsOneArgument) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"https://lichess.org/paste?pgn=1.%20e4%20e5", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--option", false},
      {"", false},
  };
  for (const Case& c : cases) {
    Fakes::RecordingProcessLauncher launcher;
    // A fresh capture for each case, so a "Refused" from an earlier address cannot satisfy a later
    // check.
    LogCapture log;
    EXPECT_EQ(DesktopUrlOpener(launcher).Open(c.url), c.opened) << c.url;
    if (c.opened) {
      ASSERT_EQ(launcher.launches.size(), 1u);
      EXPECT_EQ(launcher.launches[0], (std::vector<std::string>{"xdg-open", c.url}));
    } else {
      EXPECT_TRUE(launcher.launches.empty()) << c.url;
      EXPECT_TRUE(log.Contains("Refused")) << c.url;
    }
  }
}

TEST(UrlOpener, EscapedTextTravelsAsOneQueryParameter) {
  // Letters, digits and . ~ _ - pass through unchanged; other bytes become % and two upper-case
  // hex digits. A space turns into %20, not +.
  EXPECT_EQ(EscapeUrlComponent("1. e4 e5 2. Nf3 Nc6 *"), "1.%20e4%20e5%202.%20Nf3%20Nc6%20%2A");
  EXPECT_EQ(EscapeUrlComponent("a&b=c?d#e/f+g\n~_-"), "a%26b%3Dc%3Fd%23e%2Ff%2Bg%0A~_-");
  // Escaping goes byte by byte, so this one character of two UTF-8 bytes gives two escapes.
  EXPECT_EQ(EscapeUrlComponent("\xc3\xa9"), "%C3%A9");
  // The raw newline would have the address refused; escaped as %0A it passes.
  EXPECT_TRUE(IsOpenableUrl("https://lichess.org/paste?pgn=" + EscapeUrlComponent("1. e4 e5\n")));
}

TEST(ProcessLauncher, FindsProgramsOnTheSearchPathOnly) {
  const ScopedDataFolder dataFolder;
  const fs::path& folder = dataFolder.Path();
  const fs::path tool = folder / "tool";
  std::ofstream(tool) << "#!/bin/sh\n";
  fs::permissions(tool, fs::perms::owner_all);
  std::ofstream(folder / "plain") << "not executable";

  // The list holds a folder that does not exist and an empty entry before the real one, and the
  // search has to get past both.
  const std::string path = "/nonexistent::" + folder.string();
  EXPECT_EQ(FindExecutable("tool", path), tool);
  EXPECT_EQ(FindExecutable("plain", path), std::nullopt);
  EXPECT_EQ(FindExecutable("missing", path), std::nullopt);
  // A name that contains a slash is taken as a path itself, so it is found even with an empty
  // search path.
  EXPECT_EQ(FindExecutable(tool.string(), ""), tool);
  EXPECT_EQ(FindExecutable("", path), std::nullopt);
}

TEST(ProcessLauncher, PassesArgumentsVerbatimWithoutAShell) {
  const ScopedDataFolder dataFolder;
  const fs::path& folder = dataFolder.Path();
  // A shell would split this name and run the second command; as one argument it is just a name.
  const fs::path target = folder / "name with spaces; touch injected";
  ASSERT_TRUE(DetachedProcessLauncher().Launch({"touch", target.string()}));

  // The program runs detached, so its effect is awaited rather than the program itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(target) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(fs::exists(target));
  EXPECT_FALSE(fs::exists(folder / "injected"));
  // A command split off by a shell would create its file in the working directory, so that place
  // is checked as well.
  EXPECT_FALSE(fs::exists("injected"));
}

TEST(ProcessLauncher, AnUnknownProgramIsReportedNotStarted) {
  LogCapture log;
  EXPECT_FALSE(DetachedProcessLauncher().Launch({"zelvar-no-such-program"}));
  EXPECT_FALSE(DetachedProcessLauncher().Launch({}));
  EXPECT_TRUE(log.Contains("not found"));
}

TEST(NotificationPresenter, UsesNotifySendWhenPresentAndTheLogOtherwise) {
  Fakes::RecordingProcessLauncher launcher;
  DesktopNotificationPresenter(launcher, true).Show("-Zelvar", "Come back");
  ASSERT_EQ(launcher.launches.size(), 1u);
  // The "--" ends the options, so a title that starts with a dash is still read as text.
  EXPECT_EQ(launcher.launches[0],
            (std::vector<std::string>{"notify-send", "--app-name=Zelvar", "--", "-Zelvar", "Come back"}));

  // Two ways to the same fallback: with false notify-send is absent, with true it is present but
  // its launch fails. Either way the message must end up in the log.
  for (const bool available : {false, true}) {
    Fakes::RecordingProcessLauncher failing;
    failing.succeeds = false;
    LogCapture log;
    DesktopNotificationPresenter(failing, available).Show("Zelvar", "Come back");
    EXPECT_TRUE(log.Contains("Notification: Zelvar | Come back")) << available;
  }
}

TEST(LaunchOptions, NotificationDataComesFromItsOption) {
  using Arguments = std::vector<std::string_view>;
  EXPECT_EQ(NotificationDataFromArguments(Arguments{"zelvar", "--notification-data", "hint"}), "hint");
  EXPECT_EQ(NotificationDataFromArguments(Arguments{"zelvar", "--notification-data=notify"}), "notify");
  // An option given with an empty value yields an empty string, which differs from the nullopt of
  // an option that is absent or has no value after it.
  EXPECT_EQ(NotificationDataFromArguments(Arguments{"zelvar", "--notification-data", ""}), "");
  EXPECT_EQ(NotificationDataFromArguments(Arguments{"zelvar"}), std::nullopt);
  EXPECT_EQ(NotificationDataFromArguments(Arguments{"zelvar", "--notification-data"}), std::nullopt);
  // The name must match in full: a longer option that merely begins with it does not count.
  EXPECT_EQ(NotificationDataFromArguments(Arguments{"zelvar", "--notification-datax"}), std::nullopt);
}

}  // namespace
