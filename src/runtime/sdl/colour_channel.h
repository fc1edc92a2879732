#pragma once
#include <SDL.h>

#include <algorithm>

namespace Runtime {

// A colour channel of 0 to 1 as SDL's 0 to 255, rounded.
inline Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace Runtime
