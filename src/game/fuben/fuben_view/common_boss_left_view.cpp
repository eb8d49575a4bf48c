#include "game/fuben/fuben_view/common_boss_left_view.h"

#include "game/common/view_def.h"

CommonBossLeftView::CommonBossLeftView() : XuiBaseView(ViewName::CommonBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 16, {0}}};
  can_penetrate = true;
  isAdaptNotch = true;
}

CommonBossLeftView::~CommonBossLeftView() { DeleteMe(); }
