#pragma once
// A headless stage with what windows need: the configuration loader with the shipped layout
// tables plus a small test table "test_ui_cfg", the window manager, the role model, the node
// cleaner and the bag counts. RecView records every overridable it runs into `calls`. Both are
// compiled once, in window_fixture.cpp.
#include <memory>
#include <string>
#include <vector>

#include "config/core/module_registry.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "support/platform_host.h"

class ConfigManager;
class ItemData;
class NodeCleaner;
class RoleData;
class ViewManager;

class RecView : public XuiBaseView {
 public:
  explicit RecView(std::string name = "RecView");
  std::vector<std::string> calls;
  std::vector<std::pair<XuiFlushParam, int>> flushes;

  void ChangeLoadCfg() override;
  void LoadCallBack(int index, int times) override;
  void LoadNodeBack(int index) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  ~RecView() override;

  // The built rows' root widgets, null for rows not built.
  Node* RowNode(size_t i) const { return i < config_tab.size() ? config_tab[i].node.get() : nullptr; }
  std::string TakeCalls();

 private:
  ScopedEvent view_off_;
};

class WindowTest : public PlatformTestHost {
 protected:
  WindowTest();
  ~WindowTest() override;

  // A window on the test table with rows {1, {0}}, {2, {3}}, {3, {4}}.
  std::unique_ptr<RecView> MakeTabbedView(bool async = true, std::string name = "RecView");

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
