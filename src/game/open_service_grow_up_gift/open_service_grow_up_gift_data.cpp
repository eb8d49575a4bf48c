/*
 * Keeps the latest turn-back fund message and derives display rows and reminder counts from it.
 * Each message replaces both stored lists, leaving out rows of unknown rules, so the readers meet
 * only the by-day and by-level rules. The readers work from those lists on every call and cache
 * nothing.
 */
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_data.h"

#include <algorithm>

#include "base/log.h"
#include "config/server/invest_tables.h"
#include "runtime/remind/remind_manager.h"

namespace {

bool KnownRule(int rule) { return rule == InvestmentAwardRule::DrawByDay || rule == InvestmentAwardRule::DrawByLevel; }

// Claimable first, then not reached, then claimed.
int StatusOrder(int status) {
  if (status == 1) return 0;
  if (status == 2) return 2;
  // A status other than 1 or 2 sorts with the rewards not reached.
  return 1;
}

}  // namespace

void OpenServiceGrowUpGiftData::SetInvestmentInfo(const SCGetInvestment& msg) {
  zs_is_open_ = msg.isOpen;
  is_buy_ = msg.isBuy;
  // Both lists are emptied first, so a rule or reward absent from this message does not linger
  // from the last one.
  rules_.clear();
  rewards_.clear();
  for (const InvestmentRuleState& r : msg.ruleList) {
    if (!KnownRule(r.investmentType)) {
      Log("[OpenServiceGrowUpGiftData] turn-back rule ", r.investmentType, " is unknown; its purchase is ignored");
      continue;
    }
    rules_.push_back(r);
  }
  for (const InvestmentRewardState& r : msg.rewardList) {
    if (!KnownRule(r.investmentType)) {
      Log("[OpenServiceGrowUpGiftData] turn-back rule ", r.investmentType, " is unknown; reward ", r.index, " is ignored");
      continue;
    }
    rewards_.push_back(r);
  }
  // Comes after the lists are filled, because GetRemindData counts from rewards_.
  if (RemindManager* rm = RemindManager::Instance) {
    rm->DoRemind(RemindName::TurnBackJijin1);
    rm->DoRemind(RemindName::TurnBackJijin2);
  }
}

InvestmentRuleData OpenServiceGrowUpGiftData::GetInvestmentData(int rule) const {
  for (const InvestmentRuleState& r : rules_)
    if (r.investmentType == rule) return {r.flat};
  return {};
}

std::vector<InvestmentRewardRow> OpenServiceGrowUpGiftData::SortInvestmentInfo(int rule) const {
  std::vector<InvestmentRewardRow> rows;
  const InvestmentPlanTable* cfg = InvestmentPlanCfg.get();
  for (const InvestmentRewardState& r : rewards_) {
    if (r.investmentType != rule) continue;
    InvestmentRewardRow row{r.investmentType, r.index, r.status, {}, {}};
    // Without a table, or without a row of the same index, the reward is still listed, with empty
    // awards and limit.
    if (cfg && rule == InvestmentAwardRule::DrawByDay) {
      for (const InvestmentDayRow& c : cfg->dayList)
        if (c.index == r.index) {
          row.awards = c.awards;
          // The day is a single number, wrapped as a one-element list to share the field with the
          // level rows.
          row.InvestmentLimit = {c.InvestmentLimit};
        }
    } else if (cfg) {
      for (const InvestmentLevelRow& c : cfg->levelList)
        if (c.index == r.index) {
          row.awards = c.awards;
          row.InvestmentLimit = c.InvestmentLimit;
        }
    }
    rows.push_back(std::move(row));
  }
  // Rewards 1 to 4 with statuses 2, 0, 1, 1 come out as 3, 4, 2, 1.
  std::stable_sort(rows.begin(), rows.end(), [](const InvestmentRewardRow& a, const InvestmentRewardRow& b) {
    const int oa = StatusOrder(a.status), ob = StatusOrder(b.status);
    return oa != ob ? oa < ob : a.index < b.index;
  });
  return rows;
}

int OpenServiceGrowUpGiftData::GetRemindData(const std::string& remind_name) const {
  int rule = 0;
  if (remind_name == RemindName::TurnBackJijin1) rule = InvestmentAwardRule::DrawByDay;
  else if (remind_name == RemindName::TurnBackJijin2) rule = InvestmentAwardRule::DrawByLevel;
  else return 0;
  // Only status 1 counts, so claimed and unreached rewards never raise the number; an unknown
  // reminder name has already returned 0.
  return static_cast<int>(std::count_if(rewards_.begin(), rewards_.end(), [rule](const InvestmentRewardState& r) {
    return r.investmentType == rule && r.status == 1;
  }));
}
