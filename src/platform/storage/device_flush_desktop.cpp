/*
 * An empty body lets shared code call the flush on every platform.
 */
#include "platform/storage/device_flush.h"

namespace Platform {

void FlushSavesToDevice() {}

}  // namespace Platform
