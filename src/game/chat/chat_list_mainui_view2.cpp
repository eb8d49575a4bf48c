#include "game/chat/chat_list_mainui_view2.h"

#include <algorithm>

#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

std::string ChatText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

}  // namespace

// ---- row

ChatItemMainUIRender2::ChatItemMainUIRender2(float w) : width_(w) {
  own_ = XUI::CreateLayout(0, 0, w, kMinHeight);
  view_ = NodeRef(own_.get());
  auto rich = XUI::CreateRichText(0, 0, w, kMinHeight);
  rich->setMaxLineWidth(w);
  rich_ = NodeRef(own_->addChild(std::move(rich)));
}

RichText* ChatItemMainUIRender2::GetRichText() const { return rich_.as<RichText>(); }

std::string ChatItemMainUIRender2::ChannelLabel(int channel_type) {
  if (!Language::Instance) return "[]";
  if (in_cross_battlefield && in_cross_battlefield()) channel_type = kCrossBattleChannel;
  std::string img = Language::Instance->TextAt({"Chat", "ChannelImg", channel_type});
  if (!img.empty()) return img;
  return "[" + Language::Instance->TextAt({"Chat", "Channel", channel_type}) + "]";
}

std::string ChatItemMainUIRender2::BuildText(const msg_info& msg) {
  using RichTextUtil::EscapeRichText;
  std::string content = msg.content_type == CHAT_CONTENT_TYPE::EMOJI ? ChatText("Chat", "FaceText")
                                                                      : EscapeRichText(msg.content);
  std::string text = ChannelLabel(msg.channel_type);
  if (msg.to_name) {
    text += "{wordcolor;ffdf3c;您对}{rolename;00ff00;" + EscapeRichText(*msg.to_name) + "}{wordcolor;ffdf3c;说}:";
    return text + content;
  }
  if (!msg.name.empty()) {
    // The realm level rides in bits 16 to 31.
    const int64_t realm = msg.jingjieLevel ? (*msg.jingjieLevel >> 16) & 0xFFFF : 0;
    if (realm > 0) text += "{wordcolor;ffff00;(" + std::to_string(realm) + ")}";
    text += "{rolename;ffdf3c;" + EscapeRichText(msg.name) + "}:";
    // A voice line: its play item between the sender and the content.
    if (msg.content_type == CHAT_CONTENT_TYPE::AUDIO) text += "{commonImg;" + ResPath::GetFChat("voice_play") + "}";
    return text + content;
  }
  return text + " " + content;
}

void ChatItemMainUIRender2::SetData(const MsgInfoPtr& msg) {
  if (msg && data_ && msg->msg_id == data_->msg_id) return;
  data_ = msg;
  Draw();
}

void ChatItemMainUIRender2::Draw() {
  ++draw_count_;
  RichText* rich = GetRichText();
  Node* view = view_.get();
  if (!rich || !view) return;
  if (!data_) {
    rich->clearElements();
    rich->formatText();
    view->setContentSize({width_, kMinHeight});
    return;
  }
  const std::string_view colour = CHANNEL_COLOR::Get(data_->channel_type);
  const C3b c = colour.empty() ? C3b{255, 255, 255} : Str2C3b(colour);
  const Color3B def{c.r, c.g, c.b};
  const float size = data_->content_type == CHAT_CONTENT_TYPE::AUDIO ? kVoiceFontSize : kFontSize;
  // A horn line is indented behind the horn effect.
  const bool horn = data_->channel_type == CHANNEL_TYPE::SPEAKER;
  const float indent = horn ? kHornIndent : 0;
  rich->setMaxLineWidth(width_ - indent);
  RichTextUtil::ParseRichText(rich, BuildText(*data_), size, def);
  const float h = std::max(kMinHeight, rich->getContentSize().height);
  view->setContentSize({width_, h});
  rich->setAnchorPoint({0, 0});
  rich->setPosition(indent, 0);
  if (horn && !horn_effect_.get()) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(kHornEffect);
    auto sprite = XUI::CreateAnimateSprite(res.path, res.name);
    horn_effect_ = NodeRef(view->addChild(std::move(sprite)));
  }
  if (Node* eff = horn_effect_.get()) {
    eff->setVisible(horn);
    eff->setPosition(kHornIndent / 2, h - kMinHeight / 2);
  }
}

float ChatItemMainUIRender2::GetHeight() const {
  Node* v = view_.get();
  return v ? v->getContentSize().height : kMinHeight;
}

// ---- list

ChatListMainUIView2::~ChatListMainUIView2() = default;

void ChatListMainUIView2::Create(float x, float y, float w, float h) {
  width_ = w;
  height_ = h;
  auto scroll = XUI::CreateScrollView(x, y, w, h, ScrollDirection::Vertical);
  view_ = NodeRef(scroll.get());
  own_ = std::move(scroll);
}

ScrollView* ChatListMainUIView2::GetView() const { return view_.as<ScrollView>(); }

void ChatListMainUIView2::SetDataList(const std::vector<MsgInfoPtr>& list) {
  ScrollView* view = GetView();
  const float row_w = width_ - 2 * kMargin;
  while (rows_.size() < list.size()) {
    auto row = std::make_unique<ChatItemMainUIRender2>(row_w);
    if (view) view->getInnerContainer()->addChild(row->TakeView());
    rows_.push_back(std::move(row));
  }
  count_ = static_cast<int>(list.size());
  for (size_t i = 0; i < rows_.size(); ++i) {
    ChatItemMainUIRender2& row = *rows_[i];
    if (i < list.size()) row.SetData(list[i]);
    if (Node* n = row.GetView()) n->setVisible(i < list.size());
  }
  Layout();
}

void ChatListMainUIView2::MoveFrontToLast(int n) {
  if (n <= 0 || count_ <= 0) return;
  n = std::min(n, count_);
  std::rotate(rows_.begin(), rows_.begin() + n, rows_.begin() + count_);
  Layout();
}

ChatItemMainUIRender2* ChatListMainUIView2::GetItemAt(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  return rows_[static_cast<size_t>(index)].get();
}

bool ChatListMainUIView2::IsPressed() const {
  ScrollView* v = GetView();
  return v && v->isHighlighted();
}

void ChatListMainUIView2::Layout() {
  ScrollView* view = GetView();
  if (!view) return;
  float total = kMargin;
  for (int i = 0; i < count_; ++i) total += rows_[static_cast<size_t>(i)]->GetHeight() + (i > 0 ? kItemGap : 0);
  total += kMargin;
  const float inner_h = std::max(total, height_);
  view->setInnerContainerSize({width_, inner_h});
  // Rows stack from the top, centred in the width.
  float top = inner_h - kMargin;
  for (int i = 0; i < count_; ++i) {
    ChatItemMainUIRender2& row = *rows_[static_cast<size_t>(i)];
    Node* n = row.GetView();
    if (!n) continue;
    if (i > 0) top -= kItemGap;
    top -= row.GetHeight();
    n->setAnchorPoint({0, 0});
    n->setPosition(kMargin, top);
  }
}

void ChatListMainUIView2::RefreshJumpToBottom() {
  Layout();
  if (ScrollView* v = GetView()) v->jumpToBottom();
}

void ChatListMainUIView2::MoveContentDown(float dy) {
  ScrollView* v = GetView();
  if (!v) return;
  Vec2 p = v->getInnerContainerPosition();
  v->setInnerContainerPosition({p.x, p.y - dy});
}
