#pragma once
// ChatItemMainUIRender: one message of the chat window's lists. A sender's message takes the
// bubble style: portrait with head frame, a title line (channel and sender) and the text in
// the sender's cosmetic bubble; system and private messages, and messages without a sender that
// are not the player's own, take the compact style: one rich-text line. An emoji message shows
// the emoji's animation instead of a text bubble; a voice message keeps the bubble geometry.
//
// All player text reaches the markup through ChatMarkup, so it shows as written.
#include <memory>
#include <string>

#include "game/chat/chat_msg_render.h"

class RichText;
class ImageView;
class AnimateSprite;
class ChatMsgItemRecord;

class ChatItemMainUIRender : public ChatMsgRender {
 public:
  static constexpr float DefH = 100;
  static constexpr float kFontSize = 16;
  static constexpr float kVoiceFontSize = 18;
  static constexpr int kHornEffect = 915;
  static constexpr double kEmojiFrameTime = 0.15;

  ChatItemMainUIRender(ChatListCore* list, float width);
  ~ChatItemMainUIRender() override;

  // The click on a face in the text does nothing here.
  void ClickFace(int /*face_id*/) {}

  RichText* rich_content() const;
  RichText* rich_title() const;
  Node* horn_effect() const { return horn_.get(); }
  ImageView* head_frame() const;
  ImageView* role_head() const;
  ImageView* job_mark() const;
  ImageView* head_ornament() const;
  ImageView* cool_bubble() const;
  AnimateSprite* emoji_anim() const;
  // The voice bubble, made on the first voice message and kept.
  ChatMsgItemRecord* GetRecordItem() const { return record_item.get(); }

  float max_text_w = 0;
  bool bIsNewChatPanel = true;
  bool is_show_bubble = true;
  std::string _currContent;
  // The markup last given to the title and the content (what the player sees, for tests).
  std::string title_markup, content_markup;

 protected:
  void CreateChild() override;
  void OnDraw() override;

 private:
  void FlushChatBubble();
  void ParseContent();
  void UpdataLayout();
  void UpDataChatRecordLayout() {}
  ImageView* EnsureImage(NodeRef& ref, int z, bool scale9);

  NodeRef content_, title_, horn_;
  NodeRef head_frame_, role_head_, job_mark_, head_ornament_, bubble_, emoji_;
  bool emoji_ok_ = false;
  std::unique_ptr<ChatMsgItemRecord> record_item;
};
