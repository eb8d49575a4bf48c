/*
 * Runs the chat input row, which sends typed text and held-to-record voice messages. SendTextMsg
 * hands the box's text to SendText and clears the box, starts the cooldown or does neither,
 * depending on the outcome. Voice passes from StartRecord through FinishRecord to OnUploaded while
 * record_state goes from Free to Recording, Uploading and back to Free. That state is shared
 * between rows, so owns_record_ and uploading_ mark the row that has to release it. Timer and
 * upload callbacks reach the row through a weak alive_ pointer, because they may fire after it is
 * gone.
 */
#include "game/chat/chat_msg_input.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/audio/audio_manager.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_record_mgr.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/common_struct.h"
#include "game/common/dev_access.h"
#include "game/common/res_path.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/login/agent_adapter.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/status.h"
#include "runtime/time_service.h"

namespace {
// The level bars of the record-state panel, shortest first, one above the other.
constexpr float kLineWidths[] = {38, 51, 64, 77};
// Has to equal the number of entries in kLineWidths, which CreateRecordState indexes up to this
// count.
constexpr int kLineCount = 4;
// The panel's ticks: one at once, then one a second; the recording ends long before the last.
constexpr int kMaxRecordTicks = 100;
constexpr float kRecordFontSize = 26;

// Whole server seconds for the names of recordings, 0 while there is no time service.
int64_t ServerSeconds() {
  return TimeService::Instance ? static_cast<int64_t>(std::floor(TimeService::Instance->GetServerTime())) : 0;
}

// Seconds since `start` on the frame clock. The timer fires on the frame that reaches its due
// time, and sums of frame steps land a hair below whole seconds; the small allowance keeps the
// eighth tick from reading 7.999... and running a ninth second.
double Elapsed(double start) { return Status::NowTime - start + 1e-6; }

int64_t MainRoleId() { return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().role_id : 0; }

// Only these two channels start a cooldown after a send.
bool IsCooledChannel(int channel) { return channel == CHANNEL_TYPE::WORLD || channel == CHANNEL_TYPE::CAMP; }

// A "/gm" line: "/gm<anything> <type>:<command>". The type is what lies between the first blank
// and the first colon, empty when the colon comes first; without a blank or a colon nothing goes.
void RunGmLine(const std::string& text) {
  const size_t blank = text.find(' ');
  const size_t colon = text.find(':');
  if (blank == std::string::npos || colon == std::string::npos) return;
  // "/gm item:5 1" has its blank at 3 and its colon at 8, so the type is "item" and the command "5
  // 1". In "/gm:a b" the colon comes first: the type is empty and the command is "a b".
  const std::string type = colon > blank ? text.substr(blank + 1, colon - blank - 1) : std::string();
  SysMsgCtrl::SendGmCommand(type, text.substr(colon + 1));
}
}  // namespace

ChatMsgInput::ChatMsgInput() { GetView()->setTouchEnabled(false); }

// The size is kept because the controls are made later and placed from it. The callback runs after
// a text or voice message has gone out, not after a refused one.
ChatMsgInput::ChatMsgInput(float x, float y, float w, float h, std::function<void()> callback)
    : send_callback(std::move(callback)), width_(w), height_(h) {
  // The row is a frame for its controls: touches between them reach what lies below.
  GetView()->setTouchEnabled(false);
  SetPosition(x, y);
  SetContentSize(Size(w, h));
}

// The pointer behind alive_ is cleared first, so a tick or upload answer that arrives during the
// teardown finds no row to call.
ChatMsgInput::~ChatMsgInput() {
  *alive_ = nullptr;
  record_timer.Reset();
  // A recording or upload this row started ends with it, so the shared state never stays taken.
  if (owns_record_ && record_state == RecordState::Recording && AudioManager::Instance)
    AudioManager::Instance->StopMediaRecord();
  // An upload may still finish later, but its callback no longer reaches this row, so the state
  // has to be released here.
  if (owns_record_ || uploading_) record_state = RecordState::Free;
}

// Falls back twice: without text tables the key itself is the message, and without the system
// message control the message goes to the log.
void ChatMsgInput::Notice(std::string_view key) {
  const std::string text = Language::Instance ? Language::Instance->Text("Chat", key) : std::string(key);
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
  else Log("[ChatMsgInput] ", text);
}

// ---- channel, partner, placeholder

void ChatMsgInput::SetChannel(int channel) {
  curr_send_channel = channel;
  UpdatePlaceholder();
}

void ChatMsgInput::SetPrivateRoleName(const std::string& name) {
  private_role_name = name;
  UpdatePlaceholder();
}

void ChatMsgInput::SetPrivateRole(int64_t role_id, std::string name) {
  private_role_id = role_id;
  private_role_name = std::move(name);
  UpdatePlaceholder();
}

// A private chat with a known partner shows the partner's name. Other cases, a private chat
// without a partner included, show the channel's name and its level from CHANNEL_LV, 0 if it has
// none.
std::string ChatMsgInput::PlaceholderText() const {
  if (!Language::Instance) return {};
  if (curr_send_channel == CHANNEL_TYPE::PRIVATE && !private_role_name.empty())
    return Language::Instance->Format("Chat", "InPutdefTxt2", private_role_name);
  const std::string name = Language::Instance->TextAt({"Chat", "Channel", curr_send_channel});
  return Language::Instance->Format("Chat", "InPutdefTxt", name, CHANNEL_LV::Get(curr_send_channel).value_or(0));
}

void ChatMsgInput::UpdatePlaceholder() {
  if (EditBox* edit = GetInputEdit()) edit->setPlaceHolder(PlaceholderText());
}

// ---- controls

Node* ChatMsgInput::Inner() {
  if (Node* n = inner_.get()) return n;
  Node* root = GetView();
  if (!root) return nullptr;
  inner_ = NodeRef(root->addChild(XUI::CreateLayout(0, 0, width_, height_)));
  return inner_.get();
}

void ChatMsgInput::CreateSendBtn(float x, float y) {
  Node* inner = Inner();
  // A call while the button exists changes nothing. The other Create methods keep the same rule,
  // so repeated calls make no duplicates.
  if (!inner || btn_send.get()) return;
  auto btn = XUI::CreateButton(x, y, 90, 46, Language::Instance ? Language::Instance->Text("Chat", "Send", "发送") : "发送",
                               ResPath::GetFChat("btn_send"));
  btn->setName("btn_send");
  Button* raw = inner->addChild(std::move(btn), 2);
  XUI::AddClickEventListener(raw, [this] { SendTextMsg(); }, true);
  btn_send = NodeRef(raw);
}

void ChatMsgInput::CreateInputEdit() {
  Node* inner = Inner();
  if (!inner || edit_input.get()) return;
  auto bag = XUI::CreateButton(6, (height_ - 44) / 2, 44, 44, "", ResPath::GetFChat("btn_chat_bag"));
  bag->setName("btn_chat_bag");
  btn_chat_bag = NodeRef(inner->addChild(std::move(bag), 2));
  // The 150 left free at the right is where CreateRecordBtn places its button. In a row 600 wide
  // the box is 394 wide, and 56 + 394 gives 450, that button's x.
  auto edit = XUI::CreateEditBox(56, (height_ - 40) / 2, width_ - 56 - 150, 40, CHAT_FONT_SIZE);
  edit->setName("edit_input");
  edit->setPlaceHolder(Language::Instance ? Language::Instance->Text("Chat", "PleaseInput") : std::string());
  edit->setPlaceholderFontColor(Color4B{0x8E, 0x75, 0x53, 255});
  // Finishing the edit cuts the text to the box's length in text units.
  edit->registerScriptEditBoxHandler(
      [](EditBox* box, const std::string& e_type) { ChatData::ExamineEditTextNum(box, CHAT_EDIT_MAX, e_type); });
  edit_input = NodeRef(inner->addChild(std::move(edit), 1));
}

void ChatMsgInput::CreateRecordBtn() {
  Node* inner = Inner();
  if (!inner || record_btn_view.get()) return;
  auto btn = XUI::CreateButton(width_ - 150, (height_ - 44) / 2, 50, 44, "", ResPath::GetFChat("btn_record"));
  btn->setName("btn_record");
  btn->addTouchEventListener([this](Widget* w, TouchEventType type) {
    // Only a move can count as outside, tested at the finger's present position; the other events
    // pass as inside.
    const bool inside = type != TouchEventType::MOVED || w->hitTestWidget(w->getTouchMovePosition());
    // No channel is given, so the row's current one stays in use.
    OnBtnTouch(std::nullopt, type, inside);
  });
  record_btn_view = NodeRef(inner->addChild(std::move(btn), 2));
}

// The panel hangs on the view itself, not on the inner layer, and its z-order of 10 puts it above
// the controls. It stays hidden until OpenRecordState shows it.
void ChatMsgInput::CreateRecordState(float x, float y, float w, float h, bool has_bg) {
  Node* parent = GetView();
  if (!parent || record_state_view.get()) return;
  auto layout = XUI::CreateLayout(x, y, w, h);
  layout->setName("record_state_view");
  if (has_bg) {
    layout->setBackGroundColorEnabled(true);
    layout->setBackGroundColor({0, 0, 0});
    layout->setBackGroundColorOpacity(128);
  }
  layout->addChild(XUI::CreateImageView(w / 2, h / 2, ResPath::GetFChat("chat_record_bg")));
  // The bars are stored from the shortest up, because OnRecordTick lights them by index.
  line_list.clear();
  for (int i = 0; i < kLineCount; ++i) {
    auto bar = XUI::CreateImageViewScale9(w / 2 + 20, h / 2 - 30 + 16.0f * static_cast<float>(i), kLineWidths[i], 10,
                                          ResPath::GetFChat("record_level"));
    bar->setAnchorPoint({0, 0.5f});
    bar->setName("line_" + std::to_string(i + 1));
    bar->setVisible(false);
    line_list.emplace_back(layout->addChild(std::move(bar), 1));
  }
  const std::string tips = Language::Instance ? Language::Instance->Text("Chat", "RecordTips") : std::string();
  layout->addChild(XUI::CreateText(0, 20, w, 30, TextHAlign::Center, tips, kRecordFontSize), 1);
  auto time_text = XUI::CreateText(0, 56, w, 30, TextHAlign::Center, "", kRecordFontSize);
  time_text->setName("text_record_state");
  text_record_state = NodeRef(layout->addChild(std::move(time_text), 1));
  layout->setVisible(false);
  record_state_view = NodeRef(parent->addChild(std::move(layout), 10));
}

// ---- text

void ChatMsgInput::SendTextMsg() {
  EditBox* edit = GetInputEdit();
  if (!edit) return;
  // Keep leaves the text for another try. Clean empties the box without cooldown or callback, as
  // after a console line. Sent does all three.
  const TextOutcome outcome = SendText(curr_send_channel, private_role_id, private_role_name, edit->getText());
  if (outcome == TextOutcome::Keep) return;
  CleanInput();
  if (outcome != TextOutcome::Sent) return;
  SetCdTime();
  if (send_callback) send_callback();
}

// Clears the box and the input held in ChatData together, so neither outlives the other.
void ChatMsgInput::CleanInput() {
  if (EditBox* edit = GetInputEdit()) edit->setText("");
  if (ChatData::Instance) ChatData::Instance->ClearInput();
}

void ChatMsgInput::SetCdTime() {
  if (IsCooledChannel(curr_send_channel) && ChatData::Instance)
    ChatData::Instance->SetChannelCdEndTime(curr_send_channel);
}

// Runs its checks in a fixed order, and the first that fails decides both the notice and the
// outcome. Channel and partner come in as arguments instead of being read from the row.
ChatMsgInput::TextOutcome ChatMsgInput::SendText(int channel, int64_t role_id, const std::string& role_name,
                                                 const std::string& text) {
  // Console lines come before the chat checks, so they run even while a channel cools down or chat
  // is not up. With the developer tools off, a line starting with "/gm" is ordinary text.
  if (DevToolsEnabled()) {
    if (text.starts_with("/gm")) {
      RunGmLine(text);
      return TextOutcome::Clean;
    }
    if (text.starts_with("/cmd")) {
      // Only a console command registered by name runs; the rest of the line is its argument.
      const size_t blank = text.find(' ');
      if (blank != std::string::npos && ClientCmdCtrl::Instance) ClientCmdCtrl::Instance->Cmd(text.substr(blank + 1));
      // The line is cleared even when no command ran, for instance when it had no blank.
      return TextOutcome::Clean;
    }
  }
  ChatData* data = ChatData::Instance;
  if (!ChatCtrl::Instance || !data) return TextOutcome::Keep;
  // A private chat needs a partner's name instead of a channel record, and no cooldown is tested
  // for it.
  if (channel == CHANNEL_TYPE::PRIVATE) {
    if (role_name.empty()) {
      Notice("CorrentObj");
      return TextOutcome::Keep;
    }
  } else {
    const ChatChannel* rec = data->GetChannel(channel);
    // A cooling channel refuses without a notice. With cd_end_time at 105, a send at 100 is
    // refused and one at 105 goes on.
    if (!rec || rec->cd_end_time > Status::NowTime) return TextOutcome::Keep;
    if (channel == CHANNEL_TYPE::SYSTEM) {
      Notice("NoChatChannel");
      return TextOutcome::Clean;
    }
  }
  if (text.empty()) {
    Notice("NilContent");
    return TextOutcome::Keep;
  }
  // The size is in bytes, so a Chinese character in UTF-8 counts as three. A text of exactly the
  // limit is already refused.
  if (text.size() >= COMMON_CONSTS::MAX_CHAT_MSG_LEN) {
    Notice("ContentToLong");
    return TextOutcome::Keep;
  }
  if (!ChatData::ExamineEditText(data->input_tokens, text, 0)) return TextOutcome::Keep;
  // The message is built from the typed text and the stored tokens together, so it gets its own
  // test for emptiness after the one on the raw text.
  const std::string msg = ChatData::FormattingMsg(data->input_tokens, text, CHAT_CONTENT_TYPE::TEXT);
  if (msg.empty()) {
    Notice("NilContent");
    return TextOutcome::Keep;
  }
  // Private messages keep their target everywhere. In the cross-server battlefield the others go
  // out on the world channel, whichever channel was chosen.
  if (channel == CHANNEL_TYPE::PRIVATE) {
    ChatCtrl::Instance->SendPrivateChatMsg(role_id, role_name, msg, CHAT_CONTENT_TYPE::TEXT);
  } else if (CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInBattlefieldScene()) {
    ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, msg, CHAT_CONTENT_TYPE::TEXT);
  } else {
    ChatCtrl::Instance->SendChannelChat(channel, msg, CHAT_CONTENT_TYPE::TEXT);
  }
  return TextOutcome::Sent;
}

// ---- voice

void ChatMsgInput::OnBtnTouch(std::optional<int> channel, TouchEventType event_type, bool inside) {
  if (channel) curr_send_channel = *channel;
  switch (event_type) {
    case TouchEventType::BEGAN:
      StartRecord();
      break;
    case TouchEventType::MOVED:
      // Sliding off the button cancels at once; the later release finds nothing to finish.
      if (!inside) FinishRecord(false);
      break;
    case TouchEventType::ENDED:
      FinishRecord(true);
      break;
    case TouchEventType::CANCELED:
      FinishRecord(false);
      break;
  }
}

void ChatMsgInput::StartRecord() {
  if (!ChatData::ExamineChannelRule(curr_send_channel)) return;
  if (curr_send_channel == CHANNEL_TYPE::PRIVATE) {
    Notice("PrivateNotChat");
    return;
  }
  // One recording or upload at a time: a press during either is ignored without a notice.
  if (record_state != RecordState::Free) return;
  // The final name includes the length, which is not known yet, so FinishRecord forms a new one.
  const std::string provisional = FormatText("sound_%s_%s", ServerSeconds(), MainRoleId());
  if (!AudioManager::Instance || !AudioManager::Instance->StartMediaRecord(provisional)) {
    Notice(IS_IOS ? "NotRecordPermissionIOS" : "RecordFail");
    return;
  }
  record_state = RecordState::Recording;
  owns_record_ = true;
  // The target is fixed at the start of the recording, so switching the channel or partner before
  // the upload ends does not redirect the message.
  record_channel_ = curr_send_channel;
  record_role_id_ = private_role_id;
  record_role_name_ = private_role_name;
  record_start_time = Status::NowTime;
  // Has to come last: it runs a first tick at once, which reads record_start_time and can end the
  // recording.
  OpenRecordState();
}

void ChatMsgInput::OpenRecordState() {
  Node* view = record_state_view.get();
  // A visible panel means the ticks are already running, so no second timer is started. A row
  // without a panel still gets the timer, because the ticks also enforce the time limit.
  if (view && view->isVisible()) return;
  if (view) view->setVisible(true);
  record_tick_count = 0;
  std::weak_ptr<ChatMsgInput*> alive = alive_;
  record_timer = ScopedQuest(GlobalTimerQuest::AddTimesTimer(
      [alive] {
        if (auto self = alive.lock(); self && *self) (*self)->OnRecordTick();
      },
      1, kMaxRecordTicks));
  // Shows the first bar and the full time at once, ahead of the timer's first call a second later.
  OnRecordTick();
}

// Can run inside the timer's own callback, since OnRecordTick calls FinishRecord when the time is
// up.
void ChatMsgInput::CloseRecordState() {
  if (Node* view = record_state_view.get()) view->setVisible(false);
  record_timer.Reset();
}

void ChatMsgInput::OnRecordTick() {
  // Runs 1, 2, 3, 4 and then 1 again: count 0 lights one bar, count 3 all four, count 4 one. The
  // count drives only the bars; the time left comes from the clock.
  const int lit = record_tick_count % kLineCount + 1;
  ++record_tick_count;
  for (int i = 0; i < static_cast<int>(line_list.size()); ++i)
    if (Node* bar = line_list[static_cast<size_t>(i)].get()) bar->setVisible(i < lit);
  // With a limit of 8, 3.2 seconds gone are floored to 3 and leave 5.
  const int left = Record_Second - static_cast<int>(std::floor(Elapsed(record_start_time)));
  if (left >= 0)
    if (auto* text = text_record_state.as<Label>()) text->setString(FormatText("(%d)", left));
  // Running out of time sends the message just as a release would; the release that follows is
  // then ignored.
  if (left <= 0) FinishRecord(true);
}

void ChatMsgInput::FinishRecord(bool is_send) {
  // The first call wins. It clears owns_record_ at once, so a later move, release or tick stops
  // here, as does a call on a row that is not the one recording.
  if (record_state != RecordState::Recording || !owns_record_) return;
  owns_record_ = false;
  CloseRecordState();
  AudioManager* audio = AudioManager::Instance;
  if (!is_send) {
    record_state = RecordState::Free;
    if (audio) audio->StopMediaRecord();
    Notice("RecordCancel");
    return;
  }
  // From here on every early return has to set the state back to Free, or no row could record
  // again.
  record_state = RecordState::Uploading;
  const std::string path = audio ? audio->StopMediaRecord().value_or("") : std::string();
  // Only a file inside the cache folder is read and later moved: the recorder's answer is
  // outside input.
  const bool inside = !path.empty() && PlatformAdapter::ResolveCachePath(path).has_value();
  if (!path.empty() && !inside) ErrorLog("[ChatMsgInput] the recorded file lies outside the cache folder; not sent");
  if (!inside) {
    record_state = RecordState::Free;
    Notice("RecordFail");
    return;
  }
  // The length in tenths of a second, rounded down: 2.37 seconds give 23. The recorder has already
  // been stopped, so a recording that is too short only has to release the state.
  const int tenths = static_cast<int>(std::floor(Elapsed(record_start_time) * 10));
  if (tenths < kMinTenths) {
    record_state = RecordState::Free;
    Notice("RecordToShort");
    return;
  }
  // Server time, role id and length make up the name, for example sound_5000_42_23.amr. The time
  // is read anew and may differ from the one in the provisional name.
  sound_name = FormatText("sound_%s_%s_%s.amr", ServerSeconds(), MainRoleId(), tenths);
  sound_url = ChatRecordMgr::GetUrlSoundPath(sound_name);
  // The voice file server stores a file only for the signed-in owner of the role in its name.
  HttpClient::Headers headers;
  if (GameVoManager::Instance) {
    const UserVo& user = GameVoManager::Instance->GetUserVo();
    headers.emplace_back(kVoiceAccountHeader, user.plat_name);
    if (!user.plat_session_key.empty()) headers.emplace_back(kVoiceCredentialHeader, user.plat_session_key);
  }
  // Set before the upload starts, because OnUploaded ignores an answer that comes while the flag
  // is false.
  uploading_ = true;
  std::weak_ptr<ChatMsgInput*> alive = alive_;
  const std::string name = sound_name;
  const bool started =
      HttpClient::Instance &&
      HttpClient::Instance->Upload(
          sound_url, path,
          [alive, path, name](const std::string&, const std::string&, long size) {
            if (auto self = alive.lock(); self && *self) (*self)->OnUploaded(size, path, name);
          },
          std::move(headers));
  // Without a started upload the state is released here instead of in OnUploaded.
  if (!started) {
    uploading_ = false;
    record_state = RecordState::Free;
  }
}

void ChatMsgInput::OnUploaded(long size, const std::string& path, const std::string& name) {
  // Takes one answer per upload; a repeated one finds the flag cleared and sends nothing.
  if (!uploading_) return;
  uploading_ = false;
  record_state = RecordState::Free;
  // A failed upload sends nothing and leaves the file where the recorder put it.
  if (size <= 0) return;
  // The message carries only the file name. The recording is then moved to the cache path for that
  // same name.
  SendVoice(name);
  PlatformAdapter::MoveFile(path, ChatRecordMgr::GetCachePath(name));
  // The cooldown goes to the channel the recording was made for, which need not be the one
  // selected now.
  if (IsCooledChannel(record_channel_) && ChatData::Instance) ChatData::Instance->SetChannelCdEndTime(record_channel_);
  if (send_callback) send_callback();
}

// In a private message the file name travels as the content; on a channel the content is empty and
// the name is a separate argument.
void ChatMsgInput::SendVoice(const std::string& name) {
  if (!ChatCtrl::Instance) return;
  if (record_channel_ == CHANNEL_TYPE::PRIVATE)
    ChatCtrl::Instance->SendPrivateChatMsg(record_role_id_, record_role_name_, name, CHAT_CONTENT_TYPE::AUDIO);
  else
    ChatCtrl::Instance->SendChannelChat(record_channel_, "", CHAT_CONTENT_TYPE::AUDIO, name);
}
