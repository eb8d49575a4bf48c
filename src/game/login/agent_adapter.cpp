/*
 * Keeps the one channel adapter of the process and supplies a development adapter when none was
 * installed. Callers reach it through Get and read the optional text hooks through HookText, which
 * turns a missing hook, no value and "" into the same empty result.
 */
#include "game/login/agent_adapter.h"

#include "config/text/text_tables.h"
#include "runtime/models/game_vo_manager.h"

namespace {
std::unique_ptr<AgentAdapter>& Slot() {
  static std::unique_ptr<AgentAdapter> adapter;
  return adapter;
}
}  // namespace

AgentAdapter& AgentAdapter::Get() {
  auto& a = Slot();
  // Created on first use, so an adapter installed earlier is kept.
  if (!a) a = MakeDevAdapter();
  return *a;
}

// The previous adapter is destroyed here, so a reference obtained from Get must not be held across
// an Install.
void AgentAdapter::Install(std::unique_ptr<AgentAdapter> adapter) { Slot() = std::move(adapter); }

std::optional<std::string> AgentAdapter::HookText(const TextHook& hook) {
  if (!hook) return std::nullopt;
  std::optional<std::string> v = hook();
  if (!v || v->empty()) return std::nullopt;
  return v;
}

std::unique_ptr<AgentAdapter> AgentAdapter::MakeDevAdapter() {
  auto a = std::make_unique<AgentAdapter>();
  a->GetSpid = [] { return std::string("dev"); };
  a->GetOpenId = [] { return std::string(); };
  a->GetPlatName = [] {
    std::string name = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().plat_name : std::string();
    return "dev_" + name;
  };
  // The callback is dropped: a caller waiting for a login or pay result from this adapter gets
  // none.
  a->Login = [](std::function<void(const std::string&)>) {};
  a->Logout = [] {};
  a->Pay = [](int64_t, const std::string&, int, int, std::function<void(const std::string&)>) {};
  a->SubmitRoleData = [](int64_t, const std::string&, int, int, const std::string&) {};
  a->EnterUserCenter = [] {};
  a->ShowFloatButton = [] {};
  a->IsDynamicDownloadRes = [] { return true; };
  // No channel logo: ResPath keeps its default.
  a->GetLogoResName = [] { return std::optional<std::string>(); };
  a->GetGameName = [] {
    std::vector<std::string> names = Language::Instance ? Language::Instance->List("Common", "GameName") : std::vector<std::string>();
    // The list holds the desktop name at 0 and the phone name at 1; a list too short for the index
    // gives no name.
    size_t i = IS_IOS_OR_ANDROID ? 1 : 0;
    return i < names.size() ? std::optional<std::string>(names[i]) : std::nullopt;
  };
  return a;
}
