/*
 * Keeps scene builders in a list and swaps the active scene in two stages. A request is only
 * recorded, in a single slot; FinishLoad later drops the old scene, runs the builder and reports
 * the result. The operation shared with the requester is how a waiting routine learns that its
 * load is done.
 */
#include "ui/fades/scene_directory.h"

#include <utility>

#include "platform/core/log.h"

namespace Kora {

SceneDirectory::~SceneDirectory() = default;

int SceneDirectory::Add(std::string name, Builder build) {
  scenes_.push_back({std::move(name), std::move(build)});
  return static_cast<int>(scenes_.size()) - 1;
}

Runtime::Scene* SceneDirectory::ActiveScene() const { return active_ ? &active_->GetScene() : nullptr; }

std::shared_ptr<const SceneDirectory::LoadOperation> SceneDirectory::LoadSceneAsync(std::string_view name) {
  std::optional<int> index;
  for (std::size_t i = 0; i < scenes_.size() && !index; ++i)
    if (scenes_[i].name == name) index = static_cast<int>(i);
  return Ask(index, "\"" + std::string(name) + "\"");
}

void SceneDirectory::LoadScene(int buildIndex) {
  const bool known = buildIndex >= 0 && buildIndex < static_cast<int>(scenes_.size());
  Ask(known ? std::optional(buildIndex) : std::nullopt, "number " + std::to_string(buildIndex));
}

std::shared_ptr<const SceneDirectory::LoadOperation> SceneDirectory::Ask(std::optional<int> index,
                                                                          std::string_view label) {
  if (!index) {
    Platform::Log("SceneDirectory: no scene " + std::string(label));
    return nullptr;
  }
  // A second request before FinishLoad replaces the first, whose operation then never becomes
  // done.
  pending_ = Request{*index, std::make_shared<LoadOperation>()};
  return pending_->operation;
}

void SceneDirectory::FinishLoad() {
  if (!pending_) return;
  // Taken out of the slot before the builder runs, so a load requested by the builder or by a
  // listener stays pending for the next call.
  const Request request = std::move(*pending_);
  pending_.reset();
  // The old scene's managers go before the new ones are made, so the new ones publish themselves.
  active_.reset();
  active_ = scenes_[request.index].build();
  activeIndex_ = request.index;
  request.operation->isDone = true;
  sceneLoaded.Raise(request.index);
}

}  // namespace Kora
