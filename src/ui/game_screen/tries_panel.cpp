/*
 * Lists first moves that fail and plays a chosen one on the board, followed by its refutation.
 * Open asks the review for the tries if they are neither here nor under way, Update collects them
 * when they are ready, and ShowRows redraws the list whenever tries_ or playing_ changes. Play
 * schedules the two moves ahead, and playingRun_ lets a later tap or Close cancel them.
 */
#include "ui/game_screen/tries_panel.h"

#include "board_view/board_ui.h"
#include "chess/board_representation.h"
#include "ui/screens/group_switch.h"

namespace Kora {
namespace {

// From the tap to the try, and from the try to its refutation: each arrow is seen before its move.
constexpr float kTryDelay = 0.45f;
// Play schedules both waits at once, so this one must stay longer than kTryDelay for the
// refutation to follow the try.
constexpr float kRefutationDelay = 0.9f;

}  // namespace

TriesPanel::TriesPanel(TriesSheetParts parts, const GameScreenLook& look, Runtime::TweenManager& tweens, Later later)
    : parts_(std::move(parts)), look_(look), tweens_(tweens), later_(std::move(later)) {
  // The handlers capture this, so the panel must stay at its address while the buttons can call
  // them.
  parts_.close->onClick.Add([this] {
    if (!open_) return;
    Close();
    if (onClosed) onClosed();
  });
  for (int row = 0; row < static_cast<int>(parts_.rows.size()); ++row)
    parts_.rows[row]->onClick.Add([this, row] {
      if (open_) Play(row);
    });
  ShowRows();
}

void TriesPanel::Open(const Runtime::Scene& scene) {
  if (!review_ || open_) return;
  // The order matters: the review is asked only when no tries are held and none are pending. If it
  // declines, the panel stays closed.
  if (!tries_ && !review_->TriesPending() && !review_->AskTries()) return;
  Chess::Game::BoardUI* board = scene.FindComponent<Chess::Game::BoardUI>();
  board_ = board;
  // The arrow hides by deactivating its object, which a scene search would pass over.
  arrow_ = board ? board->Object().GetComponentInChildren<Chess::Game::HintArrow>() : nullptr;
  open_ = true;
  ShowRows();
  Fade(true);
}

void TriesPanel::Close() {
  if (!open_) return;
  open_ = false;
  // Scheduled moves hold the run they were made in; a new number makes them return without
  // touching the board.
  playingRun_ += 1;
  if (arrow_) arrow_->Hide();
  Fade(false);
}

void TriesPanel::Forget() {
  if (review_) review_->DropTries();
  tries_.reset();
  playing_ = -1;
  if (open_) Close();
  ShowRows();
}

// The result may arrive while the panel is open, so the rows are redrawn here, replacing the
// waiting text.
void TriesPanel::Update() {
  if (!review_) return;
  if (auto tries = review_->TakeTries()) {
    tries_ = std::move(tries);
    ShowRows();
  }
}

void TriesPanel::Fade(bool in) {
  const Motion& motion = look_.motion.panel;
  // A fade still running is stopped first, so that two tweens do not pull the opacity in opposite
  // directions.
  tweens_.Kill(parts_.group);
  // Closing, the panel is deaf at once, so a second tap cannot close or play twice.
  if (!in) SetTakesInput(*parts_.group, false);
  tweens_.OpacityTo(*parts_.group, in ? 1.0f : 0.0f, motion.seconds).SetEase(motion.ease).OnComplete([this, in] {
    SetTakesInput(*parts_.group, in);
  });
}

void TriesPanel::ShowRows() {
  const int count = tries_ ? static_cast<int>(tries_->tries.size()) : 0;
  // The loop runs over the built rows: tries beyond their number are not listed, and spare rows
  // are hidden.
  for (int row = 0; row < static_cast<int>(parts_.rows.size()); ++row) {
    const bool used = row < count;
    parts_.rows[row]->Object().SetActive(used);
    if (!used) continue;
    parts_.rowTexts[row]->text = tries_->tries[row].text;
    const bool playing = row == playing_;
    parts_.rowFills[row]->colour = playing ? look_.colours.accent : look_.colours.tryRow;
    parts_.rowTexts[row]->colour = playing ? look_.colours.onAccent : look_.colours.text;
  }
  parts_.key->text = tries_ ? tries_->key : "";
  parts_.key->Object().SetActive(tries_.has_value());
  // No result yet, an empty result and a filled one give three different texts; the last is empty
  // and hides the status line.
  const std::string& status = !tries_ ? look_.texts.triesProving : count == 0 ? look_.texts.triesNone : "";
  parts_.status->text = status;
  parts_.status->Object().SetActive(!status.empty());
}

void TriesPanel::ShowArrow(Chess::Move move) {
  if (!board_ || !arrow_) return;
  arrow_->Show(board_->PositionFromCoord(Chess::BoardRepresentation::CoordFromIndex(move.StartSquare()), 0.0f),
               board_->PositionFromCoord(Chess::BoardRepresentation::CoordFromIndex(move.TargetSquare()), 0.0f));
}

void TriesPanel::Play(int row) {
  if (!tries_ || row >= static_cast<int>(tries_->tries.size())) return;
  // A copy, because Forget or Update may replace tries_ before the scheduled moves run.
  const Chess::Game::WinReview::Try chosen = tries_->tries[row];
  playing_ = row;
  ShowRows();
  const int run = ++playingRun_;
  start_.LoadPosition(tries_->fen);
  // The positions are members so that they outlive this call; the scheduled moves read them later.
  afterTry_ = start_;
  afterTry_.MakeMove(chosen.move);
  afterRefutation_ = afterTry_;
  afterRefutation_.MakeMove(chosen.refutation);
  if (!board_) return;
  board_->UpdatePosition(start_);
  // After the position: a change of the board view takes the arrow away.
  ShowArrow(chosen.move);
  later_(kTryDelay, [this, run, chosen] {
    // If one tap starts run 5 and the next run 6, the moves left from run 5 stop here, before they
    // could show positions that now belong to run 6.
    if (run != playingRun_ || !board_) return;
    board_->OnMoveMade(afterTry_, chosen.move, true);
    ShowArrow(chosen.refutation);
  });
  later_(kRefutationDelay, [this, run, chosen] {
    if (run != playingRun_ || !board_) return;
    board_->OnMoveMade(afterRefutation_, chosen.refutation, true);
    ShowArrow(chosen.refutation);
  });
}

}  // namespace Kora
