#pragma once
// Chat: the chat line the client sends.
#include <cstdint>
#include <string>

#include "base/fields.h"
#include "protocol/msg_types.h"

// Chat channel ids.
namespace CHANNEL_TYPE {
inline constexpr int NEAR = 1;
inline constexpr int SYSTEM = 9;
inline constexpr int WORLD = 10;
}  // namespace CHANNEL_TYPE

namespace CHAT_CONTENT_TYPE {
inline constexpr int TEXT = 0;
inline constexpr int VOICE = 1;
}  // namespace CHAT_CONTENT_TYPE

// channel_type: CHANNEL_TYPE id; content: the text (GM commands start with "@");
// content_type: 0 text, 1 voice; audio_name: the voice file's name or "".
struct CSChatReq {
  MSG_CLASS(CSChatReq)
  int32_t channel_type = 0;
  std::string content;
  int32_t content_type = 0;
  std::string audio_name;
  FIELDS(channel_type, content, content_type, audio_name)
};
