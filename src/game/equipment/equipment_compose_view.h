#pragma once
// EquipmentComposeView: the compose window (view name "EquipmentCompose"), the compose screen in
// a window of its own. It is made once, by the refinement controller (its member compose_view),
// and kept for the run; the workshop and the collection screen open and flush it by name.
//
// It shows a fixed column of seven image tabs (compose tabs 1 to 7: 1 to 4 shown while their
// trees hold nodes, 5 to 7 always), the chosen tab's tree in a plain accordion whose leaves are
// the recipe rows, and the panel of the chosen leaf. The window's tab is the compose tab: it
// opens on the tab it is opened with, and every tab change or layout load chooses that tab and
// opens its first node.
//
// Flush keys: "all" (nothing), "remind" (the tabs' dots), and the jump keys below, which open
// the node GetListID names ("qi_hun_item" only when the flushed value has `jie` set).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/compose_renders.h"
#include "runtime/event_system.h"

class AccordionCustom;
class BaseCell;
class BaseGrid;
class NumKeypad;
class Tabbar;

class EquipmentComposeView : public XuiBaseView, public ComposeRowHost {
 public:
  static constexpr int kTabCount = 7;
  static constexpr int kRemindTabs = 6;
  static constexpr int kRebuiltTabs = 4;
  // The bar hangs from the frame's right edge (the pages take the frame's width), its seven
  // tabs short enough to stand inside the frame's height.
  static constexpr float kBarX = 1000, kBarY = 600, kBarSpace = 13;
  static constexpr Size kBarToggleSize{56, 70};
  static constexpr float btn_pos_x[3] = {408, 551, 690};
  struct JumpKey {
    const char* key;
    std::vector<int> path;
  };
  static const std::vector<JumpKey>& JumpKeys();

  EquipmentComposeView();
  ~EquipmentComposeView() override;

  int CurComposeTab() const override { return cur_compose_tab_; }
  bool IsComposePage() const override { return false; }

  void OnChangeIndex(int tab);
  void OnSeclectCell(BaseRender* node);
  void OnClickOneCompose();
  void OnClickAllCompose();
  void ComposeChangeRemind(const std::string& remind_name, int num);
  void FlushTabRemind();

  Tabbar* GetTabbar() const { return tabbar_.get(); }
  AccordionCustom* GetAccordion() const { return accordion_.get(); }
  BaseCell* GetComposeCell() const { return seclect_cell_.get(); }
  BaseGrid* GetDemandGrid() const { return demand_item_.get(); }
  NumKeypad* GetNumKeypad() const { return pop_num_view_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  ComposePanelWidgets PanelWidgets() const;
  const ComposeRowData* ChosenRecipe() const;

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<AccordionCustom> accordion_;
  std::unique_ptr<BaseCell> seclect_cell_;
  std::unique_ptr<BaseGrid> demand_item_;
  std::unique_ptr<NumKeypad> pop_num_view_;
  std::map<int, int> remind_temp_;  // compose tab -> last count
  std::set<std::string> logged_jumps_;  // "key@tab" of jump keys that named no node
  ScopedEvent remind_bind_;
  int cur_compose_tab_ = 0;
};
