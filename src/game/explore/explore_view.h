#pragma once
// ExploreView: the treasure hunt window (view name Explore), made by ExploreCtrl. A vertical
// strip of four tabs: the draw tab (explore_view_main.cpp), the draw warehouse
// (explore_view_store.cpp), the points exchange (explore_view_shop.cpp) and the wish tab (its
// hooks do nothing until that tab comes). The frame (here) keeps the gold and points labels, the tabs' red dots and
// the opening modes.
//
// Opening: every opening ends on the draw tab, whatever tab was asked for, or on the wish tab
// in wish-only mode (an opening parameter that is given and is not empty text: the library
// hunts open the window so). Only the "flush_store" key or a tap on the strip reaches the
// warehouse. A wish-only first load hides the draw and warehouse toggles until the window is
// released and built again.
//
// Flush keys: "all" (the tab's redraw; to index 0 nothing), "lib_index", "money", "jf",
// "flushCost", "flushPRecord", "flushSRecord", "remind", "flush_store".
//
// Decisions:
// - The count-award row is made for the library current when the draw tab loads; a
//   "lib_index" flush to a library with another number of awards lays the row out again,
//   one with the same number redraws the nodes in place.
// - The warehouse item tip offers "取出" (ExploreCtrl registers it): one item out by its series.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/server/dmkj_table.h"
#include "game/bag/item_data.h"
#include "game/common/xui_base_view.h"
#include "game/explore/explore_record_lines.h"
#include "runtime/event_system.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"

class Alert;
class AnimateSprite;
class BaseGrid;
class ListView;
class ProgressBar;
class RadioButton;
class Tabbar;
class XunbaoNumAward;

// A prize cell of the draw tab's board: an item cell with no behaviour of its own.
class ExplorePrizeShow : public BaseCell {};

// A line of the own draw records; a tap opens the item's tip.
class MyExploreRecordRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A line of the server-wide records (a long entry takes two lines).
class WorldRecordRender : public MyExploreRecordRender {};

// What a count-award node shows: award `index` (from 1) of the library.
struct ExploreNumAwardShow {
  int index = 0;
  int needCount = 0;
  int award_id = 0;  // the first award's item; 0 when the row has none
  int award_count = 0;
};

// A count-award node: the need, the first award's icon, the claimed mark and, while reached and
// unclaimed, the activity-icon highlight. A tap on its background claims a reached award (the
// server answers also for one already claimed) and opens the first award's tip otherwise.
class XunbaoNumAward : public BaseRender {
 public:
  static constexpr double kEffectFrameTime = 0.17;
  AnimateSprite* highlight() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickBg();
  NodeRef effect_;
};

namespace TabIndex {
// The points exchange tab's two shop tabs.
inline constexpr int Explore_shop1 = 1;
inline constexpr int Explore_shop2 = 2;
}  // namespace TabIndex

// A listed shop row: a copy of the table's row, its position in the table (what the exchange
// sends) and whether the player can afford it now.
struct ExploreShopEntry {
  DmkjShopRow row;
  int index = 0;
  bool affordable = false;
};

// One shop row: the goods, the needed item with its plus sign (only when the row asks for one)
// and the points slot, and the exchange button, enabled while the row is affordable. A needed
// item whose bag copy carries wash attributes asks first through the wash notice.
class ExploreListInfo : public BaseRender {
 public:
  ExploreListInfo();
  ~ExploreListInfo() override;
  BaseCell* GetSlot(size_t k) const { return k < cells_.size() ? cells_[k].get() : nullptr; }
  Node* Part(const char* name) const;
  Alert* GetWashAlert() const { return wash_alert_.get(); }
  void OnClickExchange();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void UpdateItem();
  std::array<std::unique_ptr<BaseCell>, 3> cells_;
  std::unique_ptr<Alert> wash_alert_;
};

class ExploreView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "explore_ui_cfg";
  static constexpr int kFrameLayout = 1, kMainLayout = 2, kStoreLayout = 3, kChangeLayout = 4, kXuyuanLayout = 6;
  static constexpr int kNumAwardLayout = 7, kRecordLineLayout = 8;
  static constexpr int kTabCount = 4;
  static constexpr int kPrizeCells = 20;
  static constexpr int kKeyItem = 29;
  // Server-wide entries are split at this width, at the record lines' font.
  static constexpr float kWorldLineWidth = 300;
  static constexpr float kRecordFontSize = 18;

  ExploreView();
  ~ExploreView() override;

  // The warehouse tab's toggle in the strip (the fly-to-bag target); none before the strip.
  Node* GetWidget() const;
  using XuiBaseView::GetWidget;
  void Open(std::optional<int> index = std::nullopt) override;
  void Close() override;
  bool IsWishOnly() const;

  // ---- what tests and the gallery read
  Tabbar* tab_strip() const { return tabbar_.get(); }
  const std::map<int, int>& temp_remind() const { return temp_remind_; }
  const std::vector<std::unique_ptr<ExplorePrizeShow>>& treasure_cell_list() const { return treasure_cell_list_; }
  const std::map<int, NodeRef>& effect_list() const { return effect_list_; }
  const std::vector<std::unique_ptr<XunbaoNumAward>>& awardAry() const { return awardAry_; }
  ProgressBar* jd_progress() const { return jd_progress_.get(); }
  ListView* myself_record_list() const { return myself_record_list_.get(); }
  ListView* world_record_list() const { return world_record_list_.get(); }
  BaseGrid* bag_grid() const { return bag_grid_.get(); }
  RadioButton* bag_radio() const { return bag_radio_.get(); }

  // ---- draw tab
  void OnClickDraw(int kind);
  // The percentage the count-award bar shows for draw count `count` over these needs.
  static float CountAwardPercent(const std::vector<int>& needs, int count);
  // The grade text of an item ("" unless equipment with a level or circle condition).
  static std::string GradeText(const ItemConfigRecord& cfg);
  // The server-wide lines of one record (none without an item config).
  static std::vector<ExploreRecordLine> WorldLines(const std::string& role_name, int item_id);

  // ---- warehouse tab
  void InitBagView();
  void FlushBagView();
  void DeleteBagView();
  void OnBagCellClick(BaseRender* cell, int click_kind);

  // ---- points exchange tab (explore_view_shop.cpp)
  void InintShopView();
  void CreateShopIndex();
  void SelectShopTabCallback(int tab);
  void OnFlushShopListData();
  void DeleteShopView();
  // The rows a shop tab lists for the role now: affordable first, each group in table order.
  static std::vector<ExploreShopEntry> ShopEntries(int tab);
  // Points 0 or enough, and the needed item held (bound and unbound together).
  static bool ShopRowAffordable(const DmkjShopRow& row);
  ListView* shop_list() const { return shop_list_.get(); }
  Tabbar* shop_tabbar() const { return shop_tabbar_.get(); }

  // ---- wish tab (its to fill)
  void InitXuYuan() {}
  void FlushXuyuan() {}
  void ReleaseXuyuan() {}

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
  void OnSelectTab(int index);
  void FlushMoney();
  void FlushJiFen();
  void FlushTabRemind();
  void OnRemindChange(const std::string& name, int num);
  void OnItemChange();
  void OnAttrChange(OBJ_ATTR key);
  // draw tab (explore_view_main.cpp)
  void InitMainView();
  void FlushMainView();
  void CreatePrizeCells();
  void FlushPrizeBoard();
  void CreateAwardRow();
  void FlushAwardRow();
  void FlushProgress();
  void FlushCost();
  void FlushMyRecord();
  void FlushWorldRecord();
  void ReleaseMainView();
  Node* MainPage() const;

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> shop_list_;
  std::unique_ptr<Tabbar> shop_tabbar_;
  int shop_tab_ = 0;
  std::map<int, int> temp_remind_;
  ScopedEvent remind_event_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_event_;
  std::shared_ptr<ItemData::ChangeFn> item_event_;
  bool strip_wish_only_ = false;

  std::vector<std::unique_ptr<ExplorePrizeShow>> treasure_cell_list_;
  std::map<int, NodeRef> effect_list_;
  std::vector<std::unique_ptr<XunbaoNumAward>> awardAry_;
  std::unique_ptr<ProgressBar> jd_progress_;
  std::unique_ptr<ListView> myself_record_list_;
  std::unique_ptr<ListView> world_record_list_;

  std::unique_ptr<BaseGrid> bag_grid_;
  std::unique_ptr<RadioButton> bag_radio_;
};
