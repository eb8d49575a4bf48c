// The windows' state (open flag, end time, day, special entries) and their tab setup, read from
// the host views' page table.
#include <algorithm>
#include <cmath>

#include "game/common_new_activity/common_new_activity_data.h"
#include "game/time/time_ctrl.h"

// Stores the state of the festival windows and answers questions about it and about their tab
// setup. Calls name a window by text; StateOf turns the name into a slot of views_ and PagesOf
// into an entry of pages_, and both give null when FestivalViewNumber answers 0. On that null the
// setters change nothing and the getters fall back to a neutral answer such as false, 0, an empty
// list or a null pointer. State is written through the setters here, while the page table is only
// read.
CommonNewActivityData::ViewState* CommonNewActivityData::StateOf(std::string_view view_name) {
  const int view = FestivalViewNumber(view_name);
  return view ? &views_[view] : nullptr;
}
// The same lookup for the const getters, which can read the state but not change it through this
// pointer.
const CommonNewActivityData::ViewState* CommonNewActivityData::StateOf(std::string_view view_name) const {
  const int view = FestivalViewNumber(view_name);
  return view ? &views_[view] : nullptr;
}

void CommonNewActivityData::SetEndTime(std::string_view view_name, int64_t nEndTime) {
  if (ViewState* s = StateOf(view_name)) s->nEndTime = nEndTime;
}
void CommonNewActivityData::SetIsOpen(std::string_view view_name, int nState) {
  if (ViewState* s = StateOf(view_name)) s->nState = nState;
}
void CommonNewActivityData::SetOpenDay(std::string_view view_name, int nOpenDay) {
  if (ViewState* s = StateOf(view_name)) s->nOpenDay = nOpenDay;
}

// Zero and negative states both count as closed.
bool CommonNewActivityData::GetIsOpen(std::string_view view_name) const {
  const ViewState* s = StateOf(view_name);
  return s && s->nState > 0;
}

// Server time is floored to whole seconds before subtracting: with an end time of 1000 and a clock
// at 990.7 the answer is 10. A past end time gives 0, never a negative number. The unnamed second
// argument has no effect.
int64_t CommonNewActivityData::GetRemainTime(std::string_view view_name, std::optional<int>) const {
  const ViewState* s = StateOf(view_name);
  if (!s) return 0;
  const auto now = static_cast<int64_t>(std::floor(TimeCtrl::GetServerTime()));
  return std::max<int64_t>(0, s->nEndTime - now);
}

int CommonNewActivityData::GetOpenDay(std::string_view view_name) const {
  const ViewState* s = StateOf(view_name);
  return s ? s->nOpenDay : 0;
}
int CommonNewActivityData::GetOpenDayTwo(std::string_view view_name) const { return GetOpenDay(view_name); }

const std::array<CommonNewActivityData::SpecialEntry, 2>& CommonNewActivityData::GetSpecialList(
    std::string_view view_name) const {
  // A static, because the function returns a reference that must outlive the call. Both branches
  // below are const arrays of the same type, so no temporary copy is made.
  static const std::array<SpecialEntry, 2> kNone{};
  const ViewState* s = StateOf(view_name);
  return s ? s->special : kNone;
}
void CommonNewActivityData::SetSpecialList(std::string_view view_name, int entry, SpecialEntry value) {
  ViewState* s = StateOf(view_name);
  // Entries count from 1 and the array from 0, so entry 2 lands in special[1]. Other entry numbers
  // are ignored.
  if (s && (entry == 1 || entry == 2)) s->special[entry - 1] = value;
}

const FestivalViewPages* CommonNewActivityData::PagesOf(std::string_view view_name) const {
  const int view = FestivalViewNumber(view_name);
  // The view test comes first so that number 0 never reaches pages_. The result points into
  // pages_, so it is valid only while that entry stays in place.
  return view && pages_[view] ? &*pages_[view] : nullptr;
}

std::vector<FestivalLayoutRow> CommonNewActivityData::GetUICfg(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? p->load_cfg : std::vector<FestivalLayoutRow>{};
}
// Returns a copy, empty both for a window without pages and for one with an empty list.
// GetActivityTypeList hands out the stored list instead, and its null tells those two cases apart.
std::vector<int> CommonNewActivityData::GetActType(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? p->type_list : std::vector<int>{};
}
std::vector<std::string> CommonNewActivityData::GetTabRes(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? p->tab_texture : std::vector<std::string>{};
}
std::vector<std::pair<int, FestivalTitleVis>> CommonNewActivityData::GetTitleVis(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? p->title_vis : std::vector<std::pair<int, FestivalTitleVis>>{};
}
// Nothing can mean that the window has no pages or that its pages set no textures;
// GetLoadActivityTexture turns both into an empty list.
std::optional<std::vector<std::string>> CommonNewActivityData::GetActXUI(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? p->load_texture : std::nullopt;
}

const std::vector<int>* CommonNewActivityData::GetActivityTypeList(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? &p->type_list : nullptr;
}
// The window passes this list straight to the tab strip, where an empty one means the built order.
std::vector<int> CommonNewActivityData::GetSortActivityList(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? p->sort_list : std::vector<int>{};
}
// Tabs count from 1, so the fallback is the first tab.
int CommonNewActivityData::GetDefTabIndex(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? p->def_tab : 1;
}
// Pairs of tab number and title path; the window copies them into its own map when it opens.
std::vector<std::pair<int, std::string>> CommonNewActivityData::GetChangeTitle(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? p->titles : std::vector<std::pair<int, std::string>>{};
}
const std::vector<std::string>* CommonNewActivityData::GetChangeTabDec(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? &p->tab_dec : nullptr;
}
const std::vector<std::string>* CommonNewActivityData::GetChangeTabTexture(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? &p->tab_texture : nullptr;
}
// One flag per tab, the first tab at position 0. The window hides a tab whose flag is 0.
const std::vector<int>* CommonNewActivityData::GetActivityDesVis(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? &p->des_vis : nullptr;
}
// Keyed by page type, not by tab number, so the reader has to search the pairs.
const std::vector<std::pair<int, FestivalTitleVis>>* CommonNewActivityData::GetActivityTitleVis(
    std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? &p->title_vis : nullptr;
}
std::vector<FestivalLayoutRow> CommonNewActivityData::GetLoadActivityCfg(std::string_view view_name) const {
  return GetUICfg(view_name);
}
std::vector<std::string> CommonNewActivityData::GetLoadActivityTexture(std::string_view view_name) const {
  return GetActXUI(view_name).value_or(std::vector<std::string>{});
}
const std::vector<FestivalStop>* CommonNewActivityData::GetCloseStopList(std::string_view view_name) const {
  const FestivalViewPages* p = PagesOf(view_name);
  return p ? &p->close_stop : nullptr;
}

bool CommonNewActivityData::TabRes::IsTabRes(std::string_view value) {
// The list macro is expanded with a helper that keeps just the value of each entry, so the table
// follows the list without a second copy to maintain. Because value is a string_view, the search
// compares characters, not pointers.
#define FESTIVAL_TAB_RES_VALUE(name, v) v,
  static constexpr const char* kValues[] = {FESTIVAL_TAB_RES(FESTIVAL_TAB_RES_VALUE)};
#undef FESTIVAL_TAB_RES_VALUE
  return std::find(std::begin(kValues), std::end(kValues), value) != std::end(kValues);
}
