#pragma once
// RecycleView: the equipment recycle window (view name "Recycle"): the recyclable bag items
// with their preselection in a multi-select grid, the reward of the selection, the recycle
// tasks with the lucky-draw progress and the auto-recycle switch. RecycleSettingView
// ("RecycleSetting"): one tab per settings page, areas of tick boxes; each tick changes the
// model at once and closing the window sends every page word.
#include <map>
#include <memory>
#include <vector>

#include "config/server/equip_recycle_tables.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class GridScrollEx;
class ListView;
class NumberBar;
class Alert;
class BaseRender;
class Tabbar;
class RecycleSettingItem;

// One reward cell of the recycle window.
struct RecycleAward {
  int is_bind = 0;
  int id = 0;  // the award type for money, else the item id
  int64_t count = 0;
  RecycleGradeRow info;
};

class RecycleView : public XuiBaseView {
 public:
  static constexpr int COL = 7;
  static constexpr float kCellSize = 62;
  static constexpr int kLuckyTaskId = 48;

  RecycleView();
  ~RecycleView() override;

  void SetSelectCallBack(BaseRender* cell);
  void OnClickCycleAll();
  void JumpToLuckyFuBen();
  void OnSettingAutoRecycle();
  void OpenRecycleSetting();
  void HandleRewardList();
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;

  GridScrollEx* grid() const { return baseGrid_.get(); }
  const std::vector<RecycleAward>& rewards() const { return rewards_; }
  NumberBar* luck_number() const { return rich_luck_times_.get(); }
  Alert* destroy_alert() const { return destroy_alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushTasks();

  std::unique_ptr<GridScrollEx> baseGrid_;
  std::unique_ptr<ListView> recycle_reward_list_;
  std::unique_ptr<NumberBar> rich_luck_times_;
  std::unique_ptr<Alert> destroy_alert_;
  std::vector<RecycleAward> rewards_;
  std::vector<int64_t> series_by_pos_;  // position (from 1) - 1 -> series of the listed item
};

class RecycleSettingView : public XuiBaseView {
 public:
  static constexpr float kItemSpace = 6;

  RecycleSettingView();
  ~RecycleSettingView() override;

  void SelectTabCallBack(int index);
  void HandleDataSave();
  int maxPage() const { return maxPage_; }
  // The area items of a page (from 1), in area order.
  std::vector<RecycleSettingItem*> page_items(int page) const;
  Node* page_list(int page) const;
  Tabbar* tab_bar() const { return tabbar_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void LayPage(int page);

  int maxPage_ = 0;
  std::unique_ptr<Tabbar> tabbar_;
  struct PageList {
    NodeRef view;  // a vertical scroll view
    std::vector<std::unique_ptr<RecycleSettingItem>> items;
  };
  std::map<int, PageList> lists_;
};

// One area of a settings page: its name above a grid of tick boxes, three to a row.
class RecycleSettingItem : public BaseRender {
 public:
  static constexpr float DefW = 470, DefH = 120, DefAttrH = 30, DefUpH = 35, DefAttrIt = 8;
  static constexpr int LineCount = 3;
  RecycleSettingItem();
  ~RecycleSettingItem() override;
  // Called by the page list after a draw changed the item's height.
  std::function<void()> on_resize;
  GridScrollEx* box_grid() const { return grid_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<GridScrollEx> grid_;
};
