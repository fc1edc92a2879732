/*
 * Rounds the page count up, so 41 challenges need 60 / 20 = 3 pages, and clamps the opening page.
 */
#include "ui/challenge/calendar_pages.h"

#include <algorithm>

namespace Kora {

int CalendarPages::PageCount() const { return std::max(1, (challengeCount + buttonsPerPage - 1) / buttonsPerPage); }

int CalendarPages::OpeningPage(int openChallenges) const {
  return std::clamp((openChallenges - 1) / buttonsPerPage, 0, PageCount() - 1);
}

}  // namespace Kora
