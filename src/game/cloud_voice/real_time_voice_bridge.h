#pragma once
// The two real-time voice bridges, CloudVoiceRealTimeVoiceManager and
// GtVoiceRealTimeVoiceManager: twins with the same static operations, each forwarding one call
// under its own name to its kit's native wrapper class through the phone bridge (NativeBridge).
// On iOS the wrapper is reached by class name with a record of named arguments, on Android by
// class path with the ordered arguments and a type signature; on the desktop build there is no
// wrapper and every operation does nothing and returns nothing. A query gives the call's value
// and drops its success flag; a failed call is not reported.
//
// The kits answer through global callbacks named prefix + event + "__" (the CloudVoice prefix
// keeps its native side's spelling, "CloudVioice"). RegisterRealTimeVoiceCallbacks puts the ten
// callbacks of each bridge into the phone bridge's callback table; each hands its answer to
// GVoiceManager::NotifyVoiceCallBack with its reason while the manager exists. An Android answer
// is JSON text: one that does not decode is dropped with a log line naming the event.
//
// The native kits and their wrapper classes are not part of this build; GVoiceManager calls the
// GtVoice bridge only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CloudVoiceKit;
struct GtVoiceKit;

template <class Kit>
class RealTimeVoiceManagerOf {
 public:
  // The wrapper's class name (iOS) and class path (Android), and the callbacks' name prefix.
  static const char* IosClass();
  static const char* AndroidClass();
  static const char* CallbackPrefix();

  // The two recording limits travel as texts; the Android wrapper takes them as integers.
  static void initSDK(const std::string& appId, int environment, const std::string& recordFilePath,
                      const std::string& minseconds, const std::string& maxseconds);
  static void loginRoomWithUserId(const std::string& userId, const std::string& roomId);
  static void logout();
  // micType true opens the microphone, false closes it.
  static void chatMicWithMicType(bool micType, int timeLimit);
  static std::optional<bool> getCurrentMicState();
  static void addShieldWithUserId(const std::string& userId);
  static void removeShieldWithUserId(const std::string& userId);
  static void setPausePlayRealAudio(bool pause);
  static void sendMessageWithType(int msgType, const std::string& text, const std::string& voiceUrl, int voiceDuration,
                                  const std::string& ext1, const std::string& ext2);
  static void startRecord(const std::string& ext1);
  static void stopRecord();
  static std::optional<bool> isRecording();
  static std::optional<int64_t> playAudio(const std::string& filePath);
  static std::optional<int64_t> playOnlineAudio(const std::string& fileUrl);
  static void stopPlayAudio();
  static std::optional<bool> isPlaying();
  static void setRecognizeEnable(bool isRecognizeEnable);
  static std::optional<bool> isRecognizeEnable();
  // The list comes back as the onChatMicList callback.
  static void getChatMicList();
  static void setUserVolumeLevel(const std::string& userId, double volumeLevel);
  // iOS only: nothing happens elsewhere.
  static void pause();
  static void resume();
};

using CloudVoiceRealTimeVoiceManager = RealTimeVoiceManagerOf<CloudVoiceKit>;
using GtVoiceRealTimeVoiceManager = RealTimeVoiceManagerOf<GtVoiceKit>;

// The kits' answer events, as the callback names spell them.
inline constexpr std::array<const char*, 10> kRealTimeVoiceEvents = {
    "onLoginRespWithResult",         "onLogoutRespWithResult",        "onChatMicRespWithResult",
    "onMsgNotify",                   "onRecordCompleteWithVoiceData", "onUploadCompleteWithResult",
    "onRecognizeCompleteWithResult", "onPlayComplete",                "onChatMicList",
    "volumeValueChangeWithResult"};

// prefix + event + "__".
std::string RealTimeVoiceCallbackName(std::string_view prefix, std::string_view event);

// Puts both bridges' callbacks into the phone bridge's table (at start, before a kit can
// answer), and takes them out again.
void RegisterRealTimeVoiceCallbacks();
void UnRegisterRealTimeVoiceCallbacks();
