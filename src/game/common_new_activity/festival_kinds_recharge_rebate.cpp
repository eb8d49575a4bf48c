// The recharge rebate page: its record and red dot.
#include <cmath>

#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_envelope_rebate_records.h"
#include "game/common_new_activity/festival_host_views.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "runtime/models/role_data.h"

namespace {

using Data = CommonNewActivityData;
constexpr int kRebateView = 5;

// A missing table and a missing key both come back as nothing, so callers must test the result
// before comparing it with a record's type.
std::optional<int> RebateType(const char* key) {
  const auto table = festival_host_views::TableOf(kRebateView);
  const std::optional<int64_t> v = table ? table->TypeKey(key) : std::nullopt;
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

std::optional<int> ChargeRebateSpinType() { return RebateType("YBRebateType1"); }
std::optional<int> ChargeRebateCollectType() { return RebateType("YBRebateType2"); }

// Rounds to whole hundredths of a percent first and then splits that integer, so binary fraction
// noise does not reach the text. A ratio of 0.125 gives 1250, so 12 and rest 50, which reads
// 12.5%; 0.1205 leaves rest 5 and reads 12.05%.
std::string ChargeRebatePercent(double ratio) {
  const long long hundredths = std::llround(ratio * 10000);
  std::string text = std::to_string(hundredths / 100);
  const long long rest = std::llabs(hundredths % 100);
  if (rest != 0) {
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10) text += static_cast<char>('0' + rest % 10);
  }
  return text + "%";
}

FestivalPageRecord CommonNewActivityData::GetCommonChargeRebate(const FestivalCall& call, const FestivalChargeRebateRecord* r,
                                                               const ChargeRebateConfig* c) {
  ChargeRebatePageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.entry = call.entry;
  out.nNeedVip = c->needVip;
  out.nNeedYB = c->needYB;
  // The award shown is the first entry of the second library; with fewer than two libraries, or an
  // empty second one, tAwards keeps its default.
  if (c->Awardlib.size() >= 2 && !c->Awardlib[1].lib.empty()) out.tAwards = c->Awardlib[1].lib.front();
  out.nLeftTimes = r->nLeftTimes;
  const std::optional<int> spin = ChargeRebateSpinType();
  // nParam tells a spin record from the others. If the spin type cannot be looked up, the record
  // counts as no spin, and its log is copied instead of the selected index.
  out.answers_spin = spin && r->nParam == *spin;
  if (out.answers_spin) out.nSelectIndex = r->nSelectIndex;
  else out.tRecords = r->tYBRebateLog;
  return KindValuePtr::Make(std::move(out));
}

int CommonNewActivityData::GetChargeRebateNum(const FestivalCall&, const FestivalChargeRebateRecord* r,
                                             const ChargeRebateConfig* c) {
  if (!r || !c) return 0;
  // Without a role the level reads as 0, so the dot can then show only when the config needs no
  // VIP level.
  const int64_t vip = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0;
  // A player at exactly the VIP level may spin, so the dot tells them so.
  return r->nLeftTimes > 0 && vip >= c->needVip ? 1 : 0;
}

void RegisterRechargeRebateKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, ChargeRebate);
  FillFestivalKind<FestivalChargeRebateRecord, ChargeRebateConfig>(
      kinds, CommonNewActivityData::CommonTabType::ChargeRebate,
      {.build = &Data::GetCommonChargeRebate, .count = &Data::GetChargeRebateNum});
}
