#include "platform/scene/label.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"

float EstimateCharWidth(std::string_view ch, float font_size) {
  if (ch.empty()) return 0;
  unsigned char c = static_cast<unsigned char>(ch[0]);
  return c < 0x80 ? font_size * 0.5f : font_size;
}

float EstimateTextWidth(std::string_view text, float font_size) {
  float w = 0, best = 0;
  Utf8ForEach(text, [&](std::string_view ch) {
    if (ch == "\n") {
      best = std::max(best, w);
      w = 0;
    } else {
      w += EstimateCharWidth(ch, font_size);
    }
  });
  return std::max(best, w);
}

float LineHeight(float font_size) { return std::ceil(font_size * 1.25f); }

std::vector<std::string> WrapText(std::string_view text, float font_size, float max_width) {
  std::vector<std::string> lines(1);
  float w = 0;
  Utf8ForEach(text, [&](std::string_view ch) {
    if (ch == "\n") {
      lines.emplace_back();
      w = 0;
      return;
    }
    float cw = EstimateCharWidth(ch, font_size);
    if (max_width > 0 && w > 0 && w + cw > max_width + 0.01f) {
      lines.emplace_back();
      w = 0;
    }
    lines.back().append(ch);
    w += cw;
  });
  return lines;
}

namespace {
// What WrapText would make of the text, without making it: the number of lines and the widest
// line's width (each line's characters summed in order, as EstimateTextWidth sums them).
struct TextExtent {
  size_t lines = 1;
  float widest = 0;
};
TextExtent MeasureWrapped(std::string_view text, float font_size, float max_width) {
  TextExtent e;
  float w = 0;
  Utf8ForEach(text, [&](std::string_view ch) {
    if (ch == "\n") {
      e.widest = std::max(e.widest, w);
      ++e.lines;
      w = 0;
      return;
    }
    float cw = EstimateCharWidth(ch, font_size);
    if (max_width > 0 && w > 0 && w + cw > max_width + 0.01f) {
      e.widest = std::max(e.widest, w);
      ++e.lines;
      w = 0;
    }
    w += cw;
  });
  e.widest = std::max(e.widest, w);
  return e;
}
}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<Label> Label::create(std::string_view text, float font_size, std::string_view font) {
  auto l = std::make_unique<Label>();
  l->style_.font_size = font_size > 0 ? font_size : 20;
  l->style_.font_path = std::string(font);
  l->setString(text);
  return l;
}

void Label::setString(std::string_view text) {
  text_.assign(text);  // in the string's own storage: a label updated each second allocates nothing
  relayout();
}

void Label::setFontSize(float s) {
  style_.font_size = s > 0 ? s : 1;
  relayout();
}

void Label::setFontName(std::string_view font) {
  style_.font_path = std::string(font);
  markDrawDirty();
}

void Label::setDimensions(float w, float h) {
  box_ = Size(std::max(0.f, w), std::max(0.f, h));
  relayout();
}

void Label::enableOutline(Color4B c, int size) {
  style_.outline = true;
  style_.outline_color = c;
  style_.outline_size = std::max(1, size);
  markDrawDirty();
}

void Label::enableShadow(Color4B c, Vec2 offset) {
  style_.shadow = true;
  style_.shadow_color = c;
  style_.shadow_offset = offset;
  markDrawDirty();
}

void Label::disableEffects() {
  style_.outline = false;
  style_.shadow = false;
  markDrawDirty();
}

void Label::relayout() {
  const TextExtent e = MeasureWrapped(text_, style_.font_size, box_.width);
  lines_ = text_.empty() ? 0 : e.lines;
  float w = box_.width;
  if (w <= 0) w = std::max(w, e.widest);
  float h = box_.height > 0 ? box_.height : LineHeight(style_.font_size) * static_cast<float>(lines_);
  setContentSize(Size(w, h));
}

void Label::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (text_.empty()) return;
  DrawCommand& c = addCommand(list, DrawCommand::Kind::Text, world, opacity);
  Color3B tint = getColor();
  c.color = Color4B{static_cast<uint8_t>(text_color_.r * tint.r / 255), static_cast<uint8_t>(text_color_.g * tint.g / 255),
                    static_cast<uint8_t>(text_color_.b * tint.b / 255), MulOpacity(text_color_.a, opacity)};
  c.text = text_;
  c.style = &style_;
  if (underline_) {
    const Color4B color = c.color;
    DrawCommand& line = addCommand(list, DrawCommand::Kind::Rect, world, opacity);
    line.color = color;
    line.local = Rect(0, 0, getContentSize().width, 1);
  }
}
