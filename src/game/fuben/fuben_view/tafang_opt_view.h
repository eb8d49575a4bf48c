#pragma once
// TafangOptView: the tower-defence dungeon's controls in the bottom-right corner: a fan of item
// buttons (the bag count of each; touching one uses an item), the start button (grey once the
// dungeon runs) and the leave button, which asks while monsters remain. Made on first use by
// FubenCtrl, without a view name; touches beside its buttons reach the scene.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "platform/scene/geometry.h"

class Alert;

class TafangOptView : public XuiBaseView {
 public:
  TafangOptView();
  ~TafangOptView() override;

  // The fan of n item buttons from the corner: item i (from 0) at the angle
  // 52.5 + 165 / n * (i + 0.5) degrees, 200 px out, cut down to two decimals, then moved by
  // (-120, 140).
  static std::vector<Vec2> FanPositions(size_t n);
  static double FanAngle(size_t n, size_t i);

  // The leave button: asks while monsters remain, else leaves at once.
  void OnClickLeave();
  // Leaving: cancels the finish timer and asks the server to take the role out.
  static void LeaveFuben();
  void OnClickItem(size_t index);
  bool IsStarted() const;
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildItems();
  std::vector<NodeRef> items_;
  std::unique_ptr<Alert> alert_;
  uint64_t bag_handle_ = 0;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                     std::optional<int>)>>
      bag_fn_;
};
