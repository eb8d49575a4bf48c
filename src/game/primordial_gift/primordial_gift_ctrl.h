#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/primordial_gift/primordial_gift_data.h"
#include "game/primordial_gift/primordial_gift_view.h"

class PrimordialGiftCtrl : public BaseController, public Singleton<PrimordialGiftCtrl> {
 public:
  PrimordialGiftCtrl();
  // Whether the primordial gift shows: off until the feature's own state handling sets the flag.
  bool GetIsOpen() const { return icon_open; }
  bool icon_open = false;
  // Every primordial gift is bought (the shield-gift bubble stops offering it).
  bool IsBuyAllGift() const { return buy_all_gift; }
  bool buy_all_gift = false;
  std::unique_ptr<PrimordialGiftData> data = std::make_unique<PrimordialGiftData>();
  std::unique_ptr<PrimordialGiftView> view = std::make_unique<PrimordialGiftView>();

 private:
  FunOpenCheck fun_open_check_{ViewName::PrimordialGiftView, [this] { return GetIsOpen(); }};
};
