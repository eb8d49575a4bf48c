#pragma once
// MedalView: the medal book's window (view name MedalView), made by MedalCtrl. The grid of page
// 1's medals, three a row; the current medal's level, attribute rows with the next level's
// values, its next cost and the upgrade button (or the top-level label), where its cost is
// obtained, and the battle power of the whole book. The upgrade asks the server unchecked: the
// server decides. Every redraw takes the grid back to the top and selects the current medal,
// which is medal 1 at each layout load and then follows the player's picks.
#include <memory>
#include <string>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class GridScroll;
class ListView;
class NumberBar;

// A medal of the grid: its name with its level, its card (grey with the lock at level 0) and its
// red dot. Its data is the medal's level rows; its index the medal index.
class MedalItemRender : public BaseRender {
 public:
  static constexpr float kNameSize = 16;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class MedalView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "medal_ui_cfg";
  static constexpr int kColumns = 3;
  static constexpr float kConsumeSize = 20;
  static constexpr float kPowerSpace = -5;

  MedalView();
  ~MedalView() override;

  // A pick of the grid (index from 1): the current medal and its detail.
  void SelectMedal(int index);
  void UpdateView();

  int cur_index() const { return cur_index_; }
  GridScroll* grid() const { return grid_.get(); }
  ListView* attr_list() const { return attr_list_.get(); }
  NumberBar* power() const { return power_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FlushGrid();
  int cur_index_ = 1;
  std::unique_ptr<GridScroll> grid_;
  std::unique_ptr<ListView> attr_list_;
  std::unique_ptr<NumberBar> power_;
};
