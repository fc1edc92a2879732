/*
 * Builds the no-internet panel as a hidden object tree on its own canvas: a dimming layer, and a
 * card with icon, title, text and retry button stacked from the top. The card's height is summed
 * from the same lengths that place its rows, so the two must change together. The finished parts
 * go to the NoInternetBox component, which runs the panel from then on.
 */
#include "ui/network/create_no_internet_box.h"

#include "runtime/canvas/canvas.h"
#include "ui/widgets/screen_layout.h"
#include "ui/widgets/ui_nodes.h"

namespace Chess::Game {

using namespace Kora::Widgets;
using Runtime::Alignment;
using Runtime::SceneObject;

NoInternetBox& CreateNoInternetBox(Runtime::Scene& scene, SceneObject* parent, const PointerInput* input,
                                   Runtime::TweenManager& tweens, const Platform::Reachability& reachability,
                                   const NetworkLook& look) {
  SceneObject& canvasObject = scene.CreateObject("NoInternetCanvas", parent);
  canvasObject.AddComponent<Runtime::Ui::RectTransform>();
  canvasObject.AddComponent<Runtime::Ui::Canvas>(input).sortingOrder = look.sortingOrder;

  const auto& c = look.colours;
  const auto& l = look.layout;
  SceneObject& panel = Filling(canvasObject, "NoInternetBox");
  Runtime::Ui::CanvasGroup& group = Group(panel, 1.0f);
  // The dimmed screen is a hit target: no tap reaches the board or a button behind the panel.
  Fill(Filling(panel, "Dim"), c.dim, 0.0f, true);

  const float width = l.cardWidth - 2.0f * l.cardPadding;
  // Four rows have three gaps between them. The default look gives 64 + 64 + 40 + 64 + 56 + 48 =
  // 336.
  const float height = 2.0f * l.cardPadding + l.iconSize + l.headingHeight + l.bodyHeight + l.buttonHeight + 3.0f * l.gap;
  SceneObject& card = Node(panel, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {l.cardWidth, height});
  Pin(card, {0.5f, 0.5f}, {0.0f, 0.0f}, {l.cardWidth, height});
  Fill(card, c.surface, l.cardRadius).shadow = Runtime::Ui::Shadow{};

  float top = l.cardPadding;
  // Each call places a row at `top` and moves `top` past it, so the order of calls is the order on
  // the card. By default the rows start at 32, 112, 168 and 248; the last ends at 304, one padding
  // above the card's lower edge. A new row also needs its height and a gap in `height`.
  auto row = [&](const char* name, float rowHeight, float rowWidth) -> SceneObject& {
    SceneObject& object = Node(card, name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {rowWidth, rowHeight});
    top += rowHeight + l.gap;
    return object;
  };
  Picture(row("Icon", l.iconSize, l.iconSize), look.icon, c.icon);
  Label(row("Title", l.headingHeight, width), look.type.heading, true, c.text, Alignment::Centre).text = look.texts.title;
  Runtime::Ui::Text& body = Label(row("Body", l.bodyHeight, width), look.type.body, false, c.secondaryText, Alignment::Centre);
  body.text = look.texts.body;
  // Wrapping doesn't enlarge the row: the text has only bodyHeight to fit in.
  body.wrap = true;

  SceneObject& retry = row("Retry", l.buttonHeight, l.buttonWidth);
  Fill(retry, c.accent, l.buttonRadius, true);
  auto& button = retry.AddComponent<Runtime::Ui::Button>();
  Label(Filling(retry, "Label"), look.type.body, true, c.onAccent, Alignment::Centre).text = look.texts.retry;

  // Hidden before the box is added, so it first wakes when it is shown.
  panel.SetActive(false);
  return panel.AddComponent<NoInternetBox>(reachability, tweens, look.motion,
                                           NoInternetBoxParts{&group, card.GetComponent<Runtime::Ui::RectTransform>(), &button});
}

}  // namespace Chess::Game
