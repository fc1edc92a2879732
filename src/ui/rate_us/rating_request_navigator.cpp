/*
 * Collapses "rate_us" requests into a single flag that Update clears before showing the screen, so
 * several made between two updates show it once.
 */
#include "ui/rate_us/rating_request_navigator.h"

namespace Kora {
namespace {

constexpr std::string_view rateUsId = "rate_us";

}  // namespace

void RatingRequestNavigator::show(std::string_view screenId) {
  if (screenId == rateUsId) {
    pending_ = true;
    return;
  }
  screens_.show(screenId);
}

void RatingRequestNavigator::Update() {
  if (!pending_) return;
  pending_ = false;
  screens_.show(rateUsId);
}

}  // namespace Kora
