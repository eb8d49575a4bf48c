#pragma once
// BreakShieldGiftData: the break-shield gift, bought in stages (the rows of BreakShieldGiftCfg).
// Its bought flags are the director-gift word of DirectGiftType::BreakShield that GodRichData
// keeps: stage i is for sale while index i of that word's flag list is 0; before the word has
// arrived no stage is. The entry shows while a stage is for sale: with its icon bit on, or else
// once the role's level and the open-server day reach the limits of the function-icon table.
#include <cstdint>
#include <optional>
#include <utility>

#include "base/singleton.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class BreakShieldGiftData : public Singleton<BreakShieldGiftData> {
 public:
  BreakShieldGiftData();
  int32_t GetDirectType() const;
  // The number of stages of the table.
  int GetStageLong() const;
  bool IsOpen() const;
  // Whether stage `index` is for sale.
  bool GetCurChargeState(int index) const;
  // (the first stage for sale, true), or (1, false) when no stage is.
  std::pair<int, bool> GetCurChargeState() const;
  // The stage's price in yuan: 1 when its row has none, 98 when there is no such row.
  int64_t GetBreakShieldRmb(int stage) const;

  int limit_level = 0;     // of the function-icon table
  int limit_open_day = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::BreakShieldGift, [this] { return IsOpen(); }};
};
