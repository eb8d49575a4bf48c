#pragma once
// ActiveDegreeData: the daily vitality model, made by ActiveDegreeCtrl. It keeps the vitality
// record as the vitality message last set it; nothing before that (the message's handler does
// not set it yet, so readers see no record and count 0 donations).
#include <cstdint>
#include <optional>

#include "base/singleton.h"

struct VitalityActivityInfo {
  int32_t information_id = 0;
  int32_t state_get = 0;
  int64_t vitality = 0;
  int32_t vitality_count = 0;
  int32_t vitality_type = 0;
  int32_t vitality_activity_icon_state = 0;
  int32_t guild_donate_times = 0;  // guild donations made today
};

class ActiveDegreeData : public Singleton<ActiveDegreeData> {
 public:
  ActiveDegreeData() : Singleton(this, "[ActiveDegreeData] Attemp to create a singleton twice !") {}

  void SetVitalityAcitivityInfromation(const VitalityActivityInfo& info) { vitality_info_ = info; }
  const std::optional<VitalityActivityInfo>& GetVitalityAcitivityInfromation() const { return vitality_info_; }

 private:
  std::optional<VitalityActivityInfo> vitality_info_;
};
