#pragma once
// ChatCtrl: the chat controller. This holds the services the developer tools call (sending a
// channel line, system lines, the chat input's console and GM prefixes); the chat feature grows
// it into the whole chat.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_controller.h"
#include "protocol/chat_msg.h"

class GmView;

struct ChatLine {
  int channel_type = 0;
  std::string content;
  std::string time_text;  // "HH:MM:SS" of the server's zone
};

class ChatCtrl : public BaseController, public Singleton<ChatCtrl> {
 public:
  ChatCtrl();
  ~ChatCtrl() override;

  // False when nothing was sent (empty text: the empty-content notice).
  bool SendChannelChat(int channel_type, const std::string& content, int content_type = CHAT_CONTENT_TYPE::TEXT,
                       const std::string& audio_name = "");
  // time: Unix seconds; nothing: the server time.
  void AddSystemMsg(const std::string& content, std::optional<double> time = std::nullopt);
  // A "/gm type:command" line of the chat input: the command goes out as a world line.
  bool SendGmCommand(const std::string& type, const std::string& command);

  void SetSystemChannelMuted(bool muted) { system_muted_ = muted; }
  const std::vector<ChatLine>& GetSystemLines() const { return system_lines_; }
  const std::vector<std::string>& GetInputHistory() const { return input_history_; }
  // The last notice shown to the player by the chat ("" when none).
  const std::string& GetLastNotice() const { return last_notice_; }
  GmView* GetGmView() const { return gm_view_.get(); }

  static constexpr size_t kMaxSystemLines = 100;

 private:
  void ShowNotice(const std::string& text);

  std::unique_ptr<GmView> gm_view_;
  std::vector<ChatLine> system_lines_;
  std::vector<std::string> input_history_;
  std::string last_notice_;
  bool system_muted_ = false;
};

// The chat input. A line that starts with "/gm" or "/cmd" is a developer command while the
// development setting is on; otherwise every line is ordinary chat.
class ChatMsgInput {
 public:
  // Returns true when the line was taken (sent or run); the caller then clears the input.
  static bool SendTextMsg(int channel_type, const std::string& text);
};
