#include "game/chat/chat_ctrl.h"

#include <cmath>
#include <cstdio>

#include "base/log.h"
#include "base/strings.h"
#include "config/text/text_tables.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/dev_access.h"
#include "game/common/view_def.h"
#include "game/gm/gm_view.h"
#include "protocol/chat_msg.h"
#include "runtime/event_types.h"
#include "runtime/time_service.h"

ChatCtrl::ChatCtrl() : Singleton(this, "[ChatCtrl]:Attempt to create singleton twice!") {
  gm_view_ = std::make_unique<GmView>(ViewName::GmView);
  ClientCmdCtrl::SendChannelChat = [](int channel_type, const std::string& content) {
    return ChatCtrl::Instance && ChatCtrl::Instance->SendChannelChat(channel_type, content);
  };
  ClientCmdCtrl::AddSystemMsg = [](const std::string& content) {
    if (ChatCtrl::Instance) ChatCtrl::Instance->AddSystemMsg(content);
  };
}

ChatCtrl::~ChatCtrl() {
  ClientCmdCtrl::SendChannelChat = nullptr;
  ClientCmdCtrl::AddSystemMsg = nullptr;
  gm_view_.reset();
}

void ChatCtrl::ShowNotice(const std::string& text) {
  last_notice_ = text;
  Log("[ChatCtrl] ", text);
}

bool ChatCtrl::SendChannelChat(int channel_type, const std::string& content, int content_type,
                               const std::string& audio_name) {
  if (content.empty() && content_type != CHAT_CONTENT_TYPE::VOICE) {
    ShowNotice(Language::Instance ? Language::Instance->Text("Chat", "NilContent") : "");
    return false;
  }
  if (!ProtocolPool::Instance) return false;
  auto& req = ProtocolPool::Instance->GetProtocol<CSChatReq>();
  req.channel_type = channel_type;
  req.content = content;
  req.content_type = content_type;
  req.audio_name = audio_name;
  bool sent = req.EncodeAndSend();
  if (content_type == CHAT_CONTENT_TYPE::TEXT) input_history_.push_back(content);
  return sent;
}

void ChatCtrl::AddSystemMsg(const std::string& content, std::optional<double> time) {
  if (system_muted_) return;
  double t = time ? *time : (TimeService::Instance ? TimeService::Instance->GetServerTime() : 0);
  int64_t sod = TimeService::Instance ? TimeService::Instance->ServerSecondsOfDay(t)
                                      : static_cast<int64_t>(std::fmod(t, 86400));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(sod / 3600), static_cast<int>(sod / 60 % 60),
                static_cast<int>(sod % 60));
  system_lines_.push_back({CHANNEL_TYPE::SYSTEM, content, buf});
  if (system_lines_.size() > kMaxSystemLines) system_lines_.erase(system_lines_.begin());
  Fire(MainUIEventType::CHAT_CHANGE, content);
}

bool ChatCtrl::SendGmCommand(const std::string& type, const std::string& command) {
  DebugLog("[ChatCtrl] gm command of type ", type);
  return SendChannelChat(CHANNEL_TYPE::WORLD, command);
}

bool ChatMsgInput::SendTextMsg(int channel_type, const std::string& text) {
  if (!ChatCtrl::Instance) return false;
  if (DevToolsEnabled()) {
    if (text.compare(0, 3, "/gm") == 0) {
      size_t blank = text.find(' ');
      size_t colon = text.find(':');
      if (blank != std::string::npos && colon != std::string::npos) {
        std::string type = colon > blank ? text.substr(blank + 1, colon - blank - 1) : std::string();
        ChatCtrl::Instance->SendGmCommand(type, text.substr(colon + 1));
        return true;
      }
    }
    if (text.compare(0, 4, "/cmd") == 0) {
      size_t blank = text.find(' ');
      if (blank != std::string::npos && ClientCmdCtrl::Instance) ClientCmdCtrl::Instance->Cmd(text.substr(blank + 1));
      return true;
    }
  }
  return ChatCtrl::Instance->SendChannelChat(channel_type, text);
}
