/*
 * Draws one chat message for the chat window. A draw first loads the sender's pictures, then
 * builds the title and content markup, then measures the text and places the nodes around it. The
 * middle step picks the style and sets the flags that the layout step reads, so the order of the
 * three matters. Nodes are kept when the render gets another message, so visibility is decided
 * anew on each draw. Pictures and the emoji sprite are made only when a message first needs them.
 */
#include "game/chat/chat_item_mainui_render.h"

#include <algorithm>
#include <charconv>

#include "base/log.h"
#include "game/chat/chat_list_base.h"
#include "game/chat/chat_markup.h"
#include "game/chat/chat_msg_item_record.h"
#include "game/common/res_path.h"
#include "game/cool_chat/cool_chat_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kBubbleTop = 43;      // content top below the render's top, bubble style
constexpr float kBubbleX = 100;
constexpr float kCompactEmojiH = 70;
constexpr float kCompactMinH = 20;
constexpr Vec2 kHeadPos{50, 60};
constexpr Vec2 kJobMarkPos{52, 60};
constexpr Size kHeadSize{76, 76}, kPortraitSize{60, 60}, kJobMarkSize{24, 24};
constexpr Vec2 kEmojiPos{170, 30};
constexpr Rect kBubbleInsets{41, 11, 48, 13};

// The two halves stand around the recipient's name, so the line reads "You say to" that player.
const std::string kSaid = "{wordcolor;e6dfb9;您对}";
const std::string kSaidEnd = "{wordcolor;e6dfb9;说}";

// Accepts a string only if the whole of it is a positive int: "12" gives 12, while "", "0", "-3",
// "12a" and a number too large for int give nothing.
std::optional<int> EmojiId(const std::string& s) {
  int v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || v <= 0) return std::nullopt;
  return v;
}

}  // namespace

// In bubble style the text starts at x 100, so a width of 400 gives lines of up to 290 that end at
// 390, 10 short of the right edge.
ChatItemMainUIRender::ChatItemMainUIRender(ChatListCore* list, float width)
    : ChatMsgRender(list, width, DefH), max_text_w(width - 110) {}

ChatItemMainUIRender::~ChatItemMainUIRender() = default;

RichText* ChatItemMainUIRender::rich_content() const { return content_.as<RichText>(); }
RichText* ChatItemMainUIRender::rich_title() const { return title_.as<RichText>(); }
ImageView* ChatItemMainUIRender::head_frame() const { return head_frame_.as<ImageView>(); }
ImageView* ChatItemMainUIRender::role_head() const { return role_head_.as<ImageView>(); }
ImageView* ChatItemMainUIRender::job_mark() const { return job_mark_.as<ImageView>(); }
ImageView* ChatItemMainUIRender::head_ornament() const { return head_ornament_.as<ImageView>(); }
ImageView* ChatItemMainUIRender::cool_bubble() const { return bubble_.as<ImageView>(); }
AnimateSprite* ChatItemMainUIRender::emoji_anim() const { return emoji_.as<AnimateSprite>(); }

void ChatItemMainUIRender::CreateChild() {
  ChatMsgRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto content = XUI::CreateRichText(0, 0, max_text_w, 20);
  // Anchored at its top left corner, so setPosition names the text's upper edge and longer text
  // grows downward. The title is anchored at its bottom left and grows upward.
  content->setAnchorPoint({0, 1});
  content_ = NodeRef(v->addChild(std::move(content)));
  auto title = XUI::CreateRichText(190, 75, 180, 25);
  title->setAnchorPoint({0, 0});
  title->setMaxLineWidth(180);
  title_ = NodeRef(v->addChild(std::move(title)));
  const AnimRes horn = ResPath::GetEffectUiAnimPath(kHornEffect);
  auto eff = XUI::CreateAnimateSprite(horn.path, horn.name);
  eff->setPosition(15, 50);
  eff->setVisible(false);
  horn_ = NodeRef(v->addChild(std::move(eff)));
}

// Returns the image held by ref, or makes it on first use and stores its handle there. A new image
// stays hidden until UpdataLayout shows it. A 9-slice image is placed by its top left corner, the
// others by their centre. Null means there is no view to hold it.
ImageView* ChatItemMainUIRender::EnsureImage(NodeRef& ref, int z, bool scale9) {
  if (ImageView* img = ref.as<ImageView>()) return img;
  Layout* v = GetView();
  if (!v) return nullptr;
  auto img = ImageView::create();
  img->setScale9Enabled(scale9);
  img->setAnchorPoint(scale9 ? Vec2{0, 1} : Vec2{0.5f, 0.5f});
  img->setVisible(false);
  ref = NodeRef(v->addChild(std::move(img), z));
  return ref.as<ImageView>();
}

void ChatItemMainUIRender::OnDraw() {
  FlushChatBubble();
  ParseContent();
  UpdataLayout();
  UpDataChatRecordLayout();
}

void ChatItemMainUIRender::FlushChatBubble() {
  const msg_info& m = *msg_;
  if (m.coolChatHeadId) {
    const std::string h = std::to_string(*m.coolChatHeadId);
    // Without their art the head's pictures stand in at the head's size: its frame, the portrait
    // in it, the job mark, and the ornament drawn round it (an outline, never over the face).
    auto load = [](ImageView* img, const std::string& path, Size size) {
      DeclareStandInSize(path, size);
      img->loadTexture(path);
    };
    if (ImageView* f = EnsureImage(head_frame_, 1, false)) load(f, ResPath::GetFCoolChat("head_icon_bg_" + h), kHeadSize);
    // UpdataLayout shows the portrait and the job mark under the same condition, so neither
    // appears with an earlier sender's picture. A missing job counts as 0: sex 1 without a job
    // gives "small_0_1".
    if (!m.name.empty()) {
      const std::string portrait = "small_" + std::to_string(m.job.value_or(0)) + "_" + std::to_string(m.sex);
      if (ImageView* p = EnsureImage(role_head_, 2, false)) {
        p->setStandIn(StandIn::Icon);
        load(p, ResPath::GetFRoleHead(portrait), kPortraitSize);
      }
      if (ImageView* j = EnsureImage(job_mark_, 2, false))
        load(j, ResPath::GetChat("img_jb_" + std::to_string(m.job.value_or(0))), kJobMarkSize);
    }
    if (ImageView* o = EnsureImage(head_ornament_, 3, false)) {
      o->setStandIn(StandIn::Frame);
      load(o, ResPath::GetFCoolChat("small_head_zs_" + h), kHeadSize);
    }
  }
  if (m.coolChatBubbleId) {
    if (ImageView* b = EnsureImage(bubble_, -2, true)) {
      b->loadTexture(ResPath::GetFCoolChat("cool_chat_bubble_" + std::to_string(*m.coolChatBubbleId)));
      b->setCapInsets(kBubbleInsets);
    }
  }
}

void ChatItemMainUIRender::ParseContent() {
  const msg_info& m = *msg_;
  RichText* content = rich_content();
  RichText* title = rich_title();
  if (!content || !title) return;
  const int ch = m.channel_type;
  // Apart from the two channels, only an isMy that is set and false, together with an empty name,
  // leads to the compact style. An unset isMy keeps the bubble style.
  bIsNewChatPanel = !(ch == CHANNEL_TYPE::SYSTEM || ch == CHANNEL_TYPE::PRIVATE ||
                      (m.isMy && !*m.isMy && m.name.empty()));
  const std::string prefix = ChatChannelPrefix(ch);
  const Color3B colour = ChatChannelColor(ch);
  is_show_bubble = true;

  title_markup.clear();
  // The compact style leaves the title empty because its sender goes into the content line below.
  // A recipient's name takes precedence over the sender's.
  if (bIsNewChatPanel) {
    if (m.to_name) title_markup = prefix + " " + kSaid + "{rolename;00ff00;" + ChatMarkup::Name(*m.to_name) + "}" + kSaidEnd;
    else if (!m.name.empty()) title_markup = prefix + " {rolename;e6dfb9;" + ChatMarkup::Name(m.name) + "}:";
  }
  RichTextUtil::ParseRichText(title, title_markup, kFontSize, colour);

  _currContent.clear();
  emoji_ok_ = false;
  // Voice takes the bubble geometry on every channel. Its content starts empty here, since
  // UpdataLayout adds the voice record and then _currContent to it.
  if (IsAudio()) {
    _currContent = " " + m.content;
    bIsNewChatPanel = true;
    content_markup.clear();
    RichTextUtil::ParseRichText(content, content_markup, kFontSize, colour);
  } else {
    std::string text;
    if (IsEmoji()) {
      is_show_bubble = false;
      if (auto id = EmojiId(m.content)) {
        emoji_ok_ = true;
        const AnimRes sheet = ResPath::GetEmojiAnimPath(*id);
        // A sprite left from an earlier emoji message gets the new animation, so a second one is
        // never added beside it.
        if (AnimateSprite* a = emoji_anim()) {
          a->SetAnimation(sheet.path, sheet.name, AnimateSprite::kEndlessLoops, kEmojiFrameTime);
        } else if (Layout* v = GetView()) {
          emoji_ = NodeRef(v->addChild(XUI::CreateAnimateSprite(sheet.path, sheet.name, AnimateSprite::kEndlessLoops,
                                                                kEmojiFrameTime)));
        }
        if (AnimateSprite* a = emoji_anim()) {
          // This place serves the bubble style. The compact style moves the sprite again in
          // UpdataLayout, once the text width is known.
          a->setPosition(kEmojiPos.x, kEmojiPos.y);
          a->setScale(static_cast<float>(CoolChatData::getEmojiScale(*id)));
        }
      } else {
        DebugLog("ChatItemMainUIRender: emoji message ", m.msg_id, " has no emoji id: ", m.content);
      }
    } else {
      text = ChatMarkup::Content(m.content);
    }
    // For an emoji message text is still empty here, so the bubble style has no content and the
    // compact style only its prefix and names.
    if (bIsNewChatPanel) {
      content_markup = text;
    } else if (m.to_name) {
      content_markup = prefix + " " + kSaid + "{rolename;00ff00;" + ChatMarkup::Name(*m.to_name) + "}" + kSaidEnd + ":" + text;
    } else if (!m.name.empty()) {
      content_markup = prefix + " {rolename;e6dfb9;" + ChatMarkup::Name(m.name) + "}:" + text;
    } else {
      content_markup = prefix + " " + text;
    }
    RichTextUtil::ParseRichText(content, content_markup, kFontSize, colour);
  }
  if (Node* horn = horn_.get()) horn->setVisible(ch == CHANNEL_TYPE::SPEAKER);
}

void ChatItemMainUIRender::UpdataLayout() {
  RichText* content = rich_content();
  if (!content) return;
  const msg_info& m = *msg_;
  if (IsAudio()) {
    if (record_item) record_item->Restore();
    else record_item = std::make_unique<ChatMsgItemRecord>(0);
    record_item->SetDirection(IsOwn() ? 0 : 1);
    record_item->SetData(msg_);
    // The record goes in before _currContent, so the text follows the voice bubble. Both must be
    // in before the content is formatted and measured below.
    record_item->AddTo(content);
    XUI::RichTextAddText(content, _currContent, kVoiceFontSize, ChatChannelColor(m.channel_type));
  } else if (record_item) {
    record_item->Restore();  // a hidden bubble keeps no voice record alive
  }
  const bool emoji = IsEmoji();
  // The line width has to be set before formatText, and the size is read only after it. At a
  // layout_w of 400, compact text wraps at 370.
  content->setMaxLineWidth(!bIsNewChatPanel && !emoji ? layout_w - 30 : max_text_w);
  content->formatText();
  const float cw = content->getTextWidth(), chh = content->getContentSize().height;

  float height = 0, x = 0, top = 0;
  if (bIsNewChatPanel) {
    // The y axis points up and top is the content's upper edge. Text 20 high gives a height of 100
    // and a top of 57; text 80 high gives 123 and 80, so it ends exactly at the row's bottom.
    height = std::max(DefH, chh + kBubbleTop);
    x = kBubbleX;
    top = height - kBubbleTop;
  } else if (emoji) {
    height = std::max(chh, kCompactEmojiH);
    x = 10;
    top = 20;
    if (AnimateSprite* a = emoji_anim()) a->setPosition(cw + 50, height / 2);
  } else {
    height = std::max(chh, kCompactMinH);
    x = m.channel_type == CHANNEL_TYPE::SPEAKER ? 25 : 10;
    top = height;
  }
  SetLayoutHeight(height, height);
  content->setPosition(x, top);
  // The speaker's line stands over the bubble's left end, whatever the bubble's height.
  if (RichText* title = rich_title(); title && bIsNewChatPanel) title->setPosition(x - 12, top + 8);

  const bool show_head = bIsNewChatPanel && m.coolChatHeadId.has_value();
  const bool named = !m.name.empty();
  for (NodeRef* r : {&head_frame_, &head_ornament_}) {
    if (Node* n = r->get()) {
      n->setVisible(show_head);
      n->setPosition(kHeadPos.x, kHeadPos.y);
    }
  }
  if (Node* n = role_head_.get()) {
    n->setVisible(show_head && named);
    n->setPosition(kHeadPos.x, kHeadPos.y);
  }
  if (Node* n = job_mark_.get()) {
    n->setVisible(show_head && named);
    n->setPosition(kJobMarkPos.x, kJobMarkPos.y);
  }
  if (Node* b = bubble_.get()) {
    const bool show = bIsNewChatPanel && m.coolChatBubbleId.has_value();
    if (show) {
      // The bubble reaches 12 left of the text, 6 above, 8 right and 9 below: text of 120 by 20
      // gets a bubble of 140 by 35. The title's lower edge, at top + 8, stays 2 above it.
      b->setPosition(x - 12, top + 6);
      b->setContentSize(Size(cw + 20, chh + 15));
    }
    b->setVisible(show && is_show_bubble);
  }
  // A sprite kept from an earlier message stays hidden when this one is no emoji or its id could
  // not be parsed.
  if (Node* a = emoji_.get()) a->setVisible(emoji && emoji_ok_);
}
