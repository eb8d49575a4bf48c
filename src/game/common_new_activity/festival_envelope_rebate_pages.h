#pragma once
// The daily red envelopes (RedEnvelopeRender, host views 4 and 10), the envelope per event day
// (RedEnvelopeTwoRender, host view 11), the question-bank draw (QuestionBankRender, host view 23)
// and the recharge rebate wheel (ChargeRebateRender, host view 5), on festival_draw5_ui_cfg.
//
// The rebate wheel, the server deciding the slot:
//   idle --click--> spin (YBRebateType1) sent, waiting --the spin's answer with slot n--> turning
//   five seconds to n (36° steps) --turn ends--> collect (YBRebateType2) sent --the next
//   redraw--> the rebate dialog, idle.
// The spin's answer is the first record answering a spin stored after the click; one with slot 0
// (the server did not spin) ends the wait, as does the answer wait's time-out. A redraw during
// the turn restarts it from the pointer's angle. Releasing the page mid-turn stops the pointer at
// 0° and still sends the collect, so the won rebate is asked for.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/draw_road.h"
#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_envelope_rebate_records.h"
#include "game/common_new_activity/festival_wheel_pages.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class Alert;
class CommonCell;
class ListView;
class NumberBar;
class TipsRewardView;

namespace festival_draw5_ui {
inline constexpr const char* kTable = "festival_draw5_ui_cfg";
inline constexpr int kChargeRebatePage = 1, kRedEnvelopePage = 2, kRedEnvelopeTwoPage = 3, kQuestionBankPage = 4;
}  // namespace festival_draw5_ui

// ---------------------------------------------------------------------------- red envelopes

class RedEnvelopeRender : public FestivalPage<RedEnvelopePageRecord> {
 public:
  static constexpr float kFontSize = 16;
  using FestivalPage::FestivalPage;
  ~RedEnvelopeRender() override;
  void OnClickOpen();
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitView() override;
  void OnFlush() override;
};

class RedEnvelopeTwoRender : public FestivalPage<RedEnvelopeTwoPageRecord> {
 public:
  static constexpr float kScale = 0.8f, kFrameRise = 19, kCellGap = 5, kFontSize = 18;
  using FestivalPage::FestivalPage;
  ~RedEnvelopeTwoRender() override;
  void OnClickOpen();
  // A click on envelope i.
  void Select(int i);
  ListView* GetRewardList() const { return reward_list_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> reward_list_;
};

// ---------------------------------------------------------------------------- question bank

class QuestionBankRender : public FestivalPage<QuestionBankPageRecord> {
 public:
  static constexpr int kCells = 6;
  using FestivalPage::FestivalPage;
  ~QuestionBankRender() override;
  // One (1) or ten (10) draws, from the page's buttons or the popup's.
  void Draw(int n);
  void OpenTrunTableView(const KindValuePtr& awards) override;

  TipsRewardView* GetPopup() const { return popup_.get(); }
  const std::vector<std::unique_ptr<CommonCell>>& GetCells() const { return cells_; }
  NumberBar* GetOnceNumber() const { return once_number_.get(); }
  NumberBar* GetLeftNumber() const { return left_number_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void OpenPopup();

  std::vector<std::unique_ptr<CommonCell>> cells_;
  std::unique_ptr<NumberBar> once_number_, left_number_;
  std::unique_ptr<TipsRewardView> popup_;
  // The awards of this frame's last award flush, shown once at the frame's end.
  std::optional<std::vector<ViewValue>> pending_awards_;
  ScopedQuest popup_quest_;
};

// ---------------------------------------------------------------------------- recharge rebate

// A slot of the wheel: its ratio's image and percent.
class YBRebateRender : public BaseRender {
 public:
  static constexpr float kSize = 80, kImageSize = 64;
  YBRebateRender();
  // The image of a ratio: 1 below 1, 2 from 1 to below 2, and so on.
  static int ImageOf(double ratio);
  Node* GetImage() const { return image_.get(); }
  Node* GetLabel() const { return label_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef image_, label_;
};

class YBRebateLogRender : public FestivalLogRow {
 public:
  using FestivalLogRow::FestivalLogRow;
  std::string Line() const override;
};

class ChargeRebateRender : public FestivalPage<ChargeRebatePageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~ChargeRebateRender() override;

  // A click on the wheel's centre.
  void OnClickSpin();
  void DirectStopTurn() override;

  // ---- what a test reads ----
  bool IsReqTurn() const { return isReqTurn; }
  bool IsTurning() const { return turning_; }
  int GetRewardIndex() const { return rewardIndex; }
  Node* GetPointer() const;
  const std::vector<std::unique_ptr<YBRebateRender>>& GetSlots() const { return slots_; }
  ListView* GetLogList() const { return log_list_.get(); }
  Alert* GetDialog() const { return alert_.get(); }
  const XuiNodeList& GetWidgets() const { return node_t_list; }

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Send(int p1);
  void CreateSlots();
  void Turn(int slot);
  void OpenDialog(int slot);

  bool isReqTurn = false;
  int rewardIndex = 0;
  bool turning_ = false;
  int turn_slot_ = 0;
  // The stored entry the page had when it asked for the spin: the answer is a later one.
  uint64_t asked_at_entry_ = 0;
  AnswerWait wait_;
  std::vector<std::unique_ptr<YBRebateRender>> slots_;
  std::unique_ptr<ListView> log_list_;
  std::unique_ptr<Alert> alert_;
};
