#include "game/fuben/fuben_view/strength_result_view.h"

StrengthResultView::StrengthResultView() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {{"fuben_child_view_ui_cfg", 2, {0}},
                {"fuben_child_view_ui_cfg", 3, {0}},
                {"fuben_child_view_ui_cfg", 4, {0}, false},
                {"fuben_child_view_ui_cfg", 5, {0}, false}};
  is_modal = true;
  is_any_click_close = true;
}

StrengthResultView::~StrengthResultView() { DeleteMe(); }
