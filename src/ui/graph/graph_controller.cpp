/*
 * Keeps the chart in step with the selected history by comparing, every frame, that history's last
 * scores with a copy of those drawn. On a difference, show drops the seed, takes the last entries,
 * shifts them down to start at 1 and hands them to the base class's showGraph with the amount
 * taken off, so that the labels can read the true scores.
 */
#include "ui/graph/graph_controller.h"

#include <algorithm>

#include "platform/core/log.h"

GraphController* GraphController::Instance = nullptr;

GraphController::~GraphController() {
  if (Instance == this) Instance = nullptr;
}

void GraphController::Awake() {
  // The base class keeps an Instance of its own, which this call sets; the one below is a separate
  // pointer.
  GraphManager::Awake();
  if (!Instance) Instance = this;
}

void GraphController::Update() {
  if (!game_ || !scores_) return;
  const int mate = SelectedHistory();
  if (mate < 0) return;
  // drawnMate_ starts at -1, so the first valid selection is drawn even when its history is empty,
  // which brings up the notice.
  if (mate != drawnMate_ || !StillDrawn(scores_->getListByMateIndex(mate))) show(mate);
}

// {50, 62, 71} gives {62, 71}. The span points into the history, so it is good only while that
// vector is unchanged.
std::span<const int> GraphController::PlayedScores(const std::vector<int>& history) {
  return history.empty() ? std::span<const int>() : std::span<const int>(history).subspan(1);
}

// Compared in place: the check runs every frame and must not allocate.
bool GraphController::StillDrawn(const std::vector<int>& history) const {
  const std::span<const int> played = PlayedScores(history);
  const auto shown = std::min<std::size_t>(played.size(), shownScores);
  return shown == drawnScores_.size() && std::equal(played.end() - static_cast<std::ptrdiff_t>(shown), played.end(),
                                                    drawnScores_.begin());
}

int GraphController::SelectedHistory() const {
  int mate = -1;
  if (game_->SelectedGame() == Chess::Game::Game_ID::Checkmate_Puzzle) mate = game_->SelectedGroup();
  else if (game_->SelectedGame() == Chess::Game::Game_ID::Daily_Challenge) mate = scores_->ChallengeDataIndex();
  // A catalogue with more groups than authored histories has no chart for the extra groups.
  return mate >= 0 && mate < scores_->HistoryCount() ? mate : -1;
}

void GraphController::show(int mate) {
  if (!scores_) {
    Platform::Log("ScoreManager Is Null");
    return;
  }
  const std::span<const int> played = PlayedScores(scores_->getListByMateIndex(mate));
  std::vector<int> values = getLastElements({played.begin(), played.end()}, shownScores);
  drawnMate_ = mate;
  // Copied before the shift below, since StillDrawn compares it with unshifted scores; the other
  // order would redraw every frame.
  drawnScores_ = values;
  const int subtracted = normalizeListValue(values);
  // At least 1, because showGraph divides by it.
  const int yMax = std::max(1, values.empty() ? 1 : *std::max_element(values.begin(), values.end()));
  // Ninths place eight dots with one step free at either side.
  const float xStep = graphContainer->Size().x / 9.0f;
  showGraph(values, static_cast<float>(yMax), xStep, subtracted);
  if (emptyNotice) emptyNotice->SetActive(values.empty());
}

std::vector<int> GraphController::getLastElements(const std::vector<int>& list, int number) {
  const auto count = std::min<std::size_t>(list.size(), static_cast<std::size_t>(std::max(number, 0)));
  return {list.end() - static_cast<std::ptrdiff_t>(count), list.end()};
}

int GraphController::normalizeListValue(std::vector<int>& list) {
  if (list.empty()) return 0;
  // {40, 55, 43} takes off 39 and becomes {1, 16, 4}.
  const int subtracted = *std::min_element(list.begin(), list.end()) - 1;
  for (int& value : list) value -= subtracted;
  return subtracted;
}
