#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/clipboard.h"
#include "platform/storage/save_file_backend.h"
#include "puzzle/catalogue/level_data.h"
#include "puzzle/game/save_data.h"
#include "view/problem_shelf.h"

namespace Chess::Game {

// One kept problem as its save file holds it: a level record in the catalogue's format and its
// 0-based mate count.
struct OwnProblem {
  std::string record;
  std::int32_t mateCount = 0;

  static constexpr std::string_view XmlName = "OwnProblem";
  template <typename Self, typename Field>
  static void XmlFields(Self& self, Field& field) {
    field("record", self.record);
    field("mateCount", self.mateCount);
  }
};

// What "My problems" changes in the game: its group of levels and the progress kept for them.
struct OwnGroupPlace {
  ::Mate& levels;
  std::vector<SaveData::MateSaveDate>& progress;
  int group = 0;
  // Writes the progress, once a deletion has moved the later problems' stars up.
  std::function<void()> saveProgress;
};

// The player's kept problems: the save file "My Problems" (written whole, with the previous version
// as its backup, which a damaged file falls back to), and the group the game plays them as, the
// last of the catalogue. The stars and bookmarks live with the rest of the progress.
class MyProblems final : public ProblemShelf {
 public:
  static constexpr const char* saveId = "My Problems";
  static constexpr const char* problemsKey = "problems";

  // The kept problems, read; a file that holds none readable (and no readable backup) is logged
  // and read as none, and is written again only once a problem is kept or deleted.
  static std::vector<OwnProblem> Load(Platform::SaveFileBackend& saves);
  // The group of these problems, to go after the catalogue's.
  static ::Mate GroupOf(const std::vector<OwnProblem>& problems);

  MyProblems(Platform::SaveFileBackend& saves, Platform::Clipboard& clipboard, std::vector<OwnProblem> problems,
             OwnGroupPlace place);

  int Count() const override { return static_cast<int>(problems_.size()); }
  std::string FenOf(int index) const override;
  int IndexOf(const std::string& fen) const override;
  bool Keep(const std::string& fen, const std::vector<Move>& line) override;
  void Delete(int index) override;
  void Export(int index) override;

  // The problem as PGN: its position in the FEN tag and the proven line.
  std::string PgnOf(int index) const;

 private:
  bool Save();
  // The group and its progress follow the problems.
  void ShowInGroup();

  Platform::SaveFileBackend& saves_;
  Platform::Clipboard& clipboard_;
  std::vector<OwnProblem> problems_;
  OwnGroupPlace place_;
};

}  // namespace Chess::Game
