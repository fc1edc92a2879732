/*
 * Keeps 64 square objects in step with a chess position. Awake fixes the geometry and fills the
 * renderer and tile grids that drawing relies on, so it has to run first. Pieces reach the screen
 * through ShowPosition, which copies a board's piece codes into shownPieces_ and swaps the images.
 * Colours, marks and the check glow are recorded in paint_ and reach the tiles when Repaint runs,
 * so a change to paint_ needs a Repaint after it. A slide moves one piece object while the old
 * position stays up; the new one appears when the slide ends or is cut short.
 */
#include "board_view/board_ui.h"

#include <algorithm>

#include "board_view/square_template.h"
#include "board_view/tile.h"
#include "chess/board_representation.h"
#include "platform/core/log.h"
#include "runtime/box_collider.h"
#include "runtime/scene.h"

namespace Chess::Game {
namespace {

// A piece image is drawn at a quarter of its square's scale.
constexpr float kPieceScale = 0.25f;

Coord CoordOf(int square) { return BoardRepresentation::CoordFromIndex(square); }

// Gives no colour for a king out of danger. Repaint hands that empty value on as well, so a tile
// also hears when the danger is over.
std::optional<Colour> GlowColour(const BoardLook& look, KingDanger danger) {
  switch (danger) {
    case KingDanger::Check: return look.checkGlowColour;
    case KingDanger::Mate: return look.mateGlowColour;
    case KingDanger::None: break;
  }
  return std::nullopt;
}

}  // namespace

BoardUI::BoardUI(BoardLook look, PieceTheme pieceTheme) : look_(std::move(look)), pieceTheme_(std::move(pieceTheme)) {}

BoardUI::~BoardUI() = default;

void BoardUI::Connect(BoardGameLink& game) {
  // Runs while game_ still points to the previous link, since the listener handle belongs to that
  // link's event.
  Unsubscribe();
  game_ = &game;
  if (IsActiveAndEnabled()) Subscribe();
  // The squares were labelled before the controller existed.
  for (const auto& column : tiles)
    for (Tile* tile : column)
      if (tile && tile->DebugIndexText) tile->DebugIndexText->Object().SetActive(game.showDebugIndex());
}

// The same board for every screen: the camera frames it where the layout wants it.
void BoardUI::Awake() {
  geometry_ = BoardGeometry::Reference();
  BuildBoard();
}

void BoardUI::OnEnable() { Subscribe(); }

// The scene has stopped the component's routines already; a slide cut short leaves its piece home.
void BoardUI::OnDisable() {
  Unsubscribe();
  EndSlide();
}

void BoardUI::Subscribe() {
  // Connect and OnEnable may come in either order; these two tests leave a single listener
  // whichever is second.
  if (!game_ || retryListener_) return;
  retryListener_ = game_->OnGameRetry().Add([this](int mate, int level) { OnRetryEvent(mate, level); });
}

void BoardUI::Unsubscribe() {
  if (!retryListener_) return;
  game_->OnGameRetry().Remove(retryListener_);
  retryListener_ = {};
}

void BoardUI::BuildBoard() {
  Runtime::Scene& scene = GetScene();
  const float size = geometry_->SquareSize();
  Runtime::SceneObject& squarePref = BuildSquareTemplate(scene, look_, size);
  const bool debugIndex = game_ && game_->showDebugIndex();
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      const Coord coord(file, rank);
      Runtime::SceneObject& square = scene.Instantiate(squarePref, &Object());
      square.SetLocalScale(size);
      square.SetName(BoardRepresentation::SquareNameFromCoordinate(coord));

      // A light square's labels take the dark squares' colour and the other way round.
      const Colour labelColour =
          coord.IsLightSquare() ? look_.squares.darkSquares.normal : look_.squares.lightSquares.normal;
      Tile& tile = *square.GetComponent<Tile>();
      tile.board = this;
      tile.setCoord(file, rank, labelColour, debugIndex);
      tile.changePrespective(whiteIsBottom());

      square.SetPosition(PositionFromCoord(coord, 0.0f));
      tiles[file][rank] = &tile;
      squareRenderers[file][rank] = square.GetComponent<Runtime::SpriteRenderer>();

      Runtime::SceneObject& piece = scene.CreateObject("Piece", &square);
      auto& pieceRenderer = piece.AddComponent<Runtime::SpriteRenderer>();
      pieceRenderer.sortingOrder = BoardLayers::pieces;
      piece.SetLocalScale(kPieceScale);
      piece.SetPosition(PositionFromCoord(coord, pieceDepth));
      squarePieceRenderers[file][rank] = &pieceRenderer;
    }
  }
  scene.Destroy(squarePref);
  // Repaint walks all 64 grid entries, so painting waits until the loops have filled them.
  ResetSquareColours(true);
}

WorldPoint BoardUI::PositionFromCoord(Coord coord, float depth) const {
  return geometry_->Centre(coord, whiteIsBottom_.load(std::memory_order_acquire), depth);
}

// Gives the square's low corner, not its centre: with squares 1 wide, a centre at (2.5, 3.5)
// yields (2, 3). Asked before the board is built, it logs a line and returns a default point.
WorldPoint BoardUI::GetPosFromCoord(Coord coord) const {
  const Runtime::SpriteRenderer* renderer = squareRenderers[coord.fileIndex][coord.rankIndex];
  if (!renderer) {
    Platform::Log("square piece is null");
    return {};
  }
  const WorldPoint centre = renderer->Object().Position();
  const float half = geometry_->SquareSize() * 0.5f;
  return {centre.x - half, centre.y - half, centre.z};
}

// The glow under the king of the side to move follows the position shown.
void BoardUI::ShowPosition(const Board& board) {
  // The count comes first because InCheck and friendlyKingSquare are read from the generator after
  // it has worked on this board. A stalemate also counts 0 moves, but then no king square is
  // passed.
  const int legalMoves = moveGenerator.CountMoves(board);
  paint_.SetCheck(moveGenerator.InCheck() ? std::optional<int>(moveGenerator.friendlyKingSquare) : std::nullopt,
                  legalMoves == 0);
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      const Coord coord(file, rank);
      shownPieces_[BoardRepresentation::IndexFromCoord(coord)] = board.Square[BoardRepresentation::IndexFromCoord(coord)];
      ShowPiece(coord);
      // A slide or a drag moves the piece object off its square, so each one is sent home along
      // with its new image.
      PieceRenderer(coord).Object().SetPosition(PositionFromCoord(coord, pieceDepth));
    }
  }
}

void BoardUI::ShowPiece(Coord coord) {
  Runtime::SpriteRenderer& renderer = PieceRenderer(coord);
  renderer.sprite = pieceTheme_.GetPieceSprite(shownPieces_[BoardRepresentation::IndexFromCoord(coord)]);
  // The piece object is scaled by 0.25 within its square, so the size is divided by that: 0.9 /
  // 0.25 = 3.6, and 3.6 * 0.25 is 0.9 of the square again.
  if (renderer.sprite) renderer.sprite->size = {look_.pieceFill / kPieceScale, look_.pieceFill / kPieceScale};
}

// Works backwards from the image: tries the twelve piece codes in the set in use and returns the
// first whose file matches the one drawn. If a set used one file for both colours, the white piece
// would be reported.
int BoardUI::PieceShownAt(Coord coord) const {
  const std::optional<Runtime::Sprite>& shown = PieceRenderer(coord).sprite;
  if (!shown) return Piece::None;
  for (const int colour : {Piece::White, Piece::Black})
    for (const int type : {Piece::King, Piece::Pawn, Piece::Knight, Piece::Bishop, Piece::Rook, Piece::Queen})
      if (const std::optional<Runtime::Sprite> sprite = pieceTheme_.GetPieceSprite(colour | type);
          sprite && sprite->file == shown->file)
        return colour | type;
  return Piece::None;
}

void BoardUI::UpdatePosition(const Board& board) {
  onBoardChanged.Raise();
  // Ending a slide shows that slide's own board, so it has to come before the new position or it
  // would overwrite it.
  EndSlide();
  lastMadeMove = Move::InvalidMove();
  paint_.ForgetLastMove();
  ShowPosition(board);
  Repaint();
}

void BoardUI::ResetSquareColours(bool highlight) {
  paint_.Reset(highlight);
  Repaint();
}

void BoardUI::OnMoveMade(const Board& board, Move move, bool animate) {
  onBoardChanged.Raise();
  lastMadeMove = move;
  // Finishes an earlier slide while slidingBoard_ still points to the board that slide belongs to.
  EndSlide();
  if (animate && settings_.animation != AnimationSpeed::Off) {
    paint_.BeginSlide(move);
    Repaint();
    // Only the address is kept, and the coroutine holds a reference too, so the board must stay
    // alive until the slide is over. What appears then is the board as it stands at that moment.
    // The move is passed by value and lives in the coroutine.
    slidingBoard_ = &board;
    slide_ = StartRoutine(AnimateMove(board, move));
  } else {
    ShowPosition(board);
    paint_.SetLastMove(move);
    ResetSquareColours(true);
  }
  if (game_) game_->deactivateHintLine();
}

Platform::Routine BoardUI::AnimateMove(const Board& board, Move move) {
  Runtime::SceneObject& moving = PieceRenderer(CoordOf(move.StartSquare())).Object();
  // Above the resting pieces, so the piece slides over one it captures.
  const WorldPoint from = PositionFromCoord(CoordOf(move.StartSquare()), pieceDragDepth);
  const WorldPoint to = PositionFromCoord(CoordOf(move.TargetSquare()), pieceDragDepth);
  // Fast is twice the authored speed.
  const float seconds = settings_.animation == AnimationSpeed::Fast ? look_.slideSeconds * 0.5f : look_.slideSeconds;
  float t = 0.0f;
  while (t <= 1.0f) {
    // co_await binds tighter than the division, so the awaited frame time is divided by the
    // slide's length. With 0.15 seconds and frames of 0.04, t goes 0.27, 0.53, 0.8, 1.07; the
    // clamp turns the last into 1, so the piece does not overshoot.
    t += co_await Platform::nextFrame() / seconds;
    const float k = std::clamp(t, 0.0f, 1.0f);
    moving.SetPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z});
  }
  // Cleared here so that a later EndSlide finds nothing to stop. ShowPosition then returns the
  // object that slid to its start square, and the target square's own object takes the image.
  slide_ = 0;
  ShowPosition(board);
  paint_.EndSlide();
  Repaint();
}

// A slide cut short: the position it was sliding into is shown at once.
void BoardUI::EndSlide() {
  if (slide_ == 0) return;
  StopRoutine(slide_);
  slide_ = 0;
  ShowPosition(*slidingBoard_);
  paint_.EndSlide();
  Repaint();
}

void BoardUI::SetPerspective(bool whitePOV) {
  gameWhitePOV_ = whitePOV;
  ShowPerspective();
}

void BoardUI::ShowPerspective() {
  onBoardChanged.Raise();
  // The two flags act as an exclusive or: White's view turned by hand puts Black at the bottom,
  // and Black's view turned puts White there.
  const bool whiteAtBottom = gameWhitePOV_ != settings_.flipped;
  // Stored before ResetSquarePositions, which places everything by this flag. The release pairs
  // with the acquire load in PositionFromCoord.
  whiteIsBottom_.store(whiteAtBottom, std::memory_order_release);
  for (const auto& column : tiles)
    for (Tile* tile : column) tile->changePrespective(whiteAtBottom);
  ResetSquarePositions();
}

void BoardUI::ApplySettings(const BoardSettings& settings, PieceTheme pieces) {
  // Compared before settings_ is overwritten. A change of colours or pieces alone skips
  // ShowPerspective and so does not raise onBoardChanged.
  const bool turned = settings.flipped != settings_.flipped;
  settings_ = settings;
  // The scheme and the piece set must be in place before the loop: the label colours come from
  // look_.squares, and ShowPiece draws from pieceTheme_.
  look_.UseScheme(settings.colours);
  pieceTheme_ = std::move(pieces);
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      const Coord coord(file, rank);
      const Colour labelColour =
          coord.IsLightSquare() ? look_.squares.darkSquares.normal : look_.squares.lightSquares.normal;
      tiles[file][rank]->ShowLabels(settings.coordinates, labelColour, look_.outsideLabelColour,
                                    BoardGeometry::outsideLabelBand);
      // The piece images of the new set; the pieces stay where they stand.
      ShowPiece(coord);
    }
  }
  if (turned) ShowPerspective();
  Repaint();
}

void BoardUI::ResetSquarePositions() {
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      const Coord coord(file, rank);
      squareRenderers[file][rank]->Object().SetPosition(PositionFromCoord(coord, 0.0f));
      squarePieceRenderers[file][rank]->Object().SetPosition(PositionFromCoord(coord, pieceDepth));
    }
  }
  if (!lastMadeMove.IsInvalid()) HighlightMove(lastMadeMove);
}

void BoardUI::HighlightMove(Move move) {
  paint_.Highlight(move);
  Repaint();
}

// A miss still sets the square, to (0, 0), which is a real square (a1), so callers must go by the
// returned bool.
bool BoardUI::TryGetSquareUnderMouse(WorldPoint point, Coord& square) {
  square = Coord(0, 0);
  const Runtime::BoxCollider* hit = GetScene().OverlapPoint(point);
  const Tile* tile = hit ? hit->Object().GetComponent<Tile>() : nullptr;
  if (!tile) return false;
  square = tile->getCoord();
  return square.fileIndex >= 0 && square.fileIndex < 8 && square.rankIndex >= 0 && square.rankIndex < 8;
}

void BoardUI::HighlightLegalMoves(const Board& board, Coord square) {
  if (!look_.showLegalMoves) return;
  Board position = board;
  const int from = BoardRepresentation::IndexFromCoord(square);
  for (const Move move : moveGenerator.GenerateMoves(position, true)) {
    if (move.StartSquare() != from) continue;
    // An en passant capture lands on an empty square, so the board alone would miss it: a pawn on
    // e5 taking a pawn on d5 moves to d6, where nothing stands.
    const bool capture = board.Square[move.TargetSquare()] != 0 || move.MoveFlag() == Move::Flag::EnPassantCapture;
    paint_.Mark(move.TargetSquare(), capture);
  }
  Repaint();
}

void BoardUI::SelectSquare(Coord square) {
  paint_.Select(BoardRepresentation::IndexFromCoord(square));
  Repaint();
}

void BoardUI::DeselectSquare(Coord /*square*/) { ResetSquareColours(false); }

// The piece snaps to the centre of the square under the pointer. Off the board it stays on the
// last square reached until it is placed again, for instance by ResetPiecePosition.
void BoardUI::DragPiece(Coord square, WorldPoint point) {
  if (!game_ || !game_->IsMouseOver()) return;
  Coord hovered;
  if (!TryGetSquareUnderMouse(point, hovered)) return;
  const WorldPoint over = squareRenderers[hovered.fileIndex][hovered.rankIndex]->Object().Position();
  PieceRenderer(square).Object().SetPosition({over.x, over.y, pieceDragDepth});
}

void BoardUI::ResetPiecePosition(Coord square) {
  PieceRenderer(square).Object().SetPosition(PositionFromCoord(square, pieceDepth));
}

void BoardUI::OnRetryEvent(int /*mate*/, int /*level*/) { ResetSquareColours(false); }

void BoardUI::OnSquareHover(bool over) {
  // The floor of 0 absorbs a leave that had no enter. At -1, the next enter would only bring the
  // count to 0 and the pointer would seem to be off the board.
  hoveredSquares_ = std::max(hoveredSquares_ + (over ? 1 : -1), 0);
  if (game_) game_->showMouseOver(hoveredSquares_ > 0);
}

void BoardUI::Repaint() {
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      const Coord coord(file, rank);
      const SquareLook look = paint_.LookOf(BoardRepresentation::IndexFromCoord(coord));
      squareRenderers[file][rank]->colour = look_.squares.ColourOf(coord, look.tone);
      tiles[file][rank]->heighlightMove(look.marked, look.captureMark);
      tiles[file][rank]->showCheckGlow(GlowColour(look_, look.danger));
    }
  }
}

}  // namespace Chess::Game
