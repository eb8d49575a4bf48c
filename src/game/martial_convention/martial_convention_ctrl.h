#pragma once
// MartialConventionCtrl: the 1v1 elimination tournament, the last controller of the module list.
// It owns the model, the tournament window and the round-reward window, and the wait overlay
// that counts down while a matched player waits for the opponent. It handles the bracket and the
// shop's buy counts; the tournament's requests ride on the arena's (CrossKingBattleCtrl, codes 6
// and 7), whose match answers inside the daily match window come back here as SetMatchIndex.
//
// The overlay is no window: a zero-size layer on the stage at ZORDER_SYSTEM_HINT, above every
// window and the guide, made on the first SetMatchIndex and kept (shown or hidden) until the
// controller goes.
#include <memory>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/martial_convention/martial_convention_data.h"
#include "platform/scene/node.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

class Label;
class MartialConventionView;
class MartialConventionRewardView;

class MartialConventionCtrl : public BaseController, public Singleton<MartialConventionCtrl> {
 public:
  // The overlay: 100 px above the screen's centre; the tip 50 px below the count.
  static constexpr float kOverlayRise = 100, kTipDrop = 50;
  static constexpr float kCountFontSize = 36, kTipFontSize = 25;
  static constexpr const char* kOverlayName = "layer_martial_convention_wait";

  MartialConventionCtrl();
  ~MartialConventionCtrl() override;

  // The tournament's daily match window holds now (the model's rule).
  static bool IsInMatchTime() { return MartialConventionData::IsInMatchTime(); }
  // Stores the match flag, flushes the bracket tab and shows the wait overlay (index > 0, the
  // count from the full wait) or hides it (0). The arena controller hands a confirmed tournament
  // match (1) or cancel (0) here; every disconnection sets 0.
  void SetMatchIndex(int index);
  void OpenRewardView();

  void OnSCMartialConventionData(const SCMartialConventionData& msg);
  void OnSCWudaoHuiShopBuyData(const SCWudaoHuiShopBuyData& msg);

  MartialConventionView* GetView() const { return view_.get(); }
  MartialConventionRewardView* GetRewardView() const { return reward_view_.get(); }
  // The overlay and its count text (null before the first SetMatchIndex).
  Node* GetWaitOverlay() const { return overlay_.get(); }
  Label* GetWaitLabel() const;
  Label* GetWaitTipLabel() const;
  int GetWaitSecondsLeft() const { return wait_left_; }
  bool IsWaitTimerRunning() const { return wait_timer_.pending(); }

  std::unique_ptr<MartialConventionData> data = std::make_unique<MartialConventionData>();

 private:
  void FlushBracketTab();
  void FlushShopTab();
  void EnsureWaitOverlay();
  void WaitTick();
  void SetWaitText();

  std::unique_ptr<MartialConventionView> view_;
  std::unique_ptr<MartialConventionRewardView> reward_view_;
  NodeRef overlay_;
  NodeRef wait_label_;
  NodeRef tip_label_;
  ScopedQuest wait_timer_;
  int wait_left_ = 0;
  bool overlay_made_ = false;

  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
  ItemData* bag_owner_ = nullptr;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
  RoleData* other_attr_owner_ = nullptr;
};
