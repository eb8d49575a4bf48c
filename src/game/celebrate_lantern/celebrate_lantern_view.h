#pragma once
// CelebrateLanternView: the lantern celebration's window (ViewName::CelebrateLanternView), one
// class over the frame (celebrate_lantern_view.cpp) and one file per tab. Seven tabs, each the
// place of its toggle on the tab bar; the toggles of the model showcase and the flash sale stay
// hidden, those tabs open only by their tab index. The frame keeps the tab bar with its red dots,
// the common top area (title background, tip line, the celebration's remaining time) and calls
// each tab's init when its layout loads, its flush on "all" while it shows, and every tab's
// release when the window is released.
//
// The remaining time is read from the model at the first load and counted down by a 1 s timer
// that lives until the release; once it reaches 0 the HUD is asked once to re-lay its icons. The
// red-dot memory and the reminder binding live as long as the window object, so counts reported
// while the window is closed show when its tab bar is next built.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/wheel_draw_config.h"
#include "game/time/time_util.h"
#include "runtime/ui/base_render.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BaseGrid;
class ListView;
class RoleDisplay;
class ScrollTabbar;
class TipsRewardView;

// A row of the cumulative recharge list: the amount it needs, its rewards and its claim button
// (or the claimed mark). Data: its row of the config; index: its position, the same as in the
// claim-state list.
class GiftTotalChargeInfoListRender : public BaseRender {
 public:
  GiftTotalChargeInfoListRender();
  ~GiftTotalChargeInfoListRender() override;
  void OnClickBtnDraw();
  // The row's claim state: a position the stored list does not reach reads as not received.
  int State() const;
  // Not received and the recharged amount reaches the row.
  bool Claimable() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// A row of the brocade shop: the offered item, its token price with the token's icon, what is
// left of its limit (hidden for a limit of 999 or more) and the buy button, which is never
// disabled (the server refuses what it must). Data: a LanternBrocadeRow.
class LimitShopTwoItemRender : public BaseRender {
 public:
  static constexpr int kNoLimitFrom = 999;
  LimitShopTwoItemRender();
  ~LimitShopTwoItemRender() override;
  void ClickBuyLimitShop();
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
};

// A flash-sale offer: the item and its name in the item's colour, the full and the sale price,
// the purchases left (hidden when the offer has no limit) and the buy button, which glows while
// purchases are left and is never disabled (the server refuses what it must). Data: a
// LanternFlashSaleRow.
class DiscountLimitShopRender : public BaseRender {
 public:
  DiscountLimitShopRender();
  ~DiscountLimitShopRender() override;
  void ClickBuyLimitShop();
  BaseCell* GetCell() const { return cell_.get(); }
  // The name, once the item cell has drawn.
  void FlushView();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
};

class CelebrateLanternView : public XuiBaseView {
 public:
  static constexpr int kTabs = 7;
  static constexpr const char* kLayout = "ot_activity_35_ui_cfg";
  static constexpr float kTabSpace = 5;
  static constexpr float kRemTimeFontSize = 16;
  static constexpr float kConsumeFontSize = 18;
  static constexpr float kRuleFontSize = 16;
  static constexpr int kGridCols = 3;
  static constexpr int kGridRows = 3;

  // A tab's entry points and looks: its init, flush and release, whether its toggle is shown,
  // and the number of its title background.
  struct Tab {
    int tab;
    void (CelebrateLanternView::*init)();
    void (CelebrateLanternView::*flush)();
    void (CelebrateLanternView::*release)();
    bool toggle_shown;
    int title_bg;
  };
  // The tabs by tab index (1 to 7); null for any other index.
  static const Tab* TabOf(int tab);
  // The tab marked by a reminder; 0 for another reminder.
  static int TabOfRemind(const std::string& remind_name);

  CelebrateLanternView();
  ~CelebrateLanternView() override;

  // ---- frame ----
  void SelectTabCallback(int index) { ChangeToIndex(index); }
  void GragonBoatRemindChange(const std::string& remind_name, int num);
  // The red-dot memory: tab -> the last count of its reminder.
  const std::map<int, int>& GetRemindTemp() const { return remind_temp_; }
  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  int64_t GetRemainTime() const { return remain_time_; }
  // The remaining-time step (each second while the timer runs).
  void UpdateActivityRemainTimeLab();

  // ---- lantern draw tab ----
  void OnClickLantern();
  void OnClickFishTenTimes();
  void OnClickQuickCharge();
  // The award popup of a draw answer; made once per build.
  void OpenTrunTableView(const WheelAwardList& awards);
  bool IsTenDraw() const { return m_bTen; }
  BaseGrid* GetLanternGrid() const { return lantern_grid_.get(); }

  // ---- login, showcase and cumulative recharge tabs ----
  void OnClickAward();
  ListView* GetLoginList() const { return login_list_.get(); }
  ListView* GetShowList() const { return show_list_.get(); }
  RoleDisplay* GetRolePanel() const { return role_panel_.get(); }
  ListView* GetTotalChargeList() const { return total_charge_list_.get(); }
  ListView* GetLimitTwoShopList() const { return limit_two_list_.get(); }
  TipsRewardView* GetRewardPopup() const { return reward_popup_.get(); }

  // ---- flash sale ----
  // The back-off of the automatic refresh while the server answers with a refresh time that has
  // passed: the first wait, the longest.
  static constexpr int64_t kRefreshBackoffFirst = 5;
  static constexpr int64_t kRefreshBackoffMost = 300;
  void ClickRefreshButton();
  // The refresh step (each second while the window is loaded, whichever tab shows).
  void ShopLimitCallBack();
  ListView* GetLimitShopList() const { return limit_shop_list_.get(); }
  RefreshConfirm& GetRefreshConfirm() { return refresh_confirm_; }
  bool GetRefreshFlag() const { return refresh_flag_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void OpenCallBack() override {}
  void CloseCallBack() override {}
  void ReleaseCallBack() override;

 private:
  void CreateTabbarList();
  void UpdateCommonLab(int index);
  void CommonTopLayoutView(bool is_view = true);
  void InitActivityRemainTime();
  void FlushTabRemind();

  // The lantern draw tab (celebrate_lantern_view_draw.cpp).
  void InitLanternView();
  void OnFlushLanternView();
  void ReleaseLanternCallBack();
  void DrawLanternConsume();
  // A draw of n (1 or 10) when the festive value affords it: the draw and the collect at once;
  // else the notice and nothing sent.
  void TryLanternDraw(int n);

  // The tabs the second part of the celebration fills (celebrate_lantern_view_tabs.cpp).
  void InitShowRewardView();
  void OnFlushShowReward();
  void ReleaseShowRewardCallBack();
  void InitLoginView();
  void FlushLoginView();
  void ReleaseLoginView();
  void InitMidAutumnView();
  void OnFlushMidAutumnView();
  void ReleaseMidAutumnCallBack();
  void InitDiscountShopView();
  void OnFlushDiscountShop();
  void ReleaseDiscountShopCallBack();
  void UpdateXunBaoTine(const TimeUtil::DHMS& time);
  void InitTotalChargeView();
  void FlushTotalChargeView();
  void ReleaseTotalChargeView();
  void InitLimitTwoShopView();
  void OnFlushLimitTwoShop();
  void ReleaseLimitTwoShopCallBack();

  // frame
  std::map<int, int> remind_temp_;
  ScopedEvent remind_event_;
  std::unique_ptr<ScrollTabbar> tabbar_;
  ScopedQuest remain_timer_;
  int64_t remain_time_ = 0;
  bool remain_ended_ = false;
  // The tabs whose init ran in this build.
  std::set<int> inited_;

  // login, showcase, cumulative recharge
  void UpdateLoginAwardEffect();
  std::unique_ptr<ListView> login_list_;
  std::unique_ptr<ListView> show_list_;
  std::unique_ptr<RoleDisplay> role_panel_;
  std::unique_ptr<ListView> total_charge_list_;
  // brocade shop
  void CreateLimitTwoShopList();
  void SetLimitTwoShopList();
  std::unique_ptr<ListView> limit_two_list_;
  // flash sale
  void CreateLimitShopList();
  void SetLimitShopList();
  std::unique_ptr<ListView> limit_shop_list_;
  ScopedQuest refresh_timer_;
  bool refresh_flag_ = false;
  RefreshConfirm refresh_confirm_;
  // The refresh time an automatic request was last sent for, the wait before the next one for
  // that same time and the server time from which it may go.
  std::optional<int64_t> refresh_asked_for_;
  int64_t refresh_backoff_ = kRefreshBackoffFirst;
  double refresh_next_at_ = 0;

  // lantern draw
  bool m_bTen = false;
  std::unique_ptr<BaseGrid> lantern_grid_;
  std::unique_ptr<TipsRewardView> reward_popup_;
};
