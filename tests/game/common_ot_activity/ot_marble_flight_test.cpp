// The marble board's ball flight from the one path table, with a seeded source: the rise, the
// fixed and random starts, the catch-all holes of index 10 (and above 35), no flight for an
// index of 0 or below.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/common_new_activity/marble_flight.h"

namespace {

std::pair<float, float> End(const MarbleFlight& f) { return {f.legs.back().to.x, f.legs.back().to.y}; }

TEST(MarbleFlight, TheRiseThenTheFallIntoTheHoleOfTheIndex) {
  RandomSource random(7);
  struct Case {
    int index;
    std::pair<float, float> end;
    size_t legs;
  } cases[] = {{1, {400, 365}, 2}, {2, {510, 365}, 2}, {3, {335, 240}, 2}, {4, {460, 240}, 2},
               {5, {560, 240}, 2}, {6, {370, 150}, 3}, {7, {426, 150}, 4}, {8, {476, 150}, 4}, {9, {535, 150}, 3}};
  for (const Case& c : cases) {
    const auto f = MarbleFlightOf(c.index, random);
    ASSERT_TRUE(f) << c.index;
    EXPECT_EQ(f->rise_to.x, 646) << c.index;
    EXPECT_EQ(f->rise_to.y, 450) << c.index;
    EXPECT_EQ(f->rise_seconds, 0.5f);
    EXPECT_GE(f->rise_rate, 1.1f - 1e-6f);
    EXPECT_LE(f->rise_rate, 2.5f + 1e-6f);
    EXPECT_EQ(End(*f), c.end) << c.index;
    EXPECT_EQ(f->legs.size(), c.legs) << c.index;
  }
  // Fixed starts: hole 4 its own point and legs of 0.075 s then 0.5 s; hole 9 start 3.
  const auto four = MarbleFlightOf(4, random);
  EXPECT_EQ(four->start.x, 466);
  EXPECT_EQ(four->start.y, 480);
  EXPECT_EQ(four->legs[0].seconds, 0.075f);
  EXPECT_EQ(four->legs[1].seconds, 0.5f);
  const auto nine = MarbleFlightOf(9, random);
  EXPECT_EQ(nine->start.x, 571);
  EXPECT_EQ(nine->start.y, 460);
  for (int index : {0, -3}) EXPECT_FALSE(MarbleFlightOf(index, random)) << index;
}

TEST(MarbleFlight, AnUpperHoleStartsAtAnyOfTheThreePointsByTheSource) {
  RandomSource random(11);
  std::set<float> starts;
  for (int i = 0; i < 60; ++i) starts.insert(MarbleFlightOf(1, random)->start.x);
  EXPECT_EQ(starts, (std::set<float>{346, 456, 571}));
  // The page's own source: the same seed, the same starts; no other generator is touched.
  RandomSource a(3), b(3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(MarbleFlightOf(2, a)->start.x, MarbleFlightOf(2, b)->start.x);
}

TEST(MarbleFlight, IndexTenAndAboveThirtyFiveLandInTheCatchAllHoles) {
  for (int index : {10, 35, 36, 99}) {
    RandomSource random(5);
    int left = 0, right = 0;
    for (int i = 0; i < 400; ++i) {
      const auto f = MarbleFlightOf(index, random);
      ASSERT_TRUE(f) << index;
      if (End(*f) == std::pair<float, float>{312, 150}) ++left;
      else if (End(*f) == std::pair<float, float>{605, 150}) ++right;
      else ADD_FAILURE() << index << " ends at " << End(*f).first << ", " << End(*f).second;
    }
    EXPECT_GT(left, 150) << index << ": about half at the bottom-left hole";
    EXPECT_GT(right, 150) << index;
  }
}

}  // namespace
