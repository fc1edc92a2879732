#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "board_view_fixture.h"

namespace Chess::Game {
namespace {

// A hint search asks for square centres on its worker thread while the main thread may turn the
// board: every answer must be the centre of one perspective or the other, without a data race.
TEST_F(BoardViewTest, SquareCentresAreReadableFromAWorkerWhileTheBoardTurns) {
  const Coord square = At("b2");
  const WorldPoint white = boardUI.PositionFromCoord(square, 0);
  boardUI.SetPerspective(false);
  const WorldPoint black = boardUI.PositionFromCoord(square, 0);
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::thread worker([&] {
    while (!stop.load()) {
      const WorldPoint at = boardUI.PositionFromCoord(square, 0);
      if (!(at == white) && !(at == black)) wrong.fetch_add(1);
    }
  });
  for (int i = 0; i < 200; ++i) boardUI.SetPerspective(i % 2 == 0);
  stop.store(true);
  worker.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace Chess::Game
