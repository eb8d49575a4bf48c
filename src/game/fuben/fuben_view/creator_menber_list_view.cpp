#include "game/fuben/fuben_view/creator_menber_list_view.h"

#include "game/common/view_def.h"

CreatorMenberListView::CreatorMenberListView() : XuiBaseView(ViewName::CreatorMenberListView) {
  texture_path_list = {"res/xui/f_rankinglist.png", "res/xui/title.png"};
  config_tab = {{"fuben_world_boss_rank", 4, {0}}};
  def_index = 1;
  is_any_click_close = true;
}

CreatorMenberListView::~CreatorMenberListView() { DeleteMe(); }
