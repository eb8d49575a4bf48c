/*
 * Sets up a modal window from one layout record and its texture, closed by any click.
 */
#include "game/mars/shen_li_tip_view.h"

#include "game/mars/mars_ctrl.h"

ShengLiTips::ShengLiTips() : XuiBaseView(ViewName::ShenLiTip) {
  texture_path_list = {"res/xui/f_mars.png"};
  config_tab = {{"mars_ui_cfg", kLayoutRecord, {0}}};
  SetModal(true);
  is_any_click_close = true;
}

ShengLiTips::~ShengLiTips() { DeleteMe(); }
