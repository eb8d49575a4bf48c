#pragma once
// LingLongExploreData: a time-limited hunt's first-open flag (1 until its window has been
// opened once, then 0) and its count of treasure rewards that can be taken. The second
// time-limited hunt keeps the same model.
class LingLongExploreData {
 public:
  int GetFirstLogin() const { return first_login; }
  int GetTreasureRemindNum() const { return treasure_remind_num; }
  int first_login = 1;
  int treasure_remind_num = 0;
};
