#pragma once

namespace Runtime {

// SDL with its video, audio, font and image parts, for the life of the object. Headless uses
// SDL's dummy video and audio drivers, so no display or sound device is needed.
class SdlSession {
 public:
  explicit SdlSession(bool headless);
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();
};

}  // namespace Runtime
