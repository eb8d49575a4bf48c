#include "game/fuben/fuben_view/cross_kill_boss_left_view.h"

#include "game/common/view_def.h"

CrossKillBossLeftView::CrossKillBossLeftView() : XuiBaseView(ViewName::CrossKillBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 21, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CrossKillBossLeftView::~CrossKillBossLeftView() { DeleteMe(); }
