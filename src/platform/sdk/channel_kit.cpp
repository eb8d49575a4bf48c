#include "platform/sdk/channel_kit.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/random.h"
#include "base/settings.h"
#include "platform/device/platform_adapter.h"
#include "platform/sdk/native_bridge.h"

namespace {
std::unique_ptr<ChannelKit>& Slot() {
  static std::unique_ptr<ChannelKit> kit;
  return kit;
}

std::string RandomToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string t(32, '0');
  for (char& c : t) c = kHex[RandomSource::Shared().Range(0, 15)];
  return t;
}
}  // namespace

ChannelKit& ChannelKit::Get() {
  auto& kit = Slot();
  if (!kit) kit = std::make_unique<ChannelKit>();
  return *kit;
}

void ChannelKit::Reset() { Slot().reset(); }

size_t ChannelKit::CallCount(std::string_view name) const {
  size_t n = 0;
  for (const auto& c : calls_) n += c.name == name;
  return n;
}

void ChannelKit::SetSignIn(std::string account, std::string arg, bool refuse) {
  account_ = std::move(account);
  arg_ = std::move(arg);
  refuse_ = refuse;
}

void ChannelKit::RaiseEvent(std::string_view event, std::string text) {
  std::string name(event);
  queued_.push_back([this, name, text = std::move(text)] {
    auto it = bindings_.find(name);
    if (it == bindings_.end() || !it->second) return;
    Callback cb = it->second;  // a callback may rebind its own event
    cb(text);
  });
}

void ChannelKit::RaiseNativeCallback(std::string_view name, nlohmann::json payload) {
  queued_.push_back([name = std::string(name), payload = std::move(payload)] { NativeBridge::CallGlobal(name, payload); });
}

std::string ChannelKit::SignInAnswer() {
  nlohmann::json answer;
  if (refuse_) {
    answer = {{"code", 0}, {"msg", "sign-in cancelled"}};
    last_token_.clear();
    return answer.dump();
  }
  last_token_ = fixed_token_.empty() ? RandomToken() : fixed_token_;
  answer = {{"code", 1},
            {"account", account_ ? *account_ : Settings::GetString("channel_kit_account", "kit_player")},
            {"token", last_token_},
            {"arg", arg_ ? *arg_ : Settings::GetString("channel_kit_arg")}};
  return answer.dump();
}

// The stand-in microphone: a start answers "true", a stop writes a small placeholder file into
// the cache folder's "record/" folder and answers its path, a conversion leaves the file as it is.
bool ChannelKit::MediaRecorderCall(std::string_view name, std::string& result) {
  if (name == "call_start_media_record") {
    result = "true";
    return true;
  }
  if (name == "call_stop_media_record") {
    result.clear();
    const std::string cache = PlatformAdapter::GetCachePath();
    if (cache.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(cache + "record", ec);
    const std::string path = cache + "record/record_" + std::to_string(++record_count_) + ".amr";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "#!AMR\n";
    if (out) result = path;
    return true;
  }
  if (name == "call_amr_to_wave") {
    result.clear();
    return true;
  }
  return false;
}

std::string ChannelKit::OnCall(std::string_view name, std::optional<std::string> a1, std::optional<std::string> a2, Callback cb) {
  calls_.push_back({std::string(name), std::move(a1), std::move(a2)});
  std::string result;
  std::string answer;
  if (auto it = results_.find(name); it != results_.end()) {
    result = answer = it->second;
  } else if (name == "call_agent_login") {
    answer = SignInAnswer();
  } else if (name == "call_agent_get_sid") {
    result = last_token_;
  } else if (Settings::GetBool("media_recorder_stand_in", false) && MediaRecorderCall(name, result)) {
    answer = result;
  } else {
    answer = R"({"code":1})";
  }
  if (cb) queued_.push_back([cb = std::move(cb), answer] { cb(answer); });
  return result;
}

void ChannelKit::Bind(std::string_view event, Callback cb) {
  if (cb) bindings_[std::string(event)] = std::move(cb);
  else if (auto it = bindings_.find(event); it != bindings_.end()) bindings_.erase(it);
}

bool ChannelKit::HasBinding(std::string_view event) const { return bindings_.find(event) != bindings_.end(); }

void ChannelKit::Poll() {
  // Most frames have nothing queued: a fresh queue allocates even when empty.
  if (queued_.empty()) return;
  // Answers queued while these run wait for the next poll, like the native side's.
  std::deque<std::function<void()>> now;
  now.swap(queued_);
  for (auto& fn : now) fn();
}
