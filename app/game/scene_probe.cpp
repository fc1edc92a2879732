#include "scene_probe.h"

#include "chess/piece.h"
#include "runtime/text_label.h"

namespace Zelvar {

ScreenPoint SceneProbe::SquareOnScreen(int square) const {
  const Chess::Coord coord(square % 8, square / 8);
  return scene_.MainCamera().WorldToScreenPoint(game_.Board().PositionFromCoord(coord, 0.0f));
}

std::vector<std::string> SceneProbe::VisibleTexts() const {
  std::vector<std::string> texts;
  for (const Runtime::TextLabel* label : scene_.FindComponents<Runtime::TextLabel>())
    if (!label->text.empty()) texts.push_back(label->text);
  return texts;
}

char SceneProbe::PieceOn(int square) const {
  const int piece = game_.Game().board.Square[square];
  if (piece == Chess::Piece::None) return '-';
  static constexpr char letters[] = {'-', 'k', 'p', 'n', '-', 'b', 'r', 'q'};
  const char letter = letters[Chess::Piece::PieceType(piece)];
  return Chess::Piece::IsColour(piece, Chess::Piece::White) ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace Zelvar
