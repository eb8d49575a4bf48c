#pragma once
// The hub's windows whose screens come with later work: each opens and closes with its settings
// and layout row and shows the row's frame, and keeps what its openers and flushes hand it.
//
//   CrossActivityPopUpView    the rank popup (view name CrossActivityPopUpView): the activity it
//                             shows, its tab the award type
//   CrossActivityPopUpViewEx  the siege reward popup (view name CrossActivityPopUpView2)
//   CrossTotemTipsView        the totem hold window over the HUD in the totem scene (no view
//                             name): whether its hold bar shows, and the flushes it took
#include <string>

#include "game/common/xui_base_view.h"

namespace cross_expedition_view {
inline constexpr const char* kLayout = "cross_activity_ui_cfg";
inline constexpr const char* kAtlas = "res/xui/cross_activity.png";
}  // namespace cross_expedition_view

class CrossActivityPopUpView : public XuiBaseView {
 public:
  CrossActivityPopUpView();
  ~CrossActivityPopUpView() override;
  void SetActivityType(int type) { activity_type_ = type; }
  int GetActivityType() const { return activity_type_; }

 private:
  int activity_type_ = 1;
};

class CrossActivityPopUpViewEx : public XuiBaseView {
 public:
  CrossActivityPopUpViewEx();
  ~CrossActivityPopUpViewEx() override;
};

class CrossTotemTipsView : public XuiBaseView {
 public:
  CrossTotemTipsView();
  ~CrossTotemTipsView() override;
  bool IsLoadBarVisible() const { return loadbar_visible_; }
  int GetLoadBarFlushes() const { return loadbar_flushes_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  bool loadbar_visible_ = false;
  int loadbar_flushes_ = 0;
};
