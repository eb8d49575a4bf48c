#pragma once
// A role's recharge state as the devserver keeps it: the first-recharge record (every field of
// SCFirstChargeInformation: zeros for a new role, or the scenario's "first_charge" object) and
// the charge-again offer (SCChargeState {0, 0}, or the scenario's "charge_state" object). Both
// are sent after the main role's information, and again on every login of the role (so after a
// reconnection).
//
// A recharge is /dev/charge: the devserver plays the store in which the player paid N whole yuan
// and its payment notice to the game server. The role's gold rises by N x RMB_TO_ZS_RATE, the
// same units join the first recharge's charge_count, and the role's first recharge moves the
// charge flags from 0 to 1 with the open-server day of the recharge as its day.
//
// Claims are scripted state, no game rules: CSGetFirstChargeGiftReq {d} marks day d claimed
// (and the offer over once all three are), CSReqGetOne {g, d} marks that day of further gear g,
// CSSendSetChargeMode {n} records n as the charge mode; each answers with the record. Nothing
// checks a day count or an amount. A scenario reply replaces any of these answers.
//
// The director gifts: a word per gift type (the scenario's "director": {"words": {"<type>":
// word}, "prices": {"<type>": gold}}; every type 0 by default), sent as a whole table after the
// main role's information. CSBuyDirectorGiftReq {t} for a luxury type sets bit 1 of its word,
// costs the scenario's price for it in gold (0 by default) and answers with the one-type change;
// a store delivery sets a stage's bit the same way (SetDirectorStage).
//
// The daily recharge families: the scenario's "daily_charge": {"every_day", "gift", "three_day",
// "single_gear", "multi_stage"} (fields of SCEveryDayChargeDataRet, SCRechargeGiftInfo's ary,
// SCNewRechargeGiftInfo twice and SCMultiStageChargeInfo), each sent after the main role's
// information when the scenario has it; a family message the devserver sends later (on_charge,
// a reply) becomes the role's state (Keep). The claims set the claimed entry and answer with the
// family's message: CSEveryDayChargeDrawAwardReq {i} grade i's entry, CSRechargeGiftReq {i}
// statsAry[i], CSNewRechargeGiftReq {t, i} bit i of that family's nGetFlag,
// CSMultiStageRechargeReq {s, d} bit d - 1 of stage s's reward word.
//
// The direct purchases: SCDirectBuyGiftState (open, the free gift unclaimed, nothing bought,
// both stage awards 1; or those fields of the scenario's "direct_buy" object), sent after the
// main role's information. CSDirectBuyGiftStateReq claims the free gift (free state 1) and
// answers with the state; a store delivery sets a row's bit (SetDirectBuy).
//
// The change-name gift: SCChangeNameGiftInfo {0} after the main role's information; a store
// delivery {"change_name": true} sets buy_flag 1 and sends it (SetChangeNameBought).
//
// The charge ranking carnival: the scenario's "carnival": {"nState", "end_s", "info"} (built in:
// open, ending three days after the role's first login, and an info of every sub-activity with
// nothing claimed, day 1 reached by recharging and four liveness tasks at 0). After the main
// role's information (so again after a reconnection) the devserver sends SCCrossRanKingState
// {nState, nEndTime} and SCCrossRanKingInfo with nType 0. CSCrossRanKingAct answers with an info
// of its type: (1) login flag 1; (2) daily flag 1 becomes 2; (3) cur_get_day = cur_charge_day;
// (4, i) entry i of the cumulative ary 1; (5) the info's ranking as it stands; (9, t) the
// liveness task of type t flag 1; (6, 2, n) n wishing-tree draws (the count up, the draws left
// down, the warehouse flag 1) with SCOpResult {22, 1} after the info, (6, 1, i) milestone i
// claimed; (7, i) and (8, s) one more of good i or slot s bought. Other types are left to
// scenario replies. A carnival message
// the devserver sends later (on_charge, /dev/send) becomes the role's state: an info replaces the
// parts of its type, a state replaces the state.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/charge_msg.h"
#include "protocol/offer_state_msg.h"
#include "protocol/recharge_activity_msg.h"

struct RoleRecharge {
  // The client's FunctionIconFlag::FIFFirstCharge: the bit of the icon-open flags that opens the
  // first recharge (counted from 0).
  static constexpr int FIFFirstCharge = 0;
  // Gold units per yuan (RMB_TO_ZS_RATE of the shipped CommonDef).
  static constexpr int64_t kRmbToZsRate = 100;
  static constexpr int64_t kMaxYuan = 100000;
  static constexpr int kDays = 3;
  // The operation-result kind of a wishing-tree draw (OpTypeResult::CrossGoldRankWishTree).
  static constexpr int32_t kWishTreeOpType = 22;

  // The three-day family's act type in the shipped RechargeHaoLiConfig.
  static constexpr int32_t kThreeDayActType = 1;

  SCFirstChargeInformation first_charge;
  SCChargeState charge_state;
  std::map<int32_t, uint32_t> director;
  std::map<int32_t, int64_t> director_price;
  std::optional<SCEveryDayChargeDataRet> every_day;
  std::optional<SCRechargeGiftInfo> gift;
  std::optional<SCNewRechargeGiftInfo> three_day, single_gear;
  std::optional<SCMultiStageChargeInfo> multi_stage;
  SCChangeNameGiftInfo change_name;
  SCDirectBuyGiftState direct_buy = [] {
    SCDirectBuyGiftState m;
    m.nState = 1;
    return m;
  }();

  // The scenario's records when it has them; throws std::runtime_error for ones that do not fit.
  static RoleRecharge Starting(const std::optional<nlohmann::json>& first_charge,
                               const std::optional<nlohmann::json>& charge_state,
                               const std::optional<nlohmann::json>& director = std::nullopt,
                               const std::optional<nlohmann::json>& daily_charge = std::nullopt,
                               const std::optional<nlohmann::json>& direct_buy = std::nullopt,
                               const std::optional<nlohmann::json>& carnival = std::nullopt);
  // What follows the main role's information: the director table and the daily families held.
  std::vector<std::string> LoginFrames() const;
  std::string DirectorTableFrame() const;
  std::string DirectorChangeFrame(int32_t type) const;
  // Sets stage `stage`'s bit of the type's word; the one-type change.
  std::string SetDirectorStage(int32_t type, int stage);
  // Sets bit index - 1 of the daily (type 1) or weekly (type 2) direct-purchase word; the state.
  std::string SetDirectBuy(int32_t type, int index);
  std::string DirectBuyFrame() const;
  // The change-name gift bought; its state.
  std::string SetChangeNameBought();
  // A daily family's message sent to the role (by name, as JSON fields) becomes its state.
  void Keep(const std::string& name, const nlohmann::json& fields);
  std::string InfoFrame() const;
  std::string StateFrame() const;
  // A recharge of `yuan` on open-server day `open_day`; the gold units it is worth.
  int64_t Charge(int64_t yuan, int open_day);
  // The answer frames of a first-recharge, director-gift or daily-recharge request; none for
  // another. `gold_cost` is what the request costs the role in gold.
  std::vector<std::string> Apply(const std::string& name, const nlohmann::json& fields, int64_t* gold_cost = nullptr);

  // The carnival's state and its whole info; the end is fixed at the first call, `end_s`
  // seconds after `now_mini` on the message clock (`scale` units a second).
  std::vector<std::string> CarnivalFrames(int64_t now_mini, double scale);
  // The answer to CSCrossRanKingAct; none for a type the devserver leaves to scenario replies.
  std::vector<std::string> CarnivalAct(const nlohmann::json& fields);
  std::string CarnivalInfoFrame(int32_t type) const;

  SCCrossRanKingState carnival_state = [] {
    SCCrossRanKingState m;
    m.nState = 1;
    return m;
  }();
  int64_t carnival_end_s = 3 * 86400;
  SCCrossRanKingInfo carnival = DefaultCarnival();
  static SCCrossRanKingInfo DefaultCarnival();
};
