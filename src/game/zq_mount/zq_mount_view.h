#pragma once
// ZQMountView: the current mount window (ViewName::ZQMountView), made once by ZQMountCtrl and
// kept for the run. One class over three files:
//   zq_mount_view.cpp           the shell: settings and layout rows, the two-tab bar with its
//                               gate registration and the upgrade tab's red dot (counts kept
//                               across releases), the flush routing, guide nodes, the release
//   zq_mount_view_upgrade.cpp   the upgrade tab: the skin grid, the model of the selected skin,
//                               its stars, cost, attribute lists, countdown and the three buttons
//   zq_mount_view_xianjian.cpp  the sword equipment tab: the eight slots of the grade shown with
//                               their names, the suit's attributes and skills, its mount, the
//                               grade arrows and the box that makes the grade's mount current
//
// Tabs: zq_xianjian (1) and zq_mount (2), the numbers of their tab images. The sword tab is the
// default; when the gate refuses it at the first load the upgrade tab becomes the default for
// the rest of the run.
//
// Flushes: "remind" draws the kept counts on the bar; "all" redraws the tab it is for.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/common/xui_base_view.h"
#include "game/mounts/mounts_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BaseGrid;
class ListView;
class ModelAnimate;
class ScrollView;
class Tabbar;
class XianjianEquipItem;

class ZQMountView : public XuiBaseView {
 public:
  static constexpr float kTabbarX = 860;
  static constexpr float kTabbarY = 460;
  static constexpr int kGridCells = 48;
  static constexpr int kGridCols = 2;
  static constexpr int kGridPageRows = 4;
  static constexpr int kStars = 10;
  static constexpr int kNoIconImage = 3889;
  static constexpr float kBigSheetScale = 0.7f;

  ZQMountView();
  ~ZQMountView() override;

  // ---- shell
  void SelectTabCallback(int index);
  // Keeps the ZQMount count for the upgrade tab and asks for a "remind" flush; other names are
  // ignored.
  void MountsRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  int GetDefIndex() const { return def_index; }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }

  // ---- upgrade tab (zq_mount_view_upgrade.cpp)
  void InitUpgradeMountsView();
  void FlushMagicMountsView();
  void ReleaseUpgradeMounts();
  void SelectMagicMountsCallback(int cell_index);
  void FlushRightPanel(const MagicRideRecord& rec);
  void OnClickActiveBtn();
  void OnClickLevelUp();
  void OnUsedUseBtn();
  int GetChooseID() const { return upgrade_.chooseID; }
  BaseGrid* GetMountGrid() const { return upgrade_.grid.get(); }
  ListView* GetCurAttrList() const { return upgrade_.cur_attr_list.get(); }
  ListView* GetNextAttrList() const { return upgrade_.next_attr_list.get(); }
  ModelAnimate* GetMountDisplay() const { return upgrade_.display.get(); }
  bool IsCountdownRunning() const;

  // ---- sword equipment tab (zq_mount_view_xianjian.cpp)
  static constexpr int kXianjianSlots = 8;
  void InitXianjian();
  void FlushXianjian();
  void ReleaseXianjian();
  void ShowSuitEquip();
  // 1: the previous grade, 2: the next one, within 1 to maxGrade.
  void OnClickSuit(int direction);
  void OnClickBox();
  void SelectEquipCellHandler(XianjianEquipItem* cell);
  int GetSuitIndex() const { return xianjian_.suitIndex; }
  // The cell of slot 1 to 8; null before the tab is built.
  XianjianEquipItem* GetXianjianCell(int slot) const;
  ListView* GetSuitAttrList() const { return xianjian_.attr_list.get(); }
  ListView* GetSkillList() const { return xianjian_.skill_list.get(); }
  ModelAnimate* GetXianjianDisplay() const { return xianjian_.display.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void CreateTabBar();
  void FlushMagicMountsList();
  void SetLimitTime();
  void UpdateMagicCurAttr(const MagicRideRecord& rec);

  struct UpgradeTab {
    UpgradeTab();
    ~UpgradeTab();
    UpgradeTab(const UpgradeTab&) = delete;
    UpgradeTab& operator=(const UpgradeTab&) = delete;
    bool built = false;
    int chooseID = 0;
    std::unique_ptr<ModelAnimate> display;
    std::unique_ptr<BaseGrid> grid;
    NodeRef grid_scroll;  // the vertical scroll the grid's pages stand in
    std::unique_ptr<ListView> cur_attr_list;
    std::unique_ptr<ListView> next_attr_list;
    ScopedQuest countdown;
    double end_time = 0;
  };
  UpgradeTab upgrade_;

  struct XianjianTab {
    XianjianTab();
    ~XianjianTab();
    XianjianTab(const XianjianTab&) = delete;
    XianjianTab& operator=(const XianjianTab&) = delete;
    int suitIndex = 1;
    std::array<std::unique_ptr<XianjianEquipItem>, kXianjianSlots> cells;
    std::unique_ptr<ListView> attr_list;
    std::unique_ptr<ListView> skill_list;
    std::unique_ptr<ModelAnimate> display;
  };
  XianjianTab xianjian_;

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp;  // tab -> last ZQMount count; survives releases
  ScopedEvent remind_event_;
};
