#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace Tools {

// `zelvar-tools solve FEN [N]`: what the position is as a mate in at most N (5 when not given), one
// fact a line: "mate in N" (or "no mate in N"), "key <uci>" for each key, "cook <uci>" for each key
// past the first, "dual <uci> after <uci>" and "threat <uci>". 0 when the position was analysed,
// 2 (with the reason on `err`) when the position or the arguments are refused.
int SolveCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace Tools
