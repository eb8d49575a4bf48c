#pragma once
// AudioSdkManager: the chat-voice kit's manager (speech recognition). This build has no such
// kit: Stop does nothing and CancelRecord cancels nothing ("false").
#include <string>

// Builds with the chat-voice kit set this; this one has none.
inline constexpr bool NEW_USE_CHAT_SDK = false;

class AudioSdkManager {
 public:
  static void Stop() {}
  static std::string CancelRecord() { return "false"; }
};
