#include "game/chat/chat_list_mainui_view2.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "game/chat/chat_markup.h"
#include "game/common/res_path.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kCrossBattleChannel = 10000;

std::string ChatText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

}  // namespace

ChatItemMainUIRender2::ChatItemMainUIRender2(ChatListCore* list, float w) : ChatMsgRender(list, w, kMinHeight) {}

RichText* ChatItemMainUIRender2::GetRichText() const { return rich_.as<RichText>(); }

void ChatItemMainUIRender2::CreateChild() {
  ChatMsgRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto rich = XUI::CreateRichText(0, 0, layout_w, kMinHeight);
  rich->setMaxLineWidth(layout_w);
  rich_ = NodeRef(v->addChild(std::move(rich)));
}

std::string ChatItemMainUIRender2::ChannelLabel(int channel_type) {
  if (!Language::Instance) return "[]";
  if (CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInBattlefieldScene())
    channel_type = kCrossBattleChannel;
  std::string img = Language::Instance->TextAt({"Chat", "ChannelImg", channel_type});
  if (!img.empty()) return img;
  return "[" + Language::Instance->TextAt({"Chat", "Channel", channel_type}) + "]";
}

std::string ChatItemMainUIRender2::BuildText(const msg_info& msg) {
  std::string content = msg.content_type == CHAT_CONTENT_TYPE::EMOJI ? ChatText("Chat", "FaceText")
                                                                      : ChatMarkup::Content(msg.content);
  std::string text = ChannelLabel(msg.channel_type);
  if (msg.to_name) {
    text += "{wordcolor;ffdf3c;您对}{rolename;00ff00;" + ChatMarkup::Name(*msg.to_name) + "}{wordcolor;ffdf3c;说}:";
    return text + content;
  }
  if (!msg.name.empty()) {
    // The realm level rides in bits 16 to 31.
    const int64_t realm = msg.jingjieLevel ? (*msg.jingjieLevel >> 16) & 0xFFFF : 0;
    if (realm > 0) text += "{wordcolor;ffff00;(" + std::to_string(realm) + ")}";
    text += "{rolename;ffdf3c;" + ChatMarkup::Name(msg.name) + "}:";
    // A voice line: its play item between the sender and the content.
    if (msg.content_type == CHAT_CONTENT_TYPE::AUDIO) text += "{commonImg;" + ResPath::GetFChat("voice_play") + "}";
    return text + content;
  }
  return text + " " + content;
}

void ChatItemMainUIRender2::OnDraw() {
  RichText* rich = GetRichText();
  Layout* view = GetView();
  if (!rich || !view) return;
  const Color3B def = ChatChannelColor(msg_->channel_type);
  const float size = msg_->content_type == CHAT_CONTENT_TYPE::AUDIO ? kVoiceFontSize : kFontSize;
  // A horn line is indented behind the horn effect.
  const bool horn = msg_->channel_type == CHANNEL_TYPE::SPEAKER;
  const float indent = horn ? kHornIndent : 0;
  rich->setMaxLineWidth(layout_w - indent);
  RichTextUtil::ParseRichText(rich, BuildText(*msg_), size, def);
  const float h = std::max(kMinHeight, rich->getContentSize().height);
  SetLayoutHeight(h, h);
  rich->setAnchorPoint({0, 0});
  rich->setPosition(indent, 0);
  if (horn && !horn_effect_.get()) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(kHornEffect);
    horn_effect_ = NodeRef(view->addChild(XUI::CreateAnimateSprite(res.path, res.name)));
  }
  if (Node* eff = horn_effect_.get()) {
    eff->setVisible(horn);
    eff->setPosition(kHornIndent / 2, h - kMinHeight / 2);
  }
}
