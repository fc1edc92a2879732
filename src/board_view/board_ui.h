#pragma once
#include <array>
#include <atomic>
#include <optional>

#include "board_view/board_game_link.h"
#include "board_view/board_geometry.h"
#include "board_view/board_look.h"
#include "board_view/board_theme.h"
#include "board_view/square_paint.h"
#include "chess/move_generator.h"
#include "platform/core/event.h"
#include "runtime/component.h"
#include "runtime/sprite_renderer.h"
#include "view/board_presenter.h"
#include "view/board_settings.h"
#include "view/board_view_controls.h"

namespace Chess::Game {

class Tile;

// The chess board of the game scene: 64 square objects in world space, each with its "Piece"
// child, coordinate labels on the outer rank and file, selection and last-move colours, legal-target
// marks, the drag of a held piece and the slide of a moved one. It holds no chess state: every
// drawing operation is handed a board, a move or a square. Grids are indexed [file][rank] in board
// coordinates; turning the board moves objects, never grid entries.
//
// The squares are painted from state (SquarePaint): a colour reset clears the selection, the marks
// and a hint highlight once, when asked, so what the player does after it stays visible.
class BoardUI final : public Runtime::Component, public BoardPresenter, public BoardViewControls {
 public:
  // World z of a resting piece and of a held or sliding one (nearer the camera).
  static constexpr float pieceDepth = -0.1f;
  static constexpr float pieceDragDepth = -0.2f;

  BoardUI(BoardLook look, PieceTheme pieceTheme);
  ~BoardUI() override;

  // The game controller, once it exists; until then the squares keep no pointer flag. The link must
  // outlive the component: the board unsubscribes from its retry event when disabled.
  void Connect(BoardGameLink& game);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // BoardPresenter. UpdatePosition shows a new game's position: the old game's last move is
  // forgotten and a running slide ends.
  void UpdatePosition(const Board& board) override;
  void ResetSquareColours(bool highlight) override;
  void OnMoveMade(const Board& board, Move move, bool animate) override;
  // The side the game shows at the bottom; the board turned by hand shows the other.
  void SetPerspective(bool whitePOV) override;
  WorldPoint GetPosFromCoord(Coord coord) const override;
  // Safe from any thread: the geometry is fixed and the perspective an atomic.
  WorldPoint PositionFromCoord(Coord coord, float depth) const override;
  WorldPoint PositionFromCoord(int file, int rank, float depth) const { return PositionFromCoord(Coord(file, rank), depth); }
  void HighlightMove(Move move) override;
  float squareScale() const override { return geometry_->SquareSize(); }

  // BoardViewControls.
  bool TryGetSquareUnderMouse(WorldPoint point, Coord& square) override;
  void HighlightLegalMoves(const Board& board, Coord square) override;
  void SelectSquare(Coord square) override;
  void DeselectSquare(Coord square) override;
  void DragPiece(Coord square, WorldPoint point) override;
  void ResetPiecePosition(Coord square) override;

  // The player's board: its colour scheme, piece set, labels (inside, outside or none), the slide's
  // speed, and a turn by hand on top of the side the game shows at the bottom.
  void ApplySettings(const BoardSettings& settings, PieceTheme pieces);
  const BoardSettings& Settings() const { return settings_; }

  void OnRetryEvent(int mate, int level);
  // A square's collider was entered (true) or left (false) by the pointer. The pointer is over the
  // board while it is over any square: on the edge two squares share it is over both, and leaving
  // one of them leaves it on the board.
  void OnSquareHover(bool over);

  bool whiteIsBottom() const { return whiteIsBottom_.load(std::memory_order_relaxed); }
  const BoardGeometry& Geometry() const { return *geometry_; }
  const BoardLook& Look() const { return look_; }
  Runtime::SpriteRenderer& SquareRenderer(Coord coord) const { return *squareRenderers[coord.fileIndex][coord.rankIndex]; }
  Runtime::SpriteRenderer& PieceRenderer(Coord coord) const { return *squarePieceRenderers[coord.fileIndex][coord.rankIndex]; }
  Tile& TileAt(Coord coord) const { return *tiles[coord.fileIndex][coord.rankIndex]; }
  // The piece code whose image the square draws now (None for none): what the player sees, which
  // a shown solution or a step back through the moves sets apart from the game's board.
  int PieceShownAt(Coord coord) const;
  bool SlideRunning() const { return slide_ != 0; }

  // Raised whenever the board starts to show something else: a move, a new position or the other
  // side's view. What marks a square of the old picture (the verdict tick) goes with it.
  Platform::Event<> onBoardChanged;

 private:
  template <typename T>
  using Grid = std::array<std::array<T*, 8>, 8>;

  void Subscribe();
  void Unsubscribe();
  void BuildBoard();
  void ShowPosition(const Board& board);
  // The image of the piece shown on that square, in the piece set in use.
  void ShowPiece(Coord coord);
  void ResetSquarePositions();
  void ShowPerspective();
  void Repaint();
  void EndSlide();
  Platform::Routine AnimateMove(const Board& board, Move move);

  BoardLook look_;
  PieceTheme pieceTheme_;
  std::optional<BoardGeometry> geometry_;
  std::atomic<bool> whiteIsBottom_{true};
  bool gameWhitePOV_ = true;
  BoardSettings settings_;
  Grid<Runtime::SpriteRenderer> squareRenderers{};
  Grid<Runtime::SpriteRenderer> squarePieceRenderers{};
  Grid<Tile> tiles{};
  // The piece code shown on each square, by square index.
  std::array<int, 64> shownPieces_{};
  Move lastMadeMove = Move::InvalidMove();
  MoveGenerator moveGenerator;
  SquarePaint paint_;

  BoardGameLink* game_ = nullptr;
  Platform::ListenerHandle retryListener_{};
  // The squares the pointer is over.
  int hoveredSquares_ = 0;
  // The running slide, and the position it slides into (the game controller's board).
  Platform::RoutineId slide_ = 0;
  const Board* slidingBoard_ = nullptr;
};

}  // namespace Chess::Game
