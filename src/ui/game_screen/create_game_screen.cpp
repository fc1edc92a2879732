#include "ui/game_screen/create_game_screen.h"

#include "runtime/scene.h"
#include "runtime/scene_object.h"

namespace Kora {

GameScreen& CreateGameScreen(Runtime::SceneObject& canvasObject, Runtime::SceneObject& overlayObject,
                             Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& navigator,
                             const Chess::Game::PieceTheme& pieces,
                             const Chess::Game::BoardGeometry& board, GameScreenLook look, LevelProvenance provenance) {
  Runtime::SceneObject& object = canvasObject.GetScene().CreateObject("GameScreen", &canvasObject);
  object.AddComponent<Runtime::Ui::RectTransform>().Stretch(0.0f, 0.0f, 0.0f, 0.0f);
  object.AddComponent<Runtime::Ui::CanvasGroup>();
  GameScreenParts parts = BuildGameScreenParts(object, overlayObject, look, board, pieces);
  return object.AddComponent<GameScreen>(tweens, std::move(look), std::move(parts), std::move(provenance), navigator);
}

}  // namespace Kora
