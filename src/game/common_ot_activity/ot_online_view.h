#pragma once
// OtOnlineView: rewards for time spent online. Each row (OtOnlineRewardItem) shows its
// threshold's image, its awards and one of three things: the claimed mark, the claim button
// (the threshold is reached) or the time still to go. The page keeps the online time running
// between server entries on the frame clock: the entry's count at arrival plus the time since.
//
// OTOnlineRedPacketView: a five-slot red-packet wheel. Whenever no cooldown runs and a slot is
// left, the player may draw; the server picks the slot, the arrow turns onto it in 5 s and the
// page then collects that slot. The road of one draw:
//   idle --draw (1, 0) sent--> pending (the entry number of the shown record kept)
//   pending --a record newer than that one--> spinning towards its awardIndex
//   pending --no answer within the answer wait--> idle (logged)
//   spinning --the arrow stops--> collect (2, slot) sent, idle
// Any other tab's entry redraws the whole host window: only the record that answers the draw
// (a newer entry of this tab) starts the spin, and it starts once. A drawn slot outside 1-5
// turns nothing and is collected at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/common/draw_road.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

struct OtRedPacketGear;
struct OtRewardRow;

class OtOnlineView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kRowSpacing = 5;
  static constexpr int kListZ = 100;
  static constexpr float kFontSize = 16;
  static constexpr int kRowLayout = 63;
  ListView* GetList() const { return list_.get(); }
  // The online seconds now (0 before the first record).
  int64_t OnlineSeconds() const;
  bool TimerRunning() const { return timer_.pending(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void FillRows();
  std::unique_ptr<ListView> list_;
  ScopedQuest timer_;
};

// What one online row draws: its config row, the online seconds when drawn, its flag.
struct OtOnlineRow {
  const OtRewardRow* cfg = nullptr;
  std::string viewname;
  int32_t act_type = 0;
  int64_t online = 0;
  bool claimed = false;
  // 2 claimed, 1 claimable, 0 running.
  int State() const;
  int64_t Remaining() const;
};

class OtOnlineRewardItem : public BaseRender {
 public:
  static constexpr float kAwardSpacing = -5;
  static constexpr int kAwardZ = 100;
  ~OtOnlineRewardItem() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickReward();
  std::unique_ptr<ListView> awards_;
};

class OTOnlineRedPacketView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr int kSlots = 5;
  static constexpr float kSlotStep = 72;
  // The arrow rests in the middle of a slot: half a slot before its edge.
  static constexpr float kSlotOffset = -36;
  static constexpr float kNumSpacing = -25;
  static constexpr float kRateSpacing = -20;
  static constexpr int kNumZ = 99, kMarkZ = 100, kRateZ = 100, kArrowZ = 200;
  static constexpr float kTimeFontSize = 18;

  void Update() override;
  // The draw button's action.
  void OnClickDraw();

  // ---- what a test reads ----
  bool IsRunning() const { return isRunning; }
  bool IsSpinning() const { return spinning_; }
  NumberBar* GetSlotNumber(int i) const;
  NumberBar* GetRateNumber() const { return rate_.get(); }
  // The rate for a VIP level: the first range holding it, 1 when none does.
  static int64_t RateFor(const OtRedPacketGear* gear, int64_t vip);
  bool InCooldown() const;
  bool AllTaken() const;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  const OtRedPacketGear* Gear() const;
  void Tick();
  void DrawButton();
  void StartSpin(int slot);
  void Collect();

  bool isRunning = false;
  bool spinning_ = false;
  int spin_slot_ = 0;
  uint64_t draw_entry_ = 0;
  bool logged_no_cfg_ = false;
  std::unique_ptr<NumberBar> nums_[kSlots];
  std::unique_ptr<NumberBar> rate_;
  AnswerWait wait_;
};
