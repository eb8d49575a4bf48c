#pragma once
// BubbleBoard: a speech bubble with a text and, optionally, a small button beside it. Handstand
// turns it upside down (the tail points up) for bubbles that hang under what they point at.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/node.h"
#include "platform/scene/widgets.h"

class BubbleBoard {
 public:
  // `width` 0 sizes the bubble by its text; `padding` is the margin around the text.
  BubbleBoard(float width, float padding);
  ~BubbleBoard();
  BubbleBoard(const BubbleBoard&) = delete;
  BubbleBoard& operator=(const BubbleBoard&) = delete;

  void AddTo(Node* parent, int z = 0);
  void SetPosition(float x, float y);
  Layout* GetView() const { return view_.as<Layout>(); }

  void UpdateBubbleText(const std::string& text);
  const std::string& GetText() const { return text_; }
  void Handstand();
  bool IsHandstand() const { return handstand_; }
  // A small button at the bubble's right end.
  void SetButton(const std::string& image, float scale, std::function<void()> on_click);
  Node* GetButton() const { return button_.get(); }

 private:
  void Relayout();
  std::unique_ptr<Layout> own_;
  NodeRef view_, bg_, label_, button_;
  float width_ = 0, padding_ = 0;
  std::string text_;
  bool handstand_ = false;
};
