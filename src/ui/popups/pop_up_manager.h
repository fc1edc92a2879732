#pragma once
#include <string_view>
#include <vector>

#include "runtime/component.h"
#include "ui/popups/pop_up.h"

namespace Kora {

// The scene's pop-ups: every one hidden at start, shown by id with data and a close callback.
class PopUpManager : public Runtime::Component {
 public:
  static PopUpManager* Instance;

  std::vector<PopUp*> popUps;

  // An id that names no pop-up is logged and shows nothing.
  void show(std::string_view id);
  void show(std::string_view id, const PopUpData& outData, PopUpClose popUpCloseCallBack);
  PopUp* getPopUpById(std::string_view id) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Kora
