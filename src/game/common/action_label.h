#pragma once
// actionLabel: a column of short-lived notices near the right edge of the screen. The owner
// hands it a batch of ready-made widgets; the column reveals them one after another from the
// top, lets each rest, drifts it up and to the right and removes it. A new batch replaces what
// is still showing. Widget k (from 1) of a batch shows at 0.1 * (k - 1) s, drifts from
// 0.1 * (k - 1) + 0.5 + extraTime s and goes at 0.6 + 0.2 * (k - 1) + extraTime s.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/node.h"

struct ActionLabelCell {
  std::unique_ptr<Node> node;
  double extraTime = 0;  // extra resting time of this widget
};

class actionLabel {
 public:
  static constexpr float kFirstSlotY = 200;
  static constexpr float kGap = 10;
  static constexpr int kColumnZOrder = 99;

  actionLabel() = default;
  ~actionLabel();
  actionLabel(const actionLabel&) = delete;
  actionLabel& operator=(const actionLabel&) = delete;

  // The first argument is not used.
  void setDataList(const void* data, std::vector<ActionLabelCell> cells);
  void setPosition(Vec2 p);
  void setCallBack(std::function<void(Node*, const void*)> fn) { callback = std::move(fn); }
  void setCallData(Node* cell, const void* data) {
    if (callback) callback(cell, data);
  }
  // Kept for owners; each batch starts its own timing.
  void setCellRender(int render) { cell_render_ = render; }
  void setShowTime(double seconds) { show_time_setting_ = seconds; }

  Node* GetColumn() const { return label_node_tree.get(); }
  int GetShowNum() const { return showNum; }
  // The widgets on screen, by their place in the batch (empty handles for those gone).
  const std::vector<NodeRef>& GetShownList() const { return bottom_right_list; }

 private:
  void playAction();
  void RemoveAt(size_t k);

  float height = kFirstSlotY;
  std::vector<ActionLabelCell> dataList;
  int showNum = 0;
  double showTime = 0.6;
  std::vector<NodeRef> bottom_right_list;
  NodeRef label_node_tree;
  std::function<void(Node*, const void*)> callback;
  int cell_render_ = 0;
  double show_time_setting_ = 0;
};
