#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace Chess::SavableData {

// The player's puzzle progress, one record per catalogue group, stored as XML in the save file.
struct SaveData {
  struct LevelSaveData {
    bool isBookMarked = false;
    // The best star count earned on the level, 0 to 3.
    std::int32_t stars = 0;
    // The defender's answers to the key (move values) the player has mated on this level, in the
    // order they were first mated. Saves from before they were kept read as none.
    std::vector<std::int32_t> defencesMet;
    // Every main defence of the key (an answer that holds out the full length) is among them.
    bool mastered = false;

    bool operator==(const LevelSaveData&) const = default;

    static constexpr std::string_view XmlName = "LevelSaveData";
    template <typename Self, typename Field>
    static void XmlFields(Self& self, Field& field) {
      field("isBookMarked", self.isBookMarked);
      field("stars", self.stars);
      field("defencesMet", self.defencesMet);
      field("mastered", self.mastered);
    }
  };

  // "Date", not "Data": the name is the element name in every stored save file.
  struct MateSaveDate {
    std::vector<LevelSaveData> levelsData;
    // Bookmarked level indices in the order they were bookmarked.
    std::vector<std::int32_t> bookmarkedList;
    // Levels 0 to activeLevels - 1 are open; it starts at 1 and only grows.
    std::int32_t activeLevels = 1;

    bool operator==(const MateSaveDate&) const = default;

    static constexpr std::string_view XmlName = "MateSaveDate";
    template <typename Self, typename Field>
    static void XmlFields(Self& self, Field& field) {
      field("levelsData", self.levelsData);
      field("bookmarkedList", self.bookmarkedList);
      field("activeLevels", self.activeLevels);
    }
  };

  std::vector<MateSaveDate> mates;
};

}  // namespace Chess::SavableData

namespace Chess::Game {
using SavableData::SaveData;
}  // namespace Chess::Game
