/*
 * Turns engine self-play into an opening book text. The finished games become one PGN string,
 * which is written out for inspection and also parsed again, and the parsed games are what the
 * book is built from. Progress and a closing summary go to standard output.
 */
#include "make_book.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "book_maker.h"
#include "engine/book/book_creator.h"

namespace Tools {

int MakeBook(const MakeBookOptions& options) {
  std::cout << "playing " << options.selfPlay.games << " self-play games of " << options.selfPlay.plies
            << " plies on " << options.selfPlay.processes << " engine processes" << std::endl;
  const std::string pgn = GamesAsPgn(PlaySelfPlayGames(options.referee, options.selfPlay, [&](int done) {
    if (done % 100 == 0 || done == options.selfPlay.games) std::cout << "playing: " << done << "/" << options.selfPlay.games << std::endl;
  }));
  std::ofstream(options.pgn, std::ios::binary) << pgn;
  std::cout << "wrote " << options.pgn.string() << std::endl;

  // Parsed from the string in memory, not from the file just written, so the summary's game count
  // shows how many games came through the PGN round trip.
  const auto games = ReadPgnGames(pgn);
  const Chess::Book book = BuildBook(games, options.maxBookPly, options.minTimesPlayed);
  size_t moves = 0;
  for (const auto& [key, position] : book.bookPositions) moves += position.numTimesMovePlayed.size();
  std::filesystem::create_directories(options.out.parent_path());
  std::ofstream(options.out, std::ios::binary) << Chess::BookCreator::BookToText(book);

  std::cout << "\nsummary\n"
            << "games read back from the PGN: " << games.size() << "\n"
            << "book positions: " << book.bookPositions.size() << "\n"
            << "book moves (played at least " << options.minTimesPlayed << " times, up to ply " << options.maxBookPly
            << "): " << moves << "\n"
            << "wrote " << options.out.string() << "\n";
  // An empty book counts as failure, although both files have been written by then.
  return book.bookPositions.empty() ? 1 : 0;
}

}  // namespace Tools
