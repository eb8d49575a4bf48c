#pragma once
// CommonActivityRender: the base of every festival page. The host window makes a page with (host
// view name, page type, tab index, the view's page layout rows), places its root in the window's
// page area and hands it its page record with SetData.
//
// The first SetData builds: the view's page atlases load asynchronously (the store's
// GetLoadActivityTexture), then the layout rows that belong to the page's tab (or to every tab)
// are parsed into the root, once each and in order, and the hooks run: InitData, InitView,
// OnFlush. Every later SetData redraws (OnFlush) with the latest record; a SetData while the
// atlases load only keeps the record, which the build then draws. A layout row naming a layout
// that does not exist is skipped; an atlas that fails is logged and not counted, so a page whose
// last outstanding atlas fails stays without widgets.
//
// Deferred creation (no festival page switches it on): with SetIsUseStepCalc the first build
// waits for the runtime's step pool; with SetIsUseFpsControl as well it waits only while the game
// runs at max_use_step_calc frames a second or more (FpsSampleUtil). Only the build is deferred:
// a built page redraws at once.
//
// Deleting: the owner calls DeleteMe, which runs the page class's ReleaseCallBack, lets go of the
// root (which stays in the window's page area until the window releases its widgets) and of the
// window's widget list, aborts the atlas loads still pending, gives back each loaded atlas once
// and leaves the step pool. A load or a step that completes after that reaches nothing.
//
// A page class derives from this base (or from FestivalPage<Record>, which reads the page record
// as its kind's type), keeps the constructor, fills the hooks and the optional operations it
// needs, and sends every action through CommonNewActivityCtrl::SendActivityProtocol (GetName (),
// GetType (), param1, param2).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common_new_activity/festival_page_kinds.h"
#include "game/common_new_activity/festival_page_table.h"
#include "platform/scene/node.h"
#include "runtime/ui/xui.h"

class Layout;

class CommonActivityRender {
 public:
  CommonActivityRender(std::string_view viewname, int actType, int taggleindex, std::vector<FestivalLayoutRow> config_tab);
  virtual ~CommonActivityRender();
  CommonActivityRender(const CommonActivityRender&) = delete;
  CommonActivityRender& operator=(const CommonActivityRender&) = delete;

  // The release steps (see the header); idempotent. The destructor runs them when nobody did,
  // without the page class's ReleaseCallBack.
  void DeleteMe();

  // ---- accessors ----
  const std::string& GetName() const { return viewname; }
  int GetType() const { return actType; }
  Node* GetView() const { return view.get(); }
  const FestivalPageRecord& GetData() const { return data; }
  int GetToggleIndex() const { return taggleindex; }
  bool IsUiCreated() const { return is_ui_created; }
  bool IsTextureLoaded() const { return texture_is_loaded; }
  int GetAsyncTaskCount() const { return async_task_count; }
  bool IsAddStep() const { return is_add_step; }
  // The root until it is placed; then null (the page area owns it).
  std::unique_ptr<Layout> TakeView();

  // ---- the root ----
  void SetPosition(float x, float y);
  void SetContentSize(float w, float h);
  void SetAnchorPoint(float x, float y);
  void SetVisible(bool visible);

  // ---- switches ----
  void SetIsUseStepCalc(bool on) { is_use_step_calc = on; }
  void SetIsUseFpsControl(bool on) { isUseFpsControl = on; }

  // ---- feeding ----
  // The host window's widgets by name (its rich_total_num among them), for the page to write
  // into; the window's own list, valid while the window's widgets are.
  void SetParentNodeTree(const XuiNodeList* list) { node_parent_list = list; }
  const XuiNodeList* GetParentNodeTree() const { return node_parent_list; }
  // The page's own widgets by name and its placeholders, as its layouts built them.
  const XuiNodeList& GetNodeList() const { return node_t_list; }
  const XuiPhList& GetPhList() const { return ph_list; }
  void SetData(FestivalPageRecord record);
  void ClearData() { SetData({}); }
  void Flush();
  // The step pool's call for a queued page: builds a page not yet built.
  void Step();

  // ---- what the host window calls; empty here ----
  // Every second while the window is loaded, on every page of every host view.
  virtual void Update() {}
  // The won slot of a draw.
  virtual void PlayTurnTable(int /*nIndex*/) {}
  // The awards of a draw: a WheelAwardList, or the kind's own award record.
  virtual void OpenTrunTableView(const KindValuePtr& /*awards*/) {}
  // The window closes: end a running spin, or a running dice roll, at once.
  virtual void DirectStopTurn() {}
  virtual void OnFlushRoleDice() {}

 protected:
  // ---- creation, in call order ----
  void CreateChild();
  void AsyncLoadPlist();
  void CreateUI();
  // Whether the build waits for the step pool now.
  bool UseFpsControlStepCalc() const;

  // ---- hooks for page classes ----
  // Once, before InitView: the page's own state.
  virtual void InitData() {}
  // Once, right after the layouts are parsed: lists, cells, clicks.
  virtual void InitView() {}
  // After InitView and on every later SetData; `data` may be empty.
  virtual void OnFlush() {}
  // First in DeleteMe: what the page made (timers, lists, cells, popups).
  virtual void ReleaseCallBack() {}

  // The fields, in the order the constructor sets them.
  NodeRef view;
  FestivalPageRecord data;
  bool is_ui_created = false;
  XuiNodeTree node_tree;
  XuiPhList ph_list;
  bool is_use_step_calc = false;
  bool is_add_step = false;
  int max_use_step_calc = 45;
  bool isUseFpsControl = false;
  const XuiNodeList* node_parent_list = nullptr;
  std::vector<std::string> loaded_path_list;
  std::map<std::string, int> loading_texture_list;  // path -> handle of the pending load
  double nNowFlushTime = 0;
  std::string viewname;
  int actType = 0;
  int taggleindex = 0;
  std::vector<FestivalLayoutRow> config_tab;
  bool texture_is_loaded = false;
  int async_task_count = 0;
  // The page's widgets by plain name, as the layout builder fills them beside node_tree.
  XuiNodeList node_t_list;

 private:
  std::unique_ptr<Layout> own_view_;
  // Late callbacks (atlas loads) hold it weakly: they reach nothing once the page is deleted.
  std::shared_ptr<char> life_ = std::make_shared<char>();
  bool deleted_ = false;
};

// A page whose record is the page kind's type: GetRecord is null for no record (or a record of
// another kind).
template <class Record>
class FestivalPage : public CommonActivityRender {
 public:
  using CommonActivityRender::CommonActivityRender;
  const Record* GetRecord() const { return GetData().template As<Record>(); }
};
