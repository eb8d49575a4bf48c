#pragma once
// ExploreRuneView: the rune hunt window (view name ExploreRune), made by ExploreRuneCtrl. Two
// tabs on a vertical strip: the draw tab (explore_rune_view_xunbao.cpp: the eleven prizes of the
// library, the three draw buttons with their costs, the own and world records and the next
// target reward) and the rune warehouse (explore_rune_view_bag.cpp). The frame (here) keeps the
// gold and points labels, the strip and its red dots.
//
// Opening: an opening of a window built before lands on the draw tab and asks for the warehouse
// again; each showing of the draw tab asks for the library and the records again.
//
// Flush keys: "all" (the shown tab's redraw), "money", "jf", "flushCost", "remind",
// "flushRuneLibIndex", "flushRuneAllRecord", "flushRuneReward". The draw tab's parts redraw
// nothing before the tab is built.
//
// Decisions:
// - Without target rows the target panel stays hidden and a tap on its cell does nothing
//   (logged once). A draw kind without its cost row sends nothing and its label keeps the
//   layout's text.
// - The warehouse item tip offers "取出" (ExploreRuneCtrl registers it): one item out by its
//   series.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/xui_base_view.h"
#include "game/explore/explore_bag_cell_render.h"
#include "game/explore/explore_record_lines.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class AnimateSprite;
class BaseGrid;
class ListView;
class RadioButton;
class Tabbar;

// A prize of the draw tab: an item cell on the common "item_bg_5"; a tap opens its item tip.
class ExploreRunePrizeShow : public BaseCell {
 public:
  ExploreRunePrizeShow();

 protected:
  void CreateSelectEffect() override {}
};

// A line of the own rune draws; a tap opens the item's tip.
class MyRuneExpRecordRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A line of the world's rune draws (a long entry takes two lines of the same item).
class WorldRuneRecordRender : public MyRuneExpRecordRender {};

// A rune warehouse cell: the treasure hunt's warehouse cell (item_bg2, nothing added).
using RuneExpBagCellRender = ExploreBagCellRender;

class ExploreRuneView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "explore_ui_cfg";
  static constexpr int kFrameLayout = 1, kBagLayout = 3, kXunbaoLayout = 5, kRecordLineLayout = 8;
  static constexpr int kTabCount = 2;
  static constexpr int CELL_NUM = 11;
  // The target cell's glow while its row can be claimed.
  static constexpr int kTargetEffect = 35;
  // World entries are split at this width, at the record lines' font.
  static constexpr float kWorldLineWidth = 300;
  static constexpr float kRecordFontSize = 18;

  ExploreRuneView();
  ~ExploreRuneView() override;

  void Close() override;

  // ---- what tests and the gallery read
  Tabbar* tab_strip() const { return tabbar_.get(); }
  const std::map<int, int>& temp_remind() const { return temp_remind_; }
  const std::vector<std::unique_ptr<ExploreRunePrizeShow>>& prize_cells() const { return prize_cells_; }
  const std::map<int, NodeRef>& effect_list() const { return effect_list_; }
  BaseCell* target_cell() const { return target_cell_.get(); }
  AnimateSprite* target_effect() const;
  ListView* my_record_list() const { return my_record_list_.get(); }
  ListView* world_record_list() const { return world_record_list_.get(); }
  BaseGrid* bag_grid() const { return bag_grid_.get(); }
  RadioButton* bag_radio() const { return bag_radio_.get(); }

  // ---- draw tab
  void OnClickDraw(int kind);
  void OnClickTarget();
  static std::vector<ExploreRecordLine> WorldLines(const std::string& role_name, int item_id);

  // ---- warehouse tab
  void OnBagCellClick(BaseRender* cell, int click_kind);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // frame
  void CreateTabbar();
  void FlushMoney();
  void FlushJiFen();
  void FlushTabRemind();
  void OnRemindChange(const std::string& name, int num);
  void OnItemChange();
  // draw tab (explore_rune_view_xunbao.cpp)
  void InitXunbaoView();
  void FlushXunbaoView();
  void FlushCost();
  void FlushRuneWorldRecord();
  void FlushMyRecord();
  void FlushPrizeShow();
  void FlushTargetReward();
  void ReleaseXunbaoView();
  Node* XunbaoPage() const;
  // warehouse tab (explore_rune_view_bag.cpp)
  void InitBagView();
  void FlushBagView();
  void DeleteBagView();

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> temp_remind_;
  ScopedEvent remind_event_;
  std::shared_ptr<ItemData::ChangeFn> item_event_;

  std::vector<std::unique_ptr<ExploreRunePrizeShow>> prize_cells_;
  std::map<int, NodeRef> effect_list_;
  std::unique_ptr<BaseCell> target_cell_;
  NodeRef target_effect_;
  std::unique_ptr<ListView> my_record_list_;
  std::unique_ptr<ListView> world_record_list_;
  bool no_target_logged_ = false;

  std::unique_ptr<BaseGrid> bag_grid_;
  std::unique_ptr<RadioButton> bag_radio_;
};
