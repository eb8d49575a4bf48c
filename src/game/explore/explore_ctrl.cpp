/*
 * Connects the treasure hunt's server messages to its model, windows and reminders. A message
 * handler first stores the new data in the model and then flushes the tab that shows it, so the
 * window reads current values. A draw result opens the tip, and the tip's close action starts the
 * fly of the items into the warehouse buttons. Warehouse changes are passed on to the library
 * hunts and the festival controller, which share the same items. Item and score changes arrive
 * through watches that hold callbacks into this object and are removed in the destructor.
 */
#include "game/explore/explore_ctrl.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"
#include "config/server/dmkj_table.h"
#include "core/render_unit.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/special_use_item_id.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/explore/explore_view.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "runtime/event_types.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/wear/wear_data.h"
#include "protocol/explore_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// The six reminders, counted by one function; the HUD's group leaves out Explore_Exp, which
// counts the same as Explore_New, so the icon does not count new items twice.
constexpr const char* kReminds[] = {RemindName::Explore_New, RemindName::Explore_Exp, RemindName::Explore_Shop,
                                    RemindName::Explore_XuYuan, RemindName::Explore_Loggin, RemindName::Explore_Main};
constexpr const char* kGroupReminds[] = {RemindName::Explore_New, RemindName::Explore_Shop, RemindName::Explore_XuYuan,
                                         RemindName::Explore_Loggin, RemindName::Explore_Main};

// Does nothing before the window manager exists, so message handlers can call it at any time.
void Flush(int tab_index, const std::string& key) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Explore, tab_index, key);
}

void Recount(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// A HUD icon name from the table goes into an image path: letters, digits and "_" only.
bool IsPlainName(const std::string& s) {
  // The cast to unsigned char matters because isalnum is undefined for negative char values, which
  // bytes outside ASCII can give. An empty name is refused too.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Keeps only item id, amount and binding; the series is dropped, since the fly looks items up by
// id.
std::vector<ExploreRewardItem> RewardsOf(const std::vector<MsgExploreItemRecord>& records) {
  std::vector<ExploreRewardItem> out;
  out.reserve(records.size());
  for (const MsgExploreItemRecord& r : records) out.push_back({.item_id = r.item_id, .num = r.num, .is_bind = r.is_bind});
  return out;
}

// Gives null without a protocol pool, and the senders then skip the send. The request object
// belongs to the pool, so callers fill it in place and must not delete it.
template <class Req>
ProtocolRequest<Req>* Request() {
  return ProtocolPool::Instance ? &ProtocolPool::Instance->GetProtocol<Req>() : nullptr;
}

}  // namespace

// The model is made first because the message handlers use it without a null check, so it must
// exist before they are registered.
ExploreCtrl::ExploreCtrl() : Singleton(this, "[ExploreCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<ExploreData>();
  view = std::make_unique<ExploreView>();
  explore_tip = std::make_unique<ExploreTip>();
  if (ProtocolPool::Instance && GameNet::Instance) RegisterAllProtocols();
  RegisterReminds();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // The callback is kept in a member because the same pointer is needed again to remove the watch.
  item_change_callback_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnItemChange(type, id);
      });
  if (ItemData::Instance) {
    // Remembers which instance was watched, so that the destructor does not try to remove the
    // callback from another one.
    item_data_ = ItemData::Instance;
    item_data_->NotifyDataChangeCallBack(item_change_callback_);
  }
  if (RoleData::Instance)
    attr_handle_ = RoleData::Instance->NotifyAttrChange([this](OBJ_ATTR key, int64_t, int64_t) { OnAttrChange(key); });
  RegisterTipButtons();
}

// The item tip of a warehouse cell offers taking the item out into the bag, by its series (a
// double tap takes it out at once, by the tip table's rule).
void ExploreCtrl::RegisterTipButtons() {
  if (!ItemTipService::Instance) return;
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_XUNBAO_BAG, {{"取出", [this](const ViewValue& item, const ViewValue&) {
                                     // The tip's item may be a warehouse record or a cell item,
                                     // and any other type leaves the series at 0. That must not be
                                     // sent, because a request with series 0 moves the whole
                                     // warehouse into the bag.
                                     int64_t series = 0;
                                     if (const auto* r = item.AsObject<MsgExploreItemRecord>()) series = r->series;
                                     else if (const auto* c = item.AsObject<CellItem>()) series = c->series;
                                     if (series != 0) SendMovetoBagReq(series);
                                   }}});
  tip_buttons_registered_ = true;
}

// The tip button, both watches and the reminder functions call back into this object, so they are
// removed before the window, the tip and the model are destroyed. Each removal runs only if its
// registration took place and the service still exists.
ExploreCtrl::~ExploreCtrl() {
  if (tip_buttons_registered_ && ItemTipService::Instance) ItemTipService::Instance->SetFromButtons(EquipTip::FROM_XUNBAO_BAG, {});
  if (attr_handle_ && RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(*attr_handle_);
  if (item_data_ && ItemData::Instance == item_data_) item_data_->UnNotifyDataChangeCallBack(item_change_callback_);
  if (reminds_registered_ && RemindManager::Instance)
    for (const char* name : kReminds) RemindManager::Instance->UnRegisterCheckRemind(name);
  if (view) view->DeleteMe();
  view.reset();
  if (explore_tip) explore_tip->DeleteMe();
  explore_tip.reset();
  data.reset();
}

// No message type is named here: it follows from the parameter of each handler, so changing a
// parameter changes which message the handler receives.
void ExploreCtrl::RegisterAllProtocols() {
  RegisterProtocol(&ExploreCtrl::OnXunBaoResult);
  RegisterProtocol(&ExploreCtrl::OnWearHouseDataFrom);
  RegisterProtocol(&ExploreCtrl::OnXunBaoRecord);
  RegisterProtocol(&ExploreCtrl::OnXunBaoSerRecord);
  RegisterProtocol(&ExploreCtrl::OnMoveToBag);
  RegisterProtocol(&ExploreCtrl::OnXunBaoConfigInfo);
  RegisterProtocol(&ExploreCtrl::OnFlushXunbaoJiFen);
  RegisterProtocol(&ExploreCtrl::OnXunbaoAwardInfo);
  RegisterProtocol(&ExploreCtrl::OnXunBaoEquip);
}

void ExploreCtrl::RegisterReminds() {
  RemindManager* rm = RemindManager::Instance;
  if (!rm) return;
  // One function serves all the names and gets the name passed in, so a new reminder needs both an
  // entry in the list and a branch in GetRemindNum.
  for (const char* name : kReminds) rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
  for (const char* name : kGroupReminds) rm->AddRemindToGroup(RemindGroupName::Explore, name);
  reminds_registered_ = true;
}

// ---- requests

void ExploreCtrl::SendXunbaoReq(int type_index) {
  // The index is captured by value, so the closure does not depend on this call's parameter.
  draw_gate_.TrySend([type_index] {
    if (auto* req = Request<CSXunbaoReq>()) {
      req->type_index = type_index;
      req->EncodeAndSend();
    }
  });
}

void ExploreCtrl::SendFirstPageDataReq() {
  if (auto* req = Request<CSFirstPageDataReq>()) req->EncodeAndSend();
}

void ExploreCtrl::SendMovetoBagReq(int64_t series) {
  if (auto* req = Request<CSMovetoBagReq>()) {
    req->series = series;
    req->EncodeAndSend();
  }
}

void ExploreCtrl::SendReturnWarehouseDataReq() {
  if (auto* req = Request<CSReturnWarehouseDataReq>()) req->EncodeAndSend();
}

void ExploreCtrl::ShopBuy(int index, int count) {
  shop_gate_.TrySend([index, count] {
    if (auto* req = Request<CSIntegralExchangeBagReq>()) {
      req->index = index;
      req->count = count;
      req->type_index = 0;
      req->index_id = 0;
      req->EncodeAndSend();
    }
  });
}

void ExploreCtrl::OnDmkjQuickUseExpItem() {
  if (auto* req = Request<CSDmkjQuickUseExpItem>()) req->EncodeAndSend();
}

void ExploreCtrl::CSGetExploreAward(int index) {
  // The leading :: is needed because this method has the same name as the message type and would
  // hide it inside the class.
  if (auto* req = Request<::CSGetExploreAward>()) {
    req->index = index;
    req->EncodeAndSend();
  }
}

// ---- server messages

void ExploreCtrl::OnXunBaoResult(const SCXunBaoResult& msg) {
  // The gate is released first, whatever the result holds, so that an empty result also allows the
  // next draw.
  draw_gate_.Answered();
  data->SetRemindNum(1);
  // Set by a draw result and cleared when the full warehouse list arrives.
  data->SetChangeData(true);
  // An empty result opens no tip, but the new-item mark above is still set.
  if (!msg.treasures.empty()) OpenTips(RewardsOf(msg.treasures));
}

void ExploreCtrl::OnWearHouseDataFrom(const SCWearHouseDataFrom& msg) {
  data->SetWearHouseData(msg.storage_list);
  data->SetChangeData(false);
  OnWarehouseChanged();
}

void ExploreCtrl::OnXunBaoRecord(const SCXunBaoRecord& msg) {
  data->SetMyRecord(msg.record_list);
  Flush(TabIndex::explore_main, "flushPRecord");
}

void ExploreCtrl::OnXunBaoSerRecord(const SCXunBaoSerRecord& msg) {
  data->SetWorldRecord(msg.record_list);
  Flush(TabIndex::explore_main, "flushSRecord");
}

void ExploreCtrl::OnMoveToBag(const SCMoveToBag& msg) {
  if (msg.item_list.empty()) return;
  // Returns how many items were really removed. If the message names 3 and the warehouse held 2 of
  // them, 1 is logged and the views are still refreshed.
  const size_t taken = data->RemoveWearHouseItems(msg.item_list);
  if (taken < msg.item_list.size())
    DebugLog("[ExploreCtrl] ", msg.item_list.size() - taken, " moved item(s) were not in the warehouse");
  OnWarehouseChanged();
  // The flag takes the number of items left, so it has to be set after the removal.
  if (CrossRanKingCtrl::Instance)
    CrossRanKingCtrl::Instance->data->SetChristmasStoreFlag(static_cast<int>(data->GetWearHouseAllData().size()));
}

// Called after the model has been updated, because the views it refreshes show the shared
// warehouse. Each controller is checked on its own, so one that does not exist does not stop the
// others.
void ExploreCtrl::OnWarehouseChanged() {
  Flush(TabIndex::explore_store, "all");
  if (LingLongExploreCtrl::Instance) LingLongExploreCtrl::Instance->FlushStoreView();
  if (LingLongExploreTwoCtrl::Instance) LingLongExploreTwoCtrl::Instance->FlushStoreView();
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->OnDrawWarehouseChanged();
}

void ExploreCtrl::OnXunBaoConfigInfo(const SCXunBaoConfigInfo& msg) {
  data->SetLibIndex(msg.lib_index);
  Flush(TabIndex::explore_main, "lib_index");
  // The icon follows the index as the model holds it, not the raw message value.
  ChangeHudIcon(data->GetLibIndex());
}

void ExploreCtrl::ChangeHudIcon(int lib_index) {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTop2IconByViewName(ViewName::Explore) : nullptr;
  // The local shared pointer keeps the table alive while the entry pointer below points into it.
  std::shared_ptr<const DmkjTable> cfg = DmkjCfg;
  if (!icon || !cfg) return;
  const std::string* entry = DmkjOfLib(cfg->showIconCfg, lib_index);
  // A library without an entry keeps the icon shown so far.
  if (!entry) return;
  if (!IsPlainName(*entry)) {
    DebugLog("[ExploreCtrl] showIconCfg entry of library ", lib_index, " is not a plain name: ", *entry);
    return;
  }
  // An entry "a_1" becomes "icon_a_1", while "a/1" was refused above because of the slash.
  icon->SetIconPath(ResPath::GetFMainui("icon_" + *entry));
}

void ExploreCtrl::OnFlushXunbaoJiFen(const SCFlushXunbaoJiFen& msg) {
  data->SetRemindNum();
  data->SetJiFen(msg.xunbao_jifen);
  Flush(0, "all");
}

void ExploreCtrl::OnXunbaoAwardInfo(const SCXunbaoAwardInfo& msg) {
  data->SetCountInfo(msg.info);
  Flush(TabIndex::explore_main, "all");
}

void ExploreCtrl::OnXunBaoEquip(const SCXunBaoEquip& msg) {
  // A single equip is wrapped in a list of one so that it can use the same fly as a draw result.
  // It flies at once, without the result tip.
  const std::vector<ExploreRewardItem> list = RewardsOf({msg.equip});
  HandleExploreShow(list);
  if (LingLongExploreCtrl::Instance) LingLongExploreCtrl::Instance->HandleExploreShow(list);
  if (LingLongExploreTwoCtrl::Instance) LingLongExploreTwoCtrl::Instance->HandleExploreShow(list);
}

// ---- tip and fly

void ExploreCtrl::OpenTips(std::vector<ExploreRewardItem> list) {
  if (!explore_tip) return;
  // The closure copies the list here, before the list is moved into the tip below. Building it
  // after the move would leave nothing to fly.
  auto fly = [this, list] {
    if (LingLongExploreCtrl::Instance) LingLongExploreCtrl::Instance->HandleExploreShow(list);
    if (LingLongExploreTwoCtrl::Instance) LingLongExploreTwoCtrl::Instance->HandleExploreShow(list);
    HandleExploreShow(list);
  };
  // The data is set before opening, so the tip opens with the new list and close action.
  explore_tip->SetData(std::move(list), std::move(fly));
  explore_tip->Open();
}

Node* ExploreCtrl::GetWarehouseTarget() const { return view ? view->GetWidget() : nullptr; }

void ExploreCtrl::HandleExploreShow(const std::vector<ExploreRewardItem>& list) {
  if (!ViewManager::Instance || !ViewManager::Instance->IsOpen(ViewName::Explore)) return;
  Node* target = GetWarehouseTarget();
  if (!target || !HandleRenderUnit || !ItemData::Instance) return;
  const Size screen = HandleRenderUnit->GetSize();
  // The start point lies 50 left of and 50 below the centre values on each axis: a 1280 by 720
  // screen gives (590, 310).
  const Vec2 from(screen.width / 2 - 50, screen.height / 2 - 50);
  for (const ExploreRewardItem& item : list) {
    const ItemConfigRecord* cfg = ItemData::Instance->GetItemConfig(item.item_id);
    // An item without config is skipped and the rest of the list still flies.
    if (!cfg) continue;
    WearData::HandleWearEquipFly(ResPath::GetItem(cfg->icon), target, nullptr, from, nullptr, true);
  }
}

// ---- reminders and watches

int ExploreCtrl::GetRemindNum(const std::string& remind_name) const {
  if (!data) return 0;
  if (remind_name == RemindName::Explore_New || remind_name == RemindName::Explore_Exp) return data->GetRemindNum();
  if (remind_name == RemindName::Explore_Shop) return data->IsRemindShop();
  if (remind_name == RemindName::Explore_XuYuan) return data->GetXuYuanRemindNum();
  if (remind_name == RemindName::Explore_Loggin) return data->GetIsFirstLogin();
  if (remind_name == RemindName::Explore_Main) return data->GetXunBaoRemind();
  return 0;
}

// The new-item count is added once, although two reminder names report it.
int ExploreCtrl::GetAllRemind() const {
  if (!data) return 0;
  return data->GetRemindNum() + data->IsRemindShop() + data->GetXuYuanRemindNum() + data->GetIsFirstLogin() +
         data->GetXunBaoRemind();
}

void ExploreCtrl::OnRecvMainRoleInfo() {
  // Receiving the main role's info sets the new-item mark, just as a draw result does.
  data->SetRemindNum(1);
  Recount(RemindName::Explore_Shop);
}

void ExploreCtrl::OnItemChange(int change_type, std::optional<int> item_id) {
  // Other kinds of change are ignored; these three can alter what the exchange tab shows.
  if (change_type != ITEM_CHANGE_TYPE::ADD && change_type != ITEM_CHANGE_TYPE::CHANGE && change_type != ITEM_CHANGE_TYPE::DEL)
    return;
  Flush(TabIndex::explore_change, "all");
  // An empty id does not equal the key's id, so a change without an id refreshes the tab but
  // recounts nothing. The key's count matters to all three hunts, hence the three recounts.
  if (item_id != SpecialUseItemId::ExploreKeyId) return;
  Recount(RemindName::Explore_Main);
  Recount(RemindName::LingLongExplore);
  Recount(RemindName::LingLongExploreTwo);
}

void ExploreCtrl::OnAttrChange(OBJ_ATTR key) {
  // The watch reports changes of other attributes too, so they are filtered out before any flush
  // or recount.
  if (key != OBJ_ATTR::ACTOR_AUTH_SCORE) return;
  Flush(TabIndex::explore_change, "all");
  Recount(RemindName::Explore_Shop);
  Recount(RemindName::LingLongExplore);
  Recount(RemindName::LingLongExploreTwo);
}

void ExploreCtrl::OpenFirstExploreWindow() {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  // The order is the priority: if Explore is not allowed but both library hunts are,
  // LingLongExplore opens and the loop ends.
  for (const char* name : {ViewName::Explore, ViewName::LingLongExplore, ViewName::LingLongExploreTwo}) {
    if (vm->CanShowUi(name).allowed) {
      vm->Open(name);
      return;
    }
  }
}
