/*
 * Turns the words of the command line into one GameOptions, or throws std::invalid_argument with a
 * message that quotes the option or value at fault. ParseGameOptions walks the words once through
 * an Arguments cursor, and small parsers check the form and range of the numeric and side values
 * before they are stored. Rules that join several options are checked after the walk, so the
 * options may come in any order. When a value option is repeated, the later one wins. The usage
 * text is written by hand and has to be kept in step with the parser.
 */
#include "game_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace Zelvar {
namespace {

// A forward-only cursor: next_ is the index of the first word not yet taken. It holds a reference
// to the caller's vector, which must outlive it.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string_view>& all) : all_(all) {}
  bool Done() const { return next_ >= all_.size(); }
  // Does no bounds check: the caller must have seen Done() return false first.
  std::string_view Take() { return all_[next_++]; }
  // Takes the next word without looking at its form, unlike NextIsValue.
  std::string_view Value(std::string_view option) {
    if (Done()) throw std::invalid_argument(std::string(option) + " needs a value");
    return Take();
  }
  // Serves options whose value may be left out: in "--free --stats" the second word is left for
  // the main loop.
  bool NextIsValue() const { return !Done() && !all_[next_].starts_with("--"); }

 private:
  const std::vector<std::string_view>& all_;
  std::size_t next_ = 0;
};

int PositiveNumber(std::string_view text, std::string_view what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // All of the text must be used: "12a" parses as 12 but stops at the "a" and is refused. Empty
  // text, a leading space and a number too big for int are refused through the error code or the
  // end test.
  if (error != std::errc() || end != text.data() + text.size() || value < 1)
    throw std::invalid_argument(std::string(what) + " must be a whole number from 1 up, not \"" + std::string(text) + "\"");
  return value;
}

// Larger than any screen, and the largest texture side renderers commonly hold: beyond it SDL's
// surfaces for the canvas overflow their byte counts.
constexpr int maxSizeSide = 8192;

// Splits at the first "x", so "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for
// the height, which PositiveNumber refuses.
void ParseSize(std::string_view text, GameOptions& options) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) throw std::invalid_argument("--size takes WIDTHxHEIGHT, such as 540x960");
  options.width = PositiveNumber(text.substr(0, x), "the width of --size");
  options.height = PositiveNumber(text.substr(x + 1), "the height of --size");
  if (options.width > maxSizeSide || options.height > maxSizeSide)
    throw std::invalid_argument("--size " + std::string(text) + " is larger than a renderer can hold: at most " +
                                std::to_string(maxSizeSide) + " pixels a side");
}

// A number of the command line, all of the text, finite and within [min, max]; else none.
std::optional<float> NumberIn(std::string_view text, float min, float max) {
  // std::stof throws both when there is no number and when it is out of range; either way the
  // caller gets none and words its own message.
  try {
    std::size_t used = 0;
    const float value = std::stof(std::string(text), &used);
    // The length test refuses trailing text such as "1.5x", and isfinite refuses "inf" and "nan",
    // which stof accepts.
    if (used == text.size() && std::isfinite(value) && value >= min && value <= max) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Four insets, top, right, bottom and left, in logical pixels: "47,0,34,0".
Runtime::SafeArea SafeAreaOf(std::string_view text) {
  std::array<float, 4> insets{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < insets.size(); ++i) {
    // In "47,0,34,0" the commas are at 2, 4 and 7, so the pieces start at 0, 3, 5 and 8.
    const std::size_t comma = text.find(',', start);
    const bool last = i + 1 == insets.size();
    // The first three pieces must end in a comma and the fourth must not, so "1,2,3" fails at the
    // third piece and "1,2,3,4,5" at the fourth. For the last piece the length is huge, and substr
    // cuts it to the end of the text.
    const std::optional<float> inset =
        (last == (comma == std::string_view::npos)) ? NumberIn(text.substr(start, comma - start), 0.0f, 4096.0f)
                                                    : std::nullopt;
    if (!inset)
      throw std::invalid_argument("--safe-area takes four insets in pixels, top,right,bottom,left, such as 47,0,34,0, "
                                  "not \"" + std::string(text) + "\"");
    insets[i] = *inset;
    start = comma + 1;
  }
  return {insets[0], insets[1], insets[2], insets[3]};
}

// Phones' screens have from 1 to 4 output pixels per logical one.
constexpr float minPixelRatio = 1.0f;
constexpr float maxPixelRatio = 4.0f;

// Below a microsecond a scripted wait of a second would take a million frames and more: the run
// would never end.
constexpr float minFixedStep = 1e-6f;

float Seconds(std::string_view text) {
  if (const std::optional<float> value = NumberIn(text, minFixedStep, std::numeric_limits<float>::max())) return *value;
  throw std::invalid_argument("--fixed-step takes a number of seconds from 0.000001 up, not \"" + std::string(text) +
                              "\"");
}

GameOptions::FreeSide FreeSideOf(std::string_view text) {
  if (text == "white") return GameOptions::FreeSide::White;
  if (text == "black") return GameOptions::FreeSide::Black;
  if (text == "two") return GameOptions::FreeSide::TwoPlayers;
  throw std::invalid_argument("--free takes white, black or two, not \"" + std::string(text) + "\"");
}

}  // namespace

GameOptions ParseGameOptions(const std::vector<std::string_view>& arguments) {
  GameOptions options;
  Arguments args(arguments);
  while (!args.Done()) {
    const std::string_view option = args.Take();
    if (option == "--level") {
      options.start = GameOptions::Start::Level;
      // "--level 2 5" becomes group 1, level 4. Only the lower bound is checked here; GameScene
      // checks the upper ones once it has loaded the levels.
      options.group = PositiveNumber(args.Value(option), "the group of --level") - 1;
      options.level = PositiveNumber(args.Value(option), "the level of --level") - 1;
    } else if (option == "--challenge") {
      options.start = GameOptions::Start::Challenge;
    } else if (option == "--free") {
      options.start = GameOptions::Start::Free;
      // Without a value freeSide keeps what it had, White unless an earlier --free set it.
      if (args.NextIsValue()) options.freeSide = FreeSideOf(args.Take());
    } else if (option == "--size") {
      ParseSize(args.Value(option), options);
    } else if (option == "--safe-area") {
      options.safeArea = SafeAreaOf(args.Value(option));
    } else if (option == "--pixel-ratio") {
      const std::string_view text = args.Value(option);
      const std::optional<float> ratio = NumberIn(text, minPixelRatio, maxPixelRatio);
      if (!ratio) throw std::invalid_argument("--pixel-ratio takes a number from 1 to 4, not \"" + std::string(text) + "\"");
      options.pixelRatio = *ratio;
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--data-dir") {
      options.dataDir = std::string(args.Value(option));
    } else if (option == "--fixed-step") {
      options.fixedStep = Seconds(args.Value(option));
    } else if (option == "--date") {
      // Kept as text; the run parses it when it makes its clock.
      options.date = std::string(args.Value(option));
    } else if (option == "--script") {
      options.script = std::string(args.Value(option));
    } else if (option == "--stats") {
      options.stats = true;
    } else if (option == "--notification-data") {
      // The value has to be taken here, or the loop would meet it next and refuse it as an unknown
      // option. The form with "=" below is a single word, so there is nothing more to take.
      args.Value(option);  // read by the notification service from the raw command line
    } else if (option.starts_with("--notification-data=")) {
    } else if (option == "--help" || option == "-h") {
      options.help = true;
    } else {
      throw std::invalid_argument("unknown option \"" + std::string(option) + "\"");
    }
  }
  // Waits for the end of the loop because --fixed-step may follow --headless; a step given by the
  // user is kept.
  if (options.headless && !options.fixedStep) options.fixedStep = 1.0f / 60.0f;
  if (options.pixelRatio != 1.0f && !options.headless)
    throw std::invalid_argument("--pixel-ratio is for --headless runs: a window has the pixel ratio of its screen");
  // The headless window holds the physical pixels.
  if (static_cast<float>(std::max(options.width, options.height)) * options.pixelRatio > maxSizeSide)
    throw std::invalid_argument("--size and --pixel-ratio make more than " + std::to_string(maxSizeSide) +
                                " pixels a side");
  return options;
}

// The limits and defaults in this text are typed out, not taken from the constants above, so a
// change to maxSizeSide or the pixel ratios must be made here as well.
std::string GameOptionsUsage() {
  return "usage: zelvar [--level G L | --challenge | --free [white|black|two]]\n"
         "              [--size WxH] [--safe-area T,R,B,L] [--headless [--pixel-ratio R]]\n"
         "              [--data-dir DIR] [--fixed-step S]\n"
         "              [--date YYYY-MM-DDTHH:MM] [--script FILE] [--stats]\n"
         "  no start option: the home screen\n"
         "  --level G L    level L of group G (mate in G), both from 1\n"
         "  --challenge    today's daily challenge\n"
         "  --free         a free game against the computer as white or black, or two players\n"
         "  --size         the window's size in logical pixels (540x960), at most 8192 a side\n"
         "  --safe-area    insets kept free along the top, right, bottom and left edges (a notch)\n"
         "  --headless     no window and no sound: SDL's dummy drivers and the software renderer\n"
         "  --pixel-ratio  headless: output pixels per logical pixel, 1 to 4 (a phone's screen)\n"
         "  --fixed-step   seconds per frame (1/60 by default when headless)\n"
         "  --script       play the steps of FILE (see README), then go on or quit\n"
         "  --stats        print the first frame, frame wall and CPU times and peak memory at exit\n";
}

}  // namespace Zelvar
