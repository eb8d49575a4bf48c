#pragma once
// TeamCtrl: the party. It keeps TeamData from the party message (TEAM_INFO_CHANGE follows each)
// and sends the create-party request.
#include <memory>

#include "game/common/base_controller.h"
#include "runtime/models/team_data.h"

struct SCTeamInfo;

class TeamCtrl : public BaseController, public Singleton<TeamCtrl> {
 public:
  TeamCtrl();
  ~TeamCtrl() override;

  void OnTeamInfo(const SCTeamInfo& msg);
  void SendCreateTeamReq();
  TeamData* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<TeamData> data_ = std::make_unique<TeamData>();
};
