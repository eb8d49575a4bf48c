#include "game/chat/chat_msg_input.h"

#include <cmath>

#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/res_path.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/ui/xui.h"

namespace {
constexpr int kLevelBars = 4;
}  // namespace

ChatMsgInput::ChatMsgInput(float x, float y, float w, float h, std::function<void()> send_callback)
    : send_callback_(std::move(send_callback)), w_(w), h_(h) {
  auto layout = XUI::CreateLayout(x, y, w, h);
  view_ = NodeRef(layout.get());
  own_ = std::move(layout);
}

ChatMsgInput::~ChatMsgInput() {
  *alive_ = nullptr;
  // A recording or upload this input started ends with it, so the shared state never stays taken.
  if (owns_record_ && record_state_ == RecordState::Recording && recorder) recorder->Cancel();
  if (owns_record_ || uploading_) record_state_ = RecordState::Free;
}

void ChatMsgInput::Notice(std::string_view key) {
  const std::string text = Language::Instance ? Language::Instance->Text("Chat", key) : std::string(key);
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
  else Log("[ChatMsgInput] ", text);
}

void ChatMsgInput::SetChannel(int channel) {
  channel_ = channel;
  UpdatePlaceholder();
}

void ChatMsgInput::SetPrivateRoleName(const std::string& name) {
  private_role_name_ = name;
  UpdatePlaceholder();
}

std::string ChatMsgInput::PlaceholderText() const {
  if (!Language::Instance) return {};
  if (channel_ == CHANNEL_TYPE::PRIVATE && !private_role_name_.empty())
    return Language::Instance->Format("Chat", "InPutdefTxt2", private_role_name_);
  const std::string name = Language::Instance->TextAt({"Chat", "Channel", channel_});
  return Language::Instance->Format("Chat", "InPutdefTxt", name, CHANNEL_LV::Get(channel_).value_or(0));
}

void ChatMsgInput::UpdatePlaceholder() {
  if (auto* edit = edit_input_.as<EditBox>()) edit->setPlaceHolder(PlaceholderText());
}

Node* ChatMsgInput::Inner() {
  if (Node* n = inner_.get()) return n;
  Node* root = view_.get();
  if (!root) return nullptr;
  inner_ = NodeRef(root->addChild(XUI::CreateLayout(0, 0, w_, h_)));
  return inner_.get();
}

void ChatMsgInput::CreateSendBtn(float x, float y) {
  Node* inner = Inner();
  if (!inner || btn_send_.get()) return;
  auto btn = XUI::CreateButton(x, y, 90, 46, Language::Instance ? Language::Instance->Text("Chat", "Send", "发送") : "发送",
                               ResPath::GetFChat("btn_send"));
  btn->setPressedActionEnabled(true);
  btn->setName("btn_send");
  Button* raw = inner->addChild(std::move(btn), 2);
  XUI::AddClickEventListener(raw, [this] { SendTextMsg(); }, true);
  btn_send_ = NodeRef(raw);
}

void ChatMsgInput::SendTextMsg() {
  EditBox* edit = GetInputEdit();
  if (!edit) return;
  const TextOutcome outcome = SendText(channel_, private_role_id_, private_role_name_, edit->getText());
  if (outcome == TextOutcome::Keep) return;
  CleanInput();
  if (outcome != TextOutcome::Sent) return;
  SetCdTime();
  if (send_callback_) send_callback_();
}

void ChatMsgInput::CleanInput() {
  if (EditBox* edit = GetInputEdit()) edit->setText("");
  if (ChatData::Instance) ChatData::Instance->ClearInput();
}

void ChatMsgInput::SetCdTime() {
  if ((channel_ == CHANNEL_TYPE::WORLD || channel_ == CHANNEL_TYPE::CAMP) && ChatData::Instance)
    ChatData::Instance->SetChannelCdEndTime(channel_);
}

void ChatMsgInput::CreateInputEdit() {
  Node* inner = Inner();
  if (!inner || edit_input_.get()) return;
  auto bag = XUI::CreateButton(6, (h_ - 44) / 2, 44, 44, "", ResPath::GetFChat("btn_chat_bag"));
  bag->setName("btn_chat_bag");
  btn_chat_bag_ = NodeRef(inner->addChild(std::move(bag), 2));
  auto edit = XUI::CreateEditBox(56, (h_ - 40) / 2, w_ - 56 - 150, 40, CHAT_FONT_SIZE);
  edit->setName("edit_input");
  edit->setPlaceHolder(Language::Instance ? Language::Instance->Text("Chat", "PleaseInput") : std::string());
  edit->setPlaceholderFontColor(Color4B{0x8E, 0x75, 0x53, 255});
  edit_input_ = NodeRef(inner->addChild(std::move(edit), 1));
}

void ChatMsgInput::CreateRecordBtn() {
  Node* inner = Inner();
  if (!inner || record_btn_view_.get()) return;
  auto btn = XUI::CreateButton(w_ - 150, (h_ - 44) / 2, 50, 44, "", ResPath::GetFChat("btn_record"));
  btn->setName("btn_record");
  record_btn_view_ = NodeRef(inner->addChild(std::move(btn), 2));
}

EditBox* ChatMsgInput::GetInputEdit() const { return edit_input_.as<EditBox>(); }
Button* ChatMsgInput::GetSendBtn() const { return btn_send_.as<Button>(); }
Button* ChatMsgInput::GetChatBagBtn() const { return btn_chat_bag_.as<Button>(); }
Button* ChatMsgInput::GetRecordBtn() const { return record_btn_view_.as<Button>(); }

void ChatMsgInput::CreateRecordState(float x, float y, float w, float h, bool has_bg) {
  Node* parent = view_.get();
  if (!parent || record_view_.get()) return;
  auto layout = XUI::CreateLayout(x, y, w, h);
  if (has_bg) {
    layout->setBackGroundColorEnabled(true);
    layout->setBackGroundColor({0, 0, 0});
    layout->setBackGroundColorOpacity(128);
  }
  layout->addChild(XUI::CreateImageView(w / 2, h / 2, ResPath::GetFChat("chat_record_bg")));
  for (int i = 1; i <= kLevelBars; ++i) {
    auto bar = XUI::CreateImageView(w / 2 - 30 + 12.0f * static_cast<float>(i), h / 2, ResPath::GetFChat("record_level"));
    bar->setVisible(false);
    layout->addChild(std::move(bar), 1, i);
  }
  const std::string tips = Language::Instance ? Language::Instance->Text("Chat", "RecordTips") : std::string();
  layout->addChild(XUI::CreateText(0, 20, w, 20, TextHAlign::Center, tips, 18), 1);
  record_time_ = NodeRef(layout->addChild(XUI::CreateText(0, 0, w, 20, TextHAlign::Center, "", 18), 1));
  layout->setVisible(false);
  record_view_ = NodeRef(parent->addChild(std::move(layout), 10));
}

void ChatMsgInput::OnBtnTouch(std::optional<int> channel, TouchEventType event_type, bool inside) {
  if (channel) channel_ = *channel;
  switch (event_type) {
    case TouchEventType::BEGAN:
      StartRecord();
      break;
    case TouchEventType::MOVED:
      if (!inside && owns_record_) {
        FinishRecord(false);
        Notice("RecordCancel");
      }
      break;
    case TouchEventType::ENDED:
      if (owns_record_) FinishRecord(true);
      break;
    default:
      if (owns_record_) FinishRecord(false);
      break;
  }
}

void ChatMsgInput::StartRecord() {
  if (channel_ == CHANNEL_TYPE::PRIVATE) {
    Notice("PrivateNotChat");
    return;
  }
  if (record_state_ != RecordState::Free) return;
  if (!recorder || !recorder->Start()) {
    Notice("RecordFail");
    return;
  }
  record_state_ = RecordState::Recording;
  record_channel_ = channel_;
  owns_record_ = true;
  record_start_time_ = Status::NowTime;
  remain_ = Record_Second;
  if (Node* v = record_view_.get()) v->setVisible(true);
  OnRecordTick();
  record_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { OnRecordTick(); }, 1));
}

void ChatMsgInput::OnRecordTick() {
  if (Node* v = record_view_.get()) {
    const int lit = (Record_Second - remain_) % kLevelBars + 1;
    for (int i = 1; i <= kLevelBars; ++i)
      if (Node* bar = v->getChildByTag(i)) bar->setVisible(i <= lit);
  }
  if (auto* l = record_time_.as<Label>()) l->setString(Str("(", remain_, ")"));
  if (remain_ <= 0) {
    FinishRecord(true);
    return;
  }
  --remain_;
}

void ChatMsgInput::FinishRecord(bool is_send) {
  record_timer_.Reset();
  owns_record_ = false;
  if (Node* v = record_view_.get()) v->setVisible(false);
  if (record_state_ != RecordState::Recording) return;
  if (!is_send) {
    record_state_ = RecordState::Free;
    if (recorder) recorder->Cancel();
    return;
  }
  const std::string path = recorder ? recorder->Stop() : std::string();
  const int tenths = static_cast<int>(std::floor((Status::NowTime - record_start_time_) * 10));
  if (path.empty()) {
    record_state_ = RecordState::Free;
    Notice("RecordFail");
    return;
  }
  if (tenths < kMinTenths) {
    record_state_ = RecordState::Free;
    Notice("RecordToShort");
    return;
  }
  const double now = TimeService::Instance ? TimeService::Instance->GetServerTime() : 0;
  const std::string name = Str("sound_", static_cast<int64_t>(now), "_", ChatData::RoleAttr(OBJ_ATTR::ENTITY_ID),
                               "_", tenths, ".amr");
  // The line goes out only once its file is on the voice endpoint: a voice line nobody can
  // download would be worse than none.
  record_state_ = RecordState::Uploading;
  uploading_ = true;
  std::weak_ptr<ChatMsgInput*> alive = alive_;
  const bool started = recorder->Upload(path, name, [alive, name](bool ok) {
    if (auto self = alive.lock(); self && *self) (*self)->OnUploaded(ok, name);
  });
  if (!started) {
    uploading_ = false;
    record_state_ = RecordState::Free;
  }
}

void ChatMsgInput::OnUploaded(bool ok, const std::string& name) {
  if (!uploading_) return;
  uploading_ = false;
  record_state_ = RecordState::Free;
  if (!ok) {
    Notice("RecordFail");
    return;
  }
  if (ChatCtrl::Instance) {
    ChatCtrl::Instance->SendChannelChat(record_channel_, "", CHAT_CONTENT_TYPE::AUDIO, name);
    if ((record_channel_ == CHANNEL_TYPE::WORLD || record_channel_ == CHANNEL_TYPE::CAMP) && ChatData::Instance)
      ChatData::Instance->SetChannelCdEndTime(record_channel_);
  }
  if (send_callback_) send_callback_();
}
