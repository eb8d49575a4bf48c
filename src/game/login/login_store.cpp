#include "game/login/login_store.h"

#include <charconv>

#include "base/strings.h"
#include "game/login/agent_adapter.h"
#include "platform/device/platform_adapter.h"

namespace login_store {
namespace {
std::string Get(const char* key) {
  NativeAdapter* cache = NativeAdapter::getInstance();
  return cache ? cache->getDataCache(key) : std::string();
}
void Set(const char* key, std::string_view value) {
  if (NativeAdapter* cache = NativeAdapter::getInstance()) cache->setDataCache(key, value);
}
// User defaults share the device store with the share values under a prefix of their own, so
// an account's platform name can never reach them.
std::string UserDefaultKey(std::string_view key) { return "UserDefault." + std::string(key); }
}  // namespace

std::optional<int64_t> ParseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

std::string TextKey::Read() const { return Get(name); }
void TextKey::Write(std::string_view value) const { Set(name, value); }

int64_t NumberKey::Read(int64_t fallback) const { return ParseNumber(Get(name)).value_or(fallback); }
void NumberKey::Write(int64_t value) const { Set(name, std::to_string(value)); }

std::optional<int64_t> MaybeNumberKey::Read() const { return ParseNumber(Get(name)); }
void MaybeNumberKey::Write(std::optional<int64_t> value) const { Set(name, value ? std::to_string(*value) : std::string()); }

bool FlagKey::IsTrue() const { return Get(name) == "true"; }
void FlagKey::Write(bool value) const { Set(name, value ? "true" : "false"); }

std::optional<CrossServerInfo> ReadCrossServerInfo() {
  std::string text = CROSS_SERVER_INFO.Read();
  if (text.empty()) return std::nullopt;
  std::vector<std::string> f = Split(text, "##");
  f.resize(11);
  CrossServerInfo info;
  info.server_id = ParseNumber(f[0]).value_or(0);
  info.name = f[1];
  info.ip = f[2];
  info.port = f[3];
  info.open_time = f[4];
  info.ahead_time = f[5];
  info.pause_time = f[6];
  info.flag = f[7];
  info.avatar = f[8];
  info.role_name = f[9];
  info.role_level = f[10];
  return info;
}

std::string FormatCrossServerInfo(const CrossServerInfo& i) {
  std::string out = std::to_string(i.server_id);
  for (const std::string* s : {&i.name, &i.ip, &i.port, &i.open_time, &i.ahead_time, &i.pause_time, &i.flag, &i.avatar,
                               &i.role_name, &i.role_level}) {
    out += "##";
    out += *s;
  }
  return out;
}

std::string AccountNumberShare::Key() const { return AgentAdapter::Get().GetPlatName() + suffix; }
std::optional<int64_t> AccountNumberShare::Read() const {
  ShareValue v = PlatformAdapter::GetShareValueByKey(Key());
  if (auto* n = std::get_if<int64_t>(&v)) return *n;
  return std::nullopt;
}
void AccountNumberShare::Write(int64_t value) const { PlatformAdapter::SaveShareValue(Key(), value); }

std::string GetLastAccount() {
  ShareValue v = PlatformAdapter::GetShareValueByKey(UserDefaultKey("last_account"));
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}
void SetLastAccount(std::string_view account) { PlatformAdapter::SaveShareValue(UserDefaultKey("last_account"), std::string(account)); }
int64_t GetXyTip() {
  ShareValue v = PlatformAdapter::GetShareValueByKey(UserDefaultKey("xy_tip"));
  if (auto* n = std::get_if<int64_t>(&v)) return *n;
  return 0;
}
void SetXyTip(int64_t value) { PlatformAdapter::SaveShareValue(UserDefaultKey("xy_tip"), value); }

}  // namespace login_store
