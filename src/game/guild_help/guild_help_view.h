#pragma once
// GuildHelpView: the guild's open calls for help (ViewName.GuildHelpView, modal). A vertical list
// of the calls with the role's contribution against its daily cap above it; the call button
// calls the guild for help (asking first while the role is already helping), the rules button
// shows the rules. The list and the line are redrawn on every build and flush and when a new
// list arrives.
//
// GuildHelpListCell: one call: the caller's portrait, name and level, the title (the boss, or
// "帮会召集" for a call to a position), the target line, and, while the role may not enter the
// call's scene, the first entry condition it sets with a lock; the own call carries its marker,
// another's call that the role can help its help button, which opens the row's confirmation.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class Alert;
class GuildHelpConfirm;
class RoleHeadCell;
struct GuildHelpCall;

class GuildHelpListCell : public BaseRender {
 public:
  static constexpr float kHeadScale = 0.6f;
  GuildHelpListCell();
  ~GuildHelpListCell() override;
  // The condition line of a call: the first condition its area sets, or its level, then what
  // it opens ("boss" and the boss, or "场景" and the scene).
  static std::string ConditionText(const GuildHelpCall& call);
  void OnClickHelp();
  GuildHelpConfirm* GetConfirm() const { return confirm_.get(); }
  RoleHeadCell* GetHead() const { return head_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<RoleHeadCell> head_;
  std::unique_ptr<GuildHelpConfirm> confirm_;
};

class GuildHelpView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "guild_help_ui_cfg";
  static constexpr int kBodyRow = 1, kItemRow = 4;
  static constexpr float kRowInterval = 5;

  GuildHelpView();
  ~GuildHelpView() override;

  // From the first build to the release.
  bool isHasInit() const { return has_init_; }
  void OnClickCallHelp();
  void OnClickRule();
  ListView* GetList() const { return list_.get(); }
  Alert* GetCallAlert() const { return call_alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();

  std::unique_ptr<ListView> list_;
  std::unique_ptr<Alert> call_alert_;
  bool has_init_ = false;
};
