#pragma once
// Text nodes. Sizes are measured with a fixed estimate (a wide character is one font size wide,
// a narrow one half of it; a line is 1.25 font sizes high) so that layouts come out the same in
// every backend, headless included; the backends draw the real glyphs inside that box.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

float EstimateCharWidth(std::string_view ch, float font_size);
float EstimateTextWidth(std::string_view text, float font_size);
float LineHeight(float font_size);
// Splits a text into lines at '\n' and, when max_width > 0, wherever the next character would
// pass max_width (texts here are mostly Chinese, so any character may start a line).
std::vector<std::string> WrapText(std::string_view text, float font_size, float max_width);

class Label : public Node {
 public:
  Label();
  static std::unique_ptr<Label> create(std::string_view text = "", float font_size = 20, std::string_view font = "");
  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  void setFontSize(float s);
  float getFontSize() const { return style_.font_size; }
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
  TextStyle style_;
  Color4B text_color_{255, 255, 255, 255};
  Size box_;
  size_t lines_ = 0;
  bool underline_ = false;
};
