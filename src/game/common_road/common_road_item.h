#pragma once
// CommonRoadItem: one way of the item source popup: its name in green and, when the row has a
// known click type, the go link "前往", whose action (CallBackFunc) takes the player there.
#include "config/tables/common_road_table.h"
#include "runtime/ui/base_render.h"

class CommonRoadItem : public BaseRender {
 public:
  // The go link's action for the row; most actions close the popup afterwards.
  void CallBackFunc();
  const CommonRoadRow* Row() const { return data_.AsObject<CommonRoadRow>(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // Rows have no selection highlight.
  void CreateSelectEffect() override {}

 private:
  void OpenView(const CommonRoadRow& row);
  void ClickNpc(const CommonRoadRow& row);
};
