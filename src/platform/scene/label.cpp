#include "platform/scene/label.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"

namespace {
// Advances of the printable ASCII characters (space to '~') in the default font, in hundredths of
// the font size. Wide characters (CJK, full-width punctuation) are one font size.
constexpr uint8_t kNarrowAdvance[95] = {
    26, 27, 40, 65, 55, 83, 70, 23, 30, 30, 55, 55, 25, 32, 27, 37,
    55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 27, 27, 55, 55, 55, 43,
    87, 61, 62, 60, 68, 53, 49, 69, 70, 34, 27, 58, 49, 87, 73, 74,
    58, 74, 59, 52, 52, 70, 57, 88, 55, 53, 54, 30, 37, 30, 53, 41,
    58, 53, 59, 46, 59, 54, 33, 52, 59, 26, 26, 50, 26, 90, 59, 58,
    59, 59, 40, 45, 34, 59, 48, 75, 50, 49, 44, 35, 55, 35, 55,
};
}  // namespace

float EstimateCharWidth(std::string_view ch, float font_size) {
  if (ch.empty()) return 0;
  const auto c = static_cast<unsigned char>(ch[0]);
  if (c >= 0x80) return font_size;
  if (c < 0x20 || c > 0x7e) return font_size * 0.5f;
  // Rounded up as the font's hinting rounds each glyph's advance to whole pixels.
  return std::ceil(font_size * static_cast<float>(kNarrowAdvance[c - 0x20]) / 100.f - 0.05f);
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

bool IsClosingPunctuation(std::string_view ch) {
  static constexpr std::string_view kClosing[] = {
      "。", "，", "、", "；", "：", "！", "？", "）", "】", "」", "』", "》", "〉", "”", "’", "…", "～", "·",
      ".",  ",",  ";",  ":",  "!",  "?",  ")",  "]",  "}",  "%",  "％"};
  for (std::string_view c : kClosing)
    if (ch == c) return true;
  return false;
}

namespace {
// Calls on_line (begin, end, width) for each line of the text, as byte offsets of the text: lines
// end at '\n' (not part of either line) and, when max_width > 0, where the next character would
// pass max_width. A closing punctuation mark never starts a wrapped line: the one or two
// characters before it move down with it while the line keeps at least one.
template <class OnLine>
void ForEachLine(std::string_view text, float font_size, float max_width, OnLine&& on_line) {
  size_t begin = 0;
  float w = 0;
  // The last two characters of the line: their offsets and advances.
  size_t prev_at[2] = {0, 0};
  float prev_w[2] = {0, 0};
  int prevs = 0;
  size_t at = 0;
  Utf8ForEach(text, [&](std::string_view ch) {
    const size_t here = at;
    at += ch.size();
    if (ch == "\n") {
      on_line(begin, here, w);
      begin = at;
      w = 0;
      prevs = 0;
      return;
    }
    const float cw = EstimateCharWidth(ch, font_size);
    if (max_width > 0 && w > 0 && w + cw > max_width + 0.01f) {
      size_t cut = here;
      float carried = 0;
      if (IsClosingPunctuation(ch)) {
        // Move the character before down with the mark, and the one before that too when the
        // one before is a mark itself ("！」"), as long as the line keeps a character.
        int back = 0;
        while (back < prevs && back < 2) {
          const size_t idx = static_cast<size_t>(prevs - 1 - back);
          if (prev_at[idx] <= begin) break;
          cut = prev_at[idx];
          carried += prev_w[idx];
          ++back;
          if (!IsClosingPunctuation(text.substr(prev_at[idx], (idx + 1 < static_cast<size_t>(prevs) ? prev_at[idx + 1] : here) - prev_at[idx])))
            break;
        }
      }
      on_line(begin, cut, w - carried);
      begin = cut;
      w = carried;
    }
    if (prevs == 2) {
      prev_at[0] = prev_at[1];
      prev_w[0] = prev_w[1];
      prevs = 1;
    }
    prev_at[prevs] = here;
    prev_w[prevs] = cw;
    ++prevs;
    w += cw;
  });
  on_line(begin, text.size(), w);
}
}  // namespace

std::vector<std::string> WrapText(std::string_view text, float font_size, float max_width) {
  std::vector<std::string> lines;
  ForEachLine(text, font_size, max_width,
              [&](size_t begin, size_t end, float) { lines.emplace_back(text.substr(begin, end - begin)); });
  return lines;
}

namespace {
// What WrapText would make of the text, without making it: the number of lines and the widest
// line's width.
struct TextExtent {
  size_t lines = 0;
  float widest = 0;
};
TextExtent MeasureWrapped(std::string_view text, float font_size, float max_width) {
  TextExtent e;
  ForEachLine(text, font_size, max_width, [&](size_t, size_t, float w) {
    ++e.lines;
    e.widest = std::max(e.widest, w);
  });
  return e;
}
}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<Label> Label::create(std::string_view text, float font_size, std::string_view font) {
  auto l = std::make_unique<Label>();
  l->font_size_ = l->style_.font_size = font_size > 0 ? font_size : 20;
  l->style_.font_path = std::string(font);
  l->setString(text);
  return l;
}

void Label::setString(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);  // in the string's own storage: a label updated each second allocates nothing
  relayout();
}

void Label::setFontSize(float s) {
  font_size_ = s > 0 ? s : 1;
  relayout();
}

void Label::setOverflow(Overflow o) {
  if (o == overflow_) return;
  overflow_ = o;
  relayout();
}

size_t Label::getLineCapacity() const {
  if (box_.height <= 0) return 0;
  return std::max<size_t>(1, static_cast<size_t>(box_.height / LineHeight(font_size_) + 0.01f));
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
  single_line_ = getLineCapacity() == 1;
  const float wrap_width = single_line_ ? 0 : box_.width;
  style_.font_size = font_size_;
  TextExtent e = MeasureWrapped(text_, style_.font_size, wrap_width);
  if (single_line_ && overflow_ == Overflow::Shrink && box_.width > 0 && e.widest > box_.width) {
    // The size that fits the box, in whole steps down to half the asked size.
    const float floor_size = std::max(1.f, std::floor(font_size_ / 2));
    float size = std::floor(font_size_ * box_.width / e.widest);
    for (; size > floor_size; size -= 1) {
      e = MeasureWrapped(text_, size, 0);
      if (e.widest <= box_.width) break;
    }
    style_.font_size = std::max(size, floor_size);
    e = MeasureWrapped(text_, style_.font_size, 0);
  }
  lines_ = text_.empty() ? 0 : e.lines;
  text_width_ = e.widest;
  // The drawn text carries the breaks the wrapping made, so the backends never wrap on their own.
  shown_.clear();
  if (wrap_width > 0 && e.lines > 1) {
    bool wrapped = false;
    ForEachLine(text_, style_.font_size, wrap_width, [&](size_t begin, size_t end, float) {
      if (begin > 0) {
        if (text_[begin - 1] != '\n') wrapped = true;
        shown_.push_back('\n');
      }
      shown_.append(text_, begin, end - begin);
    });
    if (!wrapped) shown_.clear();
  }
  float w = box_.width;
  if (w <= 0) w = std::max(w, e.widest);
  float h = box_.height > 0 ? box_.height : LineHeight(style_.font_size) * static_cast<float>(lines_);
  setContentSize(Size(w, h));
  markDrawDirty();
}

void Label::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (text_.empty()) return;
  DrawCommand& c = addCommand(list, DrawCommand::Kind::Text, world, opacity);
  Color3B tint = getColor();
  c.color = Color4B{static_cast<uint8_t>(text_color_.r * tint.r / 255), static_cast<uint8_t>(text_color_.g * tint.g / 255),
                    static_cast<uint8_t>(text_color_.b * tint.b / 255), MulOpacity(text_color_.a, opacity)};
  c.text = getShownString();
  c.style = &style_;
  if (underline_) {
    const Color4B color = c.color;
    DrawCommand& line = addCommand(list, DrawCommand::Kind::Rect, world, opacity);
    line.color = color;
    line.local = Rect(0, 0, getContentSize().width, 1);
  }
}
