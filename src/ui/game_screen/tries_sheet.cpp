/*
 * BuildTriesSheet makes the whole object tree once, with every part at zero size, and returns
 * pointers into it; PlaceTriesSheet then works out each rectangle from the area it is given, so
 * nothing has a size until it has run. Placing uses those pointers except for the title, which it
 * finds by the name "Title" given in the build, so the two must agree. Heights are measured from
 * the bottom up, as the area is.
 */
#include "ui/game_screen/tries_sheet.h"

#include <algorithm>

#include "runtime/scene.h"
#include "ui/widgets/screen_layout.h"
#include "ui/widgets/ui_nodes.h"

namespace Kora {
namespace {

using Runtime::SceneObject;
using Runtime::Ui::Rect;
using namespace Widgets;

constexpr float kGap = 8.0f;
constexpr float kHeaderHeight = 40.0f;
// Two lines of the caption size.
constexpr float kKeyHeight = 44.0f;

// All zeros, because PlaceTriesSheet sets the real rectangle; a new part left out there stays
// without a size.
SceneObject& Part(SceneObject& parent, const std::string& name) {
  return Node(parent, name, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
}

}  // namespace

TriesSheetParts BuildTriesSheet(SceneObject& parent, const GameScreenLook& look) {
  const auto& l = look.layout;
  const auto& c = look.colours;
  TriesSheetParts parts;
  SceneObject& sheet = Part(parent, "TriesPanel");
  parts.sheet = sheet.GetComponent<Runtime::Ui::RectTransform>();
  // The objects stay active but the group starts at zero and deaf to input, so whoever shows the
  // sheet must turn on both flags as well as fade it in.
  parts.group = &Group(sheet, 0.0f);
  parts.group->interactable = false;
  parts.group->blocksPointer = false;
  // A plain fill that hides what lies under it and catches the taps that miss its rows.
  Fill(sheet, c.surface, l.cardRadius, true);

  Label(Part(sheet, "Title"), look.type.body, true, c.text, Runtime::Alignment::Left).text = look.texts.triesTitle;
  SceneObject& close = Part(sheet, "Close");
  Fill(close, c.tryRow, l.triesCloseSize * 0.5f, true);
  parts.close = &close.AddComponent<Runtime::Ui::Button>();
  Picture(Filling(close, "Icon", l.triesCloseSize * 0.2f), look.closeIcon, c.text);

  parts.key = &Label(Part(sheet, "Key"), look.type.caption, false, c.secondaryText, Runtime::Alignment::Left);
  parts.key->wrap = true;
  parts.key->maxLines = 2;
  parts.status = &Label(Part(sheet, "Status"), look.type.body, false, c.secondaryText, Runtime::Alignment::Centre);
  parts.status->wrap = true;

  // The three lists grow together, so one index gives the button, the fill and the text of the
  // same row.
  for (int i = 0; i < TriesSheetParts::rowCount; ++i) {
    SceneObject& row = Part(sheet, "Try" + std::to_string(i));
    parts.rowFills.push_back(&Fill(row, c.tryRow, l.buttonRadius, true));
    parts.rows.push_back(&row.AddComponent<Runtime::Ui::Button>());
    // A long try is drawn smaller rather than broken.
    SceneObject& text = Filling(row, "Text");
    text.GetComponent<Runtime::Ui::RectTransform>()->Stretch(8.0f, 2.0f, 8.0f, 2.0f);
    parts.rowTexts.push_back(&Label(text, look.type.body, false, c.text, Runtime::Alignment::Centre));
  }
  return parts;
}

void PlaceTriesSheet(const TriesSheetParts& parts, const GameScreenLook::Layout& l, const Rect& area) {
  PlaceRect(*parts.sheet, area);
  SceneObject& sheet = parts.sheet->Object();
  const float pad = l.triesPadding;
  const float width = std::max(area.width - 2.0f * pad, 0.0f);
  // The lower edge of the header. With an area 300 high and a padding of 12 it is 300 - 12 - 40 =
  // 248, the key line starts at 248 - 4 - 44 = 200, and the grid gets 200 - 8 - 12 = 180.
  const float headerY = area.height - pad - kHeaderHeight;
  PlaceRect(*sheet.FindChild("Title"), {pad, headerY, std::max(width - l.triesCloseSize - kGap, 0.0f), kHeaderHeight});
  PlaceRect(parts.close->Object(), {pad + width - l.triesCloseSize, headerY + (kHeaderHeight - l.triesCloseSize) * 0.5f,
                                    l.triesCloseSize, l.triesCloseSize});
  const float keyY = headerY - kGap * 0.5f - kKeyHeight;
  PlaceRect(parts.key->Object(), {pad, keyY, width, kKeyHeight});

  // Three lines of two rows share what is left, each as tall as it may be.
  const Rect grid{pad, pad, width, std::max(keyY - kGap - pad, 0.0f)};
  // The status line takes the same rectangle as the rows, so it stands in their place, not beside
  // them.
  PlaceRect(parts.status->Object(), grid);
  // Needs an even rowCount: with seven, index 6 would fall on a fourth line, below the grid.
  constexpr int lines = TriesSheetParts::rowCount / 2;
  // A grid 180 high gives (180 - 16) / 3, about 54.7, cut to tryRowHeight if that is less. The
  // clamp needs tryRowHeight to be zero or more.
  const float rowHeight = std::clamp((grid.height - (lines - 1) * kGap) / lines, 0.0f, l.tryRowHeight);
  const float rowWidth = std::max((width - kGap) * 0.5f, 0.0f);
  const float top = grid.y + grid.height;
  for (int i = 0; i < TriesSheetParts::rowCount; ++i) {
    const int line = i / 2;
    const float x = pad + static_cast<float>(i % 2) * (rowWidth + kGap);
    // Lines are stacked down from the grid's top, so when the height is capped the spare room is
    // left at the bottom.
    const float y = top - static_cast<float>(line + 1) * rowHeight - static_cast<float>(line) * kGap;
    PlaceRect(parts.rows[i]->Object(), {x, y, rowWidth, rowHeight});
  }
}

}  // namespace Kora
