/*
 * Copies the settings record field by field; the copy constructor goes through the assignment
 * operator so that the list stands once.
 */
#include "engine/ai_settings.h"

namespace Chess {

AISettings::AISettings(const AISettings& other) { *this = other; }

// A field missing from this list would not be copied. The diagnostics pointer is shared, so both
// records then refer to one object.
AISettings& AISettings::operator=(const AISettings& other) {
  depth = other.depth;
  useIterativeDeepening = other.useIterativeDeepening;
  useTranspositionTable = other.useTranspositionTable;
  useThreading = other.useThreading;
  useFixedDepthSearch = other.useFixedDepthSearch;
  searchTimeMillis = other.searchTimeMillis;
  endlessSearchMode = other.endlessSearchMode;
  clearTTEachMove = other.clearTTEachMove;
  useBook = other.useBook;
  book = other.book;
  maxBookPly = other.maxBookPly;
  promotionsToSearch = other.promotionsToSearch;
  diagnostics = other.diagnostics;
  return *this;
}

}  // namespace Chess
