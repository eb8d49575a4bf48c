#pragma once
// ChatListMainUIView2: the HUD chat bar's preview list, with the list logic of the chat lists
// (ChatListBase) over ChatItemMainUIRender2: one compact rich-text line per message, the
// channel shown as its image where one is defined, the sender's realm before the sender, an
// emoji message as a short text, a voice message with its bubble; no VIP mark. A horn line
// sits behind the horn effect.
#include <memory>
#include <string>

#include "game/chat/chat_list_base.h"
#include "game/chat/chat_msg_render.h"

class RichText;
class ChatMsgItemRecord;

class ChatItemMainUIRender2 : public ChatMsgRender {
 public:
  static constexpr float DefH = 20;
  static constexpr float kFontSize = 16;
  static constexpr float kVoiceFontSize = 18;
  static constexpr float kHornIndent = 25;
  static constexpr float kIndent = 10;
  static constexpr int kHornEffect = 915;

  ChatItemMainUIRender2(ChatListCore* list, float w);
  ~ChatItemMainUIRender2() override;

  RichText* GetRichText() const;
  Node* horn_effect() const { return horn_effect_.get(); }
  ChatMsgItemRecord* GetRecordItem() const { return record_item.get(); }
  const MsgInfoPtr& GetData() const { return msg_; }
  float GetHeight() const { return GetContentSize().height; }

  // The line's markup as the render parses it (a voice line: its title; the bubble and the
  // blank with the content follow). Player names and texts go through ChatMarkup, so only
  // faces, positions and item links become elements.
  static std::string BuildText(const msg_info& msg);
  // The channel's image text of the chat texts, else "[" + channel name + "]"; in the
  // cross-server battlefield the battlefield's bracketed name.
  static std::string ChannelLabel(int channel_type);
  // The realm name of a record's realm level (bits 16 to 31 of jingjieLevel), "" for none.
  static std::string RealmName(const msg_info& msg);

  float max_text_w = 0;
  std::string _currContent;

 protected:
  void CreateChild() override;
  void OnDraw() override;

 private:
  void ParseContent();
  void UpdataLayout();
  void UpDataChatRecordLayout() {}

  NodeRef rich_;
  NodeRef horn_effect_;
  std::unique_ptr<ChatMsgItemRecord> record_item;
};

class ChatListMainUIView2 : public ChatListBase<ChatItemMainUIRender2> {};
