#pragma once
// CommonNewActivityView: the one window of the festival host views 1 to 27. The controller makes
// it with the 27 names and the window base registers it under each; it shows the host view it
// was last opened under (view_name): that view's tabs, tab images, title, remaining time and
// pages.
//
// Each tab is a page (common_activity_render.h), made the first time the tab is selected, by
// the page kinds table's factory of the tab's page type, and kept until the window is released;
// pages of several host views live side by side, so a host view shown again finds its pages as
// they were. What stands at which tab, and how the tab is dressed, is the host views' page table
// the store reads.
//
// Opening (ViewManager tells the window its name first): the treasure hunt's front-page request,
// the default tab, the titles, the request for the whole host view, the tab setup at once when
// the strip exists (a reopen, another host view while loaded), the base's open, the tab dots,
// and for the hundred-server celebration its lottery state. The strip is built when the layouts
// have loaded; so a first open at tab T selects the default tab, then T, and both pages exist.
//
// The controller's flushes ("all", "trunTable", "openTurnTable") reach the shown page: a
// delivery with several keys is handled "all" first (the page has its new record before it
// animates or opens its popup), then "trunTable", then "openTurnTable"; which page types take
// the two draw keys is the kinds table's. A 1 s tick, from the first load to the release, shows
// the remaining time and runs Update on every page of every host view. Closing tells the page
// the page table names for the current tab to end its running draw; the release (5 s after a
// close unless reopened) deletes the strip, every page and the tick.
//
// One class over three files: opening and tabs (this header's .cpp), flushes and the tick
// (_flush.cpp), closing and release (_close.cpp).
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_host_views.h"
#include "runtime/timer_quest.h"

class ScrollTabbar;
class CommonNewActivityData;

class CommonNewActivityView : public XuiBaseView {
 public:
  static constexpr int MaxTab = 11;
  static constexpr int TabbarZOrder = 200;
  static constexpr int RenderZOrder = 100;
  static constexpr float kTabGap = 5;
  static constexpr float kTitleFontSize = 18;
  static constexpr float kRemainFontSize = 16;
  // The host view whose open also asks the hundred-server activity for its lottery, and the one
  // whose title and painting change when a tab is shown.
  static constexpr int kHundredServerView = 3;
  static constexpr int kSpringFestivalView = 11;
  static constexpr float kSpringTitleX = 447, kSpringTitleY = 575;

  explicit CommonNewActivityView(std::vector<std::string> view_names);
  ~CommonNewActivityView() override;

  // ---- window operations ----
  void Open(std::optional<int> index = std::nullopt) override;

  // ---- own operations ----
  // Applies a host view's tab setup and selects tab `index` (nothing: tab_index); false while
  // there is no tab strip.
  bool XuiSwitchView(std::string_view view, std::optional<int> index = std::nullopt);
  void SelectTabCallback(int t);
  // The page of tab t of a host view, made now; null when the tab has no page type or its page
  // type no built class.
  std::unique_ptr<CommonActivityRender> CreateActivityRender(std::string_view view, int t);
  // The current host view's page at the tab, or null.
  CommonActivityRender* GetActivityRender(std::string_view view, int t) const;
  void FlushTabRemind();
  void SetShowCommonView(bool show_top, bool show_title_bg, std::optional<int> title_id);

  int GetTabIndex() const { return tab_index; }
  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  CommonActivityRender* GetLastTabView() const { return last_tab_view; }
  bool IsTicking() const { return actTime_timer != 0; }
  // Pages alive, over every host view.
  int PageCount() const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  using PageSlots = std::array<std::unique_ptr<CommonActivityRender>, MaxTab + 1>;

  void CreateTabbar();
  void ChangeTabTexture(std::string_view view);
  void ChangeTabVisible(std::string_view view);
  void ChangeSortTabIndex(std::string_view view);
  void ChangeTabIndex(std::string_view view, int t);
  void ChangeCommonLab(const std::string& text);
  void ChangeTabTitleVis(std::string_view view, int page_type);
  void ClearViewData();
  void InitCommonActivityRemainTime();
  void UpdateActivityRemainTimeLab();
  // The page type at tab t of a host view; 0 for none.
  static int TypeAt(std::string_view view, int t);
  static CommonNewActivityData* Store();
  PageSlots* SlotsOf(std::string_view view);

  int tab_index = 0;
  std::unique_ptr<ScrollTabbar> tabbar_;
  // By host view number, then by tab.
  std::array<PageSlots, kFestivalHostViews + 1> render;
  CommonActivityRender* last_tab_view = nullptr;
  QuestHandle actTime_timer = 0;
  // The page types whose missing class was logged (once each).
  std::set<int> logged_without_class_;
};
