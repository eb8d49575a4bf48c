/*
 * Builds and tears down the chat feature's model and windows, and carries the calls that other
 * parts of the game make on them. Lines made on the client go into data_ first and are announced
 * afterwards by a view flush and CHAT_CHANGE, so a redraw finds them stored. Window calls are
 * mostly thin forwards to view_, face_view_ and item_view_. Text helpers fall back to an empty
 * string or the log when their service is absent.
 */
#include "game/chat/chat_ctrl.h"

#include <cstdio>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_view.h"
#include "game/bag/item_data.h"
#include "game/chat/channel_select_view.h"
#include "game/chat/chat_face_view.h"
#include "game/chat/chat_item_view.h"
#include "game/chat/chat_markup.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_other/chat_other.h"
#include "game/chat/chat_record_mgr.h"
#include "game/chat/chat_transmit_pop_view.h"
#include "game/chat/chat_view.h"
#include "game/chat_filter/chat_filter.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/gm/gm_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "protocol/chat_msg.h"
#include "runtime/event_types.h"
#include "runtime/status.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

ChatCtrl::ChatCtrl() : Singleton(this, "[ChatCtrl]:Attempt to create singleton twice!") {
  chatFilter_ = std::make_unique<ChatFilter>();
  data_ = std::make_unique<ChatData>();
  ChatMarkup::InstallLinkHandler();
  view_ = std::make_unique<ChatView>();
  record_mgr_ = std::make_unique<ChatRecordMgr>();
  channel_select_view_ = std::make_unique<ChannelSelectView>();
  face_view_ = std::make_unique<ChatFaceView>();
  item_view_ = std::make_unique<ChatItemView>();
  // The tip service keeps this action outside the controller, so the destructor has to take it out
  // again.
  if (ItemTipService::Instance)
    ItemTipService::Instance->SetFromAction(EquipTip::FROM_CHAT_BAG,
                                            [](const ViewValue& item, const ViewValue&) { InsertChatItem(item); });
  gm_view_ = std::make_unique<GmView>(ViewName::GmView);
  chatOther = std::make_unique<ChatOther>();
  RegisterAllProtocols();
}

ChatCtrl::~ChatCtrl() {
  ChatMarkup::RemoveLinkHandler();
  if (ItemTipService::Instance) ItemTipService::Instance->SetFromAction(EquipTip::FROM_CHAT_BAG, nullptr);
  // The windows are released before data_ and chatFilter_, so a window that still reads the model
  // while closing down finds it alive. Keep the model and the filter last when adding a member
  // here.
  chatOther.reset();
  gm_view_.reset();
  record_mgr_.reset();
  channel_select_view_.reset();
  item_view_.reset();
  face_view_.reset();
  view_.reset();
  data_.reset();
  chatFilter_.reset();
}

void ChatCtrl::ShowNotice(const std::string& text) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
  else Log("[ChatCtrl] ", text);
}

std::string ChatCtrl::ChatText(std::string_view key) {
  return Language::Instance ? Language::Instance->Text("Chat", key) : std::string();
}

void ChatCtrl::NotifyLine(const MsgInfoPtr& msg) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Chat);
  Fire(MainUIEventType::CHAT_CHANGE, msg);
}

void ChatCtrl::AddSystemMsg(const std::string& content, std::optional<double> time) {
  // With SYSTEM muted the line is dropped before it is built, so there is neither a stored line
  // nor a flush or event.
  if (data_->IsPingBiChannel(CHANNEL_TYPE::SYSTEM)) return;
  const double t = time ? *time : (TimeService::Instance ? TimeService::Instance->GetServerTime() : 0);
  // Without a time service the second of the day comes from the plain remainder. Adding 86400 and
  // reducing again keeps it from going negative: a time of -1 gives 86399, shown as 23:59:59.
  const int64_t sod = TimeService::Instance ? TimeService::Instance->ServerSecondsOfDay(t)
                                            : ((static_cast<int64_t>(t) % 86400) + 86400) % 86400;
  char hms[16];
  // For 45296 seconds this gives 45296 / 3600 = 12, 754 % 60 = 34 and 45296 % 60 = 56, so
  // "12:34:56".
  std::snprintf(hms, sizeof hms, "%02d:%02d:%02d", static_cast<int>(sod / 3600), static_cast<int>(sod / 60 % 60),
                static_cast<int>(sod % 60));
  MsgInfoPtr msg = ChatData::CreateMsgInfo();
  msg->channel_type = CHANNEL_TYPE::SYSTEM;
  msg->content = content;
  msg->send_time_str = hms;
  data_->AddChannelMsg(msg);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Chat);
  Fire(MainUIEventType::CHAT_CHANGE, msg);
}

void ChatCtrl::AddPrivateRequset(const std::string& role_name) {
  if (role_name.empty()) return;
  data_->AddPrivateRole(role_name, true);
  data_->AddNearChatRole(role_name, CHANNEL_TYPE::PRIVATE);
}

void ChatCtrl::AddPrivateResponse(const PrivateUserInfo* user_info) {
  if (!user_info) return;
  // The player cannot become a private partner of their own; this ends before any partner is made
  // or window opened.
  if (IsOwns(user_info->role_id)) {
    Log("不能添加自己");
    return;
  }
  // A partner already known is kept as stored: no notice is shown and the fields handed over, such
  // as the level, are not copied in again.
  if (!data_->GetPrivateObjByRoleId(user_info->role_id)) {
    ShowNotice(ChatText("CreatePrivateSucess"));
    PrivateChatObjPtr obj = ChatData::CreatePrivateObj();
    obj->role_id = user_info->role_id;
    obj->username = user_info->role_name;
    obj->sex = user_info->sex;
    obj->camp = user_info->camp;
    obj->prof = user_info->prof;
    obj->avatar_key_small = user_info->avatar_key_small;
    obj->level = user_info->level;
    data_->AddPrivateObj(user_info->role_id, obj);
  }
  // The index is looked up only now because a new partner has no place in the model until
  // AddPrivateObj has run.
  OpenPrivate(data_->GetPrivateIndex(user_info->role_id));
}

bool ChatCtrl::IsOwns(int64_t from_uid) const {
  // Before the role data exists no id counts as the player's own.
  return GameVoManager::Instance && from_uid == GameVoManager::Instance->GetMainRoleVo().role_id;
}

void ChatCtrl::Open(std::optional<int> tab_index, const ViewValue& param) {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::Chat, tab_index);
  const std::string sub = param.IsTable() ? param["sub_view_name"].AsString() : std::string();
  // Any other name, or a param that is not a table, ends here with the chat window open. For the
  // two horn names the chat window is closed again and the send view opens in its place, with 1
  // for the small horn and 0 for the big one.
  if (sub != SubViewName::SmallLabaSend && sub != SubViewName::BigLabaSend) return;
  ViewManager::Instance->Close(ViewName::Chat);
  view_->OpenLabaSendView(sub == SubViewName::SmallLabaSend ? 1 : 0);
}

void ChatCtrl::OpenTransmitPopView() {
  if (ChatTransmitPopView* pop = view_->GetTransmitPopView()) pop->OpenTransmitPop(ChatTransmitPopView::TransmitType::xiaolaba);
}
void ChatCtrl::ClaerChannelContent(int index) { view_->ClaerChannelContent(index); }
void ChatCtrl::OpenPrivate(int index) { view_->OpenPrivate(index); }
bool ChatCtrl::IsPrivateOpen() const { return view_->IsPrivateOpen(); }
bool ChatCtrl::IsTransmitOpen() const { return view_->IsTransmitOpen(); }
void ChatCtrl::OpenFace() { face_view_->Open(); }
void ChatCtrl::CloseFace() { face_view_->Close(); }
// The bag shows first, whatever was shown last.
void ChatCtrl::OpenItem() { item_view_->Open(1); }
void ChatCtrl::CloseItem() { item_view_->Close(); }

// Runs from the item tip, possibly when no chat is ready, so a wrong object type, a missing
// controller or model, an unknown item or no current input each end it without a change.
void ChatCtrl::InsertChatItem(const ViewValue& item) {
  const ItemRecord* record = item.AsObject<ItemRecord>();
  if (!record || !Instance || !ChatData::Instance) return;
  const ItemConfigRecord* cfg = ItemData::Config(record->item_id);
  EditBox* edit = Instance->GetEditTextByCurPanel();
  if (!cfg || !edit) return;
  // The limit check shows its own notice when the text holds as many items as it may.
  if (!ChatData::ExamineEditText(ChatData::Instance->input_tokens, edit->getText(), 2)) return;
  // The text gets only the display form, so an item named Sword adds "[Sword]". The record itself
  // goes to InsertItemTab for the link, which is why both steps must happen together and after the
  // limit check.
  edit->setText(edit->getText() + "[" + cfg->name + "]");
  ChatData::Instance->InsertItemTab(*record, true);
}
void ChatCtrl::GetMainRolePos() { view_->GetMainRolePos(); }

EditBox* ChatCtrl::GetEditTextByCurPanel() {
  // An open transmit window takes precedence over the chat window's input. The result may be null,
  // so callers test it.
  return view_->IsTransmitOpen() ? view_->GetTransmitInputEdit() : view_->GetInputEdit();
}

std::optional<int> ChatCtrl::GetChannel() const {
  if (!input_view_) return std::nullopt;
  return input_view_->GetChannel();
}

void ChatCtrl::ShowChatOther(bool isShow) {
  if (isShow) chatOther->Open();
  else chatOther->Close();
}

std::string ChatCtrl::GetRandomContent() {
  const auto& rows = Config.chat_stranger_auto.chat;
  const std::string fallback = ChatText("DefaultRandomContent");
  // Leaves before the draw, since an empty table would ask for a number from 1 to 0.
  if (rows.empty()) return fallback;
  const int64_t pick = random_.Range(1, static_cast<int64_t>(rows.size()));
  // The draw counts from 1 and the vector from 0, so a pick of 1 reads rows[0].
  const std::string& text = rows[static_cast<size_t>(pick - 1)].chat_item;
  return text.empty() ? fallback : text;
}

// A SysMsgCtrl member defined with the chat code: it passes the command to ChatCtrl, and drops it
// when no controller exists.
void SysMsgCtrl::SendGmCommand(const std::string& type, const std::string& command) {
  if (ChatCtrl::Instance) ChatCtrl::Instance->SendGmCommand(type, command);
}

