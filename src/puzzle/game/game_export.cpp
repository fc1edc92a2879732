#include "chess/fen_utility.h"
#include "chess/pgn_creator.h"
#include "puzzle/game/game_manager.h"

// The game as PGN, for the developer's export to the clipboard and the analysis page.

namespace Chess::Game {

// Movetext from the position the game started in; a puzzle's own position goes into FEN tags, as
// its moves do not follow from the standard start.
std::string GameManager::GamePGN() const {
  const std::string startFen = loadCustomPosition ? customPosition : std::string(FenUtility::startFen);
  std::string pgn;
  if (startFen != FenUtility::startFen) pgn = "[SetUp \"1\"]\n[FEN \"" + startFen + "\"]\n\n";
  for (const NumberedNotation& move : PGNCreator::LineNotation(startFen, gameMoves)) {
    if (move.number != 0) pgn += std::to_string(move.number) + (move.blackMove ? "... " : ". ");
    pgn += move.san + " ";
  }
  return pgn;
}

void GameManager::ExportGame() {
  const std::string pgn = GamePGN();
  scene.clipboard.SetText(pgn);
  scene.urls.Open(settings.analysisPageUrl + "?pgn=" + Platform::EscapeUrlComponent(pgn));
}

}  // namespace Chess::Game
