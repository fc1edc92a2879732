// A level record as it may stand in an edited catalogue file. The first byte picks the mate count;
// a record is either refused with LevelRecordError or read into one that writes back to itself.
#include <string>

#include "fuzz_support.h"
#include "puzzle/catalogue/level_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int mateCount = data[0] % 4;
  const std::string_view line = FuzzSupport::AsText(data + 1, size - 1);
  Chess::Game::LevelRecord record;
  try {
    record = Chess::Game::ParseLevelRecord(line, mateCount);
  } catch (const Chess::Game::LevelRecordError&) {
    return 0;
  }
  const Chess::Game::LevelRecord again = Chess::Game::ParseLevelRecord(Chess::Game::FormatLevelRecord(record), mateCount);
  if (again.identifier != record.identifier || again.fen != record.fen || again.solverMoves != record.solverMoves ||
      again.defenderReplies != record.defenderReplies)
    FuzzSupport::Fail("a record read does not write back to itself");
  return 0;
}
