#pragma once
// ExploreData: the treasure hunt's first-login flag (1 until the hunt window has been opened
// once, then 0) and the remind counts of the hunt's parts.
class ExploreData {
 public:
  int GetIsFirstLogin() const { return is_first_login; }
  int is_first_login = 1;
  // The hunt's parts' reminders together (warehouse, points shop, ...).
  int parts_remind = 0;
};
