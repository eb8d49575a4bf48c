#pragma once
// TafangOptView: the tower-defence dungeon's controls in the bottom-right corner: a fan of item
// buttons (the bag count of each; touching one walks to the scene's next placing position and
// uses the item there, or uses it at once when none is left; the buy area offers more), the
// start button (grey once the dungeon runs, with the circle highlight while nothing is taught)
// and the leave button, which asks while monsters remain. A background strip under the other
// windows follows the window's visibility. Made on first use by FubenCtrl, without a view name;
// touches beside its buttons reach the scene.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/common/xui_base_view.h"
#include "platform/scene/geometry.h"

class Alert;
class BaseRender;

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
  // A touch on item button `index` (from 0): with one of the item in the bag, walks to the next
  // placing position and uses it on arrival, or uses it at once without one.
  void OnClickItem(size_t index);
  // The buy area of item button `index`: the quick purchase of that item.
  void OnClickBuy(size_t index);
  bool IsStarted() const;
  Alert* GetAlert() const { return alert_.get(); }
  // The item buttons, in the order of the table's items.
  BaseRender* GetItemRender(size_t index) const;
  Node* GetBackground() const { return bg_.get(); }
  static constexpr int kBgZOrder = -10;
  static constexpr float kBgBelowTop = 55;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void BuildItems();
  // One use of an item: the teaching step of the scene's guide list.
  void GuideStep(int item_id);
  std::vector<std::unique_ptr<BaseRender>> items_;
  std::unique_ptr<Alert> alert_;
  NodeRef bg_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();  // tells the walk's end action the window is gone
  uint64_t bag_handle_ = 0;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                     std::optional<int>)>>
      bag_fn_;
};
