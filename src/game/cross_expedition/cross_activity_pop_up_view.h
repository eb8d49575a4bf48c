#pragma once
// The expedition hub's two award popups, made once by the expedition controller:
//
//   CrossActivityPopUpView    the rank popup (view name CrossActivityPopUpView): its tab is the
//                             award type — the weekly rankings and weekly award tables of the
//                             demon-boss instance or of the totem fight, or the instance's
//                             damage and settlement awards by layer, with a vertical layer bar
//   CrossActivityPopUpViewEx  the siege reward popup (view name CrossActivityPopUpView2): one
//                             tab a city with its guild, leader and member awards, and the point
//                             awards the player claims here
//
// Both redraw on any flush and release at once when closed (the next opening builds them again).
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;
class Tabbar;

namespace cross_expedition_view {
inline constexpr const char* kLayout = "cross_activity_ui_cfg";
inline constexpr const char* kAtlas = "res/xui/cross_activity.png";
}  // namespace cross_expedition_view

// A row of the rank popup: a ranking row (medal or rank, the player's line or the server-only
// line, the points) or an award row (the rank band and its awards), as the model's rank-award
// type says.
class CrossActivityRankItem : public BaseRender {
 public:
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// A row of the siege reward popup: its name, its awards and, on point-award rows, the claim
// button or the claimed mark.
class CrossStormcityRankItem : public BaseRender {
 public:
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

class CrossActivityPopUpView : public XuiBaseView {
 public:
  CrossActivityPopUpView();
  ~CrossActivityPopUpView() override;
  void SetRankType(int activity_type) { activity_type_ = activity_type; }
  int GetActivityType() const { return activity_type_; }
  int GetSelectTab() const { return tab_; }
  int GetSelectLayer() const { return layer_; }
  ListView* GetRankList() const { return list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  Tabbar* GetTierTabbar() const { return tier_tabbar_.get(); }
  // Selects a tab or a layer as the player's tap on its toggle does.
  void SelectTab(int tab);
  void SelectLayer(int layer);

 protected:
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;
  void OnCloseHandler() override;

 private:
  void BuildTabbars(int award_type);
  void ApplySelection();
  void Draw();
  int activity_type_ = 1;
  int award_type_ = 0;
  int tab_ = 1;
  int layer_ = 1;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<Tabbar> tier_tabbar_;
};

class CrossActivityPopUpViewEx : public XuiBaseView {
 public:
  CrossActivityPopUpViewEx();
  ~CrossActivityPopUpViewEx() override;
  int GetSelectTab() const { return tab_; }
  ListView* GetRewardList() const { return list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  void SelectTab(int tab);

 protected:
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;
  void OnCloseHandler() override;

 private:
  void Draw();
  int tab_ = 1;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<Tabbar> tabbar_;
};
