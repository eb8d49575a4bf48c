#pragma once
// ChatItemRender: the plain message render: a name line (channel mark, sender, VIP mark) above
// the text on a 9-slice background; own messages stand at the right.
#include <memory>
#include <string>

#include "game/chat/chat_msg_render.h"

class RichText;
class ChatMsgItemRecord;

class ChatItemRender : public ChatMsgRender {
 public:
  static constexpr float DefH = 20;
  static constexpr float kFontSize = 18;
  static constexpr int kHornEffect = 915;

  ChatItemRender(ChatListCore* list, float width);
  ~ChatItemRender() override;
  ChatMsgItemRecord* GetRecordItem() const { return record_item.get(); }

  RichText* rich_name() const;
  RichText* rich_content() const;
  Node* text_bg() const { return bg_.get(); }
  Node* horn_effect() const { return horn_.get(); }

  float max_text_w = 0;
  std::string name_markup, content_markup;

  // The name line of a text or emoji message and the title of a voice message.
  static std::string NameLine(const msg_info& m);
  static std::string AudioTitle(const msg_info& m);

 protected:
  void CreateChild() override;
  void OnDraw() override;

 private:
  NodeRef bg_, name_, content_, horn_;
  std::unique_ptr<ChatMsgItemRecord> record_item;
};
