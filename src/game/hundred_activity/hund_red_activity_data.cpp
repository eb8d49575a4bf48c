/*
 * Answers the window's and reminders' questions from two sources: the records the server last
 * sent, held in data_list, and the current config table. Info messages come in through
 * SetHundRedActivityData, and each getter then joins the record with the table at the moment it is
 * asked, so apart from the boss-collection rows no derived result is kept. A missing record is a
 * normal state with its own answer, such as 0, an empty list or nullopt. The boss collection has
 * no record here and is judged by the bag. Nothing here notifies the window, so whoever stores a
 * record must also flush and recount.
 */
#include "game/hundred_activity/hund_red_activity_data.h"

#include <algorithm>

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/hundred_activity/hund_red_activity_view.h"
#include "game/time/time_ctrl.h"

namespace {

// The records carry claim states as plain integers, so the enum value is cast once for comparing
// with them.
constexpr int kCanDraw = static_cast<int>(HundRedActDrawFlag::CanDrawFlag);

// Copies sub-activity `type`'s record (or its absence) from one list to the other; a type
// without a record changes nothing.
void CopyRecord(HunRedActDataList& to, const HunRedActDataList& from, const HundredSerActTable& t, int type) {
  // 0 stands for all sub-activities in a request, so it names no single record. Leaving early also
  // keeps it from matching a table field that is itself 0.
  if (type == 0) return;
  // The type ids come from the table, so they are compared at run time, and the first match wins.
  // Assigning the member copies its absence as well, which is how a stored record gets cleared.
  if (type == t.LoginGiftType) to.LoginGiftType = from.LoginGiftType;
  else if (type == t.SurprisedGiftType) to.SurprisedGiftType = from.SurprisedGiftType;
  else if (type == t.ConRechargeType) to.ConRechargeType = from.ConRechargeType;
  else if (type == t.ConsumeRankType) to.ConsumeRankType = from.ConsumeRankType;
  else if (type == t.FashionShopType) to.FashionShopType = from.FashionShopType;
  else if (type == t.GiftShopType) to.GiftShopType = from.GiftShopType;
}

}  // namespace

HundRedActivityData::HundRedActivityData()
    : Singleton(this, "[HundRedActivityData] attempt to create singleton twice!") {}

int64_t HundRedActivityData::GetRemainTime() const {
  // 0 means that no end time has been set, so it must not be converted as if it were a moment.
  if (endTime == 0) return 0;
  // The end is in the unit of the messages' time fields; the count is in seconds.
  const double left = TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(endTime)) - TimeCtrl::GetServerTime();
  // The fraction is cut off, so 0.9 seconds left already counts as 0.
  return left > 0 ? static_cast<int64_t>(left) : 0;
}

std::shared_ptr<const HundredSerActTable> HundRedActivityData::GetHundRedActCfg() {
  // One shared empty table stands in while none is loaded, so callers can dereference the result
  // without a null test and their loops over its rows simply do nothing.
  static const auto empty = std::make_shared<const HundredSerActTable>();
  std::shared_ptr<const HundredSerActTable> t = HundredSerActTableNow();
  return t ? t : empty;
}

void HundRedActivityData::SetHundRedActivityData(int type, const HunRedActDataList& records) {
  CopyRecord(data_list, records, *GetHundRedActCfg(), type);
}

HunRedActDataList HundRedActivityData::GetHundRedActivityData(int type) const {
  HunRedActDataList out;
  // Starting from an empty list leaves the other members absent, so the caller sees this one
  // record or nothing.
  CopyRecord(out, data_list, *GetHundRedActCfg(), type);
  return out;
}

// ---- login gift

int HundRedActivityData::GetLoginGiftFetchFlag() const {
  // Without a record or a state the gift reads as claimable, whereas the red dot below needs a
  // recorded state.
  if (data_list.LoginGiftType && data_list.LoginGiftType->canGet) return *data_list.LoginGiftType->canGet;
  return kCanDraw;
}

int HundRedActivityData::GetLoginRewardRedDot() const {
  // An absent state compares unequal to kCanDraw, so it gives no dot.
  return data_list.LoginGiftType && data_list.LoginGiftType->canGet == kCanDraw ? 1 : 0;
}

// ---- surprise gift

int64_t HundRedActivityData::GetTime() const {
  if (!data_list.SurprisedGiftType) return 0;
  const int64_t once = GetHundRedActCfg()->surprisedGift.onceValue;
  // This keeps the division below from dividing by 0. The static flag limits the log to one line,
  // since the method runs at every recount and redraw.
  if (once <= 0) {
    static bool logged = false;
    if (!logged) {
      logged = true;
      ErrorLog("HundredSerActConfig.surprisedGift.onceValue is ", once, ": no surprise gift is claimable");
    }
    return 0;
  }
  const int64_t charged = data_list.SurprisedGiftType->today_charge_count;
  // With onceValue 100, a recharge of 250 gives 2 gifts and one of 99 gives 0.
  return charged > 0 ? charged / once : 0;
}

// ---- continuous recharge

std::vector<HundredConRechargeGrade> HundRedActivityData::GetSuccessionRechargeCfg() const {
  return GetHundRedActCfg()->conRecharge;
}

int HundRedActivityData::GetSuccessionRechargeSelectId() const {
  const HundRedActivityCtrl* ctrl = HundRedActivityCtrl::Instance;
  // The choice lives in the page, not in the model, so grade 1 is the answer while there is no
  // controller or window.
  return ctrl && ctrl->GetView() ? ctrl->GetView()->GetSuccessionRechargeSelectId() : 1;
}

std::vector<int32_t> HundRedActivityData::GetRechargetDrawList(int grade) const {
  // Grades count from 1 and the record's lists from 0. Testing for values below 1 first keeps a
  // negative grade from turning into a huge size_t.
  if (!data_list.ConRechargeType || grade < 1 || static_cast<size_t>(grade) > data_list.ConRechargeType->size())
    return {};
  return (*data_list.ConRechargeType)[static_cast<size_t>(grade) - 1];
}

bool HundRedActivityData::IsRechargetDraw(int grade) const {
  const std::vector<int32_t> days = GetRechargetDrawList(grade);
  return std::find(days.begin(), days.end(), kCanDraw) != days.end();
}

int HundRedActivityData::IsSuccessionRechargeRemindRedDot() const {
  // The table sets how many grades are checked. A grade that the record does not reach yields an
  // empty day list and so no dot.
  const size_t grades = GetHundRedActCfg()->conRecharge.size();
  for (size_t g = 1; g <= grades; ++g)
    if (IsRechargetDraw(static_cast<int>(g))) return 1;
  return 0;
}

// ---- consumption ranking

std::optional<std::vector<HundRedActivityData::RankRow>> HundRedActivityData::SetConsumeRankInfo() const {
  // No record is told apart from a record without entries, which still yields every place, all
  // empty.
  if (!data_list.ConsumeRankType) return std::nullopt;
  const std::vector<HunRedRankEntry>& entries = data_list.ConsumeRankType->flat_list;
  std::vector<RankRow> rows;
  size_t next = 0;  // the first entry not placed yet
  int place = 0;
  // Entries are taken in the record's order and are not sorted here. With places needing 1000, 500
  // and 100 and entries of 600 and 300, place 1 stays empty, 600 takes place 2 and 300 takes place
  // 3. Entries left over after the last place are dropped.
  for (const HundredRankAward& award : GetHundRedActCfg()->consumeRank.rankAward) {
    RankRow row;
    row.place = ++place;
    row.cfg = award;
    // An entry never moves up: a place its candidate misses stays empty, and the same candidate
    // is tried for the next, lower place.
    if (next < entries.size() && award.needYb <= entries[next].totalCount) row.entry = entries[next++];
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<int> HundRedActivityData::GetCanGetState() const {
  if (!data_list.ConsumeRankType) return std::nullopt;
  return data_list.ConsumeRankType->canGet;
}

int64_t HundRedActivityData::GetConsumeRankCost() const {
  return data_list.ConsumeRankType ? data_list.ConsumeRankType->countNum : 0;
}

// nullopt is unequal to kCanDraw, so a missing record counts as nothing to claim.
int HundRedActivityData::SetConsumeRankCount() const { return GetCanGetState() == kCanDraw ? 1 : 0; }

// ---- fashion shop

std::vector<HundRedActivityData::FashionRow> HundRedActivityData::SetFashionMallConfig() const {
  std::vector<FashionRow> out;
  const std::vector<int32_t>* left = data_list.FashionShopType ? &data_list.FashionShopType->fashionList : nullptr;
  size_t k = 0;
  for (const HundredFashionRow& row : GetHundRedActCfg()->fashionShop) {
    FashionRow r;
    r.cfg = row;
    // Table row and remaining count are matched by position alone, so both lists must keep the
    // same order. A row past the end of the record's list gets -1, which differs from 0, none
    // left.
    r.leftCount = left && k < left->size() ? (*left)[k] : -1;
    ++k;
    out.push_back(std::move(r));
  }
  return out;
}

// ---- bundle shop

std::vector<int32_t> HundRedActivityData::GetProfusionBugList() const {
  return data_list.GiftShopType ? *data_list.GiftShopType : std::vector<int32_t>{};
}

std::vector<std::vector<HundredGiftStep>> HundRedActivityData::GetProfusionBugFlagList() const {
  return GetHundRedActCfg()->giftShop;
}

// ---- boss collection

bool HundRedActivityData::HasNeededItems(const HundredBossJizi& row) {
  // Without a bag every item counts as 0 held, so a row passes only if it needs nothing.
  const ItemData* bag = ItemData::Instance;
  for (const ConsumeEntry& need : row.needItems) {
    // Bound and unbound together.
    const int64_t held = bag ? bag->GetItemNumInBagById(need.id) : 0;
    if (held < need.count) return false;
  }
  return true;
}

int HundRedActivityData::IsShowCollectBossRedDot() const {
  int n = 0;
  // This is the number of exchangeable rows, not just 0 or 1. Each row is judged against the whole
  // bag, so two rows needing the same item can both count.
  for (const HundredBossJizi& row : GetHundRedActCfg()->bossJizi) n += HasNeededItems(row) ? 1 : 0;
  return n;
}

const std::vector<HundRedActivityData::BossJiziRow>& HundRedActivityData::GetBossJiziData() {
  if (!tempList) {
    tempList.emplace();
    for (const HundredBossJizi& row : GetHundRedActCfg()->bossJizi) tempList->push_back(BossJiziRow{row, 0});
  }
  // The rows are kept between calls but the flags are not, because the bag may have changed since
  // the last one.
  for (BossJiziRow& r : *tempList) r.isEnought = HasNeededItems(r.cfg) ? 1 : 0;
  return *tempList;
}

bool HundRedActivityData::IsBossJiziItem(int item_id) const {
  for (const HundredBossJizi& row : GetHundRedActCfg()->bossJizi)
    for (const ConsumeEntry& need : row.needItems)
      if (need.id == item_id) return true;
  return false;
}
