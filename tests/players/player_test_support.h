#pragma once
#include <chrono>
#include <string>
#include <thread>

#include "chess/board.h"
#include "chess/move.h"
#include "engine/ai_settings.h"

namespace Chess::Game::Testing {

using namespace std::chrono_literals;

// White mates with Ra8 and nothing else.
inline constexpr const char* mateInOneFen = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
inline constexpr Move mateInOneMove{0, 56};

// What the shipped settings switch on, with the book off unless a test gives one.
inline AISettings ThreadedSearchSettings() {
  AISettings settings;
  settings.useIterativeDeepening = true;
  settings.useTranspositionTable = true;
  settings.useThreading = true;
  settings.searchTimeMillis = 1000;
  return settings;
}

// A book holding one move for the board's position.
inline std::string OneMoveBook(const Board& board, Move move) {
  return std::to_string(board.ZobristKey) + ": " + std::to_string(move.Value()) + " (3)\n";
}

inline Board BoardAt(const std::string& fen) {
  Board board;
  board.LoadPosition(fen);
  return board;
}

// Runs `step` every millisecond until `done` holds; gives up after a generous limit so that a
// fault fails the test instead of hanging it.
template <typename Step, typename Done>
bool StepUntil(Step step, Done done, std::chrono::milliseconds limit = 20s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Runs `step` every millisecond for the given time.
template <typename Step>
void StepFor(Step step, std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    step();
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace Chess::Game::Testing
