#pragma once
// CommonOTActivityView: the window of one operation host view, one object per host view, each
// registered under its view name, so ViewManager::Open (view name, tab) opens that host view. A
// modal tabbed window: one tab per tab row of the view's page configuration, a countdown line, a
// top bar with a tip, and the page of the shown tab.
//
// It asks for the whole host view at every opening; it makes a tab's page the first time the
// tab is shown (the kinds table's page column) and keeps it until the release; it hands the
// shown page its record at every "all" flush, drives the page's one-second Update, shows the
// tabs' red dots and hides the tabs whose day window is over (at every red-dot change anywhere
// in the client). What differs per host view (the extra request at opening, the dice board's
// hooks, the pages that take spin results, the tab bar's x) is read from the host-views table,
// never from a view number.
//
// The tab choice acts once per opening: Open stores the requested tab (or none), the first tab
// show consumes it (CheckRedIndex: the requested tab, else the first shown tab with a red dot,
// else the first shown tab), closing and the release reset it.
//
// One class over three files: opening and tabs (here), flushes, red dots and the tick
// (common_ot_activity_view_flush.cpp), closing and release (common_ot_activity_view_close.cpp).
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/common/xui_base_view.h"
#include "game/common_ot_activity/ot_page_kinds.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class ScrollTabbar;
struct OtViewCfg;
struct OtTabRow;

class CommonOTActivityView : public XuiBaseView {
 public:
  static constexpr int TabbarZOrder = 200;
  static constexpr int RenderZOrder = 100;
  static constexpr const char* kAtlas = "res/xui/ot_activity.png";

  explicit CommonOTActivityView(const std::string& view_name);
  ~CommonOTActivityView() override;

  void Open(std::optional<int> index = std::nullopt) override;

  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  // The page of a tab, made on the tab's first show; null before or without one.
  CommonOTActivityBaseRender* GetPage(int tab_index) const;
  CommonOTActivityBaseRender* GetShownPage() const { return cur_page_; }
  // The red-dot name of tab i (its row's remindName, else the generated name); "" past the rows.
  std::string RemindNameOfTab(int tab_index) const;

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  const OtViewCfg* Cfg() const;
  const OtTabRow* RowOfTab(int tab_index) const;
  void CreateTabbar();
  void SelectTabCallback(int index);
  void CheckRedIndex();
  void RemindChange();
  void UpdateTime();
  void SetTopBar(int top_bg, int tab_index);
  // The shown page when it is the view's dice board.
  CommonOTActivityBaseRender* ShownDiceBoard() const;
  bool TakesSpins(const CommonOTActivityBaseRender& page) const;

  std::unique_ptr<ScrollTabbar> tabbar_;
  std::map<int, OtPagePtr> pages_;
  CommonOTActivityBaseRender* cur_page_ = nullptr;
  // The tab choice: pending at the next show (with the requested tab, if any) or made.
  std::optional<int> choice_request_;
  bool choice_pending_ = false;
  ScopedQuest tick_;
  ScopedEvent remind_event_;
};
