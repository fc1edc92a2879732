#include "ui/game_screen/game_screen_builder.h"

#include <algorithm>

#include "runtime/canvas/composite.h"
#include "runtime/scene.h"
#include "runtime/scene_object.h"
#include "ui/game_screen/game_screen_layout.h"
#include "ui/widgets/screen_layout.h"
#include "ui/widgets/ui_nodes.h"

namespace Kora {
namespace {

using Chess::Game::Colour;
using Runtime::SceneObject;
using Runtime::Vec2;
using namespace Runtime::Ui;

using Widgets::Fill;
using Widgets::Filling;
using Widgets::Group;
using Widgets::Node;
using Widgets::Picture;
using Widgets::PlaceRect;

// The game screen's texts break at spaces to fit their rectangles: the message bar's explanations
// run to several lines.
Text& Label(SceneObject& object, float size, bool bold, Colour colour, Runtime::Alignment alignment) {
  Text& text = Widgets::Label(object, size, bold, colour, alignment);
  text.wrap = true;
  return text;
}

// Where a win's line of tags lies in the message bar: two lines of the caption size at its foot.
constexpr float kDetailInset = 12.0f;
constexpr float kDetailHeight = 40.0f;
constexpr float kDetailBottom = 6.0f;

// Between a round button and its caption.
constexpr float kCaptionGap = 4.0f;
// How wide a caption's box is, in shares of its button's part of the row.
constexpr float kCaptionReach = 1.5f;

// A node that its slot's width stretches across, at `height`, resting at anchored position 0 in the
// slot's middle: the banners and panels slide up and down from there.
SceneObject& Across(SceneObject& slot, std::string name, float height, float restingY = 0.0f) {
  SceneObject& object = slot.GetScene().CreateObject(std::move(name), &slot);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  rect.SetSizeDelta({0.0f, height});
  rect.SetAnchoredPosition({0.0f, restingY});
  return object;
}

// What the layout moves: the slots the banners and panels rest in, the title row, the round
// buttons' captions, the promotion card; and where the board's world box lies, for the camera.
struct Placed {
  RectTransform* title = nullptr;
  RectTransform* caption = nullptr;
  RectTransform* hintPill = nullptr;
  RectTransform* status = nullptr;
  RectTransform* moveList = nullptr;
  RectTransform* band = nullptr;
  RectTransform* panels = nullptr;
  RectTransform* promotionCard = nullptr;
  TriesSheetParts tries;
  // Each panel's button captions, as wide as a button's share of the row.
  std::vector<std::vector<RectTransform*>> captions;
  Vec2 boardWorldCentre;
  float boardWorldSide = 0.0f;
  const Chess::Game::BoardSettingsPort* boardSettings = nullptr;
};

class Builder {
 public:
  Builder(SceneObject& screen, SceneObject& overlay, const GameScreenLook& look, const Chess::Game::BoardGeometry& board,
          const Chess::Game::BoardSettingsPort* boardSettings)
      : screen_(screen), overlay_(overlay), look_(look), l_(look.layout), c_(look.colours) {
    placed_.boardWorldCentre = board.BoardCentre();
    placed_.boardWorldSide = board.BoardSide();
    placed_.boardSettings = boardSettings;
  }

  GameScreenParts Build(const Chess::Game::PieceTheme& pieces) {
    TitleRow();
    Status();
    MoveList();
    Band();
    Panels();
    parts_.tries = BuildTriesSheet(screen_, look_);
    placed_.tries = parts_.tries;
    PromotionChoice(pieces);
    Widgets::FollowShape(screen_, [placed = placed_, layout = l_, &screen = screen_](const CanvasShape& shape) {
      Place(placed, layout, shape, screen);
    });
    return std::move(parts_);
  }

 private:
  static void Place(const Placed& placed, const GameScreenLook::Layout& l, const CanvasShape& shape, SceneObject& screen) {
    const bool labelsOutside =
        placed.boardSettings && placed.boardSettings->Current().coordinates == Chess::Game::Coordinates::Outside;
    const GameScreenLayout layout =
        LayOutGameScreen(l, shape, labelsOutside ? Chess::Game::BoardGeometry::outsideLabelBand : 0.0f);
    PlaceRect(*placed.title, layout.title);
    PlaceRect(*placed.caption, layout.caption);
    PlaceRect(*placed.hintPill, layout.hintPill);
    PlaceRect(*placed.status, layout.status);
    PlaceRect(*placed.moveList, layout.moveList);
    PlaceRect(*placed.band, layout.band);
    PlaceRect(*placed.panels, layout.panels);
    // The Tries panel takes the rows under the board (lying, the column's), from the status row down.
    PlaceTriesSheet(placed.tries, l,
                    {layout.status.x, layout.panels.y, layout.status.width,
                     layout.status.y + layout.status.height - layout.panels.y});
    // A caption may reach past its button's share of the row into the neighbours' (a long word beside
    // short ones in a row of six); the layout audit sees to it that no two captions' letters meet.
    for (const auto& captions : placed.captions)
      for (RectTransform* caption : captions)
        caption->SetSizeDelta({kCaptionReach * layout.panels.width / static_cast<float>(captions.size()),
                               l.buttonLabelHeight - kCaptionGap});
    // The choice's card stands over the middle of the board, inside the safe rectangle where the
    // board is narrower than the card (lying, with the larger text's wider side column).
    const float cardLeft = std::clamp(layout.board.Centre().x - l.promotionCardWidth * 0.5f, shape.safe.x,
                                      std::max(shape.safe.x, shape.safe.x + shape.safe.width - l.promotionCardWidth));
    const Rect card{cardLeft, layout.board.Centre().y - l.promotionCardHeight * 0.5f, l.promotionCardWidth,
                    l.promotionCardHeight};
    PlaceRect(*placed.promotionCard, card);
    // The camera shows the board's world box where the screen rests; the world rides along with
    // the screen as it slides.
    const Canvas* canvas = Widgets::CanvasOf(screen);
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    screen.GetScene().MainCamera().Frame(placed.boardWorldCentre, placed.boardWorldSide,
                                         {layout.squares.Centre().x * scale, layout.squares.Centre().y * scale},
                                         layout.squares.width * scale);
  }

  SceneObject& Slot(const std::string& name) { return Node(screen_, name, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}); }

  void TitleRow() {
    SceneObject& title = Slot("Title");
    placed_.title = title.GetComponent<RectTransform>();
    parts_.mateText = &Label(title, look_.type.title, true, c_.text, Runtime::Alignment::Centre);
    parts_.mateText->wrap = false;

    // The caption stays at the type scale's caption size: a long one takes a second line, then ends
    // with "…" rather than shrinking.
    SceneObject& caption = Slot("Provenance");
    placed_.caption = caption.GetComponent<RectTransform>();
    parts_.provenanceText = &Label(caption, look_.type.caption, false, c_.secondaryText, Runtime::Alignment::Centre);
    parts_.provenanceText->maxLines = static_cast<int>(l_.captionLines);

    SceneObject& pill = Slot("HintCounter");
    placed_.hintPill = pill.GetComponent<RectTransform>();
    Fill(pill, c_.surface, l_.hintPillHeight * 0.5f);
    parts_.hintCounter = &pill;
    Picture(Node(pill, "Icon", {0.0f, 0.5f}, {14.0f, 0.0f}, {24.0f, 24.0f}), look_.hintIcon, c_.star);
    SceneObject& count = Node(pill, "Count", {1.0f, 0.5f}, {-16.0f, 0.0f}, {40.0f, l_.hintPillHeight});
    parts_.hintCounterText = &Label(count, look_.type.body, true, c_.text, Runtime::Alignment::Right);
  }

  // The row under the board: the side-to-move banner with the move counters, and the stars banner
  // that takes its place after a win.
  void Status() {
    SceneObject& slot = Slot("StatusSlot");
    placed_.status = slot.GetComponent<RectTransform>();
    SceneObject& banner = Across(slot, "MoveToText", l_.statusHeight);
    parts_.moveToText = banner.GetComponent<RectTransform>();
    parts_.moveToGroup = &Group(banner, 1.0f);
    SceneObject& line = Node(banner, "WhatToMove", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    line.GetComponent<RectTransform>()->SetAnchors({0.0f, 0.0f}, {0.6f, 1.0f});
    parts_.whatToMoveText = &Label(Filling(line, "Text"), look_.type.body, false, c_.text, Runtime::Alignment::Left);
    for (auto [name, slot] : {std::pair{"MateMovesMade", &parts_.MateMovesMade},
                              {"ChallengeMovesMade", &parts_.challengeMovesMade}}) {
      SceneObject& counter = Node(banner, name, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
      counter.GetComponent<RectTransform>()->SetAnchors({0.65f, 0.0f}, {1.0f, 1.0f});
      *slot = &Label(counter, look_.type.body, true, c_.secondaryText, Runtime::Alignment::Right);
    }

    SceneObject& stars = Across(slot, "StarsPanel", l_.statusHeight);
    // An earned star lies over its empty one: one picture, which the win now stays on.
    stars.AddComponent<Composite>();
    parts_.StarsPanel = stars.GetComponent<RectTransform>();
    parts_.starsGroup = &Group(stars, 0.0f);
    SceneObject& empty = Filling(stars, "EmptyStars");
    SceneObject& earned = Filling(stars, "Stars");
    parts_.starsContainer = &earned;
    for (int i = 0; i < 3; ++i) {
      const float x = (static_cast<float>(i) - 1.0f) * (l_.starSize + l_.starSpacing);
      const Vec2 size{l_.starSize, l_.starSize};
      Picture(Node(empty, "Empty" + std::to_string(i), {0.5f, 0.5f}, {x, 0.0f}, size), look_.emptyStarIcon, c_.emptyStar);
      Picture(Node(earned, "Star" + std::to_string(i), {0.5f, 0.5f}, {x, 0.0f}, size), look_.starIcon, c_.star);
    }
  }

  // The row of the game's moves: a step button at each end, the moves between them.
  void MoveList() {
    SceneObject& slot = Slot("MoveList");
    placed_.moveList = slot.GetComponent<RectTransform>();
    Fill(slot, c_.graphPanel, l_.buttonRadius);
    const float side = l_.stepButtonSize;
    const float inset = (l_.moveListHeight - side) * 0.5f;
    parts_.moveList.back = &StepButton(slot, "previousMove", {0.0f, 0.5f}, {inset, 0.0f}, 180.0f);
    parts_.moveList.forward = &StepButton(slot, "nextMove", {1.0f, 0.5f}, {-inset, 0.0f}, 0.0f);
    SceneObject& strip = slot.GetScene().CreateObject("Moves", &slot);
    strip.AddComponent<RectTransform>().Stretch(side + 2.0f * inset, 0.0f, side + 2.0f * inset, 0.0f);
    parts_.moveList.strip = &strip;
  }

  Button& StepButton(SceneObject& row, const std::string& action, Vec2 anchor, Vec2 position, float turn) {
    SceneObject& object = Node(row, action, anchor, position, {l_.stepButtonSize, l_.stepButtonSize});
    Fill(object, c_.surface, l_.stepButtonSize * 0.5f, true);
    auto& button = object.AddComponent<Button>();
    parts_.buttons.push_back({action, &button});
    SceneObject& icon = Node(object, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {l_.iconSize * 0.8f, l_.iconSize * 0.8f});
    icon.GetComponent<RectTransform>()->SetRotation(turn);
    Picture(icon, look_.stepForwardIcon, c_.text);
    return button;
  }

  // The score graph and the message bar, which comes over it with a game's result.
  void Band() {
    SceneObject& slot = Slot("BandSlot");
    placed_.band = slot.GetComponent<RectTransform>();
    SceneObject& graph = Filling(slot, "GraphPanel");
    Fill(graph, c_.graphPanel, l_.buttonRadius);
    parts_.graphPanel = graph.GetComponent<RectTransform>();
    parts_.graphGroup = &Group(graph, 0.0f);

    SceneObject& panel = Filling(slot, "MessagePanel");
    // Its border is a ring of two fills, one inside the other.
    panel.AddComponent<Composite>();
    parts_.messagePanel = panel.GetComponent<RectTransform>();
    parts_.messageGroup = &Group(panel, 0.0f);
    parts_.messageBorder = &Fill(Filling(panel, "Border"), c_.negative, l_.buttonRadius);
    Fill(Filling(panel, "Inner", l_.messageBorder), c_.surface, l_.buttonRadius - l_.messageBorder);
    parts_.messageText = &Label(Filling(panel, "Text", 8.0f), look_.type.message, true, c_.negative,
                                Runtime::Alignment::Centre);
    SceneObject& detail = Filling(panel, "Detail");
    auto& detailRect = *detail.GetComponent<RectTransform>();
    detailRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    detailRect.SetPivot({0.5f, 0.0f});
    detailRect.SetSizeDelta({-2.0f * kDetailInset, kDetailHeight});
    detailRect.SetAnchoredPosition({0.0f, kDetailBottom});
    parts_.messageDetail = &Label(detail, look_.type.caption, false, c_.text, Runtime::Alignment::Centre);
    parts_.messageDetail->maxLines = 2;
    detail.SetActive(false);
  }

  void Panels() {
    const float height = l_.buttonSize + l_.buttonLabelHeight;
    SceneObject& slot = Slot("Panels");
    placed_.panels = slot.GetComponent<RectTransform>();
    for (const PanelLook& panelLook : look_.panels) {
      SceneObject& panel = Across(slot, panelLook.name, height, height + 10.0f);
      CanvasGroup& group = Group(panel, 0.0f);
      group.interactable = false;
      group.blocksPointer = false;
      const int count = static_cast<int>(panelLook.buttons.size());
      std::vector<RectTransform*> captions;
      for (int i = 0; i < count; ++i) captions.push_back(&RoundButton(panel, panelLook.buttons[i], (i + 0.5f) / count));
      placed_.captions.push_back(std::move(captions));
      parts_.pops.push_back({panelLook.name, panel.GetComponent<RectTransform>(), &group});
    }
  }

  // The button at `across` (a share of the panel's width), and its caption under it.
  RectTransform& RoundButton(SceneObject& panel, const PanelButtonLook& entry, float across) {
    SceneObject& object = Node(panel, entry.action, {across, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                               {l_.buttonSize, l_.buttonSize});
    Fill(object, entry.primary ? c_.accent : c_.surface, l_.buttonSize * 0.5f, true);
    auto& button = object.AddComponent<Button>();
    parts_.buttons.push_back({entry.action, &button});
    const Colour ink = entry.primary ? c_.onAccent : c_.text;
    const Vec2 iconSize{l_.iconSize, l_.iconSize};
    Picture(Node(object, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, iconSize), entry.icon, ink);
    if (entry.action == "bookmark") {
      SceneObject& tick = Node(object, "Tick", {0.5f, 0.5f}, {0.0f, 0.0f}, iconSize);
      Picture(tick, look_.bookmarkTickIcon, entry.primary ? c_.onAccent : c_.accent);
      tick.SetActive(false);
      parts_.bookMarkTicks.push_back(&tick);
    }
    // Under the button, a little apart from it, within the panel's height.
    SceneObject& label = Node(object, "Label", {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -kCaptionGap},
                              {l_.buttonSize, l_.buttonLabelHeight - kCaptionGap});
    Label(label, look_.type.caption, false, c_.secondaryText, Runtime::Alignment::Centre).text = entry.label;
    return *label.GetComponent<RectTransform>();
  }

  void PromotionChoice(const Chess::Game::PieceTheme& pieces) {
    SceneObject& choice = Filling(overlay_, "PromotionChoice");
    CanvasGroup& group = Group(choice, 0.0f);
    group.interactable = false;
    group.blocksPointer = false;
    parts_.promotionPopUp = {"Promotion", choice.GetComponent<RectTransform>(), &group};
    // The dimmed screen catches every tap: nothing else is played while the piece is chosen.
    Fill(Filling(choice, "Dim"), c_.dim, 0.0f, true);

    SceneObject& card = Node(choice, "Card", {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                             {l_.promotionCardWidth, l_.promotionCardHeight});
    Fill(card, c_.surface, l_.cardRadius, true).shadow = Shadow{};
    card.SetLocalScale(look_.motion.promotionClosedScale);
    parts_.promotionCard = card.GetComponent<RectTransform>();
    placed_.promotionCard = parts_.promotionCard;
    SceneObject& title = Node(card, "Title", {0.5f, 1.0f}, {0.0f, -20.0f}, {l_.promotionCardWidth - 48.0f, 32.0f});
    Label(title, look_.type.body, true, c_.text, Runtime::Alignment::Centre).text = look_.texts.promotionTitle;

    const float tile = l_.promotionChoiceSize;
    const float gap = (l_.promotionCardWidth - 48.0f - 4.0f * tile) / 3.0f;
    SceneObject& container = Node(card, "P_Container", {0.5f, 0.0f}, {0.0f, 24.0f}, {4.0f * tile + 3.0f * gap, tile});
    parts_.P_Container = &container;
    // The order the game's promotion index names: queen, rook, bishop, knight.
    const Chess::Game::PieceSprites* sides[] = {&pieces.whitePieces, &pieces.blackPieces};
    const Runtime::Sprite Chess::Game::PieceSprites::* kinds[] = {
        &Chess::Game::PieceSprites::queen, &Chess::Game::PieceSprites::rook, &Chess::Game::PieceSprites::bishop,
        &Chess::Game::PieceSprites::knight};
    for (int i = 0; i < 4; ++i) {
      SceneObject& option = Node(container, "Choice" + std::to_string(i), {0.0f, 0.5f},
                                 {static_cast<float>(i) * (tile + gap), 0.0f}, {tile, tile});
      Fill(option, c_.choiceTile, l_.buttonRadius, true);
      parts_.promotionButtons.push_back(&option.AddComponent<Button>());
      const char* names[] = {"white", "black"};
      for (int side = 0; side < 2; ++side) {
        SceneObject& piece = Filling(option, names[side], tile * 0.08f);
        Picture(piece, (sides[side]->*kinds[i]).file, Colour::White());
      }
    }
  }

  SceneObject& screen_;
  SceneObject& overlay_;
  const GameScreenLook& look_;
  const GameScreenLook::Layout& l_;
  const GameScreenLook::Colours& c_;
  Placed placed_;
  GameScreenParts parts_;
};

}  // namespace

GameScreenParts BuildGameScreenParts(SceneObject& screen, SceneObject& overlay, const GameScreenLook& look,
                                     const Chess::Game::BoardGeometry& board, const Chess::Game::PieceTheme& pieces,
                                     const Chess::Game::BoardSettingsPort* boardSettings) {
  return Builder(screen, overlay, look, board, boardSettings).Build(pieces);
}

}  // namespace Kora
