#pragma once
// ChatMsgInput: the chat input row. It keeps the channel it sends to and, on the private
// channel, the partner it writes to; the chat window makes it and hands it to the controller.
// A line that starts with "/gm" or "/cmd" is a developer command while the development setting
// is on; otherwise every line is ordinary chat.
#include <cstdint>
#include <string>
#include <utility>

#include "game/chat/chat_data.h"

class ChatMsgInput {
 public:
  // Returns true when the line was taken (sent or run); the caller then clears the input.
  static bool SendTextMsg(int channel_type, const std::string& text);

  int GetChannel() const { return channel_; }
  void SetChannel(int channel) { channel_ = channel; }
  // The private partner: (role id, role name); (0, "") when none is chosen.
  std::pair<int64_t, std::string> GetPrivateRoleId() const { return {private_role_id_, private_role_name_}; }
  void SetPrivateRole(int64_t role_id, std::string name) {
    private_role_id_ = role_id;
    private_role_name_ = std::move(name);
  }

 private:
  int channel_ = CHANNEL_TYPE::NEAR;
  int64_t private_role_id_ = 0;
  std::string private_role_name_;
};
