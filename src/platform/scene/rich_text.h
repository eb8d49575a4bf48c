#pragma once
// Layout of rich-text elements: runs of coloured text, images and line breaks, placed left to
// right and wrapped at a maximum line width. Parsing markup into elements is the widget kit's.
// formatText() rebuilds the children: one Label per text piece, one Sprite per image, each
// tagged with its element's tag so a caller can find what was clicked.
//
// An inline node element shows a node that something else owns (a voice bubble inside a chat
// line): the owner keeps an InlineNodeHome, the element points at it weakly. formatText takes
// the node out of its home into the rich text; whenever the rich text lets the element go
// (clearElements, removeElement, removeAllChildren, its own destruction) the node goes back
// home, so re-parsing a line never destroys it. A home that goes destroys its node wherever it
// stands, so a rich text never keeps a node after its owner.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

class InlineNodeHome {
 public:
  explicit InlineNodeHome(std::unique_ptr<Node> node);
  ~InlineNodeHome();
  InlineNodeHome(const InlineNodeHome&) = delete;
  InlineNodeHome& operator=(const InlineNodeHome&) = delete;
  // The node, at home or lent; null once it is gone.
  Node* get() const { return ref_.get(); }
  bool IsHome() const { return own_ != nullptr; }
  // The node, when it is at home or a child of `holder`; else null (it is lent elsewhere).
  std::unique_ptr<Node> TakeFor(Node* holder);
  void Return(std::unique_ptr<Node> node);

 private:
  std::unique_ptr<Node> own_;
  NodeRef ref_;
};

struct RichElement {
  enum class Type { Text, Image, NewLine, Node };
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
  std::weak_ptr<InlineNodeHome> node_home;  // Type::Node

  static RichElement MakeText(int tag, Color3B c, uint8_t opacity, std::string text, float font_size,
                              std::string font = "");
  static RichElement MakeImage(int tag, std::string path, Size size = {});
  static RichElement MakeNewLine(int tag = 0);
  static RichElement MakeNode(int tag, const std::shared_ptr<InlineNodeHome>& home);
};

class RichText : public Node {
 public:
  RichText();
  ~RichText() override;
  static std::unique_ptr<RichText> create();
  void pushBackElement(RichElement e);
  void insertElement(RichElement e, size_t index);
  void removeElement(size_t index);
  void clearElements();
  // Lent nodes go back home first.
  void removeAllChildren() override;
  const std::vector<RichElement>& getElements() const { return elements_; }
  // 0: one line per NewLine element, no wrapping.
  void setMaxLineWidth(float w) { max_width_ = w; }
  // A box of this height (a layout's): the lines start at its top and go down, so more lines
  // than it holds run on below it and never over what stands above; the content size is the
  // box's. 0 (the default): the lines stand on the node's bottom edge and the content size is
  // theirs.
  void setBoxHeight(float h) { box_h_ = h > 0 ? h : 0; }
  float getBoxHeight() const { return box_h_; }
  void setVerticalSpace(float s) { vspace_ = s; }
  // Lays the elements out; the content size becomes the laid-out size (the width is the
  // maximum line width when one is set).
  void formatText();
  size_t getLineCount() const { return line_count_; }
  // The widest laid-out line (at most the maximum line width).
  float getTextWidth() const { return text_width_; }

 private:
  // Gives every inline node this rich text shows back to its home.
  void ReturnLentNodes();
  void ReturnLentNode(const RichElement& e);

  std::vector<RichElement> elements_;
  float max_width_ = 0;
  float box_h_ = 0;
  float vspace_ = 0;
  size_t line_count_ = 0;
  float text_width_ = 0;
};
