#pragma once
// OpenServiceGrowUpGiftData: the open-server growth gift's window flag (is_open, off until the
// gift's own state handling sets it; the function-opening gate asks GetIsOpen for its window) and
// the turn-back fund that the gift's server side keeps, as its last SCGetInvestment gave it:
// whether the fund is open and bought, each award rule's purchase and the state of each reward.
// The two turn-back reminders are recounted on every arrival.
#include <cstdint>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/invest_msg.h"

namespace RemindName {
// The turn-back fund's claimable rewards by day reached and by level reached.
inline constexpr const char* TurnBackJijin1 = "TurnBackJijin1";
inline constexpr const char* TurnBackJijin2 = "TurnBackJijin2";
}  // namespace RemindName

// The turn-back fund's two award rules.
namespace InvestmentAwardRule {
inline constexpr int DrawByDay = 1;
inline constexpr int DrawByLevel = 2;
}  // namespace InvestmentAwardRule

// One reward of the turn-back fund, in display form: its rule, its index (sent in the claim),
// the two awards and the requirement of its table row (the day; circle and level), and its
// state (0 not reached, 1 claimable, 2 claimed).
struct InvestmentRewardRow {
  int32_t investmentType = 0;
  int32_t index = 0;
  int32_t status = 0;
  AwardList awards;
  std::vector<int32_t> InvestmentLimit;
};

// A rule's purchase: flat 1 once done.
struct InvestmentRuleData {
  int32_t flat = 0;
};

class OpenServiceGrowUpGiftData {
 public:
  bool GetIsOpen() const { return is_open; }

  // Keeps the turn-back state (rows of an unknown rule are dropped with a log line) and
  // recounts the two reminders.
  void SetInvestmentInfo(const SCGetInvestment& msg);
  // Whether the turn-back fund is open for the player.
  bool GetZSIsOpen() const { return zs_is_open_ != 0; }
  // Above 0 once the fund is bought.
  int IsBuyInvestment() const { return is_buy_; }
  // The purchase record of a rule (flat 0 for a rule the server did not name).
  InvestmentRuleData GetInvestmentData(int rule) const;
  // The rule's rewards in display order: claimable, then not reached, then claimed, each by
  // index; each row carries its table row's awards and requirement (none without a row).
  std::vector<InvestmentRewardRow> SortInvestmentInfo(int rule) const;
  // TurnBackJijin1: the claimable by-day rewards; TurnBackJijin2: the by-level ones.
  int GetRemindData(const std::string& remind_name) const;

  bool is_open = false;

 private:
  int32_t zs_is_open_ = 0;
  int32_t is_buy_ = 0;
  std::vector<InvestmentRuleState> rules_;
  std::vector<InvestmentRewardState> rewards_;
  FunOpenCheck fun_open_check_{ViewName::OpenserviceGrowUpGift, [this] { return GetIsOpen(); }};
};
