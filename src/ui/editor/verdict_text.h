#pragma once
#include <string>

#include "ui/menu_kit/menu_look.h"
#include "view/problem_solving.h"

namespace Kora {

// The editor's status: a headline and a line of detail under it.
struct StatusLines {
  std::string headline;
  std::string detail;
};

// What the solver proved, in the words of the editor's look: the mate and its kind (sound, cooked,
// with duals), the key or keys, the duals and the threat; or no mate within the limit.
StatusLines VerdictLines(const Chess::Game::ProblemVerdict& verdict, const MenuLook& look);

// The rules core's reason for refusing a position, as the editor shows it.
StatusLines RefusalLines(const std::string& reason, const MenuLook& look);

// The look's text with "{key}" replaced by `value`.
std::string Filled(std::string text, std::string_view key, std::string_view value);

}  // namespace Kora
