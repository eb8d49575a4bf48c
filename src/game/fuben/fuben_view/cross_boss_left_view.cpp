#include "game/fuben/fuben_view/cross_boss_left_view.h"

#include "game/common/view_def.h"

CrossBossLeftView::CrossBossLeftView() : XuiBaseView(ViewName::CrossBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_operate_two.png"};
  config_tab = {{"fuben_left_ui_cfg", 18, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CrossBossLeftView::~CrossBossLeftView() { DeleteMe(); }
