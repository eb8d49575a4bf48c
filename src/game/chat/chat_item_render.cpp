/*
 * Draws one message as a name line above its text. OnDraw builds two markup strings, parses them,
 * measures the laid-out lines and places the name, text and background from those sizes. A voice
 * message leaves the name line empty and puts its title into the content, with the voice record
 * after it. The nodes and the record are kept when the render gets another message, so a draw has
 * to set them up afresh.
 */
#include "game/chat/chat_item_render.h"

#include <algorithm>

#include "game/chat/chat_list_base.h"
#include "game/chat/chat_markup.h"
#include "game/chat/chat_msg_item_record.h"
#include "game/common/res_path.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

const std::string kVip = "{wordcolor;ffff00;(vip)}";
const std::string kItemRenderSaid = "{wordcolor;e6dfb9;您对}";
const std::string kItemRenderSaidEnd = "{wordcolor;e6dfb9;说}";

std::string Mark(const msg_info& m) { return "{channel_img;" + std::to_string(m.channel_type) + "}"; }
std::string Role(std::string_view colour, std::string_view name) {
  return "{rolename;" + std::string(colour) + ";" + ChatMarkup::Name(name) + "}";
}
// An absent grade counts as 0, which means no VIP mark.
bool HasVip(const msg_info& m) { return m.vip_grade.value_or(0) > 0; }

}  // namespace

ChatItemRender::ChatItemRender(ChatListCore* list, float width) : ChatMsgRender(list, width, DefH), max_text_w(width - 10) {}

ChatItemRender::~ChatItemRender() = default;

RichText* ChatItemRender::rich_name() const { return name_.as<RichText>(); }
RichText* ChatItemRender::rich_content() const { return content_.as<RichText>(); }

// The cases are tried in order: a recipient wins over the sender, and an own message puts the name
// before the channel mark. In another player's line "(vip)" takes the place of the colon. Channel
// 2 with the sender Ann and no VIP gives "{channel_img;2}", a space, her name tag and ":".
std::string ChatItemRender::NameLine(const msg_info& m) {
  const bool vip = HasVip(m);
  if (m.to_name) return Mark(m) + " " + kItemRenderSaid + Role("00ff00", *m.to_name) + (vip ? kVip : "") + kItemRenderSaidEnd;
  if (m.isMy.value_or(false) && !m.name.empty())
    return vip ? Role("e6dfb9", m.name) + kVip + Mark(m) : Role("e6dfb9", m.name) + " " + Mark(m) + " ";
  if (!m.name.empty()) return Mark(m) + " " + Role("e6dfb9", m.name) + (vip ? kVip : ":");
  return vip ? Mark(m) + " " + Role("e6dfb9", m.name) + kVip : Mark(m) + " ";
}

// Unlike NameLine, this keeps the channel mark first for own messages too, and the colon stays
// after the VIP mark. Only a message with neither names nor VIP gets the bare mark.
std::string ChatItemRender::AudioTitle(const msg_info& m) {
  const bool vip = HasVip(m);
  if (m.to_name) return Mark(m) + " " + kItemRenderSaid + Role("00ff00", *m.to_name) + (vip ? kVip : "") + kItemRenderSaidEnd + ":";
  if (!m.name.empty() || vip) return Mark(m) + " " + Role("e6dfb9", m.name) + (vip ? kVip : "") + ":";
  return Mark(m);
}

void ChatItemRender::CreateChild() {
  ChatMsgRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto bg = XUI::CreateImageViewScale9(0, 0, layout_w - 10, 10, ResPath::GetCommon("003"), Rect(10, 10, 10, 10));
  // OnDraw replaces the positions given here to the background, name and content. All three are
  // anchored at the top left, so the y it sets is their upper edge.
  bg->setAnchorPoint({0, 1});
  bg_ = NodeRef(v->addChild(std::move(bg), -1));
  auto name = XUI::CreateRichText(40, 15, max_text_w, 20);
  name->setAnchorPoint({0, 1});
  name_ = NodeRef(v->addChild(std::move(name)));
  auto content = XUI::CreateRichText(20, 15, max_text_w, 20);
  content->setAnchorPoint({0, 1});
  content_ = NodeRef(v->addChild(std::move(content)));
  const AnimRes horn = ResPath::GetEffectUiAnimPath(kHornEffect);
  auto eff = XUI::CreateAnimateSprite(horn.path, horn.name);
  eff->setPosition(15, 10);
  eff->setVisible(false);
  horn_ = NodeRef(v->addChild(std::move(eff)));
}

void ChatItemRender::OnDraw() {
  RichText* name = rich_name();
  RichText* content = rich_content();
  if (!name || !content) return;
  const msg_info& m = *msg_;
  const Color3B colour = ChatChannelColor(m.channel_type);
  if (IsAudio()) {
    name_markup.clear();
    content_markup = AudioTitle(m);
  } else {
    name_markup = NameLine(m);
    content_markup = ChatMarkup::Content(m.content);
  }
  name->setMaxLineWidth(max_text_w);
  content->setMaxLineWidth(max_text_w);
  RichTextUtil::ParseRichText(name, name_markup, kFontSize, colour);
  RichTextUtil::ParseRichText(content, content_markup, kFontSize, colour);
  if (IsAudio()) {
    // The voice bubble follows the title.
    if (record_item) record_item->Restore();
    else record_item = std::make_unique<ChatMsgItemRecord>(0);
    record_item->SetDirection(IsOwn() ? 0 : 1);
    record_item->SetData(msg_);
    record_item->AddTo(content);
  } else if (record_item) {
    // The record object is kept for the next voice message this render may get.
    record_item->Restore();
  }
  if (Node* h = horn_.get()) h->setVisible(m.channel_type == CHANNEL_TYPE::SPEAKER);

  // Widths are the laid-out lines', so own messages end at the right edge.
  const Size ns(name->getTextWidth(), name->getContentSize().height);
  const Size cs(content->getTextWidth(), content->getContentSize().height);
  // With a name and a text each 22 high, height is 44. The name's upper edge then lies at 49 and
  // the text's at 22, which leaves a gap of 5 between them.
  const float height = std::max(ns.height + cs.height, DefH);
  SetLayoutHeight(height, height + 10);
  if (Node* bg = bg_.get()) bg->setContentSize(Size(cs.width + 20, cs.height + 5));
  const bool own = m.isMy.value_or(false);
  const bool horn = m.channel_type == CHANNEL_TYPE::SPEAKER;
  const float body_y = height - ns.height;
  if (own) {
    name->setPosition(layout_w - ns.width, height + 5);
    // With a layout_w of 400 and text 100 wide, the text runs from 260 to 360 and its background
    // from 250 to 370, 10 past it on each side.
    content->setPosition(layout_w - cs.width - 40, body_y);
    if (Node* bg = bg_.get()) bg->setPosition(layout_w - cs.width - 50, body_y + 5);
  } else {
    name->setPosition(horn ? 25 : 10, height + 5);
    content->setPosition(horn ? 25 : 55, body_y);
    if (Node* bg = bg_.get()) bg->setPosition(horn ? 25 : 45, body_y + 5);
  }
}
