#pragma once
// ChatMsgRender: what the chat message renders share. A render shows one message record; it
// draws (OnDraw) only when it is given a record whose id differs from the one shown, so a list
// that is fed its channel again and again re-draws only what changed. Ids start at 1, so the
// first record always draws. Messages show no selection highlight.
#include <memory>
#include <string>

#include "game/chat/chat_data.h"
#include "runtime/ui/base_render.h"

class ChatListCore;

class ChatMsgRender : public BaseRender {
 public:
  ChatMsgRender(ChatListCore* list, float width, float def_h);

  void SetData(const MsgInfoPtr& msg) {
    msg_ = msg;
    Flush();
  }
  const MsgInfoPtr& GetMsg() const { return msg_; }
  int64_t GetMsgId() const { return msg_id; }
  bool IsAudio() const;
  bool IsEmoji() const;
  // The record's sender is the main role.
  bool IsOwn() const;
  // Times the render drew a record.
  int GetDrawCount() const { return draw_count_; }

  ChatListCore* list_view = nullptr;
  float layout_w = 0;
  float layout_h = 0;
  int64_t msg_id = 0;

 protected:
  void OnFlush() final;
  void CreateSelectEffect() override {}
  virtual void OnDraw() = 0;
  // Sizes the render to (layout_w, h) and tells the list, when h differs from layout_h.
  void SetLayoutHeight(float h, float shown_h);

  MsgInfoPtr msg_;

 private:
  int draw_count_ = 0;
};

// "[" + the channel's name + "]" ("[]" for a channel without one); inside the cross-server
// battlefield every message takes the battlefield's name.
std::string ChatChannelPrefix(int channel_type);
// The channel's colour, or white when it has none.
Color3B ChatChannelColor(int channel_type);
