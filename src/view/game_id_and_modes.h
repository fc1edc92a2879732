#pragma once

namespace Chess::Game {

enum class Game_ID { Normal_Play = 0, Checkmate_Puzzle = 1, Daily_Challenge = 2 };

// Free play only.
enum class Modes { Player_Vs_Player = 0, Player_Vs_Ai = 1 };

}  // namespace Chess::Game
