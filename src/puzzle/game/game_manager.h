#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chess/board.h"
#include "chess/move.h"
#include "engine/ai_settings.h"
#include "platform/adverts/adverts.h"
#include "platform/core/event.h"
#include "platform/device/clipboard.h"
#include "platform/device/url_opener.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/save_file_backend.h"
#include "platform/time/frame_scheduler.h"
#include "platform/time/routine.h"
#include "players/clock.h"
#include "players/player.h"
#include "puzzle/catalogue/level_data.h"
#include "puzzle/catalogue/level_record.h"
#include "puzzle/game/daily_challenge_source.h"
#include "puzzle/game/defence_proof.h"
#include "puzzle/game/hint_wallet.h"
#include "puzzle/game/human_player_factory.h"
#include "puzzle/game/level_sequence.h"
#include "puzzle/game/puzzle_attempts.h"
#include "puzzle/game/save_data.h"
#include "view/board_hover.h"
#include "view/board_presenter.h"
#include "view/developer_keys.h"
#include "view/free_play.h"
#include "view/game_analytics.h"
#include "view/game_choice.h"
#include "view/game_controls.h"
#include "view/game_id_and_modes.h"
#include "view/game_screen_presenter.h"
#include "view/hint_arrow.h"
#include "view/level_catalogue.h"
#include "view/level_completion_network_check.h"
#include "view/level_fader.h"
#include "view/screen_navigator.h"
#include "view/sound_player.h"
#include "view/verdict_tick.h"

namespace Chess::Game {

// What the game controller works through, in three groups: the scene's views, the managers beside
// it and the platform services. All of them outlive the controller. A scene (the game, a test, a
// level run) builds each group once; the controller keeps them side by side.
struct GameViews {
  BoardPresenter& boardUI;
  GameScreenPresenter& gameScreen;
  ScreenNavigator& screens;
  LevelFader& fader;
  LevelCompletionNetworkCheck& networkChecker;
  VerdictTick& tick;
  HintArrow& hintArrow;
  SoundPlayer& audio;
  DeveloperKeys& keys;
};

struct GameManagers {
  HumanPlayerFactory& humans;
  DailyChallengeSource& dailyChallenge;
  HintWallet& currency;
  GameAnalytics& analytics;
};

struct GameServices {
  Platform::Adverts& adverts;
  // Advanced by the frame loop after the components' updates.
  Platform::FrameScheduler& scheduler;
  Platform::SaveFileBackend& saves;
  Platform::PreferenceStore& preferences;
  Platform::Clipboard& clipboard;
  Platform::UrlOpener& urls;
};

struct GameManagerScene : GameViews, GameManagers, GameServices {};

// Values of the scene the controller reads but never sets.
struct GameManagerSettings {
  LevelData levelData;
  AISettings aiSettings;
  int showRateUsAfterEach = 0;
  // Hints cost nothing and all levels are open.
  bool DebugMode = false;
  bool showDebugIndex = false;
  // An automated level run: no fades and no adverts between levels.
  bool developerTestRun = false;
  // The analysis page that takes a game's PGN in the query parameter "pgn".
  std::string analysisPageUrl = "https://lichess.org/paste";
};

// The one controller of the game scene: it starts free games, catalogue puzzles and daily
// challenges, judges every solver move against the stored solution, plays the moves on both boards
// and hands the turn on. The screens reach it only through the ports it implements (src/view).
// Its behaviour is split by concern over files named for it: game_manager.cpp (life cycle),
// free_play, level_loading, game_flow (starting games, the turn), move_judging, verdicts,
// hints_undo_retry, solution_shown, progress_store, interstitial_adverts, game_export and
// screen_ports (what the ports read).
class GameManager : public BoardHover,
                    public GameControls,
                    public LevelCatalogue,
                    public FreePlay,
                    public GameChoice {
 public:
  enum class PlayerType { Human = 0, AI = 1 };
  enum class Result { Playing, WhiteIsMated, BlackIsMated, Stalemate, Repetition, FiftyMoveRule, InsufficientMaterial };

  static constexpr const char* MATE_DATA_KEY = "MATE_DATA_KEY ";
  static constexpr const char* FILE_KEY = "SAVE_FILE_KEY";

  GameManager(GameManagerScene scene, GameManagerSettings settings);
  ~GameManager() override;
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // The first controller created; later ones leave it in place. Nothing is reached through it:
  // whoever needs the controller is handed it when the scene is put together.
  static GameManager* Instance;
  // A puzzle or challenge was solved (the hint string).
  static Platform::Event<std::string> OnGameComplete;
  // An attempt failed, after its pop-up (solver moves made, the hint string).
  static Platform::Event<int, std::string> OnGameOverCallBack;

  Platform::Event<> onPositionLoaded;
  Platform::Event<Move> onMoveMade;
  Platform::Event<Move> onHumanMoveMade;
  Platform::Event<int, int> OnGameRetry;
  Platform::Event<int> OnStarsRewarded;
  // The solver's first move of a catalogue puzzle's attempt, before it is judged.
  Platform::Event<Move> onFirstMoveTried;
  // The stored solution of a catalogue level was shown (group, level); the attempt then has
  // solutionShown set, as has every later attempt of the level in this session.
  Platform::Event<int, int> OnSolutionShown;

  // Life cycle, called by the scene.
  void Start();
  void Update();

  // Free play.
  void SetMode(Modes mode) override;
  void setColor(int color) override;
  void NewGame(bool humanPlaysWhite);
  void NewGame(PlayerType whiteType, PlayerType blackType);
  void StartTwoPlayerGame() override { NewGame(PlayerType::Human, PlayerType::Human); }

  // Puzzles and challenges.
  void setFEN(int levelIndex, int mateIndex) override;
  void startDailyChallenge(int c_index) override;
  // The stored moves of a record read by the catalogue's one record reader.
  void collectHints(const LevelRecord& record);
  int getTotalLevelsCount(int mateIndex) const override;
  // The level's 0-based mate count: its group's, or in the player's own group its own.
  int MateCountOf(int mateIndex, int levelIndex) const;
  void setMate(int mateIndex) override { currentSelectedMate = mateIndex; }
  void setGame(Game_ID game) override { currentSelectedGame = game; }
  void StartGame() override;

  // Move routing.
  void OnMoveChosen(Move move);
  void SelectPromotion(int index) override;

  // Results.
  Result GetGameState();
  void CheckGameResult(Result result);
  void OnGameOver(Move move, const std::string& message);
  void activateTick(bool show, bool isCorrect, WorldPoint position);
  void OpenPopUp(const std::string& id);
  void ShowAds();
  void ExportGame();
  // The moves played as PGN, from the position the game started in.
  std::string GamePGN() const;

  // Hints, undo, retry and the next level.
  void OnHintPressed() override;
  void OnHintFound(Move move);
  void deactivateHintLine();
  void UndoMove() override;
  void addToUndoStack(const std::string& fen);
  void resetUndo();
  void OnRetryPressed() override;
  void OnRetryFromHerePressed() override;
  void OnReplayPressed() override;
  void OnShowSolutionPressed() override;
  void SkipLevel() override;
  void NextLevel() override;

  // The run of puzzles played, if any; it outlives the controller or is set back to none first.
  void FollowSequence(LevelSequence* sequence) { levelSequence = sequence; }
  bool InRun() const { return levelSequence != nullptr && levelSequence->Running(); }
  // A run that ends mid-attempt (its time is up) leaves nothing pending: no failure pop-up, no next level.
  void StopPendingTransitions();
  // Won at least once (with stars, or with a defence met).
  bool IsLevelSolved(int group, int level) const;

  // Progress.
  void LoadData();
  void saveData() override;
  // At quit: what changed since the last save or load is stored.
  void SaveProgressIfChanged();
  int getCurrentStarsCount(int mate) override;
  void bookMarkCurrentLevel() override;
  bool isLevelBookMarked(int mate, int level) const override;
  void DeleteSaveDataEditor();

  void Player_onSelectionComplete(Move move) { OnHintFound(move); }
  void showMouseOver(bool isOver) { mouseOver = isOver; }
  bool IsMouseOver() const override { return mouseOver; }
  bool IsLastPlayedAgain() const { return lastPlayedLevelData == currentPlayedLevelData; }

  // What the screens read of the game through the ports (screen_ports.cpp).
  void SetPlaying(bool playing) override { isPlaying = playing; }
  Game_ID SelectedGame() const override { return currentSelectedGame; }
  int SelectedGroup() const override { return currentSelectedMate; }
  int SelectedLevel() const override { return currentSelectedLevel; }
  const std::string& PlayedRecord() const override { return currentPlayedLevelData; }
  int SolverMoveCount() const override { return mateMoveCount + 1; }
  int SavedStars() const override;
  bool CurrentLevelBookmarked() const override;
  bool WhiteToMove() const override { return board.WhiteToMove; }
  bool Undecided() const override { return gameResult == Result::Playing; }
  bool HasPlayerToMove() const override { return playerToMove != nullptr; }
  bool AwaitsDefenderReply() const override { return waitForOpponent; }
  MoveLine AttemptLine() const override;
  MoveLine StoredLine() const override;
  bool SolutionWasShown() const override { return solutionShown; }
  // The ply of the move that failed the attempt; -1 while none has (or it ended otherwise).
  int WrongPly() const { return wrongPly; }
  Platform::Event<Move>& HumanMoveMade() override { return onHumanMoveMade; }
  Platform::Event<int, int>& GameRetried() override { return OnGameRetry; }
  Platform::Event<int>& StarsRewarded() override { return OnStarsRewarded; }
  Platform::Event<std::string>& GameSolved() override { return OnGameComplete; }
  Platform::Event<int, int>& SolutionRevealed() override { return OnSolutionShown; }
  int GroupCount() const override { return static_cast<int>(settings.levelData.mates.size()); }
  int OpenLevelCount(int group) const override;
  int StarsOf(int group, int level) const override;
  const std::vector<std::int32_t>& BookmarkedLevels(int group) const override;
  bool IsLevelMastered(int group, int level) const override;
  bool AllLevelsOpen() const override { return settings.DebugMode; }
  bool PlayersOwnGroup(int group) const override { return settings.levelData.mates.at(group).playersOwn; }

  GameManagerSettings settings;

  Board board;
  Board searchBoard;
  std::unique_ptr<Player> whitePlayer;
  std::unique_ptr<Player> blackPlayer;
  Player* playerToMove = nullptr;
  PlayerType whitePlayerType = PlayerType::Human;
  PlayerType blackPlayerType = PlayerType::Human;
  std::vector<Move> gameMoves;
  Result gameResult = Result::Playing;
  bool isPlaying = false;

  Game_ID currentSelectedGame = Game_ID::Normal_Play;
  Modes currentSelectedMode = Modes::Player_Vs_Player;
  int currentSelectedMate = 0;
  int currentSelectedLevel = 0;
  int mateMoveCount = 0;
  int currentMateMovesRemain = 0;
  int moveCounter = 0;
  bool waitForOpponent = false;
  Move promotionMove = Move::InvalidMove();
  int retryCount = 0;
  bool isHumanWhite = true;
  // The level's solution has been shown: a mate in this attempt does not solve it.
  bool solutionShown = false;

  std::string moveMessage;
  std::string customPosition;
  bool loadCustomPosition = false;
  std::string hintString;
  std::vector<Move> hintMovesList;
  std::vector<Move> aiMateMoveList;
  int aiMateMoveCounter = 0;
  std::string currentPlayedLevelData;
  std::string lastPlayedLevelData;

  bool hintUsed = false;
  bool hintPlayed = false;
  int hintUsedCount = 0;
  int hintCounter = 0;
  Move hintMove = Move::InvalidMove();
  WorldPoint hintStartPos;
  WorldPoint hintTargetPos;
  std::vector<std::string> undostack;

  std::vector<SaveData::MateSaveDate> mateSaveData;
  // The progress as the save file holds it (or as a start without the file would create it).
  std::vector<SaveData::MateSaveDate> savedProgress;

  // Told of every puzzle and challenge attempt as it ends; none in a scene that keeps no record.
  PuzzleAttempts* attempts = nullptr;

  // Optional chess clocks of free play, owned by the scene.
  Clock* whiteClock = nullptr;
  Clock* blackClock = nullptr;
  bool useClocks = false;

 private:
  void CreatePlayer(std::unique_ptr<Player>& slot, PlayerType kind);
  void JudgeSolverMove(Move move);
  void PlayChosenMove(Move move, bool moverIsAI);
  void makeMove(Move move, bool animated);
  void NotifyPlayerToMove();
  void EndSearches();
  bool IsAIPlayer(const Player* player) const;
  void StartSideToMove(const std::string& fen);
  void checkMateGameMove(Move move);
  // The solver's moves still to make, the one now to be made included.
  int SolverMovesLeft() const { return mateMoveCount + 1 - moveCounter; }
  // The defender's turn in a puzzle: its replies are proven after the key (their main defences
  // decide the mastery mark) and on every turn of a replay, where the defender waits for the proof
  // to choose its answer. False when the stored line answers now.
  bool ProveDefences();
  // The proof has ended: the main defences after the key, and a waiting defender's answer.
  void TakeDefenceProof();
  // Past the stored line: the move is right when it still mates within the moves left.
  bool StillMates(Move move) const;
  // A move that mates soonest from here, for a hint past the stored line.
  Move ProvenHint() const;
  // The won attempt's answer to the key counts as met; the level is mastered once every main
  // defence has been (known once the proof after the key has ended).
  void RecordDefenceMet(SaveData::LevelSaveData& level);
  void ChallengeSolved();
  void PuzzleSolved();
  // The attempt at the puzzle or challenge being played ended, at `level` of the current group.
  void TellAttemptEnded(int level, bool won);
  // A mate after the solution was shown: it counts as a failure, for the stars and the scores.
  void MatedAfterSolution();
  // The solution shown on the solver's turn ends the attempt as a failure; Rewind returns to it.
  void GiveUpAttempt();
  void OpenLevelAfter(int wonLevel);
  int StarsForWin();
  void AnnounceFreePlayResult(Result result);
  Platform::Routine OnWrongMove(Move move, std::string message);
  void DrawPendingHint();
  void StartNextLevel(bool loadNextLevel);
  void StartNextLevelAfterVerdict();
  void AfterNextLevelWait(bool loadNextLevel);
  void SetHintCharacter(int index);
  WorldPoint SquarePosition(int square) const;
  // The level's progress record, added if the records predate the level.
  SaveData::LevelSaveData& LevelProgress(int mate, int level);

  GameManagerScene scene;
  LevelSequence* levelSequence = nullptr;
  bool mouseOver = false;
  // The solver's latest move broke the stored solution; its verdict ends the attempt.
  bool moveJudgedIncorrect = false;
  // This attempt replays a solved level: the defender meets the solver with its other defences.
  bool meetsOtherDefences = false;
  // The defender has left the stored line in this attempt, so the solver's moves are judged by
  // proof instead of by the stored ones.
  bool offStoredLine = false;
  DefenceProof defenceProof;
  // The running proof is of the answers to the key.
  bool proofAfterKey = false;
  // On a replay the defender answers once the proof has ended.
  bool defenderAwaitsProof = false;
  // The stored reply of the defender's present turn (none past the stored line).
  Move storedReplyNow = Move::InvalidMove();
  // The answers to the key that hold out the full length, once proven on this level.
  std::optional<std::vector<Move>> keyMainDefences;
  // The latest win moved currentSelectedLevel on to the next level, so a replay moves it back;
  // loading a level or a challenge forgets it.
  bool lastWinAdvancedLevel = false;
  // A hint search on a worker thread publishes its move; the frame loop reads it after this flag.
  std::atomic<bool> hintFound{false};
  // A person's hint search was asked for in a mate in 1 and has not reported yet.
  std::atomic<bool> hintSearchPending{false};

  // The attempt as it stood before the solver's latest move, which a retry from the mistake
  // returns to: the moves of both sides kept, and every counter those moves had advanced.
  struct AttemptPoint {
    size_t movesKept = 0;
    int moveCounter = 0;
    int currentMateMovesRemain = 0;
    int aiMateMoveCounter = 0;
    int hintCounter = 0;
    bool hintPlayed = false;
    bool hintUsed = false;
    int hintUsedCount = 0;
    bool offStoredLine = false;
  };
  AttemptPoint AttemptPointNow() const;
  bool CanRetryFromHere() const;
  AttemptPoint beforeSolverMove;

  // The ply of the move that failed this attempt, -1 for none.
  int wrongPly = -1;
  // The levels (group, level) whose solution has been shown in this session.
  std::set<std::pair<int, int>> levelsSolutionShown;

  // The failure sequence, which waits for the defender's reply before its pop-up.
  Platform::RoutineId wrongMoveRoutine = 0;
  // The timed move on to the next level: the call after a win, then the wait inside the sequence.
  Platform::RoutineId pendingNextLevel = 0;
};

}  // namespace Chess::Game
