#include "move_typing_keys.h"

#include <cctype>
#include <string_view>

#include "players/human_player.h"
#include "players/typed_move.h"
#include "puzzle/game/game_manager.h"

namespace Zelvar {
namespace {

// The keys a move is written with, as the keyboard names them: files and piece letters, ranks,
// castling's "o" and "0", and the signs of a capture, a promotion and castling.
constexpr std::string_view kMoveKeys = "abcdefghnrqkox012345678=-";
constexpr int kLongestMove = 8;

bool EnterWentDown(const Runtime::Input& input) {
  return input.KeyWentDown("return") || input.KeyWentDown("keypad enter");
}

}  // namespace

void MoveTypingKeys::Update() {
  if (!game_) return;
  if (!typingApplies_()) {
    if (box_->TypedMoveShown()) box_->HideTypedMove();
    typed_.clear();
    return;
  }
  if (!box_->TypedMoveShown()) {
    // Closed by the back key, or never opened.
    typed_.clear();
    if (EnterWentDown(input_) && PersonToMove()) box_->ShowTypedMove(typed_, false);
    return;
  }
  if (EnterWentDown(input_)) {
    Play();
    return;
  }
  Type();
}

bool MoveTypingKeys::PersonToMove() const {
  return game_->Undecided() && game_->isPlaying && dynamic_cast<Chess::Game::HumanPlayer*>(game_->playerToMove);
}

void MoveTypingKeys::Type() {
  const std::string before = typed_;
  if (input_.KeyWentDown("backspace") && !typed_.empty()) typed_.pop_back();
  const bool shift = input_.KeyHeld("left shift") || input_.KeyHeld("right shift");
  for (const char key : kMoveKeys) {
    if (!input_.KeyWentDown(std::string(1, key)) || static_cast<int>(typed_.size()) >= kLongestMove) continue;
    typed_ += shift ? static_cast<char>(std::toupper(static_cast<unsigned char>(key))) : key;
  }
  if (typed_ != before) box_->ShowTypedMove(typed_, false);
}

void MoveTypingKeys::Play() {
  const Chess::Move move = PersonToMove() ? Chess::Game::TypedMove::Read(game_->board, typed_)
                                                : Chess::Move::InvalidMove();
  if (move.IsInvalid()) {
    box_->ShowTypedMove(typed_, true);
    return;
  }
  const int promotion = Chess::Game::TypedMove::PromotionChoice(typed_);
  box_->HideTypedMove();
  typed_.clear();
  game_->playerToMove->DoMove(move);
  // The person's promotion waits on the choice; the piece typed answers it.
  if (move.IsPromotion() && promotion >= 0 && !game_->isPlaying) game_->SelectPromotion(promotion);
}

}  // namespace Zelvar
