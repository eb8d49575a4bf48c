#pragma once
// ChatCtrl: the chat feature's controller. It owns the word filter, the chat model and the chat
// windows; turns the server's chat messages into stored lines (shown in the chat window, the HUD
// and floating notices); and sends the player's channel, private and big-face requests.
//
// A channel line is stored only when the server sends it back; a private line is echoed locally
// before its request goes out. With the channel's word check on, a typed channel text waits for
// the check's answer, which may only approve the text as asked (or with characters starred) for
// the channel asked: each answer is matched to its own request, and an answer that matches none
// is dropped.
//
// The file set: chat_ctrl.cpp (construction, windows and helpers), chat_ctrl_handlers.cpp (the
// server's messages), chat_ctrl_send.cpp (sending and the word check).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/random.h"
#include "game/chat/chat_data.h"
#include "game/common/base_controller.h"
#include "runtime/timer_quest.h"
#include "runtime/view/view_value.h"

class ChannelSelectView;
class ChatRecordMgr;
class ChatMsgInput;
class ChatFaceView;
class ChatFilter;
class ChatItemView;
class ChatOther;
class ChatView;
class EditBox;
class GmView;
struct SCChannelChatAck;
struct SCSystemTipsMsg;
struct SCPrivateChat;
struct SCVipFaceBroadcast;
struct SCMonsterNearBroadcast;
struct SCChatLevelLmt;
struct SCGuildSpeechState;
struct SCChatSpeechState;

// A player to chat with privately, as the lookup windows hand it over.
struct PrivateUserInfo {
  int64_t role_id = 0;
  std::string role_name;
  int sex = 0;
  int camp = 0;
  int prof = 0;
  std::string avatar_key_small;
  int level = 0;
};

class ChatCtrl : public BaseController, public Singleton<ChatCtrl> {
 public:
  // The HUD's invitation icons (MainuiCtrl:InvateTip, with MAINUI_TIP_TYPE kinds) and its horn
  // line (MainuiCtrl:OpenHorn): the HUD installs them while it lives; without them chat raises
  // no icon and shows no horn line. A count of 0 hides the kind's icons; the click callback
  // runs when the player taps the icon.
  using InvateTipFn = std::function<void(int tip_type, int count, std::function<void()> on_click)>;
  using OpenHornFn = std::function<void(const MsgInfoPtr& msg)>;
  static inline InvateTipFn HudInvateTip;
  static inline OpenHornFn HudOpenHorn;
  static constexpr int kTipChatPrivate = 12;  // MAINUI_TIP_TYPE.CHAT_PRIVATE
  static constexpr int kTipGuild = 24;        // MAINUI_TIP_TYPE.GUILD

  // The word check's GET; empty: the client's HttpClient. The callback gets the body and its
  // size (0 or less: failure). False when the request could not be issued.
  using HttpGetFn = std::function<bool(const std::string& url, std::function<void(const char* data, long size)> done)>;
  static inline HttpGetFn http_get;

  // A guild line raises the HUD's guild icon at most once in this many seconds.
  static constexpr double kGuildTipInterval = 60;
  // A word check without an answer by then is given up (the player is told).
  static constexpr double kWordCheckTimeout = 10;
  // The private send's report code.
  static constexpr int kPrivateReportCode = 20100;

  ChatCtrl();
  ~ChatCtrl() override;

  ChatData* GetData() const { return data_.get(); }
  ChatFilter* GetFilter() const { return chatFilter_.get(); }
  GmView* GetGmView() const { return gm_view_.get(); }
  ChatView* GetView() const { return view_.get(); }
  ChatFaceView* GetFaceView() const { return face_view_.get(); }
  ChatItemView* GetItemView() const { return item_view_.get(); }
  ChatOther* GetChatOther() const { return chatOther.get(); }

  // --- sending (chat_ctrl_send.cpp)
  // True when the text was taken: sent, or waiting for the word check.
  bool SendChannelChat(int type, const std::string& content, int content_type = CHAT_CONTENT_TYPE::TEXT,
                       const std::string& audio_name = "");
  bool SendPrivateChatMsg(int64_t to_uid, const std::string& to_name, const std::string& text,
                          int content_type = CHAT_CONTENT_TYPE::TEXT);
  void SendSingleChat(const std::string& target_name, const std::string& content, int content_type);
  void AddMyPrivate(const std::string& target_name, const std::string& content, int content_type);
  static void SendVipFaceReq(int vip_face_id);
  // A horn message (CSSpeakerChatReq) of the SPEAKER_TYPE kind: is_auto_buy false spends a horn
  // item of the bag, true the gold price. The server sends the horn line back on SPEAKER. False
  // when the request could not go out.
  bool SendCurrentTransmit(bool is_auto_buy, const std::string& speaker_msg, int content_type, int speaker_type);
  void SentChatFaceMsg(int emojiId);
  void SentPrivateChatFaceMsg(int emojiId);
  // A "/gm type:command" line of the chat input: the command goes out as a world line.
  bool SendGmCommand(const std::string& type, const std::string& command);
  size_t GetPendingWordCheckCount() const { return word_checks_.size(); }

  // --- system lines and partners (chat_ctrl.cpp)
  // time: Unix seconds; nothing: the server time.
  void AddSystemMsg(const std::string& content, std::optional<double> time = std::nullopt);
  void AddPrivateRequset(const std::string& role_name);
  void AddPrivateResponse(const PrivateUserInfo* user_info);
  bool IsOwns(int64_t from_uid) const;

  // --- windows and helpers (chat_ctrl.cpp); each forward to a window not built yet does
  // nothing but a debug line
  void Open(std::optional<int> tab_index = std::nullopt, const ViewValue& param = ViewValue());
  void OpenTransmitPopView();
  void ClaerChannelContent(int index);
  void OpenPrivate(int index);
  bool IsPrivateOpen() const;
  void OpenBlacklistView() {}
  void OpenAddBlacklistView() {}
  bool IsTransmitOpen() const;
  void OpenFace();
  void CloseFace();
  void OpenItem();
  void CloseItem();
  void GetMainRolePos();
  EditBox* GetEditTextByCurPanel();
  ChatMsgInput* GetChatInputView() const { return input_view_; }
  // The chat window hands its input row over when it has one (null: none).
  void SetChatInputView(ChatMsgInput* input) { input_view_ = input; }
  std::optional<int> GetChannel() const;
  void SetChatIndex(int index) { lastView = index; }
  int GetChatIndex() const { return lastView; }
  void ShowChatOther(bool isShow = true);
  std::string GetRandomContent();
  RandomSource& GetRandom() { return random_; }

 private:
  void RegisterAllProtocols();
  // --- handlers (chat_ctrl_handlers.cpp)
  void OnChannelChat(const SCChannelChatAck& msg);
  void OnSystemMsg(const SCSystemTipsMsg& msg);
  void OnPrivateChat(const SCPrivateChat& msg);
  void OnVipFaceBroadcast(const SCVipFaceBroadcast& msg);
  void OnMonsterNearBroadcast(const SCMonsterNearBroadcast& msg);
  void OnChatLevelLmt(const SCChatLevelLmt& msg);
  void OnSCGuildSpeechState(const SCGuildSpeechState& msg);
  void OnSCChatSpeechState(const SCChatSpeechState& msg);
  // A stored line's notices: the chat window's default flush and CHAT_CHANGE.
  void NotifyLine(const MsgInfoPtr& msg);
  // Whether one more server line of `channel` is taken in this frame: a channel keeps its last
  // MAX_CHANNEL_MSG_NUM lines, so a burst past that in one frame would only push out lines it
  // brought itself. The rest of the burst is dropped, with one log line naming `msg`.
  bool TakeBurstLine(int channel, const char* msg);

  // --- the channel word check (chat_ctrl_send.cpp)
  struct WordCheck {
    int seq = 0;
    int channel = 0;
    std::string text;
    ScopedQuest timeout;
  };
  void SendChatReq(int type, const std::string& content, int content_type, const std::string& audio_name);
  void StartWordCheck(int type, const std::string& content, const std::string& address);
  void OnWordCheckReply(int seq, const char* data, long size);
  void AbandonWordCheck(int seq);

  static void ShowNotice(const std::string& text);
  // The item tip for chat: the item's display form into the current input, its link
  // registered for the send.
  static void InsertChatItem(const ViewValue& item);
  static std::string ChatText(std::string_view key);

  // Members in the order the controller makes them; the chat window, the pickers, the channel
  // picker, the voice message manager and the quick input panel take their places as they come.
  std::unique_ptr<ChatFilter> chatFilter_;
  std::unique_ptr<ChatData> data_;
  std::unique_ptr<ChatView> view_;
  int lastView = 1;
  std::unique_ptr<ChatRecordMgr> record_mgr_;
  std::unique_ptr<ChannelSelectView> channel_select_view_;
  std::unique_ptr<ChatFaceView> face_view_;
  std::unique_ptr<ChatItemView> item_view_;
  std::unique_ptr<GmView> gm_view_;
  std::unique_ptr<ChatOther> chatOther;
  std::optional<double> guild_chat_time;
  // The server lines taken in the frame burst_frame_, by channel.
  long long burst_frame_ = -1;
  std::unordered_map<int, size_t> burst_lines_;

  ChatMsgInput* input_view_ = nullptr;
  std::vector<WordCheck> word_checks_;
  int word_check_seq_ = 0;
  RandomSource random_;
  // HTTP answers and timers check this before touching the controller.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
