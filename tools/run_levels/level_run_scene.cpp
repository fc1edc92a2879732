#include "level_run_scene.h"

#include <thread>

#include "chess/board_representation.h"
#include "chess/fen_utility.h"
#include "players/human_player.h"

namespace Tools {

using namespace Chess;
using namespace Chess::Game;

namespace {

// The promotion pop-up's buttons: 0 queen, 1 rook, 2 bishop, 3 knight.
int PromotionChoice(Move move) {
  switch (move.MoveFlag()) {
    case Move::Flag::PromoteToRook: return 1;
    case Move::Flag::PromoteToBishop: return 2;
    case Move::Flag::PromoteToKnight: return 3;
    default: return 0;
  }
}

}  // namespace

std::unique_ptr<Player> LevelRunScene::PointerHumans::CreateHuman(Board& searchBoard, AISettings& settings) {
  const HumanPlayerScene scene{owner.pointer.boardUI, owner.pointer.cam, owner.pointer.input, *owner.game,
                               owner.pointer.audio};
  return std::make_unique<HumanPlayer>(searchBoard, settings, scene);
}

LevelRunScene::LevelRunScene(GameManagerSettings settings, const ChallengeLevels& challenges) {
  daily.challenges = challenges.levels;
  // Every challenge counts as today's, so each one is judged and scored as played on its day.
  daily.today = static_cast<int>(challenges.levels.size()) - 1;
  // Fades and adverts between levels belong to a person playing, not to a run.
  settings.developerTestRun = true;
  const GameManagerScene scene{{boardView, gameScreen, screens, fader, network, tick, arrow, sounds, keys},
                               {humans, daily, wallet, analytics},
                               {adverts, scheduler, saves, preferences, clipboard, urls}};
  game = std::make_unique<GameManager>(scene, std::move(settings));
  game->Start();
  // The pointer rests over the board, as over a board tile in the game.
  game->showMouseOver(true);
  pointer.Next(Testing::Pointer::Move, "a1");
}

void LevelRunScene::StartLevel(int group, int level) {
  game->setGame(Game_ID::Checkmate_Puzzle);
  game->setMate(group);
  game->setFEN(level, group);
}

void LevelRunScene::StartChallenge(int index) { game->startDailyChallenge(index); }

void LevelRunScene::Frame() {
  game->Update();
  scheduler.Advance(frameSeconds);
}

bool LevelRunScene::EnterMove(Move move) {
  const size_t movesBefore = game->gameMoves.size();
  const std::string from = BoardRepresentation::SquareNameFromIndex(move.StartSquare());
  const std::string to = BoardRepresentation::SquareNameFromIndex(move.TargetSquare());
  pointer.Next(Testing::Pointer::Press, from);
  Frame();
  pointer.Next(Testing::Pointer::Release, to);
  Frame();
  pointer.Next(Testing::Pointer::Move, to);
  if (gameScreen.promotionOpen) game->SelectPromotion(PromotionChoice(move));
  return game->gameMoves.size() > movesBefore;
}

bool LevelRunScene::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (int frame = 0; !done(); frame++) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Frame();
    // A stored reply comes within a frame or two; a search or a book move takes real time, which
    // the run should not spend spinning.
    if (frame > 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool LevelRunScene::SolverToMove() const {
  if (!game->isPlaying || game->gameResult != GameManager::Result::Playing) return false;
  if (gameScreen.levelCompleted || gameScreen.levelFailed) return false;
  const Player* solver = game->isHumanWhite ? game->whitePlayer.get() : game->blackPlayer.get();
  return game->board.WhiteToMove == game->isHumanWhite && game->playerToMove == solver;
}

bool LevelRunScene::EndedWithoutVerdict() const {
  return game->gameResult != GameManager::Result::Playing && !gameScreen.levelCompleted && !gameScreen.levelFailed;
}

std::string LevelRunScene::Fen() const { return FenUtility::CurrentFen(game->board); }

}  // namespace Tools
