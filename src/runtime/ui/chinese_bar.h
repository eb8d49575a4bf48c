#pragma once
// ChineseBar: a line of text drawn from one image per character, "<root><character>.png" (an
// art font). A character without an image draws as its labelled placeholder. The bar's node is
// made at construction and handed to a parent with AddTo; the bar removes it again when it is
// destroyed, so the owner deletes the bar to take the text off the screen.
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

enum class NumberBarGravity { Left, Center, Right };

class ChineseBar {
 public:
  ChineseBar();
  ~ChineseBar();
  ChineseBar(const ChineseBar&) = delete;
  ChineseBar& operator=(const ChineseBar&) = delete;

  // The folder of the character images, with its trailing slash.
  void SetRootPathEx(std::string root);
  void SetPosition(float x, float y);
  // Where the line stands against its position: its left end, its middle or its right end.
  void SetGravity(NumberBarGravity gravity);
  void SetString(std::string_view text);
  const std::string& GetString() const { return text_; }
  // Adds the bar's node to `parent` (which then owns it); once only.
  Node* AddTo(Node& parent, int zorder = 0, int tag = -1);
  // The bar's node (null once its parent is gone).
  Node* GetView() const { return own_ ? own_.get() : view_.get(); }

 private:
  void Rebuild();

  std::unique_ptr<Node> own_;  // until AddTo
  NodeRef view_;
  std::string root_;
  std::string text_;
  NumberBarGravity gravity_ = NumberBarGravity::Left;
};
