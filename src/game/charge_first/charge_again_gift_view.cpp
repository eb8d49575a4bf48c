/*
 * Sets up a modal popup that any click closes, and connects its button in LoadCallBack, because
 * the widget can be found only once the layout is loaded.
 */
#include "game/charge_first/charge_again_gift_view.h"

#include "game/common/common_func.h"
#include "game/common/view_def.h"

ChargeAgainGiftView::ChargeAgainGiftView() : XuiBaseView(ViewName::ChargeAgainGift) {
  texture_path_list = {"res/xui/f_charge.png"};
  config_tab = {{kLayout, 1, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

ChargeAgainGiftView::~ChargeAgainGiftView() { DeleteMe(); }

void ChargeAgainGiftView::LoadCallBack(int, int) {
  XUI::AddClickEventListener(GetWidget("btn_jump"), [] { CommonFunc::OpenChargeView(); }, true);
}
