#include "game/fuben/fuben_view/team_fuben_team_info_view.h"

#include "game/common/view_def.h"

TeamFubenTeamInfoView::TeamFubenTeamInfoView() : XuiBaseView(ViewName::TeamFubenTeamInfoView) {
  texture_path_list = {"res/xui/title.png", "res/xui/f_team.png"};
  config_tab = {{"team_fuben_ui_cfg", 1, {0}}};
  is_any_click_close = true;
}

TeamFubenTeamInfoView::~TeamFubenTeamInfoView() { DeleteMe(); }
