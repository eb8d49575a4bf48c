#pragma once
// GoldenBodyView: the golden body window (view name GoldenBody), made once by GoldenBodyCtrl and
// kept for the run. One class over three files:
//
//   golden_body_view.cpp      the frame: settings and layout rows, the two-tab bar with its red
//                             dot, flush routing, release
//   golden_body_view_up.cpp   the upgrade tab (golden_body_up): the level's name, its current and
//                             next attributes with the highest wearable circle, the circle-soul
//                             bar and the activate / upgrade button
//   golden_body_view_eq.cpp   the equipment tab (golden_body_eq): the eleven worn positions, the
//                             role's figure, the bag grid of the pieces the role may wear, one-key
//                             wear and the total attributes
//
// The upgrade tab's red dot follows the GoldenBody reminder for the window's whole life, shown
// or not; it is drawn once the tab bar exists. Every level-up and wear is the server's to judge:
// the window only asks.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class ListView;
class ProgressBar;
class RoleDisplay;
class Tabbar;

class GoldenBodyView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "golden_body_ui_cfg";
  static constexpr float kTabbarX = 870, kTabbarY = 471, kTabbarSpace = 13;
  static constexpr float kAttrInterval = 1;
  static constexpr float kRoleX = 310, kRoleY = 182;
  static constexpr int kBagCells = 96, kBagCols = 4, kBagRows = 4;
  static constexpr int kSlotCount = 11;
  // The empty-slot picture kind of cell k (0..10): the fifth kind is skipped, the last serves
  // the last two cells.
  static constexpr int kSlotBgKind[kSlotCount] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 10};
  // The glow that follows the bar's head: x = kGlowScale * percent + kGlowOffset.
  static constexpr float kGlowScale = 4.46f, kGlowOffset = -223;
  static constexpr int kListZ = 100;

  GoldenBodyView();
  ~GoldenBodyView() override;

  // The skin of slot cell k (this window's and the pop-up's): the common frame and the empty-slot
  // picture of its kind.
  static CellSkinStyle SlotSkin(int k);

  // ---- state, for tests and the gallery
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  Node* UpWidget(const std::string& name) const { return GetWidget("layout_golden_body_up." + name); }
  Node* EqWidget(const std::string& name) const { return GetWidget("layout_golden_body_eq." + name); }

  struct UpgradeTab {
    std::unique_ptr<ProgressBar> prog;
    NodeRef glow;
    std::unique_ptr<ListView> cur_list, next_list;
    bool highlight = false;        // the button's glow
    bool button_disabled = false;  // for good, once a level without a next row was drawn
  };
  struct EquipTab {
    std::vector<std::unique_ptr<BaseCell>> slots;  // cell k: position itGoldBodyWeaponPos + k
    std::unique_ptr<BaseGrid> bag;
    std::unique_ptr<RoleDisplay> role;
    std::shared_ptr<ItemData::ChangeFn> bag_fn;
  };
  const UpgradeTab& GetUpgradeTab() const { return up_; }
  const EquipTab& GetEquipTab() const { return eq_; }
  // Slot cell k (0..10); null before the equipment tab's build.
  BaseCell* GetSlotCell(int k) const;
  // The records last put into the bag grid (what one-key wear walks); nothing without a bag list.
  const std::optional<std::map<int, ItemPtr>>& GetBagList() const { return bag_list; }

  // ---- the player's actions
  void OnClickUpgrade();
  void OnClickRule();
  void OnClickSlot(int cell_index);
  void OnClickBagCell(int cell_index, bool is_double_click);
  // Wears every bag piece better than what its golden-body position wears (see the source).
  void OnClickOneKeyWear();
  void OnClickEquipUpgrade();
  // The attribute image: the worn pieces' attributes in the attribute-row window (DescAttr).
  void OnClickAllAttr();
  // The total-attributes image: the golden body's own total-attribute list.
  void OnClickAllAttrList();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // ---- frame (golden_body_view.cpp)
  void CreateTabbar();
  void OnRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();

  // ---- upgrade tab (golden_body_view_up.cpp)
  void InitUpgradeTab();
  void FlushGoldenBodyView();
  void SetGlowAt(float percent);
  void ReleaseUpgradeTab();

  // ---- equipment tab (golden_body_view_eq.cpp)
  void InitEquipTab();
  void SetRoleData();
  void OnEquipDataChange(int position);
  void FlushGoldenBodyBag();
  void ReleaseEquipTab();

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp;  // tab -> the last count of its reminder
  ScopedEvent remind_event_;
  std::optional<std::map<int, ItemPtr>> bag_list;
  UpgradeTab up_;
  EquipTab eq_;
};
