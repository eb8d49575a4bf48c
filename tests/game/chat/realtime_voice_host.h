#pragma once
// Real-time voice in tests: the switch that no client code turns on, and a native side that
// records the static calls of one phone platform and answers them from a script.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/audio/gvoice_manager.h"
#include "game/cloud_voice/real_time_voice_bridge.h"
#include "platform/sdk/channel_kit.h"
#include "platform/sdk/native_bridge.h"

struct GVoiceManagerTestAccess {
  static void SetVoiceOnOff(GVoiceManager& m, bool on) { m.bVoiceOnOff = on; }
};

class RecordingNativeSide : public NativeSide {
 public:
  struct Call {
    std::string cls, method;
    nlohmann::json args;  // iOS: the named record (null without arguments); Android: the array
    std::string signature;  // Android only
  };
  explicit RecordingNativeSide(NativePlatform platform) : platform_(platform) {}
  NativePlatform Platform() const override { return platform_; }
  NativeResult CallOcStaticMethod(const std::string& cls, const std::string& method, const nlohmann::json& args) override {
    calls.push_back({cls, method, args, ""});
    return Answer(method);
  }
  NativeResult CallStaticMethod(const std::string& cls, const std::string& method, const nlohmann::json& args,
                                const std::string& sig) override {
    calls.push_back({cls, method, args, sig});
    return Answer(method);
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.method);
    return out;
  }
  size_t Count(const std::string& method) const {
    size_t n = 0;
    for (const Call& c : calls) n += c.method == method;
    return n;
  }

  std::vector<Call> calls;
  std::map<std::string, NativeResult> results;  // by method

 private:
  NativeResult Answer(const std::string& method) {
    auto it = results.find(method);
    return it == results.end() ? NativeResult{true, nullptr} : it->second;
  }
  NativePlatform platform_;
};

// Installs a recording side for the platform; the bridge owns it until the next install.
inline RecordingNativeSide* InstallNativeSide(NativePlatform platform) {
  auto side = std::make_unique<RecordingNativeSide>(platform);
  RecordingNativeSide* raw = side.get();
  NativeBridge::Install(std::move(side));
  return raw;
}

// The callback table and a recording side for one test's length.
struct VoiceKitScope {
  explicit VoiceKitScope(NativePlatform platform) : kit(InstallNativeSide(platform)) { RegisterRealTimeVoiceCallbacks(); }
  ~VoiceKitScope() {
    UnRegisterRealTimeVoiceCallbacks();
    NativeBridge::Install(nullptr);
  }
  RecordingNativeSide* kit;
};

// The kit answers through the channel kit stand-in, delivered at its next poll.
inline void RaiseVoiceAnswer(const char* prefix, const char* event, nlohmann::json payload) {
  ChannelKit::Get().RaiseNativeCallback(RealTimeVoiceCallbackName(prefix, event), std::move(payload));
  ChannelKit::Get().Poll();
}
inline void RaiseGtAnswer(const char* event, nlohmann::json payload) {
  RaiseVoiceAnswer(GtVoiceRealTimeVoiceManager::CallbackPrefix(), event, std::move(payload));
}
