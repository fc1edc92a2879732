// The shipped opening book, read as the players read it and walked from the start position.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "chess/board.h"
#include "chess/move_generator.h"
#include "engine/book/book_creator.h"
#include "platform/core/log.h"
#include "platform/core/assets_folder.h"

namespace Chess {
namespace {

// A board at ply 10 is still checked; its successors at ply 11 are dropped when they are taken
// from the stack.
constexpr int maxBookPly = 10;

std::string BookText() {
  std::ifstream in(Platform::AssetsFolder() / "book" / "opening_book.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShippedBook, LoadsCleanlyAndEveryMoveReachedFromTheStartIsLegal) {
  std::vector<std::string> logged;
  // The sink writes into a local vector, so the previous one goes back right after the load.
  const auto previous = Platform::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
  const Book book = BookCreator::LoadBookFromFile(BookText());
  Platform::SetLogSink(previous);
  EXPECT_TRUE(logged.empty()) << logged.front();

  Board start;
  start.LoadStartPosition();
  ASSERT_TRUE(book.HasPosition(start.ZobristKey)) << "the keys were written with other random numbers";

  // Depth-first along book moves: the keys must be the ones the players' boards reach.
  std::set<uint64_t> reached;
  std::vector<Board> pending{start};
  while (!pending.empty()) {
    Board board = pending.back();
    pending.pop_back();
    // The insert stands last, so reached holds only book positions within the ply limit. It fails
    // for a key already seen, which stops transpositions from being walked twice.
    if (board.plyCount > maxBookPly || !book.HasPosition(board.ZobristKey) || !reached.insert(board.ZobristKey).second) continue;
    MoveGenerator generator;
    const MoveList legal = generator.GenerateMoves(board);
    for (const auto& [move, times] : book.GetBookPosition(board.ZobristKey).numTimesMovePlayed) {
      EXPECT_TRUE(std::find(legal.begin(), legal.end(), move) != legal.end()) << "illegal book move " << move.Name();
      EXPECT_GT(times, 0);
      // A copy for each move lets the next move start from the same board, with nothing to take
      // back.
      Board next = board;
      next.MakeMove(move);
      pending.push_back(next);
    }
  }
  // Some book positions may lie off the walk, for instance beyond the ply limit, so half of them
  // is enough.
  EXPECT_GE(reached.size(), book.bookPositions.size() / 2) << "most positions lie on book lines from the start";
}

}  // namespace
}  // namespace Chess
