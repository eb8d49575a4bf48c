#pragma once
// ChatMsgItemRecord: the small bubble that stands for a voice message inside a chat line: its
// length in seconds, an unread mark until it has been heard, and a sound icon that turns into a
// playing animation while it plays. A tap plays it. The bubble holds no sound: it attaches to
// the voice manager's controller of the message's file name (one reference while attached) and
// follows its start and end.
//
// The bubble owns its view. A render lends it to its rich text as an inline node element
// (GetViewHome), so re-parsing the line never destroys it; the view goes with the bubble.
#include <memory>
#include <string>

#include "platform/scene/node.h"

struct msg_info;
class ChatRecordController;
class InlineNodeHome;
class RichText;

class ChatMsgItemRecord {
 public:
  static constexpr float lyaout_w = 89, lyaout_h = 24;
  static constexpr int kPlayEffect = 3080;
  static constexpr double kPlayFrameTime = 0.4;

  explicit ChatMsgItemRecord(int show_type);
  ~ChatMsgItemRecord();
  ChatMsgItemRecord(const ChatMsgItemRecord&) = delete;
  ChatMsgItemRecord& operator=(const ChatMsgItemRecord&) = delete;

  Node* GetView() const;
  const std::shared_ptr<InlineNodeHome>& GetViewHome() const { return home_; }
  // Appends the bubble to the rich text as an inline element (and re-lays it).
  void AddTo(RichText* rich);
  void SetPosition(float x, float y);
  // 0 the player's own message, 1 another player's.
  void SetDirection(int direction);
  // Attaches to the voice record of the record's file name; nothing when the manager holds none.
  void SetData(const std::shared_ptr<msg_info>& record);
  void Restore();
  void ReleaseController();
  void OnPlayStart(ChatRecordController* controller);
  void OnPlayEnd(ChatRecordController* controller);
  void OnClickViewHandler();
  void StopRecordCallBack();
  void SetIsPlay(bool is_play);
  void SetShowPlayEff(bool is_play);

  int show_type = 0;
  bool is_play = false;
  int direction = 0;
  std::shared_ptr<ChatRecordController> controller;

  // What tests read.
  Node* GetUnreadMark() const { return unread_.get(); }
  Node* GetIdleIcon() const { return idle_.get(); }
  Node* GetPlayAnim() const { return play_anim_.get(); }
  std::string GetLengthText() const;

 private:
  std::shared_ptr<InlineNodeHome> home_;
  NodeRef bg_, unread_, idle_, length_, play_anim_;
  int start_handle_ = 0, end_handle_ = 0;
};
