#pragma once
#include <memory>

#include "runtime/scene_object.h"
#include "ui/menu_kit/menu_look.h"
#include "ui/shop/currency_counter_text.h"

namespace Kora {

// The rounded hint counter of the top row (bulb and amount), `position` from the parent's point
// `anchor`; the returned counter writes its amount.
std::unique_ptr<CurrencyCounterText> CreateHintPill(Runtime::SceneObject& parent, const MenuLook& look,
                                                    Runtime::Vec2 anchor, Runtime::Vec2 position);

}  // namespace Kora
