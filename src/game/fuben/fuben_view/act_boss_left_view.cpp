#include "game/fuben/fuben_view/act_boss_left_view.h"

#include "game/common/view_def.h"

ActBossLeftView::ActBossLeftView() : XuiBaseView(ViewName::ActBossLeftView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_openservice_activity.png"};
  config_tab = {{"fuben_left_ui_cfg", 3, {0}}};
  zorder = -3;
  can_penetrate = true;
}

ActBossLeftView::~ActBossLeftView() { DeleteMe(); }

void ActBossLeftView::OpenView() {
  Open();
  Flush();
}
