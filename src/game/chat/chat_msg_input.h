#pragma once
// ChatMsgInput: the chat input object. It keeps the channel it sends to and, on the private
// channel, the partner it writes to; it owns the hidden voice record overlay and drives the
// one record state that every input shares (free, recording, uploading). A line that starts
// with "/gm" or "/cmd" is a developer command while the development setting is on; otherwise
// every line is ordinary chat.
//
// Recording goes through a recorder; this build installs none, so a start fails with the
// chat text RecordFail and nothing is recorded or sent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/chat/chat_data.h"
#include "platform/scene/node.h"
#include "runtime/timer_quest.h"

enum class TouchEventType;
class Button;
class EditBox;

// The microphone, as the input object uses it.
class ChatRecorder {
 public:
  virtual ~ChatRecorder() = default;
  // False when the recorder cannot start.
  virtual bool Start() = 0;
  // The recorded file's path; "" when nothing was recorded.
  virtual std::string Stop() = 0;
  virtual void Cancel() = 0;
  // Uploads the recorded file under `name` to the voice endpoint; `done` is called once with
  // whether it arrived. False when the upload cannot start (done is then never called).
  virtual bool Upload(const std::string& path, const std::string& name, std::function<void(bool ok)> done) = 0;
};

class ChatMsgInput {
 public:
  enum class RecordState { Free, Recording, Uploading };
  static constexpr int Record_Second = 8;
  static constexpr int kMinTenths = 10;
  // The recorder every input uses; null: none (recording fails).
  static inline ChatRecorder* recorder = nullptr;
  static RecordState GetRecordState() { return record_state_; }

  ChatMsgInput() = default;
  ChatMsgInput(float x, float y, float w, float h, std::function<void()> send_callback);
  ~ChatMsgInput();
  ChatMsgInput(const ChatMsgInput&) = delete;
  ChatMsgInput& operator=(const ChatMsgInput&) = delete;

  // What a typed line came to: kept in the edit box, taken without a send (the box is cleaned,
  // no cooldown, no callback), or handed over (cleaned, cooldown, callback).
  enum class TextOutcome { Keep, Clean, Sent };
  // The text road of a row on `channel` with the private partner (id, name). Lines beginning
  // with "/gm" or "/cmd" are developer commands only while the development setting is on.
  static TextOutcome SendText(int channel, int64_t private_role_id, const std::string& private_role_name,
                              const std::string& text);
  // The road without a partner; true when the line was taken (cleaned or sent).
  static bool SendTextMsg(int channel_type, const std::string& text) {
    return SendText(channel_type, 0, "", text) != TextOutcome::Keep;
  }

  // The send button's action: the edit box's text down the text road on the row's channel and
  // partner; a taken line cleans the input, a handed-over one also starts the cooldown and
  // runs the send callback.
  void SendTextMsg();
  // Empties the edit box and drops the pending inline tokens.
  void CleanInput();
  // The send cooldown of the row's channel (WORLD and CAMP only).
  void SetCdTime();

  // The input's node (built by the sized constructor); the caller adds it where it shows.
  std::unique_ptr<Node> TakeView() { return std::move(own_); }
  Node* GetView() const { return view_.get(); }
  // The hidden record overlay inside the input's node.
  void CreateRecordState(float x, float y, float w, float h, bool has_bg);
  Node* GetRecordStateView() const { return record_view_.get(); }
  // A touch on a hold-to-talk button: began starts, moved off cancels, ended sends, any other
  // event cancels. A given channel becomes the send channel.
  void OnBtnTouch(std::optional<int> channel, TouchEventType event_type, bool inside = true);

  int GetChannel() const { return channel_; }
  // The send channel; the edit box's placeholder follows.
  void SetChannel(int channel);
  // The private partner: (role id, role name); (0, "") when none is chosen.
  std::pair<int64_t, std::string> GetPrivateRoleId() const { return {private_role_id_, private_role_name_}; }
  void SetPrivateRole(int64_t role_id, std::string name) {
    private_role_id_ = role_id;
    private_role_name_ = std::move(name);
    UpdatePlaceholder();
  }
  // The private partner's name (the role id stays); the placeholder follows.
  void SetPrivateRoleName(const std::string& name);
  // The placeholder text: on the private channel with a partner "InPutdefTxt2" with the name,
  // else "InPutdefTxt" with the channel's name ("" when it has none) and level (0 likewise).
  std::string PlaceholderText() const;

  // The chat window's controls, each optional: the send button at (x, y), the edit box with the
  // quick-panel button, the hold-to-talk record button. They share one inner layout of the
  // row's size.
  void CreateSendBtn(float x, float y);
  void CreateInputEdit();
  void CreateRecordBtn();
  EditBox* GetInputEdit() const;
  Button* GetSendBtn() const;
  Button* GetChatBagBtn() const;
  Button* GetRecordBtn() const;

 private:
  void StartRecord();
  void FinishRecord(bool is_send);
  void OnRecordTick();
  void OnUploaded(bool ok, const std::string& name);
  Node* Inner();
  void UpdatePlaceholder();
  static void Notice(std::string_view key);

  static inline RecordState record_state_ = RecordState::Free;
  int channel_ = CHANNEL_TYPE::NEAR;
  int64_t private_role_id_ = 0;
  std::string private_role_name_;
  std::function<void()> send_callback_;
  std::unique_ptr<Node> own_;
  NodeRef view_, record_view_, record_time_;
  NodeRef inner_, edit_input_, btn_send_, btn_chat_bag_, record_btn_view_;
  float w_ = 0, h_ = 0;
  // The channel a recording started on: its voice line goes there, whatever tab shows when the
  // upload answers, and the cooldown follows it.
  int record_channel_ = CHANNEL_TYPE::NEAR;
  bool owns_record_ = false;  // this input started the running recording
  bool uploading_ = false;    // this input waits for its upload
  double record_start_time_ = 0;
  int remain_ = 0;
  ScopedQuest record_timer_;
  // Cleared when the input goes, so an upload that ends later reaches no dead input.
  std::shared_ptr<ChatMsgInput*> alive_ = std::make_shared<ChatMsgInput*>(this);
};
