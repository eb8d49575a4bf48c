#include "game/fuben/fuben_view/material_fb_view.h"

#include "game/common/view_def.h"

MaterialFbView::MaterialFbView() : XuiBaseView(ViewName::MaterialFbView) {
  texture_path_list = {"res/xui/title.png", "res/xui/fuben_left.png"};
  config_tab = {{"material_fb_ui_cfg", 1, {0}}, {"material_fb_ui_cfg", 2, {0}}};
  is_any_click_close = true;
}

MaterialFbView::~MaterialFbView() { DeleteMe(); }

void MaterialFbView::setMaterialFuBenID(int fuben_id) {
  cur_fuben_id_ = fuben_id;
  Flush();
}

void MaterialFbView::setIntoFubenLayoutVisible(bool is_visible) {
  into_visible_ = is_visible;
  ShowIntoLayout();
}

void MaterialFbView::UpdateFastCompleteView(int pending_fuben_id) {
  pending_fast_complete_ = pending_fuben_id;
  Flush();
}

void MaterialFbView::ShowIntoLayout() {
  if (Node* n = GetWidget("layout_into_fb")) n->setVisible(into_visible_);
}

void MaterialFbView::ReleaseCallBack() {
  cur_fuben_id_ = 0;
  pending_fast_complete_ = 0;
}
