#include "game/fuben/fuben_view/fuben_yuanshu_battle.h"

#include "game/common/view_def.h"

FubenYuanshuBattle::FubenYuanshuBattle() : XuiBaseView(ViewName::FubenYuanshuBattle) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 12, {0}}};
  zorder = -3;
  can_penetrate = true;
}

FubenYuanshuBattle::~FubenYuanshuBattle() { DeleteMe(); }
