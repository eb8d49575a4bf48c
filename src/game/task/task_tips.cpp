/*
 * Builds the frame and its label on the first show and reuses them for later ones, which only move
 * the frame and change the text, until a hide removes them.
 */
#include "game/task/task_tips.h"

#include "game/common/res_path.h"
#include "runtime/ui/xui.h"

TaskTips::~TaskTips() {
  // The parent node owns the frame, so it would stay on screen after this object if it were not
  // removed here.
  if (Node* n = node_.get()) n->removeFromParent();
}

void TaskTips::SetTipsTable(bool show, const std::optional<Table>& table) {
  if (!show || !table) {
    if (Node* n = node_.get()) n->removeFromParent();
    node_.reset();
    text_.clear();
    return;
  }
  Node* parent = parent_.get();
  if (!parent) return;
  // Also builds again when the earlier frame went away with its parent's children.
  if (!node_.get()) {
    auto bg = XUI::CreateImageViewScale9(0, 0, kWidth, kHeight, ResPath::GetMainui("task_tip_bg"));
    bg->setAnchorPoint({0, 0.5f});
    auto label = XUI::CreateText(10, 0, kWidth - 20, kHeight, TextHAlign::Left, "", 18);
    label->setAnchorPoint({0, 0});
    label->setName("txt");
    bg->addChild(std::move(label));
    node_ = parent->addChild(std::move(bg));
  }
  Node* n = node_.get();
  n->setPosition(table->x, table->y);
  if (auto* label = dynamic_cast<Label*>(n->getChildByName("txt"))) label->setString(table->txt);
  text_ = table->txt;
}
