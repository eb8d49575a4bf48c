#pragma once
// The dice boards: the dragon treasure (DragonTreasureRender, host view 16) and the happy
// chessboard (HappyChessboardRender, 15), one design. The board is a ring of reward cells; the
// server decides every roll. One roll:
//   idle --click--> cycling: the die layer covers the page, the faces turn every 0.1 s
//   cycling --first tick after the device clock's whole second changed--> requested (1 sent)
//   requested --a redraw of the page's own record with a face--> answered: that face for 0.4 s
//   answered --> walking: one cell per 0.5 s tick, n + 1 ticks for n cells, wrapping at the end
//   walking --the figure stands on the record's cell--> arrived: the take-reward (2) goes out
// Every store of any page of the host window redraws the shown page; only a redraw whose own
// stored entry changed since the click answers the roll, so an unrelated store leaves the die
// cycling and the request goes out as usual. A roll request left unanswered ends after the
// answer wait (the die layer hides). A face outside 1-6 shows that face's image all the same.
#include <memory>
#include <string>
#include <vector>

#include "game/common/draw_road.h"
#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class BaseCell;
class ListView;
class NumberBar;
class RoleDisplay;
class Sprite;

// One big reward of the dragon treasure's lap: its cell and the taken mark.
class BigRewardItemReander : public BaseRender {
 public:
  static constexpr float kWidth = 90, kHeight = 90, kMarkScale = 0.8f;
  BigRewardItemReander();
  BaseCell* GetCell() const { return cell_.get(); }
  Node* GetTakenMark() const { return mark_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  NodeRef mark_;
};

class DiceBoardRender : public FestivalPage<DicePageRecord> {
 public:
  static constexpr double kFaceTick = 0.1, kWalkTick = 0.5, kStepTime = 0.3, kRunFrame = 0.08, kFaceHold = 0.4;
  static constexpr float kFigureScale = 0.8f, kCellScale = 0.8f, kLinkFontSize = 18, kLeftFontSize = 18;
  static constexpr int kRollEffect = 35, kFigureBody = 115, kTopZ = 999;
  // The figure's facings.
  static constexpr int kUp = 0, kRight = 2, kDown = 4, kLeft = 6;

  DiceBoardRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~DiceBoardRender() override;

  void OnClickLotteryBtn();
  // Ends a roll at once: the figure stands on its cell, and the take-reward goes out only while
  // a roll is pending (a request out, the die cycling, the decided face shown or a walk).
  void OnFlushRoleDice() override;

  // ---- what a test reads ----
  bool IsCycling() const { return time_quest_.pending(); }
  bool IsRequestOut() const { return bRequsetInfo; }
  bool IsWalking() const { return walking_ || bCanRun || face_hold_.pending(); }
  int GetCurCell() const { return cur_cell; }
  int GetFace() const { return nDiceNum; }
  RoleDisplay* GetFigure() const { return figure_.get(); }
  Node* GetDieLayer() const;
  Node* GetDieImage() const;
  Node* GetRollButton() const;
  const std::vector<std::unique_ptr<BaseCell>>& GetCells() const { return cells_; }
  const XuiNodeList& GetWidgets() const { return node_t_list; }
  // The spot of a cell's placeholder (cell 1's for a cell that has none), without the offset.
  Vec2 CellSpot(int cell) const;
  // The facing of the figure entering cell c.
  virtual int Direction(int c) const = 0;
  virtual float PosY() const = 0;

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

  // ---- what the two boards differ in ----
  virtual void BuildCell(BaseCell& cell, size_t i, const DiceCell& row) = 0;
  virtual void BuildExtra() {}
  virtual void DrawExtra(const DicePageRecord&) {}
  virtual const char* NoRollsKey() const = 0;
  virtual const char* DescKey() const = 0;
  virtual const char* TitleKey() const = 0;

  std::vector<std::unique_ptr<BaseCell>> cells_;

 private:
  void StartRollDice();
  void StopRollDice();
  void OnDoMoveStep();
  void OnStepEnd();
  void JumpStep();
  void PlaceFigure(int cell);
  void Send(int p1);
  void SetDieLayerShown(bool on);
  void ShowFace(int face);
  bool RollPending() const;

  int nDiceNum = 1;
  int64_t nStartTime = 0;
  bool bRequsetInfo = false;
  int cur_cell = 0;
  bool bCanRun = false;
  bool walking_ = false;
  // The page record's entry when the roll began.
  uint64_t roll_entry_ = 0;
  ScopedQuest time_quest_, run_quest_, face_hold_;
  AnswerWait wait_;
  std::unique_ptr<RoleDisplay> figure_;
};

class DragonTreasureRender : public DiceBoardRender {
 public:
  static constexpr float kPosY = -100, kConsumeScale = 0.65f, kBigGap = 10;
  using DiceBoardRender::DiceBoardRender;
  int Direction(int c) const override;
  float PosY() const override { return kPosY; }
  ListView* GetBigRewardList() const { return big_list_.get(); }
  NumberBar* GetConsumeNumber() const { return consume_.get(); }

 protected:
  void BuildCell(BaseCell& cell, size_t i, const DiceCell& row) override;
  void BuildExtra() override;
  void DrawExtra(const DicePageRecord& r) override;
  void ReleaseCallBack() override;
  const char* NoRollsKey() const override { return "DragonNoLeftNum"; }
  const char* DescKey() const override { return "DragonDesc"; }
  const char* TitleKey() const override { return "DragonTitle"; }

 private:
  std::unique_ptr<ListView> big_list_;
  std::unique_ptr<NumberBar> consume_;
};

class HappyChessboardRender : public DiceBoardRender {
 public:
  static constexpr float kPosY = -80;
  // The go-to link opens the host window's tab where rolls are earned.
  static constexpr int kGoToTab = 7;
  using DiceBoardRender::DiceBoardRender;
  int Direction(int c) const override;
  float PosY() const override { return kPosY; }

 protected:
  void BuildCell(BaseCell& cell, size_t i, const DiceCell& row) override;
  void BuildExtra() override;
  const char* NoRollsKey() const override { return "HappyChessNoLeftNum"; }
  const char* DescKey() const override { return "HappyAchieveDesc"; }
  const char* TitleKey() const override { return "HappyAchieveTitle"; }
};
