/*
 * Fills one line of the HUD preview list from a chat record and sizes the line to its text.
 * CreateChild makes the rich-text node and a hidden horn effect. OnDraw then runs ParseContent,
 * which writes BuildText's markup into the node, before UpdataLayout, which appends the voice
 * bubble and measures the result. That order matters, because the layout adds to the elements just
 * parsed and reads the _currContent that ParseContent has set.
 */
#include "game/chat/chat_list_mainui_view2.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "game/chat/chat_markup.h"
#include "game/chat/chat_msg_item_record.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kCrossBattleChannel = 10000;
constexpr Vec2 kRichPos{20, 20};
constexpr Vec2 kHornPos{15, 10};

// Gives an empty string while the text tables are not up, so BuildText can join the result without
// a check.
std::string ChatText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

}  // namespace

// The text gets 10 units less than the line's width. DefH is only the starting height;
// UpdataLayout replaces it once the text is measured.
ChatItemMainUIRender2::ChatItemMainUIRender2(ChatListCore* list, float w)
    : ChatMsgRender(list, w, DefH), max_text_w(w - 10) {}

// Defined here because the header only forward-declares ChatMsgItemRecord, and the unique_ptr
// needs the full type to delete it.
ChatItemMainUIRender2::~ChatItemMainUIRender2() = default;

RichText* ChatItemMainUIRender2::GetRichText() const { return rich_.as<RichText>(); }

void ChatItemMainUIRender2::CreateChild() {
  ChatMsgRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  // A preview line takes no touch of its own: a tap on it is a tap on the chat box under it,
  // which opens the chat window (a voice bubble keeps its own touch).
  v->setTouchEnabled(false);
  auto rich = XUI::CreateRichText(kRichPos.x, kRichPos.y, max_text_w, 10);
  // Anchored at its top left corner, so the text hangs down from the position UpdataLayout gives
  // it.
  rich->setAnchorPoint({0, 1});
  rich->setMaxLineWidth(max_text_w);
  rich_ = NodeRef(v->addChild(std::move(rich)));
  const AnimRes res = ResPath::GetEffectUiAnimPath(kHornEffect);
  auto eff = XUI::CreateAnimateSprite(res.path, res.name);
  eff->setPosition(kHornPos.x, kHornPos.y);
  eff->setVisible(false);
  horn_effect_ = NodeRef(v->addChild(std::move(eff)));
}

std::string ChatItemMainUIRender2::ChannelLabel(int channel_type) {
  if (!Language::Instance) return "[]";
  // The battlefield is tested first and overrides the channel: in it, lines of different channels
  // carry the same name.
  if (CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInBattlefieldScene())
    return "[" + Language::Instance->TextAt({"Chat", "Channel", kCrossBattleChannel}) + "]";
  std::string img = Language::Instance->TextAt({"Chat", "ChannelImg", channel_type});
  if (!img.empty()) return img;
  return "[" + Language::Instance->TextAt({"Chat", "Channel", channel_type}) + "]";
}

std::string ChatItemMainUIRender2::RealmName(const msg_info& msg) {
  // The realm is the upper half of a packed value: 196613 is 3 * 65536 + 5 and gives 3. The mask
  // keeps the result from 0 to 65535, and an absent level counts as 0, which means no realm.
  const int64_t realm = (msg.jingjieLevel.value_or(0) >> 16) & 65535;
  if (realm <= 0 || !Language::Instance) return "";
  return Language::Instance->TextAt({"JingJieSystem", "JingJieName", realm});
}

std::string ChatItemMainUIRender2::BuildText(const msg_info& msg) {
  const bool audio = msg.content_type == CHAT_CONTENT_TYPE::AUDIO;
  // A voice record leaves the content empty here, because ParseContent puts it into _currContent
  // to follow the bubble.
  const std::string content = audio ? std::string()
                              : msg.content_type == CHAT_CONTENT_TYPE::EMOJI ? ChatText("Chat", "FaceText")
                                                                             : ChatMarkup::Content(msg.content);
  const std::string prefix = ChannelLabel(msg.channel_type);
  // A record with a receiver reads as the player's own words to that person, so the receiver is
  // named and neither sender nor realm appears.
  if (msg.to_name)
    return prefix + " {wordcolor;ffdf3c;您对}{rolename;00ff00;" + ChatMarkup::Name(*msg.to_name) + "}{wordcolor;ffdf3c;说}:" +
           content;
  if (!msg.name.empty()) {
    const std::string realm = RealmName(msg);
    const std::string mark = realm.empty() ? "" : "{wordcolor;ffff00;(" + realm + ")}";
    return prefix + " " + mark + "{rolename;ffdf3c;" + ChatMarkup::Name(msg.name) + "}:" + content;
  }
  return audio ? prefix : prefix + " " + content;
}

void ChatItemMainUIRender2::OnDraw() {
  ParseContent();
  UpdataLayout();
  UpDataChatRecordLayout();
}

void ChatItemMainUIRender2::ParseContent() {
  RichText* rich = GetRichText();
  if (!rich) return;
  // The leading blank parts the text from the bubble before it. Other kinds clear the string, so
  // nothing of an earlier voice record stays.
  _currContent = IsAudio() ? " " + msg_->content : std::string();
  RichTextUtil::ParseRichText(rich, BuildText(*msg_), kFontSize, ChatChannelColor(msg_->channel_type));
  if (Node* eff = horn_effect_.get()) eff->setVisible(msg_->channel_type == CHANNEL_TYPE::SPEAKER);
}

void ChatItemMainUIRender2::UpdataLayout() {
  RichText* rich = GetRichText();
  if (!rich) return;
  if (IsAudio()) {
    // The bubble is made for the first voice record and reused on later draws; Restore comes
    // before it takes the new record.
    if (record_item) record_item->Restore();
    else record_item = std::make_unique<ChatMsgItemRecord>(0);
    record_item->SetDirection(IsOwn() ? 0 : 1);
    record_item->SetData(msg_);
    record_item->AddTo(rich);
    XUI::RichTextAddText(rich, _currContent, kVoiceFontSize, ChatChannelColor(msg_->channel_type));
  } else if (record_item) {
    record_item->Restore();  // a hidden bubble keeps no voice record alive
  }
  rich->setMaxLineWidth(max_text_w);
  // The text must be laid out before its size is read. A height of 14 is raised to DefH, 20, while
  // a wrapped text of 44 keeps 44.
  rich->formatText();
  const float height = std::max(rich->getContentSize().height, DefH);
  SetLayoutHeight(height, height);
  // The line's height is the y of the text's top edge. A horn line starts at 25 instead of 10 to
  // make room for the effect.
  rich->setPosition(msg_->channel_type == CHANNEL_TYPE::SPEAKER ? kHornIndent : kIndent, height);
}
