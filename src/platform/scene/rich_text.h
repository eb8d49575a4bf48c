#pragma once
// Layout of rich-text elements: runs of coloured text, images and line breaks, placed left to
// right and wrapped at a maximum line width. Parsing markup into elements is the widget kit's.
// formatText() rebuilds the children: one Label per text piece, one Sprite per image, each
// tagged with its element's tag so a caller can find what was clicked.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

struct RichElement {
  enum class Type { Text, Image, NewLine };
  Type type = Type::Text;
  int tag = 0;
  Color3B color = kWhite3B;
  uint8_t opacity = 255;
  std::string text;
  float font_size = 20;
  std::string font;
  bool outline = false;
  Color4B outline_color{0, 0, 0, 255};
  std::string image_path;
  Size image_size;  // 0: the image's own size

  static RichElement MakeText(int tag, Color3B c, uint8_t opacity, std::string text, float font_size,
                              std::string font = "");
  static RichElement MakeImage(int tag, std::string path, Size size = {});
  static RichElement MakeNewLine(int tag = 0);
};

class RichText : public Node {
 public:
  RichText();
  static std::unique_ptr<RichText> create() { return std::make_unique<RichText>(); }
  void pushBackElement(RichElement e);
  void insertElement(RichElement e, size_t index);
  void removeElement(size_t index);
  void clearElements();
  const std::vector<RichElement>& getElements() const { return elements_; }
  // 0: one line per NewLine element, no wrapping.
  void setMaxLineWidth(float w) { max_width_ = w; }
  void setVerticalSpace(float s) { vspace_ = s; }
  // Lays the elements out; the content size becomes the laid-out size (the width is the
  // maximum line width when one is set).
  void formatText();
  size_t getLineCount() const { return line_count_; }
  // The widest laid-out line (at most the maximum line width).
  float getTextWidth() const { return text_width_; }

 private:
  std::vector<RichElement> elements_;
  float max_width_ = 0;
  float vspace_ = 0;
  size_t line_count_ = 0;
  float text_width_ = 0;
};
