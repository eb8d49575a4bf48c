#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/god_rich/break_shield_gift_data.h"
#include "game/god_rich/god_rich_data.h"
#include "game/god_rich/kf_must_buy_data.h"

class GodRichCtrl : public BaseController, public Singleton<GodRichCtrl> {
 public:
  GodRichCtrl();
  // The director-gift controller keeps the three gift models.
  std::unique_ptr<GodRichData> data = std::make_unique<GodRichData>();
  std::unique_ptr<BreakShieldGiftData> break_shield_data = std::make_unique<BreakShieldGiftData>();
  std::unique_ptr<KFMustBuyData> must_buy_data = std::make_unique<KFMustBuyData>();
};
