#pragma once
// ChatMsgInput: the chat input row. The chat window builds one with all its controls (edit box,
// send button, quick-panel button, hold-to-talk button, record-state panel) and sets its send
// channel and private partner as tabs and partners change; the HUD chat bar builds one with only
// the record-state panel and drives its recordings through OnBtnTouch with the channel of the
// icon the player holds.
//
// Text goes through SendTextMsg: the send rules, the message formatting and the hand-over to
// ChatCtrl. A line that starts with "/gm" or "/cmd" is a developer command only while the
// development setting is on; otherwise it is ordinary chat.
//
// Voice: one recording runs in the client at a time (`record_state`, shared by every row). The
// microphone is AudioManager's media recorder (StartMediaRecord / StopMediaRecord). The file is
// uploaded to the voice file server (ChatRecordMgr::GetUrlSoundPath) with the sign-in credential
// in request headers, and the voice line goes out only once the server has the file. The build
// variant that records through a real-time voice kit (NEW_USE_YAYA_SDK) is not built: the flag
// is forced off at start, so the media recorder is the only road. On the desktop without the
// recorder stand-in (setting media_recorder_stand_in) the recorder yields no file, so every
// recording ends with the RecordFail notice.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/chat/chat_data.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

// The recording state of the rows (one recording in the client at a time).
enum class RecordState { Free = 0, Recording = 1, Uploading = 2 };
// The upload states of pending voice messages (the voice message manager's).
enum class UpdateState { Ready = 0, Uploading = 1, Complete = 2, Error = 3 };

class ChatMsgInput : public BaseRender {
 public:
  using RecordState = ::RecordState;
  // The longest recording, in seconds.
  static constexpr int Record_Second = 8;
  // Recordings shorter than this many tenths of a second are refused.
  static constexpr int kMinTenths = 10;
  // The request headers a voice upload names its account and carries its sign-in credential in.
  static constexpr const char* kVoiceAccountHeader = "X-Voice-Account";
  static constexpr const char* kVoiceCredentialHeader = "X-Voice-Credential";
  // Shared by every row.
  static inline RecordState record_state = RecordState::Free;
  static RecordState GetRecordState() { return record_state; }

  // A row without a size (tests, rows that only forward).
  ChatMsgInput();
  // The row's root at (x, y), w × h; send_callback runs after each text or voice message is
  // handed over.
  ChatMsgInput(float x, float y, float w, float h, std::function<void()> send_callback);
  ~ChatMsgInput() override;

  // What a typed line came to: kept in the edit box, taken without a send (the box is cleaned,
  // no cooldown, no callback), or handed over (cleaned, cooldown, callback).
  enum class TextOutcome { Keep, Clean, Sent };
  // The text road of a row on `channel` with the private partner (id, name).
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

  // The builders, each optional. The send button at (x, y); the edit box with the quick-panel
  // button; the hold-to-talk button. The three share one inner layout of the row's size.
  void CreateSendBtn(float x, float y);
  void CreateInputEdit();
  void CreateRecordBtn();
  // The record-state panel, hidden until a recording starts; has_bg: a black background at
  // opacity 128.
  void CreateRecordState(float x = 150, float y = 150, float w = 260, float h = 208, bool has_bg = false);
  EditBox* GetInputEdit() const { return edit_input.as<EditBox>(); }
  Button* GetSendBtn() const { return btn_send.as<Button>(); }
  Button* GetChatBagBtn() const { return btn_chat_bag.as<Button>(); }
  Button* GetRecordBtn() const { return record_btn_view.as<Button>(); }
  Node* GetRecordStateView() const { return record_state_view.get(); }

  // A record touch: began starts, moved off the button (inside false) finishes without sending,
  // ended finishes and sends, cancelled finishes without sending. A given channel first becomes
  // the send channel.
  void OnBtnTouch(std::optional<int> channel, TouchEventType event_type, bool inside = true);

  // The send channel (−1 until one is set); the edit box's placeholder follows.
  int GetChannel() const { return curr_send_channel; }
  void SetChannel(int channel);
  // The private partner's name; the placeholder follows.
  void SetPrivateRoleName(const std::string& name);
  // The private partner (id and name); the chat controller's face sends and tests set both.
  void SetPrivateRole(int64_t role_id, std::string name);
  // (role id, role name); (0, "") when none is chosen.
  std::pair<int64_t, std::string> GetPrivateRoleId() const { return {private_role_id, private_role_name}; }
  // On the private channel with a partner "InPutdefTxt2" with the name, else "InPutdefTxt" with
  // the channel's name ("" when it has none) and level (0 likewise).
  std::string PlaceholderText() const;

  // The file name and upload address of the last recording.
  const std::string& GetSoundName() const { return sound_name; }
  const std::string& GetSoundUrl() const { return sound_url; }

 private:
  void StartRecord();
  void FinishRecord(bool is_send);
  void OpenRecordState();
  void CloseRecordState();
  void OnRecordTick();
  void OnUploaded(long size, const std::string& path, const std::string& name);
  void SendVoice(const std::string& name);
  Node* Inner();
  void UpdatePlaceholder();
  static void Notice(std::string_view key);

  int curr_send_channel = -1;
  std::string private_role_name;
  int64_t private_role_id = 0;
  std::function<void()> send_callback;
  double record_start_time = 0;
  ScopedQuest record_timer;
  int record_tick_count = 0;
  std::string sound_name, sound_url;
  float width_ = 0, height_ = 0;
  NodeRef inner_, edit_input, btn_send, btn_chat_bag, record_btn_view;
  NodeRef record_state_view, text_record_state;
  std::vector<NodeRef> line_list;
  // Where a recording goes: the channel and partner of its start, whatever tab shows when the
  // upload answers; the cooldown follows that channel.
  int record_channel_ = -1;
  int64_t record_role_id_ = 0;
  std::string record_role_name_;
  bool owns_record_ = false;  // this row started the running recording
  bool uploading_ = false;    // this row waits for its upload
  // Cleared when the row goes, so an upload that answers later reaches no dead row.
  std::shared_ptr<ChatMsgInput*> alive_ = std::make_shared<ChatMsgInput*>(this);
};
