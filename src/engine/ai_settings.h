#pragma once
#include <memory>
#include <string>

#include "chess/move_generator.h"
#include "engine/search_diagnostics.h"
#include "platform/core/event.h"

namespace Chess {

// The one settings record of the engine, shared by the game controller, both players and their
// searches. The defaults here are the code's own; the values the game ships with come from the
// settings asset (see ai_settings_file.h).
struct AISettings {
  // An event whose listeners stay with the settings they were added to: a copy starts with none
  // and an assignment keeps the ones it had, so a copy made for one search cannot end another
  // player's search.
  class AbortListeners : public Platform::Event<> {
   public:
    AbortListeners() = default;
    AbortListeners(const AbortListeners&) : Event() {}
    AbortListeners& operator=(const AbortListeners&) { return *this; }
  };

  // Raised by RequestAbortSearch; every computer player built on these settings ends its search.
  AbortListeners requestAbortSearch;
  // Search depth without iterative deepening; the iteration limit with useFixedDepthSearch.
  int depth = 0;
  bool useIterativeDeepening = false;
  bool useTranspositionTable = false;
  // The players search on a worker thread; when off the search also logs its summary at its end.
  bool useThreading = false;
  bool useFixedDepthSearch = false;
  int searchTimeMillis = 1000;
  // No time limit and no stop at the first mate found.
  bool endlessSearchMode = false;
  bool clearTTEachMove = false;
  bool useBook = false;
  // The opening book text.
  std::string book;
  // The book is consulted only while the game's plyCount is at most this.
  int maxBookPly = 10;
  MoveGenerator::PromotionMode promotionsToSearch = MoveGenerator::PromotionMode::All;
  // The diagnostics of the latest search or book move, refreshed by the players.
  std::shared_ptr<SearchDiagnostics> diagnostics;

  void RequestAbortSearch() {
    if (requestAbortSearch.HasListeners()) requestAbortSearch.Raise();
  }
};

}  // namespace Chess
