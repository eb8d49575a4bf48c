/*
 * Holds the state of the daily recharge families and answers what the window and the reminders
 * ask. The setters store each message, partly unpacked into per-day or per-gear lists; the getters
 * join that state with the config tables by 1-based index, sort the rows for display and count
 * what can be claimed. Tables and messages can be absent or differ in length, so the joins check
 * both sides. Most getters leave the state alone, but GetMultiChargeRemindNum also rewrites
 * multi_charge_remind.
 */
#include "game/charge_everyday/charge_every_day_data.h"

#include <algorithm>

#include "base/bits.h"
#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/time/time_util.h"
#include "runtime/remind/remind_manager.h"

namespace {

constexpr int kDailyUnreached = 0;

std::vector<int> DailyFlagList(uint32_t word) { return bit::d2b(word); }

}  // namespace

int BitOfWordFromZero(uint32_t word, int i) {
  // Bits are counted from 0: the word 6 gives 1 for i = 1 and i = 2, and 0 for i = 0. The range
  // check also keeps the shift below the word's width, beyond which it would be undefined.
  if (i < 0 || i >= bit::kWordBits) return 0;
  return static_cast<int>((word >> i) & 1u);
}

ChargeEveryDayData::ChargeEveryDayData() : Singleton(this, "[ChargeEveryDayData] Attemp to create a singleton twice !") {}

// ---- messages ----

void ChargeEveryDayData::SetEveryDayChargeData(const SCEveryDayChargeDataRet& msg) {
  // The five fields are replaced together, because type and index choose the table list that the
  // grade entries and the count are compared with.
  every_day_cur_grade = msg.every_day_cur_grade;
  every_day_type = msg.every_day_type;
  every_day_index = msg.every_day_index;
  every_day_charge_count = msg.every_day_charge_count;
  every_day_grade_list = msg.every_day_grade_list;
}

void ChargeEveryDayData::SetRechargeGiftInfo(const RechargeGiftRecord& ary) {
  giftInfo = ary;
  // The table has twelve grades: entries past them name nothing; a negative total counts as 0.
  if (giftInfo->statsAry.size() > kGiftGrades) giftInfo->statsAry.resize(kGiftGrades);
  if (giftInfo->now_val < 0) giftInfo->now_val = 0;
}

void ChargeEveryDayData::HandleTDayChargeData(const SCNewRechargeGiftInfo& msg) {
  HaoLiCopy c;
  c.msg = msg;
  // A message for a closed activity is stored without lists; IsTDCOpen then tells from the stored
  // isOpen that there is nothing to show.
  if (msg.isOpen == 1) {
    c.has_lists = true;
    const size_t days = RechargeHaoLiConfig ? RechargeHaoLiConfig->ThreeDayChargeCfg.awardList.size() : 0;
    for (size_t i = 1; i <= days; ++i) {
      // The charged days are a count from day 1: a count of 2 over 3 days gives 1, 1, 0.
      c.nChargeList.push_back(static_cast<int32_t>(i) <= msg.nChargeDayCount ? 1 : 0);
      // Day i is read from bit i, so bit 0 is not used: a flag word of 2 means day 1 is claimed.
      c.nGetList.push_back(BitOfWordFromZero(msg.nGetFlag, static_cast<int>(i)));
    }
  }
  tday_charge_data = std::move(c);
}

void ChargeEveryDayData::HandleSingleChargeData(const SCNewRechargeGiftInfo& msg) {
  HaoLiCopy c;
  c.msg = msg;
  if (msg.isOpen == 1) {
    c.has_lists = true;
    // The gears depend on the day count in the message. If the table has none for that day, the
    // lists stay empty although has_lists is set.
    const auto* gears = RechargeHaoLiConfig ? Nth(RechargeHaoLiConfig->FixedGearChargeCfg.awardList, msg.nDayCount) : nullptr;
    const size_t n = gears ? gears->size() : 0;
    for (size_t i = 1; i <= n; ++i) {
      // Here the charges are flags and not a count, so gear 2 can be reached without gear 1: a
      // word of 4 marks gear 2 alone.
      c.nChargeList.push_back(BitOfWordFromZero(msg.nChargeFlag, static_cast<int>(i)));
      c.nGetList.push_back(BitOfWordFromZero(msg.nGetFlag, static_cast<int>(i)));
    }
  }
  single_charge_data = std::move(c);
}

void ChargeEveryDayData::SetMultiStageChargeInfo(const SCMultiStageChargeInfo& msg, double now) {
  // Kept as an end time: 60 seconds left at time 1000 gives 1060. Nothing left is stored as 0,
  // which GetActivityCloseTimeLab shows as an empty text.
  remind_time = msg.remainTime > 0 ? now + static_cast<double>(msg.remainTime) : 0.0;
  award_index = msg.award_index;
  today_charge = msg.today_charge;
  today_state = DailyFlagList(msg.today_state);
  // Stages the new list does not reach keep their old flags.
  for (size_t i = 0; i < msg.reward_flag.size(); ++i) reward_flag[static_cast<int>(i + 1)] = DailyFlagList(msg.reward_flag[i]);
  continue_charge = msg.continue_charge;
}

// ---- daily grades ----

std::optional<std::vector<ChargeEveryDayData::GradeRow>> ChargeEveryDayData::GetEveryDayChargeGradeConfig() const {
  const DailyChargeSet* set = DailyChargeConfig ? Nth(*DailyChargeConfig, every_day_type) : nullptr;
  const std::vector<DailyChargeGrade>* list = set ? Nth(set->charge, every_day_index) : nullptr;
  // No value means that the table has no list for this type and index, as distinct from a list
  // without grades.
  if (!list) return std::nullopt;
  std::vector<GradeRow> rows;
  for (size_t i = 0; i < list->size(); ++i) {
    const DailyChargeGrade& g = (*list)[i];
    // The 1-based table position is stored in the row because the sort below moves rows away from
    // it. A grade without an entry gets state 0.
    rows.push_back({static_cast<int>(i + 1), i < every_day_grade_list.size() ? every_day_grade_list[i] : 0, g.yb, g.awards});
  }
  // Lower states come first, then smaller amounts: states 1, 0, 0 with amounts 10, 50, 30 come out
  // as 30, 50, 10.
  std::stable_sort(rows.begin(), rows.end(), [](const GradeRow& a, const GradeRow& b) {
    return a.state != b.state ? a.state < b.state : a.yb < b.yb;
  });
  return rows;
}

int ChargeEveryDayData::GetEveryDayChargeRemindNum() const {
  const DailyChargeSet* set = DailyChargeConfig ? Nth(*DailyChargeConfig, every_day_type) : nullptr;
  const std::vector<DailyChargeGrade>* list = set ? Nth(set->charge, every_day_index) : nullptr;
  if (!list) return 0;
  // Counts grades whose amount is reached and whose entry is below 1. With 100 charged, amounts
  // 50, 100, 200 and entries 1, 0, 0, only the second counts.
  int n = 0;
  // A grade without an entry shows as unclaimed but is not counted.
  for (size_t k = 0; k < list->size(); ++k)
    if ((*list)[k].yb <= every_day_charge_count && k < every_day_grade_list.size() && every_day_grade_list[k] < 1) ++n;
  return n;
}

// ---- recharge gifts ----

const std::vector<CumulativeChargeRow>* ChargeEveryDayData::GetCfg() const {
  return CumulativeChargeCfg ? &CumulativeChargeCfg->awardLib : nullptr;
}

int64_t ChargeEveryDayData::GetVal() const { return giftInfo ? giftInfo->now_val : 0; }

int ChargeEveryDayData::GetGfitState(int i) const {
  const CumulativeChargeRow* row = CumulativeChargeCfg ? Nth(CumulativeChargeCfg->awardLib, i) : nullptr;
  // A grade without a table row, without gift data or without an entry is unreached. The test also
  // guards the index i - 1 below.
  if (!row || !giftInfo || i < 1 || static_cast<size_t>(i) > giftInfo->statsAry.size()) return kDailyUnreached;
  return CumulativeChargeRowState(*row, giftInfo->statsAry[static_cast<size_t>(i - 1)], giftInfo->now_val);
}

// One state per table row, in table order. The reminder, both arrows and the first row to show are
// all worked out from this list, so they agree with each other.
std::vector<int32_t> ChargeEveryDayData::GiftStates() const {
  std::vector<int32_t> states;
  const std::vector<CumulativeChargeRow>* cfg = GetCfg();
  for (size_t i = 1; cfg && i <= cfg->size(); ++i) states.push_back(GetGfitState(static_cast<int>(i)));
  return states;
}

bool ChargeEveryDayData::IsRGOpen() const {
  // Until the first gift message arrives the tab counts as open.
  if (!giftInfo) return true;
  const size_t grades = GetCfg() ? GetCfg()->size() : 0;
  // A copy, so cutting it to the table's length does not shorten the stored entries.
  std::vector<int32_t> stats = giftInfo->statsAry;
  if (stats.size() > grades) stats.resize(grades);
  return CumulativeChargeTabShown(stats, true);
}

int ChargeEveryDayData::GetRechargeGiftRedNum() const { return CumulativeChargeRemind(GiftStates(), IsRGOpen()) ? 1 : 0; }

int ChargeEveryDayData::GetLeftRed(int selected) const { return CumulativeChargeArrowReminds(GiftStates(), selected).first ? 1 : 0; }

int ChargeEveryDayData::GetRightRed(int selected) const {
  return CumulativeChargeArrowReminds(GiftStates(), selected).second ? 1 : 0;
}

int ChargeEveryDayData::GetShowItem() const { return CumulativeChargeFirstRow(GiftStates()); }

// ---- three-day and single gear ----

bool ChargeEveryDayData::IsTDCOpen() const { return tday_charge_data && tday_charge_data->msg.isOpen == 1; }

// A flag rather than a count: the first day that is charged and unclaimed ends the search with 1.
int ChargeEveryDayData::GetThreeDayRedNum() const {
  if (!IsTDCOpen()) return 0;
  const HaoLiCopy& c = *tday_charge_data;
  for (size_t i = 0; i < c.nChargeList.size() && i < c.nGetList.size(); ++i)
    if (c.nChargeList[i] == 1 && c.nGetList[i] == 0) return 1;
  return 0;
}

int ChargeEveryDayData::GetSingleChargeRedNum() const {
  // The single charge reminder also depends on the three-day activity being open.
  if (!single_charge_data || !IsTDCOpen() || !IsSCOpen()) return 0;
  const HaoLiCopy& c = *single_charge_data;
  for (size_t i = 0; i < c.nChargeList.size() && i < c.nGetList.size(); ++i)
    if (c.nChargeList[i] == 1 && c.nGetList[i] == 0) return 1;
  return 0;
}

// Rows go by group first, then by amount or by index. With charge and claim states (1,1), (0,0),
// (1,0) the groups are 3, 1 and 0, so the order becomes third, second, first.
std::vector<ChargeEveryDayData::HaoLiRow> ChargeEveryDayData::OrderHaoLi(std::vector<HaoLiRow> rows, bool by_yb) {
  // Claimable first, then unreached (unclaimed before claimed), then claimed.
  auto group = [](const HaoLiRow& r) {
    if (r.ChargeState == 1 && r.GetState == 0) return 0;
    if (r.ChargeState != 1) return r.GetState == 0 ? 1 : 2;
    return 3;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const HaoLiRow& a, const HaoLiRow& b) {
    if (group(a) != group(b)) return group(a) < group(b);
    return by_yb ? a.yb < b.yb : a.index < b.index;
  });
  return rows;
}

std::vector<ChargeEveryDayData::HaoLiRow> ChargeEveryDayData::GetTDayChargeGradeConfig() const {
  if (!IsTDCOpen() || !RechargeHaoLiConfig) return {};
  const HaoLiCopy& c = *tday_charge_data;
  const auto& days = RechargeHaoLiConfig->ThreeDayChargeCfg.awardList;
  std::vector<HaoLiRow> rows;
  // Days carry no amount, so yb is 0 and the rows are ordered by index. The second bound matters
  // when the table and the lists made from the message differ in length.
  for (size_t i = 0; i < days.size() && i < c.nChargeList.size(); ++i)
    rows.push_back({static_cast<int>(i + 1), c.nChargeList[i], c.nGetList[i], RechargeHaoLiConfig->ActType.ThreeDayCharge, 0,
                    days[i]});
  return OrderHaoLi(std::move(rows), false);
}

std::vector<ChargeEveryDayData::HaoLiRow> ChargeEveryDayData::GetSingleChargeGradeConfig() const {
  if (!single_charge_data || !single_charge_data->has_lists || !RechargeHaoLiConfig) return {};
  const HaoLiCopy& c = *single_charge_data;
  // The same day count chose the gears when the lists were made, so entry i of both lists belongs
  // to gear i here.
  const auto* gears = Nth(RechargeHaoLiConfig->FixedGearChargeCfg.awardList, c.msg.nDayCount);
  std::vector<HaoLiRow> rows;
  for (size_t i = 0; gears && i < gears->size() && i < c.nChargeList.size(); ++i)
    rows.push_back({static_cast<int>(i + 1), c.nChargeList[i], c.nGetList[i], RechargeHaoLiConfig->ActType.FixedGearCharge,
                    (*gears)[i].yuanbao, (*gears)[i].awards});
  return OrderHaoLi(std::move(rows), true);
}

// ---- multi-stage ----

std::string ChargeEveryDayData::GetActivityCloseTimeLab(double now) const {
  // Before any message the end time counts as 0, so the difference is negative and the text is
  // empty.
  const double left = remind_time.value_or(0) - now;
  if (left <= 0 || !Language::Instance) return "";
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(static_cast<int64_t>(left));
  return Language::Instance->Format("KFHDSpecial", "ActivityOpenLab", t.day, t.hour, t.min, t.s);
}

std::vector<int> ChargeEveryDayData::GetCurRewardFlag(int stage) const {
  auto it = reward_flag.find(stage);
  return it == reward_flag.end() ? std::vector<int>{} : it->second;
}

// No value for a stage outside the list is kept apart from a real 0, so the reminder can skip such
// a stage.
std::optional<int32_t> ChargeEveryDayData::GetContinueChargeDay(int stage) const {
  if (stage < 1 || static_cast<size_t>(stage) > continue_charge.size()) return std::nullopt;
  return continue_charge[static_cast<size_t>(stage - 1)];
}

int64_t ChargeEveryDayData::GetCurStage(int stage) const {
  const int64_t* amount = MultiStageRechargeCfg ? Nth(MultiStageRechargeCfg->stage, stage) : nullptr;
  return amount ? *amount : 0;
}

std::vector<ChargeEveryDayData::MultiRow> ChargeEveryDayData::GetCurListByIndex(int stage) const {
  std::vector<MultiRow> rows;
  if (!MultiStageRechargeCfg) return rows;
  auto it = MultiStageRechargeCfg->list.find(stage);
  if (it == MultiStageRechargeCfg->list.end()) return rows;
  auto flags = reward_flag.find(stage);
  for (size_t k = 0; k < it->second.size(); ++k) {
    MultiRow r;
    r.index = it->second[k].index;
    r.awards = it->second[k].awards;
    // Stays unset when the stage has no flags at all; a flag list that is too short gives 0. The
    // sort treats both as unclaimed.
    if (flags != reward_flag.end()) r.get_state = k < flags->second.size() ? flags->second[k] : 0;
    rows.push_back(std::move(r));
  }
  // Unclaimed rows come first, then lower indexes: with index 1 claimed and 2 and 3 open the order
  // is 2, 3, 1. GetMultiChargeRemindNum relies on the front row being the next one to claim.
  std::stable_sort(rows.begin(), rows.end(), [](const MultiRow& a, const MultiRow& b) {
    const int sa = a.get_state.value_or(0), sb = b.get_state.value_or(0);
    return sa != sb ? sa < sb : a.index < b.index;
  });
  // Numbered after the sort, so tempIndex is the place on display while index stays the table's
  // own.
  for (size_t k = 0; k < rows.size(); ++k) rows[k].tempIndex = static_cast<int>(k + 1);
  return rows;
}

std::optional<AwardList> ChargeEveryDayData::GetShowAwards(const MultiRow& row) const {
  // Until a message has set award_index, the awards under key 1 are used.
  auto it = row.awards.find(award_index.value_or(1));
  if (it == row.awards.end()) return std::nullopt;
  return it->second;
}

int ChargeEveryDayData::GetMultiChargeRemindNum() {
  const size_t stages = MultiStageRechargeCfg ? MultiStageRechargeCfg->stage.size() : 0;
  // Rebuilt on each call, with entry i - 1 for stage i, so flags from an earlier state do not
  // linger.
  multi_charge_remind.assign(stages, 0);
  const std::vector<int> today = GetMultiTodayState();
  int n = 0;
  for (size_t i = 1; i <= stages; ++i) {
    const std::vector<MultiRow> rows = GetCurListByIndex(static_cast<int>(i));
    if (rows.empty()) continue;
    const MultiRow& first = rows.front();
    const std::optional<int32_t> days = GetContinueChargeDay(static_cast<int>(i));
    // Ready when the next unclaimed row matches the continued days exactly and today's flag is
    // set. With row 1 claimed, row 2 next and 2 days it is ready, with 3 days it is not. If every
    // row is claimed, the front row's state of 1 rules the stage out.
    const bool ready = first.get_state != 1 && i <= today.size() && today[i - 1] == 1 && days && first.index == *days;
    if (ready) {
      multi_charge_remind[i - 1] = 1;
      ++n;
    }
  }
  return n;
}

// ---- login flag ----

void ChargeEveryDayData::SetIsFirstLogin(int value) {
  // Stored before the reminder is raised, because the controller's check for that name reads this
  // value.
  isLogin = value;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ChargeEveryDayLoginmind);
}
