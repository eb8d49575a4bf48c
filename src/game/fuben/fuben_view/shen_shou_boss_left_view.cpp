#include "game/fuben/fuben_view/shen_shou_boss_left_view.h"

#include "game/common/view_def.h"

ShenShouBossLeftView::ShenShouBossLeftView() : XuiBaseView(ViewName::ShenShouBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 17, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

ShenShouBossLeftView::~ShenShouBossLeftView() { DeleteMe(); }
