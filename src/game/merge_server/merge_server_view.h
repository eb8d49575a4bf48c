#pragma once
// MergeServerView: the merged-server celebration window (view name MergeServerView), one class
// over the host (here and merge_server_view.cpp) and one file per page beside it. Ten tabs, one
// page each; the host keeps the tab bar with its red dots, the common top strip with the
// celebration's countdown, and hands loading, flushes and the release to the page hooks.
//
// The countdown is read from the model at the first load and counted down by a 1 s timer that
// lives until the release (also while the closed window waits for it); once at or below 0 each
// tick asks the HUD to re-lay its icons, whose gate then closes the window.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/combine_act_tables.h"
#include "game/common/common_cells.h"
#include "game/common/merge_server_grid_cell.h"
#include "game/common/xui_base_view.h"
#include "protocol/merge_server_msg.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class Alert;
class CommonCell;
class GridScroll;
class ListView;
class ModelAnimate;
class NumberBar;
class RichText;
class RoleDisplay;
class ScrollTabbar;

// One limited-shop entry {index, count, shopIndex}: the goods' cell, name, prices, what is
// left of the limit, and the buy button (never disabled: the server refuses a sold-out entry).
class MergeLimitShopItemRender : public BaseRender {
 public:
  MergeLimitShopItemRender();
  ~MergeLimitShopItemRender() override;
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickBuy();
  std::unique_ptr<BaseCell> cell_;
};

// One needed item of a boss-collection entry: the item and the count an exchange takes.
struct BossNeedItem {
  int32_t id = 0;
  int32_t count = 0;
};

// One needed item drawn as the small cell: icon, the bag's count (green when enough, red
// otherwise), "/" and the count needed.
class BossCellRender : public CommonSmallCell {};

// One boss-collection entry: its first award, its needed items and the exchange button.
class MergeServerBossCollectChangeRender : public BaseRender {
 public:
  MergeServerBossCollectChangeRender();
  ~MergeServerBossCollectChangeRender() override;
  ListView* GetNeedList() const { return needs_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  std::unique_ptr<ListView> needs_;
};

// One of ranking places 2 and 3 (its list index + 1) over its rechargeRankAward row: the
// background of the place, the rewards, the holder's name with the place's badge, or "nobody
// yet" with the least recharge the place needs.
class MergeServerViewRankingRender : public BaseRender {
 public:
  MergeServerViewRankingRender();
  ~MergeServerViewRankingRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// One gift pack (its list index) over its bought stage count: its picture, title and model
// images, greyed with the "received" stamp once sold out, and a highlight frame a little larger
// than the pack while selected.
class MergeServerGiftPackListRender : public BaseRender {
 public:
  MergeServerGiftPackListRender();
  ~MergeServerGiftPackListRender() override;
  Node* Part(const char* name) const;
  Node* GetStamp() const { return stamp_.get(); }
  Node* GetHighlight() const { return highlight_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef stamp_;
  NodeRef highlight_;
};

class MergeServerView : public XuiBaseView {
 public:
  static constexpr int kTabs = 10;
  static constexpr const char* kPageLayout = "merge_server_1_ui_cfg";
  static constexpr float kCellW = 76, kCellH = 85;

  MergeServerView();
  ~MergeServerView() override;

  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  // The red-dot count recorded for a tab (kept for the window object's life).
  int GetTabRemind(int tab) const;
  int64_t GetRemainTime() const { return remain_time_; }
  bool IsTicking() const { return tick_.pending(); }
  ListView* GetLoginList() const { return login_list_.get(); }
  ListView* GetFindBoxList() const { return find_box_list_.get(); }
  GridScroll* GetLimitShopGrid() const { return limit_grid_.get(); }
  ListView* GetBossList() const { return boss_list_.get(); }
  ListView* GetImperialCityList() const { return city_list_.get(); }
  ListView* GetDustList() const { return dust_list_.get(); }
  ListView* GetRechargeAwardList() const { return recharge_list_.get(); }
  NumberBar* GetRechargeNeedNumber() const { return recharge_need_.get(); }
  NumberBar* GetRechargeWorthNumber() const { return recharge_worth_.get(); }
  ListView* GetRankFirstList() const { return rank_first_list_.get(); }
  ListView* GetRankOtherList() const { return rank_other_list_.get(); }
  ListView* GetRankFourList() const { return rank_four_list_.get(); }
  ListView* GetGiftPackList() const { return gift_pack_list_.get(); }
  int GetCurPackIndex() const { return cur_pack_index_; }
  Node* GetGiftModel() const { return gift_model_.get(); }
  CommonCell* GetGiftCell(size_t i) const { return i < gift_cells_.size() ? gift_cells_[i].get() : nullptr; }
  ModelAnimate* GetReduceModel() const { return reduce_model_.get(); }
  void OnClickGiftPackBuyBtn();
  RoleDisplay* GetShowRole() const { return role_display_.get(); }
  Alert* GetRefreshAlert() const { return refresh_alert_.get(); }

  // The page's own hooks (the host calls them).
  void OnClickRefreshLimitShop();
  void OpenLimitShopPreview();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar();
  void OnRemindChange(const std::string& remind_name, int num);
  void FlushRemind();
  void UpdateCommonTop(int index);
  void Tick();
  void UpdateRemainTime();
  void FirstLoadPage(int index);
  void FlushPage(int index);

  // ---- page hooks (one file per page)
  void InitLoginView();
  void InitLoginEvent();
  void FlushLoginView();
  void ReleaseLoginData();
  void InitFindBoxView();
  void FlushFindBoxView();
  void DeletFindBoxView();
  void InitLimitShopView();
  void FlushLimitShopView();
  void UpdateLimitShopRefreshTime();
  void DeleteLimitShopView();
  void InitBossCollect();
  void UpdateBossCollect();
  void DeleteBossCollect();
  void InitMergeImperialCityStoneWindow();
  void FlushMergeImperialCityStone();
  void ReleaseMergeImperialCityCallBackStone();
  void InitMergeDustStoneWindow();
  void FlushMergeDustStone();
  void ReleaseMergeDustCallBackStone();
  void InitDailyRechargeEvent();
  void InitDailyRechargeView();
  void FlushDailyRechargeView();
  void ReleaseDailyRechargeData();
  void DrawDailyRechargeAward();
  void DrawDailyRechargeRow();
  // The daily row the page shows: the merged day's, the first on a day without one.
  const CombineDailyRecharge* DailyRechargeRow(const CombineActLib& lib) const;
  void InitRechargeRankView();
  void FlushRechargeRankView();
  void ReleaseRechargeRankView();
  void UpdateRankingFirstView();
  void UpdateRankingOtherView();
  void UpdateRankingLabView();
  void UpdateRankingFourView();
  void InitTehuiGiftPackEvent();
  void InitTehuiGiftView();
  void UpdateTehuiGiftPackView();
  void UpdateGiftPackList();
  void UpdateGiftPackLab();
  void UpdateGiftPackItem();
  void UpdateGiftBtnView();
  // The current pack's next stage (a copy: the library is not kept); null without one.
  const CombineGiftTier* CurrentGiftTier();
  void ReleaseTehuiGiftPackData();
  void InitMergeReduce();
  void ReleaseMergeReduce();

  // A centred horizontal list of reward cells over award rows.
  std::unique_ptr<ListView> MakeAwardList(Node* page, const char* ph, bool vertical = false);
  void FillAwardList(ListView* list, const char* ph, const AwardList& rows);

  std::unique_ptr<ScrollTabbar> tabbar_;
  std::map<int, int> remind_counts_;
  int64_t remain_time_ = 0;
  ScopedQuest tick_;
  ScopedEvent remind_event_;

  std::unique_ptr<ListView> login_list_;
  std::unique_ptr<ListView> find_box_list_;
  std::unique_ptr<GridScroll> limit_grid_;
  std::unique_ptr<Alert> refresh_alert_;
  NodeRef limit_link_;
  std::unique_ptr<ListView> boss_list_;
  std::unique_ptr<RoleDisplay> role_display_;
  NodeRef role_title_;
  std::unique_ptr<ListView> city_list_;
  std::unique_ptr<ListView> dust_list_;
  std::unique_ptr<ListView> recharge_list_;
  std::unique_ptr<NumberBar> recharge_need_;
  std::unique_ptr<NumberBar> recharge_worth_;
  std::unique_ptr<ListView> rank_first_list_;
  std::unique_ptr<ListView> rank_other_list_;
  std::unique_ptr<ListView> rank_four_list_;
  NodeRef rank_link_;
  NodeRef rank_title_bg_;
  int cur_pack_index_ = 1;
  std::unique_ptr<ListView> gift_pack_list_;
  std::vector<std::unique_ptr<CommonCell>> gift_cells_;
  NodeRef gift_model_;
  std::optional<CombineGiftTier> gift_tier_;
  std::unique_ptr<ModelAnimate> reduce_model_;
};
