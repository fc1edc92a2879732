/*
 * Makes practice games by letting a UCI engine play both sides, and writes them out as PGN. Each
 * thread has its own engine and takes game numbers from a shared counter until none are left. At
 * each ply the engine reports several candidate lines, and a random generator seeded by the game
 * number picks among those close to the best, so games differ.
 */
#include "self_play.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "chess/pgn_creator.h"
#include "chess/seeded_random.h"
#include "chess/text.h"
#include "referee.h"
#include "uci_engine.h"

namespace Tools {
namespace {

struct Line {
  int score = 0;
  std::string firstMove;
};

// The last report of every MultiPV line: its score (mates far beyond any centipawn score) and move.
std::map<int, Line> ReadLines(UciEngine& engine) {
  std::map<int, Line> lines;
  while (const auto text = engine.ReadLine()) {
    // Reading up to bestmove uses up the whole answer, so the next search does not start with old
    // lines.
    if (text->rfind("bestmove", 0) == 0) break;
    if (text->rfind("info", 0) != 0 || text->find(" pv ") == std::string::npos) continue;
    const std::vector<std::string_view> words = Chess::Text::Words(*text);
    int multipv = 1;
    Line line;
    for (size_t i = 0; i + 1 < words.size(); i++) {
      if (words[i] == "multipv") {
        multipv = Chess::Text::ParseNumber<int>(words[++i]).value_or(1);
      } else if (words[i] == "score" && i + 2 < words.size()) {
        const int value = Chess::Text::ParseNumber<int>(words[i + 2]).value_or(0);
        // Mate in 3 gives 99997 and being mated in 2 gives -99998, so a shorter win and a longer
        // defence score higher.
        line.score = words[i + 1] == "mate" ? (value > 0 ? 100000 - value : -100000 - value) : value;
        i += 2;
      } else if (words[i] == "pv") {
        line.firstMove = std::string(words[i + 1]);
        break;
      }
    }
    lines[multipv] = line;
  }
  return lines;
}

std::vector<Chess::Move> PlayOneGame(UciEngine& engine, const SelfPlayOptions& options, int gameIndex) {
  Chess::SeededRandom random(options.seed + gameIndex);
  Chess::Board board;
  board.LoadStartPosition();
  Chess::MoveGenerator generator;
  std::vector<Chess::Move> moves;
  std::string played;
  engine.Send("ucinewgame");
  // Ends at the ply limit or when no legal move is left; repetition and the fifty-move rule do not
  // stop a game.
  for (int ply = 0; ply < options.plies; ply++) {
    const Chess::MoveList legal = generator.GenerateMoves(board);
    if (legal.Empty()) break;
    engine.Send("position startpos" + (played.empty() ? "" : " moves" + played));
    engine.Send("go depth " + std::to_string(options.depth));
    const std::map<int, Line> lines = ReadLines(engine);
    if (lines.empty()) throw std::runtime_error("the engine reported no line");
    std::vector<std::string> close;
    const int best = lines.begin()->second.score;
    // With a best score of 30 and a tolerance of 20, moves scoring 10 or more stay in the draw.
    for (const auto& [index, line] : lines)
      if (line.score >= best - options.toleranceCentipawns) close.push_back(line.firstMove);
    const std::string chosen = close[static_cast<size_t>(random.Next(static_cast<int32_t>(close.size())))];
    Chess::Move move{};
    // Matching by text takes the move, with its flags, from the generator; no match leaves it
    // invalid.
    for (const Chess::Move candidate : legal)
      if (UciMoveText(candidate) == chosen) move = candidate;
    if (move.IsInvalid()) throw std::runtime_error("the engine chose " + chosen + ", which is not a legal move here");
    board.MakeMove(move);
    moves.push_back(move);
    played += " " + chosen;
  }
  return moves;
}

}  // namespace

std::vector<std::vector<Chess::Move>> PlaySelfPlayGames(const std::string& engineExecutable, const SelfPlayOptions& options,
                                                        const std::function<void(int done)>& progress) {
  // Sized up front, so each thread can fill the slots of its own games without a lock.
  std::vector<std::vector<Chess::Move>> games(static_cast<size_t>(options.games));
  std::atomic<int> next{0}, done{0};
  std::mutex progressMutex;
  std::vector<std::thread> workers;
  for (int p = 0; p < options.processes; p++) {
    workers.emplace_back([&] {
      UciEngine engine(engineExecutable);
      engine.SetOption("Threads", "1");
      engine.SetOption("Hash", "16");
      engine.SetOption("MultiPV", std::to_string(options.candidates));
      engine.WaitUntilReady();
      for (int game; (game = next.fetch_add(1)) < options.games;) {
        games[static_cast<size_t>(game)] = PlayOneGame(engine, options, game);
        const int finished = done.fetch_add(1) + 1;
        if (progress) {
          // Calls come one at a time, but a lower count can arrive after a higher one, since it is
          // taken before the lock.
          std::lock_guard lock(progressMutex);
          progress(finished);
        }
      }
    });
  }
  // The threads use locals of this function by reference, so none may outlive it.
  for (std::thread& worker : workers) worker.join();
  return games;
}

std::string GamesAsPgn(const std::vector<std::vector<Chess::Move>>& games) {
  std::string pgn;
  for (size_t i = 0; i < games.size(); i++) {
    // The result "*" stands both in the tag and after the moves, as PGN wants the two to agree.
    pgn += "[Event \"Zelvar self-play " + std::to_string(i + 1) + "\"]\n[White \"Stockfish\"]\n[Black \"Stockfish\"]\n"
           "[Result \"*\"]\n\n" + Chess::PGNCreator::CreatePGN(games[i]) + "*\n\n";
  }
  return pgn;
}

}  // namespace Tools
