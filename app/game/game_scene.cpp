/*
 * Assembles the game inside a runtime scene and takes it apart again. The constructor loads the
 * authored data and the saves, creates the components under one inactive root, builds the managers
 * in the order they depend on one another, and then binds and links the two sides. Activating the
 * root is what sets the components going, and the Launcher then carries out the start option. The
 * managers belong to GameScene's members while their host components only refer to them, so both
 * the order of building and the order of the destructor matter.
 */
#include "game_scene.h"

#include <algorithm>
#include <stdexcept>

#include "board_view/arrow_drawer.h"
#include "board_view/board_look.h"
#include "board_view/piece_images.h"
#include "engine/ai_settings_file.h"
#include "platform/core/assets_folder.h"
#include "players/ai_player.h"
#include "players/human_player.h"
#include "puzzle/catalogue/catalogue_files.h"
#include "saves_flushed_on_leaving.h"
#include "scene_settings.h"
#include "ui/audio/sound_table_file.h"
#include "ui/widgets/appearance.h"

namespace Zelvar {
namespace {

using namespace Chess::Game;

}  // namespace

// The scene's human players, built on the board view, the camera, the input and the sounds.
class GameScene::Humans final : public HumanPlayerFactory {
 public:
  Humans(GameScene& owner) : owner_(owner) {}
  // Looks up the board, the game and the audio through the owner at each call, because this
  // factory is made before any of them exists. It may be called only after the constructor has set
  // game_.
  std::unique_ptr<Player> CreateHuman(Chess::Board& searchBoard, Chess::AISettings& settings) override {
    return std::make_unique<HumanPlayer>(
        searchBoard, settings,
        HumanPlayerScene{*owner_.board_, owner_.scene_.MainCamera(), owner_.services_.input, *owner_.game_,
                         *owner_.audio_});
  }

 private:
  GameScene& owner_;
};

// After every other component that starts, so everything else has started when it plays the start
// option.
class GameScene::Launcher final : public Runtime::Component {
 public:
  Launcher(GameScene& owner, GameOptions options) : owner_(owner), options_(std::move(options)) {}

  // Each case but Home sets up a game and falls out of the switch to the game screen below; Home
  // returns early and leaves the screens as they are.
  void Start() override {
    GameManager& game = *owner_.game_;
    switch (options_.start) {
      case GameOptions::Start::Challenge:
        game.startDailyChallenge(owner_.daily_->TodaysChallengeIndex());
        break;
      case GameOptions::Start::Free:
        if (options_.freeSide == GameOptions::FreeSide::TwoPlayers) {
          game.setGame(Game_ID::Normal_Play);
          game.SetMode(Modes::Player_Vs_Player);
          game.NewGame(GameManager::PlayerType::Human, GameManager::PlayerType::Human);
        } else {
          game.setGame(Game_ID::Normal_Play);
          game.SetMode(Modes::Player_Vs_Ai);
          // The colour is passed as a number, 0 for white and 1 for black.
          game.setColor(options_.freeSide == GameOptions::FreeSide::White ? 0 : 1);
        }
        break;
      case GameOptions::Start::Home:
        // The screen manager has shown the home screen.
        return;
      case GameOptions::Start::Level:
        StartLevel(game, options_.group, options_.level);
        break;
    }
    // Over the home screen, so Back leaves the game for it.
    owner_.ui_->Screens().show("game");
  }

 private:
  // Both indices count from 0, and setFEN takes the level before the group: "--level 2 5" calls
  // setMate(1) and setFEN(4, 1). The GameScene constructor has already checked them against the
  // loaded levels.
  static void StartLevel(GameManager& game, int group, int level) {
    game.setGame(Game_ID::Checkmate_Puzzle);
    game.setMate(group);
    game.setFEN(level, group);
  }

  GameScene& owner_;
  GameOptions options_;
};

GameScene::GameScene(Runtime::Scene& scene, GameSceneServices services, const GameOptions& options)
    : scene_(scene), services_(services), humans_(std::make_unique<Humans>(*this)) {
  const std::filesystem::path assets = Platform::AssetsFolder();
  Platform::DevicePlatform& platform = services_.platform;

  const SceneSettings authored = LoadSceneSettings(assets);
  GameManagerSettings settings;
  settings.levelData = LoadLevelData(assets);
  // Taken before the player's own group is appended, so the identifiers cover the catalogue's
  // groups alone.
  CatalogueIdentifiers identifiers = IdentifiersOf(settings.levelData);
  // The player's own problems, the last group, after the catalogue's.
  std::vector<OwnProblem> keptProblems = MyProblems::Load(platform.saveFiles);
  // Must stay the last group: the scores and MyProblems below find it at index groups - 1.
  settings.levelData.mates.push_back(MyProblems::GroupOf(keptProblems));
  settings.showRateUsAfterEach = authored.showRateUsAfterEach;
  // The shipped values go in first, so LoadAISettings starts from a filled set.
  Chess::ApplyShippedAISettings(settings.aiSettings);
  Chess::LoadAISettings(settings.aiSettings);
  // Counts the player's own group too, so --level can open one of their problems.
  const int groups = static_cast<int>(settings.levelData.mates.size());
  if (groups == 0) throw std::runtime_error("the level catalogue in " + assets.string() + " is empty");
  if (options.start == GameOptions::Start::Level) {
    // The group is checked before it is used as an index in the next step. While the player's own
    // group is empty it has 0 levels, so any level asked of it is refused. All this happens before
    // the root is created, so a refused option leaves no half-built objects in the scene.
    if (options.group >= groups)
      throw std::invalid_argument("--level: there are " + std::to_string(groups) + " groups");
    const int levels = static_cast<int>(settings.levelData.mates[options.group].levels.size());
    if (options.level >= levels)
      throw std::invalid_argument("--level: group " + std::to_string(options.group + 1) + " has " +
                                  std::to_string(levels) + " levels");
  }

  // The scene's objects in the order the game creates its components; inactive until wired.
  root_ = &scene_.CreateObject("MainGame");
  root_->SetActive(false);
  auto child = [this](const char* name) -> Runtime::SceneObject& { return scene_.CreateObject(name, root_); };
  // The hosts take their places in the component order now and receive their managers through Bind
  // further down, because the game manager needs the board, tick, arrow and keys that are created
  // here.
  auto& gameHost = child("GameManager").AddComponent<Hosted<GameManager>>();
  const BoardLook look = LoadBoardLook();
  Runtime::SceneObject& boardObject = child("Board");
  board_ = &boardObject.AddComponent<BoardUI>(look, PieceThemeFromFolder());
  const float squareSize = BoardGeometry::Reference().SquareSize();
  tick_ = &scene_.CreateObject("VerdictTick", &boardObject).AddComponent<VerdictTickView>(*board_, squareSize);
  arrow_ = &scene_.CreateObject("HintArrow", &boardObject).AddComponent<HintArrowView>(look, squareSize);
  scene_.CreateObject("Arrows", &boardObject).AddComponent<ArrowDrawer>(*board_, services_.input);
  auto& scoresHost = child("ScoreManager").AddComponent<Hosted<ScoreManager>>();
  auto& dailyHost = child("DailyChallengeManager").AddComponent<Hosted<DailyChallengeManager>>();
  auto& currencyHost = child("CurrencyManager").AddComponent<Hosted<Kora::CurrencyManager>>();
  auto& remindersHost = child("GameHelper").AddComponent<Hosted<GameHelper>>();
  auto& audioHost = child("AudioManager").AddComponent<Hosted<Kora::AudioManager>>();
  keys_ = &child("DesktopKeys").AddComponent<DesktopKeys>(services_.input);
  typing_ = &child("MoveTypingKeys").AddComponent<MoveTypingKeys>(services_.input);

  // The managers, in the order their constructors need one another.
  boardSettings_ = std::make_unique<StoredBoardSettings>(platform.preferences);
  // Before any look is read: the screens are built in the interface and the text size chosen.
  Kora::Widgets::UseAppearance(Kora::Widgets::AppearanceFor(boardSettings_->Current()));
  const Kora::SoundTable sounds = Kora::LoadSoundTable();
  audio_ = std::make_unique<Kora::AudioManager>(platform.saveFiles, &services_.effects, &services_.music, sounds.sounds);
  // Comes before most managers because they are handed its parts: the hint counters, the challenge
  // panel, the screens, the fade and the game screen.
  ui_ = std::make_unique<UiScene>(
      UiSceneServices{scene_, *root_, services_.input, services_.tweens, platform, *audio_, services_.clipboard,
                      sounds.music, *boardSettings_},
      groups);
  Kora::GameScreen& gameScreen = ui_->Game();
  saveFailureNotice_ = std::make_unique<SaveFailureNotice>(platform.saveWriter, ui_->Screens(), gameScreen);
  analytics_ = std::make_unique<AnalyticsController>(platform.analytics);
  currency_ = std::make_unique<Kora::CurrencyManager>(
      Kora::CurrencyManager::Services{platform.saveFiles, platform.preferences, platform.adverts, platform.urlOpener,
                                      ui_->FollowView()},
      std::vector<Kora::CurrencyManager::CurrencyInfo>{{"hint", authored.startingHints, &ui_->HintCounters()}},
      authored.socialPageUrl);
  reminders_ = std::make_unique<GameHelper>(GameHelper::Services{
      platform.saveFiles, services_.clock, platform.notifications, platform.notifications, *currency_, *analytics_});
  daily_ = std::make_unique<DailyChallengeManager>(
      DailyChallengeManager::Scene{platform.saveFiles, services_.clock, ui_->ChallengePanel(), ui_->Screens(),
                                   *reminders_},
      LoadChallengeLevels(assets));
  // One history per group, then the challenge's. The authored scores are the catalogue's groups'
  // and the challenge's, so the player's own group, between them, starts at nothing.
  std::vector<ScoreManager::MateData> authoredScores(groups + 1);
  // With three catalogue groups, groups is 4 and authoredScores has 5 entries: 0 to 2 for the
  // catalogue, 3 for the player's own group and 4 for the challenge. The authored list has no
  // entry for the own group, so its index 3 is the challenge's.
  const std::size_t catalogueGroups = static_cast<std::size_t>(groups - 1);
  // The last entry of the authored list is never given to a group: a list of only two scores fills
  // group 0 and leaves the rest, the challenge included, at their defaults.
  for (std::size_t i = 0; i < catalogueGroups && i + 1 < authored.initialScores.size(); ++i)
    authoredScores[i].initialScore = authored.initialScores[i];
  if (authored.initialScores.size() > catalogueGroups)
    authoredScores.back().initialScore = authored.initialScores[catalogueGroups];
  // The settings are moved away here; later code has to read them through game_->settings.
  game_ = std::make_unique<GameManager>(
      GameManagerScene{{*board_, gameScreen, ui_->GameNavigator(), ui_->LevelFade(), ui_->NetworkCheck(), *tick_,
                        *arrow_, *audio_, *keys_},
                       {*humans_, *daily_, *currency_, *analytics_},
                       {platform.adverts, scene_.Scheduler(), platform.saveFiles, platform.preferences,
                        services_.clipboard, platform.urlOpener}},
      std::move(settings));
  scores_ = std::make_unique<ScoreManager>(platform.saveFiles, *game_, gameScreen, *daily_, std::move(authoredScores));
  why_ = std::make_unique<FailedAttemptWhy>(*game_);
  firstMoves_ = std::make_unique<FirstMoveCounts>(platform.saveFiles);
  PuzzleRuns::Catalogue runCatalogue = PuzzleRuns::LoadCatalogue(assets);
  review_ = std::make_unique<WonLevelReview>(*game_, *firstMoves_, runCatalogue.tags);
  runs_ = std::make_unique<PuzzleRuns>(*game_, ui_->Screens(), scene_.Scheduler(), platform.saveFiles, services_.clock,
                                       runCatalogue);
  attempts_ = std::make_unique<AttemptRecord>(platform.saveFiles, services_.clock);
  // A plain pointer to an object GameScene owns, which the destructor clears before it destroys
  // the record.
  game_->attempts = attempts_.get();
  // Needs the runs for their ratings and the attempts, so it follows both. The tags are moved out
  // of runCatalogue here, so other uses of them must stay above.
  stats_ = std::make_unique<PlayerStats>(
      PlayerStats::Sources{*game_, *attempts_, runs_->PlayerRatings(), services_.clock}, std::move(identifiers),
      std::move(runCatalogue.tags));
  bests_ = std::make_unique<KeptBestRuns>(*runs_);
  // The game manager takes the daily challenge in its constructor, so the link back can be made
  // only now that both exist.
  daily_->Follow(*game_);

  gameHost.Bind(*game_);
  scoresHost.Bind(*scores_);
  dailyHost.Bind(*daily_);
  currencyHost.Bind(*currency_);
  audioHost.Bind(*audio_);
  remindersHost.Bind(*reminders_);
  boardLink_ = std::make_unique<GameManagerLink>(*game_);
  board_->Connect(*boardLink_);
  problems_ = std::make_unique<ProblemStudy>();
  // The group made from keptProblems was added to the level data earlier, so the list itself can
  // be moved here. The group's place is given as mates.back() and as groups - 1, which agree only
  // while it is last.
  myProblems_ = std::make_unique<MyProblems>(
      platform.saveFiles, services_.clipboard, std::move(keptProblems),
      OwnGroupPlace{game_->settings.levelData.mates.back(), game_->mateSaveData, groups - 1, [this] { game_->saveData(); }});
  ui_->Follow({*game_, *why_, *game_, *game_, *game_, *daily_, *scores_, *currency_, *analytics_, *review_, *runs_, *problems_, *myProblems_,
               *stats_, *bests_});
  // The callbacks reach the screens through ui_ each time they are called, so they need ui_ to be
  // alive.
  keys_->Follow(*game_, [this] { return ui_->GameKeysApply(); }, [&gameScreen] { return gameScreen.PromotionOpen(); });
  typing_->Follow(*game_, ui_->TypedMove(), [this] { return ui_->MoveTypingApplies(); });
  keys_->StepMovesWith([&gameScreen](int delta) { gameScreen.StepMoves(delta); });
  child("Launcher").AddComponent<Launcher>(*this, options);
  child("SavesFlushedOnLeaving").AddComponent<SavesFlushedOnLeaving>(platform.saveWriter);
  // By now the members that Launcher::Start dereferences, game_, daily_ and ui_, are set;
  // activating sooner could let it run on null pointers.
  root_->SetActive(true);
  // The board is built once its object is active; from then on it shows the player's board.
  auto applyBoard = [this, hints = look.schemes](const BoardSettings& chosen) {
    // The lambda is kept after the constructor returns, so it holds its own copy of the schemes
    // instead of referring to look.
    board_->ApplySettings(chosen, PieceThemeOf(chosen.pieces));
    // The enum's number is the index, so the schemes must be in the order of the colours enum.
    arrow_->SetColour(hints[static_cast<int>(chosen.colours)].hint);
  };
  applyBoard(boardSettings_->Current());
  boardSettings_->OnChanged().Add(applyBoard);
}

GameScene::~GameScene() {
  // The saves made while the managers go come after the screens.
  saveFailureNotice_.reset();
  // The screens first: they stop listening to the screen manager and the controller.
  ui_.reset();
  // Destroys the components while the managers they are bound to still exist.
  scene_.Destroy(*root_);
  bests_.reset();
  stats_.reset();
  // The game manager outlives the record by several steps, so its pointer is cleared first and
  // cannot dangle.
  if (game_) game_->attempts = nullptr;
  attempts_.reset();
  runs_.reset();
  // Goes before game_, since its save callback and its group's place lead there.
  myProblems_.reset();
  problems_.reset();
  why_.reset();
  review_.reset();
  firstMoves_.reset();
  scores_.reset();
  // From here each manager goes before the ones it was built on: the game before the daily
  // challenge, that before the reminders, and those before the currency and the analytics.
  game_.reset();
  daily_.reset();
  reminders_.reset();
  currency_.reset();
  analytics_.reset();
  audio_.reset();
}

// With no player to move, dynamic_cast on the null pointer gives null and the answer is false. The
// frame loop passes the result to its statistics at the end of each frame.
bool GameScene::ComputerToMove() const {
  return game_->isPlaying && dynamic_cast<const Chess::Game::AIPlayer*>(game_->playerToMove) != nullptr;
}

}  // namespace Zelvar
