#include "game/lilian/lilian_pass_view.h"

#include "game/lilian/lilian_view.h"

LilianPassView::LilianPassView() : XuiBaseView("") {
  is_modal = true;
  zorder = 6;
  texture_path_list = {"res/xui/lilian.png"};
  config_tab = {{LiLianView::kLayout, 3, {0}}};
}

LilianPassView::~LilianPassView() { DeleteMe(); }

void LilianPassView::LoadCallBack(int, int) {
  XUI::AddClickEventListener(GetWidget("btn_pass_close"), [this] { Close(); }, true);
}
