#pragma once
// BubblePointView: the experience bubble activity's window. It has no layout and draws nothing
// on the screen: while the player is in the activity's scene it owns the area markers, looping
// effects on the scene's ground at the areas' centre tiles, made when it loads and removed when
// it is released. Touches pass through it.
#include <map>

#include "game/common/xui_base_view.h"

class BubblePointView : public XuiBaseView {
 public:
  BubblePointView();
  ~BubblePointView() override;

  // The markers by the area's position in the table (from 1); areas without a marker have none.
  const std::map<int, NodeRef>& GetMarkers() const { return markers_; }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  void RemoveMarkers();

  std::map<int, NodeRef> markers_;
};
