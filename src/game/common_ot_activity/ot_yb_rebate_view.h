#pragma once
// OtActivityYbRebateView: the gold rebate wheel of an operation tab — eight multiplier slots
// (OtActivityYbRebateRender) around a pointer. The player pays the current grade's gold price to
// draw, the server picks the slot, the pointer turns to it and the page collects; the win is the
// price times the slot's multiplier. A log (OtYBRebateLogRender) lists the recent wins with their
// amounts; won slots carry a mark.
//
// A draw is answered once: a press notes the entry number of the record it saw, and only a newer
// record with a won slot turns the pointer. Every Info of the host view redraws the shown page
// with the record it holds, so without this a redraw between the press and the answer would turn
// to an earlier draw's slot and collect it. A newer record during a turn starts it again toward
// its slot. No answer within the answer wait gives the press up (logged), so the wheel can be
// drawn again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/draw_road.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

struct OtRebateGrade;

class OtActivityYbRebateView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~OtActivityYbRebateView() override;

  static constexpr int kSlots = 8;
  static constexpr float kSlotStep = 45, kPointerRest = -20;
  static constexpr float kNumberSpacing = -2;
  static constexpr int kNumberZ = 300, kSlotZ = 1, kLogZ = 100, kLinkZ = 100;
  static constexpr float kLinkFontSize = 20, kLinkX = 320, kLinkY = 70;
  // The slot's and the log row's layouts in ot_activity_ui_cfg.
  static constexpr int kSlotLayout = 68, kLogLayout = 69;

  // A press on the wheel: ignored while a draw is out; gold below the price or no draw left
  // shows why and sends nothing; else the draw (1, 0).
  void OnClickDraw();
  static void OnClickCharge();
  static void OnClickRule();

  bool draw_requested() const { return requested_; }
  Node* GetPointer() const;
  NumberBar* GetPriceNumber() const { return price_.get(); }
  ListView* GetLog() const { return log_.get(); }
  const std::vector<std::unique_ptr<BaseRender>>& GetSlots() const { return slots_; }
  RichText* GetRuleLink() const;
  const AnswerWait& GetAnswerWait() const { return wait_; }

 protected:
  void InitData() override;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Spin();
  void TurnEnded();
  void Collect();

  std::unique_ptr<NumberBar> price_;
  std::vector<std::unique_ptr<BaseRender>> slots_;
  std::unique_ptr<ListView> log_;
  NodeRef link_;
  AnswerWait wait_;
  bool requested_ = false;   // a draw is out or the pointer turns
  bool turning_ = false;
  uint64_t pressed_at_ = 0;   // the entry number the press saw
  uint64_t turning_for_ = 0;  // the record the turn is for
};

// What a slot draws: its multiplier text and where its won state is read.
struct OtRebateSlot {
  std::string desc;
  int index = 0;
  std::string viewname;
  int32_t act_type = 0;
};

class OtActivityYbRebateRender : public BaseRender {
 public:
  static constexpr float kMarkX = 27, kMarkY = 27;
  static constexpr int kMarkZ = 10;
  Node* GetMark() const { return mark_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef mark_;
};

class OtYBRebateLogRender : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A log line's amount: `price` times the multiplier `desc` reads as, with at most two decimals
// and no trailing zeros ("110" for 100 x 1.1, "132" for 88 x 1.5); a desc that is no number
// counts 0.
std::string OtRebateAmount(int64_t price, const std::string& desc);
// The amount of a win of `grade` on `slot` among the grades; "0" for a grade or slot without a row.
std::string OtRebateWinAmount(const std::vector<OtRebateGrade>& grades, int32_t grade, int32_t slot);
