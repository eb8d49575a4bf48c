#pragma once
// CrossExpeditionCtrl: the cross-server expedition hub. It owns the hub's model and windows (the
// expedition window, the rank popup, the siege reward popup, the totem hold window and the siege
// side panel), handles the hub's eight server messages, sends its six requests, counts its three
// reminders (the HUD icon's group CrossExpeditionGroup), and reacts to scene changes: the totem
// hold window in the totem scene, the siege side panel in the siege's scenes.
//
// The demon-boss answers (SCDemonBossHandleResp) come here for every op; the demon-boss
// controller gets the side panel, inspire counts and results from it.
//
// The totem range check: in the totem scene, on each tile change of the main role (and once
// when the hold window asks), whether the role stands within a present totem monster's range;
// the hold window's bar is shown or hidden when that answer changes.
//
// Not on the reset list: the model keeps its state across reconnection and cross-server hops.
#include <memory>
#include <optional>

#include "game/common/base_controller.h"
#include "game/cross_expedition/cross_expedition_data.h"

class CrossExpeditionView;
class CrossActivityPopUpView;
class CrossActivityPopUpViewEx;
class CrossTotemTipsView;
class CrossStormcityLeftView;

class CrossExpeditionCtrl : public BaseController, public Singleton<CrossExpeditionCtrl> {
 public:
  CrossExpeditionCtrl();
  ~CrossExpeditionCtrl() override;

  // ---- requests (each takes the reusable request object, fills it and sends it)
  static void ReqDemonBossMatchInfo();
  static void ReqDemonBossHandle(int op_type, int param1 = 0);
  static void ReqTransmitScene(int scene_id);
  static void ReqCrossTotem(int op_type);
  static void ReqCrossGuildHcWar(int n_type, int n_param1 = 0);
  static void ReqEnterCrossVillage(int op_type = 0);

  // Sets the rank popup's activity and opens it at the award type's tab.
  void OpenPopUpView(int award_type, int activity_type = CrossActivityType::KillBoss);
  // Flushes the totem hold window with "loadbar_visible" {vis}.
  void SetTotemLoadBarVisible(bool visible);
  static bool IsCrossStormcityLeftView(const std::string& view_name);
  // The counting function of the hub's three reminders; 0 for any other name.
  int GetRemind(const std::string& remind_name) const;

  // ---- scene hooks
  // Opens the siege side panel in an open siege's scenes, closes it elsewhere.
  void OnLoadingSceneEnter();
  // Opens the totem hold window in the totem scene, closes it elsewhere.
  void OnSceneLoadingQuite();
  // The totem range check; `force` calls SetTotemLoadBarVisible whatever the last answer.
  void CheckTotemRange(bool force = false);

  CrossExpeditionView* GetView() const { return view_.get(); }
  CrossActivityPopUpView* GetPopUpView() const { return popup_view_.get(); }
  CrossActivityPopUpViewEx* GetPopUpViewEx() const { return popup_view_ex_.get(); }
  CrossTotemTipsView* GetTotemTipsView() const { return totem_tips_view_.get(); }
  CrossStormcityLeftView* GetStormcityLeftView() const { return stormcity_left_view_.get(); }

  // ---- handlers
  void OnSCDemonBossMatchInfoResp(const SCDemonBossMatchInfoResp& msg);
  void OnSCDemonBossHandleResp(const SCDemonBossHandleResp& msg);
  void OnSCCrossTotemInfo(const SCCrossTotemInfo& msg);
  void OnSCCrossGuildHcWarViewInfo(const SCCrossGuildHcWarViewInfo& msg);
  void OnSCCrossGuildHcWarState(const SCCrossGuildHcWarState& msg);
  void OnSCCrossGuildHcWarInfo(const SCCrossGuildHcWarInfo& msg);
  void OnSCCrossGuildHcWarLeftViewInfo(const SCCrossGuildHcWarLeftViewInfo& msg);
  void OnSCCrossVillageState(const SCCrossVillageState& msg);

  std::unique_ptr<CrossExpeditionData> data = std::make_unique<CrossExpeditionData>();

 private:
  static void DoRemind(const char* name);
  std::unique_ptr<CrossExpeditionView> view_;
  std::unique_ptr<CrossActivityPopUpView> popup_view_;
  std::unique_ptr<CrossActivityPopUpViewEx> popup_view_ex_;
  std::unique_ptr<CrossTotemTipsView> totem_tips_view_;
  std::unique_ptr<CrossStormcityLeftView> stormcity_left_view_;
  std::optional<bool> in_totem_range_;
};
