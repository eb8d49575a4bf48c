// XuiBaseView: construction, opening, tabs and loading of layouts and atlases.
#include "game/common/xui_base_view.h"

#include <algorithm>
#include <set>
#include <vector>

#include "base/log.h"
#include "base/settings.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "game/common/res_path.h"
#include "platform/host/game_scene.h"
#include "platform/host/resource_loader.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "game/common/view_def.h"

// Turns the layout rows in config_tab into a live window and takes it through opening, tab
// switches and loading. ShowIndex is the hub: it calls Load, which resolves the records, builds
// the root and then builds the tab's rows, either at once or through atlas and widget callbacks. A
// tab that is loaded by then gets its show callbacks from ShowIndex; one that finishes later gets
// them from asyncLoadComplete. loadstate_list, loading_index and async_task_count carry the state
// between these steps. The load and click callbacks hold a weak handle to life_ and test it before
// they touch the window.
std::vector<std::string> OpenViewList;
std::function<void()> XuiBaseView::open_close_sound_hook;

void XuiBaseView::PlayOpenCloseSound() {
  // Calling an empty std::function throws, hence the test.
  if (open_close_sound_hook) open_close_sound_hook();
}

namespace {

XuiBaseView::AddUiFn& AddUiHook() {
  // A function-local static is built on first use, so the hook can be installed before this file's
  // globals are initialised.
  static XuiBaseView::AddUiFn hook;
  return hook;
}

// Takes ownership of the node. With no stage the node is destroyed on return, and the null result
// makes BuildRoot leave both root handles unset.
Node* AddUi(std::unique_ptr<Node> node, int z) {
  if (AddUiHook()) return AddUiHook()(std::move(node), z);
  if (!GameScene::Instance) {
    ErrorLog("XuiBaseView: no stage to add the window to");
    return nullptr;
  }
  return GameScene::Instance->AddToRenderGroup(std::move(node), GRQ_UI, z, z);
}

Size ScreenSize() {
  if (Director::Instance) return Director::Instance->GetWinSize();
  return Size(1136, 640);
}

// No manager counts as zero, so windows are then shown as if nothing hid them.
int HideCount() { return ViewManager::Instance ? ViewManager::Instance->hideMainUICount() : 0; }

}  // namespace

void XuiBaseView::SetAddUiHook(AddUiFn fn) { AddUiHook() = std::move(fn); }

float GetAdaptNotchUIOff(int dir) {
  if (dir == Config.MainUIOffDir.Left) return static_cast<float>(Settings::GetInt("notch_off_left", 0));
  if (dir == Config.MainUIOffDir.Right) return static_cast<float>(Settings::GetInt("notch_off_right", 0));
  return 0;
}

XuiBaseView::XuiBaseView(std::string name) : life_(std::make_shared<char>()) {
  Init();
  if (name.empty()) return;
  view_name = std::move(name);
  // Registration runs while only the base part is constructed: a virtual call made on this window
  // during it reaches the base version, not the derived override.
  if (ViewManager::Instance) ViewManager::Instance->RegisterView(this, view_name);
}

XuiBaseView::XuiBaseView(std::vector<std::string> names) : life_(std::make_shared<char>()) {
  Init();
  // view_name stays empty until a name is set, and while it is empty SetVisible sends no VIEW_OFF.
  view_name_list = std::move(names);
  if (!ViewManager::Instance) return;
  for (const auto& n : view_name_list) ViewManager::Instance->RegisterView(this, n);
}

namespace {
// Every window alive, for the development aid that looks for windows inside another.
std::vector<XuiBaseView*>& LiveWindows() {
  // Init adds a window and the destructor erases it, so a window that was only given DeleteMe is
  // still listed.
  static std::vector<XuiBaseView*> live;
  return live;
}
}  // namespace

void XuiBaseView::AutoReleaseCallBack() const {
  std::set<const XuiBaseView*> seen;
  for (const auto& [key, ref] : node_t_list) {
    const Node* field = ref.get();
    if (!field) continue;
    for (const XuiBaseView* w : LiveWindows()) {
      const Node* root = w->GetRealRootNode();
      // A window without a root has nothing to find, and seen keeps one window from being printed
      // again under a second field that also contains it.
      if (w == this || !root || seen.count(w)) continue;
      if (root == field || field->isAncestorOf(root)) {
        seen.insert(w);
        print("请查看是否调用DeleteMe：", view_name, key);
      }
    }
  }
}

void XuiBaseView::Init() {
  LiveWindows().push_back(this);
  // Made once, so the same function objects are registered with RoleData on every tab load and
  // removed on release. They live as long as the window; RoleData holds them weakly.
  commonRoleAttrEvent = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { CommonRoleAttrChangeCallback(key, value); });
  commonRoleOtherAttrEvent = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t value, int64_t) { CommonRoleOtherAttrChangeCallback(key, value); });
  refreshAdaptNotchPosFunc = [this] { RefreshAdaptNotchPos(); };
}

XuiBaseView::~XuiBaseView() {
  DeleteMe();
  std::erase(LiveWindows(), this);
}

void XuiBaseView::DeleteMe() {
  if (deleted_) return;
  // Set before the release, so that a DeleteMe called from within one of its callbacks returns at
  // once.
  deleted_ = true;
  if (ViewManager::Instance) {
    if (!view_name.empty()) ViewManager::Instance->UnRegisterView(view_name, this);
    for (const auto& n : view_name_list) ViewManager::Instance->UnRegisterView(n, this);
  }
  Release();
  CancelReleaseTimer();
  CancelDelayFlushTimer();
}

// ---- opening ----

void XuiBaseView::Open(std::optional<int> index) {
  opened_by_tap_ = (Director::Instance && Director::Instance->GetEventDispatcher().IsDispatchingTouch()) ||
                   TapChainDepth() > 0;
  first_flush_pending_ = true;
  ChangeLoadCfg();
  // Only a closed window raises, so a toggle that is about to close adds nothing. The raise comes
  // before the open because Load and SetVisible read the count to choose the root's visibility.
  if (hideMainUI && !is_popup) RaiseHideCount();
  if (open_mode == OpenMode::OpenToggle) {
    OpenToggle(index);
  } else {
    OpenOnly(index);
  }
  // An open that did not complete (layout rows that cannot be read) gives back its raise, or
  // the HUD would stay hidden with no window left to close.
  if (!is_popup) GiveBackHideCount();
}

void XuiBaseView::OpenToggle(std::optional<int> index) {
  if (is_popup) {
    Close();
  } else {
    OpenOnly(index);
  }
}

void XuiBaseView::OpenOnly(std::optional<int> index) {
  // A release still pending from an earlier close would otherwise destroy the window that is being
  // reopened.
  CancelReleaseTimer();
  ShowIndex(index.value_or(def_index));
  UpdateLocalZOrder();
  // root_node is still null when the layouts could not be read or no stage took the root. is_popup
  // then stays false, which is how Open knows that the open did not complete. For a window that is
  // already open, OpenCallBack is not repeated.
  if (!is_popup && root_node) {
    SetVisible(true);
    OpenCallBack();
  }
  if (isPlayOpenAct) PlayOpenAciton();
}

void XuiBaseView::ChangeToIndex(int index) {
  // On a closed window ShowIndex would build widgets nobody sees, so the request is dropped.
  if (!is_popup) return;
  ShowIndex(index);
}

void XuiBaseView::ShowIndex(std::optional<int> index, bool is_force) {
  // show_index starts at -1, so the first show of tab 0 gets through. The forced form is for a tab
  // that is already recorded as shown but was not loaded at that time.
  if (index && *index == show_index && !is_force) return;
  if (!index) {
    DebugLog("XuiBaseView:ShowIndex index == nil");
    return;
  }
  const int idx = *index;
  Load(idx);
  // Written after Load, so a LoadCallBack that runs inside Load still sees the previous tab. On an
  // unforced show this also makes asyncLoadComplete skip the show callbacks when it finishes
  // inside Load, leaving them to the block below.
  show_index = idx;
  for (auto& row : config_tab) {
    // show is optional: unset and true both pass the test, and only an explicit false keeps the
    // row hidden. Rows not built yet have no node and are passed over.
    if (Node* n = row.node.get()) n->setVisible(row.show != false && IsValidIndex(row.tabs, idx));
  }
  if (IsLoadedIndex(idx)) {
    LoadNodeBack(idx);
    ShowIndexCallBack(idx);
    FitFrameToSideRail();
    HideTitleUnderPage();
    FlushIndex(idx);
  }
}

void XuiBaseView::SetVisible(bool visible) {
  if (visible == is_popup || !root_node) return;
  // is_popup means open, not visible. With a hide count of 1, a window that is neither the
  // excluded view nor isAllwaysShowUI becomes open while its root stays hidden.
  is_popup = visible;
  if (Node* root = real_root_node.get()) {
    if (visible) {
      const bool excluded = ViewManager::Instance && !view_name.empty() &&
                            ViewManager::Instance->excludeViewName() == view_name;
      root->setVisible(HideCount() <= 0 || excluded || isAllwaysShowUI);
    } else {
      root->setVisible(false);
    }
  }
  if (visible && isAdaptNotch) RefreshAdaptNotchPos();
  if (!view_name.empty() && GlobalEventSystem::Instance)
    GlobalEventSystem::Fire(MainUIEventType::VIEW_OFF, view_name, is_popup);
}

void XuiBaseView::SetRootNodeVisible(bool visible) {
  // Leaves is_popup alone, so a window can be hidden and shown again without counting as closed or
  // running its callbacks.
  if (Node* root = real_root_node.get()) root->setVisible(visible);
}

void XuiBaseView::RaiseHideCount() {
  // Without a manager the flag stays false, so no raise is given back that was never made.
  if (hide_count_raised_ || !ViewManager::Instance) return;
  ViewManager::Instance->IncHideMainuiCount(view_name);
  hide_count_raised_ = true;
}

void XuiBaseView::GiveBackHideCount() {
  if (!hide_count_raised_) return;
  // Cleared before the manager is called, so a nested call cannot give the same raise back twice.
  hide_count_raised_ = false;
  if (ViewManager::Instance) ViewManager::Instance->DecHideMainuiCount();
}

// ---- queries ----

bool XuiBaseView::IsLoaded() const { return root_node && async_task_count == 0 && !loading_index; }

bool XuiBaseView::IsLoadedIndex(int index) const {
  // A tab with no entry was never started or failed to load; both count as not loaded.
  auto it = loadstate_list.find(index);
  return it != loadstate_list.end() && it->second == XuiLoadState::Loaded;
}

bool XuiBaseView::IsValidIndex(const std::vector<int>& tab_list, int index) {
  // A 0 in the list matches whatever the index: {0} accepts 5, {1, 2} accepts 2 but not 3, and an
  // empty list accepts nothing.
  return std::any_of(tab_list.begin(), tab_list.end(), [index](int t) { return t == 0 || t == index; });
}

int XuiBaseView::GetLocalZOrder() const {
  Node* root = real_root_node.get();
  return root ? root->getLocalZOrder() : zorder;
}

void XuiBaseView::UpdateLocalZOrder() {
  if (Node* root = real_root_node.get()) root->setLocalZOrder(zorder);
}

bool XuiBaseView::FirstRowIs(const char* name, int index) const {
  return !config_tab.empty() && config_tab.front().name == name && config_tab.front().index == index;
}

// ---- loading ----

void XuiBaseView::Load(int index) {
  // An entry in the Loading state counts too, so a tab whose rows are being built is not started a
  // second time.
  if (loadstate_list.count(index)) return;
  RegisterRoleAttrEvents();
  if (!is_loaded_config && !LoadUiConfig()) return;
  if (!root_node) {
    BuildRoot(index);
    if (!root_node) return;
    // A root built while the HUD-hide count is up starts hidden; an open window's visibility
    // after that is SetVisible's and the manager's business.
    real_root_node->setVisible(HideCount() <= 0);
  }
  if (is_async_load) {
    AsyncLoadPlist(index);
  } else {
    CreateUI(index);
  }
  // The optional is empty until the bar has been made; once it holds a list, later tab loads skip
  // this.
  if (!moneyCellList) InitMoneyList();
}

bool XuiBaseView::LoadUiConfig() {
  if (config_failed_) return false;
  // Rows of all tabs are checked before any widget is built, so one bad row stops the whole
  // window. Rows resolved before the bad one keep their records, but is_loaded_config stays false
  // and Load goes no further.
  for (auto& row : config_tab) {
    if (row.name.empty() || row.index < 1 || row.tabs.empty()) {
      ErrorLog("LoadUiConfig fail 0: config_tab error");
      config_failed_ = true;
      return false;
    }
    LayoutTablePtr table;
    if (ConfigManager::Instance) table = ConfigManager::Instance->GetUiConfig(row.name).As<LayoutTable>();
    if (!table) {
      ErrorLog("LoadUiConfig fail 1:", row.name, " ", row.index);
      config_failed_ = true;
      return false;
    }
    const LayoutRecord* rec = table->Get(row.index);
    if (!rec) {
      ErrorLog("LoadUiConfig fail 2:", row.name, " ", row.index);
      config_failed_ = true;
      return false;
    }
    // Moving the handle does not move the table, so rec still points into it.
    row.table = std::move(table);
    row.config = rec;
  }
  is_loaded_config = true;
  return true;
}

// Sets two handles. real_root_node is the node on the stage, used for visibility and z-order;
// root_node is the content that the rows are built in. Without a backdrop both are the same node.
void XuiBaseView::BuildRoot(int index) {
  const Size screen = ScreenSize();
  const Vec2 centre(screen.width / 2, screen.height / 2);
  auto content = Layout::create();
  content->setAnchorPoint({0.5f, 0.5f});
  content->setPosition(centre.x + root_node_off_pos.x, centre.y + root_node_off_pos.y);
  content->setContentSize(Size(0, 0));
  content->setTouchEnabled(!can_penetrate);

  float w = 0, h = 0;
  if (isUseRealWH) {
    // The row whose position in config_tab (counted from 1) equals the tab index.
    for (int i = 0; i < static_cast<int>(config_tab.size()); ++i) {
      // Tab 2 takes its size from config_tab[1] alone. Tab 0 matches no position, which leaves the
      // content at 0 by 0.
      if (i + 1 != index || !config_tab[i].config) continue;
      w = config_tab[i].config->x + config_tab[i].config->w;
      h = config_tab[i].config->y + config_tab[i].config->h;
    }
  } else {
    for (const auto& row : config_tab) {
      if (!row.config) continue;
      // The size is the furthest right and top edge, measured from 0: rows with x 10, w 300 and x
      // 200, w 400 give 600. A row with x -20 and w 100 reaches only 80, since the part left of 0
      // adds nothing.
      w = std::max(w, row.config->x + row.config->w);
      h = std::max(h, row.config->y + row.config->h);
    }
  }
  content->setContentSize(Size(w, h));

  std::unique_ptr<Node> top;
  // The address is kept because content is moved away below; moving the owner does not move the
  // node.
  Layout* content_ptr = content.get();
  if (is_modal || is_any_click_close) {
    auto backdrop = Layout::create();
    backdrop->setAnchorPoint({0.5f, 0.5f});
    backdrop->setPosition(centre);
    backdrop->setContentSize(screen);
    backdrop->setTouchEnabled(true);
    // A window that only closes on any click gets the same full-screen backdrop without colour.
    if (is_modal) {
      backdrop->setBackGroundColor(kBlack3B);
      // The default of 76 is about 30 percent of 255; a setting of 300 is drawn as 255.
      backdrop->setBackGroundColorOpacity(static_cast<uint8_t>(std::clamp(background_opacity, 0, 255)));
    }
    if (is_any_click_close) {
      std::weak_ptr<char> alive = life_;
      backdrop->addClickEventListener([this, alive](Widget*) {
        if (!alive.expired()) OnCloseHandler();
      });
    }
    // The backdrop covers exactly the screen, so the centre worked out for the stage is also right
    // inside it.
    backdrop->addChild(std::move(content));
    top = std::move(backdrop);
  } else {
    top = std::move(content);
  }
  Node* added = AddUi(std::move(top), zorder);
  if (!added) return;
  real_root_node = added;
  root_node = content_ptr;
}

// Every synchronous tab load loads the whole atlas list again; the release gives each load back.
void XuiBaseView::CreateUI(int index) {
  for (const auto& path : texture_path_list) {
    if (!HostResourceLoader::Instance || !HostResourceLoader::Instance->load(path)) {
      ErrorLog("XuiBaseView:CreateUI fail 1:", path);
      // Leaves before loadstate_list is written, so the tab stays unloaded and ShowIndex skips its
      // callbacks. Atlases loaded so far are already in loaded_path_list and can still be given
      // back.
      return;
    }
    loaded_path_list.push_back(path);
  }
  for (size_t i = 0; i < config_tab.size(); ++i) {
    XuiLayoutRow& row = config_tab[i];
    // A row shared by several tabs is built with the first of them: one for {0} built with tab 1
    // is skipped when tab 2 loads.
    if (row.built || !IsValidIndex(row.tabs, index) || !row.config) continue;
    XuiTreeEntry tree = XUI::GeneratorUI(*row.config, root_node.get(), static_cast<int>(i + 1), node_t_list,
                                         node_tree, ph_list);
    row.node = tree.node;
    row.built = true;
    // ShowIndex sets visibility only after Load returns, so without this LoadCallBack would find
    // the row visible.
    if (row.show == false && row.node) row.node->setVisible(false);
  }
  loadstate_list[index] = XuiLoadState::Loaded;
  // Key 0 stands for what belongs to every tab, and is loaded as soon as any tab is. From then on
  // Load(0) returns at once.
  loadstate_list[0] = XuiLoadState::Loaded;
  WireDefaultClose();
  MarkRowOverlays();
  ++loaded_times;
  LoadCallBack(index, loaded_times);
}

// Rows are drawn in their order: a panel of a later row over the texts and widgets of an earlier
// row that shows with it (a frame of the shared part laid over the pages) is a border or a veil.
// A page's own background over the shared part is what hides that part while the page shows.
void XuiBaseView::MarkRowOverlays() {
  auto together = [](const XuiLayoutRow& a, const XuiLayoutRow& b) {
    // Two rows can be on screen at once when they have a tab in common: {1, 2} and {2, 3} meet on
    // 2, while {1} and {2, 3} never do.
    for (int t : a.tabs)
      if (t == 0 || IsValidIndex(b.tabs, t)) return true;
    return false;
  };
  // All rows are gone through after each tab load, since a row just built may lie over or under
  // one built earlier. The first row has nothing below it.
  for (size_t i = 1; i < config_tab.size(); ++i) {
    Node* upper = config_tab[i].node.get();
    if (!upper) continue;
    std::vector<const Node*> lower;
    for (size_t j = 0; j < i; ++j) {
      const Node* n = config_tab[j].node.get();
      if (!n || !together(config_tab[i], config_tab[j])) continue;
      if (IsSharedRow(config_tab[j]) && !IsSharedRow(config_tab[i])) continue;  // a page over the shared part
      lower.push_back(n);
    }
    XUI::MarkPanelsOverContent(upper, lower);
  }
}

void XuiBaseView::AsyncLoadPlist(int index) {
  if (loading_index) {
    // One tab loads at a time and only the latest request is kept: if 2 and then 3 are asked for
    // while 1 loads, 3 follows and 2 waits until it is shown again.
    next_load_index = index;
    return;
  }
  loading_index = index;
  // Unlike CreateUI, this path loads the atlases once and later tabs go straight to their rows.
  // Without a loader the rows are built all the same, after the error is logged.
  if (texture_is_loaded || texture_path_list.empty() || !HostResourceLoader::Instance) {
    if (!texture_path_list.empty() && !HostResourceLoader::Instance)
      ErrorLog("XuiBaseView:AsyncLoadPlist fail: no resource loader");
    AsyncCreateUI(index);
    return;
  }
  std::weak_ptr<char> alive = life_;
  for (const auto& path : texture_path_list) {
    ++async_task_count;
    const int handle = HostResourceLoader::Instance->loadAsync(
        path, [this, alive](const std::string& done_path, bool ok, TexturePtr) {
          if (alive.expired()) return;
          loading_texture_list.erase(done_path);
          --async_task_count;
          if (ok) {
            loaded_path_list.push_back(done_path);
          } else {
            ErrorLog("XuiBaseView:AsyncLoadPlist fail:", done_path);
          }
          // The rows are built once every atlas has answered, also when the last answer was a
          // failure: a window must not wait for good on one unreadable atlas (its images then
          // show as placeholders).
          if (async_task_count == 0) {
            texture_is_loaded = true;
            if (loading_index) AsyncCreateUI(*loading_index);
          }
        });
    loading_texture_list[path] = handle;
  }
}

void XuiBaseView::AsyncCreateUI(int index) {
  bool started = false;
  std::weak_ptr<char> alive = life_;
  for (size_t i = 0; i < config_tab.size(); ++i) {
    XuiLayoutRow& row = config_tab[i];
    if (row.built || !IsValidIndex(row.tabs, index) || !row.config) continue;
    // The counter has reached zero when the atlases are done, and is used again here for the rows
    // still being built.
    ++async_task_count;
    started = true;
    // The callback carries the row's position rather than a reference, and OnAsyncLoadFinish
    // checks it against config_tab. Rows must be answered after this method returns: the Loading
    // states are written below and would overwrite the Loaded of an earlier answer.
    XUI::AsyncGeneratorUI(
        *row.config, root_node.get(), static_cast<int>(i + 1), node_t_list, node_tree, ph_list,
        [this, alive, i](XuiTreeEntry& tree) {
          if (!alive.expired()) OnAsyncLoadFinish(i, tree);
        },
        this, row.show != false);
  }
  // Only the first load marks key 0 as loading; while later tabs load, the shared part stays
  // Loaded.
  if (!loadstate_list.count(0)) loadstate_list[0] = XuiLoadState::Loading;
  loadstate_list[index] = XuiLoadState::Loading;
  // When earlier tabs have built every row this tab needs, no callback will come, so the load is
  // completed here or the tab would stay in Loading.
  if (!started) asyncLoadComplete();
}

void XuiBaseView::OnAsyncLoadFinish(size_t row, XuiTreeEntry& tree) {
  if (row < config_tab.size()) {
    config_tab[row].node = tree.node;
    config_tab[row].built = true;
  }
  if (--async_task_count <= 0) asyncLoadComplete();
}

void XuiBaseView::asyncLoadComplete() {
  loadstate_list[0] = XuiLoadState::Loaded;
  // Copied and then cleared before the callbacks run, so a LoadCallBack that asks for another tab
  // starts that load at once instead of queueing it.
  const std::optional<int> tab = loading_index;
  if (tab) {
    loadstate_list[*tab] = XuiLoadState::Loaded;
  } else {
    ErrorToPhp("[XuiBaseView:asyncLoadComplete]:self.loading_index is nil,view = ", view_name);
  }
  async_task_count = 0;
  loading_index.reset();
  WireDefaultClose();
  MarkRowOverlays();
  ++loaded_times;
  LoadCallBack(tab.value_or(0), loaded_times);
  if (!root_node) return;  // LoadCallBack released the window
  if (loaded_times == 1 && !config_tab.empty() && config_tab.front().name == "common_new_ui_cfg") CreateTopTitle();
  // Another tab may have been chosen meanwhile. If tab 1 finishes while show_index is 2, its
  // widgets are ready but its show callbacks wait until it is shown.
  if (tab && *tab == show_index) {
    LoadNodeBack(*tab);
    ShowIndexCallBack(*tab);
    FitFrameToSideRail();
    HideTitleUnderPage();
    FlushIndex(*tab);
  }
  if (next_load_index) {
    const int next = *next_load_index;
    next_load_index.reset();
    // Forced because show_index was set to this tab when it was queued, and an unforced call would
    // return at once. The pass also hides the rows of the tab just built that do not belong here.
    ShowIndex(next, true);
  }
}

void XuiBaseView::LoadNodeBack(int index) {
  for (auto& row : config_tab) {
    if (!row.show_after_load) continue;
    // Runs after ShowIndex has set visibility and overrules it: a row with show false and
    // show_after_load true stays hidden while loading, then appears on its tabs. An override that
    // leaves out the base version loses this.
    if (Node* n = row.node.get()) n->setVisible(*row.show_after_load && IsValidIndex(row.tabs, index));
  }
}

void XuiBaseView::WireDefaultClose() {
  // Tried after each load, because the button may belong to a tab that is built later. The flag is
  // set only once a listener was accepted.
  if (!isUseDefaultClose || close_btn_wired_) return;
  Node* btn = GetWidget("btn_close_window");
  if (!btn) return;
  std::weak_ptr<char> alive = life_;
  if (XUI::AddClickEventListener(btn, [this, alive] {
        if (!alive.expired()) OnCloseHandler();
      }))
    close_btn_wired_ = true;
}

void XuiBaseView::CreateDefCloseBtn() {
  Node* real = real_root_node.get();
  if (!real || def_close_btn_) return;
  const Size screen = ScreenSize();
  // The button keeps to the screen's corner whatever the root's size, so the point is converted
  // into the root's space: on a 1136 by 640 screen it is (1086, 598).
  const Vec2 at = real->convertToNodeSpace(Vec2(screen.width - 50, screen.height - 42));
  auto btn = Button::create(ResPath::GetCommon("btn_106"));
  btn->setAnchorPoint({0.5f, 0.5f});
  btn->setPosition(at);
  std::weak_ptr<char> alive = life_;
  btn->addClickEventListener([this, alive](Widget*) {
    if (!alive.expired()) OnCloseHandler();
  });
  def_close_btn_ = real->addChild(std::move(btn), 9999);
}

void XuiBaseView::PlayOpenAciton() {
  Node* root = root_node.get();
  if (!root) return;
  // An earlier opening still in progress would otherwise go on scaling beside the new one. The
  // content unfolds sideways from zero width in 0.3 s; a backdrop is not scaled.
  root->stopAllActions();
  root->setScaleX(0);
  root->setScaleY(1);
  root->runAction(ScaleTo::create(0.3, 1, 1));
}

// ---- guides ----

void XuiBaseView::SetViewParam(const ViewValue& param) { view_param = param; }

void XuiBaseView::SetOpenName(const std::string& name) {
  if (view_name_list.empty() || name == view_name) return;
  if (std::find(view_name_list.begin(), view_name_list.end(), name) == view_name_list.end()) return;
  // The old name is reported closed before view_name changes and the new one open after it. A
  // closed window changes its name silently, as SetVisible will report the new one.
  const bool moves = is_popup && GlobalEventSystem::Instance;
  if (moves && !view_name.empty()) GlobalEventSystem::Fire(MainUIEventType::VIEW_OFF, view_name, false);
  view_name = name;
  if (moves) GlobalEventSystem::Fire(MainUIEventType::VIEW_OFF, view_name, true);
}

// A window without a name list answers true for any name, even one it is not registered under.
bool XuiBaseView::IsShownAs(const std::string& name) const { return view_name_list.empty() || name == view_name; }

std::string XuiBaseView::GetViewName() const { return view_name; }

Node* XuiBaseView::GetTabToggle(int tab_index) const {
  if (!tabbar) return nullptr;
  const RadioButton::Toggle* toggle = tabbar->GetToggleOfTab(tab_index);
  return toggle && toggle->visible ? toggle->view.get() : nullptr;
}

std::pair<Node*, bool> XuiBaseView::OnGetUiNode(const std::string& node_name) {
  if (!is_popup) return {nullptr, false};
  if (tabbar) {
    // Tab names go before widget names; a tab whose toggle is not found falls through to the
    // widget lookup.
    if (std::optional<int> tab = TabIndex::Find(node_name)) {
      auto [toggle, is_next] = tabbar->GetToggleByIndex(*tab);
      if (toggle) return {toggle, is_next};
    }
  }
  if (Node* n = GetWidget(node_name)) return {n, true};
  return {nullptr, false};
}

// ---- role attributes ----

void XuiBaseView::RegisterRoleAttrEvents() {
  if (!RoleData::Instance) return;
  RoleData::Instance->NotifyAttrChange(commonRoleAttrEvent);
  RoleData::Instance->NotifyOtherAttrChange(commonRoleOtherAttrEvent);
}

void XuiBaseView::UnRegisterRoleAttrEvents() {
  if (!RoleData::Instance) return;
  RoleData::Instance->UnNotifyAttrChange(commonRoleAttrEvent);
  RoleData::Instance->UnNotifyOtherAttrChange(commonRoleOtherAttrEvent);
}

Rect XuiBaseView::PlaceholderRect(const char* name, Rect fallback) const {
  // ph_list is filled as rows are built, so a call made before that, such as from OpenCallBack of
  // a first asynchronous open, gets the fallback.
  auto it = ph_list.find(name);
  return it != ph_list.end() ? it->second : fallback;
}

std::optional<LayoutRecord> XuiBaseView::ListItemRecord(const char* name) const {
  for (const XuiLayoutRow& r : config_tab) {
    if (!r.config) continue;
    if (const LayoutRecord* found = FindLayoutRecord(*r.config, name)) {
      // Works on a copy, so changing the kind and position leaves the shared table as it was. It
      // needs only the resolved records, not built widgets, and the first row that has the name
      // wins.
      LayoutRecord item = *found;
      item.kind = "layout";
      item.x = item.y = 0;
      return item;
    }
  }
  return std::nullopt;
}

Node* XuiBaseView::GetWidget(const std::string& name) const {
  auto it = node_t_list.find(name);
  // Null also when the name is known but its widget has since been destroyed, as the list holds
  // weak handles.
  return it == node_t_list.end() ? nullptr : it->second.get();
}

bool XuiBaseView::IsSharedRow(const XuiLayoutRow& row) const {
  const auto has = [&row](int t) { return std::find(row.tabs.begin(), row.tabs.end(), t) != row.tabs.end(); };
  if (has(0)) return true;
  for (const XuiLayoutRow& other : config_tab)
    for (int t : other.tabs)
      if (t != 0 && !has(t)) return false;
  return true;
}

Node* XuiBaseView::GetPageNode(int index) const {
  // A row of every tab is the frame or the shared part, not a page.
  for (const XuiLayoutRow& row : config_tab) {
    if (IsSharedRow(row) || std::find(row.tabs.begin(), row.tabs.end(), index) == row.tabs.end()) continue;
    if (Node* n = row.node.get()) return n;
  }
  return nullptr;
}
