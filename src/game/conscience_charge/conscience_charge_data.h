#pragma once
// ConscienceChargeData: the first-charge red packet as the server last reported it: the claim
// state (1 claimable, 2 claimed, else not yet earned), the server's icon state and the amount the
// packet holds, each unset until a message sets it. The gate never opens its window.
#include <cstdint>
#include <optional>

#include "base/singleton.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

struct SCConscienceCharge;

namespace RemindName {
inline constexpr const char* ConscienceCharge = "ConscienceCharge";
}  // namespace RemindName

class ConscienceChargeData : public Singleton<ConscienceChargeData> {
 public:
  static constexpr int32_t kClaimable = 1;
  static constexpr int32_t kClaimed = 2;
  ConscienceChargeData() : Singleton(this, "[ConscienceChargeData] Attemp to create a singleton twice !") {}

  bool IsOpen() const { return false; }
  void SetData(const SCConscienceCharge& msg);
  std::optional<int32_t> GetConscienceRecords() const { return awardFlag; }
  std::optional<int64_t> GetConscienceCharge() const { return conscienceCharge; }
  std::optional<int32_t> GetIconState() const { return icon; }
  // 1 while the packet is claimable, else 0.
  int GetConscienceChargeRed() const { return awardFlag == kClaimable ? 1 : 0; }

 private:
  std::optional<int32_t> awardFlag;
  std::optional<int64_t> conscienceCharge;
  std::optional<int32_t> icon;
  FunOpenCheck fun_open_check_{ViewName::ConscienceChargeView, [this] { return IsOpen(); }};
};
