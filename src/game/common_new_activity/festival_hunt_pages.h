#pragma once
// The treasure-hunt pages: the limited hunt wheel (LimitXunbaoRender, host view 19), the Qixi
// hunt (QixiXunbaoRender, 20) and the hunt milestones (AllXunbaoRender, 7 and 27), with their
// item renders.
//
// The limited hunt's draw: idle --press--> asked (1 sent) --"trunTable" slot--> turning five
// seconds to the slot (the centre closed to touches) --turn ends--> the collect (2) goes out,
// idle; with the skip flag on the collect goes out as the slot arrives, nothing turns. A result
// reaching a page that did not ask is ignored. The collect's answer redraws the board with the
// slot greyed.
//
// The Qixi hunt draws with one of three buttons: the draw (2, k) and a warehouse request go out,
// and the button and the fly path are kept in the draw scratch, which host view 20's handler
// reads back when the result comes. The store button leads to the draw warehouse: the treasure
// hunt window's warehouse tab.
#include <memory>
#include <string>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "game/common_new_activity/festival_wheel_pages.h"
#include "runtime/ui/base_render.h"

class BaseCell;
class CommonCell;
class ListView;
class NumberBar;
class ProgressBar;

// One slot of the limited hunt wheel: the item cell, greyed with the mark "fuit" once drawn.
class XunbaoRewardRender : public BaseRender {
 public:
  static constexpr float kSize = 50;
  XunbaoRewardRender();
  BaseCell* GetCell() const { return cell_.get(); }
  Node* GetMark() const { return mark_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  NodeRef mark_;
};

// One line of the limited hunt's server records: the player's name always as plain text.
class XunbaoLogRender : public FestivalLogRow {
 public:
  using FestivalLogRow::FestivalLogRow;
  std::string Line() const override;
};

// One count gift of the Qixi hunt: its count, its prize, the claimed mark and, while claimable,
// a looping effect (made once).
class GiftItemRender : public BaseRender {
 public:
  static constexpr float kWidth = 80, kHeight = 100, kEffectScale = 1.2f;
  static constexpr int kEffect = 25;
  GiftItemRender();
  Node* GetEffect() const { return effect_.get(); }
  Node* GetReceived() const { return received_.get(); }
  Node* GetPrize() const { return prize_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef tips_, desc_, prize_, received_, effect_;
};

class QixiXunbaoRender : public FestivalPage<QixiXunbaoPageRecord> {
 public:
  static constexpr int CELL_NUM = 12, kButtons = 3, kStoreEffect = 35;
  static constexpr float kNumFontSize = 18;
  QixiXunbaoRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~QixiXunbaoRender() override;

  // Draw button k (1 to 3).
  void OnClickDraw(int k);
  void OnClickGift(size_t k);
  void OnClickStore();
  // The fly path of button k on a stage of w x h: from above the button to the store button.
  std::pair<Vec2, Vec2> FlyPath(int k, float w, float h) const;

  const std::vector<std::unique_ptr<GiftItemRender>>& GetGifts() const { return gifts_; }
  const std::vector<std::unique_ptr<CommonCell>>& GetShowCells() const { return cells_; }
  ProgressBar* GetBar() const { return bar_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Send(int p1, int p2);
  std::vector<std::unique_ptr<GiftItemRender>> gifts_;
  std::vector<std::unique_ptr<CommonCell>> cells_;
  std::unique_ptr<ProgressBar> bar_;
};

// The hunt milestones: a cell per row with its count and name, the bar, the hunts made, the
// remaining time and the button to the hunt (the rune hunt in host view 27).
class AllXunbaoRender : public FestivalPage<AllXunbaoPageRecord> {
 public:
  static constexpr int kRuneView = 27, kClaimEffect = 45;
  static constexpr float kFontSize = 18;
  AllXunbaoRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~AllXunbaoRender() override;

  void Update() override;
  // A press on row i (from 1).
  void OnClickRow(size_t i);
  void OnClickGoto();

  const std::vector<std::unique_ptr<BaseCell>>& GetCells() const { return cells_; }
  ProgressBar* GetBar() const { return bar_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }
  bool IsRuneView() const;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::vector<std::unique_ptr<BaseCell>> cells_;
  std::vector<NodeRef> effects_;
  std::unique_ptr<ProgressBar> bar_;
};

// The hunt showcase: the prizes of the treasure hunt's current library in a row of reward cells,
// and the button to the hunt window (the host window stays open).
class FineTreasureRender : public FestivalPage<FindTreasurePageRecord> {
 public:
  // The list is widened to the left of its placeholder; a short showcase stands a little right.
  static constexpr float kWiden = 40, kFewShift = 30;
  static constexpr size_t kFew = 4;
  FineTreasureRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~FineTreasureRender() override;

  void OnClickTreasure();
  ListView* GetList() const { return list_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  Vec2 ph_origin_;
};

class LimitXunbaoRender : public FestivalPage<LimitXunbaoPageRecord> {
 public:
  static constexpr float kResetFontSize = 18, kCostScale = 0.8f;
  LimitXunbaoRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows);
  ~LimitXunbaoRender() override;

  void PlayTurnTable(int nIndex) override;
  void DirectStopTurn() override;
  void OnClickDraw();
  void OnClickSkip();

  // ---- what a test reads ----
  bool IsAsked() const { return asked_; }
  bool IsTurning() const { return turning_; }
  bool IsSkip() const { return skip_; }
  Node* GetPointer() const;
  Node* GetStartArea() const;
  const std::vector<std::unique_ptr<XunbaoRewardRender>>& GetSlots() const { return slots_; }
  ListView* GetLogList() const { return log_list_.get(); }
  NumberBar* GetCostNumber() const { return cost_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Send(int p1);
  void SetStartEnabled(bool on);

  bool asked_ = false;
  bool turning_ = false;
  bool skip_ = false;
  std::vector<std::unique_ptr<XunbaoRewardRender>> slots_;
  std::unique_ptr<ListView> log_list_;
  std::unique_ptr<NumberBar> cost_;
};
