#pragma once
// AudioSdkManager: the chat-voice kit's manager (speech recognition). This build has no such
// kit: Stop does nothing and CancelRecord cancels nothing ("false").
#include <string>

#include "config/core/startup_config.h"  // NEW_USE_CHAT_SDK: whether the channel has the kit

class AudioSdkManager {
 public:
  static void Stop() {}
  static std::string CancelRecord() { return "false"; }
};
