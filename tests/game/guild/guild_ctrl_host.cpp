// The guild controller host's set-up (see guild_ctrl_host.h).
#include "guild_ctrl_host.h"

#include "game/setting/setting_data.h"
#include "protocol/msg_registry.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

// Builds the managers and role a guild controller works with, and records what it sends and
// flushes. The recorder first removes the view registered under its name, so flushes meant for
// that view arrive here. The fixture connects the net before it creates the controller, and tests
// read the sink through TakeSent or LastSentFields.
FlushRecorder::FlushRecorder(std::string name, std::function<std::string()> state)
    : name_(std::move(name)), state_(std::move(state)) {
  ViewManager::Instance->UnRegisterView(name_);
  ViewManager::Instance->RegisterView(this, name_);
}

FlushRecorder::~FlushRecorder() { ViewManager::Instance->UnRegisterView(name_, this); }

void FlushRecorder::Flush(int tab, const std::string& key, const ViewValue& value) {
  std::string v;
  // ViewValue counts from 1. Parts are joined by commas, and a lone "all" is left out below,
  // giving "14:all".
  for (size_t i = 1; i <= value.Size(); ++i) v += (v.empty() ? "" : ",") + value[static_cast<int>(i)].AsString();
  flushes.push_back(std::to_string(tab) + ":" + key + (v == "all" ? "" : "=" + v));
  states.push_back(state_ ? state_() : "");
}

GuildCtrlTest::GuildCtrlTest()
    : views_(std::make_unique<ViewManager>()),
      role_(std::make_unique<RoleData>()),
      reminds_(std::make_unique<RemindManager>()),
      settings_(std::make_unique<SettingData>()) {
  role_->SetAttr(OBJ_ATTR::ENTITY_ID, 7001);
  net_.Connect();
  Step(0);
  ctrl_ = std::make_unique<GuildCtrl>();
}

// Reverse order of construction: the controller goes while the managers it uses still exist.
GuildCtrlTest::~GuildCtrlTest() {
  ctrl_.reset();
  settings_.reset();
  reminds_.reset();
  role_.reset();
  views_.reset();
}

std::vector<std::string> GuildCtrlTest::TakeSent() {
  std::vector<std::string> out;
  for (const auto& f : net_.sink().sent())
    if (const protocol::MsgInfo* info = protocol::Messages().ByType(f.type)) out.emplace_back(info->name);
  net_.sink().ClearSent();
  return out;
}

nlohmann::json GuildCtrlTest::LastSentFields() {
  const auto& sent = net_.sink().sent();
  // Null JSON stands for nothing sent, and also for a body that cannot be decoded.
  if (sent.empty()) return nullptr;
  const protocol::MsgInfo* info = protocol::Messages().ByType(sent.back().type);
  std::string reason;
  auto fields = info ? info->from_body(sent.back().body, reason) : std::nullopt;
  return fields ? *fields : nlohmann::json();
}
