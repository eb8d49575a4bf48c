#pragma once
// GiftDirectPurchaseData: the direct purchases as the last SCDirectBuyGiftState reported them.
// The offer is open while nState is above 0; the free gift is claimed once its state is above
// 0; bit i - 1 of the daily (weekly) word marks the daily (weekly) row with index i bought; the
// two stage awards choose which award set ("awards" + n) the daily rows and the weekly-award
// rows give. Before the first message the offer is closed, nothing is bought and both stage
// awards read 1.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "config/server/recharge_gift_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

struct SCDirectBuyGiftState;

namespace RemindName {
inline constexpr const char* GiftDirectPurchase = "GiftDirectPurchase";
}  // namespace RemindName

class GiftDirectPurchaseData : public Singleton<GiftDirectPurchaseData> {
 public:
  enum BuyType : int { Free = 0, Daily = 1, Week = 2 };
  // A configured row copied with its buy type.
  struct GiftRow {
    DirectBuyGiftRow row;
    int nType = Daily;
  };

  GiftDirectPurchaseData();

  // The rows of a buy type (Daily or Week), copied from the table on first use; empty for
  // another type or before the table is loaded.
  const std::vector<GiftRow>& GetDataByType(int type);
  // The free gift list (its first entry is the free gift).
  AwardList GetFreeGift() const;
  // Free: the free state; Daily, Week: 1 when bit index - 1 of that type's word is set, else 0;
  // -1 for another type.
  int64_t GetBuyInfo(int type, int index) const;
  // Stores the free state and the two words (a word that is not 32 bits is refused with a
  // line, and the old one kept).
  void SetBuyInfo(const SCDirectBuyGiftState& msg);
  // The stored word of a type (0 while unset).
  int64_t GetBuyInfoWord(int type) const {
    auto it = buy_data.find(type);
    return it == buy_data.end() ? 0 : it->second;
  }
  bool GetIsOpen() const { return nState > 0; }
  void SetState(int n) { nState = n; }
  void SetStageAward(int daily, int weekly);
  int GetStateAward() const { return state_award; }
  int GetWeekStateAward() const { return state_award_week.value_or(1); }
  // The award list of a row: its awards at the stage award of its kind (the weekly one for a
  // row with isWeek 1); empty when the row has no such set.
  AwardList GetRowAwards(const GiftRow& row) const;
  // 1 while the free gift is not claimed (also before the first message).
  int GetRemindNum() const { return GetBuyInfo(Free, 0) <= 0 ? 1 : 0; }

  int nState = 0;
  std::map<int, int64_t> buy_data;  // by buy type
  int state_award = 1;
  std::optional<int> state_award_week;

 private:
  std::map<int, std::vector<GiftRow>> cfg_data;
  FunOpenCheck fun_open_check_{ViewName::GiftDirectPurchase, [this] { return GetIsOpen(); }};
};

// The worth a row's awards show: per award of type 0, its count times 100 for item 354, 500 for
// 355, 1000 for 356 and 50 for 357; others add nothing.
int64_t DirectGiftWorth(const AwardList& awards);
