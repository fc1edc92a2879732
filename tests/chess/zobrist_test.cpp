// Hash values on a fresh installation. The tables are filled once per process, by the first board
// load, so every test here goes through the one load on a fresh data folder below.
#include "chess/zobrist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chess/board.h"
#include "chess/fen_utility.h"
#include "chess/random_numbers.h"
#include "chess/text.h"
#include "chess_test_support.h"
#include "support/log_capture.h"
#include "support/fresh_data_folder.h"

namespace {

using Chess::Board;
using Chess::Move;
using Chess::RandomNumbers;
using Chess::Zobrist;
using ChessTest::LoadedBoard;
using ChessTest::Sq;

// Holds what the first load left behind, because a later load in the same process cannot repeat
// it.
struct FirstLoad {
  std::filesystem::path folder;
  std::vector<std::string> logLines;
};

// The static makes the load run once, whichever test comes first. The data folder is set before
// the board loads, since that load creates the number file, and the capture starts before it to
// catch the log line.
const FirstLoad& FirstLoadOnAFreshFolder() {
  static const FirstLoad firstLoad = [] {
    FirstLoad load;
    load.folder = TestSupport::UseFreshDataFolder();
    LogCapture log;
    Board board;
    board.LoadStartPosition();
    load.logLines = log.Lines();
    return load;
  }();
  return firstLoad;
}

// Cleans up after the last test, not after each one, because several tests read the file in the
// shared folder.
class RemoveFolderAtTheEnd : public testing::Environment {
 public:
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(FirstLoadOnAFreshFolder().folder, ignored);
  }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership and
// deletes the object, so nothing here may delete it.
testing::Environment* const removeFolder = testing::AddGlobalTestEnvironment(new RemoveFolderAtTheEnd);

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Zobrist, FirstUseCreatesTheFileOfSeededNumbers) {
  const FirstLoad& load = FirstLoadOnAFreshFolder();
  EXPECT_EQ(load.logLines, (std::vector<std::string>{"Create"}));
  const std::string text = FileText(load.folder / "RandomNumbers.txt");
  // The pieces are views into text, which must outlive them. Split keeps empty pieces, so a
  // doubled comma would be caught below.
  const std::vector<std::string_view> pieces = Chess::Text::Split(text, ',');
  ASSERT_EQ(pieces.size(), 1050u);
  EXPECT_EQ(pieces.front(), "16612498673541241221");
  for (const std::string_view piece : pieces) {
    ASSERT_FALSE(piece.empty());
    EXPECT_EQ(piece.find_first_not_of("0123456789"), std::string::npos) << piece;
    // Zero may be written only as "0"; a leading zero as in "07" fails.
    EXPECT_TRUE(piece == "0" || piece[0] != '0') << piece;
  }
  EXPECT_NE(text.back(), ',');
  EXPECT_FALSE(std::filesystem::exists(load.folder / "RandomNumbers.txt.tmp"));
}

TEST(Zobrist, TablesTakeTheNumbersInFileOrder) {
  FirstLoadOnAFreshFolder();
  const std::vector<uint64_t> numbers = RandomNumbers::GenerateFromSeed();
  size_t next = 0;
  // The square is the outermost loop although it is the last array index. Number 17, for example,
  // belongs to square 1, type 0, colour 1, since 1 * 16 + 0 * 2 + 1 = 17. Changing this order
  // would change the hashes.
  for (int square = 0; square < 64; square++)
    for (int type = 0; type < 8; type++)
      for (int colour = 0; colour < 2; colour++)
        ASSERT_EQ(Zobrist::piecesArray[type][colour][square], numbers[next++])
            << type << " " << colour << " " << square;
  for (uint64_t castling : Zobrist::castlingRights) EXPECT_EQ(castling, numbers[next++]);
  for (uint64_t file : Zobrist::enPassantFile) EXPECT_EQ(file, numbers[next++]);
  EXPECT_EQ(Zobrist::sideToMove, numbers[next++]);
  // The pieces take 64 * 8 * 2 = 1024 numbers and the side to move takes one, which leaves 25 for
  // castling and en passant together.
  EXPECT_EQ(next, 1050u);
}

TEST(Zobrist, ASecondReadGivesTheSameNumbersWithoutRewriting) {
  const FirstLoad& load = FirstLoadOnAFreshFolder();
  const std::string before = FileText(load.folder / "RandomNumbers.txt");
  LogCapture log;
  EXPECT_EQ(RandomNumbers::ReadRandomNumbers(), RandomNumbers::GenerateFromSeed());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(FileText(load.folder / "RandomNumbers.txt"), before);
}

TEST(Zobrist, StartPositionKey) {
  FirstLoadOnAFreshFolder();
  Board board;
  board.LoadStartPosition();
  EXPECT_EQ(board.ZobristKey, 11273292734648563305u);
  // The key stored by the load and the one calculated from scratch must both equal the fixed
  // value.
  EXPECT_EQ(Zobrist::CalculateZobristKey(board), 11273292734648563305u);
}

TEST(Zobrist, SideToMoveIsOneNumber) {
  FirstLoadOnAFreshFolder();
  const uint64_t white = LoadedBoard("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1").ZobristKey;
  const uint64_t black = LoadedBoard("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1").ZobristKey;
  // XOR cancels what the two keys share, so only the number for the side to move is left.
  EXPECT_EQ(white ^ black, Zobrist::sideToMove);
}

TEST(Zobrist, PlayedDoublePushKeepsTheFileZeroNumberThatALoadedOneLacks) {
  FirstLoadOnAFreshFolder();
  Board played;
  played.LoadStartPosition();
  played.MakeMove(Move(Sq("e2"), Sq("e4"), Move::Flag::PawnTwoForward));
  // Going through FEN gives a board whose key comes from loading alone, with no trace of the move
  // played.
  const Board loaded = LoadedBoard(Chess::FenUtility::CurrentFen(played));
  EXPECT_EQ(played.ZobristKey ^ loaded.ZobristKey, Zobrist::enPassantFile[0]);

  // Once the file is gone again both paths agree.
  played.MakeMove(Move(Sq("g8"), Sq("f6")));
  EXPECT_EQ(played.ZobristKey, LoadedBoard(Chess::FenUtility::CurrentFen(played)).ZobristKey);
}

}  // namespace
