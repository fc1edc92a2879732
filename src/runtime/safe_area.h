#pragma once

namespace Runtime {

// The strips along the screen's edges that the device keeps for itself (a notch, rounded corners,
// a home bar), in logical pixels. Backgrounds run under them; nothing a player reads or taps does.
// The platform sets them: 0 on the desktop, the browser's env(safe-area-inset-*) on the web.
struct SafeArea {
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float left = 0.0f;
  friend constexpr bool operator==(const SafeArea&, const SafeArea&) = default;
};

}  // namespace Runtime
