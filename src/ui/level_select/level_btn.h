#pragma once
#include <memory>

#include "runtime/component.h"
#include "runtime/scene_object.h"
#include "view/colour.h"

namespace Runtime::Ui {
class Button;
class Text;
}  // namespace Runtime::Ui

namespace Kora {

// What one level button shows: its stars, whether it is locked, and its tick (a bookmark on a level
// page, a solved challenge on the calendar).
struct LevelBtnState {
  int stars = 0;
  bool locked = false;
  bool ticked = false;
  // Every main defence of the level was mated (never on a challenge).
  bool mastered = false;
  // Today on a calendar.
  bool ringed = false;
};

// On each button of the level pages. Its object's name is the index (decimal, from 0) of the level
// it shows now; its children are found by name when it wakes, so a copy of the template finds its
// own: "Number" (a Text), "Stars" (star icons in order), "Slots" (the empty stars behind them),
// "Tick", "Lock", "Mastery" (the mark of a mastered level) and "Ring" (today on a calendar); a button
// may lack the last two.
class LevelBtn final : public Runtime::Component {
 public:
  LevelBtn() = default;
  // A template's copy keeps the colours, not the children it found.
  LevelBtn(const LevelBtn& other)
      : Component(other), LockedTextColor(other.LockedTextColor), UnLockedTextColor(other.UnLockedTextColor),
        LockedButtonColor(other.LockedButtonColor), UnLockedButtonColor(other.UnLockedButtonColor) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<LevelBtn>(*this); }

  Chess::Game::Colour LockedTextColor;
  Chess::Game::Colour UnLockedTextColor;
  Chess::Game::Colour LockedButtonColor;
  Chess::Game::Colour UnLockedButtonColor;

  Runtime::SceneObject* StarsContainer = nullptr;
  Runtime::Ui::Text* numtext = nullptr;
  Runtime::SceneObject* bkMarkTick = nullptr;
  Runtime::SceneObject* lockIcon = nullptr;
  Runtime::SceneObject* starSlots = nullptr;
  Runtime::SceneObject* masteryMark = nullptr;
  Runtime::SceneObject* ringMark = nullptr;

  void Awake() override;
  // A locked button takes no input and shows its lock instead of stars and tick.
  void setUp(int stars, bool isLocked, bool isBookMarked);
  void setUp(const LevelBtnState& state);
  void setNumtext(int num);

  // The level (or challenge) index its name holds.
  int Index() const;
  Runtime::Ui::Button& Button() const;
};

}  // namespace Kora
