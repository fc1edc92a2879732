/*
 * Assembles the game screen's object and ties it to the rest of the UI. CreateGameScreen makes the
 * object, has its parts built and hands them to the GameScreen component. BuildGameScreen calls it
 * with what the site offers, then registers the screen with the site and leaves two callbacks
 * behind: one renews layout and promotion pictures when the board settings change, the other
 * passes on the game's ports once they are there.
 */
#include "ui/game_screen/create_game_screen.h"

#include "board_view/piece_images.h"
#include "runtime/scene.h"
#include "runtime/scene_object.h"
#include "ui/graph/create_graph.h"

namespace Kora {
namespace {

// The promotion choice's pieces in the set the player chose: each choice holds a white and a black
// picture, in the order queen, rook, bishop, knight.
void ShowPieceSet(const GameScreen& screen, const Chess::Game::PieceTheme& pieces) {
  const Chess::Game::PieceSprites* sides[] = {&pieces.whitePieces, &pieces.blackPieces};
  // Member pointers let one loop serve both colours: choice 1 on side 1 reads `blackPieces.rook`.
  // The order must match the buttons, whose index GameScreen passes to SelectPromotion.
  const Runtime::Sprite Chess::Game::PieceSprites::* kinds[] = {
      &Chess::Game::PieceSprites::queen, &Chess::Game::PieceSprites::rook, &Chess::Game::PieceSprites::bishop,
      &Chess::Game::PieceSprites::knight};
  const std::vector<Runtime::Ui::Button*>& choices = screen.Parts().promotionButtons;
  // Bounded by the four kinds as well as by the buttons, so a look with fewer or more choices
  // never reads past either array.
  for (std::size_t i = 0; i < choices.size() && i < 4; ++i) {
    const char* names[] = {"white", "black"};
    for (int side = 0; side < 2; ++side)
      if (Runtime::SceneObject* piece = choices[i]->Object().FindChild(names[side]))
        if (auto* image = piece->GetComponent<Runtime::Ui::Image>()) image->sprite = (sides[side]->*kinds[i]).file;
  }
}

}  // namespace

GameScreen& CreateGameScreen(Runtime::SceneObject& canvasObject, Runtime::SceneObject& overlayObject,
                             Runtime::TweenManager& tweens, Chess::Game::ScreenNavigator& navigator,
                             const Chess::Game::PieceTheme& pieces,
                             const Chess::Game::BoardGeometry& board, GameScreenLook look, LevelProvenance provenance,
                             const Chess::Game::BoardSettingsPort* boardSettings) {
  Runtime::SceneObject& object = canvasObject.GetScene().CreateObject("GameScreen", &canvasObject);
  object.AddComponent<Runtime::Ui::RectTransform>().Stretch(0.0f, 0.0f, 0.0f, 0.0f);
  object.AddComponent<Runtime::Ui::CanvasGroup>();
  // The builder uses `look` before the next statement moves it into the component; swapping the
  // two would hand it a moved-from look.
  GameScreenParts parts = BuildGameScreenParts(object, overlayObject, look, board, pieces, boardSettings);
  return object.AddComponent<GameScreen>(tweens, std::move(look), std::move(parts), std::move(provenance), navigator);
}

Screen& BuildGameScreen(ScreenSite& site, const std::filesystem::path& look) {
  GameScreen& screen =
      CreateGameScreen(site.canvas, site.overlay, site.tweens, site.screens,
                       Chess::Game::PieceThemeOf(site.boardSettings.Current().pieces),
                       Chess::Game::BoardGeometry::Reference(), LoadGameScreenLook(look),
                       LevelProvenance::Load(LevelProvenance::AssetPath()), &site.boardSettings);
  // Captures the canvas and the screen themselves, not `site`, so the callback does not depend on
  // the site object staying alive, only on those two.
  site.boardSettings.OnChanged().Add([&canvas = site.canvas, &screen](const Chess::Game::BoardSettings& chosen) {
    if (auto* laidOut = canvas.GetComponent<Runtime::Ui::Canvas>()) laidOut->LayOut();
    ShowPieceSet(screen, Chess::Game::PieceThemeOf(chosen.pieces));
  });
  // The promotion choice holds the back key; it is drawn under every other panel.
  site.screens.modalPanels.push_back(&screen);
  site.addCounter(screen);
  // Follow comes first and gives the screen its controls; the graph controller then gets the same
  // ones.
  site.onFollow([&screen](const ScreenPorts& with) {
    screen.Follow(with.controls, with.why);
    screen.FollowReview(with.review);
    screen.FollowRuns(with.runs);
    // The chart reads the score histories, so it comes with them.
    CreateGraphController(*screen.Parts().graphPanel, &with.scores).Follow(with.controls);
  });
  return screen;
}

}  // namespace Kora
