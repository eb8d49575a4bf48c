#pragma once
// ChatListMainUIView2: the HUD chat bar's preview list, with the list logic of the chat lists
// (ChatListBase) over ChatItemMainUIRender2: one compact line per message, the horn line
// indented behind the horn effect.
#include <memory>
#include <string>

#include "game/chat/chat_list_base.h"
#include "game/chat/chat_msg_render.h"

class RichText;

class ChatItemMainUIRender2 : public ChatMsgRender {
 public:
  static constexpr float kMinHeight = 20;
  static constexpr float kFontSize = 16;
  static constexpr float kVoiceFontSize = 18;
  static constexpr float kHornIndent = 25;
  static constexpr int kHornEffect = 915;

  ChatItemMainUIRender2(ChatListCore* list, float w);

  RichText* GetRichText() const;
  const MsgInfoPtr& GetData() const { return msg_; }
  float GetHeight() const { return GetContentSize().height; }

  // The row's markup: channel label, sender and content, as the row draws it. Player names and
  // texts go through ChatMarkup, so only faces, positions and item links become elements.
  static std::string BuildText(const msg_info& msg);
  // The channel's image text of the chat texts, else "[" + channel name + "]"; in the
  // cross-server battlefield the battlefield's label.
  static std::string ChannelLabel(int channel_type);

 protected:
  void CreateChild() override;
  void OnDraw() override;

 private:
  NodeRef rich_;
  NodeRef horn_effect_;
};

class ChatListMainUIView2 : public ChatListBase<ChatItemMainUIRender2> {};
