#include "ui/game_screen/create_game_screen.h"

#include "runtime/scene.h"
#include "runtime/scene_object.h"

namespace Kora {

BoardBand BoardBandOnCanvas(const Runtime::Camera& camera, const Chess::Game::BoardGeometry& geometry,
                            const Runtime::Ui::Canvas& canvas) {
  const float half = geometry.SquareSize() * 0.5f;
  const float topCentre = geometry.StartY() + 7.0f * geometry.SquareSize();
  const float scale = canvas.ScaleFactor();
  auto fromTop = [&](float worldY) {
    return canvas.Size().y - camera.WorldToScreenPoint({0.0f, worldY, 0.0f}).y / scale;
  };
  return {fromTop(topCentre + half), fromTop(geometry.StartY() - half)};
}

GameScreen& CreateGameScreen(Runtime::SceneObject& canvasObject, Runtime::SceneObject& overlayObject,
                             Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& navigator,
                             const Chess::Game::PieceTheme& pieces,
                             BoardBand board, GameScreenLook look, LevelProvenance provenance) {
  Runtime::SceneObject& object = canvasObject.GetScene().CreateObject("GameScreen", &canvasObject);
  object.AddComponent<Runtime::Ui::RectTransform>().Stretch(0.0f, 0.0f, 0.0f, 0.0f);
  object.AddComponent<Runtime::Ui::CanvasGroup>();
  GameScreenParts parts = BuildGameScreenParts(object, overlayObject, look, board, pieces);
  return object.AddComponent<GameScreen>(tweens, std::move(look), std::move(parts), std::move(provenance), navigator);
}

}  // namespace Kora
