#pragma once
// Title: a title shown over a figure or a window, by title id, as the title's picture of the
// title folder ("res/xui/title/title_<id>.png"); id 0 hides it. Without art the picture stands in
// with the title's name.
#include "platform/scene/node.h"
#include "runtime/ui/model_animate.h"

class Title : public FigureTitle {
 public:
  static constexpr float kWidth = 180;
  static constexpr float kHeight = 48;

  // Made under `parent` at (x, y), the picture's centre; hidden until an id is set.
  Title(Node* parent, float x, float y, int z = 0);
  Title(const Title&) = delete;
  Title& operator=(const Title&) = delete;
  ~Title() override;

  void SetTitleId(int id) override;
  int GetTitleId() const override { return id_; }
  void SetVisible(bool visible) override;
  Node* GetView() const { return view_.get(); }

 private:
  NodeRef view_;
  int id_ = 0;
};
