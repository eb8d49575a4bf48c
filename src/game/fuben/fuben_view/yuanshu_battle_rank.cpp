#include "game/fuben/fuben_view/yuanshu_battle_rank.h"

YuanshuBattleRank::YuanshuBattleRank() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_operate_two.png"};
  config_tab = {{"fuben_left_ui_cfg", 13, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

YuanshuBattleRank::~YuanshuBattleRank() { DeleteMe(); }
