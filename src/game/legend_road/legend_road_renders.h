#pragma once
// The legend road window's list items: TaskListRender, a task of the shown chapter (its reward,
// its description, and a claim or "go" button, or the claimed mark); ChapterListRender, a
// chapter card of chapters 4 and up (progress, the chapter reward, a claim button, the lock).
#include <memory>

#include "runtime/ui/base_render.h"

class LegendRoadView;

class TaskListRender : public BaseRender {
 public:
  explicit TaskListRender(LegendRoadView* view) : view_(view) {}
  // The button: claims a reached task (when its chapter may be claimed), else runs its jump.
  void ReqGetReward();
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  LegendRoadView* view_;
  std::unique_ptr<BaseCell> cell_;
  NodeRef remind_;
};

class ChapterListRender : public BaseRender {
 public:
  // Claims the card's chapter reward.
  void ReqGetReward();
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<BaseCell> cell_;
  NodeRef remind_;
};
