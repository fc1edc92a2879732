#pragma once
#include <optional>
#include <string_view>

namespace Runtime {

// The ease curves the screens author by name.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased progress for linear progress t in 0…1: 0 at 0 and 1 at 1; the back curves leave 0…1 in
// between, the others stay inside it.
float Evaluate(Ease ease, float t);

// Reads an authored name such as "outBack" or "InOutQuad" (case is ignored); nothing for an unknown one.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Runtime
