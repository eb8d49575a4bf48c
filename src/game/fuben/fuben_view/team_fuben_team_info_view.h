#pragma once
// TeamFubenTeamInfoView: the five places of the player's team in a team dungeon (name,
// profession, combat power, online state; vacancies after the last member), with the captain's
// remove button on the other members. Each opening asks the server for the team; its answer's
// flush redraws the places, and an answer without members closes the window.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class TeamFubenTeamInfoView : public XuiBaseView {
 public:
  static constexpr int MaxRoleCount = 5;
  TeamFubenTeamInfoView();
  ~TeamFubenTeamInfoView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FlushTeamInfo();
  std::unique_ptr<ListView> list_;
};
