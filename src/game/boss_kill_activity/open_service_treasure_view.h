#pragma once
// OpenServiceTreasureView: the growth gift window (ViewName::OpenserviceGrowUpGift) as far as
// the boss lists use it: a first-kill page (TabIndex::boss_first_kill) and a first-drop page
// (boss_first_burst). A page shows one row per entry: its name, the item or the boss's scene,
// the places left, the rewards and the players who took a place. On the first-drop page a
// check box keeps only the entries with places left. Showing a page asks the server for its
// list; the controller's flush redraws it.
//
// The takers' names are other players' texts: each is set on a plain label, never parsed as
// markup.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;
class Tabbar;

class OpenServiceTreasureView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "open_service_treasure_ui_cfg";
  // Layout records of the rows.
  static constexpr int kFirstKillRow = 2, kFirstDropRow = 3, kNameRow = 4;
  static constexpr float kRankSpace = 2;

  OpenServiceTreasureView();
  ~OpenServiceTreasureView() override;

  void CreateRankList();
  void ShowTitle(int tab);
  void UpdateRankInfo(int tab);
  void OnClickScreen();
  void ReleaseBossCallBack();

  // On the first-drop page, only the entries with places left.
  bool b_screen = false;
  // The page last drawn, shared by the class.
  static int selectIndex;

  ListView* GetKillList() const { return killList_.get(); }
  ListView* GetDropList() const { return dropList_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> killList_, dropList_;
};
