#pragma once
// RichLuckyManRender: the lucky-rich-man dice board of the operation host windows (page kind 52,
// view 29's and view 35's tabs). The player spends one die to roll; the server rolls and moves
// the token; the page shows the die stopping on the server's face, walks the figure cell by
// cell around the ring to the server's cell and then tells the server the figure arrived (3, 0).
// Laps earn up to four lap awards on a bar, claimed by a tap (2, i). A switch skips the die and
// the walk.
//
// One roll, the switch off:
//   idle --press (a die owned)--> cycling: the faces turn every 0.1 s
//   cycling --a tick once the device clock's whole second is more than 1 past the press--> asked (1, 0)
//   asked --a refresh whose own entry changed since the press, with a face--> the face for 0.4 s
//   face --> walking: one cell per 0.5 s tick, wrapping from the last cell to 1
//   walking --the figure stands on the record's cell--> settled: arrival (3, 0)
// Every store of any tab redraws the shown page, the die's bag changes rebuild this tab's record
// from the same entry, and the window's opening asks for every entry again: nothing answers a
// roll before its request, and only a refresh whose own entry changed since the press (another
// entry, another cell or face) answers it, so anything else leaves the die cycling and the
// request goes out on its tick as usual.
// A roll request without an answer ends after the answer wait. With the switch on the press
// asks at once and the answer settles the figure. The arrival goes out only when there is
// something to settle (a roll pending, or a cell other than the last one reported), once per
// settle, so an answer to the arrival that repeats the record asks nothing more.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/common/draw_road.h"
#include "game/common/kind_value.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tip_widgets.h"

struct OtDiceBoard;

class RichLuckyManRender : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~RichLuckyManRender() override;

  // The bar percent of lap award 1, 2, 3 and 4 earned.
  static constexpr float Per[4] = {0, 34, 70, 100};
  static constexpr float PosY = -80;
  static constexpr double kDiceTick = 0.1, kStepTick = 0.5, kStepTime = 0.3, kRunFrame = 0.08, kFaceHold = 0.4;
  static constexpr float kFigureScale = 0.8f, kCellScale = 0.85f, kFontSize = 18;
  // The figure stands below the cells, whose counts stay readable where it stands.
  static constexpr int kCellZ = 99, kFigureZ = 98, kEffectZ = 999, kDiceZ = 999;
  static constexpr int kLapEffect = 35, kFigureBody = 115;
  // The figure's facings.
  static constexpr int kUp = 0, kRight = 2, kDown = 4, kLeft = 6;

  // The facing of the figure entering cell c.
  static int Direction(int c);
  // The bar percent of the lap flags: Per at the highest lap earned (1 or 2), 0 for none.
  static float BarPercent(const std::vector<int32_t>& flags);

  void OnClickGotoBtn1();
  void OnJumpAction();
  void OpenCyclesAwardTips(int i);
  void OpenLickMan() override;
  void ChangeLickMan() override;
  void CloseLickMan() override;

  // ---- what a test reads ----
  bool IsCycling() const { return dice_timer_.pending(); }
  bool IsRequestOut() const { return bRequsetInfo; }
  bool IsWalking() const { return bCanRun || walking_ || face_hold_.pending(); }
  bool IsSkipOn() const { return bJumpAction; }
  int GetCurCell() const { return cur_cell; }
  int GetFace() const { return nDiceNum; }
  int64_t GetHasNum() const { return nhasNum; }
  RoleDisplay* GetFigure() const { return figure_.get(); }
  ProgressBar* GetLapBar() const { return lap_bar_.get(); }
  QuickBuyListView* GetQuickBuy() const { return quick_buy_.get(); }
  const std::vector<std::unique_ptr<BaseCell>>& GetCells() const { return cells_; }
  // The spot the figure stands on at a cell (the start square's for a cell the ring lacks).
  Vec2 FigureSpot(int cell) const;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  const OtDiceBoard* Board() const;
  int RecordCell() const;
  int Cells() const;
  void DrawBoard();
  void StartRollDice();
  void WaitForRoll();
  void RememberRollStart();
  void StopRollDice(bool host_call);
  void MoveStep();
  void OnStepEnd();
  void JumpStep();
  void Send(int p1, int p2);
  void SetDiceShown(bool on);

  int nDiceNum = 1;
  int64_t nStartTime = 0;
  bool bRequsetInfo = false;
  bool bJumpAction = false;
  int cur_cell = 0;
  bool bCanRun = false;
  bool walking_ = false;
  int64_t nhasNum = 0;
  // The entry the shown record carried when the roll began (an answer carries another).
  KindValuePtr roll_entry_;
  int roll_cell_ = 0, roll_face_ = 0;
  bool roll_pending_ = false;
  // The cell last reported as arrived (none yet: -1).
  int arrived_cell_ = -1;
  bool logged_no_cfg_ = false;
  bool built_ = false;
  std::vector<std::unique_ptr<BaseCell>> cells_;
  std::map<int, NodeRef> lap_effects_;
  std::unique_ptr<ProgressBar> lap_bar_;
  std::unique_ptr<RoleDisplay> figure_;
  std::unique_ptr<QuickBuyListView> quick_buy_;
  ScopedQuest dice_timer_, step_timer_, face_hold_;
  AnswerWait wait_;
};
