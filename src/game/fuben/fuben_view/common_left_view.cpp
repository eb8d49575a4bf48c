#include "game/fuben/fuben_view/common_left_view.h"

#include "game/common/view_def.h"

CommonLeftView::CommonLeftView() : XuiBaseView(ViewName::CommonLeftView) {
  texture_path_list = {"res/xui/fuben_left.png",
                       "res/xui/mainui.png",
                       "res/xui/f_openservice_activity.png",
                       "res/xui/common_new_activity.png"};
  config_tab = {{"fuben_left_ui_cfg", 2, {0}, false, true}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CommonLeftView::~CommonLeftView() { DeleteMe(); }
