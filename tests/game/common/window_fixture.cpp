// The window stage's set-up and the recording window, compiled once for every test file that
// uses them (see window_fixture.h).
#include "game/common/window_fixture.h"

#include "base/settings.h"
#include "base/text.h"
#include "config/core/config_manager.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "runtime/event_types.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/view/view_manager.h"

namespace {
// Records 1-3 are the rows of three tabs; record 1 holds the default close button.
inline constexpr const char* kTestLayouts = R"([
  {"kind": "layout", "name": "layout_one", "x": 0, "y": 0, "w": 400, "h": 300, "children": [
    {"kind": "button", "name": "btn_close_window", "x": 350, "y": 250, "w": 40, "h": 40, "image": "res/xui/common/btn_close.png"}
  ]},
  {"kind": "layout", "name": "layout_two", "x": 0, "y": 0, "w": 500, "h": 200, "children": [
    {"kind": "text", "name": "lbl_two", "x": 10, "y": 10, "w": 100, "h": 20, "text": "two"}
  ]},
  {"kind": "layout", "name": "layout_three", "x": 0, "y": 0, "w": 300, "h": 400}
])";

}  // namespace

// The handler compares the event's name with view_name, so when several recorders are alive each
// one logs only its own open and close, in sequence with the overridables.
RecView::RecView(std::string name) : XuiBaseView(std::move(name)) {
  view_off_ = ScopedEvent(GlobalEventSystem::Bind(MainUIEventType::VIEW_OFF, [this](const std::string& n, bool open) {
    if (n == view_name) calls.push_back(open ? "VIEW_OFF(true)" : "VIEW_OFF(false)");
  }));
}
// DeleteMe runs here, while the RecView part still exists, so an overridable it reaches still
// lands in `calls`; from the base destructor the call would resolve to the base's version.
RecView::~RecView() { DeleteMe(); }

void RecView::ChangeLoadCfg() { calls.push_back("ChangeLoadCfg"); }
void RecView::LoadCallBack(int index, int times) { calls.push_back(Str("LoadCallBack(", index, ",", times, ")")); }
// Unlike the other recorders this one forwards to the base, and it records first, so its entry
// precedes whatever the base step does.
void RecView::LoadNodeBack(int index) {
  calls.push_back(Str("LoadNodeBack(", index, ")"));
  XuiBaseView::LoadNodeBack(index);
}
void RecView::ShowIndexCallBack(int index) { calls.push_back(Str("ShowIndexCallBack(", index, ")")); }
void RecView::OpenCallBack() { calls.push_back("OpenCallBack"); }
void RecView::OnFlush(const XuiFlushParam& param, int index) {
  calls.push_back(Str("OnFlush(", index, ")"));
  flushes.emplace_back(param, index);
}
void RecView::CloseCallBack() { calls.push_back("CloseCallBack"); }
void RecView::ReleaseCallBack() { calls.push_back("ReleaseCallBack"); }

// Joins the record with single spaces and empties it, so two calls in a row split the history into
// "up to here" and "since then". With nothing recorded the answer is an empty string.
std::string RecView::TakeCalls() {
  std::string s;
  for (const auto& c : calls) s += (s.empty() ? "" : " ") + c;
  calls.clear();
  return s;
}

WindowTest::WindowTest() : registry_(Settings::AssetsDir()) {
  RegisterUiLayoutModules(registry_);
  // The table is parsed from the string above, not from a file, so `src` goes unused. A failed
  // parse returns an empty ModuleValue and leaves the reason in `error`.
  registry_.Register("scripts/gameui/config/test_ui_cfg", [](const ModuleSource& src, std::string& error) {
    LayoutTablePtr t = ParseLayoutTable("test_ui_cfg", kTestLayouts, error);
    (void)src;
    return t ? ModuleValue::Table<LayoutTable>(t) : ModuleValue();
  });
  config_ = std::make_unique<ConfigManager>();
  views_ = std::make_unique<ViewManager>();
  role_ = std::make_unique<RoleData>();
  cleaner_ = std::make_unique<NodeCleaner>();
  items_ = std::make_unique<ItemData>();
  view_off_ = ScopedEvent(GlobalEventSystem::Bind(MainUIEventType::VIEW_OFF, [this](const std::string& name, bool open) {
    view_off_log.push_back(Str(name, open ? ":open" : ":closed"));
  }));
}

WindowTest::~WindowTest() {
  // The handler goes first because it captures this window stage; the managers then go down in the
  // reverse of their construction.
  view_off_.Reset();
  items_.reset();
  cleaner_.reset();
  role_.reset();
  views_.reset();
  config_.reset();
}

// Row {0} accompanies every tab: tab 3 shows records 1 and 2, tab 4 shows records 1 and 3.
std::unique_ptr<RecView> WindowTest::MakeTabbedView(bool async, std::string name) {
  auto v = std::make_unique<RecView>(std::move(name));
  v->config_tab = {{"test_ui_cfg", 1, {0}}, {"test_ui_cfg", 2, {3}}, {"test_ui_cfg", 3, {4}}};
  v->is_async_load = async;
  return v;
}
