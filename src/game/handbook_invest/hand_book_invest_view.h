#pragma once
// HandBookInvestView: the three funds' one window under ViewName::HandBookInvestView (modal).
// One class over three files: the frame, the tab bar with its visibility rule, the red dots and
// the QunXiong kind tabs here; the card-book page in hand_book_invest_view_touzi.cpp; the
// turn-back page and its row in hand_book_invest_view_turn_back.cpp.
//
// The bar holds nine tabs (positions, see hand_book_invest_data.h); only those of open funds are
// visible: a card-book tab while its gear has a record, the active QunXiong kind's position and
// the turn-back tab while that fund is open. A flush of a tab that is no longer visible moves the
// window to the first visible tab; with none visible the window closes. Closing releases the
// window at once, so every opening builds the bar from the state of that moment. The red-dot
// table lives with the window object, so counts that changed while it was closed show when it
// opens.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class Alert;
class ListView;
class NumberBar;
class RichText;
class ScrollTabbar;

// The free reward of today: a cell that shows the selected day's free award; a click claims.
class TouZiFreeItem : public BaseCell {
 public:
  // Its click is the claim, not the item's tip.
  TouZiFreeItem() {
    SetShowQualityEffect(true);
    SetIsShowTips(false);
  }

 protected:
  void CreateSelectEffect() override {}
};

// One paid award of the selected day.
class TouZiItem1Cell : public BaseCell {
 public:
  TouZiItem1Cell() { SetShowQualityEffect(true); }

 protected:
  void CreateSelectEffect() override {}
};

// One reward row of the turn-back fund (an InvestmentRewardRow): its two awards, the
// requirement's picture and the claim button or the state picture.
class JijinTurnBackRender : public BaseRender {
 public:
  static constexpr float kCellScale = 0.7f;
  JijinTurnBackRender();
  ~JijinTurnBackRender() override;
  void OnClickGet();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::array<std::unique_ptr<BaseCell>, 2> cells_;
};

class HandBookInvestView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "hand_book_invest_ui_cfg";
  static constexpr const char* kQunXiongLayout = "qunxiong_invest_ui_cfg";
  static constexpr const char* kTurnBackLayout = "openservice_grow_up_gift_cfg";
  static constexpr int kTabCount = 9;
  static constexpr float kTabSpace = 5;

  HandBookInvestView();
  ~HandBookInvestView() override;

  // Hides, then releases at once.
  void Close() override;

  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  // Whether the bar shows the tab (false before the bar is built).
  bool IsTabVisible(int tab) const;
  int GetCurTab() const { return cur_tab_; }
  int GetSelectDay() const { return select_day_; }
  int GetTabRemind(int tab) const;
  bool IsTimerRunning() const { return rem_timer_.pending(); }

  // The card-book page's actions.
  void OnClickFreeItem();
  void OnClickGet();
  void OnClickBuy();
  void SelectDay(int day);
  BaseCell* GetFreeCell() const { return free_cell_.get(); }
  ListView* GetRewardList() const { return reward_list_.get(); }
  BaseCell* GetDayCell(int day) const;
  Node* GetDaySlot(int day) const;
  // The turn-back page.
  void OnClickBuyTurnBack(int rule);
  ListView* GetDayList() const { return day_list_.get(); }
  ListView* GetLevelList() const { return level_list_.get(); }
  Alert* GetBuyAlert() const { return alert_.get(); }

 protected:
  void ChangeLoadCfg() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  static bool IsCardBookTab(int tab);
  static bool IsKindTab(int tab);
  // The tabs of the open funds, in bar order.
  static std::vector<int> OpenFundTabs();
  void CreateTabbar();
  // The visibility rule: with a tab, runs `draw` when it is visible, else shows the first
  // visible tab; without one, shows the first visible tab. Closes the window when none is.
  void FlushTabVisible(std::optional<int> tab, const std::function<void()>& draw = {});
  void ShowTab(int tab);
  void OnRemindChange(const std::string& name, int num);
  void DrawTabReminds();
  void UpdateRemTime();

  // ---- the card-book page (hand_book_invest_view_touzi.cpp)
  void CreateTouZiPage();
  void FlushTouZiPage();
  void ReleaseTouZiPage();

  // ---- the turn-back page (hand_book_invest_view_turn_back.cpp)
  void CreateTurnBackPage();
  void FlushTurnBackRule(int rule);
  void ReleaseTurnBackPage();

  std::unique_ptr<ScrollTabbar> tabbar_;
  int cur_tab_ = 1;
  std::map<int, int> tab_remind_;
  ScopedEvent remind_event_;
  ScopedQuest rem_timer_;
  // A close the visibility rule asks for while the window loads runs on the next tick.
  ScopedQuest close_quest_;

  // card-book page
  bool touzi_built_ = false;
  int select_day_ = 1;
  std::unique_ptr<BaseCell> free_cell_;
  std::unique_ptr<ListView> reward_list_;
  std::unique_ptr<NumberBar> number_bar_;
  std::vector<std::unique_ptr<BaseCell>> day_cells_;
  std::vector<NodeRef> day_slots_;

  // turn-back page
  std::unique_ptr<ListView> level_list_;
  std::unique_ptr<ListView> day_list_;
  std::optional<LayoutRecord> jijin_item_;  // the row's layout, kept while the lists live
  std::unique_ptr<Alert> alert_;
  int alert_rule_ = 0;
};
