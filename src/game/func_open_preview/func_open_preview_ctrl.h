#pragma once
// FuncOpenPreviewCtrl: the feature preview's controller. It keeps the model, handles the
// server's preview state (SCFuncOpenAward), sends reward claims, pops the preview tip up when
// the role reaches the next feature (on every level change and every OnSetCurrId), and owns the
// preview windows and the before-companion window, which other features open through it.
//
// The HUD sits above the preview and installs what the preview asks of it (HudHooks): hiding
// its preview panel, its layout type, and the icon of a feature's picture.
#include <functional>
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/func_open_preview/func_open_preview_data.h"
#include "platform/scene/geometry.h"

class Node;
struct SCFuncOpenAward;
class FuncOpenPreviewView;
class FuncOpenPetActiveView;
class FuncOpenPreviewListView;
class FuncOpenPreviewViewTip;
class FuncOpenTipsView;
class FuncOpenBeforeMar;

// What the feature-opened tips window shows: the picture (a path), the HUD node it flies to
// ("" none), the name of the default text, the skill whose flight is reported (0 none) and a
// ready text that replaces the default one.
struct FuncOpenTipData {
  std::string icon;
  std::string FlyNode;
  std::string sName;
  int nSkillId = 0;
  std::string sDesc;
};

// The companion being activated: its id (from 1) and its new state.
struct MarsActiveData {
  int nId = 0;
  int nState = 0;
};

class FuncOpenPreviewCtrl : public BaseController, public Singleton<FuncOpenPreviewCtrl> {
 public:
  FuncOpenPreviewCtrl();
  ~FuncOpenPreviewCtrl() override;

  struct HudHooks {
    std::function<void(bool)> set_free_panel_hide;           // setFreePanelHide
    std::function<bool()> is_normal_view;                    // the HUD shows its normal layout
    std::function<Node*(const std::string&)> get_icon_node;  // the icon showing "icon_" + name
  };
  static inline HudHooks hud;

  // CSFuncOpenAwardReq for the feature (its place in the list, from 1).
  static void SendFuncOpenAwardReq(int index);
  // Opens the preview list window and flushes it (the HUD's preview panel).
  void OpenPreList();
  // Opens the before-companion window unless it is open.
  void OpenBeforeActiveMarView();
  // Opens the pet-activation window unless it is open.
  void OpenPetActiveView();
  // The companion activation bar of the main preview window (view type 1).
  void SetViewType(int view_type, const MarsActiveData& data);
  void OpenFuncOpenTips(const FuncOpenTipData& tip);
  // Stores the last preview seen and pops the next one up when the role has reached it.
  void OnSetCurrId(int id);
  void OpenPreTips();
  void FlushView();

  // A copy of the picture with its lower-left corner at the screen centre on the system-effect
  // layer, moved to `to` (world) in 1 s and removed. `done` runs when it arrives.
  static void FlyImage(const std::string& path, Vec2 to, std::function<void()> done = {});

  FuncOpenPreviewData* GetData() const { return data.get(); }
  FuncOpenPreviewView* GetPreviewView() const { return preview_view_.get(); }
  FuncOpenPetActiveView* GetPetActiveView() const { return pet_active_view_.get(); }
  FuncOpenPreviewListView* GetListView() const { return list_view_.get(); }
  FuncOpenPreviewViewTip* GetTipView() const { return tip_view_.get(); }
  FuncOpenTipsView* GetTipsView() const { return tips_view_.get(); }
  FuncOpenBeforeMar* GetBeforeMarView() const { return before_mar_view_.get(); }

  std::unique_ptr<FuncOpenPreviewData> data;

 private:
  void OnFuncOpenAward(const SCFuncOpenAward& msg);
  void SubscribeRole();

  std::unique_ptr<FuncOpenPreviewView> preview_view_;
  std::unique_ptr<FuncOpenPetActiveView> pet_active_view_;
  std::unique_ptr<FuncOpenPreviewListView> list_view_;
  std::unique_ptr<FuncOpenPreviewViewTip> tip_view_;
  std::unique_ptr<FuncOpenTipsView> tips_view_;
  std::unique_ptr<FuncOpenBeforeMar> before_mar_view_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  RoleData* attr_owner_ = nullptr;
};
