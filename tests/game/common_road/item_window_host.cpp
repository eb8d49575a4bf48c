// The item popups' host set-up and recording window, compiled once for every test file that
// uses them (see item_window_host.h).
#include "item_window_host.h"

#include <algorithm>

// Registers under `name_`, since `name` has already been moved from. ViewManager::Instance must
// therefore exist before a window is built, which ItemWindowHost's constructor sees to.
RecordingWindow::RecordingWindow(std::string name) : name_(std::move(name)) { ViewManager::Instance->RegisterView(this, name_); }
RecordingWindow::~RecordingWindow() { ViewManager::Instance->UnRegisterView(name_, this); }
// Nothing is drawn or loaded; the call is only noted. A call without a tab is kept as an empty
// optional, so tests can tell it from tab 0.
void RecordingWindow::Open(std::optional<int> tab) {
  open_ = true;
  opened_tabs.push_back(tab);
}
void RecordingWindow::Close() {
  open_ = false;
  ++closes;
}
void RecordingWindow::Flush(int tab, const std::string& key, const ViewValue& value) { flushes.push_back({tab, key, value}); }
std::pair<Node*, bool> RecordingWindow::OnGetUiListNode(const std::string& node_name, const ViewValue& param) {
  // A param that isn't a number is looked up as -1, so an entry stored under {name, -1} answers
  // it.
  auto it = list_nodes.find({node_name, param.IsNumber() ? param.AsInt() : -1});
  return it == list_nodes.end() ? std::pair<Node*, bool>{nullptr, false} : std::pair<Node*, bool>{it->second, true};
}

ItemConfigRecord ItemRow(int id, const char* name, int quality) {
  ItemConfigRecord r;
  r.id = id;
  r.name = name;
  r.showQuality = quality;
  r.icon = id;
  return r;
}

ItemWindowHost::ItemWindowHost() : registry_(Settings::AssetsDir()) {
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

ItemWindowHost::~ItemWindowHost() {
  // Reverse of the order of construction. The resets are written out so that the objects go before
  // the global item tables; left to the members' own destruction, they would outlive those tables.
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

std::vector<std::pair<SystemHint::Kind, std::string>> ItemWindowHost::TakeHints() {
  std::vector<std::pair<SystemHint::Kind, std::string>> out(hint_->GetHistory().begin(), hint_->GetHistory().end());
  // Drops the hints that earlier calls returned: with 3 seen and 5 in the history, the last 2 are
  // left. The min keeps the erase in range if the history is shorter than the count.
  out.erase(out.begin(), out.begin() + static_cast<long>(std::min(seen_hints_, out.size())));
  seen_hints_ = hint_->GetHistory().size();
  return out;
}
