#pragma once
// BreakShieldGiftData: the break-shield gift, bought in stages (the rows of BreakShieldGiftCfg).
// Its bought flags are the director-gift word of DirectGiftType::BreakShield that GodRichData
// keeps: stage i is for sale while index i of that word's flag list is 0; before the word has
// arrived no stage is. The entry shows while a stage is for sale: with its icon bit on, or else
// once the role's level and the open-server day reach the row of FunctionIconFlag::BreakShield
// in Config.FunctionIconLimit.
//
// A stage without a configured price has none: it cannot be bought (GetBreakShieldRmb answers
// nothing), rather than at a made-up amount.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/recharge_gift_tables.h"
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
  // The stage's awards (no stage: the first for sale); empty for a missing row.
  AwardList GetBreakShieldAwardCfg(std::optional<int> stage = std::nullopt) const;
  // The stage's price in yuan; nothing for a missing row or a row without one.
  std::optional<int64_t> GetBreakShieldRmb(int stage) const;
  std::vector<int32_t> getRightFashionId(int stage) const;
  std::vector<int32_t> getLeftFashionId(int stage) const;

 private:
  FunOpenCheck fun_open_check_{ViewName::BreakShieldGift, [this] { return IsOpen(); }};
};
