#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "runtime/geometry.h"
#include "script_runner.h"

namespace Zelvar {

// Answers the web page's questions about the running game, in JSON, with positions as fractions
// of the canvas (0..1 from its top-left corner, as `toCanvas` maps a screen point):
//   "state"            {"screen": id, "computer": bool, "texts": [...], "buttons": [...]}
//   "texts <object>"   {"texts": [...]}, those on the named object and below it
//   "button <label>"   {"at": [x, y]} for the visible, interactable button of that name or text, else null
//   "square <0..63>"   {"at": [x, y]}, the centre of the square (a1 = 0, h8 = 63)
//   "piece <0..63>"    {"piece": FEN letter, or "-" when empty}
// Anything else gets {"error": why}.
std::string AnswerPageQuestion(const ScriptTarget& game, const std::function<Runtime::Vec2(ScreenPoint)>& toCanvas,
                               std::string_view question);

}  // namespace Zelvar
