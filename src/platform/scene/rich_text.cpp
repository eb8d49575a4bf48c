#include "platform/scene/rich_text.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

RichElement RichElement::MakeText(int tag, Color3B c, uint8_t opacity, std::string text, float font_size,
                                  std::string font) {
  RichElement e;
  e.type = Type::Text;
  e.tag = tag;
  e.color = c;
  e.opacity = opacity;
  e.text = std::move(text);
  e.font_size = font_size;
  e.font = std::move(font);
  return e;
}

RichElement RichElement::MakeImage(int tag, std::string path, Size size) {
  RichElement e;
  e.type = Type::Image;
  e.tag = tag;
  e.image_path = std::move(path);
  e.image_size = size;
  return e;
}

RichElement RichElement::MakeNewLine(int tag) {
  RichElement e;
  e.type = Type::NewLine;
  e.tag = tag;
  return e;
}

RichElement RichElement::MakeNode(int tag, const std::shared_ptr<InlineNodeHome>& home) {
  RichElement e;
  e.type = Type::Node;
  e.tag = tag;
  e.node_home = home;
  return e;
}

InlineNodeHome::InlineNodeHome(std::unique_ptr<Node> node) : own_(std::move(node)), ref_(own_.get()) {}

InlineNodeHome::~InlineNodeHome() {
  if (own_) return;
  if (Node* n = ref_.get()) n->removeFromParent();
}

std::unique_ptr<Node> InlineNodeHome::TakeFor(Node* holder) {
  if (own_) return std::move(own_);
  Node* n = ref_.get();
  if (n && holder && n->getParent() == holder) return holder->detachChild(n);
  return nullptr;
}

void InlineNodeHome::Return(std::unique_ptr<Node> node) {
  if (node && node.get() == ref_.get()) own_ = std::move(node);
}

RichText::RichText() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<RichText> RichText::create() { return std::make_unique<RichText>(); }

RichText::~RichText() { ReturnLentNodes(); }

void RichText::ReturnLentNode(const RichElement& e) {
  if (e.type != RichElement::Type::Node) return;
  std::shared_ptr<InlineNodeHome> home = e.node_home.lock();
  Node* n = home ? home->get() : nullptr;
  if (n && n->getParent() == this) home->Return(detachChild(n));
}

void RichText::ReturnLentNodes() {
  for (const RichElement& e : elements_) ReturnLentNode(e);
}

void RichText::removeAllChildren() {
  ReturnLentNodes();
  Node::removeAllChildren();
}

void RichText::pushBackElement(RichElement e) { elements_.push_back(std::move(e)); }
void RichText::insertElement(RichElement e, size_t index) {
  elements_.insert(elements_.begin() + static_cast<long>(std::min(index, elements_.size())), std::move(e));
}
void RichText::removeElement(size_t index) {
  if (index >= elements_.size()) return;
  ReturnLentNode(elements_[index]);
  elements_.erase(elements_.begin() + static_cast<long>(index));
}
void RichText::clearElements() {
  ReturnLentNodes();
  elements_.clear();
}

void RichText::formatText() {
  // Lent nodes leave before the rebuild, so only this rich text's own pieces are destroyed.
  std::vector<std::unique_ptr<Node>> lent(elements_.size());
  for (size_t i = 0; i < elements_.size(); ++i) {
    const RichElement& e = elements_[i];
    if (e.type != RichElement::Type::Node) continue;
    if (std::shared_ptr<InlineNodeHome> home = e.node_home.lock()) lent[i] = home->TakeFor(this);
  }
  Node::removeAllChildren();
  struct Piece {
    std::unique_ptr<Node> node;
    float x, w, h;
    Vec2 offset;  // a lent node keeps its own anchor
  };
  std::vector<std::vector<Piece>> lines(1);
  float x = 0;
  // A box of one line's height (a value beside its name in a layout's row) never wraps: its text
  // runs on past the box's right edge rather than onto a second line over the next row.
  float largest_font = 0;
  for (const RichElement& e : elements_)
    if (e.type == RichElement::Type::Text) largest_font = std::max(largest_font, e.font_size);
  // (a box nearer two lines' height than one is a box of two: a 48 box of 25-point lines).
  const bool one_line = box_h_ > 0 && largest_font > 0 && box_h_ < 1.5f * LineHeight(largest_font);
  const float wrap_width = one_line ? 0 : max_width_;
  auto new_line = [&] {
    lines.emplace_back();
    x = 0;
  };
  auto add_text = [&](const RichElement& e, std::string piece) {
    auto l = Label::create(piece, e.font_size, e.font);
    l->setTextColor(Color4B{e.color.r, e.color.g, e.color.b, 255});
    l->setOpacity(e.opacity);
    if (e.outline) l->enableOutline(e.outline_color);
    l->setAnchorPoint({0, 0});
    l->setTag(e.tag);
    float w = l->getContentSize().width, h = l->getContentSize().height;
    lines.back().push_back({std::move(l), x, w, h, Vec2()});
    x += w;
  };
  for (size_t index = 0; index < elements_.size(); ++index) {
    const RichElement& e = elements_[index];
    switch (e.type) {
      case RichElement::Type::NewLine: new_line(); break;
      case RichElement::Type::Node: {
        std::unique_ptr<Node>& n = lent[index];
        if (!n) break;  // its owner is gone, or another rich text shows it
        const Size own = n->getContentSize();
        const Size sz(own.width * std::abs(n->getScaleX()), own.height * std::abs(n->getScaleY()));
        if (wrap_width > 0 && x > 0 && x + sz.width > wrap_width) new_line();
        const Vec2 a = n->getAnchorPoint();
        lines.back().push_back({std::move(n), x, sz.width, sz.height, Vec2(a.x * sz.width, a.y * sz.height)});
        x += sz.width;
        break;
      }
      case RichElement::Type::Image: {
        auto s = Sprite::create(e.image_path);
        if (e.image_size.width > 0 && e.image_size.height > 0) {
          Size own = s->getContentSize();
          s->setScale(own.width > 0 ? e.image_size.width / own.width : 1,
                      own.height > 0 ? e.image_size.height / own.height : 1);
        }
        Size sz = e.image_size.width > 0 ? e.image_size : s->getContentSize();
        if (wrap_width > 0 && x > 0 && x + sz.width > wrap_width) new_line();
        s->setAnchorPoint({0, 0});
        s->setTag(e.tag);
        lines.back().push_back({std::move(s), x, sz.width, sz.height, Vec2()});
        x += sz.width;
        break;
      }
      case RichElement::Type::Text: {
        std::string piece;
        float w = 0;
        // The last two characters of the piece: where they start in the piece and their advances.
        size_t prev_at[2] = {0, 0};
        float prev_w[2] = {0, 0};
        int prevs = 0;
        Utf8ForEach(e.text, [&](std::string_view ch) {
          if (ch == "\n") {
            if (!piece.empty()) add_text(e, std::move(piece));
            piece.clear();
            w = 0;
            prevs = 0;
            new_line();
            return;
          }
          float cw = EstimateCharWidth(ch, e.font_size);
          if (wrap_width > 0 && x + w + cw > wrap_width + 0.01f && (x + w) > 0) {
            // A closing mark never starts a line: as in a label, the character before it goes
            // down with it, and the one before that too when the one before is a mark itself
            // ("！」"), while the piece keeps a character ("提问。" rather than a lone "。").
            size_t cut = piece.size();
            float carried_w = 0;
            if (IsClosingPunctuation(ch)) {
              for (int back = 0; back < prevs && back < 2; ++back) {
                const int idx = prevs - 1 - back;
                if (prev_at[idx] == 0) break;
                const size_t end = cut;
                cut = prev_at[idx];
                carried_w += prev_w[idx];
                if (!IsClosingPunctuation(std::string_view(piece).substr(cut, end - cut))) break;
              }
            }
            std::string carried = piece.substr(cut);
            piece.resize(cut);
            if (!piece.empty()) add_text(e, std::move(piece));
            piece = std::move(carried);
            w = carried_w;
            prevs = 0;
            new_line();
          }
          if (prevs == 2) {
            prev_at[0] = prev_at[1];
            prev_w[0] = prev_w[1];
            prevs = 1;
          }
          prev_at[prevs] = piece.size();
          prev_w[prevs] = cw;
          ++prevs;
          piece.append(ch);
          w += cw;
        });
        if (!piece.empty()) add_text(e, std::move(piece));
        break;
      }
    }
  }
  // Lines stack downwards from the top; each line's pieces sit on its bottom edge.
  float total_h = 0, max_w = 0;
  std::vector<float> heights;
  for (auto& line : lines) {
    float h = 0, w = 0;
    for (auto& p : line) {
      h = std::max(h, p.h);
      w = std::max(w, p.x + p.w);
    }
    if (line.empty()) h = LineHeight(20);
    heights.push_back(h);
    total_h += h;
    max_w = std::max(max_w, w);
  }
  if (lines.size() > 1) total_h += vspace_ * static_cast<float>(lines.size() - 1);
  line_count_ = lines.size();
  text_width_ = max_w;
  float y = box_h_ > 0 ? box_h_ : total_h;
  for (size_t i = 0; i < lines.size(); ++i) {
    y -= heights[i];
    for (auto& p : lines[i]) {
      p.node->setPosition(p.x + p.offset.x, y + p.offset.y);
      addChild(std::move(p.node));
    }
    y -= vspace_;
  }
  setContentSize(Size(max_width_ > 0 ? max_width_ : max_w, box_h_ > 0 ? box_h_ : total_h));
}
