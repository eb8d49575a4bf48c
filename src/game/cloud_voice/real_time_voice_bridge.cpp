/*
 * Carries static voice operations to a native wrapper class and brings the wrapper's answers back
 * as game notifications. Outgoing, each operation lists its arguments with name, value and type
 * letter for Forward, which builds the call in the shape the platform expects; the kit type
 * supplies the class names at compile time, so both kits share one body. Incoming, RegisterKit
 * installs one callback per event, OnAnswer turns the payload into a record, and ReasonOf chooses
 * the reason passed to GVoiceManager. The callbacks have to be registered before an answer
 * arrives, or nothing here receives it.
 */
#include "game/cloud_voice/real_time_voice_bridge.h"

#include <cstdlib>
#include <initializer_list>
#include <type_traits>

#include "base/log.h"
#include "game/audio/gvoice_manager.h"
#include "platform/sdk/native_bridge.h"

using nlohmann::json;

// Used only as a template argument that supplies the strings for Forward and RegisterKit. The
// header just declares the type, so this definition must stay above the explicit instantiations
// that need its members.
struct CloudVoiceKit {
  static constexpr const char* kName = "CloudVoiceRealTimeVoiceManager";
  static constexpr const char* kIosClass = "CloudVoiceRealTimeWrapper";
  static constexpr const char* kAndroidClass = "org/client/voice/CloudVoiceRealTimeWrapper";
  static constexpr const char* kPrefix = "__G__CloudVioiceRealTime__";
};

// Must offer the same four members as the kit above, because the shared templates read them by
// name. A further kit would need its own struct, an explicit instantiation and a line in both
// registration functions.
struct GtVoiceKit {
  static constexpr const char* kName = "GtVoiceRealTimeVoiceManager";
  static constexpr const char* kIosClass = "GtVoiceRealTimeWrapper";
  static constexpr const char* kAndroidClass = "org/client/voice/GtVoiceRealTimeWrapper";
  static constexpr const char* kPrefix = "__G__GtVoiceRealTime__";
};

namespace {
// One argument of an operation: its name (the iOS record's key), its value and its type letter
// in the Android signature.
struct Arg {
  const char* name;
  // JSON lets one argument list mix texts, integers, booleans and fractions.
  json value;
  // Read only on the Android path; iOS goes by the name alone.
  const char* type;
};

// JNI type descriptors. A class is written with a leading L and a closing semicolon; the
// primitives are single letters.
constexpr const char* kText = "Ljava/lang/String;";
constexpr const char* kInt = "I";
constexpr const char* kBool = "Z";
constexpr const char* kFloat = "F";
constexpr const char* kVoid = "V";

// Makes the one native call behind every operation. The order of args matters on Android, where
// values and type letters are matched by position to the Java method's parameters; on iOS the
// names matter instead. JSON null comes back where no call is made.
template <class Kit>
json Forward(const char* method, std::initializer_list<Arg> args, const char* result_type) {
  NativeSide* side = NativeBridge::Side();
  // nullptr becomes JSON null, which AsBool and AsInt turn into nullopt, so a query without a
  // native side reads as unknown and not as false or 0.
  if (!side) return nullptr;
  switch (side->Platform()) {
    case NativePlatform::IOS: {
      // An operation without arguments passes null, not an empty object.
      json record = nullptr;
      if (args.size() > 0) {
        record = json::object();
        for (const Arg& a : args) record[a.name] = a.value;
      }
      return side->CallOcStaticMethod(Kit::kIosClass, method, record).value;
    }
    case NativePlatform::Android: {
      json ordered = json::array();
      // Built in step with the values, so both keep the same order: chatMicWithMicType gives
      // "(ZI)V" and logout gives "()V".
      std::string sig = "(";
      for (const Arg& a : args) {
        ordered.push_back(a.value);
        sig += a.type;
      }
      sig += ")";
      sig += result_type;
      return side->CallStaticMethod(Kit::kAndroidClass, method, ordered, sig).value;
    }
    case NativePlatform::Desktop:
      break;
  }
  return nullptr;
}

// Accepts a real JSON boolean only; the number 1 or the text "true" gives nullopt.
std::optional<bool> AsBool(const json& v) {
  if (v.is_boolean()) return v.get<bool>();
  return std::nullopt;
}

std::optional<int64_t> AsInt(const json& v) {
  if (v.is_number_integer()) return v.get<int64_t>();
  // A fraction is cut toward zero, so 3.9 gives 3.
  if (v.is_number_float()) return static_cast<int64_t>(v.get<double>());
  return std::nullopt;
}

// The recording limits given as texts, for the Android wrapper's integer arguments.
int TextToInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }
}  // namespace

template <class Kit>
const char* RealTimeVoiceManagerOf<Kit>::IosClass() {
  return Kit::kIosClass;
}
template <class Kit>
const char* RealTimeVoiceManagerOf<Kit>::AndroidClass() {
  return Kit::kAndroidClass;
}
template <class Kit>
const char* RealTimeVoiceManagerOf<Kit>::CallbackPrefix() {
  return Kit::kPrefix;
}

template <class Kit>
void RealTimeVoiceManagerOf<Kit>::initSDK(const std::string& appId, int environment, const std::string& recordFilePath,
                                          const std::string& minseconds, const std::string& maxseconds) {
  // Two separate calls are needed because the limits change type between platforms. The Android
  // signature comes out as "(Ljava/lang/String;ILjava/lang/String;II)V".
  if (NativeBridge::Platform() == NativePlatform::Android) {
    if constexpr (std::is_same_v<Kit, CloudVoiceKit>) Log("[", Kit::kName, "] initSDK ", Kit::kAndroidClass);
    // TextToInt reads leading decimal digits: "60" gives 60, and a text that does not start with a
    // number gives 0.
    Forward<Kit>("initSDK",
                 {{"appId", appId, kText},
                  {"environment", environment, kInt},
                  {"recordFilePath", recordFilePath, kText},
                  {"minseconds", TextToInt(minseconds), kInt},
                  {"maxseconds", TextToInt(maxseconds), kInt}},
                 kVoid);
    return;
  }
  // Reached on iOS, and on the desktop, where Forward returns without calling anything.
  Forward<Kit>("initSDK",
               {{"appId", appId, kText},
                {"environment", environment, kInt},
                {"recordFilePath", recordFilePath, kText},
                {"minseconds", minseconds, kText},
                {"maxseconds", maxseconds, kText}},
               kVoid);
}

template <class Kit>
void RealTimeVoiceManagerOf<Kit>::loginRoomWithUserId(const std::string& userId, const std::string& roomId) {
  Forward<Kit>("loginRoomWithUserId", {{"userId", userId, kText}, {"roomId", roomId, kText}}, kVoid);
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::logout() {
  Forward<Kit>("logout", {}, kVoid);
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::chatMicWithMicType(bool micType, int timeLimit) {
  Forward<Kit>("chatMicWithMicType", {{"micType", micType, kBool}, {"timeLimit", timeLimit, kInt}}, kVoid);
}
// An empty result means that no boolean came back, not that the microphone is closed, so callers
// must test it before reading.
template <class Kit>
std::optional<bool> RealTimeVoiceManagerOf<Kit>::getCurrentMicState() {
  return AsBool(Forward<Kit>("getCurrentMicState", {}, kBool));
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::addShieldWithUserId(const std::string& userId) {
  Forward<Kit>("addShieldWithUserId", {{"userId", userId, kText}}, kVoid);
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::removeShieldWithUserId(const std::string& userId) {
  Forward<Kit>("removeShieldWithUserId", {{"userId", userId, kText}}, kVoid);
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::setPausePlayRealAudio(bool pause) {
  Forward<Kit>("setPausePlayRealAudio", {{"pause", pause, kBool}}, kVoid);
}
// Four of the six arguments share the text type, so swapping two of them would still match the
// Android signature and go unnoticed; keep the order in step with the wrapper.
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::sendMessageWithType(int msgType, const std::string& text, const std::string& voiceUrl,
                                                      int voiceDuration, const std::string& ext1,
                                                      const std::string& ext2) {
  Forward<Kit>("sendMessageWithType",
               {{"msgType", msgType, kInt},
                {"text", text, kText},
                {"voiceUrl", voiceUrl, kText},
                {"voiceDuration", voiceDuration, kInt},
                {"ext1", ext1, kText},
                {"ext2", ext2, kText}},
               kVoid);
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::startRecord(const std::string& ext1) {
  Forward<Kit>("startRecord", {{"ext1", ext1, kText}}, kVoid);
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::stopRecord() {
  Forward<Kit>("stopRecord", {}, kVoid);
}
template <class Kit>
std::optional<bool> RealTimeVoiceManagerOf<Kit>::isRecording() {
  return AsBool(Forward<Kit>("isRecording", {}, kBool));
}
// Hands on the number the wrapper returns without interpreting it; nullopt means no number came
// back.
template <class Kit>
std::optional<int64_t> RealTimeVoiceManagerOf<Kit>::playAudio(const std::string& filePath) {
  return AsInt(Forward<Kit>("playAudio", {{"filePath", filePath, kText}}, kInt));
}
template <class Kit>
std::optional<int64_t> RealTimeVoiceManagerOf<Kit>::playOnlineAudio(const std::string& fileUrl) {
  return AsInt(Forward<Kit>("playOnlineAudio", {{"fileUrl", fileUrl, kText}}, kInt));
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::stopPlayAudio() {
  Forward<Kit>("stopPlayAudio", {}, kVoid);
}
template <class Kit>
std::optional<bool> RealTimeVoiceManagerOf<Kit>::isPlaying() {
  return AsBool(Forward<Kit>("isPlaying", {}, kBool));
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::setRecognizeEnable(bool isRecognizeEnable) {
  Forward<Kit>("setRecognizeEnable", {{"isRecognizeEnable", isRecognizeEnable, kBool}}, kVoid);
}
template <class Kit>
std::optional<bool> RealTimeVoiceManagerOf<Kit>::isRecognizeEnable() {
  return AsBool(Forward<Kit>("isRecognizeEnable", {}, kBool));
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::getChatMicList() {
  Forward<Kit>("getChatMicList", {}, kVoid);
}
// The level is held as a double here, while the signature declares the Java parameter as a float.
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::setUserVolumeLevel(const std::string& userId, double volumeLevel) {
  Forward<Kit>("setUserVolumeLevel", {{"userId", userId, kText}, {"volumeLevel", volumeLevel, kFloat}}, kVoid);
}
// Forward would make this call on Android as well, so the platform test is what confines it to
// iOS.
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::pause() {
  if (NativeBridge::Platform() == NativePlatform::IOS) Forward<Kit>("pause", {}, kVoid);
}
template <class Kit>
void RealTimeVoiceManagerOf<Kit>::resume() {
  if (NativeBridge::Platform() == NativePlatform::IOS) Forward<Kit>("resume", {}, kVoid);
}

// The member bodies live in this source file, so other files can link only against the kits
// instantiated here.
template class RealTimeVoiceManagerOf<CloudVoiceKit>;
template class RealTimeVoiceManagerOf<GtVoiceKit>;

// ---- the callbacks ----

std::string RealTimeVoiceCallbackName(std::string_view prefix, std::string_view event) {
  // For example, the CloudVoice prefix with onPlayComplete gives
  // "__G__CloudVioiceRealTime__onPlayComplete__".
  std::string name(prefix);
  name += event;
  name += "__";
  return name;
}

namespace {
// The reason each event reaches the manager with; nothing for the events that stop at decoding.
std::optional<int> ReasonOf(std::string_view event) {
  // Seven of the ten registered events have a reason. onMsgNotify, onUploadCompleteWithResult and
  // volumeValueChangeWithResult fall through to nullopt. The texts must match kRealTimeVoiceEvents
  // exactly.
  if (event == "onLoginRespWithResult") return GVoiceManager::Reason::JoinRoom;
  if (event == "onLogoutRespWithResult") return GVoiceManager::Reason::QuitRoom;
  if (event == "onChatMicRespWithResult") return GVoiceManager::Reason::OpenMic;
  if (event == "onRecordCompleteWithVoiceData") return GVoiceManager::Reason::FinishRecord;
  if (event == "onRecognizeCompleteWithResult") return GVoiceManager::Reason::TextRecord;
  if (event == "onPlayComplete") return GVoiceManager::Reason::FinishPlay;
  if (event == "onChatMicList") return GVoiceManager::Reason::MicList;
  return std::nullopt;
}

// Decoding comes before the reason lookup, so a malformed Android answer is logged even for an
// event that has no reason.
template <class Kit>
void OnAnswer(const std::string& event, const json& payload) {
  if constexpr (std::is_same_v<Kit, GtVoiceKit>)
    if (event == "onLoginRespWithResult") Log("登录回调");
  json record;
  if (NativeBridge::Platform() == NativePlatform::Android) {
    // The Android side sends JSON text. An answer that does not decode has no `result` to read:
    // it goes no further. The payload itself stays out of the log.
    if (payload.is_string()) record = json::parse(payload.get_ref<const std::string&>(), nullptr, false, true);
    // The parse call turns exceptions off, so bad text yields a discarded value that must be
    // caught here; it also lets comments inside the JSON pass.
    if (!payload.is_string() || record.is_discarded()) {
      DebugLog("[", Kit::kName, "] ", event, ": the answer is not JSON text; dropped");
      return;
    }
  } else {
    // Elsewhere the payload arrives already structured and is passed on as it is.
    record = payload;
  }
  const std::optional<int> reason = ReasonOf(event);
  // The manager is looked up for each answer, since a callback may fire before it exists or after
  // it is gone.
  if (!reason || !GVoiceManager::Instance) return;
  GVoiceManager::Instance->NotifyVoiceCallBack(*reason, record);
}

// Adding and removing share one loop, so the names taken out are exactly those put in.
template <class Kit>
void RegisterKit(bool on) {
  for (const char* event : kRealTimeVoiceEvents) {
    const std::string name = RealTimeVoiceCallbackName(Kit::kPrefix, event);
    if (!on) {
      NativeBridge::RegisterGlobal(name, nullptr);
      continue;
    }
    // The callback owns a copy of the event name and so does not depend on the loop's variables.
    NativeBridge::RegisterGlobal(name, [ev = std::string(event)](const json& payload) { OnAnswer<Kit>(ev, payload); });
  }
}
}  // namespace

void RegisterRealTimeVoiceCallbacks() {
  RegisterKit<CloudVoiceKit>(true);
  RegisterKit<GtVoiceKit>(true);
}

void UnRegisterRealTimeVoiceCallbacks() {
  RegisterKit<CloudVoiceKit>(false);
  RegisterKit<GtVoiceKit>(false);
}
