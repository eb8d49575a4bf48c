/*
 * Gives three small windows their settings: they share one atlas and one layout table, and each
 * names its own row. The constructors just fill in fields; the controller is first asked for
 * something when the totem window loads, through a range check. After that, flush parameters carry
 * that window's bar state.
 */
#include "game/cross_expedition/cross_expedition_least_views.h"

#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"

using cross_expedition_view::kAtlas;
using cross_expedition_view::kLayout;

CrossActivityPopUpView::CrossActivityPopUpView() : XuiBaseView(ViewName::CrossActivityPopUpView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {kAtlas};
  config_tab = {{kLayout, 4, {0}}};
}
CrossActivityPopUpView::~CrossActivityPopUpView() { DeleteMe(); }

CrossActivityPopUpViewEx::CrossActivityPopUpViewEx() : XuiBaseView(ViewName::CrossActivityPopUpView2) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {kAtlas};
  config_tab = {{kLayout, 6, {0}}};
}
CrossActivityPopUpViewEx::~CrossActivityPopUpViewEx() { DeleteMe(); }

CrossTotemTipsView::CrossTotemTipsView() : XuiBaseView("") {
  texture_path_list = {kAtlas};
  config_tab = {{kLayout, 9, {0}}};
  zorder = -2;
  can_penetrate = true;
}
CrossTotemTipsView::~CrossTotemTipsView() { DeleteMe(); }

void CrossTotemTipsView::LoadCallBack(int /*index*/, int loaded_times) {
  // Whether the role already stands at a totem when the window comes.
  if (loaded_times == 1 && CrossExpeditionCtrl::Instance) CrossExpeditionCtrl::Instance->CheckTotemRange(true);
}

void CrossTotemTipsView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  // The two keys are independent: one flush may change the visibility, add to the count, or do
  // both. Without a "vis" entry the last visibility stays.
  auto it = param_t.find("loadbar_visible");
  if (it != param_t.end()) {
    if (it->second.Has("vis")) loadbar_visible_ = it->second["vis"].AsBool();
  }
  if (param_t.count("flush_loadbar")) ++loadbar_flushes_;
}
