/*
 * In-memory implementations of the ports through which the game controller reaches its scene;
 * nothing is drawn, played or sent. An override typically appends its arguments to a public list,
 * keeps the latest value or raises a counter. What the controller asks back, such as square
 * positions, challenge data or the hint balance, comes from fixed formulas or public fields that a
 * test can set beforehand. People at the board come from the factory, which gives ownership to its
 * caller but keeps raw pointers, so a test can make them move. They share the factory's log, so
 * the factory must outlive them.
 */
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chess/board_representation.h"
#include "platform/device/clipboard.h"
#include "platform/device/url_opener.h"
#include "puzzle/game/daily_challenge_source.h"
#include "puzzle/game/hint_wallet.h"
#include "puzzle/game/human_player_factory.h"
#include "view/board_presenter.h"
#include "view/developer_keys.h"
#include "view/game_analytics.h"
#include "view/game_screen_presenter.h"
#include "view/hint_arrow.h"
#include "view/level_completion_network_check.h"
#include "view/level_fader.h"
#include "view/screen_navigator.h"
#include "view/sound_player.h"
#include "view/verdict_tick.h"

namespace Chess::Game::Fakes {

// Every call the game controller makes on the scene, recorded for the tests and the level runner
// to read.

class BoardView final : public BoardPresenter {
 public:
  void UpdatePosition(const Board&) override { updates++; }
  void ResetSquareColours(bool) override {}
  void OnMoveMade(const Board&, Move move, bool animate) override { moves.emplace_back(move, animate); }
  void SetPerspective(bool whitePOV) override { whiteAtBottom = whitePOV; }
  // Whole indices at a fixed depth of 5: fileIndex 4, rankIndex 3 gives {4, 3, 5}, where
  // PositionFromCoord gives {4.5, 3.5, depth}. Neither depends on the perspective set.
  WorldPoint GetPosFromCoord(Coord coord) const override {
    return {static_cast<float>(coord.fileIndex), static_cast<float>(coord.rankIndex), 5.0f};
  }
  WorldPoint PositionFromCoord(Coord coord, float depth) const override {
    return {coord.fileIndex + 0.5f, coord.rankIndex + 0.5f, depth};
  }
  void HighlightMove(Move move) override { highlighted = move; }
  float squareScale() const override { return 1.0f; }

  int updates = 0;
  std::vector<std::pair<Move, bool>> moves;
  // Empty until the first SetPerspective, which keeps "never set" apart from "Black at the
  // bottom".
  std::optional<bool> whiteAtBottom;
  Move highlighted = Move::InvalidMove();
};

class GameScreen final : public GameScreenPresenter {
 public:
  void setUpUI(std::optional<std::string> whatToMove, const std::string& title) override {
    // The parameters hide the members of the same name, so this-> is needed to reach the fields.
    this->whatToMove = std::move(whatToMove);
    this->title = title;
  }
  void showMessage(Colour colour, const std::string& message) override { messages.emplace_back(colour, message); }
  // A message without a colour is stored with the negative one, so in the list it looks the same
  // as one shown explicitly in that colour.
  void showMessage(const std::string& message) override { messages.emplace_back(negativeColor(), message); }
  void OpenPromotionSelect(bool open, bool showWhite) override {
    promotionOpen = open;
    promotionShowsWhite = showWhite;
  }
  void showPopUp(std::string_view name) override { popUps.emplace_back(name); }
  void showGraph() override { graphsShown++; }
  Colour positiveColor() const override { return {0, 1, 0, 1}; }
  Colour negativeColor() const override { return {1, 0, 0, 1}; }

  // The empty check matters because back() on an empty vector is undefined; with no pop-up yet the
  // answer is an empty string.
  std::string LastPopUp() const { return popUps.empty() ? "" : popUps.back(); }
  std::string LastMessage() const { return messages.empty() ? "" : messages.back().second; }

  std::optional<std::string> whatToMove;
  std::string title;
  std::vector<std::pair<Colour, std::string>> messages;
  std::vector<std::string> popUps;
  bool promotionOpen = false;
  bool promotionShowsWhite = false;
  int graphsShown = 0;
};

class Screens final : public ScreenNavigator {
 public:
  void show(std::string_view screenId) override { shown.emplace_back(screenId); }
  std::vector<std::string> shown;
};

class Fader final : public LevelFader {
 public:
  void FadeInThenOut() override { fades++; }
  int fades = 0;
};

class NetworkCheck final : public LevelCompletionNetworkCheck {
 public:
  void OnHandleCompleteLevel() override { checks++; }
  int checks = 0;
};

class Tick final : public VerdictTick {
 public:
  void Show(bool isCorrect, WorldPoint position) override { shown = std::make_pair(isCorrect, position); }
  void Hide() override { shown.reset(); }
  // Holds a value only between a Show and the next Hide; a second Show replaces the first.
  std::optional<std::pair<bool, WorldPoint>> shown;
};

class Arrow final : public HintArrow {
 public:
  void Show(WorldPoint start, WorldPoint target) override { shown = std::make_pair(start, target); }
  void Hide() override { shown.reset(); }
  // Start first, then target; empty while the arrow is hidden.
  std::optional<std::pair<WorldPoint, WorldPoint>> shown;
};

class Sounds final : public SoundPlayer {
 public:
  void PlaySound(std::string_view name) override { played.emplace_back(name); }
  std::vector<std::string> played;
};

class Keys final : public DeveloperKeys {
 public:
  bool ExportKeyWentDown() const override { return exportPressed; }
  // Stays set until the test clears it. GameManager::Update reads it every frame, so two updates
  // with it set export the game twice.
  bool exportPressed = false;
};

// A person at the board: the story says which move they choose.
// Like the real player, it ends its search when it goes; each end is written to a log the test
// shares, so a test sees whether the board was reloaded under a search still running. (It must not
// read the search board itself: the computer's search may still be running on it.)
class HumanPlayer final : public Player {
 public:
  explicit HumanPlayer(std::vector<std::string>& log) : log_(log) {}
  // A player ended explicitly and then destroyed logs twice: NewGame calls EndSearch on the old
  // player, then CreatePlayer destroys it, which adds a second entry.
  ~HumanPlayer() override { EndSearch(); }
  void Update() override {}
  void NotifyTurnToMove(bool) override { turns++; }
  void OnHintUse() override { hintRequests++; }
  void EndSearch() override { log_.push_back("search ended"); }
  // The move is passed on as given, with no check of legality or turn here.
  void Play(Move move) { ChoseMove(move); }
  void DeliverHint(Move move) { humanPlayerSearchComplete(move); }

  int turns = 0;
  int hintRequests = 0;

 private:
  std::vector<std::string>& log_;
};

class Humans final : public HumanPlayerFactory {
 public:
  std::unique_ptr<Player> CreateHuman(Board&, AISettings&) override {
    auto human = std::make_unique<HumanPlayer>(log);
    created.push_back(human.get());
    return human;
  }
  // In order of creation, not owned. The controller destroys its players when it starts the next
  // game, so after two games between two people this holds four pointers, of which only the last
  // two may still be used.
  std::vector<HumanPlayer*> created;
  // "search ended" for each person's search ended; a test may add its own entries beside them.
  std::vector<std::string> log;
};

class DailyChallenge final : public DailyChallengeSource {
 public:
  // at() throws std::out_of_range for an index without an entry, so a test fills challenges before
  // the controller asks for one.
  Challenge_Data getGameByIndex(int index) const override { return challenges.at(index); }
  void SetCurrentChallenge(const Challenge_Data& challenge, int index) override {
    current = challenge;
    currentIndex = index;
  }
  const Challenge_Data& currentChallenge() const override { return current; }
  int currentChallengeIndex() const override { return currentIndex; }
  void LevelComplete(int index) override { completed.push_back(index); }
  int TodaysChallengeIndex() const override { return today; }

  std::vector<Challenge_Data> challenges;
  Challenge_Data current;
  int currentIndex = 0;
  std::vector<int> completed;
  int today = 0;
};

class Wallet final : public HintWallet {
 public:
  // A refusal leaves the balance alone, and spending it all is allowed: from 10 hints, 4 leaves 6,
  // then 7 is refused and 6 leaves 0.
  bool trySpent(const std::string& currencyName, int amount) override {
    if (currencyName != "hint" || hints < amount) return false;
    hints -= amount;
    return true;
  }
  int hints = 10;
};

class Analytics final : public GameAnalytics {
 public:
  void AnalyticsLevelStarted(int level, int mate) override { Record("started", level, mate); }
  void AnalyticsLevelUp(int level, int mate, int score) override { Record("levelUp", level, mate, score); }
  void AnalyticsLevelHint(int level, int mate) override { Record("hint", level, mate); }
  void AnalyticsDailyChallengeComplete(int level) override { Record("challengeComplete", level); }
  void AnalyticsGameRetry(int level, int mate) override { Record("retry", level, mate); }

  // Numbers not given are written as 0, so each entry has a name and three numbers: level 7 of a
  // challenge gives "challengeComplete 7 0 0", and a started level 4 with mate 1 gives "started 4
  // 1 0".
  void Record(std::string name, int a, int b = 0, int c = 0) { events.push_back(name + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c)); }
  std::vector<std::string> events;
};

class Urls final : public Platform::UrlOpener {
 public:
  // Reports success for any address.
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace Chess::Game::Fakes
