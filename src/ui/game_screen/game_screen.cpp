#include "ui/game_screen/game_screen.h"

#include "puzzle/game/game_manager.h"
#include "ui/screens/group_switch.h"

namespace Kora {
namespace {

using Chess::Game::Game_ID;
using Chess::Game::GameManager;

}  // namespace

GameScreen* GameScreen::Instance = nullptr;

GameScreen::GameScreen(Runtime::TweenManager& tweens, GameScreenLook look, GameScreenParts parts,
                       LevelProvenance provenance, Chess::Game::ScreenNavigator& navigator)
    : Screen(tweens),
      look_(std::move(look)),
      parts_(std::move(parts)),
      provenance_(std::move(provenance)),
      navigator_(navigator) {
  screenId = "game";
  if (!Instance) Instance = this;
  BindButtons();
}

void GameScreen::Follow(GameManager& game) {
  game_ = &game;
  if (IsActiveAndEnabled()) Subscribe();
}

void GameScreen::Awake() { Screen::Awake(); }

void GameScreen::OnEnable() {
  Subscribe();
  OpenPromotionSelect(false, false);
  for (const PopUpInfo& info : parts_.pops) info.rect->Object().SetActive(true);
}

void GameScreen::OnDisable() { Unsubscribe(); }

void GameScreen::OnDestroy() {
  Screen::OnDestroy();
  // The choice lives on another canvas, which may go first.
  Tweens().Kill(parts_.promotionPopUp.group);
  Tweens().Kill(parts_.promotionCard);
  Unsubscribe();
  why_.Forget();
  if (Instance == this) Instance = nullptr;
}

void GameScreen::Subscribe() {
  if (!game_ || subscribed_) return;
  subscribed_ = true;
  humanMoveListener_ = game_->onHumanMoveMade.Add([this](Chess::Move) { MoveMade(); });
  retryListener_ = game_->OnGameRetry.Add([this](int mate, int level) { OnRetryPressed(mate, level); });
  starsListener_ = game_->OnStarsRewarded.Add([this](int stars) { OnStarsReward(stars); });
  solvedListener_ = GameManager::OnGameComplete.Add([this](const std::string&) { OnSolved(); });
}

void GameScreen::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  game_->onHumanMoveMade.Remove(humanMoveListener_);
  game_->OnGameRetry.Remove(retryListener_);
  game_->OnStarsRewarded.Remove(starsListener_);
  GameManager::OnGameComplete.Remove(solvedListener_);
}

void GameScreen::BindButtons() {
  for (const BoundButton& bound : parts_.buttons)
    bound.button->onClick.Add([this, action = bound.action] { RunAction(action); });
  for (int index = 0; index < static_cast<int>(parts_.promotionButtons.size()); ++index)
    parts_.promotionButtons[index]->onClick.Add([this, index] {
      // A choice fading out is not a second choice of the same promotion.
      if (game_ && promotionOpen_) game_->SelectPromotion(index);
    });
}

void GameScreen::RunAction(const std::string& action) {
  if (action == "home") return navigator_.show("main");
  if (!game_) return;
  if (action == "hint") game_->OnHintPressed();
  else if (action == "retry") game_->OnRetryPressed();
  else if (action == "replay") game_->OnReplayPressed();
  else if (action == "skip") game_->SkipLevel();
  else if (action == "next") game_->NextLevel();
  else if (action == "undo") game_->UndoMove();
  else if (action == "bookmark") OnBookMarkPressed();
  else if (action == "why") AskWhy();
}

void GameScreen::AskWhy() {
  if (game_->currentSelectedGame != Game_ID::Checkmate_Puzzle || !levelFailed || promotionOpen_) return;
  why_.Ask(*game_, Object().GetScene());
}

void GameScreen::Update() {
  why_.Update();
  ShowSideToMove();
}

// A free game has no stored line to name the side to move once: the line follows the board, and
// goes once the game has ended (its result is in the message bar).
void GameScreen::ShowSideToMove() {
  if (!game_ || game_->currentSelectedGame != Game_ID::Normal_Play) return;
  Runtime::SceneObject& line = *parts_.whatToMoveText->Object().Parent();
  const bool playing = game_->gameResult == GameManager::Result::Playing;
  if (line.ActiveSelf() != playing) line.SetActive(playing);
  const std::string& side = game_->board.WhiteToMove ? look_.texts.whiteToMove : look_.texts.blackToMove;
  if (playing && parts_.whatToMoveText->text != side) parts_.whatToMoveText->text = side;
}

// The second before the next level (or the challenge's panel) says what happened. The event is
// every controller's; the flag is set by the one this screen shows.
void GameScreen::OnSolved() {
  if (!levelCompleted || game_->currentSelectedGame == Game_ID::Normal_Play) return;
  showMessage(positiveColor(), look_.texts.solved);
}

void GameScreen::ShowKindParts() {
  const Game_ID kind = game_ ? game_->currentSelectedGame : Game_ID::Normal_Play;
  // Hints of a free game cost nothing, so it has no wallet to show.
  parts_.hintCounter->SetActive(kind != Game_ID::Normal_Play);
  ShowSideToMove();
}

void GameScreen::setUpUI(std::optional<std::string> whatToMove, const std::string& title) {
  moves = 0;
  why_.Forget();
  // A choice left open by leaving the screen belongs to the game that is being replaced.
  if (promotionOpen_) OpenPromotionSelect(false, false);
  const Game_ID kind = game_ ? game_->currentSelectedGame : Game_ID::Normal_Play;
  if (game_) movesRequire = game_->mateMoveCount + 1;
  if (kind == Game_ID::Checkmate_Puzzle) {
    ShowBookmarkTick();
    const auto& levels = game_->mateSaveData.at(game_->currentSelectedMate).levelsData;
    const int level = game_->currentSelectedLevel;
    ShowSavedStars(level < static_cast<int>(levels.size()) ? levels[level].stars : 0);
    showGraph();
  }
  ShowCounter();
  ResetBanners();

  parts_.whatToMoveText->Object().Parent()->SetActive(whatToMove.has_value());
  if (whatToMove) parts_.whatToMoveText->text = *whatToMove;
  ShowKindParts();
  parts_.mateText->text = title;
  const std::string caption =
      kind == Game_ID::Normal_Play ? std::string() : provenance_.CaptionOfRecord(game_->currentPlayedLevelData);
  parts_.provenanceText->text = caption;
  parts_.provenanceText->Object().SetActive(!caption.empty());
}

void GameScreen::OnShowing() {
  Screen::OnShowing();
  if (!game_) return;
  movesRequire = game_->mateMoveCount + 1;
  game_->isPlaying = GameStillRunning();
  switch (game_->currentSelectedGame) {
    case Game_ID::Daily_Challenge:
      showGraph();
      showPopUp(levelCompleted || levelFailed ? "ChallengeAfterWin" : "ChallengeInGame");
      break;
    case Game_ID::Checkmate_Puzzle:
      showGraph();
      for (const PopUpInfo& info : parts_.pops) hidePopUp(info);
      showPopUp(levelCompleted ? "MateAfterGameWin" : levelFailed ? "MateAfterGameOver" : "MateInGame");
      break;
    case Game_ID::Normal_Play:
      HideGraph();
      showPopUp("NormalInGame");
      break;
  }
  ShowCounter();
  ShowKindParts();
}

void GameScreen::OnHiding() {
  Screen::OnHiding();
  // An answer that would arrive on another screen is not waited for; one shown stays shown.
  if (why_.Awaited()) why_.Forget();
  if (game_) game_->isPlaying = false;
}

bool GameScreen::GameStillRunning() const {
  if (!game_->playerToMove || game_->gameResult != GameManager::Result::Playing) return false;
  if (levelCompleted || promotionOpen_) return false;
  // A final move that did not mate still gets the defender's reply before its failure panel.
  return !levelFailed || game_->waitForOpponent;
}

void GameScreen::ShowCounter() {
  const Game_ID kind = game_ ? game_->currentSelectedGame : Game_ID::Normal_Play;
  const std::string text = std::to_string(moves) + look_.texts.counterSeparator + std::to_string(movesRequire);
  parts_.MateMovesMade->Object().SetActive(kind == Game_ID::Checkmate_Puzzle);
  parts_.challengeMovesMade->Object().SetActive(kind == Game_ID::Daily_Challenge);
  parts_.MateMovesMade->text = text;
  parts_.challengeMovesMade->text = text;
}

void GameScreen::MoveMade() {
  moves += 1;
  ShowCounter();
}

void GameScreen::OnRetryPressed(int, int) {
  moves = 0;
  why_.Forget();
  ShowCounter();
  ResetBanners();
  if (game_ && game_->currentSelectedGame == Game_ID::Checkmate_Puzzle) showGraph();
}

void GameScreen::OnBookMarkPressed() {
  if (!game_ || game_->currentSelectedGame != Game_ID::Checkmate_Puzzle) return;
  game_->bookMarkCurrentLevel();
  // Kept at once: a bookmark must survive the app being closed before the level ends.
  game_->saveData();
  ShowBookmarkTick();
}

void GameScreen::ShowBookmarkTick() {
  const bool marked = game_->isLevelBookMarked(game_->currentSelectedMate, game_->currentSelectedLevel);
  for (Runtime::SceneObject* tick : parts_.bookMarkTicks) tick->SetActive(marked);
}

void GameScreen::SetText(const std::string& text) { parts_.hintCounterText->text = text; }

void GameScreen::showMessage(Chess::Game::Colour colour, const std::string& message) {
  parts_.messageText->text = message;
  parts_.messageText->colour = colour;
  parts_.messageBorder->colour = colour;
  const Motion& motion = look_.motion.message;
  const float x = parts_.messagePanel->AnchoredPosition().x;
  Tweens().AnchoredPositionTo(*parts_.messagePanel, {x, 0.0f}, motion.seconds).SetEase(motion.ease);
  Tweens().OpacityTo(*parts_.messageGroup, 1.0f, motion.seconds).SetEase(motion.ease);
}

void GameScreen::showGraph() {
  const Motion& motion = look_.motion.graph;
  const float x = parts_.graphPanel->AnchoredPosition().x;
  Tweens().AnchoredPositionTo(*parts_.graphPanel, {x, 0.0f}, motion.seconds).SetEase(motion.ease);
  Tweens().OpacityTo(*parts_.graphGroup, 1.0f, motion.seconds).SetEase(motion.ease);
}

void GameScreen::HideGraph() {
  Tweens().Kill(parts_.graphGroup, "opacity");
  parts_.graphGroup->SetOpacity(0.0f);
}

}  // namespace Kora
