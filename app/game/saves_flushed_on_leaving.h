#pragma once
#include "platform/storage/save_writer.h"
#include "runtime/component.h"

namespace Zelvar {

// Last in the scene, so the saves the others make as the app goes to the background or quits have
// been handed over: waits until they are written. A phone may end an app in the background without
// another word, and the saves the managers make as they go are flushed by the writer itself.
class SavesFlushedOnLeaving final : public Runtime::Component {
 public:
  explicit SavesFlushedOnLeaving(Platform::SaveWriter& writer) : writer_(writer) {}

  void OnApplicationPause(bool paused) override {
    if (paused) writer_.Flush();
  }
  void OnApplicationQuit() override { writer_.Flush(); }

 private:
  Platform::SaveWriter& writer_;
};

}  // namespace Zelvar
