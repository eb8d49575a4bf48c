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
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/charge_msg.h"

struct RoleRecharge {
  // The client's FunctionIconFlag::FIFFirstCharge: the bit of the icon-open flags that opens the
  // first recharge (counted from 0).
  static constexpr int FIFFirstCharge = 0;
  // Gold units per yuan (RMB_TO_ZS_RATE of the shipped CommonDef).
  static constexpr int64_t kRmbToZsRate = 100;
  static constexpr int64_t kMaxYuan = 100000;
  static constexpr int kDays = 3;

  SCFirstChargeInformation first_charge;
  SCChargeState charge_state;

  // The scenario's records when it has them; throws std::runtime_error for ones that do not fit.
  static RoleRecharge Starting(const std::optional<nlohmann::json>& first_charge,
                               const std::optional<nlohmann::json>& charge_state);
  std::string InfoFrame() const;
  std::string StateFrame() const;
  // A recharge of `yuan` on open-server day `open_day`; the gold units it is worth.
  int64_t Charge(int64_t yuan, int open_day);
  // The answer frames of a first-recharge request (`name` one of the three); none for another.
  std::vector<std::string> Apply(const std::string& name, const nlohmann::json& fields);
};
