/*
 * Turns a solver's verdict or a refusal into the headline and detail of the status. The wording
 * comes from the look's texts, whose markers Filled replaces. A mate is judged by its number of
 * keys first, then by its duals.
 */
#include "ui/editor/verdict_text.h"

#include <cctype>

namespace Kora {
namespace {

using Chess::Game::ProblemVerdict;

std::string Listed(const std::vector<std::string>& moves) {
  std::string list;
  for (const std::string& move : moves) list += (list.empty() ? "" : ", ") + move;
  return list;
}

// An empty second part adds no separator.
std::string Joined(std::string first, const std::string& second) {
  return second.empty() ? first : first + "  ·  " + second;
}

}  // namespace

// Replaces the first marker only; a text without it comes back unchanged. "Mate in {n}" with n as
// 3 gives "Mate in 3".
std::string Filled(std::string text, std::string_view key, std::string_view value) {
  const std::string marker = "{" + std::string(key) + "}";
  if (const size_t at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), value);
  return text;
}

StatusLines VerdictLines(const ProblemVerdict& verdict, const MenuLook& look) {
  const std::string limit = std::to_string(verdict.limit);
  switch (verdict.outcome) {
    case ProblemVerdict::Outcome::NoMate:
      return {Filled(look.Text("noMate"), "n", limit), Filled(look.Text("noMateDetail"), "n", limit)};
    case ProblemVerdict::Outcome::GaveUp:
      return {look.Text("gaveUp"), look.Text("gaveUpDetail")};
    case ProblemVerdict::Outcome::Mate:
      break;
  }
  std::string headline = Filled(look.Text("mateIn"), "n", std::to_string(verdict.mateIn));
  // Several keys settle the matter: duals and threat are not mentioned.
  if (verdict.keys.size() > 1) {
    return {Joined(headline, look.Text("cooked")), Filled(look.Text("keys"), "moves", Listed(verdict.keys))};
  }
  // A mate verdict must hold at least one key, since front() on an empty list is undefined.
  std::string detail = Filled(look.Text("key"), "moves", verdict.keys.front());
  if (!verdict.duals.empty()) {
    std::vector<std::string> duals;
    for (size_t i = 0; i < verdict.duals.size() && i < ProblemVerdict::dualsNamed; i++)
      duals.push_back(Filled(Filled(look.Text("dualAfter"), "move", verdict.duals[i].first), "defence",
                             verdict.duals[i].second));
    std::string list = Listed(duals);
    // Added without a separator, so the look's text must bring its own.
    if (verdict.duals.size() > ProblemVerdict::dualsNamed) list += look.Text("moreDuals");
    return {Joined(headline, look.Text("withDuals")), Joined(detail, Filled(look.Text("duals"), "moves", list))};
  }
  // A mate in one has no defence to be answered twice: its one key is all there is to judge.
  if (verdict.mateIn > 1) headline = Joined(headline, look.Text("sound"));
  if (!verdict.threat.empty()) detail = Joined(detail, Filled(look.Text("threat"), "move", verdict.threat));
  return {headline, detail};
}

StatusLines RefusalLines(const std::string& reason, const MenuLook& look) {
  std::string detail = reason;
  // The reason "the clipboard holds no text" gets a capital T. The cast to unsigned char is needed
  // because toupper is undefined for negative values.
  if (!detail.empty()) detail[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(detail[0])));
  return {look.Text("refused"), detail};
}

}  // namespace Kora
