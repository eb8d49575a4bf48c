#pragma once
// GuildTeamView: the guild boss team window under ViewName.GuildTeam, with three tabs: the
// guild's teams (join one, quick join, create), the online members to invite (each row with its
// invite cool-down) and the player's own team (the leader kicks). Each tab's list is built and
// filled on the tab's first load; a flush "all" redraws the tab from the model.
#include <cstdint>
#include <memory>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"
#include "runtime/timer_quest.h"

class ListView;

// A team of the teams tab: fighting power, members "n/max", leader, join button.
class GuildTeamApplyRender : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// A member to invite: profession, level, name, the cool-down label or the invite button.
class GuildTeamInviteRender : public BaseRender {
 public:
  ~GuildTeamInviteRender() override;
  // The member whose cool-down the row counts down.
  int64_t GetCountedRole() const { return counted_role_; }
  bool HasCountDown() const { return GlobalTimerQuest::IsPending(timer_); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void StopTimer();
  QuestHandle timer_ = 0;
  int64_t counted_role_ = 0;
};

// A member of the player's team: profession, level column, name, "在线", and the leader's kick.
class GuildTeamMemberRender : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class GuildTeamView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "team_ui_cfg";
  static constexpr int kApplyItemRow = 11, kInviteItemRow = 12, kMemberItemRow = 13;

  GuildTeamView();
  ~GuildTeamView() override;

  void LoadCallBack(int index, int loaded_times) override;
  // The two bottom buttons take the shown tab's images and actions.
  void ShowIndexCallBack(int index) override { SetBottomButtons(index); }
  void OpenCallBack() override { PlayOpenCloseSound(); }
  void CloseCallBack() override { PlayOpenCloseSound(); }
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

  ListView* GetApplyList() const { return apply_list_.get(); }
  ListView* GetInviteList() const { return invite_list_.get(); }
  ListView* GetMemberList() const { return member_list_.get(); }

  // The bottom buttons, by the shown tab.
  void OnClickLeftBtn();
  void OnClickRightBtn();

 private:
  void FlushApply();
  void FlushInvite();
  void FlushMember();
  void SetBottomButtons(int index);
  std::unique_ptr<ListView> MakeList(const char* ph, const char* parent, int item_row, int kind);

  std::unique_ptr<ListView> apply_list_;
  std::unique_ptr<ListView> invite_list_;
  std::unique_ptr<ListView> member_list_;
  bool buttons_wired_ = false;
};
