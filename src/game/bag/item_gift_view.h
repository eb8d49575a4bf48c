#pragma once
// ItemGiftView: the choose-one gift dialog (view name "ItemGiftView"). It shows a gift's
// rewards in a paged grid (4 × 2 a page, three pages), lets the player pick one and say how
// many gifts to open with that choice (1 up to the number held), and sends the choice. A gift
// with more rewards than the grid's 24 cells shows the first 24 (with a developer log line).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/common/common_func.h"
#include "game/common/xui_base_view.h"

class BaseGrid;
class RadioButton;
class NumKeypad;

class ItemGiftView : public XuiBaseView {
 public:
  static constexpr int kCols = 4, kRows = 2, kPages = 3;
  static constexpr int kCells = kCols * kRows * kPages;

  ItemGiftView();
  ~ItemGiftView() override;

  void SetData(int item_id);
  void OnClickBtn();
  void ClickJian();
  void ClickAdd();
  void ClickMax();
  void ClickEdit();
  void OnOKCallBack(int64_t count);

  BaseGrid* reward_list() const { return rewardList_.get(); }
  NumKeypad* keypad() const { return pad_.get(); }
  int64_t chooseCount() const { return chooseCount_; }
  int64_t maxCount() const { return maxCount_; }
  const std::vector<CommonFunc::AwardData>& reward_data() const { return reward_data_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushList();
  void ShowCount();
  void Hint(const char* section, const char* key);  // a floating tip of that text

  int item_id_ = 0;
  std::vector<CommonFunc::AwardData> reward_data_;
  int64_t maxCount_ = 0;
  int64_t chooseCount_ = 1;
  std::unique_ptr<BaseGrid> rewardList_;
  std::unique_ptr<RadioButton> radio_;
  std::unique_ptr<NumKeypad> pad_;
};
