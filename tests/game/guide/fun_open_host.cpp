// The function-opening host's set-up and its recording HUD window, compiled once for every test
// file that uses them (see fun_open_host.h); the opening table is read here.
#include "fun_open_host.h"

#include "support/table_rows.h"

FlushRecorder::FlushRecorder(std::string name) : XuiBaseView(std::move(name)) { is_async_load = false; }
// Called here and not left to the base destructor, because virtual calls made from a base
// destructor no longer reach this class's overrides.
FlushRecorder::~FlushRecorder() { DeleteMe(); }
// Keeps the keys alone and drops the values. A key that arrives again is stored again, which is
// what lets IconPosFlushes count deliveries.
void FlushRecorder::OnFlush(const XuiFlushParam& param, int) {
  for (const auto& [key, value] : param) keys.push_back(key);
}

FunOpenHost::FunOpenHost(const char* fixture) : registry_(Settings::AssetsDir()) {
  RegisterClientTables(registry_);
  RegisterServerTables(registry_);
  // With a null fixture this step is skipped and the tables registered above stay as they are.
  if (fixture) {
    // The loader below captures this string by value, so it does not depend on how long the
    // caller's pointer stays valid.
    std::string text = fixture;
    registry_.Register(std::string(table_path::kAutoFolder) + std::string(table_path::kFunOpen),
                       [text](const ModuleSource&, std::string&) {
                         return ModuleValue::Table(std::make_shared<const FunOpenTable>(RowsFromJson<FunOpenTable>(text)));
                       });
  }
  config_ = std::make_unique<ConfigManager>();
  wire_ = std::make_unique<SinkNet>();
  sink_ = &wire_->sink();
  wire_->Connect();
  Step(kFrameSeconds);
  vo_ = std::make_unique<GameVoManager>();
  views_ = std::make_unique<ViewManager>();
  reminds_ = std::make_unique<RemindManager>();
  role_ = std::make_unique<RoleData>();
  other_ = std::make_unique<OtherData>();
  cleaner_ = std::make_unique<NodeCleaner>();
  texts_ = std::make_unique<TextTablesHost>();
  hud_ = std::make_unique<FlushRecorder>(ViewName::MainUi);
  hud_->Open();
  // Has to follow the creation of other_, which SetServerDays dereferences. Day 5 puts the opening
  // time four days before the set noon.
  SetServerDays(5, 0);
}
// Releases everything in the reverse of the order of creation, with the gate first. sink_ points
// into wire_, so it must not be used after wire_ is reset.
FunOpenHost::~FunOpenHost() {
  gate_.reset();
  hud_.reset();
  texts_.reset();
  cleaner_.reset();
  other_.reset();
  role_.reset();
  reminds_.reset();
  views_.reset();
  vo_.reset();
  wire_.reset();
  config_.reset();
}

// Runs two frames, counts the matching keys and then clears the whole list, other keys included.
// Each call therefore reports only what came in since the one before.
size_t FunOpenHost::IconPosFlushes() {
  RunFrames(2);
  size_t n = 0;
  for (const std::string& k : hud_->keys) n += k == "icon_pos";
  hud_->keys.clear();
  return n;
}
