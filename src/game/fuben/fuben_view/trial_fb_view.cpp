#include "game/fuben/fuben_view/trial_fb_view.h"

#include "game/common/view_def.h"

TrialFbView::TrialFbView() : XuiBaseView(ViewName::TrialFbView) {
  texture_path_list = {"res/xui/title.png", "res/xui/fuben_left.png"};
  config_tab = {{"trial_fb_ui_cfg", 1, {0}}, {"trial_fb_ui_cfg", 2, {0}}};
  is_any_click_close = true;
}

TrialFbView::~TrialFbView() { DeleteMe(); }
