#include "role_recharge.h"

#include <cstdio>
#include <stdexcept>

#include "json_merge.h"
#include "runtime/net/protocol_pool.h"

namespace {

template <class M>
std::string Frame(const M& msg) {
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

constexpr uint32_t kAllDays = (1u << RoleRecharge::kDays) - 1;

}  // namespace

RoleRecharge RoleRecharge::Starting(const std::optional<nlohmann::json>& first_charge,
                                    const std::optional<nlohmann::json>& charge_state) {
  RoleRecharge r;
  if (first_charge) {
    if (!first_charge->is_object()) throw std::runtime_error("first_charge is not an object");
    refl::FromJson(*first_charge, r.first_charge, "first_charge");
  }
  if (charge_state) {
    if (!charge_state->is_object()) throw std::runtime_error("charge_state is not an object");
    refl::FromJson(*charge_state, r.charge_state, "charge_state");
  }
  return r;
}

std::string RoleRecharge::InfoFrame() const { return Frame(first_charge); }
std::string RoleRecharge::StateFrame() const { return Frame(charge_state); }

int64_t RoleRecharge::Charge(int64_t yuan, int open_day) {
  const int64_t units = yuan * kRmbToZsRate;
  first_charge.charge_count += units;
  if (first_charge.nChargeFlags == 0) {
    first_charge.nChargeFlags = 1;
    first_charge.nChargeOpenDay = open_day;
  }
  return units;
}

std::vector<std::string> RoleRecharge::Apply(const std::string& name, const nlohmann::json& fields) {
  if (name == "CSGetFirstChargeGiftReq") {
    const int day = fields.value("nIndex", 0);
    if (day < 1 || day > kDays) {
      std::fprintf(stderr, "devserver: first-recharge claim of day %d refused: no such day\n", day);
      return {};
    }
    first_charge.nChargeIndexFlags |= 1u << (day - 1);
    if ((first_charge.nChargeIndexFlags & kAllDays) == kAllDays) first_charge.nChargeFlags = 2;
  } else if (name == "CSReqGetOne") {
    const int gear = fields.value("index", 0), day = fields.value("day", 0);
    if (gear < 1 || gear > 2 || day < 1 || day > kDays) {
      std::fprintf(stderr, "devserver: further-gear claim {%d, %d} refused: no such gear or day\n", gear, day);
      return {};
    }
    first_charge.getState |= 1u << ((gear - 1) * kDays + day - 1);
  } else if (name == "CSSendSetChargeMode") {
    first_charge.nChargeClicked = fields.value("nType", 0);
  } else {
    return {};
  }
  return {InfoFrame()};
}
