/*
 * Shows one group's levels, or that group's bookmarks, on swiped pages by moving a fixed pool of
 * three button rows. OnShowing picks the mode and fills the rows; page changes then reach Turn,
 * which keeps `currentPageIndex` and the order of `levelButtons` in step, and a tap hands the
 * button's level to the catalogue and opens the game. Follow has to supply the catalogue before
 * the first showing, since Game throws without it. OnHiding ends bookmark mode but leaves
 * `selectedPanel` and the page for a return from the game.
 */
#include "ui/level_select/level_screen.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/canvas/button.h"
#include "runtime/canvas/page_scroll_view.h"

namespace Kora {

LevelScreen* LevelScreen::Instance = nullptr;

LevelScreen::LevelScreen(Runtime::TweenManager& tweens, Services services, Parts parts, Texts texts)
    : Screen(tweens), mates(std::move(parts.mates)), bookmarkedPanel(parts.bookmarkedPanel),
      Container(parts.Container), noBookmarkText(parts.noBookmarkText), services_(services),
      btnPrefab_(std::move(parts.btnPrefab)), title_(parts.title), caption_(parts.caption), texts_(std::move(texts)) {
  screenId = "level_select";
  // Walks the member, as `parts.mates` has been moved from by now. A strip asks its owner for
  // button states, so this link must exist before a row is filled.
  for (LevelsPanel* strip : mates) strip->owner = this;
  bookmarkedPanel->levelScreen = this;
}

void LevelScreen::Follow(Chess::Game::LevelCatalogue& game, std::function<bool()> bookmarksChosen) {
  game_ = &game;
  bookmarksChosen_ = std::move(bookmarksChosen);
}

Chess::Game::LevelCatalogue& LevelScreen::Game() const {
  if (!game_) throw std::logic_error("the level screen was shown before it was given the catalogue");
  return *game_;
}

void LevelScreen::Awake() {
  Screen::Awake();
  if (!Instance) Instance = this;
}

void LevelScreen::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  Screen::OnDestroy();
}

void LevelScreen::Start() {
  BuildPool();
  for (LevelsPanel* strip : mates) strip->layout->onPageChanged.Add([this](int page) { OnPageSlide(page); });
  bookmarkedPanel->layout->onPageChanged.Add([this](int page) { OnBookMarkedPanelSlide(page); });
}

void LevelScreen::BuildPool() {
  // Start and OnShowing both come here, whichever runs first; without this check the second would
  // add another 60 buttons.
  if (!levelButtons[0].empty()) return;
  for (ButtonRow& row : levelButtons)
    for (int i = 0; i < ButtonsCount; ++i) {
      LevelBtn& button = btnPrefab_(*Container);
      // The handler keeps the button, not a level: the name is read at the tap, so moving rows
      // between pages needs no new listener.
      button.Button().onClick.Add([this, &button] { OnButtonClickAction(button); });
      row.push_back(&button);
    }
}

void LevelScreen::OnEnable() {
  switchListener_ = services_.screens.OnSwitchingScreens.Add(
      [this](const std::string& from, const std::string& to, bool back, bool) { OnSwitchingScreens(from, to, back); });
}

void LevelScreen::OnDisable() {
  if (switchListener_) services_.screens.OnSwitchingScreens.Remove(switchListener_);
  switchListener_ = {};
}

void LevelScreen::OnSwitchingScreens(const std::string& fromId, const std::string& toId, bool back) {
  isBack = fromId == "game" && back && toId == screenId;
}

void LevelScreen::OnShowing() {
  Screen::OnShowing();
  BuildPool();
  // Whatever was played last, what starts from these pages is a puzzle.
  Game().setGame(Chess::Game::Game_ID::Checkmate_Puzzle);
  if (bookmarksChosen_ && bookmarksChosen_())
    ShowBookmarks();
  else
    ShowGroup();
  services_.adverts.HideBanner();
}

void LevelScreen::ShowBookmarks() {
  for (LevelsPanel* strip : mates) strip->Activate(false);
  // With no strip selected, the next ShowGroup cannot match `mates.at(group)` and starts from page
  // 0, even on a return from the game.
  selectedPanel = nullptr;
  const int group = Game().SelectedGroup();
  bookmarkedPanel->setUpPages(static_cast<int>(Game().BookmarkedLevels(group).size()));
  bookMarkSelectedPanel = bookmarkedPanel;
  bookmarkedPanel->Init();
  currentPageIndex = 0;
  noBookmarkText->SetActive(bookmarkedPanel->PageCount() == 0);
  FillAround(*bookmarkedPanel, 0);
  title_->text = texts_.bookmarksTitle;
  caption_->text = GroupTitle(group);
}

void LevelScreen::ShowGroup() {
  noBookmarkText->SetActive(false);
  const int group = Game().SelectedGroup();
  // Another group's strip keeps no page to come back to.
  const bool keepPage = isBack && selectedPanel == mates.at(group);
  selectedPanel = showSelectedMate(group);
  selectedPanel->Init(keepPage);
  // Init has snapped a fresh strip to page 0, and Turn compares against this index, so the two
  // must agree.
  if (!keepPage) currentPageIndex = 0;
  // Back from the game the page stays; its stars, locks and ticks, and its neighbours', are new.
  FillAround(*selectedPanel, currentPageIndex);
  selectedPanel->ShowPage(currentPageIndex);
  title_->text = GroupTitle(group);
  caption_->text = std::to_string(PassedLevels(group)) + " / " + std::to_string(LevelCount(group));
  if (keepPage) return;
  // The group's own current level: the newest one open.
  const int current = std::clamp(SelectedOpenLevels() - 1, 0, std::max(LevelCount(group) - 1, 0));
  // With 45 levels open out of 150, `current` is 44 and the target 44 / 20 = 2, the third page; an
  // empty group clamps to 0 and needs no jump.
  const int target = current / ButtonsCount;
  if (target != currentPageIndex)
    jumpRoutine_ = Invoke(jumpDelaySeconds, [this, target] { selectedPanel->JumpToPage(target); });
}

void LevelScreen::OnHiding() {
  Screen::OnHiding();
  // A jump still waiting out its delay would otherwise turn the strip after the screen has gone.
  StopRoutine(jumpRoutine_);
  if (bookMarkSelectedPanel) bookMarkSelectedPanel->TearDown();
  bookMarkSelectedPanel = nullptr;
}

LevelsPanel* LevelScreen::showSelectedMate(int index) {
  for (int g = 0; g < static_cast<int>(mates.size()); ++g) mates[g]->Activate(g == index);
  return mates.at(index);
}

void LevelScreen::OnPageSlide(int index) {
  if (!selectedPanel || InBookmarkMode()) return;
  Turn(*selectedPanel, index);
  selectedPanel->ShowPage(currentPageIndex);
}

void LevelScreen::OnBookMarkedPanelSlide(int index) {
  if (InBookmarkMode()) Turn(*bookMarkSelectedPanel, index);
}

void LevelScreen::OnJump(int index) {
  currentPageIndex = index;
  FillAround(*selectedPanel, index);
  selectedPanel->ShowPage(index);
}

void LevelScreen::Turn(PageStrip& strip, int page) {
  const int c = currentPageIndex;
  if (page == c || page < 0) return;
  currentPageIndex = page;
  // From page 4 the rows lie on 3, 4 and 5. Going to 5, row 0 is refilled as page 6 and rotating
  // by one gives 4, 5, 6; going to 3, row 2 becomes page 2 and rotating by two gives 2, 3, 4. The
  // refill comes first because the indices name the old places.
  if (page == c + 1) {
    strip.addButtonsToPage(page + 1, levelButtons[0]);
    std::rotate(levelButtons.begin(), levelButtons.begin() + 1, levelButtons.end());  // (B1, B2, B0)
  } else if (page == c - 1) {
    strip.addButtonsToPage(page - 1, levelButtons[2]);
    std::rotate(levelButtons.begin(), levelButtons.begin() + 2, levelButtons.end());  // (B2, B0, B1)
  } else {
    FillAround(strip, page);
  }
}

void LevelScreen::FillAround(PageStrip& strip, int page) {
  for (int k = 0; k < 3; ++k) strip.addButtonsToPage(page - 1 + k, levelButtons[k]);
}

void LevelScreen::resetAllButtons() {
  for (ButtonRow& row : levelButtons)
    for (LevelBtn* button : row) button->Object().SetParent(Container);
}

void LevelScreen::OnButtonClickAction(const LevelBtn& button) {
  Chess::Game::LevelCatalogue& game = Game();
  // The button's name holds the level itself, not its place in the strip, so this works for
  // bookmarks too.
  game.setFEN(button.Index(), game.SelectedGroup());
  services_.adverts.ShowBanner();
  services_.screens.show("game");
}

int LevelScreen::LevelCount(int group) const { return Game().getTotalLevelsCount(group); }

std::string LevelScreen::GroupTitle(int group) const {
  return Game().PlayersOwnGroup(group) ? texts_.ownGroupTitle : texts_.titlePrefix + std::to_string(group + 1);
}

// A catalogue group is passed level by level; the player's own problems, all open, count once a
// star is earned on them.
int LevelScreen::PassedLevels(int group) const {
  // This count belongs to the selected group whatever `group` says, so callers must pass the
  // selected one. With 13 levels open, 12 are passed.
  if (!Game().PlayersOwnGroup(group)) return SelectedOpenLevels() - 1;
  int solved = 0;
  for (int level = 0; level < LevelCount(group); level++) solved += Game().StarsOf(group, level) > 0 ? 1 : 0;
  return solved;
}

int LevelScreen::SelectedOpenLevels() const { return Game().OpenLevelCount(Game().SelectedGroup()); }

LevelBtnState LevelScreen::StateOf(int level) const {
  const Chess::Game::LevelCatalogue& game = Game();
  const int group = game.SelectedGroup();
  // With 13 open, levels 0 to 12 are free and 13 onward locked, unless AllLevelsOpen lifts the
  // lock. `ringed` stays false.
  return {game.StarsOf(group, level), level >= SelectedOpenLevels() && !game.AllLevelsOpen(),
          game.isLevelBookMarked(group, level), game.IsLevelMastered(group, level)};
}

int LevelScreen::BookmarkedLevel(int entry) const { return Game().BookmarkedLevels(Game().SelectedGroup()).at(entry); }

}  // namespace Kora
