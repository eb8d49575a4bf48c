#pragma once
// MilitaryTurntableView: the military points wheel (view name MilitaryTurntableView), made once
// by MilitaryTurntableCtrl and kept for the run; the arena window's military-rank page opens it.
// Modal; a click outside it closes it; released 5 s after closing.
//
// Every opening asks for the full state. The first load builds the wheel's eight cells from the
// rewards the player sees (row i on position i, 45 degrees apart clockwise from the pointer's
// rest), the four gifts and the task list, and draws. Flush "all" redraws from the model;
// flush "turntable" plays the spin result the model holds: the pointer turns five and some
// turns in 5 s, eased, to the won position, and when it stops the claim goes out with the count
// the player asked (1, or 10 with the ten-spin box ticked). While the wheel turns the spin
// button takes no touch and a second result plays nothing.
//
// A spin that is playing when the window closes runs on and claims; a spin result still waiting
// to play, or a spin cut short, when the window is released claims at once without the turn, so
// a reward the server chose is never left unclaimed.
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseCell;
class BaseGrid;
class ListView;
struct MilitaryTurntableGift;

class MilitaryTurntableView : public XuiBaseView {
 public:
  static constexpr float kPositionStep = 45;
  static constexpr int kTenSpins = 10;
  static constexpr int kGiftCells = 4;
  static constexpr float kTaskInterval = 2;
  static constexpr const char* kLayout = "military_turntable_ui_cfg";

  MilitaryTurntableView();
  ~MilitaryTurntableView() override;

  void OnClickTurn();
  void OnClickTenCheck();
  void OnClickGift(const MilitaryTurntableGift& gift);

  Node* GetPointer() const { return GetWidget("img_turntable_pointer"); }
  Node* GetSpinButton() const { return GetWidget("btn_turntable_go"); }
  bool IsTenTicked() const { return ten_; }
  int GetSpinCount() const { return spin_count_; }
  bool IsSpinPlaying() const { return spin_playing_; }
  // The wheel's cell of position 1..8; null when the player sees no row there.
  BaseCell* GetWheelCell(int position) const;
  BaseGrid* GetGiftGrid() const { return gift_grid_.get(); }
  ListView* GetTaskList() const { return task_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildWheelCells();
  void BuildGiftGrid();
  void BuildTaskList();
  void Redraw();
  // Whether the held spin result can play now: the wheel is idle, the position is on the wheel
  // and the pointer exists.
  bool CanPlaySpin() const;
  void PlaySpin();
  void SendClaim();
  void SetText(const char* widget, const std::string& text);

  std::vector<std::unique_ptr<BaseCell>> wheel_cells_;  // by position - 1
  std::unique_ptr<BaseGrid> gift_grid_;
  std::unique_ptr<ListView> task_list_;
  bool ten_ = false;
  int spin_count_ = 1;  // kept from the tap for the claim
  bool spin_playing_ = false;
  int spin_serial_ = 0;  // a turn's end claims only while it is the current turn
  bool destroying_ = false;
};
