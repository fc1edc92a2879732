#include "ui/game_screen/game_screen_layout.h"

#include <algorithm>
#include <array>

#include "ui/widgets/screen_layout.h"

namespace Kora {
namespace {

using Runtime::Ui::Rect;

constexpr float kTitleHeight = 56.0f;

float Top(const Rect& rect) { return rect.y + rect.height; }

// The title row and the caption at the top of `content`, a column of the safe rectangle.
void TopRows(const GameScreenLook::Layout& l, const Rect& safe, const Rect& content, GameScreenLayout& out) {
  const float rowCentre = Top(safe) - l.topRowCentre;
  // The title keeps clear of the back button on the left as of the hint counter on the right.
  const float side = l.hintPillWidth + 8.0f;
  out.title = {content.x + side, rowCentre - kTitleHeight * 0.5f, std::max(content.width - 2.0f * side, 0.0f), kTitleHeight};
  out.hintPill = {content.x + content.width - l.hintPillWidth, rowCentre - l.hintPillHeight * 0.5f, l.hintPillWidth,
                  l.hintPillHeight};
  out.caption = {content.x, Top(safe) - l.captionCentre - l.captionHeight * 0.5f, content.width, l.captionHeight};
}

float PanelsHeight(const GameScreenLook::Layout& l) { return l.buttonSize + l.buttonLabelHeight; }

GameScreenLayout Standing(const GameScreenLook::Layout& l, const Rect& safe) {
  GameScreenLayout out;
  const Rect content{safe.x + l.margin, safe.y, std::max(safe.width - 2.0f * l.margin, 0.0f), safe.height};
  TopRows(l, safe, content, out);
  const float panelsBottom = safe.y + l.panelBottom;
  const float panelsTop = panelsBottom + PanelsHeight(l);
  const float room = out.caption.y - panelsTop;
  const float underBoard = l.statusGap + l.statusHeight + l.moveListGap + l.moveListHeight;
  const float fixed = underBoard + l.messageHeight + 3.0f * l.messageGap;
  const float board = std::max(std::min(safe.width - 2.0f * l.boardMargin, room - fixed), 0.0f);
  // The board with its status row and move list is one block; the band is the other.
  const std::array<float, 2> blocks{board + underBoard, l.messageHeight};
  const std::vector<float> tops = Widgets::TopsDown(out.caption.y, panelsTop, blocks, l.messageGap, true);
  out.board = {safe.x + (safe.width - board) * 0.5f, tops[0] - board, board, board};
  const float across = std::min(content.width, board);
  out.status = {safe.x + (safe.width - across) * 0.5f, out.board.y - l.statusGap - l.statusHeight, across, l.statusHeight};
  out.moveList = {out.status.x, out.status.y - l.moveListGap - l.moveListHeight, across, l.moveListHeight};
  out.band = {safe.x + (safe.width - across) * 0.5f, tops[1] - l.messageHeight, across, l.messageHeight};
  out.panels = {out.band.x, panelsBottom, across, PanelsHeight(l)};
  return out;
}

GameScreenLayout Lying(const GameScreenLook::Layout& l, const Rect& safe) {
  GameScreenLayout out;
  const float boardBottom = safe.y + l.panelBottom;
  const float tallest = safe.height - l.panelBottom - l.margin;
  const float board = std::max(std::min(tallest, safe.width - 3.0f * l.margin - l.sideColumnMin), 0.0f);
  const float column = std::clamp(safe.width - 3.0f * l.margin - board, 0.0f, l.sideColumnMax);
  // The column keeps to the left margin, under the back button; what is left over lies evenly on
  // either side of the board.
  const float spare = std::max(safe.width - 3.0f * l.margin - board - column, 0.0f);
  const Rect content{safe.x + l.margin, safe.y, column, safe.height};
  out.board = {content.x + column + l.margin + spare * 0.5f, boardBottom + (tallest - board) * 0.5f, board, board};
  TopRows(l, safe, content, out);
  out.panels = {content.x, boardBottom, column, PanelsHeight(l)};
  const std::array<float, 3> rows{l.statusHeight, l.moveListHeight, l.messageHeight};
  const std::vector<float> tops = Widgets::TopsDown(out.caption.y, Top(out.panels), rows, l.messageGap, true);
  out.status = {content.x, tops[0] - l.statusHeight, column, l.statusHeight};
  out.moveList = {content.x, tops[1] - l.moveListHeight, column, l.moveListHeight};
  out.band = {content.x, tops[2] - l.messageHeight, column, l.messageHeight};
  return out;
}

}  // namespace

GameScreenLayout LayOutGameScreen(const GameScreenLook::Layout& layout, const Runtime::Ui::CanvasShape& shape,
                                  float labelBand) {
  GameScreenLayout out = shape.landscape ? Lying(layout, shape.safe) : Standing(layout, shape.safe);
  // Eight squares and one band fill the board's side.
  const float band = out.board.width * labelBand / (8.0f + labelBand);
  out.squares = {out.board.x + band, out.board.y + band, out.board.width - band, out.board.height - band};
  return out;
}

}  // namespace Kora
