/*
 * Answers the bridge's named calls inside the process. OnCall records a call, picks the text to
 * return at once and the answer for the callback, and puts the callback in queued_; events and
 * native callbacks join the same queue, and Poll runs it in order. Sign-in leaves its token and
 * account in members that later calls read, so a payment carries the account last signed in. A
 * store payment takes longer: its HTTP reply arrives first and only then queues the answer.
 * Nothing here locks, so calls, polls and HTTP replies must share one thread.
 */
#include "platform/sdk/channel_kit.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/random.h"
#include "base/settings.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "platform/sdk/native_bridge.h"

namespace {
// The kit sits behind a pointer so that Reset can destroy it and Get can build a new one; a
// reference kept from Get is dead after Reset.
std::unique_ptr<ChannelKit>& Slot() {
  static std::unique_ptr<ChannelKit> kit;
  return kit;
}

// One draw for each of 32 places gives a token of 32 lowercase hex digits. The range must stay 0
// to 15, the indexes of the digits in kHex.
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
  // The copy must come before the move below. It also makes account() and payments use this
  // account at once, before any sign-in call.
  signed_account_ = account;
  account_ = std::move(account);
  arg_ = std::move(arg);
  refuse_ = refuse;
}

void ChannelKit::RaiseEvent(std::string_view event, std::string text) {
  std::string name(event);
  // The view may not outlive this call, so the queued function owns a copy. The binding is looked
  // up at delivery: one made after the event was raised but before the poll still gets it, and one
  // removed by then does not.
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
  // A refusal empties the token, so "call_agent_get_sid" returns "" afterwards, while
  // signed_account_ keeps its value.
  if (refuse_) {
    answer = {{"code", 0}, {"msg", "sign-in cancelled"}};
    last_token_.clear();
    return answer.dump();
  }
  // A fixed token serves every sign-in until it is cleared with "". In the same way an account or
  // argument given to SetSignIn wins over the settings.
  last_token_ = fixed_token_.empty() ? RandomToken() : fixed_token_;
  signed_account_ = account_ ? *account_ : Settings::GetString("channel_kit_account", "kit_player");
  answer = {{"code", 1},
            {"account", signed_account_},
            {"token", last_token_},
            {"arg", arg_ ? *arg_ : Settings::GetString("channel_kit_arg")}};
  return answer.dump();
}

// The stand-in microphone: a start answers "true", a stop writes a small placeholder file into
// the cache folder's "record/" folder and answers its path, a conversion leaves the file as it is.
bool ChannelKit::MediaRecorderCall(std::string_view name, std::string& result) {
  // The return value says only whether the name is a recorder call. A failure shows as an empty
  // result with true, which keeps OnCall from falling through to its general answer.
  if (name == "call_start_media_record") {
    result = "true";
    return true;
  }
  if (name == "call_stop_media_record") {
    result.clear();
    const std::string cache = PlatformAdapter::GetCachePath();
    if (cache.empty()) return true;
    std::error_code ec;
    // "record" is appended directly, so the cache path must end in a separator. With ec the call
    // reports an error without throwing; a folder that could not be made then shows as a failed
    // stream, and result stays empty.
    std::filesystem::create_directories(cache + "record", ec);
    // The count rises before use, so a kit's first file is record_1.amr. A new kit starts again at
    // 1 and overwrites it.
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
  // A scripted result wins over every built-in case: with one set for "call_agent_login", no token
  // is made and last_token_ stays as it was.
  if (auto it = results_.find(name); it != results_.end()) {
    result = answer = it->second;
  } else if (name == "call_agent_login") {
    answer = SignInAnswer();
  } else if (name == "call_agent_pay") {
    // PayCall takes over the callback and queues its answer itself, so this branch must return
    // before the shared push below. The argument is read from the record because a1 has been moved
    // there.
    PayCall(calls_.back().arg1, std::move(cb));
    return result;
  } else if (name == "call_agent_get_sid") {
    result = last_token_;
  } else if (Settings::GetBool("media_recorder_stand_in", false) && MediaRecorderCall(name, result)) {
    answer = result;
  } else {
    // Any other name returns "" at once and reports success to its callback.
    answer = R"({"code":1})";
  }
  // Queuing keeps the callback from running inside the call that caused it. The lambda owns its
  // answer, since the local is gone by the next poll.
  if (cb) queued_.push_back([cb = std::move(cb), answer] { cb(answer); });
  return result;
}

namespace {
// A store address the kit may post to: http on this machine.
bool LoopbackUrl(const std::string& url) {
  // rfind from position 0 tests only the start of the text. Each prefix runs on to a colon or
  // slash, so a longer host name that begins with localhost does not match, nor does a bare host
  // with neither sign after it.
  for (const char* prefix : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/", "http://[::1]:"})
    if (url.rfind(prefix, 0) == 0) return true;
  return false;
}
}  // namespace

void ChannelKit::AnswerPay(Callback cb, int code, const std::string& order) {
  if (!cb) return;
  const std::string answer = nlohmann::json{{"code", code}, {"order", order}}.dump();
  queued_.push_back([cb = std::move(cb), answer] { cb(answer); });
}

void ChannelKit::PayCall(const std::optional<std::string>& info_text, Callback cb) {
  // With exceptions off, bad text gives a discarded value that is not an object. Absent info is
  // parsed as "" and ends the same way.
  nlohmann::json info = nlohmann::json::parse(info_text.value_or(""), nullptr, false);
  const std::string order = info.is_object() && info.contains("order") && info["order"].is_string()
                                ? info["order"].get<std::string>()
                                : std::string();
  // Scripted codes come before all checks, and each payment uses up one. After SetPayAnswer(2) and
  // SetPayAnswer(std::nullopt), the first payment answers 2, the second drops its callback, and
  // the third takes the normal road.
  if (!pay_answers_.empty()) {
    const std::optional<int> code = pay_answers_.front();
    pay_answers_.pop_front();
    if (code) AnswerPay(std::move(cb), *code, order);
    return;
  }
  const std::string store = Settings::GetString("channel_kit_store");
  if (!info.is_object() || order.empty()) {
    ErrorLog("[ChannelKit] payment without an order: refused");
    AnswerPay(std::move(cb), 0, order);
    return;
  }
  if (store.empty() || !LoopbackUrl(store) || !HttpClient::Instance) {
    ErrorLog("[ChannelKit] payment ", order, ": ",
             store.empty() ? "no store is set (channel_kit_store)"
                           : !LoopbackUrl(store) ? "the store is not on this machine" : "no HTTP client");
    AnswerPay(std::move(cb), 0, order);
    return;
  }
  // Keys missing from info are sent as 0. The account comes from the kit's sign-in and not from
  // the game's text.
  const nlohmann::json request = {{"account", signed_account_},
                                  {"order", order},
                                  {"product", info.value("product", 0)},
                                  {"amount", info.value("amount", static_cast<int64_t>(0))},
                                  {"role_id", info.value("role_id", static_cast<int64_t>(0))},
                                  {"server_id", info.value("server_id", 0)}};
  // The answer is relayed from the HTTP poll, which runs before the kit's: the game hears it on a
  // later frame, as from a native kit.
  HttpClient::Instance->Post(store, request.dump(), order,
                             [this, life = std::weak_ptr<const char>(life_), cb = std::move(cb)](
                                 const std::string&, const std::string& ord, const char* data, long size) mutable {
                               // This test must stay first: the lambda holds a plain this, and
                               // life_ dies with the kit, so an expired pointer means that no
                               // member may be touched.
                               if (life.expired()) return;  // the kit was reset meanwhile
                               nlohmann::json reply =
                                   size > 0 ? nlohmann::json::parse(std::string(data, static_cast<size_t>(size)), nullptr, false)
                                            : nlohmann::json();
                               const bool readable = reply.is_object() && reply.contains("code") &&
                                                     reply["code"].is_number_integer() && reply.contains("order") &&
                                                     reply["order"].is_string();
                               if (!readable) {
                                 ErrorLog("[ChannelKit] payment ", ord, ": the store gave no answer in its form");
                                 AnswerPay(std::move(cb), 0, ord);
                                 return;
                               }
                               const int code = reply["code"].get<int>();
                               // Any code but 1 and 2 counts as failed, so a 7 becomes 0. The
                               // order passed on is the one in the store's reply.
                               AnswerPay(std::move(cb), code == 1 || code == 2 ? code : 0, reply["order"].get<std::string>());
                             });
}

void ChannelKit::Bind(std::string_view event, Callback cb) {
  // An empty callback is erased and not stored, so HasBinding is true only for an event with a
  // callable function.
  if (cb) bindings_[std::string(event)] = std::move(cb);
  else if (auto it = bindings_.find(event); it != bindings_.end()) bindings_.erase(it);
}

bool ChannelKit::HasBinding(std::string_view event) const { return bindings_.find(event) != bindings_.end(); }

void ChannelKit::Poll() {
  // Most frames have nothing queued: a fresh queue allocates even when empty.
  if (queued_.empty()) return;
  // Answers queued while these run wait for the next poll, like the native side's.
  std::deque<std::function<void()>> now;
  // The swap also keeps the loop valid: a callback that makes a new call pushes to queued_, not to
  // the queue being walked.
  now.swap(queued_);
  for (auto& fn : now) fn();
}
