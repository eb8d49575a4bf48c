#pragma once
// Two more recharge activities of a role as the devserver keeps them, both sent after the main
// role's information (so again after a reconnection):
//
// The continuous recharge: the grades' day states, the seconds the activity runs and the role's
// recharge of the day, sent as SCContinuReChargeInfo. The scenario's "continu_recharge" object
// sets any of them: {"draw_flag": [[state, ...], ...], "left_s": seconds, "today": count};
// absent, three grades of two days with grade 1's first day claimable, three days left and
// nothing recharged. CSReqContinuRechargeInfo answers with the state; CSReqContinuRechargeDraw
// {g, d} sets day d of grade g claimed (2) and answers with the state; a day the table does not
// hold changes nothing. Scripted state, no game rules: nothing checks that a day was claimable.
// A SCContinuReChargeInfo sent to the role (on_charge, /dev/send) becomes its state, its seconds
// counted from then.
//
// The first-charge red packet: the scenario's "conscience_charge" object, the fields of
// SCConscienceCharge, sent when the scenario has it. CSRedPacketReq is recorded and answered by
// nothing (the red packets' rules are the server's).
//
// The gold-bought packs: the states of the magic-key, ascension and blood packs, sent after the
// main role's information. The scenario's "gold_packs" object may give any of them as the fields
// of their messages: {"fabao": {SCFabaoGiftInfoAndData}, "feisheng": {...}, "blood": {...}};
// absent, all three are offered, nothing bought. CSFaBaoGiftBuyReq and CSFeiShengGiftBuyReq raise
// nBuyCount, CSReqBuyBloodPackage sets nFlag; each lowers the gold by the shipped price of what
// was bought (never below 0) and sends the pack's state again. Scripted state: the devserver
// accepts every buy, also past the last row or with too little gold.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/offer_state_msg.h"

struct RoleRechargeActs {
  std::vector<std::vector<int32_t>> draw_flag = {{1, 0}, {0, 0}, {0, 0}};
  int64_t left_s = 3 * 24 * 3600;
  int64_t today = 0;
  // When the held seconds were counted from (the server's Unix time); set at the first frame.
  std::optional<int64_t> counted_at;
  std::optional<nlohmann::json> conscience;
  SCFabaoGiftInfoAndData fabao{1, 0, 0};
  SCFeiShengGiftInfoAndData feisheng{1, 0};
  SCBloodPackageActState blood{1, 0, 0};

  // The scenario's objects, checked whole: a member that does not fit throws std::runtime_error.
  static RoleRechargeActs Starting(const std::optional<nlohmann::json>& continu_recharge,
                                   const std::optional<nlohmann::json>& conscience_charge,
                                   const std::optional<nlohmann::json>& gold_packs = std::nullopt);
  // A gold pack bought: the pack's state again, and the gold its shipped price takes (the gold
  // the role holds is the most taken). Nothing for a request of another feature.
  std::optional<std::vector<std::string>> BuyGoldPack(const std::string& name, const std::string& assets_dir, int64_t gold,
                                                      int64_t* gold_cost);
  // What follows the main role's information.
  std::vector<std::string> LoginFrames(int64_t now_unix);
  // The state with the seconds left at `now_unix`, never below 0.
  std::string ContinuFrame(int64_t now_unix);
  // The answers by name; nothing for a request of another feature.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, int64_t now_unix);
  // A SCContinuReChargeInfo sent to the role becomes its state.
  void Keep(const nlohmann::json& fields, int64_t now_unix);
};
