#pragma once
// The channel kit as this build has it: a stand-in for the native kit behind PlatformBinder. It
// answers every named call of the bridge, queues the answers and events for the next poll, and
// records each call so that tests and the development console can see what the game asked.
//
// Sign-in ("call_agent_login") answers with a JSON object {"code": 1, "account", "token",
// "arg"} (code 0 and no token when sign-in is refused); "call_agent_get_sid" returns the token of
// the last sign-in. The account and the argument fragment come from the settings
// "channel_kit_account" and "channel_kit_arg"; each sign-in makes a fresh random token.
//
// A payment ("call_agent_pay") is played by a store: the kit posts the request, with the account
// it holds as signed in, to the store named by the setting "channel_kit_store" (a loopback URL;
// unset by default) and answers {"code", "order"} on a later poll with the store's answer: 1 paid,
// 2 cancelled, 0 failed or refused. Without the setting, without the HTTP client, or with no
// answer or an answer in another form, it answers 0 with a log line. The kit never pays by itself.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class ChannelKit {
 public:
  using Callback = std::function<void(const std::string&)>;

  // The one kit of the process; made on first use.
  static ChannelKit& Get();
  // Forgets every binding, queued answer, record and scripted answer (tests).
  static void Reset();

  struct Call {
    std::string name;
    std::optional<std::string> arg1, arg2;
  };
  const std::vector<Call>& calls() const { return calls_; }
  size_t CallCount(std::string_view name) const;
  void ClearCalls() { calls_.clear(); }

  // What the next sign-ins answer. `refuse` answers code 0 without a token.
  void SetSignIn(std::string account, std::string arg, bool refuse = false);
  // A fixed token for the next sign-ins instead of a random one ("" clears it).
  void SetFixedToken(std::string token) { fixed_token_ = std::move(token); }
  const std::string& last_token() const { return last_token_; }
  // The account the kit holds as signed in: its last sign-in's (or the one set here for the
  // development road, which signs in without the kit).
  const std::string& account() const { return signed_account_; }
  // Tests without a store: the next payments answer these codes in turn, at the next poll
  // (none: no answer at all), and post nothing.
  void SetPayAnswer(std::optional<int> code) { pay_answers_.push_back(code); }
  // A call of this name returns `result` at once (and answers it to the callback).
  void SetCallResult(std::string name, std::string result) { results_[std::move(name)] = std::move(result); }

  // The native side raises an event (delivered at the next poll to its bound callback).
  void RaiseEvent(std::string_view event, std::string text);
  // The native side calls a global callback of NativeBridge's table by name at the next poll
  // (a voice kit's answer): on Android pass the JSON text as a string, elsewhere the record.
  void RaiseNativeCallback(std::string_view name, nlohmann::json payload);
  // The battery level changed (0 to 100): "event_battery_change" with the level as text.
  void RaiseBatteryChange(int level) { RaiseEvent("event_battery_change", std::to_string(level)); }

  // Bridge side.
  std::string OnCall(std::string_view name, std::optional<std::string> a1, std::optional<std::string> a2, Callback cb);
  void Bind(std::string_view event, Callback cb);
  bool HasBinding(std::string_view event) const;
  void Poll();

 private:
  std::string SignInAnswer();
  void PayCall(const std::optional<std::string>& info, Callback cb);
  void AnswerPay(Callback cb, int code, const std::string& order);
  // With the setting media_recorder_stand_in: the microphone's calls; false for other names.
  bool MediaRecorderCall(std::string_view name, std::string& result);

  std::vector<Call> calls_;
  std::map<std::string, Callback, std::less<>> bindings_;
  std::deque<std::function<void()>> queued_;
  std::map<std::string, std::string, std::less<>> results_;
  std::optional<std::string> account_, arg_;
  bool refuse_ = false;
  std::string fixed_token_;
  std::string last_token_;
  std::string signed_account_;
  std::deque<std::optional<int>> pay_answers_;
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);  // for the store's late replies
  int record_count_ = 0;
};
