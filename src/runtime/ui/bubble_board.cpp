/*
 * Keeps a background, a label and an optional button as children of one layout, reached through
 * weak handles. Changes of text, button or flip all end in Relayout, which works out the size
 * again from the stored text and fits the background and button to it.
 */
#include "runtime/ui/bubble_board.h"

#include <algorithm>

#include "runtime/ui/xui.h"

namespace {
constexpr float kFontSize = 18;
constexpr float kLineHeight = 22;
}  // namespace

BubbleBoard::BubbleBoard(float width, float padding) : width_(width), padding_(padding) {
  own_ = XUI::CreateLayout(0, 0, 10, 10);
  view_ = own_.get();
  auto bg = XUI::CreateImageViewScale9(0, 0, 10, 10, "res/xui/common/bubble_bg.png");
  bg->setAnchorPoint({0, 0});
  bg_ = own_->addChild(std::move(bg));
  auto label = XUI::CreateText(padding, padding, 10, 10, TextHAlign::Left, "", kFontSize);
  label->setAnchorPoint({0, 0});
  label_ = own_->addChild(std::move(label), 1);
}

BubbleBoard::~BubbleBoard() {
  // Once AddTo has moved own_ out, the parent owns the layout, so it must be taken off here;
  // before that, own_ frees it.
  if (Node* v = view_.get(); v && !own_) v->removeFromParent();
}

void BubbleBoard::AddTo(Node* parent, int z) {
  if (!parent || !own_) return;
  parent->addChild(std::move(own_), z);
}

void BubbleBoard::SetPosition(float x, float y) {
  if (Node* v = view_.get()) v->setPosition(x, y);
}

void BubbleBoard::UpdateBubbleText(const std::string& text) {
  text_ = text;
  if (auto* label = label_.as<Label>()) label->setString(text);
  Relayout();
}

void BubbleBoard::Handstand() {
  handstand_ = true;
  if (Node* bg = bg_.get()) bg->setScaleY(-1);
  Relayout();
}

void BubbleBoard::SetButton(const std::string& image, float scale, std::function<void()> on_click) {
  if (!button_.get()) {
    auto btn = XUI::CreateButton(0, 0, 40, 40, "", image);
    btn->setAnchorPoint({0, 0.5f});
    button_ = view_.get()->addChild(std::move(btn), 2);
  }
  button_.get()->setScale(scale);
  XUI::AddClickEventListener(button_.get(), std::move(on_click), true);
  Relayout();
}

void BubbleBoard::Relayout() {
  // Height comes from the newlines, not the label: one newline gives 2 lines, 44 plus padding, and
  // empty text still counts as one line.
  const int lines = 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
  const float text_h = lines * kLineHeight;
  float text_w = 0;
  if (auto* label = label_.as<Label>()) text_w = label->getContentSize().width;
  const float w = width_ > 0 ? width_ : text_w + 2 * padding_;
  const float h = text_h + 2 * padding_;
  if (Node* v = view_.get()) v->setContentSize({w, h});
  if (Node* bg = bg_.get()) {
    bg->setContentSize({w, h});
    // The flip turns about the bottom-left anchor, so the mirrored picture would hang below y 0
    // unless raised by h.
    bg->setPositionY(handstand_ ? h : 0);
  }
  if (Node* b = button_.get()) b->setPosition(w, h / 2);
}
