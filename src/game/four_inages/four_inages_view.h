#pragma once
// FourInagesView: the four symbols window (view name FourInagesView, one tab four_inages_view),
// made once by FourInagesCtrl and kept for the run. An inner tab bar switches between the four
// systems; the tab shows the selected system's level, its attribute lines with the next level's
// values, the next level's special effect, condition and item cost with the level-up button,
// and the system's eight worn slots with their grade sum.
//
// Which system shows: the blue dragon at every opening, or the system a number passed to Open
// names (for two seconds after the opening, so a guide's pick is not overridden at once); any
// other parameter record (a guide's) also keeps the pick. Otherwise every redraw picks the system
// GetShowTabbar gives, so the window moves to a system that can rise or has a better item.
// The level-up request goes out unchecked: the server judges it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class ListView;
class NumberBar;
class Tabbar;
class TabbarTwo;
class RichText;

// A cost cell of a four-symbols level: the item through the base cell without its count, and
// under it "owned/needed", green when the bag covers the need, else red.
class FourInagesCostCell : public BaseCell {
 public:
  static constexpr float kTextW = 100, kTextH = 18, kFontSize = 18;
  RichText* cost_text() const;

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void FlushCallBack() override;

 private:
  NodeRef text_;
};

class FourInagesView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "four_inages_ui_cfg";
  static constexpr double kParamHold = 2;
  static constexpr float kTabSpace = 8;
  static constexpr float kAttrSpace = 4, kCostSpace = 10, kListMargin = 2;
  static constexpr float kSingleCostShift = 36;
  static constexpr float kDotX = 55, kDotY = 55;
  static constexpr float kOuterDotX = 90, kOuterDotY = 35;
  static constexpr float kTextFontSize = 18, kInfoFontSize = 16;
  static constexpr int kListZ = 100;

  FourInagesView();
  ~FourInagesView() override;

  // ---- state, for tests, the gallery and the wear animation
  int GetSelect() const { return fourInagesIndexSelect; }
  Tabbar* GetInnerTabbar() const { return fourInagesTabbar.get(); }
  TabbarTwo* GetOuterTabbar() const { return outer_tabbar_.get(); }
  ListView* GetAttrList() const { return attr_list_.get(); }
  ListView* GetCostList() const { return cost_list_.get(); }
  NumberBar* GetLevelNumber() const { return level_number_.get(); }
  NumberBar* GetGradeNumber() const { return grade_number_.get(); }
  BaseCell* GetEquipCell(int i) const;  // i = 1..8
  // Whether slot i's better-item dot shows.
  bool HasEquipDot(int i) const {
    return i >= 1 && static_cast<size_t>(i) <= equip_dots_.size() && equip_dots_[static_cast<size_t>(i - 1)].get();
  }
  // The cost list's x as its placeholder has it (the single-row shift is added to it).
  float GetCostListBaseX() const { return cost_list_x_; }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  Node* FiWidget(const std::string& name) const { return GetWidget("layout_four_inages." + name); }
  // The cell where a worn item of a four-symbols slot lands: selects that system's tab and
  // answers the slot's cell; nothing (and no tab change) for any other slot. The wear type is
  // not read.
  Node* GetWearWidget(int wear_type, int slot);

  // ---- the player's actions
  void OnClickEquipCell(int i);
  void OnClickLevelUp();
  void SelectSystem(int system);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void CreateOuterTabbar();
  void InitFourInagesView();
  void FlushFourInagesView();
  void FlushOuterRemind();
  void OnRemindChange(const std::string& remind_name, int num);
  bool ParamHoldsPick() const;

  int fourInagesIndexSelect;
  std::map<int, int> remind_temp;  // tab -> the last count of its reminder
  ScopedEvent remind_event_;
  ScopedQuest param_timer_;
  std::unique_ptr<TabbarTwo> outer_tabbar_;
  std::unique_ptr<Tabbar> fourInagesTabbar;
  std::unique_ptr<NumberBar> level_number_, grade_number_;
  std::unique_ptr<ListView> attr_list_, cost_list_;
  std::vector<std::unique_ptr<BaseCell>> equip_cells_;
  std::vector<NodeRef> equip_dots_;  // the better-item dot of each slot, while shown
  float cost_list_x_ = 0;
};
