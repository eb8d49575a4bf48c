#pragma once
// A role's investment funds and heaven gift as the devserver keeps them. Scripted state, no game
// rules.
//
// The funds: the scenario's "funds": {"hand_book": {"<gear>": {nOpenDay, rewardList, freeList,
// buyFlag}}, "qun_xiong": {fields of SCQunXiongInvestInfo}, "turn_back": {fields of
// SCGetInvestment}, "turn_back_price": gold} (built in: gear 1 open, not bought, nOpenDay 1;
// QunXiong kind 0; the turn-back fund open and not bought, both rules' first reward claimable and
// the rest not reached; a price of 1000 gold). CSGetJijinData {0} is answered with the three
// state messages; CSHandBookInvestReq {1|2, d, g} sets the free or paid bit of day d of gear g and
// sends the info; CSGetJijinDataReward {rule, i} makes that row claimed and sends the turn-back
// state; CSBuyJijinType {rule} sets isBuy and the rule's flat, costs the price in gold and sends
// it; CSQunXiongInvestReq is recorded. A store delivery {"hand_book": {"gear": g, "days": n}}
// sets gear g's buyFlag to n and sends the info.
//
// The heaven gift: the scenario's "heaven_gift": [{family, offer, seconds}] (none built in: the
// gift's window opens by itself, which would stand over every other session's first scene). The
// first goes out after the main role's information with its expiry `seconds` from then; each
// CSRefreshHeavenGoodGift, and each store delivery {"heaven_gift": "next"}, sends the next, or
// flag 0 once the list is used up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/charge_msg.h"
#include "protocol/invest_msg.h"

struct RoleInvest {
  struct HeavenOffer {
    int32_t family = 0;
    int32_t offer = 0;
    int64_t seconds = 0;
  };

  SCHandBookInvestInfo hand_book;
  SCQunXiongInvestInfo qun_xiong;
  SCGetInvestment turn_back;
  int64_t turn_back_price = 1000;
  std::vector<int32_t> qun_xiong_claims;  // the indexes CSQunXiongInvestReq named
  std::vector<HeavenOffer> heaven;
  size_t heaven_next = 0;  // the offer the next send takes

  // The scenario's sections when it has them; throws std::runtime_error for ones that do not fit.
  static RoleInvest Starting(const std::optional<nlohmann::json>& funds, const std::optional<nlohmann::json>& heaven_gift);

  // The three funds' states.
  std::vector<std::string> FundFrames() const;
  // The answers of a fund request; none for another request. `gold_cost`: what it costs.
  std::vector<std::string> Apply(const std::string& name, const nlohmann::json& fields, int64_t* gold_cost);
  // Gear g bought with n days unlocked; the info.
  std::string SetHandBookBought(int32_t gear, int32_t days);
  // The next heaven-gift offer, its expiry `seconds` after `now_mini` (`scale` units a second),
  // or the offer closed once the list is used up.
  std::string NextHeavenOffer(int64_t now_mini, double scale);
};
