/*
 * Builds the list of groups, refreshes it on every showing and routes taps to the level pages or
 * straight into a level. generateButtons names each entry after its group index, and both
 * OnShowing and OnClickListener read the group back from that name. The catalogue is reached
 * through services_, so Follow must have set it before the list is shown or tapped.
 */
#include "ui/mate_select/mate_screen.h"

#include <string>

#include "runtime/canvas/relayout.h"
#include "runtime/canvas/text.h"
#include "ui/screens/screen_manager.h"
#include "ui/widgets/screen_layout.h"

namespace Kora {
namespace {

constexpr const char* levelPagesId = "level_select";

}  // namespace

MateScreen::MateScreen(Runtime::TweenManager& tweens, MateSelectServices services, EntryTemplate btnPrefab,
                       std::string entryPrefix)
    : Screen(tweens), services_(services), btnPrefab_(std::move(btnPrefab)), entryPrefix_(std::move(entryPrefix)) {}

// Asked anew on each showing and tap, so level pages registered later are picked up without
// rebuilding the entries.
bool MateScreen::LevelPagesExist() const { return services_.screens.getScreenById(levelPagesId) != nullptr; }

void MateScreen::OnShowing() {
  Screen::OnShowing();
  isBookMarkedMateSelected = false;
  Chess::Game::LevelCatalogue& game = *services_.game;
  const bool pages = LevelPagesExist();
  for (int i = 0; i < container->ChildCount(); ++i) {
    auto* entry = container->Child(i).GetComponent<MateBtn>();
    // Children of the container that are not entries are passed over.
    if (!entry) continue;
    const int group = entry->GroupIndex();
    // Adds the records of levels the catalogue gained since they were saved.
    game.getCurrentStarsCount(group);
    const int levels = game.getTotalLevelsCount(group);
    int mastered = 0;
    for (int level = 0; level < levels; ++level) mastered += game.IsLevelMastered(group, level) ? 1 : 0;
    entry->bookmarkButton->Object().SetActive(pages);
    // The own group counts starred levels. Any other counts the levels before the current one:
    // with 5 open of 12 it shows "4 / 12".
    if (game.PlayersOwnGroup(group))
      ShowOwnGroup(*entry, levels, mastered);
    else
      entry->setProgress(game.OpenLevelCount(group) - 1, levels, mastered);
  }
  // The cards shown may have changed: they are laid out again for them.
  if (const auto* relayout = Object().GetComponent<Runtime::Ui::Relayout>())
    relayout->Apply(Widgets::ShapeOf(Object()));
}

// The player's own problems, all open, count once a star is earned on them; the group shows once
// one is kept.
void MateScreen::ShowOwnGroup(MateBtn& entry, int levels, int mastered) {
  Chess::Game::LevelCatalogue& game = *services_.game;
  const int group = entry.GroupIndex();
  int starred = 0;
  for (int level = 0; level < levels; ++level) starred += game.StarsOf(group, level) > 0 ? 1 : 0;
  entry.Object().Child(0).GetComponent<Runtime::Ui::Text>()->text = ownGroupTitle;
  entry.setProgress(starred, levels, mastered);
  entry.Object().SetActive(levels > 0);
}

// The group is set and the bookmark flag cleared before the pages are shown, so the choice is
// already in place when they open.
void MateScreen::OnClickListener(const Runtime::SceneObject& clicked) {
  services_.game->setMate(std::stoi(clicked.Name()));
  isBookMarkedMateSelected = false;
  if (LevelPagesExist())
    services_.screens.show(levelPagesId);
  else
    clicked.GetComponent<MateBtn>()->OnClickListener();
}

void MateScreen::selectBookMarkedMate(int Mateindex) {
  bkmMateIndex = Mateindex;
  services_.game->setMate(Mateindex);
  isBookMarkedMateSelected = true;
  // Counted only after bkmMateIndex is set, because the count is taken for that group.
  bookMarkedButtonsCount = getBookMarkedButtonsCount();
  services_.screens.show(levelPagesId);
}

int MateScreen::getBookMarkedButtonsCount() {
  bookMarkedButtonsCount = static_cast<int>(services_.game->BookmarkedLevels(bkmMateIndex).size());
  return bookMarkedButtonsCount;
}

void MateScreen::generateButtons(int groupCount) {
  for (int group = 0; group < groupCount; ++group) {
    // The entry is given the member services_, not a copy made here, so a MateBtn that refers to
    // it sees the game and analytics Follow sets later.
    MateBtn& entry = btnPrefab_(*container, services_);
    Runtime::SceneObject& object = entry.Object();
    object.SetName(std::to_string(group));
    // The first child must be the title text. Group 0 with the prefix "Mate " reads "Mate 1".
    object.Child(0).GetComponent<Runtime::Ui::Text>()->text = entryPrefix_ + std::to_string(group + 1);
    // The listener holds this screen and the entry's object by reference, so both must live as
    // long as the button can be tapped.
    object.GetComponent<Runtime::Ui::Button>()->onClick.Add([this, &object] { OnClickListener(object); });
    entry.bookmarkButton->onClick.Add([this, group] { selectBookMarkedMate(group); });
  }
}

}  // namespace Kora
