/*
 * Drives one hunt from its messages, taps and timer. State and information messages are written to
 * the model first and then flushed to the windows, because reminders and windows read their
 * numbers back from the model. Requests leave through the traits' send function, the paid ones
 * only when their gate lets them, and HandleInfo opens both gates again. Drawn items wait in a
 * queue that a repeating timer empties towards the window. Start must run before any other method
 * that uses the model, and Stop before the model goes away.
 */
#include "game/ling_long_explore/ling_long_explore_hunt.h"

#include "base/log.h"
#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_view.h"
#include "game/wear/wear_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

LingLongExploreHunt::LingLongExploreHunt(const LingLongHuntTraits& traits)
    : traits_(traits),
      draw_gate_(std::string(traits.tag) + " draw", PaidRequestGate::Wait::kAnswer),
      recycle_gate_(std::string(traits.tag) + " recycle", PaidRequestGate::Wait::kAnswer) {}

LingLongExploreHunt::~LingLongExploreHunt() { Stop(); }

// Keeps only a plain pointer to the model, so the model has to outlive this controller's use of
// it; the window is owned from here on.
void LingLongExploreHunt::Start(LingLongExploreModel& model, std::unique_ptr<LingLongExploreHuntView> view) {
  model_ = &model;
  view_ = std::move(view);
  if (RemindManager* rm = RemindManager::Instance) {
    for (const char* name : {traits_.remind, traits_.login_remind}) {
      // The check captures `this`, which is why Stop has to unregister both names before the
      // controller is gone.
      rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
      rm->AddRemindToGroup(traits_.remind_group, name);
    }
    reminds_registered_ = true;
    if (traits_.recount_login_at_start) rm->DoRemind(traits_.login_remind);
  }
  // Dropping the shared function ends the subscription with the controller.
  item_change_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> grid, std::optional<int64_t>, std::optional<int>) {
        OnItemChangeCallback(type, id, grid);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(item_change_);
}

// May run twice, since the base destructor calls it again: the second pass finds no timer, no
// registered reminders and a null window, and does nothing.
void LingLongExploreHunt::Stop() {
  StopBagTimer();
  item_change_.reset();
  if (reminds_registered_ && RemindManager::Instance) {
    RemindManager::Instance->UnRegisterCheckRemind(traits_.remind);
    RemindManager::Instance->UnRegisterCheckRemind(traits_.login_remind);
  }
  reminds_registered_ = false;
  if (view_) view_->DeleteMe();
  view_.reset();
}

// Only draws and recycles can be held back; other kinds go out at once and return true.
bool LingLongExploreHunt::SendCSLingLongExploreReq(int act_type, int index) {
  const auto send = [this, act_type, index] { traits_.send(act_type, index); };
  if (act_type == LingLongExploreReqType::REQ_XUN_INFO) return draw_gate_.TrySend(send);
  if (act_type == LingLongExploreReqType::REQ_YB_RECYCLE) return recycle_gate_.TrySend(send);
  send();
  return true;
}

bool LingLongExploreHunt::SendDraw(int button) {
  // The button needs a row in both price lists, keys and gold. With three key rows and two gold
  // rows, button 3 sends nothing. The first test checks that a row is present, not its price, so a
  // count of 0 still passes.
  if (!model_->GetNeedConsume1(button) || static_cast<size_t>(button) > model_->GetNeedConsume2().size() || button < 1) {
    DebugLog(traits_.tag, " draw button ", button, " has no cost row: nothing sent");
    return false;
  }
  // A draw held by its gate ends here, so the warehouse request never goes out without a draw.
  if (!SendCSLingLongExploreReq(LingLongExploreReqType::REQ_XUN_INFO, button)) return false;
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendReturnWarehouseDataReq();
  return true;
}

void LingLongExploreHunt::HandleState(int32_t state, int64_t end_time) {
  model_->SetOverTime(end_time);
  model_->SetActState(state);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

// The record does not tell which request it answers, so both gates open on it.
void LingLongExploreHunt::HandleInfo(const MsgLingLongExploreRecord& record) {
  draw_gate_.Answered();
  recycle_gate_.Answered();
  // Must come before the recount below, which reads the new record through GetRemindNum.
  model_->SetAllPlayFindItemInfo(record);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(traits_.remind);
  if (ViewManager* vm = ViewManager::Instance) {
    vm->FlushView(traits_.view_name, 0, "all");
    // Reaching the cap closes the hunt without a state message, so the main window has to be
    // flushed from here too.
    if (model_->IsServerMaxCount()) vm->FlushView(ViewName::MainUi, 0, "icon_pos");
  }
}

// Asking for the main count also flushes the hunt window, with a different number: the window gets
// the claimable awards alone, the caller the full total. With 2 awards and 1 wish reminder the
// window gets 2 and the caller 3.
int LingLongExploreHunt::GetRemindNum(const std::string& remind_name) const {
  if (remind_name == traits_.remind) {
    if (ViewManager::Instance)
      ViewManager::Instance->FlushView(traits_.view_name, 0, "flush_remind",
                                       ViewValue::Map({{"remindNum", model_->GetLotteryTimesAward()}}));
    return model_->GetTreasureRemindNum();
  }
  if (remind_name == traits_.login_remind) return model_->GetFirstLogin();
  return 0;
}

void LingLongExploreHunt::FlushStoreView() {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  if (vm->IsOpen(traits_.view_name)) vm->FlushView(traits_.view_name, 0, "show_eff");
  if (!traits_.owns_store) {
    // A closed warehouse window takes it when next shown.
    vm->FlushView(ViewName::LingLongExploreStore);
  } else if (vm->IsOpen(ViewName::LingLongExploreStore)) {
    vm->FlushView(ViewName::LingLongExploreStore, 0, "all");
  }
}

void LingLongExploreHunt::OnItemChangeCallback(int, std::optional<int> item_id, std::optional<int>) {
  if (!item_id || !model_->IsRecycleItem(*item_id)) return;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(traits_.view_name, 0, "flush_recycle");
}

void LingLongExploreHunt::HandleExploreShow(const std::vector<ExploreRewardItem>& items) {
  if (!ViewManager::Instance || !ViewManager::Instance->IsOpen(traits_.view_name)) return;
  size_t dropped = 0;
  for (const ExploreRewardItem& item : items) {
    // The limit counts what already waits: with 515 queued, a batch of 10 adds 5 and drops 5.
    if (pending_.size() >= kMaxPending) {
      ++dropped;
      continue;
    }
    pending_.push_back(item.item_id);
  }
  if (dropped) DebugLog(traits_.tag, " fly queue full: ", dropped, " item(s) fly nowhere");
  // A batch arriving while the timer runs just joins the queue; a second timer would double the
  // pace.
  if (!bag_timer_ && !pending_.empty() && GlobalTimerQuest::Instance)
    bag_timer_ = GlobalTimerQuest::AddRunQuest([this] { playEffectExplore(); }, kFlyInterval);
}

// Launches one item per tick. The timer ends on the tick after the last item, or as soon as the
// window is found closed.
void LingLongExploreHunt::playEffectExplore() {
  if (!ViewManager::Instance || !ViewManager::Instance->IsOpen(traits_.view_name) || pending_.empty()) {
    StopBagTimer();
    return;
  }
  const int32_t item_id = pending_.front();
  // Removed before the lookups below, so an item that cannot be shown is skipped instead of
  // blocking the queue on each tick.
  pending_.erase(pending_.begin());
  Node* target = view_ ? view_->GetWidget() : nullptr;
  const ItemConfigRecord* cfg = ItemData::Instance ? ItemData::Instance->GetItemConfig(item_id) : nullptr;
  if (!target || !cfg || !HandleRenderUnit) return;
  const Size screen = HandleRenderUnit->GetSize();
  WearData::HandleWearEquipFly(ResPath::GetItem(cfg->icon), target, nullptr,
                               Vec2(screen.width / 2 - 50, screen.height / 2 - 50), nullptr, true);
}

// Also discards the items still waiting, so a later batch starts from an empty queue.
void LingLongExploreHunt::StopBagTimer() {
  if (bag_timer_) GlobalTimerQuest::CancelQuest(bag_timer_);
  bag_timer_ = 0;
  pending_.clear();
}
