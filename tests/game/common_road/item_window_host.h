#pragma once
// The item popups on a headless stage: the message layer over a sink, the shipped layouts and
// texts, the window manager, the role, a few item configs, floating hints, and recording
// windows under the names the popups open, close and flush. Its set-up is compiled once, in
// item_window_host.cpp.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/tables/item_tables.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/base_view.h"
#include "runtime/view/view_manager.h"
#include "support/platform_host.h"
#include "support/sink_net.h"
#include "support/text_tables_host.h"

// A window that records what the popups do to it. `list_nodes` answers OnGetUiListNode.
class RecordingWindow : public BaseView {
 public:
  explicit RecordingWindow(std::string name);
  ~RecordingWindow() override;
  void Open(std::optional<int> tab) override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  void Flush(int tab, const std::string& key, const ViewValue& value) override;
  void SetViewParam(const ViewValue& param) override { view_param = param; }
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::pair<Node*, bool> OnGetUiListNode(const std::string& node_name, const ViewValue& param) override;
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}

  struct FlushCall {
    int tab;
    std::string key;
    ViewValue value;
  };
  std::vector<std::optional<int>> opened_tabs;
  std::vector<FlushCall> flushes;
  ViewValue view_param;
  int closes = 0;
  std::map<std::pair<std::string, int64_t>, Node*> list_nodes;
  void SetOpen(bool open) { open_ = open; }

 private:
  std::string name_;
  bool open_ = false;
};

// An item config row: id, name, quality, the icon the id.
ItemConfigRecord ItemRow(int id, const char* name, int quality);

class ItemWindowHost : public PlatformTestHost {
 public:
  ItemWindowHost();
  ~ItemWindowHost() override;

  ModuleRegistry& registry() { return registry_; }
  MessageSink& sink() { return *sink_; }
  RoleData& role() { return *role_; }
  // The floating texts since the last call, each with its kind.
  std::vector<std::pair<SystemHint::Kind, std::string>> TakeHints();

 private:
  ModuleRegistry registry_;
  TextTablesHost texts_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<SinkNet> wire_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<NodeCleaner> cleaner_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<ItemData> items_;
  size_t seen_hints_ = 0;
};
