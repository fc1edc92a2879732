/*
 * Drives the real game screen with scripted moves and taps and checks what the player would see:
 * counters, panels, the message bar, stars, hints, the promotion choice and the move list. A test
 * first starts a puzzle, a free game or a daily challenge, then lets frames pass before it looks,
 * because replies, slides and fades take time. The controller, the screen manager, the wallet and
 * the saves come from the fixture and are built anew for each test, so a test can empty the wallet
 * or fail a level without touching the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chess/piece.h"
#include "game_screen_fixture.h"
#include "support/log_capture.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "runtime/canvas/canvas.h"
#include "runtime/canvas/image.h"
#include "ui/screens/screen_back_button.h"

namespace Kora {
namespace {

using Chess::Game::Game_ID;
using Chess::Game::Modes;

// Group 1 of the story catalogue: level 0 is 1.Rb7+ Ke8 2.Ra8#, level 1 is 1.h3 h6 2.c8=Q#.
constexpr int mateIn2 = 1;
// Group 0, level 2: c8=Q# (c8=R# mates too).
constexpr int mateIn1 = 0;

using GameScreenTest = GameScreenScene;

// The same catalogue as the fixture's default, so a group and level index mean the same puzzle in
// a second controller.
Chess::Game::GameManagerSettings ReopenedSettings() {
  Chess::Game::GameManagerSettings settings;
  settings.levelData = Chess::Game::StoryCatalogue();
  return settings;
}

// The comparison is exact: a panel counts as resting only when its slide has ended precisely on
// the given height, not while it is still close to it.
bool Resting(const PopUpInfo& info, float y) { return info.rect->AnchoredPosition().y == y; }

TEST_F(GameScreenTest, ThePuzzleCounterShowsTheRequiredMovesAndFollowsTheHumanMoves) {
  StartPuzzle(mateIn2, 0);
  Frames(1);
  EXPECT_EQ(Counter(), "0/2");
  EXPECT_TRUE(screen->Parts().MateMovesMade->Object().ActiveInHierarchy());
  EXPECT_FALSE(screen->Parts().challengeMovesMade->Object().ActiveSelf());
  Play("b1b7");
  // The frames let the defender answer, so the count is read with two plies on the board and must
  // still be 1.
  Frames(2);
  EXPECT_EQ(Counter(), "1/2") << "the defender's reply is not counted";
}

// A free game's hints are free and it has no stored line: no wallet, counter or graph, and a
// side-to-move line that follows the board until the game ends.
TEST_F(GameScreenTest, AFreeGameShowsWhoseMoveItIsButNoWalletCounterOrGraph) {
  // A puzzle comes first so that its graph and hint counter are up and the free game has something
  // to take down.
  StartPuzzle(mateIn2, 0);
  Seconds(0.5f);
  ASSERT_EQ(screen->Parts().graphGroup->Opacity(), 1.0f);
  ASSERT_TRUE(screen->Parts().hintCounter->ActiveSelf()) << "a puzzle's hints are paid from the wallet";
  screens->show("main");
  game->setGame(Game_ID::Normal_Play);
  game->SetMode(Modes::Player_Vs_Player);
  // Both sides are people, which lets Play move for Black as well; it throws when the side to move
  // is not a person.
  game->NewGame(Chess::Game::GameManager::PlayerType::Human, Chess::Game::GameManager::PlayerType::Human);
  screens->show("game");
  Seconds(0.5f);
  const GameScreenParts& parts = screen->Parts();
  EXPECT_FALSE(parts.MateMovesMade->Object().ActiveSelf());
  EXPECT_FALSE(parts.challengeMovesMade->Object().ActiveSelf());
  EXPECT_FALSE(parts.hintCounter->ActiveSelf());
  EXPECT_FALSE(parts.provenanceText->Object().ActiveSelf());
  EXPECT_EQ(parts.graphGroup->Opacity(), 0.0f);
  EXPECT_EQ(OpacityOf(Panel("NormalInGame")), 1.0f);
  // The text's parent is what gets switched off at the end of the game, so visibility is checked
  // on the parent and the words on the text.
  const Runtime::SceneObject& line = *parts.whatToMoveText->Object().Parent();
  EXPECT_TRUE(line.ActiveInHierarchy());
  EXPECT_EQ(parts.whatToMoveText->text, "White to Move");

  // Fool's mate: the line names the side to move after every move, and goes with the mate.
  const char* moves[] = {"f2f3", "e7e5", "g2g4"};
  const char* sides[] = {"Black to Move", "White to Move", "Black to Move"};
  for (int i = 0; i < 3; ++i) {
    Play(moves[i]);
    Frames(2);
    EXPECT_EQ(parts.whatToMoveText->text, sides[i]) << moves[i];
  }
  Play("d8h4");
  Frames(2);
  EXPECT_FALSE(line.ActiveSelf()) << parts.whatToMoveText->text;
  EXPECT_EQ(parts.messageText->text, "Black Player\nWin");

  // A puzzle on the same screen again: the hint counter and the side-to-move line that the free
  // game hid have to come back.
  StartPuzzle(mateIn2, 0);
  Frames(1);
  EXPECT_TRUE(parts.hintCounter->ActiveSelf());
  EXPECT_EQ(parts.whatToMoveText->text, "White to Move");
}

TEST_F(GameScreenTest, APanelNameThatIsNotAPanelSlidesEveryPanelOut) {
  StartPuzzle(mateIn2, 0);
  Seconds(0.5f);
  ASSERT_TRUE(Resting(Panel("MateInGame"), 0.0f));
  // An unknown name matches no panel, so none is brought in. The panel that was up stops taking
  // taps at once, while its slide and fade still need the half second below.
  screen->showPopUp("NoSuchPanel");
  EXPECT_FALSE(Panel("MateInGame").group->interactable) << "a panel on its way out takes no taps";
  Seconds(0.5f);
  for (const PopUpInfo& info : screen->Parts().pops) {
    SCOPED_TRACE(info.name);
    EXPECT_EQ(info.group->Opacity(), 0.0f);
    // A panel that is out rests at its own height plus 10 units, where one that is in rests at 0:
    // a panel 100 units high would lie at 110.
    EXPECT_TRUE(Resting(info, info.rect->Size().y + 10.0f));
    EXPECT_FALSE(info.group->blocksPointer);
  }
}

TEST_F(GameScreenTest, AWrongMoveShowsTheFailurePanelAndTheMessageAndRetryPutsThemAway) {
  StartPuzzle(mateIn2, 0);
  Frames(1);
  // This is the mating move played too early. In 1.Rb7+ Ke8 2.Ra8# it comes second, so as a first
  // move it fails the puzzle.
  Play("a6a8");
  Seconds(0.5f);
  EXPECT_EQ(OpacityOf(Panel("MateAfterGameOver")), 1.0f);
  EXPECT_EQ(OpacityOf(Panel("MateInGame")), 0.0f);
  EXPECT_EQ(screen->Parts().messageText->text, "InCorrect\nMove");
  EXPECT_EQ(screen->Parts().messageText->colour, screen->negativeColor());
  EXPECT_EQ(screen->Parts().messagePanel->AnchoredPosition().y, 0.0f);
  // A wrong move counts as a move made, so the counter goes to 1 although the attempt has failed.
  EXPECT_EQ(Counter(), "1/2");

  Tap(ButtonOn("MateAfterGameOver", "retry"));
  Seconds(0.5f);
  EXPECT_EQ(Counter(), "0/2");
  EXPECT_EQ(screen->Parts().messageGroup->Opacity(), 0.0f);
  // Put away, the message bar lies off its place by the height of the stars panel, so the two
  // sizes are tied together here.
  EXPECT_EQ(screen->Parts().messagePanel->AnchoredPosition().y, screen->Parts().StarsPanel->Size().y);
  EXPECT_EQ(OpacityOf(Panel("MateInGame")), 1.0f);
  EXPECT_TRUE(game->isPlaying);
}

// The wrong mark sits on the square the player moved to for as long as that move is what the board
// shows: a wrong move in a longer puzzle keeps it (no reply follows), a final move that did not mate
// loses it when the defender's reply is shown, wherever that reply lands.
TEST_F(GameScreenTest, TheWrongMarkBelongsToTheMoveTheBoardShows) {
  struct MarkCase {
    const char* story;
    int group;
    const char* move;
    // Also settles how many moves the game should hold: with the mark kept there is the wrong move
    // alone (1), with the mark gone the defender's reply has followed it (2).
    bool markAfterASecond;
  };
  const MarkCase cases[] = {
      {"a wrong first move of a mate in 2", mateIn2, "a6a8", true},
      {"a mate in 1 that did not mate", mateIn1, "a1a7", false},
  };
  for (const MarkCase& c : cases) {
    StartPuzzle(c.group, 0);
    Seconds(0.5f);
    // Looked up before the move is played, because Named searches the legal moves of the current
    // position and throws once the move is no longer among them.
    const Chess::Move move = Named(c.move);
    Play(c.move);
    const auto target = Chess::BoardRepresentation::CoordFromIndex(move.TargetSquare());
    const Chess::Game::WorldPoint centre = board->PositionFromCoord(target, 0.0f);
    const Chess::Game::WorldPoint mark = tick->Object().Position();
    ASSERT_TRUE(tick->Shown()) << c.story << ": the mark comes with the move";
    EXPECT_FALSE(tick->ShowsCorrect()) << c.story;
    // Less than half a square from the centre on both axes puts the mark somewhere on the target
    // square, without fixing its exact place there.
    EXPECT_LT(std::abs(mark.x - centre.x), board->squareScale() / 2.0f) << c.story;
    EXPECT_LT(std::abs(mark.y - centre.y), board->squareScale() / 2.0f) << c.story;
    Seconds(1.0f);
    ASSERT_TRUE(screen->levelFailed) << c.story;
    EXPECT_EQ(tick->Shown(), c.markAfterASecond) << c.story;
    EXPECT_EQ(game->gameMoves.size(), c.markAfterASecond ? 1u : 2u) << c.story;
    // Retry has to clear the mark in both cases; the next round of the loop then starts another
    // puzzle on the same screen.
    Tap(ButtonOn("MateAfterGameOver", "retry"));
    Seconds(0.5f);
    EXPECT_FALSE(tick->Shown()) << c.story;
  }
}

// Hints run out in the middle of a puzzle: the shop opens, and Back returns to the same game.
TEST_F(GameScreenTest, BackFromTheShopResumesARunningGameWithItsCounter) {
  StartPuzzle(mateIn2, 0);
  Seconds(0.5f);
  Play("b1b7");
  Frames(2);
  // With no hints left, pressing the hint button leads to the shop instead of showing a hint, and
  // leaving the game screen stops play.
  fakes.wallet.hints = 0;
  Tap(ButtonOn("MateInGame", "hint"));
  ASSERT_EQ(screens->CurrentScreenId(), "shop");
  EXPECT_FALSE(game->isPlaying);
  screens->Back();
  Seconds(0.5f);
  EXPECT_TRUE(game->isPlaying);
  EXPECT_EQ(Counter(), "1/2") << "showing the screen again does not restart the count";
  // Play does nothing while isPlaying is false, so this second move completes the level only if
  // the game has resumed with its position and first move intact.
  Play("a6a8");
  Frames(2);
  EXPECT_TRUE(screen->levelCompleted);
}

TEST_F(GameScreenTest, BackFromTheShopAfterAFailureLeavesTheGameStopped) {
  StartPuzzle(mateIn2, 0);
  Frames(1);
  Play("a6a8");
  Seconds(0.5f);
  ASSERT_TRUE(screen->levelFailed);
  fakes.wallet.hints = 0;
  // The panel with the hint button is away after a failure, so the hint is asked of the controller
  // directly. The empty wallet still opens the shop.
  game->OnHintPressed();
  ASSERT_EQ(screens->CurrentScreenId(), "shop");
  screens->Back();
  Seconds(0.5f);
  // Showing the game screen again resumes a running game, as the test above has it, but must not
  // revive one that has already been lost.
  EXPECT_FALSE(game->isPlaying) << "a failed attempt takes no further moves";
  EXPECT_EQ(OpacityOf(Panel("MateAfterGameOver")), 1.0f);
}

// The second between the mate and the next level says so, in the good news' colour.
TEST_F(GameScreenTest, ASolvedPuzzleSaysCheckmateInTheMessageBarUntilTheNextLevel) {
  StartPuzzle(mateIn2, 0);
  Frames(1);
  Play("b1b7");
  Frames(2);
  Play("a6a8");
  ASSERT_TRUE(screen->levelCompleted);
  const GameScreenParts& parts = screen->Parts();
  // The wait is the look's own duration for the message, so the exact position and opacity below
  // hold even if that duration is changed.
  Seconds(screen->Look().motion.message.seconds);
  EXPECT_EQ(parts.messageText->text, "Checkmate");
  EXPECT_EQ(parts.messageText->colour, screen->positiveColor());
  EXPECT_EQ(parts.messageBorder->colour, screen->positiveColor());
  EXPECT_EQ(parts.messagePanel->AnchoredPosition().y, 0.0f);
  EXPECT_EQ(parts.messageGroup->Opacity(), 1.0f);
  EXPECT_EQ(parts.StarsPanel->AnchoredPosition().y, 0.0f) << "with its stars";

  // Well past the end of the slide the message must still be there: it goes with the start of the
  // next level and not after a time of its own.
  Seconds(2.0f);
  EXPECT_EQ(parts.messageGroup->Opacity(), 1.0f) << "the win waits for the next level";
  game->NextLevel();
  Seconds(1.0f);
  ASSERT_EQ(game->currentSelectedLevel, 1);
  EXPECT_EQ(parts.messageGroup->Opacity(), 0.0f) << "the next level starts without it";
}

TEST_F(GameScreenTest, SolvingBringsTheStarsBannerInWithTheStarsOneAfterAnother) {
  StartPuzzle(mateIn2, 0);
  Frames(1);
  Play("b1b7");
  Frames(2);
  Play("a6a8");
  const GameScreenParts& parts = screen->Parts();
  ASSERT_TRUE(screen->levelCompleted);
  const float banner = screen->Look().motion.banner.seconds;
  const float pop = screen->Look().motion.star.seconds;
  // The banner takes its time first and then the stars pop in turn. At banner plus one pop, the
  // first star has reached full size and the third has not.
  Seconds(banner + pop);
  EXPECT_EQ(parts.StarsPanel->AnchoredPosition().y, 0.0f);
  // The banner takes the place of this text, which has moved out by its own height.
  EXPECT_EQ(parts.moveToText->AnchoredPosition().y, parts.moveToText->Size().y);
  EXPECT_EQ(parts.starsContainer->Child(0).LocalScale(), 1.0f);
  EXPECT_LT(parts.starsContainer->Child(2).LocalScale(), 1.0f) << "the third star is still to come";
  // Two more pops finish the second and third stars. With a banner of 0.3 s and a pop of 0.2 s,
  // the checks would fall at 0.5 s and 0.9 s.
  Seconds(2 * pop);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(parts.starsContainer->Child(i).ActiveSelf());
    EXPECT_EQ(parts.starsContainer->Child(i).LocalScale(), 1.0f);
  }
}

TEST_F(GameScreenTest, TheBookmarkIsSavedAtOnceAndTwoPressesLeaveTheTickAsItWas) {
  StartPuzzle(mateIn2, 0);
  Seconds(0.5f);
  const Runtime::SceneObject& bookmarkTick = *ButtonOn("MateInGame", "bookmark").FindChild("Tick");
  ASSERT_FALSE(bookmarkTick.ActiveSelf());
  Tap(ButtonOn("MateInGame", "bookmark"));
  EXPECT_TRUE(bookmarkTick.ActiveSelf());

  // Another controller on the same save files, as after the app was closed right away.
  Chess::Game::Fakes::GameScreen otherScreen;
  // The second controller gets its own fake board, screen and screen manager, so starting it does
  // not disturb the ones under test. The saves are shared through Services(), and so the bookmark
  // it finds must have been written out by the first tap.
  Chess::Game::Fakes::BoardView otherBoard;
  Chess::Game::Fakes::Screens otherScreens;
  Chess::Game::GameManager reopened(
      Chess::Game::GameManagerScene{fakes.Views(otherBoard, otherScreen, otherScreens, *tick, *arrow),
                                    fakes.Managers(fakes.wallet), Services()},
      ReopenedSettings());
  reopened.Start();
  EXPECT_TRUE(reopened.isLevelBookMarked(mateIn2, 0));

  // The second press goes to the first controller, whose screen is still the one being shown.
  Tap(ButtonOn("MateInGame", "bookmark"));
  EXPECT_FALSE(bookmarkTick.ActiveSelf());
}

TEST_F(GameScreenTest, OnlyPuzzlePanelsHaveABookmarkAndAChallengeIgnoresOne) {
  for (const PanelLook& panel : screen->Look().panels)
    for (const PanelButtonLook& button : panel.buttons)
      if (button.action == "bookmark") {
        EXPECT_TRUE(panel.name.starts_with("Mate")) << panel.name;
      }
  // The challenge is the story's first mate in 2, which is why the counter starts at 0/2 and b1b7
  // is a right first move below.
  fakes.daily.challenges = {{1, Chess::Game::StoryCatalogue().mates[1].levels[0]}};
  game->startDailyChallenge(0);
  screens->show("game");
  Seconds(0.5f);
  EXPECT_EQ(OpacityOf(Panel("ChallengeInGame")), 1.0f);
  EXPECT_EQ(screen->Parts().challengeMovesMade->text, "0/2");
  // Counting the writes catches any save at all, while the loop below checks that no level of any
  // group was marked instead.
  const int writes = saves.writes;
  screen->OnBookMarkPressed();
  EXPECT_EQ(saves.writes, writes) << "a challenge has no level record to mark";
  for (const auto& group : game->mateSaveData)
    for (const auto& level : group.levelsData) EXPECT_FALSE(level.isBookMarked);
  Play("b1b7");
  Frames(2);
  EXPECT_EQ(screen->Parts().challengeMovesMade->text, "1/2") << "the challenge counter follows the moves too";
}

// The buttons' actions are names in the look: skip and home reach the game and the screens, and a
// name the screen has no action of is said once as the screen is built.
TEST_F(GameScreenTest, TheLooksButtonsReachTheirActionsAndAnUnknownActionIsLogged) {
  StartPuzzle(mateIn2, 0);
  Frames(1);
  // The skip button tapped next is on the failure panel, so a wrong move is needed to bring that
  // panel in.
  Play("a6a8");
  Seconds(0.5f);
  Tap(ButtonOn("MateAfterGameOver", "skip"));
  Seconds(1.0f);
  EXPECT_EQ(game->mateSaveData[mateIn2].activeLevels, 2) << "the skip opened the next level";
  Tap(ButtonOn("MateInGame", "solution"));
  EXPECT_TRUE(game->SolutionWasShown());
  // The home button tapped here belongs to the free game's panel, so a free game has to be started
  // before it can be reached.
  game->setGame(Chess::Game::Game_ID::Normal_Play);
  game->SetMode(Chess::Game::Modes::Player_Vs_Player);
  game->StartGame();
  Seconds(0.5f);
  Tap(ButtonOn("NormalInGame", "home"));
  Seconds(1.0f);
  EXPECT_EQ(screens->CurrentScreenId(), "main");

  GameScreenLook look = LoadGameScreenLook();
  const Chess::Game::BoardGeometry board = Chess::Game::BoardGeometry::Reference();
  {
    // The inner scope ends this capture before the second one begins, so the lines of the two
    // builds are not mixed. Both screens are built only for what they log.
    LogCapture log;
    CreateGameScreen(canvas->Object(), overlay->Object(), tweens, *screens, Chess::Game::PieceThemeFromFolder(),
                     board, look, Provenance());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{}) << "every action of the shipped look is one of the screen's";
  }
  // Only one button of one panel is renamed, so exactly one line is expected, with the unknown
  // name in quotes.
  look.panels[0].buttons[0].action = "fly";
  LogCapture log;
  CreateGameScreen(canvas->Object(), overlay->Object(), tweens, *screens, Chess::Game::PieceThemeFromFolder(),
                   board, look, Provenance());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("\"fly\""), std::string::npos) << log.Lines()[0];
}

TEST_F(GameScreenTest, ThePromotionChoiceShowsOnlyThePiecesOfOneColour) {
  // With false as the second argument the black pieces must show. Each of the four tiles holds a
  // white and a black picture, and the choice is made by switching one of them off.
  screen->OpenPromotionSelect(true, false);
  const Runtime::SceneObject& container = *screen->Parts().P_Container;
  ASSERT_EQ(container.ChildCount(), 4);
  for (int i = 0; i < container.ChildCount(); ++i) {
    EXPECT_FALSE(container.Child(i).FindChild("white")->ActiveSelf());
    EXPECT_TRUE(container.Child(i).FindChild("black")->ActiveSelf());
  }
}

// One tap on the promotion choice and what should come of it, shared by the puzzle and the
// challenge tests.
struct PromotionCase {
  // The tile's index in P_Container: 0 is the queen, 1 the rook, 2 the bishop and 3 the knight.
  int tapped;
  // The piece type expected on c8 afterwards, compared without its colour.
  int pieceType;
  bool solves;
};

class PromotionChoiceTest : public GameScreenScene, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(PromotionChoiceTest, TheTappedPieceIsTheOnePlayed) {
  StartPuzzle(mateIn1, 2);
  Frames(1);
  // The final q only picks out one of the legal promotions by name. The move opens the choice, and
  // the piece that lands on c8 is decided by the tile tapped.
  Play("c7c8q");
  ASSERT_TRUE(screen->PromotionOpen());
  EXPECT_FALSE(game->isPlaying);
  Seconds(0.5f);
  ASSERT_TRUE(screen->Parts().promotionPopUp.group->blocksPointer) << "nothing is played behind the choice";
  // The point (270, 480) is the middle of the 540×960 canvas, over the board.
  EXPECT_TRUE(Runtime::Ui::CanvasesBlockPointerAt(scene, {270, 480}));
  EXPECT_TRUE(screen->Parts().P_Container->Child(0).FindChild("white")->ActiveSelf());

  Tap(screen->Parts().P_Container->Child(GetParam().tapped));
  EXPECT_FALSE(screen->PromotionOpen());
  // Square 58 is c8: file 2 plus 8 times rank 7, both counted from 0.
  EXPECT_EQ(Chess::Piece::PieceType(game->board.Square[58]), GetParam().pieceType);
  // No frame passes on purpose between the choice closing and this tap except those of the taps
  // themselves, so the tile is still fading out when it is pressed again.
  Tap(screen->Parts().P_Container->Child(GetParam().tapped));
  EXPECT_EQ(std::ranges::count_if(game->gameMoves, [](Chess::Move move) { return move.IsPromotion(); }), 1)
      << "a second tap on the closing choice promotes nothing more";
  Seconds(1.0f);
  EXPECT_EQ(screen->levelCompleted, GetParam().solves);
  EXPECT_FALSE(screen->Parts().promotionPopUp.group->blocksPointer);
}

// All four tiles are tried on one position, where a queen or a rook on c8 gives mate and a bishop
// or a knight does not.
INSTANTIATE_TEST_SUITE_P(GameScreen, PromotionChoiceTest,
                         ::testing::Values(PromotionCase{0, Chess::Piece::Queen, true},
                                           PromotionCase{1, Chess::Piece::Rook, true},
                                           PromotionCase{2, Chess::Piece::Bishop, false},
                                           PromotionCase{3, Chess::Piece::Knight, false}));

// The choice is left only by choosing: its dim lies over the shared back button (drawn last on the
// screens' canvas, as the game draws it) and the back key is the choice's, which ignores it.
TEST_F(GameScreenTest, ThePromotionChoiceHoldsTheBackButtonAndTheBackKey) {
  Runtime::SceneObject& back = scene.CreateObject("BackButton", &canvas->Object());
  back.AddComponent<Runtime::Ui::RectTransform>().Place({0.0f, 1.0f}, {24.0f, -28.0f}, {56.0f, 56.0f});
  back.AddComponent<Runtime::Ui::Image>();
  back.AddComponent<Runtime::Ui::Button>();
  auto& backButton = back.AddComponent<ScreenBackButton>(*screens, tweens);
  Frames(1);
  StartPuzzle(mateIn1, 2);
  Seconds(0.5f);
  // The button works on the game screen before the choice opens, so it is the choice that holds it
  // back afterwards.
  ASSERT_TRUE(backButton.group->interactable);
  Play("c7c8q");
  Seconds(0.5f);
  ASSERT_TRUE(screen->PromotionOpen());
  Tap(back);
  Frame({Runtime::InputEvent::KeyDown("escape"), Runtime::InputEvent::KeyUp("escape")});
  Seconds(0.5f);
  EXPECT_EQ(screens->CurrentScreenId(), "game");
  EXPECT_TRUE(screen->PromotionOpen());
  // Besides the screen staying put, the hit test shows why: the topmost graphic at the button's
  // centre is the dim.
  const Chess::Game::ScreenPoint at = CentreOf(back);
  const Runtime::Ui::Graphic* hit = Runtime::Ui::TopmostHitAt(scene, {at.x, at.y});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Object().Name(), "Dim") << "the choice's dim is drawn over the back button";

  Tap(screen->Parts().P_Container->Child(0));
  Seconds(0.5f);
  // The same key press as before now leaves for the main screen, so the closed choice no longer
  // keeps the back key to itself.
  Frame({Runtime::InputEvent::KeyDown("escape"), Runtime::InputEvent::KeyUp("escape")});
  Frames(1);
  EXPECT_EQ(screens->CurrentScreenId(), "main") << "once chosen, the back key goes back again";
}

// The card bounces as it shrinks away; its opacity only falls, every frame, to nothing.
TEST_F(GameScreenTest, ThePromotionChoiceFadesOutWithoutFlickering) {
  StartPuzzle(mateIn1, 2);
  Seconds(0.5f);
  Play("c7c8q");
  Seconds(0.5f);
  ASSERT_TRUE(screen->PromotionOpen());
  Tap(screen->Parts().P_Container->Child(0));
  const Runtime::Ui::CanvasGroup& choice = *screen->Parts().promotionPopUp.group;
  // Read after the tap, when the choice has begun to close. Each later frame is compared with the
  // one before it, and equal values are allowed.
  float last = choice.Opacity();
  // Thirty frames are half a second at 60 frames a second, by which time the opacity must be
  // exactly 0.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    EXPECT_LE(choice.Opacity(), last) << "frame " << frame;
    last = choice.Opacity();
  }
  EXPECT_EQ(last, 0.0f);
}

// A shipped mate-in-1 challenge (c7-c8=N#) that a touch player solves only by under-promoting.
class UnderPromotionChallengeTest : public GameScreenScene, public ::testing::WithParamInterface<PromotionCase> {};

TEST_P(UnderPromotionChallengeTest, IsSolvedByTappingTheKnightOnTheChoice) {
  fakes.daily.challenges = Chess::Game::LoadChallengeLevels(Platform::AssetsFolder()).levels;
  // The level is found by the identifier at the head of its record, since its place in the list
  // may change. The lookup with at() throws past the end, so a missing level fails the test
  // instead of looping on.
  int index = 0;
  while (!fakes.daily.challenges.at(index).fen.starts_with("928784740,")) ++index;
  game->startDailyChallenge(index);
  screens->show("game");
  Seconds(0.5f);
  // The finger drops the pawn on c8; the piece is chosen on the panel.
  Play("c7c8q");
  Seconds(0.5f);
  ASSERT_TRUE(screen->PromotionOpen());
  Tap(screen->Parts().P_Container->Child(GetParam().tapped));
  Seconds(1.0f);
  EXPECT_EQ(Chess::Piece::PieceType(game->board.Square[58]), GetParam().pieceType);
  EXPECT_EQ(screen->levelCompleted, GetParam().solves);
  // This panel is up after either choice, so levelCompleted is what tells the solved case from the
  // failed one.
  EXPECT_EQ(OpacityOf(Panel("ChallengeAfterWin")), 1.0f);
}

// Here the outcomes are the reverse of the puzzle's: the knight solves the level and the queen
// does not.
INSTANTIATE_TEST_SUITE_P(GameScreen, UnderPromotionChallengeTest,
                         ::testing::Values(PromotionCase{3, Chess::Piece::Knight, true},
                                           PromotionCase{0, Chess::Piece::Queen, false}));

TEST_F(GameScreenTest, APuzzleShowsWhereItComesFromUnderItsTitle) {
  // No frame is run before the checks: the title, the side to move and the caption are already set
  // when the level has been started.
  StartPuzzle(mateIn2, 0);
  EXPECT_EQ(screen->Parts().mateText->text, "Mate in 2");
  EXPECT_EQ(screen->Parts().whatToMoveText->text, "White to Move");
  EXPECT_EQ(screen->Parts().provenanceText->text, "Loyd, 1858 \u2014 Syracuse Standard");
  EXPECT_TRUE(screen->Parts().provenanceText->Object().ActiveSelf());
  // The fixture's table has an entry for 201 alone, so this level has no source, and its caption
  // is switched off.
  StartPuzzle(mateIn2, 1);
  EXPECT_FALSE(screen->Parts().provenanceText->Object().ActiveSelf()) << "a level the table does not know";
}

// The move list writes the attempt (the wrong move marked) and steps only once the game has ended;
// the solution replaces it from the puzzle's start, its key played, and the board view shows the
// position at the chosen move while the game's board stays where the attempt ended.
TEST_F(GameScreenTest, TheMoveListStepsThroughTheAttemptAndTheShownSolution) {
  const MoveListView& list = screen->MoveList();
  // Turns a name into counted coordinates, so "b7" becomes file 1 and rank 6, and asks the board
  // view what it draws there, which may differ from the game's own board while stepping.
  auto shown = [this](const std::string& square) {
    return board->PieceShownAt(Chess::Coord(square[0] - 'a', square[1] - '1'));
  };
  StartPuzzle(mateIn2, 0);  // 1.Rb7+ Ke8 2.Ra8#
  Frames(1);
  Play("b1b7");
  Seconds(0.5f);
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"1.Rb7+", "Ke8"}));
  EXPECT_FALSE(screen->Parts().moveList.back->interactable) << "no stepping while the game goes on";
  // A step asked for during play is ignored, so both plies stay shown.
  screen->StepMoves(-1);
  EXPECT_EQ(list.ShownPlies(), 2);

  // A legal king move that does not mate, so the attempt ends here with three plies, the last
  // written with a question mark. Only now does the back button become usable.
  Play("h1g1");
  Seconds(0.5f);
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"1.Rb7+", "Ke8", "2.Kg1?"}));
  EXPECT_TRUE(screen->Parts().moveList.back->interactable);
  // From the third ply one step back leaves two shown, which puts the king back on h1 in the view
  // alone.
  Tap(*screen->Parts().moveList.back->Object().Parent()->FindChild("previousMove"));
  EXPECT_EQ(list.ShownPlies(), 2);
  EXPECT_EQ(shown("h1"), Chess::Piece::White | Chess::Piece::King) << "the position before the wrong move";
  EXPECT_EQ(game->board.Square[Chess::BoardRepresentation::g1], Chess::Piece::White | Chess::Piece::King)
      << "the game's board stays where the attempt ended";

  Tap(ButtonOn("MateAfterGameOver", "solution"));
  Seconds(0.5f);
  EXPECT_TRUE(list.ShowingSolution());
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"1.Rb7+", "Ke8", "2.Ra8#"}));
  // The solution opens with one ply shown: the rook has reached b7 and the black king still stands
  // on e7.
  EXPECT_EQ(list.ShownPlies(), 1);
  EXPECT_EQ(shown("b7"), Chess::Piece::White | Chess::Piece::Rook);
  EXPECT_EQ(shown("e7"), Chess::Piece::Black | Chess::Piece::King) << "the reply is still to come";
  EXPECT_EQ(screen->Parts().messageText->text, LoadGameScreenLook().texts.solutionShown);
  // Five steps from ply 1 would pass the end, so the list stops at its third and last ply.
  screen->StepMoves(5);
  EXPECT_EQ(list.ShownPlies(), 3);
  EXPECT_EQ(shown("a8"), Chess::Piece::White | Chess::Piece::Rook);
  // The entries are numbered from 0, so Move1 is the reply Ke8, and tapping it shows the position
  // after two plies.
  Tap(*screen->Parts().moveList.strip->FindChild("Move1"));
  EXPECT_EQ(list.ShownPlies(), 2);
  EXPECT_EQ(shown("e8"), Chess::Piece::Black | Chess::Piece::King);

  // Retry has to drop the solution as well as the attempt, leaving the list empty and the view
  // back with the game's board.
  Tap(ButtonOn("MateAfterGameOver", "retry"));
  Seconds(0.5f);
  EXPECT_FALSE(list.ShowingSolution());
  EXPECT_TRUE(list.Texts().empty());
  EXPECT_EQ(shown("b1"), Chess::Piece::White | Chess::Piece::Rook) << "the game's own start again";
}

}  // namespace
}  // namespace Kora
