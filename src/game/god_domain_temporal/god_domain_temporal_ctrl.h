#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/god_domain_temporal/god_domain_temporal_data.h"

class GodDomainTemporalCtrl : public BaseController, public Singleton<GodDomainTemporalCtrl> {
 public:
  GodDomainTemporalCtrl();
  std::unique_ptr<GodDomainTemporalData> data = std::make_unique<GodDomainTemporalData>();
};
