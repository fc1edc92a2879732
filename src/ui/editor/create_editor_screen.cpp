/*
 * Builds the position editor: a board of 64 squares, a palette of twelve pieces, rows of buttons,
 * a status text and the picture of a carried piece. CreateEditorScreen fills two sets of pointers
 * side by side. EditorScreen::Parts is what the running screen works with, and EditorBlocks is
 * what the layout moves about. Objects are created without a size, and a copy of EditorBlocks then
 * places them for each canvas shape through Place, PlaceColumn and PlaceRow. Piece images are
 * looked up first, because the board, the palette and the carried piece all use them.
 */
#include "ui/editor/create_editor_screen.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "board_view/piece_images.h"
#include "chess/fen_utility.h"
#include "chess/piece.h"
#include "ui/menu_kit/menu_widgets.h"
#include "ui/widgets/appearance.h"
#include "ui/widgets/screen_layout.h"
#include "view/colour_text.h"

namespace Kora {
namespace {

using Chess::Game::Colour;
using Runtime::SceneObject;
using Widgets::CanvasShape;
using Widgets::Rect;

// Indexed by letter % 6, so the order has to match the kinds of piece within each half of
// PositionDraft::pieceLetters. Otherwise a palette cell's name and its picture disagree.
constexpr const char* kPieceNames[] = {"King", "Queen", "Rook", "Bishop", "Knight", "Pawn"};

// The fallback is used when the setting does not parse as a hex colour.
Colour SettingColour(const MenuLook& look, std::string_view key, Colour fallback) {
  return Chess::Game::ColourFromHex(look.Setting(key)).value_or(fallback);
}

// Squares run from 0 to 63, file by file along each rank: 0 is SquareA1, 28 has file 4 and rank 3
// and so is SquareE4, and 63 is SquareH8.
std::string SquareName(int square) {
  return std::string("Square") + static_cast<char>('A' + square % 8) + static_cast<char>('1' + square / 8);
}

// A rounded button with its label centred, placed later by the layout.
EditorScreen::Toggle ChipButton(SceneObject& parent, std::string name, const MenuLook& look, std::string label,
                                float size) {
  SceneObject& object = Menu::Node(parent, std::move(name), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  EditorScreen::Toggle toggle;
  toggle.fill = &Menu::Fill(object, look.colours.surface, look.layout.buttonRadius, true);
  toggle.label = &Menu::Label(Menu::Filling(object, "Label", 4.0f), std::move(label), size, false, look.colours.text);
  toggle.button = &object.AddComponent<Runtime::Ui::Button>();
  return toggle;
}

// Where the parts go for a shape: the board, the palette of two rows of six, the row of the side
// to move and the castling rights, the row of buttons, the row of My problems and the status, one
// under the other standing; lying, the board on the left and the rest in a column beside it.
struct EditorBlocks {
  SceneObject* board = nullptr;
  SceneObject* palette = nullptr;
  // The first six are the upper row of the palette (white), the last six the lower row (black).
  std::array<SceneObject*, 12> cells{};
  // The side to move, then the four castling rights.
  std::array<SceneObject*, 5> switches{};
  // Order matters: PlaceColumn lays out the first four in a row and puts the fifth on the fourth's
  // place.
  std::array<SceneObject*, 5> actions{};
  std::array<SceneObject*, 5> shelf{};
  SceneObject* status = nullptr;
  // The space kept free below the upper edge of the safe area for the title row; margin does the
  // same at the lower edge.
  float top = 0.0f;
  float margin = 0.0f;
  float gap = 0.0f;
  float contentWidth = 0.0f;
  float cell = 0.0f;
  float rowHeight = 0.0f;
  float statusHeight = 0.0f;

  // Two palette rows with half a gap between them, three rows of buttons, the status and four full
  // gaps, so 4.5 gaps in all. With cells and rows of 56, a status of 76 and a gap of 12 it is 112
  // + 6 + 168 + 76 + 48 = 410. PlaceColumn must step down by the same amounts.
  float ColumnHeight(float gapBetween) const {
    return 2.0f * cell + gapBetween * 0.5f + 3.0f * rowHeight + statusHeight + 4.0f * gapBetween;
  }

  void Place(const CanvasShape& shape) const {
    const Rect& safe = shape.safe;
    const float upper = safe.y + safe.height - top;
    const float lower = safe.y + margin;
    const float room = upper - lower;
    if (!shape.landscape) {
      const float width = std::min(safe.width - 2.0f * margin, contentWidth);
      // Standing, the column takes its full height first and the board gets what remains, up to
      // the width. A room of 800 with a column of 410 and a gap of 12 leaves 378, which a width of
      // 358 cuts to 358. The slack of 20 is then split, 10 above the board and 10 below the
      // column.
      const float boardSize = std::clamp(room - ColumnHeight(gap) - gap, 0.0f, width);
      const float slack = std::max(0.0f, room - boardSize - gap - ColumnHeight(gap));
      const float x = safe.x + (safe.width - width) * 0.5f;
      const float boardTop = upper - slack * 0.5f;
      Widgets::PlaceRect(*board, {safe.x + (safe.width - boardSize) * 0.5f, boardTop - boardSize, boardSize, boardSize});
      PlaceColumn({x, lower + slack * 0.5f, width, boardTop - boardSize - gap - lower - slack * 0.5f}, gap);
      return;
    }
    // The board takes at most half the width less one and a half margins, so that three margins
    // (left, middle, right) fit. A width of 800 and a margin of 16 allow 376 for the board and
    // leave 376 for the column.
    const float boardSize = std::max(0.0f, std::min(room, safe.width * 0.5f - 1.5f * margin));
    const float columnWidth = std::min(safe.width - boardSize - 3.0f * margin, contentWidth);
    const float used = boardSize + margin + columnWidth;
    // Once contentWidth or the room's height limits a part, the two no longer fill the width, so
    // the pair is centred as one block.
    const float left = safe.x + (safe.width - used) * 0.5f;
    // Rectangles are given by their lower edge, and this centres the board in the room: a room of
    // 400 and a board of 376 leave 12 above and 12 below.
    Widgets::PlaceRect(*board, {left, upper - (room + boardSize) * 0.5f, boardSize, boardSize});
    // The column keeps its gaps between what the room allows and the standing ones.
    const float fixed = ColumnHeight(0.0f);
    // The divisor is the 4.5 gaps counted by ColumnHeight. A room of 383 and a fixed height of 356
    // leave 27, so each gap is 6. The look's gap has to be at least 4, since std::clamp needs its
    // bounds in order.
    const float between = std::clamp((room - fixed) / 4.5f, 4.0f, gap);
    const float height = ColumnHeight(between);
    PlaceColumn({left + boardSize + margin, lower + (room - height) * 0.5f, columnWidth, height}, between);
  }

  // From the top of `area` down: the palette, the two rows of switches, the buttons, the status.
  void PlaceColumn(const Rect& area, float between) const {
    // y is the top edge of the next block; each step lowers it by the block just placed and one
    // gap.
    float y = area.y + area.height;
    const float paletteHeight = 2.0f * cell + between * 0.5f;
    const float paletteWidth = 6.0f * cell;
    Widgets::PlaceRect(*palette, {area.x + (area.width - paletteWidth) * 0.5f, y - paletteHeight, paletteWidth, paletteHeight});
    for (int i = 0; i < 12; i++) {
      // Cells are children of the palette, so these coordinates start at its lower left corner and
      // not at the area's. With a cell of 56 and a gap of 12 the palette is 118 high: cell 0 lies
      // at (0, 62) and cell 7 at (56, 0), which leaves 6 between the rows.
      const float cellTop = i < 6 ? paletteHeight : cell;
      Widgets::PlaceRect(*cells[i], {(i % 6) * cell, cellTop - cell, cell, cell});
    }
    y -= paletteHeight + between;
    PlaceRow(std::span<SceneObject* const>(switches), area, y, rowHeight, between * 0.5f);
    y -= rowHeight + between;
    const std::vector<Rect> buttons = PlaceRow(std::span<SceneObject* const>(actions.data(), 4), area, y, rowHeight, between * 0.5f);
    // Cancel stands where Solve does; one of them shows.
    Widgets::PlaceRect(*actions[4], buttons.back());
    y -= rowHeight + between;
    PlaceRow(std::span<SceneObject* const>(shelf), area, y, rowHeight, between * 0.5f);
    y -= rowHeight + between;
    Widgets::PlaceRect(*status, {area.x, y - statusHeight, area.width, statusHeight});
  }

  // Side by side across the area, `between` apart; the rectangles they took.
  static std::vector<Rect> PlaceRow(std::span<SceneObject* const> row, const Rect& area, float rowTop, float height,
                                    float between) {
    // The row must not be empty, as its size is a divisor and PlaceColumn reads the last
    // rectangle. Five items across 358 with 6 between them get (358 - 24) / 5 = 66.8 each.
    const float width = (area.width - between * static_cast<float>(row.size() - 1)) / static_cast<float>(row.size());
    std::vector<Rect> placed;
    for (size_t i = 0; i < row.size(); i++) {
      placed.push_back({area.x + static_cast<float>(i) * (width + between), rowTop - height, width, height});
      Widgets::PlaceRect(*row[i], placed.back());
    }
    return placed;
  }
};

}  // namespace

EditorScreen& CreateEditorScreen(SceneObject& canvasObject, Runtime::TweenManager& tweens, Platform::Clipboard& clipboard,
                                 const Chess::Game::PieceTheme& pieces, const MenuLook& look) {
  const MenuLook::Layout& l = look.layout;
  const MenuLook::Colours& c = look.colours;
  SceneObject& screen = Menu::ScreenObject(canvasObject, "EditorScreen", look);
  Menu::TitleRow(screen, look.Text("title"), look);
  EditorScreen::Parts parts;
  parts.screenRect = screen.GetComponent<Runtime::Ui::RectTransform>();

  for (int letter = 0; letter < 12; letter++) {
    const char symbol = PositionDraft::pieceLetters[letter];
    const int colour = letter < 6 ? Chess::Piece::White : Chess::Piece::Black;
    // Setting bit 0x20 turns an ASCII capital into its small letter ('K' to 'k'), so both halves
    // give the same kind of piece and the colour comes from the index alone.
    const int type = Chess::FenUtility::PieceTypeFromSymbol(static_cast<char>(symbol | 0x20));
    // A piece without an image gets the file of an empty Sprite, and building goes on.
    parts.pieceSprites[letter] = pieces.GetPieceSprite(type | colour).value_or(Runtime::Sprite{}).file;
  }

  EditorBlocks blocks;
  SceneObject& board = Menu::Node(screen, "Board", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  parts.board = board.GetComponent<Runtime::Ui::RectTransform>();
  // The board takes the pointer everywhere, its squares and pieces never.
  Menu::Fill(board, {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, true);
  const Colour light = SettingColour(look, "lightSquare", {0xEE / 255.0f, 0xEE / 255.0f, 0xD2 / 255.0f, 1.0f});
  const Colour dark = SettingColour(look, "darkSquare", {0x76 / 255.0f, 0x96 / 255.0f, 0x56 / 255.0f, 1.0f});
  const float pieceInset = look.Number("pieceInset", 0.04f);
  for (int square = 0; square < 64; square++) {
    SceneObject& node = Menu::Node(board, SquareName(square), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // File plus rank is even on the dark squares: A1 gives 0 and is dark, H1 gives 7 and is light.
    const bool lightSquare = (square % 8 + square / 8) % 2 == 1;
    Menu::Fill(node, lightSquare ? light : dark, 0.0f);
    parts.squares[square] = node.GetComponent<Runtime::Ui::RectTransform>();
    SceneObject& piece = Menu::Filling(node, "Piece");
    // Anchors are fractions of the square, so the piece scales with the board: an inset of 0.04
    // leaves it 92 percent of the side.
    piece.GetComponent<Runtime::Ui::RectTransform>()->SetAnchors({pieceInset, pieceInset}, {1.0f - pieceInset, 1.0f - pieceInset});
    // All 64 squares start with the first sprite; no position is read here.
    parts.pieces[square] = &Menu::Picture(piece, parts.pieceSprites[0], Colour::White());
  }
  blocks.board = &board;

  SceneObject& palette = Menu::Node(screen, "Palette", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  for (int letter = 0; letter < 12; letter++) {
    const std::string name = std::string("Palette") + (letter < 6 ? "White" : "Black") + kPieceNames[letter % 6];
    SceneObject& cell = Menu::Node(palette, name, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Menu::Fill(cell, c.surface, l.buttonRadius * 0.5f, true);
    SceneObject& piece = Menu::Filling(cell, "Piece", 4.0f);
    Menu::Picture(piece, parts.pieceSprites[letter], Colour::White());
    parts.palette[letter] = cell.GetComponent<Runtime::Ui::RectTransform>();
    blocks.cells[letter] = &cell;
  }
  blocks.palette = &palette;

  parts.sideToMove = ChipButton(screen, "SideToMove", look, look.Text("whiteToMove"), look.type.caption);
  blocks.switches[0] = &parts.sideToMove.button->Object();
  constexpr const char* castlingNames[] = {"WhiteKingside", "WhiteQueenside", "BlackKingside", "BlackQueenside"};
  // Each name serves both as the object's name and as the key of its text in the look, so renaming
  // one means changing the look too.
  for (int i = 0; i < 4; i++) {
    parts.castling[i] = ChipButton(screen, castlingNames[i], look, look.Text(castlingNames[i]), look.type.caption);
    blocks.switches[i + 1] = &parts.castling[i].button->Object();
  }
  auto action = [&](const char* name, bool primary) {
    EditorScreen::Toggle button = ChipButton(screen, name, look, look.Text(name), look.type.body);
    if (primary) {
      button.fill->colour = c.accent;
      button.label->colour = c.onAccent;
      button.label->bold = true;
    }
    return button.button;
  };
  parts.clear = action("Clear", false);
  parts.flip = action("Flip", false);
  parts.paste = action("Paste", false);
  parts.solve = action("Solve", true);
  parts.cancel = action("Cancel", false);
  // Solve has to stay fourth and Cancel fifth, because the layout gives the fifth the fourth's
  // rectangle.
  blocks.actions = {&parts.clear->Object(), &parts.flip->Object(), &parts.paste->Object(), &parts.solve->Object(),
                    &parts.cancel->Object()};
  parts.previousKept = action("PreviousKept", false);
  parts.keep = action("Keep", false);
  parts.remove = action("Delete", false);
  parts.exportKept = action("Export", false);
  parts.nextKept = action("NextKept", false);
  blocks.shelf = {&parts.previousKept->Object(), &parts.keep->Object(), &parts.remove->Object(),
                  &parts.exportKept->Object(), &parts.nextKept->Object()};

  SceneObject& status = Menu::Node(screen, "Status", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // Both rows hold text, so they grow with the larger text size.
  const float headlineHeight = Widgets::CurrentAppearance().TextRoom(look.Number("headlineHeight", 32.0f));
  const float detailHeight = Widgets::CurrentAppearance().TextRoom(look.Number("detailHeight", 44.0f));
  parts.headline = &Menu::Label(Menu::Across(status, "Headline", 0.0f, 0.0f, headlineHeight), "", look.type.body, true, c.text);
  // Starts where the headline ends; the two heights added up are the statusHeight given to the
  // layout below.
  SceneObject& detail = Menu::Across(status, "Detail", 0.0f, headlineHeight, detailHeight);
  parts.detail = &Menu::Label(detail, "", look.type.caption, false, c.secondaryText);
  parts.detail->wrap = true;
  parts.detail->maxLines = 2;
  blocks.status = &status;

  // Over everything else, while a piece is carried.
  SceneObject& carried = Menu::Node(screen, "Carried", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // With the pivot in the middle, the piece is centred on whatever point it is moved to.
  carried.GetComponent<Runtime::Ui::RectTransform>()->SetPivot({0.5f, 0.5f});
  parts.carried = carried.GetComponent<Runtime::Ui::RectTransform>();
  parts.carriedImage = &Menu::Picture(carried, parts.pieceSprites[0], Colour::White());

  blocks.top = l.topRowCentre + l.roundButtonSize * 0.5f + l.spacing;
  blocks.margin = l.margin;
  blocks.gap = look.Number("gap", 12.0f);
  blocks.contentWidth = l.maxContentWidth;
  blocks.cell = look.Number("paletteCell", 56.0f);
  blocks.rowHeight = look.Number("rowHeight", 56.0f);
  blocks.statusHeight = headlineHeight + detailHeight;
  // The copy is taken here, so every field of blocks has to be set before this line. The local
  // itself ends with the function, while the objects it points to stay in the scene.
  Widgets::FollowShape(screen, [blocks](const CanvasShape& shape) { blocks.Place(shape); });
  return screen.AddComponent<EditorScreen>(tweens, clipboard, look, std::move(parts));
}

Screen& BuildEditorScreen(ScreenSite& site, const std::filesystem::path& look) {
  // The piece theme and the look are temporaries that end with this statement, so nothing built
  // here may hold on to a reference to them.
  EditorScreen& screen = CreateEditorScreen(site.canvas, site.tweens, site.clipboard,
                                            Chess::Game::PieceThemeFromFolder(), LoadMenuLook(look));
  site.onFollow([&screen](const ScreenPorts& with) { screen.Follow(with.problems, with.shelf); });
  return screen;
}

}  // namespace Kora
