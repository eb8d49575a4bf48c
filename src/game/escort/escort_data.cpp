/*
 * Holds the server's latest escort state and answers questions about it from the escort table, the
 * bag and the server clock. The controller writes the state fields, and the window reads them and
 * asks for display texts. Lookups return null, false or an empty string when the table lacks the
 * entry, so callers need no check of their own on the table.
 */
#include "game/escort/escort_data.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/time/time_ctrl.h"
#include "protocol/escort_msg.h"

namespace {

// Having exactly enough counts as enough: 3 of 3 is green, 2 of 3 is red.
std::string CostColour(int64_t have, int64_t need) { return C3b2Str(have >= need ? COLOR3B.GREEN : COLOR3B.RED); }

const ConsumeEntry* FirstCost(const ConsumeList& list) { return list.empty() ? nullptr : &list.front(); }

}  // namespace

EscortData::EscortData() : Singleton(this, "[EscortData] Attemp to create a singleton twice !") {}

EscortData::~EscortData() {
  // The dialog exists only if GetStartAlert was called. It is closed down through DeleteMe before
  // the pointer frees it.
  if (view_pop_alert) view_pop_alert->DeleteMe();
}

const AwardList* EscortData::GetEscortItmeDataCfg(int quality) {
  const EscortCfg* cfg = GetEscortCfg();
  // Qualities count from 1 and the list from 0: with five carts, quality 5 reads entry 4, while 0
  // and 6 give null.
  if (!cfg || quality < 1 || quality > static_cast<int>(cfg->EscortList.size())) return nullptr;
  return &cfg->EscortList[static_cast<size_t>(quality - 1)].Award;
}

void EscortData::SetRefreQualityData(const SCRefreshQualityResultPost& msg) {
  // Only logged; the result is stored as received.
  if (msg.quality < kMinQuality || msg.quality > kMaxQuality)
    DebugLog("[EscortData] refresh result with quality ", msg.quality, " outside 1-5");
  refre_data_t = {msg.quality, msg.refr_time};
}

bool EscortData::IsDoubleEscortTime() const {
  const EscortCfg* cfg = GetEscortCfg();
  if (!cfg) return false;
  const TimeCtrl::ServerTimeFormat now = TimeCtrl::GetServerTimeFormat();
  // Hour and minute become one number that sorts like the clock, so 9:05 is 905. A window {12, 30,
  // 14, 0} covers 1230 to 1399: 13:59 is inside, 14:00 is not.
  const int hm = now.hour * 100 + now.minute;
  for (const auto& w : cfg->DoubleEscortTime) {
    // A window needs four numbers: start hour, start minute, end hour, end minute. Shorter entries
    // are skipped.
    if (w.size() < 4) continue;
    if (w[0] * 100 + w[1] <= hm && hm < w[2] * 100 + w[3]) return true;
  }
  return false;
}

std::string EscortData::GetNormalRefreshConsumeStr() const {
  const EscortCfg* cfg = GetEscortCfg();
  const ConsumeEntry* cost = cfg ? FirstCost(cfg->FlushEscortConsumes) : nullptr;
  if (!cost || !Language::Instance) return {};
  const int64_t need = cost->count;
  const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost->id) : 0;
  const ItemConfigRecord* item = ItemData::Config(cost->id, cost->type);
  return Language::Instance->FormatAt({"Escort", "Consume1"}, item ? item->name : std::string(), CostColour(have, need),
                                      have, need);
}

std::string EscortData::GetMaxLevelRefreshConsumeStr() const {
  const EscortCfg* cfg = GetEscortCfg();
  const ConsumeEntry* cost = cfg ? FirstCost(cfg->FullFlushEscortConsumes) : nullptr;
  if (!cost || !Language::Instance) return {};
  const int64_t need = cost->count;
  // Gold is counted by its award type with id 0, not by the id in the cost entry as the token
  // above is.
  const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(0, tagAwardType::qatYuanbao) : 0;
  return Language::Instance->FormatAt({"Escort", "Consume2"}, CostColour(have, need), need);
}

// Clamped on reading, so escortIdx keeps the server's value: 0 selects 1 and 7 selects 5.
int EscortData::GetSelectQuality() const { return std::clamp(escortIdx, kMinQuality, kMaxQuality); }

Alert& EscortData::GetStartAlert() {
  if (!view_pop_alert) view_pop_alert = std::make_unique<Alert>();
  return *view_pop_alert;
}
