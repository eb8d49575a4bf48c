#pragma once
// FestitalTurnTableView: the festival turntable of an operation tab — eight award slots around
// a pointer. A draw asks the server, the server marks the won slot in the record (`awardIndex`
// and its bit in `awardFlag`), the page turns the pointer to that slot and claims the draw when
// the turn ends. Won slots stay marked.
//
// Two show types, from the tab row's `showType` (1 when absent):
// - 1, points: the first, second, ... draw costs the first, second, ... of the gear's point
//   prices; the page shows the points needed for the next draw, the draws left and the points
//   owned, and lists the server-wide wins (the model's festival records).
// - 2, gold: each draw costs gold; the page shows the gold owned against the price, lists the
//   wins of the record itself and offers a tick that skips the turn (the model's flag, shared by
//   every page of this class for the whole run).
//
// A record spins once: the page keeps the entry number of the record it is turning for and of
// the one whose claim it sent, and turns only for a newer record with a won slot. Every Info of
// the host view redraws the shown page with the record it holds, so without this an unrelated
// redraw after the claim (and before the server's answer clears `awardIndex`) would turn again
// and claim a second time. A record with a won slot found at opening still turns and claims.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/models/role_data.h"

struct OtFestTurntableGear;

class FestitalTurnTableView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~FestitalTurnTableView() override;

  static constexpr int kSlots = 8;
  static constexpr float kSlotStep = 45;
  static constexpr double kTurnSeconds = 5;
  static constexpr float kNumberSpacing = -1;
  static constexpr int kNumberZ = 100, kSlotZ = 99, kMarkZ = 999, kPointerZ = 999, kListZ = 150;
  static constexpr float kMarkX = 30, kMarkY = 30;
  static constexpr float kRecordFontSize = 16, kTimeFontSize = 16;
  // The record row's layout in ot_activity_ui_cfg.
  static constexpr int kRowLayout = 64;

  // The show type of the tab row (1 when absent).
  int ShowType() const { return show_type.value_or(1); }
  // The draw button: ignored while the pointer turns; else the draw (1, 0).
  void OnClickDial(int n);
  // The turn toward a won slot (1 to 8); nothing without the pointer.
  void PlayTurnTable(int slot) override;
  // The end of a turn: only while turning, the claim (2, 0).
  void StopTurnTable();
  // The gold line of show type 2.
  void UpdateMoneyList();
  // The rules window (the tab's draw_des entries); no control of the page opens it.
  void OnTips() const;
  void Update() override;

  bool b_runAction = false;
  Node* GetPointer() const;
  const std::vector<std::unique_ptr<BaseCell>>& GetSlots() const { return slots_; }
  // Slot i's won mark (from 1); null without the slot.
  Node* GetMark(int slot) const;
  NumberBar* GetNeedBar() const { return need_.get(); }
  NumberBar* GetLeftBar() const { return left_.get(); }
  NumberBar* GetPointBar() const { return point_.get(); }
  ListView* GetRecordList() const { return records_.get(); }

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  const OtFestTurntableGear* Gear() const;
  void FillRecords();
  void ClickSkip();

  std::unique_ptr<NumberBar> need_, left_, point_;
  std::vector<std::unique_ptr<BaseCell>> slots_;
  std::vector<NodeRef> marks_;
  std::unique_ptr<ListView> records_;
  AttrNotifyHandle attr_handle_{};
  bool attr_bound_ = false;
  uint64_t turning_entry_ = 0;  // the record the running (or last) turn is for
  uint64_t claimed_entry_ = 0;  // the record whose claim went out
  bool warned_no_gear_ = false;
};

// A row of the record list: its `text` in rich_content at 16; a row without data draws nothing.
class FestitalRecordRender : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
