#pragma once

namespace Runtime {

class Display;
class Input;
class Scene;

// Takes SDL's queued events: pointer, touch and keys go to the input queue (the first finger is the
// primary button; the mouse events SDL makes of touches are ignored), app and window events reach
// the scene's components as pause, resume and focus. Returns false once the user asked to quit.
class EventPump {
 public:
  bool Pump(const Display& display, Input& input, Scene& scene);

 private:
  long long finger_ = -1;
  bool paused_ = false;
};

}  // namespace Runtime
