#include "ui/game_screen/game_screen_builder.h"

#include <algorithm>

#include "runtime/scene.h"
#include "runtime/scene_object.h"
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

// The game screen's texts break at spaces to fit their rectangles: the message bar's explanations
// run to several lines.
Text& Label(SceneObject& object, float size, bool bold, Colour colour, Runtime::Alignment alignment) {
  Text& text = Widgets::Label(object, size, bold, colour, alignment);
  text.wrap = true;
  return text;
}

// Canvas units kept between the caption and the board, and a line's height per unit of type size.
constexpr float kCaptionGap = 4.0f;
constexpr float kLineSpacing = 1.15f;

class Builder {
 public:
  Builder(SceneObject& screen, SceneObject& overlay, const GameScreenLook& look, BoardBand board)
      : screen_(screen), overlay_(overlay), look_(look), l_(look.layout), c_(look.colours), board_(board) {}

  GameScreenParts Build(const Chess::Game::PieceTheme& pieces) {
    TitleRow();
    const float statusTop = board_.bottom + l_.statusGap;
    StatusBanner(statusTop);
    StarsBanner(statusTop);
    const float messageTop = statusTop + l_.statusHeight + l_.messageGap;
    GraphPanel(messageTop);
    MessageBar(messageTop);
    Panels();
    PromotionChoice(pieces);
    return std::move(parts_);
  }

 private:
  float CanvasWidth() const { return screen_.GetComponent<RectTransform>()->Size().x; }
  float Width() const { return CanvasWidth() - 2.0f * l_.margin; }

  void TitleRow() {
    const float side = l_.margin + l_.hintPillWidth + 8.0f;
    const float titleHeight = 56.0f;
    SceneObject& title = Node(screen_, "Title", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -l_.topRowCentre},
                              {CanvasWidth() - 2.0f * side, titleHeight});
    parts_.mateText = &Label(title, look_.type.title, true, c_.text, Runtime::Alignment::Centre);
    parts_.mateText->wrap = false;

    // The caption stays at the type scale's caption size: a long one takes a second line, then ends
    // with "…" rather than shrinking. Where the board stands higher (a tablet's shape) the box rises
    // towards the title, and keeps to the lines it has room for.
    const float titleBottom = l_.topRowCentre + titleHeight * 0.5f;
    const float bottom = std::min(l_.captionCentre + l_.captionHeight * 0.5f, board_.top - kCaptionGap);
    const float top = std::max(titleBottom, bottom - l_.captionHeight);
    SceneObject& caption = Node(screen_, "Provenance", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top},
                                {Width(), std::max(bottom - top, 0.0f)});
    parts_.provenanceText = &Label(caption, look_.type.caption, false, c_.secondaryText, Runtime::Alignment::Centre);
    const int roomFor = static_cast<int>((bottom - top) / (look_.type.caption * kLineSpacing));
    parts_.provenanceText->maxLines = std::clamp(roomFor, 1, std::max(1, static_cast<int>(l_.captionLines)));

    SceneObject& pill = Node(screen_, "HintCounter", {1.0f, 1.0f}, {1.0f, 0.5f}, {-l_.margin, -l_.topRowCentre},
                             {l_.hintPillWidth, l_.hintPillHeight});
    Fill(pill, c_.surface, l_.hintPillHeight * 0.5f);
    parts_.hintCounter = &pill;
    Picture(Node(pill, "Icon", {0.0f, 0.5f}, {14.0f, 0.0f}, {24.0f, 24.0f}), look_.hintIcon, c_.star);
    SceneObject& count = Node(pill, "Count", {1.0f, 0.5f}, {-16.0f, 0.0f}, {40.0f, l_.hintPillHeight});
    parts_.hintCounterText = &Label(count, look_.type.body, true, c_.text, Runtime::Alignment::Right);
  }

  // A banner resting at anchored position 0 in a slot of its own under the board, so that it slides
  // relative to where it belongs.
  SceneObject& Band(const std::string& name, float top, float height) {
    SceneObject& slot = Node(screen_, name + "Slot", {0.5f, 1.0f}, {0.0f, -top}, {Width(), height});
    return Node(slot, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {Width(), height});
  }

  void StatusBanner(float top) {
    SceneObject& banner = Band("MoveToText", top, l_.statusHeight);
    parts_.moveToText = banner.GetComponent<RectTransform>();
    parts_.moveToGroup = &Group(banner, 1.0f);
    SceneObject& line = Node(banner, "WhatToMove", {0.0f, 0.5f}, {0.0f, 0.0f}, {Width() * 0.6f, l_.statusHeight});
    parts_.whatToMoveText = &Label(Filling(line, "Text"), look_.type.body, false, c_.text, Runtime::Alignment::Left);
    for (auto [name, slot] : {std::pair{"MateMovesMade", &parts_.MateMovesMade},
                              {"ChallengeMovesMade", &parts_.challengeMovesMade}}) {
      SceneObject& counter = Node(banner, name, {1.0f, 0.5f}, {0.0f, 0.0f}, {Width() * 0.35f, l_.statusHeight});
      *slot = &Label(counter, look_.type.body, true, c_.secondaryText, Runtime::Alignment::Right);
    }
  }

  void StarsBanner(float top) {
    SceneObject& banner = Band("StarsPanel", top, l_.statusHeight);
    parts_.StarsPanel = banner.GetComponent<RectTransform>();
    parts_.starsGroup = &Group(banner, 0.0f);
    SceneObject& empty = Filling(banner, "EmptyStars");
    SceneObject& earned = Filling(banner, "Stars");
    parts_.starsContainer = &earned;
    for (int i = 0; i < 3; ++i) {
      const float x = (static_cast<float>(i) - 1.0f) * (l_.starSize + l_.starSpacing);
      const Vec2 size{l_.starSize, l_.starSize};
      Picture(Node(empty, "Empty" + std::to_string(i), {0.5f, 0.5f}, {x, 0.0f}, size), look_.emptyStarIcon, c_.emptyStar);
      Picture(Node(earned, "Star" + std::to_string(i), {0.5f, 0.5f}, {x, 0.0f}, size), look_.starIcon, c_.star);
    }
  }

  void GraphPanel(float top) {
    SceneObject& panel = Band("GraphPanel", top, l_.messageHeight);
    Fill(panel, c_.graphPanel, l_.buttonRadius);
    parts_.graphPanel = panel.GetComponent<RectTransform>();
    parts_.graphGroup = &Group(panel, 0.0f);
  }

  void MessageBar(float top) {
    SceneObject& panel = Band("MessagePanel", top, l_.messageHeight);
    parts_.messagePanel = panel.GetComponent<RectTransform>();
    parts_.messageGroup = &Group(panel, 0.0f);
    parts_.messageBorder = &Fill(Filling(panel, "Border"), c_.negative, l_.buttonRadius);
    Fill(Filling(panel, "Inner", l_.messageBorder), c_.surface, l_.buttonRadius - l_.messageBorder);
    parts_.messageText = &Label(Filling(panel, "Text", 8.0f), look_.type.message, true, c_.negative,
                                Runtime::Alignment::Centre);
  }

  void Panels() {
    const float height = l_.buttonSize + l_.buttonLabelHeight;
    SceneObject& slot = Node(screen_, "Panels", {0.5f, 0.0f}, {0.0f, l_.panelBottom}, {Width(), height});
    for (const PanelLook& panelLook : look_.panels) {
      SceneObject& panel = Node(slot, panelLook.name, {0.5f, 0.5f}, {0.0f, height + 10.0f}, {Width(), height});
      CanvasGroup& group = Group(panel, 0.0f);
      group.interactable = false;
      group.blocksPointer = false;
      const int count = static_cast<int>(panelLook.buttons.size());
      for (int i = 0; i < count; ++i) RoundButton(panel, panelLook.buttons[i], (i + 0.5f) / count, Width() / count);
      parts_.pops.push_back({panelLook.name, panel.GetComponent<RectTransform>(), &group});
    }
  }

  void RoundButton(SceneObject& panel, const PanelButtonLook& entry, float across, float cellWidth) {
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
    SceneObject& label = Node(object, "Label", {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -4.0f}, {cellWidth, l_.buttonLabelHeight});
    Label(label, look_.type.caption, false, c_.secondaryText, Runtime::Alignment::Centre).text = entry.label;
  }

  void PromotionChoice(const Chess::Game::PieceTheme& pieces) {
    SceneObject& choice = Filling(overlay_, "PromotionChoice");
    CanvasGroup& group = Group(choice, 0.0f);
    group.interactable = false;
    group.blocksPointer = false;
    parts_.promotionPopUp = {"Promotion", choice.GetComponent<RectTransform>(), &group};
    // The dimmed screen catches every tap: nothing else is played while the piece is chosen.
    Fill(Filling(choice, "Dim"), c_.dim, 0.0f, true);

    const float boardCentre = (board_.top + board_.bottom) * 0.5f;
    SceneObject& card = Node(choice, "Card", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -boardCentre},
                             {l_.promotionCardWidth, l_.promotionCardHeight});
    Fill(card, c_.surface, l_.cardRadius, true).shadow = Shadow{};
    card.SetLocalScale(look_.motion.promotionClosedScale);
    parts_.promotionCard = card.GetComponent<RectTransform>();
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
  BoardBand board_;
  GameScreenParts parts_;
};

}  // namespace

GameScreenParts BuildGameScreenParts(SceneObject& screen, SceneObject& overlay, const GameScreenLook& look,
                                     BoardBand board, const Chess::Game::PieceTheme& pieces) {
  return Builder(screen, overlay, look, board).Build(pieces);
}

}  // namespace Kora
