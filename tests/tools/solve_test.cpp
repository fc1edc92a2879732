// What `zelvar-tools solve` says of a position, as an author reads it: each claim proven by the
// exact solver (keys, cooks, duals, the threat), and refused input told apart by its exit code.
#include "solve_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct SolveCase {
  const char* what;
  std::vector<std::string> arguments;
  const char* out;  // every line, in order
  int status;
};

class Solve : public testing::TestWithParam<SolveCase> {};

TEST_P(Solve, PrintsOneFactALine) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(Tools::SolveCommand(GetParam().arguments, out, err), GetParam().status) << err.str();
  EXPECT_EQ(out.str(), GetParam().out);
  EXPECT_EQ(err.str().empty(), GetParam().status == 0) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Positions, Solve,
    testing::Values(
        // A quiet key: 1.Rg7 threatens 2.Rg8#, and every defence has one mate only.
        SolveCase{"sound with a threat", {"6bk/4NR2/6KN/8/8/8/8/8 w - - 0 1"}, "mate in 2\nkey f7g7\nthreat g7g8\n", 0},
        // Both back-rank mates: the position is cooked, and a cooked one is not searched for duals.
        SolveCase{"cooked", {"2r1r1k1/5ppp/8/8/Q7/8/5PPP/4R1K1 w - - 0 1", "2"},
                  "mate in 2\nkey e1e8\nkey a4e8\ncook a4e8\n", 0},
        // 1.Qd7 threatens 2.f8=Q#; after 1...Bh7 both 2.f8=Q# and 2.f8=R# mate.
        SolveCase{"a dual", {"4B1b1/5Pk1/2Q3Np/8/7K/8/8/8 w - - 0 1", "2"},
                  "mate in 2\nkey c6d7\ndual f7f8r after g8h7\nthreat f7f8q\n", 0},
        // The key checks: a defender in check has no pass, so there is no threat to name.
        SolveCase{"a checking key", {"3rr1k1/pQ3p1p/3b1p2/6q1/8/1B6/nBPPN1PP/1R1KR3 b - - 0 1", "2"},
                  "mate in 2\nkey g5d2\ndual d6b4 after d1d2\n", 0},
        SolveCase{"the shortest mate within N", {"6k1/5ppp/8/8/8/8/8/R6K w - - 0 1", "3"}, "mate in 1\nkey a1a8\n", 0},
        SolveCase{"no mate", {"8/8/8/8/8/8/8/K1k5 w - - 0 1", "3"}, "no mate in 3\n", 0},
        SolveCase{"a refused position", {"2N5/8/1Q6/6B1/4R3/p1k5/3R4/p4r2 b q - 0 1"}, "", 2},
        SolveCase{"a length out of range", {"6k1/5ppp/8/8/8/8/8/R6K w - - 0 1", "0"}, "", 2},
        SolveCase{"no position", {}, "", 2}),
    [](const testing::TestParamInfo<SolveCase>& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
