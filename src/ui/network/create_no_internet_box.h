#pragma once
#include "platform/device/reachability.h"
#include "runtime/scene.h"
#include "runtime/tween/tween_manager.h"
#include "ui/network/network_look.h"
#include "ui/network/no_internet_box.h"
#include "view/pointer_input.h"

namespace Chess::Game {

// The no-internet panel on a canvas of its own, "NoInternetCanvas" (sorting order from the look),
// under `parent` (top-level when null), taking the pointer from `input`; built hidden. Give it to a
// NetworkChecker, which shows it.
NoInternetBox& CreateNoInternetBox(Runtime::Scene& scene, Runtime::SceneObject* parent, const PointerInput* input,
                                   Runtime::TweenManager& tweens, const Platform::Reachability& reachability,
                                   const NetworkLook& look = LoadNetworkLook());

}  // namespace Chess::Game
