#pragma once
#include <string>

#include "puzzle/why/wrong_move_explanation.h"

namespace Chess::Game {

// The player's line for an explanation whose kind, reply and distance are set ("After Qh5, Kd7: no
// mate in 2 is left"). The moves are written in the notation of the position of the question.
std::string ExplanationText(const WrongMoveQuestion& question, const WrongMoveExplanation& explanation);

}  // namespace Chess::Game
