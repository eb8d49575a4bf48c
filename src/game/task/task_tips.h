#pragma once
// TaskTips: the floating hint a main task's tracker row shows beside the tracker: one text in a
// frame at a screen position, on the HUD's effect layer.
#include <optional>
#include <string>

#include "platform/scene/node.h"

class TaskTips {
 public:
  struct Table {
    std::string txt;
    float x = 0;
    float y = 0;
  };
  static constexpr float kWidth = 220;
  static constexpr float kHeight = 50;

  explicit TaskTips(Node* parent) : parent_(parent) {}
  ~TaskTips();
  TaskTips(const TaskTips&) = delete;
  TaskTips& operator=(const TaskTips&) = delete;

  // show with a table opens (or moves) the tip; show false, or no table, closes it.
  void SetTipsTable(bool show, const std::optional<Table>& table);
  bool IsOpen() const { return node_.get() != nullptr; }
  const std::string& GetText() const { return text_; }
  Node* GetNode() const { return node_.get(); }

 private:
  NodeRef parent_;
  NodeRef node_;
  std::string text_;
};
