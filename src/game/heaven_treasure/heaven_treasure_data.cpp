/*
 * Turns the two server messages into what the windows read: whether the draw is open, the time
 * left, and the table's reward rows joined with the server's statuses. SetTreasureState judges the
 * end time once, on arrival; SetTreasureData replaces the previous data and rebuilds the rows.
 */
#include "game/heaven_treasure/heaven_treasure_data.h"

#include <cmath>

#include "base/log.h"
#include "config/server/heaven_treasure_table.h"
#include "game/common/common_data_manager.h"
#include "game/treasure_evaluation/treasure_evaluation_data.h"
#include "protocol/heaven_treasure_msg.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace {

// GetClientShowLib returns a reference, so its empty case needs a list that outlives the call.
const AwardList kNoAwards;

}  // namespace

HeavenTreasureData::HeavenTreasureData() = default;
HeavenTreasureData::~HeavenTreasureData() = default;

// The floor keeps the draw open through its last unit: at now 100.7 an end of 100 is still open
// (100 >= 100), while 99 has ended.
void HeavenTreasureData::SetTreasureState(int64_t end_time) {
  nEndTime = end_time;
  const double now = TimeService::Instance ? TimeService::Instance->GetServerMiniTime() : 0;
  // An end equal to now still runs; one unit earlier has ended.
  is_open = static_cast<double>(end_time) >= std::floor(now);
  if (!is_open && ViewManager::Instance) ViewManager::Instance->Close(ViewName::HeavenTreasureView);
}

// Both times are brought to Unix seconds before the subtraction. The floor rounds down on both
// sides of zero: 59.4 gives 59 and -0.4 gives -1.
int64_t HeavenTreasureData::GetRemainTime() const {
  if (!TimeService::Instance) return nEndTime;
  const TimeService& t = *TimeService::Instance;
  return static_cast<int64_t>(std::floor(t.MiniToUnix(static_cast<double>(nEndTime)) - t.GetServerTime()));
}

const HeavenTreasureTable* HeavenTreasureData::GetConfig() { return HeavenTreasureConfig.get(); }

// Kinds count from 1, so kind 1 reads drawCost[0]. Callers take 0 to mean that this kind cannot be
// drawn.
int HeavenTreasureData::GetDrawCost(int index) {
  const HeavenTreasureTable* cfg = GetConfig();
  if (!cfg || index < 1 || static_cast<size_t>(index) > cfg->drawCost.size()) return 0;
  return cfg->drawCost[static_cast<size_t>(index) - 1].needItem.count;
}

const AwardList& HeavenTreasureData::GetClientShowLib() {
  const HeavenTreasureTable* cfg = GetConfig();
  return cfg ? cfg->clientShowLib : kNoAwards;
}

// The statuses must be stored before BuildAwardRows, which reads them.
void HeavenTreasureData::SetTreasureData(const SCTreasureData& msg) {
  bIsPlayEffect = msg.bIsPlayEffect != 0;
  nActorCount = msg.nActorCount;
  tAwardsTag = msg.tAwardsTag;
  BuildAwardRows();
  rare_records_.clear();
  rare_records_.reserve(msg.tRareAwards.size());
  for (int32_t id : msg.tRareAwards) rare_records_.push_back({.item_id = id});
}

void HeavenTreasureData::BuildAwardRows() {
  award_rows_.clear();
  const HeavenTreasureTable* cfg = GetConfig();
  // Rows are built only when a data message arrives, so without the table they stay empty until
  // the next one.
  if (!cfg) return;
  award_rows_.reserve(cfg->drawAwards.size());
  for (size_t i = 0; i < cfg->drawAwards.size(); ++i) {
    const HeavenTreasureDrawAward& row = cfg->drawAwards[i];
    HeavenTreasureAwardRow out;
    // This number is the position plus 1, and a claim sends it back to the server.
    out.index = static_cast<int>(i) + 1;
    out.count = row.count;
    out.awards = CommonDataManager::GetAttrByJob(row.awards);
    // A status list longer than the rows is ignored beyond them; a shorter one leaves the rest
    // without a status.
    if (i < tAwardsTag.size()) out.status = tAwardsTag[i];
    award_rows_.push_back(std::move(out));
  }
}

// The pointer leads into award_rows_, which the next data message rebuilds, so it must not be
// kept.
const HeavenTreasureAwardRow* HeavenTreasureData::GetSortAwardDataByIndex(int index) const {
  if (index < 1 || static_cast<size_t>(index) > award_rows_.size()) return nullptr;
  return &award_rows_[static_cast<size_t>(index) - 1];
}

std::vector<MsgItemRecord> HeavenTreasureData::GetHeavenStoreList(const std::vector<MsgItemRecord>& store_list) {
  std::vector<MsgItemRecord> out;
  for (const MsgItemRecord& r : store_list)
    if (r.btStoreClass == Evaluation_Storage::enASACHeavenTreasure) out.push_back(r);
  return out;
}
