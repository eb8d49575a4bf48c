// The gold rebate wheel: its record, the rebate of a draw and its red dot.
#include <cmath>

#include "game/bag/item_data.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_fishing_rebate_pages.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "runtime/models/role_data.h"

namespace {

using Data = CommonNewActivityData;

// A null record or a val of 0 or less gives nullopt, which stays distinct from any index value;
// otherwise the record's m_nIndex is passed on unchanged.
std::optional<int> RebateWheelSpin(const FestivalCall&, const FestivalYuanbaoRebateRecord* r, const YBRebateConfig*) {
  if (!r || r->val <= 0) return std::nullopt;
  return r->m_nIndex;
}

// The grade the page shows: the record's, where a grade beyond the last counts as the last.
const YBRebateGradeRow* ShownGrade(const YBRebateConfig& c, int32_t grade) {
  // Grades count from 1. This test has to come before the cast below, where a negative grade would
  // turn into a huge number and be taken for the last grade, and a grade of 0 would index before
  // the first. With 5 grades, grade 3 gives row 2 and grade 7 gives row 4.
  if (c.grade.empty() || grade < 1) return nullptr;
  return &c.grade[std::min<size_t>(static_cast<size_t>(grade), c.grade.size()) - 1];
}
// The stake is the count of the first consume entry alone; a grade without one costs 0.
int64_t StakeOf(const YBRebateGradeRow& g) { return g.consume.empty() ? 0 : g.consume.front().count; }

// The record holds just the grade and index of a draw, so the amount and multiplier are looked up
// again in the config here.
YuanBaoRebateDraw DrawOf(const FestivalRebateDraw& d, const YBRebateConfig* c) {
  YuanBaoRebateDraw out;
  out.draw = d;
  const Data::RebateReward reward = Data::GetRewardByGradeAndIndex(d.grade, d.index, c);
  out.id = reward.id;
  out.count = reward.count;
  out.ber = reward.ber;
  return out;
}

}  // namespace

int64_t RebateOf(double ber, int64_t stake) {
  // The product is rounded to six decimals before it is rounded up, since a double can land just
  // above a whole number. A ber of 1.1 on a stake of 100 gives 110.00000000000001, which a bare
  // ceil would turn into 111; here it stays 110. A real fraction still rounds up: 1.25 on 50 is
  // 62.5 and gives 63.
  const double product = ber * static_cast<double>(stake);
  // A millionth of a gold is far below the smallest rebate and far above the product's error.
  return static_cast<int64_t>(std::ceil(std::round(product * 1e6) / 1e6));
}

std::string RebateMultiplierText(double ber) {
  // Works in whole hundredths and drops trailing zeros: 2 gives "2", 1.5 gives 150 and so "1.5",
  // and 1.05 gives 105 and so "1.05", its tenths digit of 0 being kept.
  const long long hundredths = std::llround(ber * 100);
  std::string text = std::to_string(hundredths / 100);
  const long long rest = std::llabs(hundredths % 100);
  if (rest != 0) {
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10) text += static_cast<char>('0' + rest % 10);
  }
  return text;
}

CommonNewActivityData::RebateReward CommonNewActivityData::GetRewardByGradeAndIndex(int grade, int index,
                                                                                   const YBRebateConfig* c) {
  RebateReward out;
  // The id is set before the range checks, so a draw with an unknown grade or index still names
  // the gold item. A grade past the last is not clamped here, unlike in ShownGrade.
  out.id = ItemData::GetVirtualItemId(tagAwardType::qatYuanbao).value_or(0);
  if (!c || grade < 1 || static_cast<size_t>(grade) > c->grade.size()) return out;
  const YBRebateGradeRow& g = c->grade[static_cast<size_t>(grade) - 1];
  if (index < 1 || static_cast<size_t>(index) > g.drawAward.size()) return out;
  out.ber = g.drawAward[static_cast<size_t>(index) - 1].desc;
  out.count = RebateOf(out.ber, StakeOf(g));
  return out;
}

FestivalPageRecord CommonNewActivityData::GetCommonYuanBaoRebate(const FestivalCall&, const FestivalYuanbaoRebateRecord* r,
                                                                const YBRebateConfig* c) {
  YuanBaoRebatePageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  // The top is passed, not merely reached: with 5 grades, grade 5 is still open and grade 6 sets
  // the flag, while ShownGrade keeps showing the fifth.
  out.isMaxGrade = r->nGrade > static_cast<int32_t>(c->grade.size());
  const YBRebateGradeRow* shown = ShownGrade(*c, r->nGrade);
  out.nNeedYb = shown ? StakeOf(*shown) : 0;
  for (const FestivalRebateDraw& d : r->tMyRecords) {
    YuanBaoRebateDraw row = DrawOf(d, c);
    // The type is set on the player's own draws alone; the rows of tRecords below keep the
    // default.
    row.type = tagAwardType::qatYuanbao;
    out.tPersonRecods.push_back(std::move(row));
  }
  for (const FestivalRebateDraw& d : r->tRecords) out.tRecords.push_back(DrawOf(d, c));
  // Without a shown grade the award list stays empty. A slot the server sent no flag for reads as
  // 0.
  if (shown)
    for (size_t i = 0; i < shown->drawAward.size(); ++i)
      out.tAwardList.push_back({shown->drawAward[i], i < r->tFlagLists.size() ? r->tFlagLists[i] : 0});
  return KindValuePtr::Make(std::move(out));
}

int CommonNewActivityData::GetCommonYuanBaoRebateNum(const FestivalCall&, const FestivalYuanbaoRebateRecord* r,
                                                    const YBRebateConfig* c) {
  // A grade past the last gives no dot, although the page still shows the last grade.
  if (!r || !c || r->nGrade < 1 || static_cast<size_t>(r->nGrade) > c->grade.size()) return 0;
  // Without role data the gold counts as 0, so the dot then appears only for a stake of 0 or less.
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  return gold >= StakeOf(c->grade[static_cast<size_t>(r->nGrade) - 1]) ? 1 : 0;
}

void RegisterRebateWheelKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, YuanbaoRebate);
  FillFestivalKind<FestivalYuanbaoRebateRecord, YBRebateConfig>(kinds, T::YuanbaoRebate,
                                                                {.build = &Data::GetCommonYuanBaoRebate,
                                                                 .count = &Data::GetCommonYuanBaoRebateNum,
                                                                 .spin = &RebateWheelSpin});
  kinds.Fill(T::YuanbaoRebate, {.takes_trun_table = true});
  RegisterFestivalPage<YuanBaoRebateRender>(kinds, T::YuanbaoRebate, "rebate wheel page");
}
