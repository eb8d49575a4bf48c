// The festival host window: construction, opening, the tab strip and the tabs' pages.
#include "game/common_new_activity/common_new_activity_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/explore/explore_ctrl.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

// Shows one festival host view at a time, named by view_name, as a strip of tabs with a page for
// each selected tab. Opening picks the tab and sends the data requests; XuiSwitchView then dresses
// the strip from the store's page table and SelectTabCallback makes or finds the page, fills it
// and shows it. Until the strip exists a switch does nothing, so a first open gets its tabs from
// LoadCallBack. Tabs count from 1 while the table's lists count from 0, and render holds the pages
// by view number and tab.
CommonNewActivityView::CommonNewActivityView(std::vector<std::string> view_names) : XuiBaseView(std::move(view_names)) {
  is_modal = true;
  is_any_click_close = true;
  const std::vector<int> every{0};
  config_tab = {{"common_new_ui_cfg", 4, every},
                {"common_new_ui_cfg", 2, every},
                {"common_activity_ui_cfg", 2, every},
                {"common_activity_ui_cfg", 3, every}};
  texture_path_list = {"res/xui/f_openservice_activity.png", "res/xui/title.png"};
}

// Called here because virtual calls made in this body still reach this class's overrides; in the
// base's destructor they no longer would.
CommonNewActivityView::~CommonNewActivityView() { DeleteMe(); }

// Can be null, so callers test it before use.
CommonNewActivityData* CommonNewActivityView::Store() { return CommonNewActivityData::Instance; }

CommonNewActivityView::PageSlots* CommonNewActivityView::SlotsOf(std::string_view view) {
  const int n = FestivalViewNumber(view);
  // Row 0 of render stays unused, as number 0 means an unknown view.
  return n ? &render[static_cast<size_t>(n)] : nullptr;
}

int CommonNewActivityView::TypeAt(std::string_view view, int t) {
  const CommonNewActivityData* store = Store();
  const std::vector<int>* types = store ? store->GetActivityTypeList(view) : nullptr;
  // Tabs outside the list give 0, the mark for no page. With types {5, 7}, tab 2 gives 7 and tab 3
  // gives 0.
  if (!types || t < 1 || t > static_cast<int>(types->size())) return 0;
  return (*types)[static_cast<size_t>(t - 1)];
}

int CommonNewActivityView::PageCount() const {
  int n = 0;
  for (const PageSlots& slots : render)
    for (const auto& page : slots) n += page != nullptr;
  return n;
}

// ---- opening ----

void CommonNewActivityView::Open(std::optional<int> index) {
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendFirstPageDataReq();
  CommonNewActivityData* store = Store();
  // Set before the base opens, since CreateTabbar selects tab_index when the strip is built.
  tab_index = store ? store->GetDefTabIndex(view_name) : 1;
  // The window is shared by the host views, so titles of the one shown before must go first.
  titlePathIndex.clear();
  if (store)
    for (const auto& [tab, path] : store->GetChangeTitle(view_name)) titlePathIndex[tab] = path;
  // The road sends nothing for a host view without a request (the trailer's).
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view_name, 0, 0);
  // An index outside the tab slots opens the default tab.
  const int open = index && *index >= 1 && *index <= MaxTab ? *index : tab_index;
  // Takes effect at once on a reopen; without a strip it returns false and LoadCallBack does the
  // switch later.
  XuiSwitchView(view_name, open);
  XuiBaseView::Open(open);
  FlushTabRemind();
  if (FestivalViewNumber(view_name) == kHundredServerView && HundRedActivityCtrl::Instance)
    HundRedActivityCtrl::Instance->CSReqHunRedActInfo(HundRedActivityCtrl::Instance->data->GetLotteryType());
}

void CommonNewActivityView::LoadCallBack(int index, int /*loaded_times*/) {
  // The strip has to come first, because the switch below needs it.
  CreateTabbar();
  InitCommonActivityRemainTime();
  XuiSwitchView(view_name, index);
}

void CommonNewActivityView::CreateTabbar() {
  // A further load keeps the existing strip.
  if (tabbar_) return;
  Node* parent = GetWidget("scroll_tabbar");
  // Without this widget tabbar_ stays null, and XuiSwitchView and FlushTabRemind then return
  // early.
  if (!parent) {
    ErrorLog("[CommonNewActivityView] the layouts have no scroll_tabbar: no tabs");
    return;
  }
  // All MaxTab tabs are built once, whatever the view needs; ChangeTabVisible later hides the
  // spare ones.
  const std::vector<std::string> buttons(MaxTab, ResPath::GetTabbarBtn("btn_013"));
  const std::vector<std::pair<std::string, std::string>> titles(
      MaxTab, {ResPath::GetTabbar("tab_monster_normal"), ResPath::GetTabbar("tab_monster_select")});
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->setStyleVisible(false);
  tabbar_->SetViewSize(parent->getContentSize().width, parent->getContentSize().height);
  tabbar_->CreateWithPathList(parent, 0, 0, [this](int t) { SelectTabCallback(t); }, buttons, true, titles);
  parent->setLocalZOrder(TabbarZOrder);
  // The rail under the tabs is a panel: without its art, its image's name ("img9_tab_bg") would
  // read as a tab face and print its name under the tabs.
  if (Node* rail = GetWidget("img9_common_activity_tabs")) rail->setStandIn(StandIn::Panel);
  tabbar_->SetSpaceInterval(kTabGap);
  // Ownership stays with tabbar_, so this pointer is good only as long as the strip lives.
  tabbar = tabbar_.get();
  // Must follow the creation of tabbar_, which the switch tests.
  XuiSwitchView(view_name, tab_index);
  FlushTabRemind();
}

// ---- tabs ----

bool CommonNewActivityView::XuiSwitchView(std::string_view view, std::optional<int> index) {
  if (!tabbar_) return false;
  const int i = index.value_or(tab_index);
  // Only the dressing uses view; the selection below works on view_name. The callers here pass
  // view_name, which keeps tabs and page on the same host view.
  ChangeTabTexture(view);
  ChangeTabVisible(view);
  ChangeSortTabIndex(view);
  tabbar_->ChangeToIndex(i);
  SelectTabCallback(i);
  return true;
}

void CommonNewActivityView::ChangeTabTexture(std::string_view view) {
  const CommonNewActivityData* store = Store();
  const std::vector<std::string>* textures = store ? store->GetChangeTabTexture(view) : nullptr;
  if (!textures) return;
  for (int slot = 1; slot <= MaxTab && slot <= static_cast<int>(textures->size()); ++slot) {
    const std::string& base = (*textures)[static_cast<size_t>(slot - 1)];
    // An empty name leaves the tab's images alone. A name such as "abc" loads "abc_normal" and
    // "abc_select".
    if (base.empty()) continue;
    tabbar_->SetToggleImages(slot, ResPath::GetFTabbar(FormatText("%s_normal", base)),
                             ResPath::GetFTabbar(FormatText("%s_select", base)));
  }
}

void CommonNewActivityView::ChangeTabVisible(std::string_view view) {
  const CommonNewActivityData* store = Store();
  const std::vector<int>* vis = store ? store->GetActivityDesVis(view) : nullptr;
  for (int slot = 1; slot <= MaxTab; ++slot) {
    bool shown = TypeAt(view, slot) != 0;
    // A tab past the end of the flags stays visible if it has a page type. With types {5, 7} and
    // flags {0}, tab 1 is hidden, tab 2 shown and tab 3 hidden for want of a type.
    if (shown && vis && slot <= static_cast<int>(vis->size())) shown = (*vis)[static_cast<size_t>(slot - 1)] != 0;
    tabbar_->SetToggleVisible(slot, shown);
  }
}

void CommonNewActivityView::ChangeSortTabIndex(std::string_view view) {
  const CommonNewActivityData* store = Store();
  // A view without an order of its own stands in the built order, whatever the view shown
  // before it sorted.
  tabbar_->SetBarsPosOrder(store ? store->GetSortActivityList(view) : std::vector<int>{});
}

void CommonNewActivityView::SelectTabCallback(int t) {
  // Emptied on each selection so that the previous tab's text does not stay.
  if (auto* total = dynamic_cast<RichText*>(GetWidget("rich_total_num"))) RichTextUtil::ParseRichText(total, "", 18);
  ChangeTabIndex(view_name, t);
  CommonActivityRender* page = GetActivityRender(view_name, t);
  if (!page) {
    PageSlots* slots = SlotsOf(view_name);
    // Reached only when the tab has no page yet, so a page is made once and then reused.
    if (std::unique_ptr<CommonActivityRender> made = slots ? CreateActivityRender(view_name, t) : nullptr) {
      made->SetParentNodeTree(&node_t_list);
      Node* area = GetWidget("layout_common_activity_bg");
      if (std::unique_ptr<Layout> root = made->TakeView(); root && area) area->addChild(std::move(root), RenderZOrder);
      // Taken before the move; moving the unique_ptr into its slot does not move the page itself.
      page = made.get();
      (*slots)[static_cast<size_t>(t)] = std::move(made);
    }
  }
  // Hiding comes before showing: when the same tab is selected again both pointers are the same
  // page, and the other order would leave it hidden.
  if (last_tab_view) last_tab_view->SetVisible(false);
  if (page) {
    // The page first gets what the store already holds; the request below asks the server for this
    // tab.
    if (CommonNewActivityData* store = Store()) page->SetData(store->GetCommonNewActivityTypeData(view_name, page->GetType()));
    page->SetVisible(true);
    ChangeTabTitleVis(view_name, page->GetType());
    last_tab_view = page;
    if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendTabRequest(view_name, page->GetType());
  }
  // Moves even when the tab has no page, so it always names the tab selected last.
  tab_index = t;
}

std::unique_ptr<CommonActivityRender> CommonNewActivityView::CreateActivityRender(std::string_view view, int t) {
  const int type = TypeAt(view, t);
  const CommonNewActivityData* store = Store();
  if (type == 0 || !store) return nullptr;
  const FestivalPageKind* kind = store->kinds().Find(type);
  if (!kind || !kind->make_page) {
    // insert reports true only for a type not yet in the set, which keeps repeated selections from
    // filling the log.
    if (logged_without_class_.insert(type).second)
      Log("[CommonNewActivityView] page type ", store->kinds().Name(type), " has no page yet (",
          kind && kind->page_class ? kind->page_class : "no page class", "): its tabs show none");
    return nullptr;
  }
  // The caller becomes the owner; nothing is stored in render here.
  return kind->make_page(view, type, t, store->GetLoadActivityCfg(view));
}

CommonActivityRender* CommonNewActivityView::GetActivityRender(std::string_view view, int t) const {
  const int n = FestivalViewNumber(view);
  // Null stands for an unknown view, a tab outside 1 to MaxTab, or a page not made yet.
  if (!n || t < 1 || t > MaxTab) return nullptr;
  return render[static_cast<size_t>(n)][static_cast<size_t>(t)].get();
}

void CommonNewActivityView::ChangeTabIndex(std::string_view view, int t) {
  if (!titlePathIndex.empty()) changeTopTitle(t);
  const CommonNewActivityData* store = Store();
  const std::vector<std::string>* dec = store ? store->GetChangeTabDec(view) : nullptr;
  // A tab without a text gets an empty one, which clears the text of the tab before.
  ChangeCommonLab(dec && t >= 1 && t <= static_cast<int>(dec->size()) ? (*dec)[static_cast<size_t>(t - 1)] : "");
}

void CommonNewActivityView::ChangeCommonLab(const std::string& text) {
  // The cast gives null both for a missing widget and for one that is not a Label.
  auto* tips = dynamic_cast<Label*>(GetWidget("lab_common_tips"));
  if (!tips) return;
  const C3b c = COLOR3B.COLOR_1CF21C;
  tips->setString(text);
  tips->setTextColor(Color4B{c.r, c.g, c.b, 255});
  tips->setHorizontalAlignment(TextHAlign::Left);
}

void CommonNewActivityView::ChangeTabTitleVis(std::string_view view, int page_type) {
  const CommonNewActivityData* store = Store();
  const auto* headers = store ? store->GetActivityTitleVis(view) : nullptr;
  if (headers) {
    for (const auto& [type, vis] : *headers) {
      // The first entry for the page type wins. Only a value of exactly 1 shows a part.
      if (type != page_type) continue;
      SetShowCommonView(vis.show_top == 1, vis.show_title_bg == 1, vis.title_id);
      return;
    }
  }
  // A page type without an entry shows both parts with the default title image.
  SetShowCommonView(true, true, std::nullopt);
}

void CommonNewActivityView::SetShowCommonView(bool show_top, bool show_title_bg, std::optional<int> title_id) {
  if (Node* top = GetWidget("layout_common_top")) top->setVisible(show_top);
  auto* bg = dynamic_cast<ImageView*>(GetWidget("img_title_bg"));
  if (!bg) return;
  bg->setVisible(show_title_bg);
  // No id, zero and negative ids all lead to "activity_title_1"; an id of 3 loads
  // "activity_title_3".
  const int id = title_id.value_or(0);
  // The size is saved and put back so that an image of other dimensions cannot change the title's
  // layout.
  const Size keep = bg->getContentSize();
  bg->loadTexture(ResPath::GetFOpenServerActivity(id > 0 ? FormatText("activity_title_%d", id) : "activity_title_1"));
  bg->setContentSize(keep);
}

void CommonNewActivityView::FlushTabRemind() {
  const CommonNewActivityData* store = Store();
  if (!tabbar_ || !store) return;
  // Every slot is written, so dots left from another host view are cleared. A tab without a page
  // type gets no dot, and the store is not asked about it.
  for (int slot = 1; slot <= MaxTab; ++slot) {
    const int type = TypeAt(view_name, slot);
    tabbar_->SetRemindByIndex(slot, type != 0 && store->GetCommonNewActivityRemindNum(view_name, type) > 0);
  }
}
