#include "ui/game_screen/create_game_screen.h"

#include "board_view/piece_images.h"
#include "runtime/scene.h"
#include "runtime/scene_object.h"
#include "ui/graph/create_graph.h"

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

Screen& BuildGameScreen(ScreenSite& site, const std::filesystem::path& look) {
  GameScreen& screen =
      CreateGameScreen(site.canvas, site.overlay, site.tweens, site.screens, Chess::Game::PieceThemeFromFolder(),
                       Chess::Game::BoardGeometry::Reference(), LoadGameScreenLook(look));
  // The promotion choice holds the back key; it is drawn under every other panel.
  site.screens.modalPanels.push_back(&screen);
  site.addCounter(screen);
  site.onFollow([&screen](const ScreenPorts& with) {
    screen.Follow(with.controls, with.why);
    // The chart reads the score histories, so it comes with them.
    CreateGraphController(*screen.Parts().graphPanel, &with.scores).Follow(with.controls);
  });
  return screen;
}

}  // namespace Kora
