#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "chess/fen_utility.h"
#include "chess/move_generator.h"
#include "platform/core/log.h"

namespace FuzzSupport {
namespace {

std::filesystem::path& PrivateDataFolder() {
  static std::filesystem::path folder;
  return folder;
}

void RemovePrivateDataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(PrivateDataFolder(), ignored);
}

// The readers under test create the random-number file on first use: that must land in a folder
// of this process, never in a player's.
void UsePrivateDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelvar-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  PrivateDataFolder() = pattern;
  setenv("ZELVAR_DATA_DIR", pattern.c_str(), 1);
  std::atexit(RemovePrivateDataFolder);
}

}  // namespace

BoardSnapshot BoardSnapshot::Of(const Chess::Board& board) {
  return {Chess::FenUtility::CurrentFen(board), board.ZobristKey};
}

void Fail(std::string_view what) {
  std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void RequireUnchanged(const BoardSnapshot& before, const Chess::Board& board, std::string_view after,
                      Chess::Move move) {
  const BoardSnapshot now = BoardSnapshot::Of(board);
  if (now == before) return;
  const std::string moveName = move.IsInvalid() ? "" : " " + move.Name();
  std::fprintf(stderr, "board changed after %.*s%s\n  before: %s key %llu\n  after:  %s key %llu\n",
               static_cast<int>(after.size()), after.data(), moveName.c_str(), before.fen.c_str(),
               static_cast<unsigned long long>(before.zobristKey), now.fen.c_str(),
               static_cast<unsigned long long>(now.zobristKey));
  std::abort();
}

bool IsLegal(Chess::Board& board, Chess::Move move) {
  Chess::MoveGenerator generator;
  for (const Chess::Move legal : generator.GenerateMoves(board))
    if (legal == move) return true;
  return false;
}

}  // namespace FuzzSupport

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::UsePrivateDataFolder();
  // Rejected input is logged on every run; writing it out would only slow the search down.
  Platform::SetLogSink([](std::string_view) {});
  return 0;
}
