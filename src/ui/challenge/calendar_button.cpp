#include "ui/challenge/calendar_button.h"

#include "runtime/canvas/composite.h"
#include "ui/widgets/ui_nodes.h"

namespace Kora {

using Runtime::SceneObject;
using Runtime::Vec2;
using namespace Widgets;

Runtime::Ui::Button& FacedButton(SceneObject& object, Chess::Game::Colour face, float radius) {
  Fill(object, face, radius, true);
  return object.AddComponent<Runtime::Ui::Button>();
}

LevelBtn& CalendarDayButton(SceneObject& parent, const ChallengeLook& look) {
  const ChallengeLook::Layout& l = look.layout;
  const ChallengeLook::Colours& c = look.colours;
  SceneObject& object = Node(parent, "0", {0.5f, 0.5f}, {0.0f, 0.0f}, {l.cellSize, l.cellSize});
  // A locked day has its own face colour; the button's usual half-fade would hide it.
  FacedButton(object, c.surface, l.buttonRadius).disabledAlpha = 1.0f;
  // The number over its lock, the tick in a corner, the ring round the face: one picture.
  object.AddComponent<Runtime::Ui::Composite>();
  Label(Filling(object, "Number"), look.type.number, true, c.text, Runtime::Alignment::Centre);
  const Vec2 icon{l.iconSize, l.iconSize};
  // The tick about half its size in from the corner, however small the day is drawn.
  const float corner = 0.45f * l.iconSize;
  Picture(Node(object, "Tick", {1.0f, 1.0f}, {-corner, -corner}, icon), look.icons.tick, c.accent).hitTarget = false;
  Picture(Node(object, "Lock", {0.5f, 0.0f}, {0.0f, 14.0f}, icon), look.icons.lock, c.lockedText).hitTarget = false;
  SceneObject& ring = Filling(object, "Ring");
  Picture(ring, look.icons.ring, c.accent).hitTarget = false;
  ring.SetActive(false);
  auto& button = object.AddComponent<LevelBtn>();
  button.LockedTextColor = c.lockedText;
  button.UnLockedTextColor = c.text;
  button.LockedButtonColor = c.lockedButton;
  button.UnLockedButtonColor = c.surface;
  return button;
}

}  // namespace Kora
