/*
 * Builds four small overlay widgets from XUI nodes and steers them through weak NodeRef handles.
 * The scene parent owns the nodes, so a handle that reads null means that nothing has been built
 * or that the node is gone, and the methods test it before they touch a node. Text and offers are
 * kept in the objects themselves and outlive the nodes. Rows of the offer list are drawn only into
 * a list that is already open, so Open comes before SetData.
 */
#include "runtime/ui/tip_widgets.h"

#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
// Resets the handle even when the node has already gone with its parent, so a second call finds
// nothing to do.
void Remove(NodeRef& ref) {
  if (Node* n = ref.get()) n->removeFromParent();
  ref = NodeRef();
}
}  // namespace

// ---- TaskTips

TaskTips::~TaskTips() { Close(); }

void TaskTips::Open(Node* parent, const std::string& text, float x, float y) {
  text_ = text;
  // A live tip is moved and refilled where it stands; `parent` matters only when a new one has to
  // be built.
  if (!view_.get()) {
    if (!parent) return;
    auto bg = XUI::CreateImageViewScale9(x, y, kWidth, kHeight, "res/xui/common/bg_tips.png");
    auto rich = XUI::CreateRichText(8, kHeight - 6, kWidth - 16, kHeight - 12);
    // With its top left corner as anchor the text hangs from y = 34 (40 - 6) and is 204 wide (220
    // - 16), 8 from either side.
    rich->setAnchorPoint({0, 1});
    bg->addChild(std::move(rich), 1, 1);
    view_ = NodeRef(parent->addChild(std::move(bg), 50));
  }
  Node* v = view_.get();
  v->setPosition(x, y);
  // Looks the text up by tag 1, the last argument of its addChild above, so the two must stay
  // equal.
  if (Node* r = v->getChildByTag(1)) RichTextUtil::ParseRichText(static_cast<RichText*>(r), text_, 18);
  v->setVisible(true);
}

bool TaskTips::IsOpen() const { return view_.get() != nullptr; }

void TaskTips::Close() { Remove(view_); }

// ---- FloatTips

FloatTips::~FloatTips() { Remove(view_); }

void FloatTips::Create(Node* attach_to, const std::string& text, bool has_close_btn, bool bubble_bg) {
  text_ = text;
  if (view_.get() || !attach_to) return;
  const Size at = attach_to->getContentSize();
  auto bg = bubble_bg ? XUI::CreateImageViewScale9(at.width / 2, at.height + 4, 200, 48, "res/xui/common/bg_bubble.png")
                      : XUI::CreateImageViewScale9(at.width / 2, at.height + 4, 200, 48, "");
  // The middle of the bubble's lower edge is the anchor: over a node of 80 x 30 it stands at (40,
  // 34).
  bg->setAnchorPoint({0.5f, 0});
  auto rich = XUI::CreateRichText(8, 42, 184, 36);
  rich->setAnchorPoint({0, 1});
  RichTextUtil::ParseRichText(rich.get(), text_, 16);
  bg->addChild(std::move(rich));
  if (has_close_btn) bg->addChild(XUI::CreateButton(184, 32, 24, 24, "", "res/xui/common/btn_close.png"));
  bg->setVisible(false);
  view_ = NodeRef(attach_to->addChild(std::move(bg), 100));
}

void FloatTips::SetVisible(bool visible) {
  if (Node* v = view_.get()) v->setVisible(visible);
}

bool FloatTips::IsVisible() const {
  Node* v = view_.get();
  return v && v->isVisible();
}

// ---- ImageBubbleBoard

ImageBubbleBoard::ImageBubbleBoard(std::string text, int value) : text_(std::move(text)), value_(value) {}

ImageBubbleBoard::~ImageBubbleBoard() { Remove(view_); }

void ImageBubbleBoard::AddTo(Node* parent, int zorder) {
  if (view_.get() || !parent) return;
  auto root = XUI::CreateLayout(0, 0, 0, 0);
  image_ = NodeRef(root->addChild(XUI::CreateImageView(0, 0, "")));
  label_ = NodeRef(root->addChild(XUI::CreateText(0, 0, 120, 20, TextHAlign::Center, text_, 16), 1));
  view_ = NodeRef(parent->addChild(std::move(root), zorder));
}

void ImageBubbleBoard::SetPosition(float x, float y) {
  if (Node* v = view_.get()) v->setPosition(x, y);
}

void ImageBubbleBoard::SetImage(const std::string& path, float w, float h) {
  if (auto* img = image_.as<ImageView>()) {
    img->loadTexture(path);
    img->setContentSize({w, h});
  }
  if (Node* v = view_.get()) v->setContentSize({w, h});
}

void ImageBubbleBoard::UpdateBubbleText(const std::string& text) {
  text_ = text;
  ++updates_;
  if (auto* l = label_.as<Label>()) l->setString(text_);
}

// ---- QuickBuyListView

QuickBuyListView::~QuickBuyListView() { Close(); }

void QuickBuyListView::Open(Node* parent) {
  ++opens_;
  if (!view_.get()) {
    if (!parent) return;
    view_ = NodeRef(parent->addChild(XUI::CreateLayout(0, 60, 160, 200), 200));
  }
  view_.get()->setVisible(true);
}

bool QuickBuyListView::IsOpen() const {
  Node* v = view_.get();
  return v && v->isVisible();
}

void QuickBuyListView::Close() { Remove(view_); }

void QuickBuyListView::SetData(std::vector<Offer> offers) {
  offers_ = std::move(offers);
  Node* v = view_.get();
  if (!v) return;
  v->removeAllChildren();
  float y = 200;
  for (const Offer& o : offers_) {
    // Rows run downwards in steps of 40 from the top of the 200 high layout: y = 160, 120, 80, 40,
    // 0, so five offers fit.
    y -= 40;
    v->addChild(XUI::CreateButton(0, y, 160, 36, std::to_string(o.count) + " x " + std::to_string(o.item_id) + "  " +
                                                     std::to_string(o.price),
                                  "res/xui/common/btn_004.png"));
  }
}
