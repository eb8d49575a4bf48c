/*
 * Connects the tournament's model with its two windows, the shop tab's refresh and the wait
 * overlay. Server messages go into the model first, and the tabs, the reminder and the main
 * screen's icon are refreshed after that. Bag and score changes redraw the shop tab through
 * callbacks held until destruction. A match flag above 0 starts a one-second countdown on the
 * overlay, and 0 stops it.
 */
#include "game/martial_convention/martial_convention_ctrl.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/martial_convention/martial_convention_reward_view.h"
#include "game/martial_convention/martial_convention_view.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

MartialConventionCtrl::MartialConventionCtrl()
    : Singleton(this, "[MartialConventionCtrl] Attemp to create a singleton twice !") {
  view_ = std::make_unique<MartialConventionView>();
  reward_view_ = std::make_unique<MartialConventionRewardView>();
  // Without the pool or the connection, no handlers are registered, and the rest still works.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&MartialConventionCtrl::OnSCMartialConventionData);
    RegisterProtocol(&MartialConventionCtrl::OnSCWudaoHuiShopBuyData);
  }
  // The shop tab shows the bag's prices and the tournament score: any change redraws it.
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { FlushShopTab(); });
  if (ItemData::Instance) {
    // The instance registered with is remembered so that the destructor can tell whether it is
    // still the current one.
    bag_owner_ = ItemData::Instance;
    bag_owner_->NotifyDataChangeCallBack(bag_fn_);
  }
  other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>([this](OTHER_OBJ_ATTR key, int64_t, int64_t) {
    // Other attributes change too, but only the score is shown in the shop tab.
    if (key == OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE) FlushShopTab();
  });
  if (RoleData::Instance) {
    other_attr_owner_ = RoleData::Instance;
    other_attr_owner_->NotifyOtherAttrChange(other_attr_fn_);
  }
  // Whatever the reason, the hop to or from the cross server included: the match is gone.
  Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [this](int) { SetMatchIndex(0); });
  if (RemindManager* rm = RemindManager::Instance)
    rm->SetRemindGroup(RemindGroupName::MartialConventionGroup, {RemindName::MartialConventionSys});
}

MartialConventionCtrl::~MartialConventionCtrl() {
  // The windows go before the model, so nothing of theirs can read it after it is freed.
  if (view_) view_->DeleteMe();
  if (reward_view_) reward_view_->DeleteMe();
  view_.reset();
  reward_view_.reset();
  data.reset();
  // The callback is taken off only while the same instance is still current; the stored pointer is
  // compared, never followed, if that model has gone.
  if (other_attr_owner_ && other_attr_owner_ == RoleData::Instance) other_attr_owner_->UnNotifyOtherAttrChange(other_attr_fn_);
  other_attr_owner_ = nullptr;
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_fn_);
  bag_owner_ = nullptr;
  // The tick captures this, so the timer must end with the controller.
  wait_timer_.Reset();
  // The overlay hangs on the stage and would outlive the controller unless removed from its parent
  // here.
  if (Node* n = overlay_.get(); n && n->getParent()) n->removeFromParent();
  overlay_ = NodeRef();
  wait_label_ = NodeRef();
  tip_label_ = NodeRef();
}

// ---------------------------------------------------------------------------- messages

void MartialConventionCtrl::OnSCMartialConventionData(const SCMartialConventionData& msg) {
  // Must come first: the tab, the reminder and the icon that follow all depend on the new bracket.
  data->SetMartialConventionData(msg);
  FlushBracketTab();
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MartialConventionSys);
  // The icon shows once the gate lets the window be shown, which the first bracket decides.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void MartialConventionCtrl::OnSCWudaoHuiShopBuyData(const SCWudaoHuiShopBuyData& msg) {
  data->SetBuyCountData(msg);
  FlushShopTab();
}

void MartialConventionCtrl::FlushBracketTab() {
  if (view_) view_->Flush(TabIndex::martial_convention_sys);
}

void MartialConventionCtrl::FlushShopTab() {
  if (view_) view_->Flush(TabIndex::martial_convention_shop);
}

void MartialConventionCtrl::OpenRewardView() {
  if (reward_view_) reward_view_->Open();
}

// ---------------------------------------------------------------------------- wait overlay

Label* MartialConventionCtrl::GetWaitLabel() const { return dynamic_cast<Label*>(wait_label_.get()); }
Label* MartialConventionCtrl::GetWaitTipLabel() const { return dynamic_cast<Label*>(tip_label_.get()); }

void MartialConventionCtrl::SetMatchIndex(int index) {
  data->SetMatchIndex(index);
  FlushBracketTab();
  if (!overlay_made_) EnsureWaitOverlay();
  // The old timer is dropped before a new one starts, so a second match flag restarts the count
  // from the full wait instead of ticking twice a second.
  wait_timer_.Reset();
  Node* overlay = overlay_.get();
  if (overlay) overlay->setVisible(index > 0);
  // A cancel ends here with the overlay hidden; wait_left_ keeps its last value.
  if (index <= 0) return;
  wait_left_ = MartialConventionData::GetCountDownTime();
  SetWaitText();
  wait_timer_ = GlobalTimerQuest::AddRunQuest([this] { WaitTick(); }, 1);
}

void MartialConventionCtrl::EnsureWaitOverlay() {
  // Until a render unit exists the made flag stays false, so the next SetMatchIndex tries again.
  // The countdown runs meanwhile without anything to show.
  if (!HandleRenderUnit) return;
  overlay_made_ = true;
  const Size screen = HandleRenderUnit->GetSize();
  auto layer = Layout::create();
  layer->setContentSize(Size(0, 0));
  layer->setName(kOverlayName);
  layer->setPosition(screen.width / 2, screen.height / 2 + kOverlayRise);
  // One line each, centred on the layer; wide enough for the longest text at its size.
  const float w = screen.width;
  auto count = XUI::CreateText(0, 0, w, kCountFontSize + 8, TextHAlign::Center, "", kCountFontSize);
  // The layer has no size, so the centre anchor is what puts the middle of the line on the layer's
  // position.
  count->setAnchorPoint(Vec2(0.5f, 0.5f));
  auto tip = XUI::CreateText(0, -kTipDrop, w, kTipFontSize + 8, TextHAlign::Center,
                             Language::Instance ? Language::Instance->Text("MartialConvention", "WaitTips") : "", kTipFontSize);
  tip->setAnchorPoint(Vec2(0.5f, 0.5f));
  const C3b green = COLOR3B.GREEN;
  tip->setColor(Color3B{green.r, green.g, green.b});
  // The references are taken as the labels move into the layer, which owns them from then on.
  wait_label_ = NodeRef(layer->addChild(std::move(count)));
  tip_label_ = NodeRef(layer->addChild(std::move(tip)));
  // Hidden at first; SetMatchIndex alone decides whether it shows.
  layer->setVisible(false);
  overlay_ = NodeRef(HandleRenderUnit->AddUi(std::move(layer), COMMON_CONSTS::ZORDER_SYSTEM_HINT));
}

void MartialConventionCtrl::SetWaitText() {
  if (Label* label = GetWaitLabel())
    label->setString(Language::Instance ? Language::Instance->Format("MartialConvention", "WaitTime", TimeUtil::FormatSecond(wait_left_, 2))
                                        : TimeUtil::FormatSecond(wait_left_, 2));
}

// From 2 seconds left, the first tick writes 1 and the second hides the overlay, so 0 is not
// written by a tick. A wait of 0, as without the table, goes to -1 on the first tick and ends
// there too, hence the test for above 0 and the reset to 0.
void MartialConventionCtrl::WaitTick() {
  --wait_left_;
  if (wait_left_ > 0) {
    SetWaitText();
    return;
  }
  wait_left_ = 0;
  // The flag stays: only a cancel or a disconnection clears it.
  if (Node* overlay = overlay_.get()) overlay->setVisible(false);
  wait_timer_.Reset();
}
