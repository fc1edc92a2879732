#pragma once

namespace Kora {

// The calendar's arithmetic over the challenge catalogue: its pages of 20, and the page to open on.
struct CalendarPages {
  static constexpr int buttonsPerPage = 20;

  int challengeCount = 0;

  // At least one page, so an empty catalogue still shows an (empty) page.
  int PageCount() const;
  // The page of the last open challenge: open challenges 1…20 are on page 0, 21…40 on page 1.
  int OpeningPage(int openChallenges) const;
};

// What a challenge button shows: a locked one takes no input and never carries the tick. A button
// past the catalogue (a page of an empty one) stays locked even in debug mode.
struct CalendarButtonState {
  bool locked = false;
  bool ticked = false;

  static CalendarButtonState Of(int index, int openChallenges, bool debugMode, bool solved, int challengeCount) {
    const bool locked = (index >= openChallenges && !debugMode) || index >= challengeCount;
    return {locked, !locked && solved};
  }
  bool operator==(const CalendarButtonState&) const = default;
};

}  // namespace Kora
