#pragma once
// PrimordialGiftView: the primordial gift window under ViewName::PrimordialGiftView as far as
// other features open it: it shows whether the first gift is bought. The gift's offers and
// purchases are not drawn here.
#include "game/common/xui_base_view.h"

class PrimordialGiftView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "primordial_gift_ui_cfg";
  PrimordialGiftView();
  ~PrimordialGiftView() override;

 protected:
  void ShowIndexCallBack(int index) override;
};
