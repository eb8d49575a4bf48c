/*
 * Carries the myth's state from server messages into the shared MythData and from there out to the
 * window and the reminders. Each message handler converts the message and stores the result first,
 * and only then flushes the tab and recounts, since GetRemindNum computes its counts from the
 * stored data. Bag, equipment and role events store nothing here; they flush tabs, and the first
 * two also recount a reminder. Requests go the other way through static methods that fill a pooled
 * message and send it, and leave the local data as it is.
 */
#include "game/myth/myth_ctrl.h"

#include <map>

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/lilian/lilian_pass_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/yue_ling/yue_ling_data.h"
#include "protocol/myth_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

// Each subscription is made only if its system already exists at construction; none is retried
// here. The callbacks capture this, so the destructor has to withdraw them before the object goes
// away.
MythCtrl::MythCtrl() : Singleton(this, "[MythCtrl] Attemp to create a singleton twice !") {
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&MythCtrl::OnSCMythBattleCallBack);
    RegisterProtocol(&MythCtrl::OnSCMythShopBuyData);
    RegisterProtocol(&MythCtrl::OnSCMythXianJianInfo);
    RegisterProtocol(&MythCtrl::OnSCShenHuaEquipJueXingInfo);
    RegisterProtocol(&MythCtrl::OnSCMythEquipMoHuaInfo);
    RegisterProtocol<CSBuyItemMythShop>();
    RegisterProtocol<CSReqMythGoTo>();
    RegisterProtocol<CSShenQiJueXingEquip>();
    RegisterProtocol<CSMythEquipMohua>();
  }
  if (GlobalEventSystem::Instance)
    sishengEquipChange = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::ITEM_EQUIP_CHANGE, [this] { EquipmentDataChangeCallback(); }));
  // The callback is held in a shared_ptr member because the destructor must hand the same object
  // back to UnNotifyDataChangeCallBack; role_data_callback follows the same pattern.
  itemdata_change_callback = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        // Only the item id matters here; the other arguments of the change are dropped.
        ItemDataChangeCallback(item_id);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(itemdata_change_callback);
  role_data_callback = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { RoleDataCallback(key); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(role_data_callback);
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : {RemindName::MythJueXing, RemindName::MythMoHua, RemindName::MythDuanZao, RemindName::MythXianJian})
      rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
}

MythCtrl::~MythCtrl() {
  // Assigning an empty ScopedEvent drops the equipment binding first, so no event can reach the
  // view or the data once they are released below.
  sishengEquipChange = ScopedEvent();
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(itemdata_change_callback);
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(role_data_callback);
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : {RemindName::MythJueXing, RemindName::MythMoHua, RemindName::MythDuanZao, RemindName::MythXianJian})
      rm->UnRegisterCheckRemind(name);
  // The window goes before the model. Left to the implicit member destruction, data would go
  // first, because it is declared after view.
  view.reset();
  data.reset();
}

void MythCtrl::SetYueLingGoTo(std::optional<int> type, std::optional<int> index, std::optional<int> mode_type) {
  // The senders are static and work without a controller instance, so the pool is the one thing to
  // test; without it the request is silently dropped.
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSReqMythGoTo>();
  req.n_type = type.value_or(0);
  req.n_index = index.value_or(0);
  req.n_modeType = mode_type.value_or(0);
  req.EncodeAndSend();
}

void MythCtrl::BuyItemFromStore(int buy_type, int buy_id, int buy_count) {
  if (!ProtocolPool::Instance) return;
  // The pooled message is reused between sends, so every field is written each time; one left out
  // would carry its value from the previous purchase.
  auto& req = ProtocolPool::Instance->GetProtocol<CSBuyItemMythShop>();
  req.buy_type = buy_type;
  req.buy_id = buy_id;
  req.buy_count = buy_count;
  req.EncodeAndSend();
}

void MythCtrl::ReqJueXingUpgrade(int equip_type, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSShenQiJueXingEquip>();
  req.equipType = equip_type;
  req.nIndex = index;
  req.EncodeAndSend();
}

void MythCtrl::EquipAttachSoulReq(int on_type, int country_type, int slot) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMythEquipMohua>();
  req.type = on_type;
  // the reusable request keeps its last page and position: a type other than 1 sends none
  req.n_page = on_type == 1 ? country_type : 0;
  req.n_index = on_type == 1 ? slot : 0;
  req.EncodeAndSend();
}

// Runs when the reminder system asks for a count. For the two awakening names it also refreshes
// the per-slot marks that GetJueXingRemindNum stores in jueXingRed.
int MythCtrl::GetRemindNum(const std::string& remind_name) const {
  if (!data) return 0;
  if (remind_name == RemindName::MythJueXing) return data->GetJueXingRemindNum();
  if (remind_name == RemindName::MythMoHua) return data->GetFuHunRemindNum();
  // Awakening adds one per upgradable slot while attach soul adds at most 1: three ready slots and
  // any number of ready souls give 4.
  if (remind_name == RemindName::MythDuanZao) return data->GetJueXingRemindNum() + data->GetFuHunRemindNum();
  if (remind_name == RemindName::MythXianJian) return data->GetXianJianRemindNum();
  return 0;
}

void MythCtrl::Recount(const char* remind_name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(remind_name);
}

void MythCtrl::OnSCMythBattleCallBack(const SCMythBattleCallBack& msg) {
  // The floor is stored whatever the result, and before the recount at the end, because a sword
  // whose activation depends on a tower layer compares that layer with curr_floor.
  data->SetCurrTowerFloor(msg.curr_floor);
  if (msg.yl_result == 0) {
    if (TipsCtrl::Instance) TipsCtrl::Instance->OpenFailView(ViewName::MythView);
  } else if (msg.yl_result == 1) {
    LilianPassView* pass = LilianCtrl::Instance ? LilianCtrl::Instance->lilian_pass_view.get() : nullptr;
    // One pass window: a win while it shows (this ladder's or another's) changes nothing in it.
    if (pass && !pass->IsOpen()) {
      // The pass state is set before Open so that it is already in place when the window starts to
      // show.
      if (YueLingData::Instance) YueLingData::Instance->SetPassState(PassState::SHENHUA);
      pass->Open();
    }
  }
  view->Flush(TabIndex::myth_battle);
  Recount(RemindName::MythXianJian);
}

void MythCtrl::OnSCMythShopBuyData(const SCMythShopBuyData& msg) {
  std::map<int, int> counts;
  // A row id that occurs twice keeps the count of its last row. The map is built afresh, so it
  // holds only the rows of this message.
  for (const MsgMythShopBuy& row : msg.shopBuyData) counts[row.id] = row.count;
  data->SetBuyCountData(std::move(counts));
  view->Flush(TabIndex::myth_shop);
}

void MythCtrl::OnSCMythXianJianInfo(const SCMythXianJianInfo& msg) {
  std::map<int, int> levels;
  // The message lists swords from 0 while the model numbers them from 1: a list of {3, 0} becomes
  // sword 1 at level 3 and sword 2 at level 0.
  for (size_t n = 0; n < msg.t_level_list.size(); ++n) levels[static_cast<int>(n) + 1] = msg.t_level_list[n];
  data->SetXianJianInfo(std::move(levels));
  view->Flush(TabIndex::myth_xianjian);
  Recount(RemindName::MythXianJian);
}

void MythCtrl::OnSCShenHuaEquipJueXingInfo(const SCShenHuaEquipJueXingInfo& msg) {
  std::map<int, std::map<int, int>> levels;
  for (size_t s = 0; s < msg.equip_info.size(); ++s)
    for (size_t k = 0; k < msg.equip_info[s].size(); ++k)
      levels[static_cast<int>(s) + 1][static_cast<int>(k) + 1] = msg.equip_info[s][k];
  data->SetJueXingInfo(std::move(levels));
  view->Flush(TabIndex::myth_juexing);
  view->Flush(TabIndex::myth_juexing, "remind");
  // MythDuanZao includes the awakening count, so it has to be recounted along with MythJueXing or
  // the sum would go stale.
  Recount(RemindName::MythDuanZao);
  Recount(RemindName::MythJueXing);
}

void MythCtrl::OnSCMythEquipMoHuaInfo(const SCMythEquipMoHuaInfo& msg) {
  MythMoHuaInfo info;
  info.b_isAll = msg.b_isAll != 0;
  // The page and position are copied as they come, while the keys of level_list are shifted to
  // start at 1. SetMoHuaInfo looks the pair up in those shifted keys.
  info.nPage = msg.nPage;
  info.nIndex = msg.nIndex;
  for (size_t p = 0; p < msg.level_list.size(); ++p)
    for (size_t i = 0; i < msg.level_list[p].size(); ++i)
      info.level_list[static_cast<int>(p) + 1][static_cast<int>(i) + 1] = msg.level_list[p][i];
  data->SetMoHuaInfo(info);
  view->Flush(TabIndex::myth_fuhun);
  view->Flush(TabIndex::myth_fuhun, "remind");
  Recount(RemindName::MythDuanZao);
  Recount(RemindName::MythMoHua);
}

void MythCtrl::EquipmentDataChangeCallback() {
  view->Flush(TabIndex::myth_equip);
  view->Flush(TabIndex::myth_juexing);
  view->Flush(TabIndex::myth_fuhun);
  // A sword still at level 0 can depend on an equipment score, so changing worn items can turn its
  // reminder on or off.
  Recount(RemindName::MythXianJian);
}

void MythCtrl::ItemDataChangeCallback(std::optional<int> item_id) {
  if (!data || !item_id) return;
  // Bag changes are frequent, so items outside the cost map end here without a recount or redraw.
  // Item 3130, for example, recounts MythDuanZao and flushes the attach-soul tab.
  const auto it = data->consumeItemids.find(*item_id);
  if (it == data->consumeItemids.end()) return;
  Recount(it->second.remind_name.c_str());
  view->Flush(it->second.tab_index);
}

void MythCtrl::RoleDataCallback(OBJ_ATTR key) {
  // Of all role attributes, just these three looks affect the sword tab; the rest cause no redraw.
  if (key == OBJ_ATTR::ACTOR_SHEN_HUA_XIAN_JIAN_MODEL || key == OBJ_ATTR::PROP_ACTOR_SHEN_HUA_FA_ZHEN_MODEL ||
      key == OBJ_ATTR::PROP_ACTOR_SHEN_HUA_XU_YING_MODE)
    view->Flush(TabIndex::myth_xianjian);
}
