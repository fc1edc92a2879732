#pragma once

namespace Kora::Widgets {

// The type sizes every screen with a title shares, as the theme ships them; a screen's look adds its
// own sizes beside them.
struct TypeScale {
  float title = 40.0f;
  float body = 22.0f;
  float caption = 16.0f;
};

}  // namespace Kora::Widgets
