#include "game/fuben/fuben_view/common_left_tab_view.h"

#include "game/common/view_def.h"

CommonLeftTabView::CommonLeftTabView() : XuiBaseView(ViewName::CommonLeftTabView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/mainui.png", "res/xui/f_openservice_activity.png"};
  config_tab = {{"fuben_left_ui_cfg", 10, {0}, false, true}};
  zorder = -3;
  can_penetrate = true;
}

CommonLeftTabView::~CommonLeftTabView() { DeleteMe(); }
