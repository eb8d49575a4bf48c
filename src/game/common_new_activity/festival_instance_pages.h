#pragma once
// Two festival pages of their own layouts:
//
//   ColdnessRender  the festival instance's entry: the cost against what the player has (an
//                   item of the bag in host view 4, an accumulated value elsewhere), the
//                   instance's rewards and the enter button (host views 4 and 21)
//   CommonXuehua    the Christmas snowflakes: the snowflakes in the bag, the server's total
//                   against four reward tiers along an upright bar, and the hand-in (view 9)
//
// Both only ask: whether the player may enter or what a hand-in takes is the server's answer,
// seen in the next record.
#include <array>
#include <memory>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_event_records.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "runtime/ui/list_view.h"

class BaseCell;
class Label;
class LoadingBar;

// The layout table of these pages and its records.
namespace festival_instance_ui {
inline constexpr const char* kTable = "festival_instance_ui_cfg";
inline constexpr int kColdness = 1;
inline constexpr int kXuehua = 2;
}  // namespace festival_instance_ui

class ColdnessRender : public FestivalPage<ColdnessPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~ColdnessRender() override { DeleteMe(); }
  // The value an entry costs (15 when the config names none) and the value the player has.
  static int64_t EnterCost(const ColdnessPageRecord& r);
  static int64_t Have(const ColdnessPageRecord& r) { return r.actData.ly_val.value_or(0); }
  ListView* GetRewards() const { return rewards_.get(); }
  void OnClickBtnInCnFb();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> rewards_;
};

class CommonXuehua : public FestivalPage<XuehuaPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~CommonXuehua() override { DeleteMe(); }
  static constexpr int kTiers = 4, kSlots = 7;
  // The (tier, reward) from 1 each that slot s (from 1) shows: the highest tier's one reward
  // first, then two of each tier downward.
  static constexpr std::array<std::pair<int, int>, kSlots> kSlotRewards = {
      {{4, 1}, {3, 1}, {3, 2}, {2, 1}, {2, 2}, {1, 1}, {1, 2}}};
  // The bar's fill in percent: each tier reached fills a quarter (over the tiers there are).
  static float BarPercent(const XuehuaPageRecord& r);
  LoadingBar* GetBar() const { return bar_; }
  BaseCell* GetSlot(int s) const { return s >= 1 && s <= kSlots ? slots_[static_cast<size_t>(s - 1)].get() : nullptr; }
  Label* GetTierLabel(int i) const { return i >= 1 && i <= kTiers ? labels_[static_cast<size_t>(i - 1)] : nullptr; }
  void OnCLickSendXuehua();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void MakeTierLabels();
  std::array<std::unique_ptr<BaseCell>, kSlots> slots_;
  std::array<Label*, kTiers> labels_{};
  bool labels_made_ = false;
  LoadingBar* bar_ = nullptr;
};
