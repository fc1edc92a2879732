#include "ui/game_screen/game_screen.h"

#include "platform/core/log.h"
#include "ui/screens/group_switch.h"

namespace Kora {
namespace {

using Chess::Game::Game_ID;

}  // namespace

GameScreen* GameScreen::Instance = nullptr;

GameScreen::GameScreen(Runtime::TweenManager& tweens, GameScreenLook look, GameScreenParts parts,
                       LevelProvenance provenance, Chess::Game::ScreenNavigator& navigator)
    : Screen(tweens),
      look_(std::move(look)),
      parts_(std::move(parts)),
      provenance_(std::move(provenance)),
      navigator_(navigator),
      tries_(parts_.tries, look_, tweens,
             [this](float seconds, std::function<void()> step) { Invoke(seconds, std::move(step)); }),
      moveList_(look_, parts_.moveList) {
  screenId = "game";
  tries_.onClosed = [this] { showPopUp("MateAfterGameWin"); };
  if (!Instance) Instance = this;
  BindButtons();
}

void GameScreen::Follow(Chess::Game::GameControls& game, Chess::Game::WrongMoveWhy& why) {
  game_ = &game;
  why_.Follow(why);
  if (IsActiveAndEnabled()) Subscribe();
}

void GameScreen::FollowReview(Chess::Game::WinReview& review) {
  review_ = &review;
  tries_.Follow(review);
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
  tries_.Forget();
  if (Instance == this) Instance = nullptr;
}

void GameScreen::Subscribe() {
  if (!game_ || subscribed_) return;
  subscribed_ = true;
  humanMoveListener_ = game_->HumanMoveMade().Add([this](Chess::Move) { MoveMade(); });
  retryListener_ = game_->GameRetried().Add([this](int mate, int level) { OnRetryPressed(mate, level); });
  starsListener_ = game_->StarsRewarded().Add([this](int stars) { OnStarsReward(stars); });
  solvedListener_ = game_->GameSolved().Add([this](const std::string&) { OnSolved(); });
  solutionListener_ = game_->SolutionRevealed().Add([this](int, int) { OnSolutionRevealed(); });
}

void GameScreen::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  game_->HumanMoveMade().Remove(humanMoveListener_);
  game_->GameRetried().Remove(retryListener_);
  game_->StarsRewarded().Remove(starsListener_);
  game_->GameSolved().Remove(solvedListener_);
  game_->SolutionRevealed().Remove(solutionListener_);
}

// The buttons of the look name what they do; all but "home" act on the game once it is followed.
struct GameScreen::Action {
  std::string_view name;
  bool withoutGame;
  void (*run)(GameScreen& screen);
};

const GameScreen::Action* GameScreen::FindAction(std::string_view name) {
  static constexpr Action actions[] = {
      {"home", true, [](GameScreen& screen) { screen.navigator_.show("main"); }},
      {"hint", false, [](GameScreen& screen) { screen.game_->OnHintPressed(); }},
      {"retry", false, [](GameScreen& screen) { screen.game_->OnRetryPressed(); }},
      {"retryFromHere", false, [](GameScreen& screen) { screen.game_->OnRetryFromHerePressed(); }},
      {"replay", false, [](GameScreen& screen) { screen.game_->OnReplayPressed(); }},
      {"skip", false, [](GameScreen& screen) { screen.game_->SkipLevel(); }},
      {"next", false, [](GameScreen& screen) { screen.game_->NextLevel(); }},
      {"undo", false, [](GameScreen& screen) { screen.game_->UndoMove(); }},
      {"bookmark", false, [](GameScreen& screen) { screen.OnBookMarkPressed(); }},
      {"why", false, [](GameScreen& screen) { screen.AskWhy(); }},
      {"tries", false, [](GameScreen& screen) { screen.OpenTries(); }},
      {"solution", false, [](GameScreen& screen) { screen.game_->OnShowSolutionPressed(); }},
      {"previousMove", true, [](GameScreen& screen) { screen.StepMoves(-1); }},
      {"nextMove", true, [](GameScreen& screen) { screen.StepMoves(1); }},
  };
  for (const Action& action : actions)
    if (action.name == name) return &action;
  return nullptr;
}

void GameScreen::BindButtons() {
  for (const BoundButton& bound : parts_.buttons) {
    const Action* action = FindAction(bound.action);
    if (!action) {
      Platform::Log("game screen: the button \"" + bound.action + "\" has no action of that name; it does nothing");
      continue;
    }
    bound.button->onClick.Add([this, action] {
      if (game_ || action->withoutGame) action->run(*this);
    });
  }
  for (int index = 0; index < static_cast<int>(parts_.promotionButtons.size()); ++index)
    parts_.promotionButtons[index]->onClick.Add([this, index] {
      // A choice fading out is not a second choice of the same promotion.
      if (game_ && promotionOpen_) game_->SelectPromotion(index);
    });
}

// The answer is played on the game's own position.
void GameScreen::AskWhy() {
  if (game_->SelectedGame() != Game_ID::Checkmate_Puzzle || !levelFailed || promotionOpen_) return;
  moveList_.ReturnToGame(game_->AttemptLine());
  why_.Ask(Object().GetScene());
}

void GameScreen::OpenTries() {
  if (game_->SelectedGame() != Game_ID::Checkmate_Puzzle || !levelCompleted || tries_.IsOpen()) return;
  tries_.Open(Object().GetScene());
  if (tries_.IsOpen()) showPopUp(nullptr);
}

void GameScreen::CloseTries() {
  if (!tries_.IsOpen()) return;
  tries_.Close();
  showPopUp("MateAfterGameWin");
}

void GameScreen::OnBackKey() {
  if (tries_.IsOpen()) CloseTries();
}

void GameScreen::Update() {
  why_.Update();
  tries_.Update();
  ShowSideToMove();
  if (game_) moveList_.Follow(game_->AttemptLine(), GameEnded());
  if (const std::optional<std::string> line = runs_ ? runs_->RunLine() : std::nullopt; line && parts_.mateText->text != *line)
    parts_.mateText->text = *line;
}

bool GameScreen::GameEnded() const {
  if (levelCompleted || !game_->Undecided()) return true;
  return levelFailed && !game_->AwaitsDefenderReply();
}

// The stored line on the board from its start; an answer to "Why?" gives way to it.
void GameScreen::OnSolutionRevealed() {
  why_.Forget();
  moveList_.ShowSolution(game_->StoredLine());
  showMessage(negativeColor(), look_.texts.solutionShown);
}

// A free game has no stored line to name the side to move once: the line follows the board, and
// goes once the game has ended (its result is in the message bar).
void GameScreen::ShowSideToMove() {
  if (!game_ || game_->SelectedGame() != Game_ID::Normal_Play) return;
  Runtime::SceneObject& line = *parts_.whatToMoveText->Object().Parent();
  const bool playing = game_->Undecided();
  if (line.ActiveSelf() != playing) line.SetActive(playing);
  const std::string& side = game_->WhiteToMove() ? look_.texts.whiteToMove : look_.texts.blackToMove;
  if (playing && parts_.whatToMoveText->text != side) parts_.whatToMoveText->text = side;
}

// The second before the next level (or the challenge's panel) says what happened. The event is
// every controller's; the flag is set by the one this screen shows.
void GameScreen::OnSolved() {
  if (!levelCompleted || game_->SelectedGame() == Game_ID::Normal_Play) return;
  showMessage(positiveColor(), look_.texts.solved);
  if (!review_ || game_->SelectedGame() != Game_ID::Checkmate_Puzzle) return;
  std::string tags;
  for (std::string words : review_->TagWords()) {
    // A tag's words stay on one line.
    for (size_t space = words.find(' '); space != std::string::npos; space = words.find(' ', space))
      words.replace(space, 1, "\u00a0");
    tags += (tags.empty() ? "" : look_.texts.tagSeparator) + words;
  }
  ShowMessageDetail(tags);
}

void GameScreen::ShowMessageDetail(const std::string& detail) {
  Runtime::SceneObject& line = parts_.messageDetail->Object();
  line.SetActive(!detail.empty());
  parts_.messageDetail->text = detail;
  // The message keeps to the room above the line.
  const Runtime::Ui::RectTransform& under = *line.GetComponent<Runtime::Ui::RectTransform>();
  const float bottom = detail.empty() ? 8.0f : under.AnchoredPosition().y + under.SizeDelta().y;
  parts_.messageText->Object().GetComponent<Runtime::Ui::RectTransform>()->Stretch(8.0f, bottom, 8.0f, detail.empty() ? 8.0f : 4.0f);
}

void GameScreen::ShowKindParts() {
  const Game_ID kind = game_ ? game_->SelectedGame() : Game_ID::Normal_Play;
  // Hints of a free game cost nothing, so it has no wallet to show.
  parts_.hintCounter->SetActive(kind != Game_ID::Normal_Play);
  ShowSideToMove();
}

void GameScreen::setUpUI(std::optional<std::string> whatToMove, const std::string& title) {
  moves = 0;
  why_.Forget();
  tries_.Forget();
  moveList_.Reset();
  // A choice left open by leaving the screen belongs to the game that is being replaced.
  if (promotionOpen_) OpenPromotionSelect(false, false);
  const Game_ID kind = game_ ? game_->SelectedGame() : Game_ID::Normal_Play;
  if (game_) movesRequire = game_->SolverMoveCount();
  if (kind == Game_ID::Checkmate_Puzzle) {
    ShowBookmarkTick();
    ShowSavedStars(game_->SavedStars());
    showGraph();
  }
  ShowCounter();
  ResetBanners();

  parts_.whatToMoveText->Object().Parent()->SetActive(whatToMove.has_value());
  if (whatToMove) parts_.whatToMoveText->text = *whatToMove;
  ShowKindParts();
  parts_.mateText->text = title;
  const std::string caption =
      kind == Game_ID::Normal_Play ? std::string() : provenance_.CaptionOfRecord(game_->PlayedRecord());
  parts_.provenanceText->text = caption;
  parts_.provenanceText->Object().SetActive(!caption.empty());
}

void GameScreen::OnShowing() {
  Screen::OnShowing();
  if (!game_) return;
  movesRequire = game_->SolverMoveCount();
  game_->SetPlaying(GameStillRunning());
  switch (game_->SelectedGame()) {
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
  // Tries are looked at on the board: leaving it, they go.
  tries_.Forget();
  if (game_) game_->SetPlaying(false);
}

bool GameScreen::GameStillRunning() const {
  if (!game_->HasPlayerToMove() || !game_->Undecided()) return false;
  if (levelCompleted || promotionOpen_) return false;
  // A final move that did not mate still gets the defender's reply before its failure panel.
  return !levelFailed || game_->AwaitsDefenderReply();
}

void GameScreen::ShowCounter() {
  const Game_ID kind = game_ ? game_->SelectedGame() : Game_ID::Normal_Play;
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
  tries_.Forget();
  moveList_.Reset();
  ShowCounter();
  ResetBanners();
  if (game_ && game_->SelectedGame() == Game_ID::Checkmate_Puzzle) showGraph();
}

void GameScreen::OnBookMarkPressed() {
  if (!game_ || game_->SelectedGame() != Game_ID::Checkmate_Puzzle) return;
  game_->bookMarkCurrentLevel();
  // Kept at once: a bookmark must survive the app being closed before the level ends.
  game_->saveData();
  ShowBookmarkTick();
}

void GameScreen::ShowBookmarkTick() {
  const bool marked = game_->CurrentLevelBookmarked();
  for (Runtime::SceneObject* tick : parts_.bookMarkTicks) tick->SetActive(marked);
}

// Despite the general name, this writes the hint counter; the message bar has showMessage.
void GameScreen::SetText(const std::string& text) { parts_.hintCounterText->text = text; }

void GameScreen::showMessage(Chess::Game::Colour colour, const std::string& message) {
  ShowMessageDetail("");
  parts_.messageText->text = message;
  parts_.messageText->colour = colour;
  parts_.messageBorder->colour = colour;
  const Motion& motion = look_.motion.message;
  const float x = parts_.messagePanel->AnchoredPosition().x;
  Tweens().AnchoredPositionTo(*parts_.messagePanel, {x, 0.0f}, motion.seconds).SetEase(motion.ease);
  Tweens().OpacityTo(*parts_.messageGroup, 1.0f, motion.seconds).SetEase(motion.ease);
}

// Tweens from wherever the panel is now, so calling it from both setUpUI and OnShowing does not
// make a visible graph jump.
void GameScreen::showGraph() {
  const Motion& motion = look_.motion.graph;
  const float x = parts_.graphPanel->AnchoredPosition().x;
  Tweens().AnchoredPositionTo(*parts_.graphPanel, {x, 0.0f}, motion.seconds).SetEase(motion.ease);
  Tweens().OpacityTo(*parts_.graphGroup, 1.0f, motion.seconds).SetEase(motion.ease);
}

void GameScreen::HideGraph() {
  // A fade-in still running would raise the opacity again. Only the opacity tween is named, so a
  // slide of the panel is left to finish.
  Tweens().Kill(parts_.graphGroup, "opacity");
  parts_.graphGroup->SetOpacity(0.0f);
}

}  // namespace Kora
