/*
 * Feeds SDL events to the event pump and checks what comes out at either end: pointer and key
 * state in the input, and pause and focus calls on the scene's components. The fixture pushes
 * hand-made events into SDL's queue, and one Pump drains them into the input and begins its frame.
 * SDL measures y from the top and the input from the bottom, so with a window 400 high a y of 100
 * becomes 300.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/input.h"
#include "runtime/scene.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/event_pump.h"
#include "runtime/sdl/sdl_session.h"

namespace Runtime {
namespace {

// Writes each application callback as a word into the fixture's list, so a test can compare the
// calls and their order at once.
class AppLog : public Component {
 public:
  explicit AppLog(std::vector<std::string>& log) : log_(log) {}
  void OnApplicationPause(bool paused) override { log_.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { log_.push_back(focused ? "focus" : "blur"); }

 private:
  std::vector<std::string>& log_;
};

// SDL events pushed into the dummy video driver's queue, as a window system would send them.
class EventPumpTest : public ::testing::Test {
 protected:
  // The component is added in the constructor's body, when the list it refers to has already been
  // built, although that member is declared last.
  EventPumpTest() { scene.CreateObject("log").AddComponent<AppLog>(log); }

  // The which field names the device; SDL sets it to SDL_TOUCH_MOUSEID on mouse events it makes up
  // from touches.
  static void PushMouse(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
  // Finger positions are fractions of the window from 0 to 1, not pixels.
  static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
  }
  static void PushWindow(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
  }
  bool Pump() {
    const bool running = pump.Pump(display, input, scene);
    // What the pump queued shows up in the input's state only after this call, so it has to come
    // before a test's checks.
    input.BeginFrame();
    return running;
  }

  SdlSession session{true};
  Display display{{{200, 400}, true}};
  Scene scene{{200, 400}};
  Input input;
  EventPump pump;
  std::vector<std::string> log;
};

TEST_F(EventPumpTest, TheFirstFingerIsThePrimaryButtonAndTouchMadeMouseEventsAreIgnored) {
  display.BeginFrame({0, 0, 0, 1});
  PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
  // Had this copy been accepted, the pointer would be near the top-left corner instead of at the
  // finger's {50, 200}.
  PushMouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 1, 1);
  PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  Pump();
  EXPECT_TRUE(input.PrimaryWentDown());
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 50);
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 200);

  // Finger 8 was never the primary one, so lifting it must leave the button held by finger 7.
  PushFinger(SDL_FINGERUP, 8, 0.9f, 0.9f);
  PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.25f);
  Pump();
  EXPECT_TRUE(input.PrimaryHeld()) << "the second finger's release is not the first one's";
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 300);
  PushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
  Pump();
  EXPECT_TRUE(input.PrimaryWentUp());
}

TEST_F(EventPumpTest, MouseButtonsAndKeysReachTheInputByName) {
  display.BeginFrame({0, 0, 0, 1});
  PushMouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT, 20, 100);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_LSHIFT;
  SDL_PushEvent(&key);
  // The same event can be changed and pushed again because SDL copies it into its queue.
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  Pump();
  EXPECT_TRUE(input.SecondaryWentDown());
  EXPECT_FALSE(input.PrimaryWentDown());
  EXPECT_FLOAT_EQ(input.PointerPosition().x, 20);
  EXPECT_FLOAT_EQ(input.PointerPosition().y, 300);
  EXPECT_TRUE(input.LeftShiftHeld());
  EXPECT_TRUE(input.BackWentDown());
}

TEST_F(EventPumpTest, AWindowThatLosesFocusGoesToTheBackgroundAndComesBackWithIt) {
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  // The way back mirrors the way out: blur then pause, and resume then focus.
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(Pump());
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(EventPumpTest, WindowAndAppEventsPauseResumeAndFocusTheScene) {
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  // The scene is already paused by the loss of focus, so neither of the two minimise events may
  // add another pause to the log.
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_RESTORED);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event app{};
  // This event pauses the scene without a window event, so no blur comes with it.
  app.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&app);
  EXPECT_TRUE(Pump());
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus", "pause"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(Pump());
}

}  // namespace
}  // namespace Runtime
