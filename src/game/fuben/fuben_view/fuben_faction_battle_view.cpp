#include "game/fuben/fuben_view/fuben_faction_battle_view.h"

#include "game/common/view_def.h"

FubenFactionBattleView::FubenFactionBattleView() : XuiBaseView(ViewName::FubenFactionBattleView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_faction_battle_ui_cfg", 1, {0}}};
  zorder = -9999;
  can_penetrate = true;
}

FubenFactionBattleView::~FubenFactionBattleView() { DeleteMe(); }
