#pragma once
// LegendRoadData: the legend road's chapters as the server reports them: whether each
// chapter's reward is taken, whether the role has chosen its profession (which also passes
// chapter 3, the profession change) and whether the role's icon-open flags hold the road.
#include <vector>

class LegendRoadData {
 public:
  // The profession-change chapter: passed once the role has a profession.
  static constexpr int kProfChapter = 3;

  // From 1: one more than the leading chapters passed, at most the number of chapters (1 while
  // no chapter is known).
  int GetCurChapter() const;
  // The open-server day count has reached LegendRoadFiveOpenDay of Config.
  bool IsShowFive() const;
  // The road's icon is open and some chapter other than the profession change still has its
  // reward untaken.
  bool IsOpen() const;

  // Reward taken, by chapter from 1 (entry 0 is chapter 1).
  std::vector<bool> reward_taken;
  bool has_profession = false;
  bool icon_open = false;
};
