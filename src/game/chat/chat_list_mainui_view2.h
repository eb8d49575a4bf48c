#pragma once
// ChatListMainUIView2: the HUD chat bar's preview list, a vertical scroll of chat rows
// (ChatItemMainUIRender2), centred, margin 5, 8 pixels between rows. A row keeps the message
// it shows and redraws only when it is given another message (by id), so the chat window's
// refresher (ChatView::UpdateContentListView) can move the oldest rows to the end and reuse
// them for the newest messages.
//
// The list node belongs to the parent it is added to; the list object keeps a weak handle and
// its rows (plain objects that hold handles to their nodes).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/chat/chat_data.h"
#include "platform/scene/node.h"

class RichText;
class ScrollView;

class ChatItemMainUIRender2 {
 public:
  static constexpr float kMinHeight = 20;
  static constexpr float kFontSize = 16;
  static constexpr float kVoiceFontSize = 18;
  static constexpr float kHornIndent = 25;
  static constexpr int kHornEffect = 915;
  static constexpr int kCrossBattleChannel = 10000;

  // Whether the role stands in the cross-server battlefield, whose rows carry that channel's
  // label; the HUD installs it (the battle controller sits above chat). Empty: never.
  static inline std::function<bool()> in_cross_battlefield;

  explicit ChatItemMainUIRender2(float w);
  ChatItemMainUIRender2(const ChatItemMainUIRender2&) = delete;
  ChatItemMainUIRender2& operator=(const ChatItemMainUIRender2&) = delete;

  // The row's node (owned by the list once added).
  std::unique_ptr<Node> TakeView() { return std::move(own_); }
  Node* GetView() const { return view_.get(); }
  RichText* GetRichText() const;
  // Redraws only when the message differs (by id) from the one shown.
  void SetData(const MsgInfoPtr& msg);
  const MsgInfoPtr& GetData() const { return data_; }
  float GetHeight() const;
  int GetDrawCount() const { return draw_count_; }

  // The row's markup: channel label, sender (escaped) and content (escaped), as the row draws
  // it. Player names and texts are escaped, so they never become links or buttons.
  static std::string BuildText(const msg_info& msg);
  // "[" + channel name + "]", or the channel's image text of the chat texts; in the cross-server
  // battlefield the battlefield's label.
  static std::string ChannelLabel(int channel_type);

 private:
  void Draw();

  float width_;
  std::unique_ptr<Node> own_;
  NodeRef view_;
  NodeRef rich_;
  NodeRef horn_effect_;
  MsgInfoPtr data_;
  int draw_count_ = 0;
};

class ChatListMainUIView2 {
 public:
  static constexpr float kMargin = 5;
  static constexpr float kItemGap = 8;

  ChatListMainUIView2() = default;
  ~ChatListMainUIView2();
  ChatListMainUIView2(const ChatListMainUIView2&) = delete;
  ChatListMainUIView2& operator=(const ChatListMainUIView2&) = delete;

  // Builds the list node; take it with TakeView and add it where it shows.
  void Create(float x, float y, float w, float h);
  std::unique_ptr<Node> TakeView() { return std::move(own_); }
  ScrollView* GetView() const;

  // One row per message, in order; rows are reused by position.
  void SetDataList(const std::vector<MsgInfoPtr>& list);
  // Moves n rows from the front to the end, keeping their messages.
  void MoveFrontToLast(int n);
  void SetIsSuoping(bool lock) { suoping_ = lock; }
  bool IsSuoping() const { return suoping_; }
  int GetCount() const { return count_; }
  // Rows from 0; null past the count.
  ChatItemMainUIRender2* GetItemAt(int index) const;
  bool IsPressed() const;
  // Lays the rows out again and shows the bottom.
  void RefreshJumpToBottom();
  // Moves the content down by dy (the newest row scrolls in from below).
  void MoveContentDown(float dy);

 private:
  void Layout();

  float width_ = 0, height_ = 0;
  std::unique_ptr<Node> own_;
  NodeRef view_;
  std::vector<std::unique_ptr<ChatItemMainUIRender2>> rows_;  // the first count_ are shown
  int count_ = 0;
  bool suoping_ = false;
};
