#pragma once

// The services of the device the game runs on, as the start-up makes them: the desktop's, or the
// browser's in the web build. Both have the same members, seen by the layers above only through
// their interfaces.
#ifdef __EMSCRIPTEN__
#include "platform/web/web_platform.h"
namespace Platform {
using DevicePlatform = WebPlatform;
}
#else
#include "platform/desktop_platform.h"
namespace Platform {
using DevicePlatform = DesktopPlatform;
}
#endif
