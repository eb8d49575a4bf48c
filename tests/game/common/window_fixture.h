#pragma once
// A headless stage with what windows need: the configuration loader with the shipped layout
// tables plus a small test table "test_ui_cfg", the window manager, the role model, the node
// cleaner and the bag counts. RecView records every overridable it runs into `calls`.
#include <memory>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/view/view_manager.h"
#include "support/platform_host.h"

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

class RecView : public XuiBaseView {
 public:
  explicit RecView(std::string name = "RecView") : XuiBaseView(std::move(name)) {
    view_off_ = ScopedEvent(GlobalEventSystem::Bind(MainUIEventType::VIEW_OFF, [this](const std::string& n, bool open) {
      if (n == view_name) calls.push_back(open ? "VIEW_OFF(true)" : "VIEW_OFF(false)");
    }));
  }
  std::vector<std::string> calls;
  std::vector<std::pair<XuiFlushParam, int>> flushes;

  void ChangeLoadCfg() override { calls.push_back("ChangeLoadCfg"); }
  void LoadCallBack(int index, int times) override { calls.push_back(Str("LoadCallBack(", index, ",", times, ")")); }
  void LoadNodeBack(int index) override {
    calls.push_back(Str("LoadNodeBack(", index, ")"));
    XuiBaseView::LoadNodeBack(index);
  }
  void ShowIndexCallBack(int index) override { calls.push_back(Str("ShowIndexCallBack(", index, ")")); }
  void OpenCallBack() override { calls.push_back("OpenCallBack"); }
  void OnFlush(const XuiFlushParam& param, int index) override {
    calls.push_back(Str("OnFlush(", index, ")"));
    flushes.emplace_back(param, index);
  }
  void CloseCallBack() override { calls.push_back("CloseCallBack"); }
  void ReleaseCallBack() override { calls.push_back("ReleaseCallBack"); }
  ~RecView() override { DeleteMe(); }

  // The built rows' root widgets, null for rows not built.
  Node* RowNode(size_t i) const { return i < config_tab.size() ? config_tab[i].node.get() : nullptr; }
  std::string TakeCalls() {
    std::string s;
    for (const auto& c : calls) s += (s.empty() ? "" : " ") + c;
    calls.clear();
    return s;
  }

 private:
  ScopedEvent view_off_;
};

class WindowTest : public PlatformTestHost {
 protected:
  WindowTest() : registry_(Settings::AssetsDir()) {
    RegisterUiLayoutModules(registry_);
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
  ~WindowTest() override {
    view_off_.Reset();
    items_.reset();
    cleaner_.reset();
    role_.reset();
    views_.reset();
    config_.reset();
  }

  // A window on the test table with rows {1, {0}}, {2, {3}}, {3, {4}}.
  std::unique_ptr<RecView> MakeTabbedView(bool async = true, std::string name = "RecView") {
    auto v = std::make_unique<RecView>(std::move(name));
    v->config_tab = {{"test_ui_cfg", 1, {0}}, {"test_ui_cfg", 2, {3}}, {"test_ui_cfg", 3, {4}}};
    v->is_async_load = async;
    return v;
  }

  std::vector<std::string> view_off_log;

 private:
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<NodeCleaner> cleaner_;
  std::unique_ptr<ItemData> items_;
  ScopedEvent view_off_;
};
