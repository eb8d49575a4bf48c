#pragma once
// Text nodes. Sizes are measured with a fixed estimate so that layouts come out the same in
// every backend, headless included: a wide character is one font size wide, a narrow one as wide
// as its advance in the default font (the one the layouts' boxes are made for), rounded up to a
// whole pixel; a line is 1.25 font sizes high. The backends draw the real glyphs inside that box.
//
// A label breaks its text into lines itself and the backends draw those lines as they are, so
// what is measured is what is drawn. A label whose box has room for one line only (a value, a
// caption: what a layout gives one line's height) never wraps: its text runs on past the box, or,
// with the shrink overflow, takes a smaller font size until it fits the box's width. A label with
// room for several lines, or no height at all, wraps at its box's width.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

float EstimateCharWidth(std::string_view ch, float font_size);
float EstimateTextWidth(std::string_view text, float font_size);
float LineHeight(float font_size);
// Whether a line may not start with this character: closing punctuation ("。", "，", "！", "）",
// "%"), which belongs after the character it follows.
bool IsClosingPunctuation(std::string_view ch);
// Splits a text into lines at '\n' and, when max_width > 0, wherever the next character would
// pass max_width (texts here are mostly Chinese, so any character may start a line), except
// before closing punctuation: there the character before it goes to the next line with it, so
// that no line starts with a lone "。".
std::vector<std::string> WrapText(std::string_view text, float font_size, float max_width);

class Label : public Node {
 public:
  // What a one-line label does with a text wider than its box.
  enum class Overflow : uint8_t { RunOn, Shrink };
  Label();
  static std::unique_ptr<Label> create(std::string_view text = "", float font_size = 20, std::string_view font = "");
  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  void setFontSize(float s);
  float getFontSize() const { return font_size_; }
  void setFontName(std::string_view font);
  void setTextColor(Color4B c) {
    if (c == text_color_) return;
    text_color_ = c;
    markDrawDirty();
  }
  Color4B getTextColor() const { return text_color_; }
  void setHorizontalAlignment(TextHAlign a) {
    style_.h_align = a;
    markDrawDirty();
  }
  void setVerticalAlignment(TextVAlign a) {
    style_.v_align = a;
    markDrawDirty();
  }
  TextHAlign getHorizontalAlignment() const { return style_.h_align; }
  // The box the text is laid out in; 0 in a dimension means "fit the text".
  void setDimensions(float w, float h);
  Size getDimensions() const { return box_; }
  void setOverflow(Overflow o);
  Overflow getOverflow() const { return overflow_; }
  // Whether the box holds one line only, so that the text is never wrapped.
  bool isSingleLine() const { return single_line_; }
  // The lines the box has room for (0: no height set, any number).
  size_t getLineCapacity() const;
  // The text as drawn: the lines it was broken into, joined by '\n'.
  std::string_view getShownString() const { return shown_.empty() ? std::string_view(text_) : std::string_view(shown_); }
  // The width of the widest drawn line.
  float getTextWidth() const { return text_width_; }
  void enableOutline(Color4B c, int size = 1);
  void enableShadow(Color4B c = {0, 0, 0, 255}, Vec2 offset = {2, -2});
  void disableEffects();
  // A line of the text's colour under the text's box (one pixel high).
  void enableUnderline(bool on = true) {
    underline_ = on;
    markDrawDirty();
  }
  bool hasUnderline() const { return underline_; }
  const TextStyle& getStyle() const { return style_; }
  size_t getLineCount() const { return lines_; }
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  void relayout();
  std::string text_;
  std::string shown_;  // the text with the breaks wrapping added; empty when it has none
  TextStyle style_;
  float font_size_ = 20;  // the size asked for; the style's is smaller while a text is shrunk
  Color4B text_color_{255, 255, 255, 255};
  Size box_;
  size_t lines_ = 0;
  float text_width_ = 0;
  bool underline_ = false;
  bool single_line_ = false;
  Overflow overflow_ = Overflow::RunOn;
};
