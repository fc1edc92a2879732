/*
 * Drains SDL's queue on each call and turns pointer, finger and key events into input events, in
 * the order they came. Pause and focus changes are passed to the scene at once, while the queue is
 * still being drained. The tracked finger and the paused state last between calls, and positions
 * use the mapping of the display's latest BeginFrame.
 */
#include "runtime/sdl/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "runtime/input.h"
#include "runtime/scene.h"
#include "runtime/sdl/display.h"

namespace Runtime {
namespace {

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // The parameter is unsigned char because tolower is undefined for negative values, which the
  // bytes of a non-ASCII key name can be.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// Several events can report the same change, such as losing focus and being minimised. Comparing
// with the stored flag lets only the first one reach the scene.
void SetPaused(Scene& scene, bool& paused, bool now) {
  if (paused == now) return;
  paused = now;
  scene.AppPaused(now);
}

}  // namespace

bool EventPump::Pump(const Display& display, Input& input, Scene& scene) {
  bool running = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        // The loop goes on after a quit, so events queued behind it are still delivered before the
        // caller learns of it.
        running = false;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(scene, paused_, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(scene, paused_, false);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(scene, paused_, true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(scene, paused_, false);
        // On the desktop a window that loses focus has gone to the background as surely as a
        // minimised one: the reminders are planned then, as a phone plans them when its app leaves.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          // Resuming comes before the focus call, and losing focus runs the other way round, so
          // components hear of both focus changes while not paused.
          SetPaused(scene, paused_, false);
          scene.AppFocused(true);
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          scene.AppFocused(false);
          SetPaused(scene, paused_, true);
        }
        break;
      case SDL_MOUSEMOTION:
        // Without this check a tap would be pushed twice, once as a finger and once as a mouse.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input.Push(InputEvent::Moved(
            display.WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        // Other buttons must stop here, since the choice below treats whatever is not left as
        // secondary.
        if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
        const auto button = event.button.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
        const ScreenPoint at =
            display.WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        input.Push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(button, at) : InputEvent::Up(button, at));
        break;
      }
      case SDL_FINGERDOWN:
        // The value -1 means no finger is tracked. If finger 3 is down and finger 4 lands, 4 is
        // ignored, its moves and release too; once 3 lifts, the next finger to land takes over.
        if (finger_ != -1) break;
        finger_ = static_cast<long long>(event.tfinger.fingerId);
        input.Push(InputEvent::Down(PointerButton::Primary, display.NormalisedToScreen(event.tfinger.x, event.tfinger.y)));
        break;
      case SDL_FINGERMOTION:
        if (static_cast<long long>(event.tfinger.fingerId) != finger_) break;
        input.Push(InputEvent::Moved(display.NormalisedToScreen(event.tfinger.x, event.tfinger.y)));
        break;
      case SDL_FINGERUP:
        if (static_cast<long long>(event.tfinger.fingerId) != finger_) break;
        finger_ = -1;
        input.Push(InputEvent::Up(PointerButton::Primary, display.NormalisedToScreen(event.tfinger.x, event.tfinger.y)));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Drops the repeats of a held key, so one press gives one KeyDown.
        if (event.key.repeat) break;
        input.Push(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(KeyName(event.key.keysym.sym))
                                             : InputEvent::KeyUp(KeyName(event.key.keysym.sym)));
        break;
      default:
        break;
    }
  }
  return running;
}

}  // namespace Runtime
