/*
 * Turns the rune hunt's server messages into model changes, window flushes and reminder recounts,
 * and sends the player's requests through the protocol pool. Where a message carries model data,
 * it is stored before the flush and the recount, because both read the model. The constructor
 * hooks callbacks into the shared services, several of them capturing this, and the destructor
 * withdraws those hooks before it frees the window, the tip and the model. Draws alone pass
 * through draw_gate_, which the result message opens again.
 */
#include "game/explore_rune/explore_rune_ctrl.h"

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common/equip_tip.h"
#include "game/explore_rune/explore_rune_tip.h"
#include "game/explore_rune/explore_rune_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// The constructor and the destructor both walk this list, so a reminder added here is registered
// and withdrawn together, but it also needs its own branch in GetRemindNum.
constexpr const char* kRuneReminds[] = {RemindName::ExploreRuneReward, RemindName::ExploreRuneBag};

// The window's OnFlush looks at the tab index only for the key "all", which is why the callers
// pass the bag tab with "all" and 0 with the other keys.
void RuneFlush(int tab_index, const std::string& key) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ExploreRune, tab_index, key);
}

void RuneRecount(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// Gives the pool's own message to fill in, or null without a pool, in which case the senders below
// do nothing. The pointer is borrowed and must not be deleted.
template <class Req>
ProtocolRequest<Req>* RuneRequest() {
  return ProtocolPool::Instance ? &ProtocolPool::Instance->GetProtocol<Req>() : nullptr;
}

// Keeps the order and leaves equal items as separate entries. The series is dropped, so an entry
// of the result tip can't be used to name a warehouse item.
std::vector<ExploreRewardItem> RuneRewardsOf(const std::vector<MsgExploreItemRecord>& records) {
  std::vector<ExploreRewardItem> out;
  out.reserve(records.size());
  for (const MsgExploreItemRecord& r : records) out.push_back({.item_id = r.item_id, .num = r.num, .is_bind = r.is_bind});
  return out;
}

}  // namespace

// The model is made first, because GetRemindNum, registered below as the reminders' counting
// function, reads it. The two flags and attr_handle_ record which hooks were really placed, for
// the destructor to undo.
ExploreRuneCtrl::ExploreRuneCtrl() : Singleton(this, "[ExploreRuneCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<ExploreRuneData>();
  view = std::make_unique<ExploreRuneView>();
  tip = std::make_unique<ExploreRuneTip>();
  if (ProtocolPool::Instance && GameNet::Instance) RegisterAllProtocols();
  if (RemindManager* rm = RemindManager::Instance) {
    for (const char* name : kRuneReminds) {
      rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
      rm->AddRemindToGroup(RemindGroupName::ExploreRuneGroup, name);
    }
    reminds_registered_ = true;
  }
  if (RoleData::Instance)
    attr_handle_ = RoleData::Instance->NotifyAttrChange([this](OBJ_ATTR key, int64_t, int64_t) { OnAttrChange(key); });
  // Item configs are read at once, so the item model never calls this back; the cost labels
  // are redrawn with the draw tab instead.
  item_config_callback_ = [] { RuneFlush(0, "flushCost"); };
  // The callback is kept in a member because the destructor has to hand the same one back to
  // UnNotifyItemConfigCallBack.
  ItemData::NotifyItemConfigCallBack(item_config_callback_);
  RegisterTipButtons();
}

// Gives the item tip its "取出" button for items opened from the rune warehouse. The handler
// captures this, so the destructor replaces the button list with an empty one.
void ExploreRuneCtrl::RegisterTipButtons() {
  if (!ItemTipService::Instance) return;
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_RUNE_XUNBAO_BAG, {{"取出", [this](const ViewValue& item, const ViewValue&) {
                                          int64_t series = 0;
                                          // The tip's item may be a warehouse record or a plain
                                          // CellItem, and both carry the series. For any other
                                          // type it stays 0.
                                          if (const auto* r = item.AsObject<MsgExploreItemRecord>()) series = r->series;
                                          else if (const auto* c = item.AsObject<CellItem>()) series = c->series;
                                          // A request with series 0 means every item, so an item
                                          // whose series could not be read must not be sent, or
                                          // one click would empty the warehouse.
                                          if (series != 0) SendRuneMovetoBagReq(series);
                                        }}});
  tip_buttons_registered_ = true;
}

// Callbacks are withdrawn before anything is freed, so a reminder count or an attribute change
// can't reach a half-destroyed controller. The model goes last, after the window and the tip.
ExploreRuneCtrl::~ExploreRuneCtrl() {
  if (tip_buttons_registered_ && ItemTipService::Instance)
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_RUNE_XUNBAO_BAG, {});
  ItemData::UnNotifyItemConfigCallBack(item_config_callback_);
  if (attr_handle_ && RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(*attr_handle_);
  if (reminds_registered_ && RemindManager::Instance)
    for (const char* name : kRuneReminds) RemindManager::Instance->UnRegisterCheckRemind(name);
  if (view) view->DeleteMe();
  view.reset();
  if (tip) tip->DeleteMe();
  tip.reset();
  data.reset();
}

void ExploreRuneCtrl::RegisterAllProtocols() {
  RegisterProtocol(&ExploreRuneCtrl::OnRuneStoreData);
  RegisterProtocol(&ExploreRuneCtrl::OnRuneMoveToBag);
  RegisterProtocol(&ExploreRuneCtrl::OnRuneLibIndex);
  RegisterProtocol(&ExploreRuneCtrl::OnRuneAllRecord);
  RegisterProtocol(&ExploreRuneCtrl::OnRuneRewardInfo);
  RegisterProtocol(&ExploreRuneCtrl::OnRuneXunBaoResult);
}

// ---- requests

void ExploreRuneCtrl::SendRuneStoreDataReq() {
  if (auto* req = RuneRequest<CSRuneStoreDataReq>()) req->EncodeAndSend();
}

void ExploreRuneCtrl::SendRuneAllRecordReq() {
  if (auto* req = RuneRequest<CSRuneAllRecordReq>()) req->EncodeAndSend();
}

void ExploreRuneCtrl::SendRuneLibIndexReq() {
  if (auto* req = RuneRequest<CSRuneLibIndexReq>()) req->EncodeAndSend();
}

void ExploreRuneCtrl::SendRuneMovetoBagReq(int64_t series) {
  if (auto* req = RuneRequest<CSRuneMovetoBagReq>()) {
    req->series = series;
    req->EncodeAndSend();
  }
}

// The message is filled and sent inside the lambda, so a draw the gate holds back leaves the
// pooled message untouched. OnRuneXunBaoResult reports the answer to the gate.
bool ExploreRuneCtrl::SendRuneXunbaoReq(int type_index) {
  return draw_gate_.TrySend([type_index] {
    if (auto* req = RuneRequest<CSRuneXunbaoReq>()) {
      req->type_index = type_index;
      req->EncodeAndSend();
    }
  });
}

void ExploreRuneCtrl::SendRuneRewardReq(int n_index) {
  if (auto* req = RuneRequest<CSRuneRewardReq>()) {
    req->nIndex = n_index;
    req->EncodeAndSend();
  }
}

// ---- server messages

void ExploreRuneCtrl::OnRuneStoreData(const SCRuneStoreData& msg) {
  data->SetRuneStoreData(msg);
  RuneFlush(TabIndex::explore_rune_xunbao_bag, "all");
  RuneRecount(RemindName::ExploreRuneBag);
}

void ExploreRuneCtrl::OnRuneMoveToBag(const SCRuneMoveToBag& msg) {
  // A reply that names no item changes nothing, so the redraw and the recount are spared.
  if (msg.item_list.empty()) return;
  data->SetRuneXunBaoBag(msg);
  RuneFlush(TabIndex::explore_rune_xunbao_bag, "all");
  RuneRecount(RemindName::ExploreRuneBag);
}

void ExploreRuneCtrl::OnRuneLibIndex(const SCRuneLibIndex& msg) {
  data->SetRuneLibIndex(msg);
  RuneFlush(0, "flushRuneLibIndex");
}

void ExploreRuneCtrl::OnRuneAllRecord(const SCRuneAllRecord& msg) {
  data->SetRuneXunBaoRecord(msg);
  RuneFlush(0, "flushRuneAllRecord");
}

void ExploreRuneCtrl::OnRuneRewardInfo(const SCRuneRewardInfo& msg) {
  // The countdown depends only on the message's end time and today's weekday, not on the reward
  // data stored next.
  AddTimer(msg.end_time);
  data->SetRuneRewardInfo(msg);
  RuneFlush(0, "flushRuneReward");
  RuneRecount(RemindName::ExploreRuneReward);
}

void ExploreRuneCtrl::OnRuneXunBaoResult(const SCRuneXunBaoResult& msg) {
  // The gate is told before the treasures are looked at, so a result without any still ends the
  // wait and lets the next draw through.
  draw_gate_.Answered();
  if (!msg.treasures.empty()) OpenTips(RuneRewardsOf(msg.treasures));
  RuneRecount(RemindName::ExploreRuneBag);
}

// ---- tip, reminders, countdown

void ExploreRuneCtrl::OpenTips(std::vector<ExploreRewardItem> items) {
  if (!tip) return;
  // The list is set before the tip opens, and it is moved, so items must not be read after this.
  tip->SetData(std::move(items));
  tip->Open();
}

// Called by the reminder manager through the lambdas from the constructor. An unknown name counts
// as 0.
int ExploreRuneCtrl::GetRemindNum(const std::string& remind_name) const {
  if (!data) return 0;
  if (remind_name == RemindName::ExploreRuneReward) return data->GetRuneRewardRemindNum();
  if (remind_name == RemindName::ExploreRuneBag) return data->GetRuneBagRemindNum();
  return 0;
}

// None covers a closed weekday as well as a missing table or clock, since GetExploreRuneCanShow is
// false for all three.
std::optional<ExploreRuneCtrl::ShowRemineCfg> ExploreRuneCtrl::GetShowRemineCfg() const {
  if (!data || !data->GetExploreRuneCanShow()) return std::nullopt;
  return ShowRemineCfg{.icon_res = kIconRes, .show_time = true};
}

// On a closed weekday the icon is left as it is. The cast to double loses nothing for Unix
// seconds, as a double holds whole numbers exactly up to 2^53.
void ExploreRuneCtrl::AddTimer(int64_t end_time) {
  if (!GetShowRemineCfg() || !MainuiCtrl::Instance) return;
  if (MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon(kIconRes)) icon->SetEndTime(kCountdownKey, static_cast<double>(end_time));
}

// Only the gold and the points are shown in the window's frame, so a change of any other attribute
// causes no flush.
void ExploreRuneCtrl::OnAttrChange(OBJ_ATTR key) {
  if (key == OBJ_ATTR::ACTOR_GOLD) RuneFlush(0, "money");
  else if (key == OBJ_ATTR::ACTOR_AUTH_SCORE) RuneFlush(0, "jf");
}
