#include "runtime/tween/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <tweeny/easing.h>
#include <utility>

namespace Runtime {
namespace {

using tweeny::easing;

constexpr std::array<std::pair<std::string_view, Ease>, 13> kNames{{
    {"linear", Ease::Linear},
    {"inquad", Ease::InQuad},
    {"outquad", Ease::OutQuad},
    {"inoutquad", Ease::InOutQuad},
    {"incubic", Ease::InCubic},
    {"outcubic", Ease::OutCubic},
    {"inoutcubic", Ease::InOutCubic},
    {"inback", Ease::InBack},
    {"outback", Ease::OutBack},
    {"inoutback", Ease::InOutBack},
    {"inbounce", Ease::InBounce},
    {"outbounce", Ease::OutBounce},
    {"inoutbounce", Ease::InOutBounce},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return easing::linear.run(t, 0.0f, 1.0f);
    case Ease::InQuad: return easing::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad: return easing::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad: return easing::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic: return easing::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic: return easing::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic: return easing::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InBack: return easing::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack: return easing::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBack: return easing::backInOut.run(t, 0.0f, 1.0f);
    case Ease::InBounce: return easing::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OutBounce: return easing::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBounce: return easing::bounceInOut.run(t, 0.0f, 1.0f);
  }
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& [known, ease] : kNames) {
    if (SameIgnoringCase(known, name)) return ease;
  }
  return std::nullopt;
}

}  // namespace Runtime
