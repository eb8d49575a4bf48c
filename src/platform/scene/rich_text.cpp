#include "platform/scene/rich_text.h"

#include <algorithm>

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

RichText::RichText() { setAnchorPoint({0.5f, 0.5f}); }

void RichText::pushBackElement(RichElement e) { elements_.push_back(std::move(e)); }
void RichText::insertElement(RichElement e, size_t index) {
  elements_.insert(elements_.begin() + static_cast<long>(std::min(index, elements_.size())), std::move(e));
}
void RichText::removeElement(size_t index) {
  if (index < elements_.size()) elements_.erase(elements_.begin() + static_cast<long>(index));
}
void RichText::clearElements() { elements_.clear(); }

void RichText::formatText() {
  removeAllChildren();
  struct Piece {
    std::unique_ptr<Node> node;
    float x, w, h;
  };
  std::vector<std::vector<Piece>> lines(1);
  float x = 0;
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
    lines.back().push_back({std::move(l), x, w, h});
    x += w;
  };
  for (const RichElement& e : elements_) {
    switch (e.type) {
      case RichElement::Type::NewLine: new_line(); break;
      case RichElement::Type::Image: {
        auto s = Sprite::create(e.image_path);
        if (e.image_size.width > 0 && e.image_size.height > 0) {
          Size own = s->getContentSize();
          s->setScale(own.width > 0 ? e.image_size.width / own.width : 1,
                      own.height > 0 ? e.image_size.height / own.height : 1);
        }
        Size sz = e.image_size.width > 0 ? e.image_size : s->getContentSize();
        if (max_width_ > 0 && x > 0 && x + sz.width > max_width_) new_line();
        s->setAnchorPoint({0, 0});
        s->setTag(e.tag);
        lines.back().push_back({std::move(s), x, sz.width, sz.height});
        x += sz.width;
        break;
      }
      case RichElement::Type::Text: {
        std::string piece;
        float w = 0;
        Utf8ForEach(e.text, [&](std::string_view ch) {
          if (ch == "\n") {
            if (!piece.empty()) add_text(e, std::move(piece));
            piece.clear();
            w = 0;
            new_line();
            return;
          }
          float cw = EstimateCharWidth(ch, e.font_size);
          if (max_width_ > 0 && x + w + cw > max_width_ + 0.01f && (x + w) > 0) {
            if (!piece.empty()) add_text(e, std::move(piece));
            piece.clear();
            w = 0;
            new_line();
          }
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
  float y = total_h;
  for (size_t i = 0; i < lines.size(); ++i) {
    y -= heights[i];
    for (auto& p : lines[i]) {
      p.node->setPosition(p.x, y);
      addChild(std::move(p.node));
    }
    y -= vspace_;
  }
  setContentSize(Size(max_width_ > 0 ? max_width_ : max_w, total_h));
}
