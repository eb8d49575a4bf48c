/*
 * Gives the message renders their shared base, where OnFlush passes a record on to OnDraw only
 * when its id is new and SetLayoutHeight reports a changed height to the list, and looks up
 * channel prefixes and colours.
 */
#include "game/chat/chat_msg_render.h"

#include "config/text/text_tables.h"
#include "game/chat/chat_list_base.h"
#include "game/common/color_tables.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "runtime/models/game_vo_manager.h"

namespace {
constexpr int kBattlefieldChannel = 10000;
}

ChatMsgRender::ChatMsgRender(ChatListCore* list, float width, float def_h)
    : list_view(list), layout_w(width), layout_h(def_h) {
  SetContentSize(Size(width, def_h));
}

bool ChatMsgRender::IsAudio() const { return msg_ && msg_->content_type == CHAT_CONTENT_TYPE::AUDIO; }
bool ChatMsgRender::IsEmoji() const { return msg_ && msg_->content_type == CHAT_CONTENT_TYPE::EMOJI; }
bool ChatMsgRender::IsOwn() const {
  // The sender is matched by name, not by a role id.
  return msg_ && GameVoManager::Instance && msg_->name == GameVoManager::Instance->GetMainRoleVo().name;
}

void ChatMsgRender::OnFlush() {
  if (!msg_ || msg_->msg_id == msg_id) return;
  // Stored before drawing, so a flush from inside OnDraw does not draw the same record twice.
  msg_id = msg_->msg_id;
  ++draw_count_;
  OnDraw();
}

void ChatMsgRender::SetLayoutHeight(float h, float shown_h) {
  // Only h is compared: a call with the same h and another shown_h changes nothing.
  if (h == layout_h) return;
  layout_h = h;
  SetContentSize(Size(layout_w, shown_h));
  if (list_view) list_view->OnItemHeightChange();
}

std::string ChatChannelPrefix(int channel_type) {
  if (CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInBattlefieldScene())
    channel_type = kBattlefieldChannel;
  const std::string name = Language::Instance ? Language::Instance->TextAt({"Chat", "Channel", channel_type}) : "";
  return "[" + name + "]";
}

Color3B ChatChannelColor(int channel_type) {
  const std::string_view colour = CHANNEL_COLOR::Get(channel_type);
  if (colour.empty()) return kWhite3B;
  const C3b c = Str2C3b(colour);
  return Color3B{c.r, c.g, c.b};
}
