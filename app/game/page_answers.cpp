/*
 * Splits a question at its first space into a verb and the rest, asks the script target for the
 * matching facts and returns them as JSON text. Screen points go through the caller's mapping
 * before they are written, and a point that was not found becomes null. A verb with a missing or
 * out-of-range argument falls through to the error answer.
 */
#include "page_answers.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "chess/text.h"

namespace Zelvar {
namespace {

using nlohmann::json;

json Where(const std::optional<ScreenPoint>& point, const std::function<Runtime::Vec2(ScreenPoint)>& toCanvas) {
  if (!point) return nullptr;
  const Runtime::Vec2 at = toCanvas(*point);
  return json::array({at.x, at.y});
}

std::optional<int> SquareIndex(std::string_view text) {
  // The bounds keep the value usable as a board index: "63" passes, while "64", "-1" and text that
  // is no number give nothing.
  const std::optional<int> square = Chess::Text::ParseNumber<int>(text);
  if (!square || *square < 0 || *square > 63) return std::nullopt;
  return square;
}

}  // namespace

std::string AnswerPageQuestion(const ScriptTarget& game, const std::function<Runtime::Vec2(ScreenPoint)>& toCanvas,
                               std::string_view question) {
  const std::size_t space = question.find(' ');
  // Without a space the search gives npos, so the verb is the whole question and the rest is
  // empty.
  const std::string_view verb = question.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? std::string_view() : question.substr(space + 1);
  json answer;
  if (verb == "state") {
    answer = {{"screen", game.CurrentScreen()},
              {"computer", game.ComputerToMove()},
              {"texts", game.VisibleTexts()},
              {"buttons", game.VisibleButtons()}};
  } else if (verb == "texts" && !rest.empty()) {
    answer = {{"texts", game.VisibleTexts(rest)}};
  } else if (verb == "button" && !rest.empty()) {
    answer = {{"at", Where(game.ButtonOnScreen(rest), toCanvas)}};
  } else if ((verb == "square" || verb == "piece") && SquareIndex(rest)) {
    const int square = *SquareIndex(rest);
    if (verb == "square")
      answer = {{"at", Where(game.SquareOnScreen(square), toCanvas)}};
    else
      answer = {{"piece", std::string(1, game.PieceOn(square))}};
  } else {
    answer = {{"error", "not a question: \"" + std::string(question) + "\""}};
  }
  return answer.dump();
}

}  // namespace Zelvar
