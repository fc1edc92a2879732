/*
 * Maps each ease to its curve and its authored name through one constant table. Evaluate indexes
 * the table directly by the enumeration value, while EaseFromName searches it by name. The curves
 * themselves come from the tweeny library.
 */
#include "runtime/tween/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <tweeny/easing.h>

namespace Runtime {
namespace {

using tweeny::easing;

struct Curve {
  Ease ease;
  std::string_view name;  // lower case
  float (*evaluate)(float t);
};

// The unnamed argument only supplies its type. The lambda captures nothing, so it converts to the
// plain function pointer that Curve holds.
template <typename Easing>
constexpr Curve MakeCurve(Ease ease, std::string_view name, Easing) {
  return {ease, name, [](float t) { return Easing::run(t, 0.0f, 1.0f); }};
}

// In the order of the enumeration, so an ease indexes its own row.
constexpr std::array kCurves{
    MakeCurve(Ease::Linear, "linear", easing::linear),
    MakeCurve(Ease::InQuad, "inquad", easing::quadraticIn),
    MakeCurve(Ease::OutQuad, "outquad", easing::quadraticOut),
    MakeCurve(Ease::InOutQuad, "inoutquad", easing::quadraticInOut),
    MakeCurve(Ease::InCubic, "incubic", easing::cubicIn),
    MakeCurve(Ease::OutCubic, "outcubic", easing::cubicOut),
    MakeCurve(Ease::InOutCubic, "inoutcubic", easing::cubicInOut),
    MakeCurve(Ease::InBack, "inback", easing::backIn),
    MakeCurve(Ease::OutBack, "outback", easing::backOut),
    MakeCurve(Ease::InOutBack, "inoutback", easing::backInOut),
    MakeCurve(Ease::InBounce, "inbounce", easing::bounceIn),
    MakeCurve(Ease::OutBounce, "outbounce", easing::bounceOut),
    MakeCurve(Ease::InOutBounce, "inoutbounce", easing::bounceInOut),
};
// Stops the build when a row is out of place, which would make Evaluate run the wrong curve.
static_assert(std::ranges::all_of(kCurves, [](const Curve& curve) {
  return &curve - kCurves.data() == static_cast<std::ptrdiff_t>(curve.ease);
}));

// Only the second argument is lowered, so the first must already be lower case. Different lengths
// never match.
bool SameIgnoringCase(std::string_view lower, std::string_view name) {
  return std::ranges::equal(lower, name, [](char x, char y) {
    return x == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

float Evaluate(Ease ease, float t) { return kCurves[static_cast<std::size_t>(ease)].evaluate(t); }

std::optional<Ease> EaseFromName(std::string_view name) {
  const auto found = std::ranges::find_if(
      kCurves, [name](const Curve& curve) { return SameIgnoringCase(curve.name, name); });
  if (found == kCurves.end()) return std::nullopt;
  return found->ease;
}

}  // namespace Runtime
