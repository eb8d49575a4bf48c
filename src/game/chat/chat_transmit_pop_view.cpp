/*
 * Checks the typed text, turns its display forms into tokens and sends it as a horn, paid for with
 * a bag item or, when there is none, with gold through a dialog. cur_win_type carries the chosen
 * kind from the opener and the two toggles to the send. The pending tokens are not kept here but
 * in ChatData, where ClearInput drops them together with the box's text. The toggles and dialogs
 * exist from LoadCallBack to ReleaseCallBack, so the methods that use them accept null. Callbacks
 * that capture this also carry a weak copy of alive_.
 */
#include "game/chat/chat_transmit_pop_view.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/common/alert.h"
#include "game/common/common_struct.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/chat_msg.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {
// Without a language table the key itself is the text, so a notice still says something.
std::string ChatText(std::string_view key) {
  return Language::Instance ? Language::Instance->Text("Chat", key) : std::string(key);
}

void Notice(const std::string& text) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
  else Log("[ChatTransmitPopView] ", text);
}
}  // namespace

ChatTransmitPopView::ChatTransmitPopView() : XuiBaseView("") {
  is_modal = true;
  texture_path_list = {"res/xui/face.png"};
  config_tab.emplace_back(kLayoutName, kLayoutIndex, std::vector<int>{0});
}

// alive_ goes first, so a click or confirmation arriving during teardown finds it expired.
// DeleteMe is called here rather than left to the base's destructor because virtual calls reach
// this class's overrides only until this body ends.
ChatTransmitPopView::~ChatTransmitPopView() {
  alive_.reset();
  DeleteMe();
}

// Looked up anew on each call instead of cached, so no pointer outlives the layout. Also null when
// the widget is not an edit box.
EditBox* ChatTransmitPopView::GetEditText() const {
  Node* n = GetWidget("edit_contentbg_0");
  return n ? dynamic_cast<EditBox*>(n) : nullptr;
}

void ChatTransmitPopView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  std::weak_ptr<int> alive = alive_;
  if (EditBox* edit = GetEditText()) {
    // Captures nothing of the popup, so it needs no alive check; the same holds for the face
    // button's handler.
    edit->registerScriptEditBoxHandler(
        [](EditBox* box, const std::string& e_type) { ChatData::ExamineEditTextNum(box, CHAT_EDIT_MAX, e_type); });
  }
  if (Node* face = GetWidget("layout_chat_pop_face")) {
    if (auto* w = dynamic_cast<Widget*>(face)) w->setTouchEnabled(true);
    XUI::AddClickEventListener(
        face,
        [] {
          if (ChatCtrl::Instance) ChatCtrl::Instance->OpenFace();
        },
        true);
  }
  const std::pair<const char*, const char*> descs[] = {{"rich_xiaolaba", "Small"}, {"rich_dalaba", "Big"}};
  for (const auto& [name, key] : descs)
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(name)))
      RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->Text("Transmit", key) : std::string(),
                                  kDescFontSize);

  // One group of the two toggles: position k is horn kind k.
  radio_ = std::make_unique<RadioButton>();
  // The order of the names is the order of the kinds: toggle_radio0 stands first and selects 1
  // (small), toggle_radio1 selects 2 (big).
  for (const char* name : {"toggle_radio0", "toggle_radio1"}) {
    auto* button = dynamic_cast<Button*>(GetWidget(name));
    radio_->AddToggle(button, nullptr, nullptr, button ? button->getNormalTexturePath() : std::string());
  }
  radio_->SetSelectCallBack([this, alive](int kind) {
    if (!alive.expired()) cur_win_type = kind;
  });

  // Each load makes the two dialogs anew.
  local_alert_ = std::make_unique<Alert>();
  cross_alert_ = std::make_unique<Alert>();
  if (Node* close = GetWidget("btn_close"))
    XUI::AddClickEventListener(close, [this, alive] {
      if (!alive.expired()) CloseTransmitPop();
    });
  if (Node* send = GetWidget("btn_send"))
    XUI::AddClickEventListener(send, [this, alive] {
      if (!alive.expired()) SendTransmitMsg();
    });
}

// Toggles made by a load know nothing of a kind chosen before it; this brings them in line with
// cur_win_type.
void ChatTransmitPopView::ShowIndexCallBack(int /*index*/) {
  if (radio_) radio_->ChangeToIndex(cur_win_type);
  transmit_is_popup = true;
}

void ChatTransmitPopView::CloseCallBack() { transmit_is_popup = false; }

void ChatTransmitPopView::ReleaseCallBack() {
  radio_.reset();
  local_alert_.reset();
  cross_alert_.reset();
}

// The kind is stored before Open, because on a first opening radio_ may still be null and
// ShowIndexCallBack then selects the toggle from cur_win_type.
void ChatTransmitPopView::OpenTransmitPop(int type) {
  cur_win_type = type;
  Open();
  // Reopened while shown: the kind given now is the one selected.
  if (radio_) radio_->ChangeToIndex(cur_win_type);
}

void ChatTransmitPopView::CloseTransmitPop() {
  Close();
  if (ChatCtrl::Instance) ChatCtrl::Instance->CloseFace();
  ClearInput();
}

void ChatTransmitPopView::ClearInput() {
  if (EditBox* edit = GetEditText()) edit->setText("");
  if (ChatData::Instance) ChatData::Instance->ClearInput();
}

// The checks run from cheap to costly, and each failure returns with the popup open and the text
// untouched. Nothing is sent or paid before all have passed.
void ChatTransmitPopView::SendTransmitMsg() {
  EditBox* edit = GetEditText();
  ChatData* data = ChatData::Instance;
  if (!edit || !data || !ChatCtrl::Instance) return;
  const std::string text = edit->getText();
  if (text.empty()) {
    Notice(ChatText("NilContent"));
    return;
  }
  // size() counts bytes, so a multi-byte character counts more than once. A text of exactly
  // MAX_CHAT_MSG_LEN bytes is already refused.
  if (text.size() >= COMMON_CONSTS::MAX_CHAT_MSG_LEN) {
    Notice(ChatText("ContentToLong"));
    return;
  }
  // No notice here on refusal: the rule shows its own.
  if (!ChatData::ExamineEditText(data->input_tokens, text, 0)) return;
  // A picked face shown as /05 becomes {face;05} here. This must come before the tokens are
  // cleared, as the display form alone does not tell which token it stands for.
  const std::string message = ChatData::FormattingMsg(data->input_tokens, text, CHAT_CONTENT_TYPE::TEXT);
  // Nothing but blanks: nothing to broadcast.
  if (message.empty()) {
    Notice(ChatText("NilContent"));
    return;
  }

  // Only dalaba is the big horn; another value, including the initial -1, is sent as the small
  // one.
  const bool cross = cur_win_type == TransmitType::dalaba;
  const int item = cross ? kBigHornItem : kSmallHornItem;
  // An index of -1 means the bag holds no such horn. Without item data the gold path is taken as
  // well.
  if (ItemData::Instance && ItemData::Instance->GetItemIndex(item) != -1) {
    const int speaker = cross ? SPEAKER_TYPE::SPEAKER_TYPE_CROSS : SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
    // The popup closes only once the horn went out; otherwise the text stays for another try.
    if (!ChatCtrl::Instance->SendCurrentTransmit(false, message, CHAT_CONTENT_TYPE::TEXT, speaker)) {
      Notice(ChatText("SendFail"));
      return;
    }
    CloseTransmitPop();
    return;
  }
  AskGold(cross, message);
}

// Each kind has its own dialog, so ticking "do not ask again" for the small horn does not silence
// the question for the dearer big one.
void ChatTransmitPopView::AskGold(bool cross, const std::string& message) {
  Alert* alert = cross ? cross_alert_.get() : local_alert_.get();
  if (!alert) return;
  std::weak_ptr<int> alive = alive_;
  // Kind and message are captured by value: editing the box or switching the toggle while the
  // dialog is up does not change what is confirmed.
  auto confirm = [this, alive, cross, message] {
    if (alive.expired()) return;
    if (cross) SendCrossTransmitUseGold(message);
    else SendTransmitUseGold(message);
  };
  if (alert->GetIsNolongerTips()) {
    confirm();
    return;
  }
  const std::string text = Language::Instance ? Language::Instance->Format("Chat", cross ? "SendSrossByGold" : "SendByGold",
                                                                          cross ? cross_gold : local_gold)
                                              : std::string();
  // Text and handler are set even if the dialog is already open, so a second send replaces the
  // message waiting in it.
  alert->SetLableString(text);
  alert->SetShowCheckBox(true);
  alert->SetOkFunc(confirm);
  if (!alert->IsOpen()) alert->Open();
}

// The first argument, true, asks for payment in gold; SendTransmitMsg passes false to use the horn
// item.
void ChatTransmitPopView::SendTransmitUseGold(const std::string& message) {
  if (ChatCtrl::Instance)
    ChatCtrl::Instance->SendCurrentTransmit(true, message, CHAT_CONTENT_TYPE::TEXT, SPEAKER_TYPE::SPEAKER_TYPE_LOCAL);
}

void ChatTransmitPopView::SendCrossTransmitUseGold(const std::string& message) {
  if (ChatCtrl::Instance)
    ChatCtrl::Instance->SendCurrentTransmit(true, message, CHAT_CONTENT_TYPE::TEXT, SPEAKER_TYPE::SPEAKER_TYPE_CROSS);
}
