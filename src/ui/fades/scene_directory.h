#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"

namespace Runtime {
class Scene;
}

namespace Kora {

// A scene the directory built, with whatever it owns beside its object tree (managers, services).
class LoadedScene {
 public:
  virtual ~LoadedScene() = default;
  virtual Runtime::Scene& GetScene() = 0;
};

// The game's scenes by name and build index (the order they were added), and the one that is active.
// A load is asked for during a frame and done between two frames, when the frame loop calls
// FinishLoad: the active scene is destroyed, the new one built, then `sceneLoaded` is raised with its
// build index. A scene never goes while one of its own components is still running.
class SceneDirectory {
 public:
  using Builder = std::function<std::unique_ptr<LoadedScene>()>;
  struct LoadOperation {
    bool isDone = false;
  };

  SceneDirectory() = default;
  SceneDirectory(const SceneDirectory&) = delete;
  SceneDirectory& operator=(const SceneDirectory&) = delete;
  ~SceneDirectory();

  // Returns the build index.
  int Add(std::string name, Builder build);
  // −1 before the first load.
  int ActiveSceneIndex() const { return activeIndex_; }
  // Null before the first load.
  Runtime::Scene* ActiveScene() const;

  // A name or index that names no scene is logged and loads nothing (the operation is then null).
  std::shared_ptr<const LoadOperation> LoadSceneAsync(std::string_view name);
  void LoadScene(std::string_view name) { LoadSceneAsync(name); }
  void LoadScene(int buildIndex);
  // Between frames: carries out the last load asked for, if any.
  void FinishLoad();

  Platform::Event<int> sceneLoaded;

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  struct Request {
    int index;
    std::shared_ptr<LoadOperation> operation;
  };
  std::shared_ptr<const LoadOperation> Ask(std::optional<int> index, std::string_view label);

  std::vector<Entry> scenes_;
  std::optional<Request> pending_;
  std::unique_ptr<LoadedScene> active_;
  int activeIndex_ = -1;
};

}  // namespace Kora
