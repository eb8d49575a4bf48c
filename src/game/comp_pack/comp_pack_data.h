#pragma once
// CompPackData: whether the main role has claimed the full-package reward on this device
// (share value "CompPackGetAward" followed by the role's entity id; 1 claimed).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/guide/fun_open_checks.h"

class CompPackData : public Singleton<CompPackData> {
 public:
  CompPackData();
  ~CompPackData();
  CompPackData(const CompPackData&) = delete;
  CompPackData& operator=(const CompPackData&) = delete;

  // The key for the main role; nothing without a main-role id.
  static std::optional<std::string> AwardKey();
  bool IsGetAward() const;
  void SaveGetAward();

 private:
  FunOpenCheck fun_open_check_;
};

// FunOpen:CheckFunOpen (ViewName.CompPack): the window and its HUD icon only on Android, or on a
// phone running from a base package, and only while the reward is not claimed.
bool CheckCompPackFunOpen();

// One cell of the reward grid.
struct CompPackAwardItem {
  int num = 1;
  int item_id = 0;
  int is_bind = 0;
};
// A row of CompPackConfig.awards: an item id and its bind flag (any count is ignored).
struct CompPackAwardRow {
  int id = 0;
  int bind = 0;
};
std::vector<CompPackAwardItem> CompPackAwardList(const std::vector<CompPackAwardRow>& rows);
