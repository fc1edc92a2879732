#include <gtest/gtest.h>

#include "ui/stats/stats_pages.h"

namespace Kora {
namespace {

using namespace std::chrono;

// The calendar's months: today's first, back to the month of the first day played, at most `most`.
struct MonthsCase {
  const char* story;
  std::vector<local_days> played;
  int most;
  std::vector<year_month> expected;
};

class CalendarMonths : public testing::TestWithParam<MonthsCase> {};

TEST_P(CalendarMonths, RunFromTodaysBackToTheFirstDayPlayed) {
  const local_days today{2027y / 1 / 2};
  EXPECT_EQ(StatsPages::Months(GetParam().played, today, GetParam().most), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarMonths,
    testing::Values(MonthsCase{"nothing played", {}, 12, {2027y / January}},
                    MonthsCase{"across the year's turn", {local_days{2026y / 11 / 30}, local_days{2027y / 1 / 1}}, 12,
                               {2027y / January, 2026y / December, 2026y / November}},
                    MonthsCase{"a year and more ago, cut to the most", {local_days{2025y / 6 / 1}}, 3,
                               {2027y / January, 2026y / December, 2026y / November}},
                    // A clock set back once left a day after today: today's month still comes first.
                    MonthsCase{"a day after today", {local_days{2027y / 3 / 5}}, 12, {2027y / January}}),
    [](const testing::TestParamInfo<MonthsCase>& info) {
      std::string name = info.param.story;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace Kora
