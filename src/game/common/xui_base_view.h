#pragma once
// XuiBaseView: the base of every window. A derived window sets its data in its constructor
// (layout rows, atlases, default tab, modes and flags) and overrides the callbacks; the base
// builds the widgets when a tab is first shown and calls the overridables in this order:
//
//   Open (index): ChangeLoadCfg; the HUD-hide count raised (hideMainUI); then
//     asynchronous first open: root built, loads started, money bar; VIEW_OFF (name, true);
//       OpenCallBack; frames later LoadCallBack (index, 1); top title; LoadNodeBack;
//       ShowIndexCallBack; OnFlush of the tab's pending flushes
//     synchronous first open: LoadCallBack (index, 1); money bar; LoadNodeBack;
//       ShowIndexCallBack; OnFlush; VIEW_OFF; OpenCallBack
//     reopen of a closed, loaded window: LoadNodeBack; ShowIndexCallBack; OnFlush; VIEW_OFF;
//       OpenCallBack
//   Open of an open window: OpenOnly mode brings it to the front (a tab switch when the tab
//     differs); OpenToggle mode closes it.
//
// So an asynchronous window runs OpenCallBack before its first LoadCallBack: its widgets do
// not exist yet there.
//
// Flushes (Flush (index, key, value)) are merged per tab and key and delivered on the next
// frame to OnFlush, index 0 first, then the tab shown when the delivery was armed. A flush to a
// closed window waits without a timer; a flush for a tab that is not shown or not loaded waits
// until that tab is shown loaded; a release drops them.
//
// Close hides (CloseCallBack first). In CloseDestroy mode the window is released 5 s after the
// first close unless it is reopened. Release drops the root, the widgets, the atlases and the
// load state; the next open starts again with LoadCallBack (index, 1).
//
// The HUD-hide count: a window with hideMainUI raises it once while it is open and gives it back
// exactly once, also when its layouts fail to load (the open does not complete) and when it is
// released while open, so the HUD never stays hidden for good.
//
// Ownership: the window's root lives on the stage's UI layer; the window keeps weak handles. A
// release hands the root to NodeCleaner, so a button handler may close or release its window.
// Owners call DeleteMe () before destroying a window, so that the derived ReleaseCallBack runs;
// the destructor releases too (with the base callbacks only) in case an owner forgot.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/geometry.h"
#include "platform/scene/node.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/xui.h"
#include "runtime/view/base_view.h"

class Tabbar;
class Layout;
class ImageView;
class Label;
class AnimateSprite;

enum class OpenMode { OpenOnly = 1, OpenToggle = 2 };
enum class CloseMode { CloseVisible = 1, CloseDestroy = 2 };
enum class XuiLoadState { Loading = 1, Loaded = 2 };

// The screen notch's offset on one side, in pixels: the side is Left or Right of
// Config.MainUIOffDir. Read from the settings "notch_off_left" and "notch_off_right" (0 on the
// desktop); any other side is 0.
float GetAdaptNotchUIOff(int dir);

// Globals kept for the window manager; no operation of the base reads or writes them.
extern std::vector<std::string> OpenViewList;
inline int FULL_SCREEN_UI_OPEN_FLAG = 0;

// One element of config_tab: {table name, record index, tab list[, show[, show once loaded]]}.
//   show false: built hidden and kept hidden on every tab switch.
//   show_after_load set: after each show of a loaded tab the row is visible exactly when this
//     is true and the row belongs to the tab.
struct XuiLayoutRow {
  XuiLayoutRow(std::string name_, int index_, std::vector<int> tabs_, std::optional<bool> show_ = std::nullopt,
               std::optional<bool> show_after_load_ = std::nullopt)
      : name(std::move(name_)), index(index_), tabs(std::move(tabs_)), show(show_), show_after_load(show_after_load_) {}

  std::string name;
  int index = 0;
  std::vector<int> tabs;  // 0: every tab
  std::optional<bool> show;
  std::optional<bool> show_after_load;

  // Set by the base.
  const LayoutRecord* config = nullptr;
  LayoutTablePtr table;  // keeps `config` alive until the release
  NodeRef node;
  bool built = false;  // a bare placeholder record builds no widget but is built all the same
};

// The merged flushes of one tab: key -> value table.
using XuiFlushParam = std::map<std::string, ViewValue>;

// A cell of the money bar.
struct XuiMoneyCell {
  int type = 0;  // EMONEYTYPE
  NodeRef txt;   // the value text (a Label)
};

class XuiBaseView : public BaseView {
 public:
  static constexpr double kReleaseDelay = 5;
  static constexpr double kReloadReleaseDelay = 0.5;
  static constexpr const char* kUiConfigFolder = "scripts/gameui/config/";

  // Registers under the name; "" registers nothing.
  explicit XuiBaseView(std::string view_name = "");
  // Registers under every name of the list; view_name stays "".
  explicit XuiBaseView(std::vector<std::string> view_name_list);
  ~XuiBaseView() override;

  // Unregisters every name, then releases. Idempotent.
  void DeleteMe();

  // ---- BaseView ----
  void Open(std::optional<int> index = std::nullopt) override;
  void Close() override;
  bool IsOpen() const override { return is_popup; }
  // Whether the last Open ran while a touch was handed out: a player's tap, through whatever
  // handlers, opened the window (the gallery's index tells those from windows opened by name).
  // A window that the first flush of a tapped window opens (a dialog that hands over to another
  // as it learns its state) counts as opened by that tap.
  bool WasOpenedByTap() const { return opened_by_tap_; }
  // The toggle of a tab in the window's tab bar; null without a bar or a visible toggle.
  Node* GetTabToggle(int tab_index) const;
  void Flush(int index, const std::string& key, const ViewValue& value) override;
  // Out of line: every window's own table of virtual functions names the ones it inherits, so an
  // inline body here was compiled again in each window's file.
  void SetViewParam(const ViewValue& param) override;
  // A window registered under a list of names shows under the name it was last opened under:
  // it becomes view_name (an open window moving to another of its names tells the others, as
  // a close and an open would).
  void SetOpenName(const std::string& name) override;
  bool IsShownAs(const std::string& name) const override;
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;
  std::string GetViewName() const override;
  bool IsHideMainUI() const override { return hideMainUI; }
  bool IsAllwaysShowUI() const override { return isAllwaysShowUI; }
  void SetRootNodeVisible(bool visible) override;

  // ---- registration ----
  void RegisterMangView(const std::vector<std::string>&) {}
  void CheckLoadRes() {}
  void SetViewName(std::string name) { view_name = std::move(name); }

  // ---- opening and tabs ----
  void OpenOnly(std::optional<int> index = std::nullopt);
  void OpenToggle(std::optional<int> index = std::nullopt);
  void ChangeToIndex(int index);
  void ShowIndex(std::optional<int> index, bool is_force = false);
  void Load(int index);
  void SetVisible(bool visible);

  bool IsLoaded() const;
  bool IsLoading() const { return loading_index.has_value(); }
  bool IsLoadedIndex(int index) const;
  static bool IsValidIndex(const std::vector<int>& tab_list, int index);
  int GetShowIndex() const { return show_index; }
  bool IsModal() const { return is_modal; }
  Node* GetRootNode() const { return root_node.get(); }
  Node* GetRealRootNode() const { return real_root_node.get(); }
  // A widget of the loaded layouts by its name; nullptr when none has it.
  Node* GetWidget(const std::string& name) const;
  // A placeholder of the loaded layouts by its name; `fallback` when none has it.
  Rect PlaceholderRect(const char* name, Rect fallback) const;
  // The record of that name in the window's layout rows, as a list's item: a layout at (0, 0);
  // nothing when no row has it.
  std::optional<LayoutRecord> ListItemRecord(const char* name) const;
  // The page of a tab: the root widget of the first built row that belongs to that tab and not
  // to every tab (by 0 or by naming each of the window's tabs); nullptr when the tab has none
  // (yet). A tab's code puts the widgets it makes
  // on its page, so that they show and hide with it: a tabbed window draws its current page only.
  Node* GetPageNode(int index) const;
  // A row of every tab (0, or each tab the window names): the frame or the part all tabs share.
  bool IsSharedRow(const XuiLayoutRow& row) const;
  int GetLocalZOrder() const;
  // Windows that declare it are re-placed for the notch (RefreshAdaptNotchPos) each time they
  // become visible.
  bool IsAdaptNotchPos() const { return isAdaptNotch; }

  // Read when the root is built; they do not change a root that exists.
  void SetModal(bool flag) { is_modal = flag; }
  void SetIsAnyClickClose(bool flag) { is_any_click_close = flag; }
  void SetBgOpacity(int opacity) { background_opacity = opacity; }
  void SetRootNodeOffPos(Vec2 pos) { root_node_off_pos = pos; }
  void SetIsUseRealWH(bool flag) { isUseRealWH = flag; }
  // The stage z-order; re-applied at once to a built root (which also brings it to the front).
  void SetZOrder(int z) {
    zorder = z;
    UpdateLocalZOrder();
  }
  int GetZOrder() const { return zorder; }

  void UpdateLocalZOrder();
  void PlayOpenAciton();
  void PlayUiEffect(int eff_id, float x, float y);
  void CreateDefCloseBtn();

  // ---- flushes ----
  void Flush(int index = 0, const std::string& key = "all") { Flush(index, key, ViewValue::List({"all"})); }
  void Flush(const std::vector<int>& indexes, const std::string& key = "all",
             const ViewValue& value = ViewValue::List({"all"}));
  void FlushIndex(int index);
  void OnDelayFlush(int index);
  void CancelDelayFlushTimer();

  // ---- closing and release ----
  void CloseVisible();
  void CloseDestroy();
  void ArmReleaseTimer(double delay, bool free_resources);
  void CancelReleaseTimer();
  void Release();
  void ReleaseAndLoadByView();
  // A development aid that nothing in the client calls: searches the window's widget fields
  // (node_t_list) and the widgets inside them for what has a DeleteMe of its own, another
  // window's root, and prints "请查看是否调用DeleteMe：" with this window's view name and the
  // key of the field it was found under, once for each window found.
  void AutoReleaseCallBack() const;

  // ---- title ----
  void CreateTopTitle();
  void changeTopTitle(int index, std::optional<Vec2> pos = std::nullopt);
  void SetTabbarUpImgPositionY(float y);
  void SetTabbarDowmImgPositiony(float y);

  // ---- money bar ----
  void InitMoneyList();
  void UpdateMoneyList();
  void CommonRoleAttrChangeCallback(OBJ_ATTR key, int64_t value);
  void CommonRoleOtherAttrChangeCallback(OTHER_OBJ_ATTR key, int64_t value);

  void autoDesignResolution();

  // ---- overridables, in the order the base calls them ----
  virtual void ChangeLoadCfg() {}
  virtual void LoadCallBack(int /*index*/, int /*loaded_times*/) {}
  virtual void LoadNodeBack(int index);
  virtual void ShowIndexCallBack(int /*index*/) {}
  virtual void OpenCallBack() {}
  virtual void OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {}
  virtual void CloseCallBack() {}
  virtual void ReleaseCallBack() {}
  virtual void RefreshAdaptNotchPos() {}
  virtual void OnCloseHandler() { Close(); }

  // Where roots go on the stage (the UI layer). The default adds to the core scene's GRQ_UI
  // group; the render core may install its own. Returns the added node, or null.
  using AddUiFn = std::function<Node*(std::unique_ptr<Node> node, int zorder)>;
  static void SetAddUiHook(AddUiFn fn);

  // The window open/close sound, for windows that play it. The sound manager installs the hook
  // while it lives (windows sit below it and cannot name it); without it nothing plays.
  static std::function<void()> open_close_sound_hook;
  static void PlayOpenCloseSound();

  // ---- data (a derived constructor sets these) ----
  OpenMode open_mode = OpenMode::OpenOnly;
  CloseMode close_mode = CloseMode::CloseDestroy;
  bool is_async_load = true;
  int zorder = 0;
  bool opened_by_tap_ = false;
  bool first_flush_pending_ = false;  // no flush has run since the last Open
  bool can_penetrate = false;
  bool is_modal = false;
  int background_opacity = 76;
  bool is_any_click_close = false;
  bool is_loaded_config = false;
  std::vector<XuiLayoutRow> config_tab;
  bool texture_is_loaded = false;
  std::vector<std::string> texture_path_list;
  std::map<std::string, int> loading_texture_list;  // path -> handle of the pending load
  std::vector<std::string> loaded_path_list;        // one entry per load
  NodeRef root_node;
  NodeRef real_root_node;
  XuiNodeTree node_tree;
  XuiNodeList node_t_list;
  XuiPhList ph_list;
  Vec2 root_node_off_pos{0, 0};
  int async_task_count = 0;
  std::map<int, XuiLoadState> loadstate_list;
  std::optional<int> loading_index;
  int loaded_times = 0;
  std::optional<int> next_load_index;
  int def_index = 0;
  int show_index = -1;
  bool hideMainUI = false;
  bool isAllwaysShowUI = false;
  bool is_popup = false;
  std::map<int, XuiFlushParam> flush_param_t;
  QuestHandle delay_flush_timer = 0;
  QuestHandle release_timer = 0;
  NodeRef play_eff;
  bool isUseDefaultClose = true;
  std::string view_name;
  std::vector<std::string> view_name_list;
  bool isPlayOpenAct = false;
  bool isUseRealWH = false;
  std::vector<int> showMoneyList;  // EMONEYTYPE members
  Vec2 goldListOffsetPos{0, 0};
  std::optional<std::vector<XuiMoneyCell>> moneyCellList;
  bool isAdaptNotch = false;
  ViewValue view_param{""};
  std::shared_ptr<RoleData::AttrChangeFn> commonRoleAttrEvent;
  std::shared_ptr<RoleData::OtherAttrChangeFn> commonRoleOtherAttrEvent;
  std::function<void()> refreshAdaptNotchPosFunc;
  std::string titlePath;
  std::map<int, std::string> titlePathIndex;
  NodeRef titleImg;
  Tabbar* tabbar = nullptr;  // set by windows with a tab bar; read by OnGetUiNode

 private:
  // How many first flushes of tapped windows are running (they nest when one opens another).
  static int& TapChainDepth() {
    static int depth = 0;
    return depth;
  }
  void Init();
  bool LoadUiConfig();
  void BuildRoot(int index);
  void CreateUI(int index);
  void AsyncLoadPlist(int index);
  void AsyncCreateUI(int index);
  void OnAsyncLoadFinish(size_t row, XuiTreeEntry& tree);
  void asyncLoadComplete();
  void WireDefaultClose();
  void MarkRowOverlays();
  // The frame's title banner hides while a widget of the shown page lies over it (a tab row that
  // starts under it, a page's cells), and shows again when none does.
  void HideTitleUnderPage();
  // A tab rail that hangs off the common frame's right edge (the side tabs) stands in the frame:
  // the frame widens by the rail's overhang, within the screen, and the window stays centred.
  void FitFrameToSideRail();
  bool FirstRowIs(const char* name, int index) const;
  void RaiseHideCount();
  void GiveBackHideCount();
  void RegisterRoleAttrEvents();
  void UnRegisterRoleAttrEvents();

  // Weak handles to this token tell a late callback that the window is gone (made by the
  // constructors).
  std::shared_ptr<char> life_;
  bool config_failed_ = false;       // a failed read of the layout rows is not repeated
  bool hide_count_raised_ = false;   // this window holds one raise of the HUD-hide count
  bool close_btn_wired_ = false;
  NodeRef def_close_btn_;
  bool deleted_ = false;
};
