/*
 * Configures the free VIP window with its layout and the any-click-close flag.
 */
#include "game/vip_free/vip_free_view.h"

#include "game/common/view_def.h"

VipFreeView::VipFreeView() : XuiBaseView(ViewName::VipFree) {
  config_tab = {{"vip_free_ui_cfg", 1, {0}}};
  is_any_click_close = true;
}

VipFreeView::~VipFreeView() { DeleteMe(); }
