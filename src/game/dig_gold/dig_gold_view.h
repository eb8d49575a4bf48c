#pragma once
// DigGoldView (ViewName::DigGoldView): the treasure-map dig window. It shows the map a dig uses
// (310 while the bag holds one, else 308) with its count, what that map can yield and the digs
// left; the go button uses one map (the server's answer starts the dig on the HUD) and closes,
// or, with no map in the bag, tells the player and stays open.
#include <memory>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* DigGoldView = "DigGoldView";
}  // namespace ViewName

class CommonCell;
class ListView;
class NumberBar;

class DigGoldView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "side_quest_task_ui_cfg";
  static constexpr float kTextSize = 16, kAwardSpace = 5;
  static constexpr float kNumberOffX = -5, kNumberOffY = -10, kNumberSpace = -2;
  static constexpr int kAwardsPerFrame = 2;

  DigGoldView();
  ~DigGoldView() override;

  void OnClickGo();
  CommonCell* GetItemCell() const { return itemCell_.get(); }
  ListView* GetAwardList() const { return awardList_.get(); }
  NumberBar* GetNumber() const { return number_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  // Each opening draws again: the bag and the day's digs may have changed since the last one.
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  std::unique_ptr<CommonCell> itemCell_;
  std::unique_ptr<ListView> awardList_;
  std::unique_ptr<NumberBar> number_;
};
