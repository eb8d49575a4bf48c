#pragma once
// The item popups on a headless stage: the message layer over a sink, the shipped layouts and
// texts, the window manager, the role, a few item configs, floating hints, and recording
// windows under the names the popups open, close and flush.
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
  explicit RecordingWindow(std::string name) : name_(std::move(name)) { ViewManager::Instance->RegisterView(this, name_); }
  ~RecordingWindow() override { ViewManager::Instance->UnRegisterView(name_, this); }
  void Open(std::optional<int> tab) override {
    open_ = true;
    opened_tabs.push_back(tab);
  }
  void Close() override {
    open_ = false;
    ++closes;
  }
  bool IsOpen() const override { return open_; }
  void Flush(int tab, const std::string& key, const ViewValue& value) override { flushes.push_back({tab, key, value}); }
  void SetViewParam(const ViewValue& param) override { view_param = param; }
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::pair<Node*, bool> OnGetUiListNode(const std::string& node_name, const ViewValue& param) override {
    auto it = list_nodes.find({node_name, param.IsNumber() ? param.AsInt() : -1});
    return it == list_nodes.end() ? std::pair<Node*, bool>{nullptr, false} : std::pair<Node*, bool>{it->second, true};
  }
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

inline ItemConfigRecord ItemRow(int id, const char* name, int quality) {
  ItemConfigRecord r;
  r.id = id;
  r.name = name;
  r.showQuality = quality;
  r.icon = id;
  return r;
}

class ItemWindowHost : public PlatformTestHost {
 public:
  ItemWindowHost() : registry_(Settings::AssetsDir()) {
    RegisterUiLayoutModules(registry_);
    ItemRowTable items;
    for (ItemConfigRecord r : {ItemRow(501, "战士石", 2), ItemRow(502, "法师石", 3), ItemRow(503, "道士石", 4),
                               ItemRow(900, "强化石", 1), ItemRow(2901, "经验玉", 3)})
      items[r.id] = r;
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    StdItems2 = std::make_shared<const ItemRowList>();
    StdItems3 = std::make_shared<const ItemRowList>();
    tagAwardItemIdDef = std::make_shared<const AwardItemTable>();
    config_ = std::make_unique<ConfigManager>();
    wire_ = std::make_unique<SinkNet>();
    sink_ = &wire_->sink();
    wire_->Connect();
    Step(kFrameSeconds);
    views_ = std::make_unique<ViewManager>();
    role_ = std::make_unique<RoleData>();
    cleaner_ = std::make_unique<NodeCleaner>();
    hint_ = std::make_unique<SystemHint>();
    items_ = std::make_unique<ItemData>();
  }
  ~ItemWindowHost() override {
    items_.reset();
    hint_.reset();
    cleaner_.reset();
    role_.reset();
    views_.reset();
    wire_.reset();
    config_.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }

  ModuleRegistry& registry() { return registry_; }
  MessageSink& sink() { return *sink_; }
  RoleData& role() { return *role_; }
  // The floating texts since the last call, each with its kind.
  std::vector<std::pair<SystemHint::Kind, std::string>> TakeHints() {
    std::vector<std::pair<SystemHint::Kind, std::string>> out(hint_->GetHistory().begin(), hint_->GetHistory().end());
    out.erase(out.begin(), out.begin() + static_cast<long>(std::min(seen_hints_, out.size())));
    seen_hints_ = hint_->GetHistory().size();
    return out;
  }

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
