/*
 * Checks the headline and the detail line that the editor's text functions make of a solver's
 * verdict and of a refused position. Each parameterised case pairs a verdict with its two expected
 * lines, and a plain test covers the refusal. Both load the look from editor.json, so a change of
 * wording there has to be matched here.
 */
#include "ui/editor/verdict_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include "ui/menu_kit/menu_look.h"

namespace Kora {
namespace {

using Chess::Game::ProblemVerdict;
using Outcome = ProblemVerdict::Outcome;

struct VerdictCase {
  const char* name;
  ProblemVerdict verdict;
  StatusLines lines;
};

// gtest finds this by argument-dependent lookup and prints the case's name in its output instead
// of the struct's raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }

class VerdictText : public ::testing::TestWithParam<VerdictCase> {};

// In the shipped words of the editor.
TEST_P(VerdictText, SaysWhatWasProven) {
  // Static, so one process reads the look once for all the cases.
  static const MenuLook look = LoadMenuLook(MenuAssetPath("editor.json"));
  const StatusLines lines = VerdictLines(GetParam().verdict, look);
  EXPECT_EQ(lines.headline, GetParam().lines.headline);
  EXPECT_EQ(lines.detail, GetParam().lines.detail);
}

// A single key reads "sound" in a mate in 2 or 3 but adds nothing in a mate in 1, and two keys
// read "cooked". Of three duals the first two are written out and the third becomes "and more".
INSTANTIATE_TEST_SUITE_P(
    Editor, VerdictText,
    ::testing::Values(
        VerdictCase{"sound", {Outcome::Mate, 3, 5, {"Qd1"}, {}, "Qh5"}, {"Mate in 3  ·  sound", "Key Qd1  ·  threat Qh5"}},
        VerdictCase{"soundCheck", {Outcome::Mate, 2, 5, {"Qf7+"}, {}, ""}, {"Mate in 2  ·  sound", "Key Qf7+"}},
        VerdictCase{"mateInOne", {Outcome::Mate, 1, 5, {"Rd8#"}, {}, ""}, {"Mate in 1", "Key Rd8#"}},
        VerdictCase{"cooked", {Outcome::Mate, 1, 5, {"Ra8#", "Qd8#"}, {}, ""}, {"Mate in 1  ·  cooked", "Keys Ra8#, Qd8#"}},
        VerdictCase{"duals",
                    {Outcome::Mate, 2, 5, {"Nh4"}, {{"Nc6#", "Qc8"}, {"Nf3#", "Qd8"}, {"Nc6#", "Qd8"}}, "Ng6#"},
                    {"Mate in 2  ·  with duals", "Key Nh4  ·  duals Nc6# after Qc8, Nf3# after Qd8 and more"}},
        VerdictCase{"noMate", {Outcome::NoMate, 0, 5, {}, {}, ""},
                    {"No mate in 5", "The side to move cannot force mate within 5 moves"}},
        VerdictCase{"gaveUp", {Outcome::GaveUp, 0, 5, {}, {}, ""},
                    {"Too deep to prove", "The solver gave up before finding or ruling out a mate"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerdictText, ARefusalIsTheRulesCoresReasonAsASentence) {
  const MenuLook look = LoadMenuLook(MenuAssetPath("editor.json"));
  // The reason goes in with a small first letter and must come out with a capital.
  const StatusLines lines = RefusalLines("there must be exactly one black king", look);
  EXPECT_EQ(lines.headline, "Not a position");
  EXPECT_EQ(lines.detail, "There must be exactly one black king");
}

}  // namespace
}  // namespace Kora
