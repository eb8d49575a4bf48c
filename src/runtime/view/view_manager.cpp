/*
 * Keeps a registry of windows by name and routes opening, closing, flushing and guide lookups
 * through it. Opening passes the function-opening check before the window is touched, and each
 * successful open gets a rising sequence number from which the open list is ordered. The registry
 * holds raw pointers, so the window and tab bar destructors call back here to remove their
 * entries. Window callbacks can change the registry in the middle of a call, which is why pointers
 * are looked up again after them. A separate count and name stack decide which window stays
 * visible while the HUD is hidden.
 */
#include "runtime/view/view_manager.h"

#include <algorithm>

#include "base/log.h"
#include "runtime/event_types.h"

BaseView::~BaseView() {
  // The manager may already be gone when a window dies. By this point the derived part of the
  // window is destroyed, so ForgetView may only compare the pointer and must not call its virtual
  // methods.
  if (ViewManager::Instance) ViewManager::Instance->ForgetView(this);
}

FunTabbar::~FunTabbar() {
  if (ViewManager::Instance) ViewManager::Instance->ForgetTabbar(this);
}

ViewManager::ViewManager() : Singleton(this, "[ViewManager] Attempt to create a singleton twice!") {
  // Without an event system at construction nothing is bound, and only windows opened through Open
  // get a sequence number.
  if (GlobalEventSystem::Instance) {
    // Windows fire VIEW_OFF whenever they become open or closed, also when opened directly by
    // their owner rather than through Open here; that keeps the open order complete.
    view_off_event_ = ScopedEvent(GlobalEventSystem::Bind(
        MainUIEventType::VIEW_OFF, [this](const std::string& name, bool is_open) {
          if (is_open) open_order_[name] = ++open_seq_;
        }));
  }
}

// The bound handler captures this, so it is released before the members it writes are destroyed.
ViewManager::~ViewManager() { view_off_event_.Reset(); }

void ViewManager::RegisterView(BaseView* view, const std::string& view_name) {
  if (!view || view_name.empty()) return;
  auto it = views_.find(view_name);
  // Registering the same window again under its name is silent. A different window is logged but
  // still takes the name over.
  if (it != views_.end() && it->second != view)
    ErrorLog("ViewManager:RegisterView view name registered twice: ", view_name);
  views_[view_name] = view;
}

void ViewManager::UnRegisterView(const std::string& view_name, const BaseView* view) {
  auto it = views_.find(view_name);
  if (it == views_.end()) return;
  // A caller that passes its window removes the name only while it still belongs to that window,
  // so a late unregister can't drop a successor. Null removes whatever is registered.
  if (view && it->second != view) return;
  views_.erase(it);
  open_order_.erase(view_name);
}

BaseView* ViewManager::GetView(const std::string& view_name) const {
  auto it = views_.find(view_name);
  return it == views_.end() ? nullptr : it->second;
}

std::vector<std::string> ViewManager::GetViewNames() const {
  std::vector<std::string> names;
  names.reserve(views_.size());
  for (const auto& [name, view] : views_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

bool ViewManager::CheckOpen(const std::string& view_name, std::optional<int> tab_index) const {
  // With no checker installed, or with an empty name, nothing is gated.
  if (!check_fun_open_ || view_name.empty()) return true;
  CanShowResult r = check_fun_open_(view_name, tab_index, true);
  // The player is told only when a refusal carries a reason and a notice callback is set;
  // otherwise the refusal is silent here.
  if (!r.allowed && !r.reason.empty() && refusal_notice_) refusal_notice_(r.reason);
  return r.allowed;
}

// True means the window was found, passed the check and was asked to open. It may already be
// closed again on return, so callers that need its state should ask IsOpen.
bool ViewManager::Open(const std::string& view_name, std::optional<int> tab_index, const ViewValue& param) {
  BaseView* view = GetView(view_name);
  if (!view) {
    ErrorLog("ViewManager:Open view not registered: ", view_name);
    return false;
  }
  if (!CheckOpen(view_name, tab_index)) {
    DebugLog("ViewManager:Open refused by the function-opening check: ", view_name);
    return false;
  }
  view->SetOpenName(view_name);
  view->SetViewParam(param);
  view->Open(tab_index);
  // The window may have closed itself (toggle mode) or been unregistered by its own callbacks.
  if (GetView(view_name) == view && view->IsOpen()) open_order_[view_name] = ++open_seq_;
  return true;
}

void ViewManager::Close(const std::string& view_name) {
  BaseView* view = GetView(view_name);
  if (view && view->IsShownAs(view_name)) view->Close();
}

bool ViewManager::IsOpen(const std::string& view_name) const {
  BaseView* view = GetView(view_name);
  return view && view->IsOpen() && view->IsShownAs(view_name);
}

void ViewManager::FlushView(const std::string& view_name, int tab_index, const std::string& key,
                            const ViewValue& value) {
  if (BaseView* view = GetView(view_name)) view->Flush(tab_index, key, value);
}

void ViewManager::FlushView(const std::string& view_name, const std::vector<int>& tab_indexes,
                            const std::string& key, const ViewValue& value) {
  BaseView* view = GetView(view_name);
  if (!view) return;
  for (int tab : tab_indexes) {
    // A flush may unregister the window (rare, but a window's callbacks are feature code).
    if (GetView(view_name) != view) return;
    view->Flush(tab, key, value);
  }
}

void ViewManager::CloseAllView(const std::vector<std::string>& except) {
  // Closing runs window callbacks that may open, close or unregister other windows: decide the
  // list first, then close each that is still registered and open.
  std::vector<std::pair<std::string, BaseView*>> to_close;
  for (const auto& [name, view] : views_) {
    // A window registered under several names is listed only under the name it shows now, so an
    // exception has to give that name.
    if (!view->IsOpen() || view->IsKeepOnCloseAll() || !view->IsShownAs(name)) continue;
    if (std::find(except.begin(), except.end(), name) != except.end()) continue;
    to_close.emplace_back(name, view);
  }
  for (const auto& [name, view] : to_close) {
    if (GetView(name) == view && view->IsOpen()) view->Close();
  }
}

void ViewManager::CloseAllViewInGuide(const std::string& keep_view_name) {
  if (keep_view_name.empty()) {
    CloseAllView();
  } else {
    CloseAllView({keep_view_name});
  }
}

std::vector<std::string> ViewManager::GetOpenViewList() const {
  std::vector<std::pair<uint64_t, std::string>> open;
  for (const auto& [name, view] : views_) {
    if (!view->IsOpen() || !view->IsShownAs(name)) continue;
    auto it = open_order_.find(name);
    // Entries left from earlier openings do no harm because closed windows were skipped above. An
    // open window with no recorded number gets 0 and sorts first. With numbers bag 7, map 4 and
    // chat unrecorded, the result is chat, map, bag; equal numbers fall back to name order.
    open.emplace_back(it == open_order_.end() ? 0 : it->second, name);
  }
  std::sort(open.begin(), open.end());
  std::vector<std::string> names;
  names.reserve(open.size());
  for (auto& [seq, name] : open) names.push_back(std::move(name));
  return names;
}

CanShowResult ViewManager::CanShowUi(const std::string& view_name, std::optional<int> tab_index) const {
  if (!check_fun_open_ || view_name.empty()) return {};
  return check_fun_open_(view_name, tab_index, false);
}

// With only_tab set, one toggle changes; otherwise each tab the bar reports is checked. Vis and
// VisAndEnable are handled alike here, by showing or hiding the toggle according to CanShowUi.
void ViewManager::ApplyTabbar(const std::string& view_name, FunTabbar* bar, std::optional<int> only_tab,
                              int tab_param) const {
  // Enable-only tabs stay visible; their click is checked when the tab is chosen.
  if (tab_param == static_cast<int>(FunOpenTabType::Enable)) {
    if (only_tab) bar->SetToggleVisible(*only_tab, true);
    return;
  }
  if (only_tab) {
    bar->SetToggleVisible(*only_tab, CanShowUi(view_name, *only_tab).allowed);
    return;
  }
  for (int tab : bar->GetFunTabIndexes()) bar->SetToggleVisible(tab, CanShowUi(view_name, tab).allowed);
}

void ViewManager::RegsiterTabFunUi(const std::string& view_name, FunTabbar* tabbar) {
  if (!tabbar || view_name.empty()) return;
  tabbars_[view_name] = tabbar;
  ApplyTabbar(view_name, tabbar, std::nullopt, static_cast<int>(FunOpenTabType::Vis));
}

void ViewManager::UnRegsiterTabFunUi(const std::string& view_name) { tabbars_.erase(view_name); }

void ViewManager::SetFunOpenTabVisible(const std::string& view_name, int tab_index, int tab_param) {
  auto it = tabbars_.find(view_name);
  if (it == tabbars_.end()) return;
  ApplyTabbar(view_name, it->second, tab_index, tab_param);
}

std::pair<Node*, bool> ViewManager::GetUiNode(const std::string& view_name, const std::string& node_name) const {
  BaseView* view = GetView(view_name);
  // IsOpen is false for an unregistered name, so this test also guards the null pointer before the
  // call below.
  if (!IsOpen(view_name)) return {nullptr, false};
  return view->OnGetUiNode(node_name);
}

std::pair<Node*, bool> ViewManager::GetUiListNode(const std::string& view_name, const std::string& node_name,
                                                  const ViewValue& param) const {
  BaseView* view = GetView(view_name);
  if (!IsOpen(view_name)) return {nullptr, false};
  return view->OnGetUiListNode(node_name, param);
}

// Hiding spares always-shown windows and the one under exclude_view_name_, so the caller must set
// that name first. Showing again applies to every open window.
void ViewManager::ApplyHideToOpenViews(bool hide) {
  std::vector<BaseView*> open;
  for (const auto& [name, view] : views_) {
    if (!view->IsOpen()) continue;
    if (std::find(open.begin(), open.end(), view) != open.end()) continue;  // several names
    if (hide && (view->IsAllwaysShowUI() || name == exclude_view_name_)) continue;
    open.push_back(view);
  }
  for (BaseView* view : open) view->SetRootNodeVisible(!hide);
}

// Each call needs a matching DecHideMainuiCount. Example: A raises the count to 1 and the other
// open windows are hidden; B raises it to 2 and A is hidden too. The first decrement makes A the
// top again and shows it, and the second reaches 0 and shows all open windows.
void ViewManager::IncHideMainuiCount(const std::string& view_name) {
  const std::string previous = exclude_view_name_;
  ++hide_main_ui_count_;
  hide_stack_.push_back(view_name);
  exclude_view_name_ = view_name;
  if (hide_main_ui_count_ == 1) {
    ApplyHideToOpenViews(true);
  } else if (previous != view_name) {
    // Only the latest hiding window stays in front of the hidden HUD.
    BaseView* prev = GetView(previous);
    if (prev && prev->IsOpen() && !prev->IsAllwaysShowUI()) prev->SetRootNodeVisible(false);
  }
}

void ViewManager::DecHideMainuiCount() {
  if (hide_main_ui_count_ <= 0) {
    // An unpaired decrement would let the next increment leave the HUD showing.
    ErrorLog("ViewManager:DecHideMainuiCount called while the count is 0");
    return;
  }
  --hide_main_ui_count_;
  if (!hide_stack_.empty()) hide_stack_.pop_back();
  // The name below the popped one becomes the exempt window again, or none when the stack is
  // empty.
  exclude_view_name_ = hide_stack_.empty() ? std::string() : hide_stack_.back();
  if (hide_main_ui_count_ == 0) {
    ApplyHideToOpenViews(false);
  } else if (BaseView* top = GetView(exclude_view_name_); top && top->IsOpen()) {
    top->SetRootNodeVisible(true);
  }
}

void ViewManager::ForgetView(const BaseView* view) {
  for (auto it = views_.begin(); it != views_.end();) {
    if (it->second == view) {
      // The order entry goes first because it->first is no longer valid once the registry entry is
      // erased. The loop continues to the end since one window may hold several names.
      open_order_.erase(it->first);
      it = views_.erase(it);
    } else {
      ++it;
    }
  }
}

void ViewManager::ForgetTabbar(const FunTabbar* tabbar) {
  std::erase_if(tabbars_, [tabbar](const auto& kv) { return kv.second == tabbar; });
}

bool ViewManager::OpenViewByViewId(int view_id) {
  auto it = view_ids_.find(view_id);
  if (it == view_ids_.end()) {
    Log("[ViewManager] no window has the view id ", view_id);
    return false;
  }
  return Open(it->second.view_name, it->second.tab_index);
}

bool ViewManager::OpenViewByViewId(int view_id, const std::string& key, const ViewValue& value) {
  // A refused or unknown window gets no flush, so the value isn't kept for a later opening.
  if (!OpenViewByViewId(view_id)) return false;
  const ViewIdTarget& target = view_ids_.at(view_id);
  // An id registered without a tab flushes to tab 0, which means not tied to one tab.
  FlushView(target.view_name, target.tab_index.value_or(0), key, value);
  return true;
}

// Out of line: every window's file includes the window manager's header, and inline each of these
// compiled its map's or function's code again there.
void ViewManager::RegisterViewId(int view_id, const std::string& view_name, std::optional<int> tab_index) {
  // Registering an id again replaces its earlier target.
  view_ids_[view_id] = ViewIdTarget{view_name, tab_index};
}
void ViewManager::RegisterCheckFunOpen(CheckFunOpen checker) { check_fun_open_ = std::move(checker); }
void ViewManager::SetRefusalNotice(std::function<void(const std::string&)> notice) {
  refusal_notice_ = std::move(notice);
}
FunTabbar* ViewManager::GetTabFunUi(const std::string& view_name) const {
  auto it = tabbars_.find(view_name);
  return it == tabbars_.end() ? nullptr : it->second;
}
