#pragma once
// OtItemTipsView: the draw-result popup of the operation draws. Its owner hands it a draw's
// result with SetRewardData, which stores the record, opens the popup and redraws it: the won
// items in a grid of ten cells (five by two; cells past the result show nothing), and a Once and
// a Ten button that draw again for the same sub-activity, each shown only when the result names
// its image. A button alone stands at x 218; two stand at their layout places. A press sends
// the draw and leaves the popup open (the server's answer redraws it); a tap outside the panel
// closes it, and the layout goes 5 s later.
//
// The window manager knows it by no name: the controller owns one for the multi-draw results,
// and a page may own its own; each is deleted with its owner.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseGrid;

class OtItemTipsView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "tips_show_ui_cfg";
  static constexpr int kCells = 10;
  static constexpr int kCols = 5;
  static constexpr int kRows = 2;
  // Where a button shown alone stands.
  static constexpr float kAloneX = 218;

  // A cell's record: the item, its count and bind, the effect its cell plays.
  struct Cell {
    int32_t type = 0;
    int32_t id = 0;
    int64_t count = 1;
    int32_t bind = 0;
    std::optional<int32_t> effect;
  };
  struct RewardData {
    std::vector<int32_t> item_ids;  // in draw order
    std::vector<int64_t> count;     // aligned with item_ids; a missing count is 1
    std::map<int32_t, int32_t> effect;  // item id -> the effect its cell plays
    std::optional<std::vector<Cell>> items;  // ready cells, in place of item_ids
    std::optional<std::string> res1;   // the Once button's image; none hides it
    std::optional<std::string> res10;  // the Ten button's image; none hides it
    std::string view_name;
    int32_t act_type = 0;
  };

  OtItemTipsView();
  ~OtItemTipsView() override;

  // Stores the record, opens the popup and redraws it (in place when it is open).
  void SetRewardData(RewardData data);
  const std::optional<RewardData>& GetRewardData() const { return data_; }
  // The cells a record makes: from item_ids with their counts and effects, or its items.
  static std::vector<Cell> CellsOf(const RewardData& data);
  // A button's press: the draw again of n (1 or 10) for the record's sub-activity.
  void FuncOnClick(int n);
  BaseGrid* GetGrid() const { return rewardList.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  std::optional<RewardData> data_;
  std::unique_ptr<BaseGrid> rewardList;
  // The buttons' layout places, read at each load.
  std::optional<float> once_x_, ten_x_;
  bool logged_no_view_ = false;
};
