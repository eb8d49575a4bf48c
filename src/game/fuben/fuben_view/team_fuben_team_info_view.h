#pragma once
// TeamFubenTeamInfoView: the places of the player's team in a team dungeon.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class TeamFubenTeamInfoView : public XuiBaseView {
 public:
  TeamFubenTeamInfoView();
  ~TeamFubenTeamInfoView() override;
};
