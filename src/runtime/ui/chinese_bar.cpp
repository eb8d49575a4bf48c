#include "runtime/ui/chinese_bar.h"

#include <algorithm>

#include "base/strings.h"
#include "platform/scene/texture.h"
#include "platform/scene/widgets.h"

ChineseBar::ChineseBar() : own_(Node::create()) {}

ChineseBar::~ChineseBar() {
  if (!own_) {
    if (Node* v = view_.get()) v->removeFromParent();
  }
}

void ChineseBar::SetRootPathEx(std::string root) {
  root_ = std::move(root);
  Rebuild();
}

void ChineseBar::SetPosition(float x, float y) {
  if (Node* v = GetView()) v->setPosition(x, y);
}

void ChineseBar::SetGravity(NumberBarGravity gravity) {
  gravity_ = gravity;
  if (Node* v = GetView()) {
    float ax = gravity == NumberBarGravity::Left ? 0.f : gravity == NumberBarGravity::Center ? 0.5f : 1.f;
    v->setAnchorPoint(Vec2(ax, 0.5f));
  }
}

void ChineseBar::SetString(std::string_view text) {
  text_ = std::string(text);
  Rebuild();
}

Node* ChineseBar::AddTo(Node& parent, int zorder, int tag) {
  if (!own_) return view_.get();
  Node* added = parent.addChild(std::move(own_), zorder, tag);
  view_ = added;
  return added;
}

// The characters stand side by side from the left; the node's size is the line's, so the
// anchor that the gravity sets places the whole line.
void ChineseBar::Rebuild() {
  Node* v = GetView();
  if (!v) return;
  v->removeAllChildren();
  float x = 0, h = 0;
  // Without the character images' art each image still stands in its place, drawn as its
  // character in the normal font.
  bool no_art = false;
  if (!text_.empty()) {
    const size_t n = std::min(text_.size(), Utf8CharBytes(static_cast<unsigned char>(text_[0])));
    no_art = AcquireTexture(root_ + text_.substr(0, n) + ".png")->placeholder;
  }
  Utf8ForEach(text_, [&](std::string_view ch) {
    auto img = ImageView::create(root_ + std::string(ch) + ".png");
    if (no_art) {
      auto glyph = Label::create(ch, 22);
      glyph->setTextColor(Color4B{255, 228, 150, 255});
      glyph->enableOutline(Color4B{40, 24, 8, 255});
      glyph->setAnchorPoint(Vec2(0, 0));
      img->setStandIn(StandIn::Veil);
      img->setContentSize(glyph->getContentSize());
      img->addChild(std::move(glyph));
    }
    img->setAnchorPoint(Vec2(0, 0));
    img->setPosition(x, 0);
    x += img->getContentSize().width;
    h = std::max(h, img->getContentSize().height);
    v->addChild(std::move(img));
  });
  v->setContentSize(Size(x, h));
  SetGravity(gravity_);
}
