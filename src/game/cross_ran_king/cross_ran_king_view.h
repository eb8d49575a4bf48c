#pragma once
// CrossRanKingView: the charge ranking carnival window (view name CrossRanKingView), one class
// over the host (here and cross_ran_king_view.cpp) and one file per page beside it. Ten tabs
// in a scrolling strip, one page each; the host keeps the strip with its red dots, the tip line
// of the shown tab and the countdown to the carnival's end, and calls each page's load, refresh
// and release steps from its table of page steps.
//
// The countdown is read from the model on every tick, so it follows a later state message that
// moves the end and stops at 0.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/common_cells.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class BaseGrid;
class GridScroll;
class ListView;
class NumberBar;
class ProgressBar;
class RoleDisplay;
class ScrollTabbar;

// One continuous-recharge day {ContinueChargeRow}: the amount, the day picture, the awards and
// the claim button by the day's state (only the current recharge day is live).
class CrossRanKingContinueChargeRender : public BaseRender {
 public:
  CrossRanKingContinueChargeRender();
  ~CrossRanKingContinueChargeRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// One cumulative-recharge row {CrossRanKingTotalAward}: the amount to reach, the awards, and
// the claim button or the store button by its state.
class CrossRanKingTotalchargListRender : public BaseRender {
 public:
  CrossRanKingTotalchargListRender();
  ~CrossRanKingTotalchargListRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickDraw();
  std::unique_ptr<ListView> awards_;
};

// One liveness task {CrossRanKingLivenessItem}: its text with the progress, the awards against
// the bag, and the claim button while it is claimable.
class CrossRanLivenessListRender : public BaseRender {
 public:
  CrossRanLivenessListRender();
  ~CrossRanLivenessListRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickDraw();
  std::unique_ptr<ListView> awards_;
};

// One reward row of the ranking from row 2 on {CrossRanKingRankPlace}: its background, awards and,
// for the second and third places, the badge and the holder's name or the threshold; for the
// bands below, the rank range and the threshold.
class CrossRanKingRankingRender : public BaseRender {
 public:
  CrossRanKingRankingRender();
  ~CrossRanKingRankingRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

struct CrossRanKingRankPlace;

// One wishing-tree milestone {CrossRanKingMilestone}: its draw count in digits, the button with
// its first award's icon, glowing while the milestone is reached and unclaimed (a click claims
// it; otherwise the click opens the award's tip), and the claimed image.
class CrossRanKingChristmasRewardRender : public BaseRender {
 public:
  CrossRanKingChristmasRewardRender();
  ~CrossRanKingChristmasRewardRender() override;
  bool CanGetReward() const { return can_get_reward_; }
  void OnClickGet();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<NumberBar> number_;
  bool can_get_reward_ = false;
};

// One gift slot of the day's discounts {the slot's tiers}; its position is its slot number: the
// tier it offers next (or the last, sold out) with its awards and price, and the buy button.
class CrossRanKingViewShopRender : public BaseRender {
 public:
  CrossRanKingViewShopRender();
  ~CrossRanKingViewShopRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickBuy();
  std::unique_ptr<ListView> awards_;
};

// One mystery-shop good {CrossRanKingBought}: its item, name, price and currency, the count left
// of a limited good, and the buy button.
class CrossRanKingSendShopItemRender : public BaseRender {
 public:
  CrossRanKingSendShopItemRender();
  ~CrossRanKingSendShopItemRender() override;
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickBuy();
  std::unique_ptr<BaseCell> cell_;
};

class CrossRanKingView : public XuiBaseView {
 public:
  static constexpr int kTabs = 10;
  static constexpr float kCellH = 85;

  CrossRanKingView();
  ~CrossRanKingView() override;

  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  // The last count of a tab's reminder (kept for the window object's life).
  int GetTabRemind(int tab) const;
  int64_t GetRemainTime() const { return remain_time; }
  bool IsTicking() const { return actTime_timer.pending(); }
  ListView* GetLoginUpperList() const { return login_upper_.get(); }
  ListView* GetLoginLowerList() const { return login_lower_.get(); }
  ListView* GetDailyRechargeList() const { return daily_list_.get(); }
  ListView* GetContinueChargeList() const { return continue_list_.get(); }
  ListView* GetTotalChargeList() const { return total_list_.get(); }
  ListView* GetLivenessList() const { return liveness_list_.get(); }
  ListView* GetShowList() const { return show_list_.get(); }
  ListView* GetDiscountsList() const { return discounts_list_.get(); }
  BaseGrid* GetWishGrid() const { return wish_grid_.get(); }
  const std::vector<std::unique_ptr<BaseCell>>& GetWishCells() const { return wish_cells_; }
  ProgressBar* GetWishBar() const { return wish_bar_.get(); }
  // The wishing tree's draw k (1: one draw, 2: ten), and the fly points it stores.
  void OnClickTreasure(int k);
  static Vec2 GetStartPos(int k);
  Vec2 GetEndPos();
  GridScroll* GetLimitShopGrid() const { return limit_shop_grid_.get(); }
  RoleDisplay* GetShowRole() const { return show_role_.get(); }
  ListView* GetRankFirstList() const { return rank_first_list_.get(); }
  ListView* GetRankList() const { return rank_list_.get(); }
  const std::vector<std::unique_ptr<BaseCell>>& GetRankShowCells() const { return rank_show_cells_; }

  // The strip's callback: shows the tab and, for the ranking tab, asks for the ranking.
  void SelectTabCallback(int index);
  void OnClickAward();
  void DrawDailyRechargeAward();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override {}
  void ReleaseCallBack() override;

 private:
  // A page's steps: its first load, its refresh on "all", and its release.
  struct PageSteps {
    void (CrossRanKingView::*load)();
    void (CrossRanKingView::*refresh)();
    void (CrossRanKingView::*release)();
  };
  static const std::array<PageSteps, kTabs> kPageSteps;
  static const PageSteps* StepsOf(int tab);

  void CreateTabbarList();
  void PlaceFrameTitle();
  void RemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();
  void UpdateActivityLabInfo(int index);
  void InitActivityRemainTime();
  void UpdateActivityRemainTimeLab();

  // ---- page steps (one file per page)
  void InitLoginView();
  void FlushLoginView();
  void ReleaseLoginView();
  void CreateLoginAwardList();
  void UpdateLoginAwardList();
  void UpdateLoginAwardEffect();
  void InitDailyRechargeView();
  void FlushDailyRechargeView();
  void ReleaseDailyRechargeData();
  void CreteDailyRechargeListView();
  void UpdateDailyRechargeListView();
  void UpdateDailyRechargeBtnEff();
  void InitContinueChargeView();
  void FlushContinueChargeView();
  void ReleaseContinueChargeView();
  void CreateContinueChargeTabberList();
  void UpdateTotalContinueChargeList();
  void InitTotalChargeView();
  void UpdateTotalCharge();
  void ReleaseTotalChargeView();
  void InitLivenessView();
  void FlushLivenessView();
  void ReleaseLivenessView();
  void InitShowRewardView();
  void ReleaseShowRewardCallBack();
  void CreateRolePanel();
  void InitQuickBuyView();
  void FlushQuickBuyView();
  void ReleaseQuickBuyView();
  void CreateLimitShopList();
  void SetLimitShopList();
  void InitDiscountsView();
  void FlushDiscountsView();
  void ReleaseDiscountsView();
  void CreateDiscountsShopList();
  void SetDiscountsShopList();
  void InitChristmasView();
  void FlushChristmas();
  void ReleaseChristmasView();
  void UpdateChristmasTimeLab(int64_t remain);
  void UpdateTurnTableItems();
  void UpdateTreasureBtns();
  void UpdateRewardList();
  void OnClickOpenStore();
  void InitConsumerRank();
  void FlushRechargeRank();
  void ReleaseConsumerRank();
  void UpdateRankingFirstView(const std::vector<CrossRanKingRankPlace>& places);
  void UpdateRankingOtherView(const std::vector<CrossRanKingRankPlace>& places);
  void UpdateRankingLabView();
  void UpdateRankingAwardView();
  void NoStep() {}

  NodeRef frame_title_;
  std::unique_ptr<ScrollTabbar> tabbar_;
  std::map<int, int> remind_temp;
  int64_t remain_time = 0;
  ScopedQuest actTime_timer;
  ScopedEvent remind_event_;

  std::unique_ptr<ListView> login_upper_, login_lower_;
  std::unique_ptr<ListView> daily_list_;
  std::unique_ptr<ListView> continue_list_;
  std::unique_ptr<ListView> total_list_;
  std::unique_ptr<ListView> liveness_list_;
  std::unique_ptr<ListView> show_list_;
  std::unique_ptr<RoleDisplay> show_role_;
  std::unique_ptr<ListView> discounts_list_;
  std::unique_ptr<GridScroll> limit_shop_grid_;
  std::vector<std::unique_ptr<BaseCell>> wish_cells_;
  std::unique_ptr<BaseGrid> wish_grid_;
  std::unique_ptr<ProgressBar> wish_bar_;
  std::unique_ptr<ListView> rank_first_list_;
  std::unique_ptr<ListView> rank_list_;
  std::vector<std::unique_ptr<BaseCell>> rank_show_cells_;
  NodeRef rank_link_;
};
