/*
 * Links the mount window to the server, the bag and the role's attributes. Server messages are
 * checked, stored in the model and then passed on as tab flushes and reminder recounts; attribute
 * and item changes take the same last two steps without storing anything here. Requests go the
 * other way, from static senders through the protocol pool. The reminder numbers are computed on
 * demand from the model and the bag, so the model has to be up to date before a recount. Two
 * dialogs, made on first use, confirm a double-ride invitation and the use of one item.
 */
#include "game/mounts/mounts_ctrl.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/alert.h"
#include "game/common/xui_base_view.h"
#include "game/mounts/mounts_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "protocol/mounts_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

// The constructor registers and the destructor unregisters by walking this list, so a reminder
// added here is covered at both ends; GetRemindNum needs a branch for it, or it counts 0.
constexpr const char* kMountsReminds[] = {RemindName::MountsGeneral, RemindName::MountsMagic, RemindName::MountsZhuHun,
                                          RemindName::MountsDouble};

// Null without a view manager, without the window, or when the view is of another type.
XuiBaseView* MountsWindow() {
  return ViewManager::Instance ? dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::Mounts)) : nullptr;
}

bool IsViewOpen() { return ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::Mounts); }

// Does not ask whether the window is open; handlers that care test IsViewOpen first.
void FlushTab(int tab, const std::string& key = "all", const ViewValue& value = ViewValue::List({"all"})) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Mounts, tab, key, value);
}

void Recount(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

std::string MountsText(const char* key) { return Language::Instance ? Language::Instance->Text("Mounts", key) : ""; }

int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// Whether the bag holds an item cost (costs of another kind are the server's to judge).
bool BagPays(const std::optional<ConsumeEntry>& c) { return c && c->IsItem() && BagCount(c->id) >= c->count; }

// Guards the equipment positions that arrive in messages before they become keys of the model's
// tables.
bool ValidPosition(int32_t p) { return p >= 1 && p <= 4; }

}  // namespace

// The model receives the address of the magic_records_ member, not a store of its own. The
// destructor body frees the model while that member still exists, which keeps the pointer valid
// for the model's whole life.
MountsCtrl::MountsCtrl()
    : Singleton(this, "[MountsCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<MountsData>(&magic_records_)),
      view(std::make_unique<MountsView>()) {
  // The callback is held in a member because the destructor must hand the same object back to end
  // the notification.
  role_data_event = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { RoleDataChangeCallback(key, value); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(role_data_event);
  item_change_event = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnItemChange(id);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(item_change_event);
  if (ProtocolPool::Instance && GameNet::Instance) RegisterAllProtocols();
  isShowAgain = true;
  // Asks for the equipment's strengthening levels once the main role's data has arrived; the
  // lambda needs no this, as the sender is static.
  RegisterGlobalEvent(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendRideEquipQHInfos(); });
  if (RemindManager::Instance) {
    // One check function serves all four names and tells them apart by the name it is given.
    for (const char* name : kMountsReminds)
      RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
    // The group holds three of the four reminders; MountsDouble is registered and counted outside
    // it.
    RemindManager::Instance->SetRemindGroup(RemindGroupName::MountsGroup,
                                            {RemindName::MountsGeneral, RemindName::MountsMagic, RemindName::MountsZhuHun});
  }
  // Both lambdas capture this and end up reading members, so the handle is kept and is the first
  // thing the destructor lets go.
  use_check_ = TipsCtrl::AddUseCheck(
      {[this](int item_id) { return IsCanUse(item_id); },
       [this](int handle_type, const ItemRecord& record, const ViewValue& param, const std::string& from) {
         return CheckIsUse(handle_type, record, param, from);
       }});
}

// The hooks that call back into this object go first, since the handlers use the model without
// testing it for null. The dialogs and the view follow, the view getting its DeleteMe before its
// memory is freed, and the model goes last.
MountsCtrl::~MountsCtrl() {
  use_check_.reset();
  if (RemindManager::Instance)
    for (const char* name : kMountsReminds) RemindManager::Instance->UnRegisterCheckRemind(name);
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(item_change_event);
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(role_data_event);
  inviteAlert.reset();
  confirmAert.reset();
  if (view) view->DeleteMe();
  view.reset();
  data.reset();
}

// No message id is passed: the parameter type of each handler says which message it takes. A new
// handler has to be added here to be called.
void MountsCtrl::RegisterAllProtocols() {
  RegisterProtocol(&MountsCtrl::OnMountsDailyFreeCount);
  RegisterProtocol(&MountsCtrl::OnRideEquipBodyInfos);
  RegisterProtocol(&MountsCtrl::OnRideEquipTakeOnInfo);
  RegisterProtocol(&MountsCtrl::OnRideEquipTakeOffInfo);
  RegisterProtocol(&MountsCtrl::OnRideEquipQHInfos);
  RegisterProtocol(&MountsCtrl::OnRideEquipQHResult);
  RegisterProtocol(&MountsCtrl::OnRideZhuHunLevel);
  RegisterProtocol(&MountsCtrl::OnSCDoubleRideInvate);
}

// ---------------------------------------------------------------------------------- requests

void MountsCtrl::ReqGeneralMountsUpgrade(std::optional<int> type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSUpgradeGeneralMounts>();
  // A missing argument goes out as 0, here and in the other requests with an optional value,
  // except SendDoubleRideReq, which then sends nothing.
  req.type = type.value_or(0);
  req.EncodeAndSend();
}

void MountsCtrl::ReqChangeMountsSkin(std::optional<int> skin_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSRideMountChangeAppear>();
  req.nRideAppearId = skin_id.value_or(0);
  req.EncodeAndSend();
}

void MountsCtrl::ReqMagicInfo() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSMagicMountsInfo>().EncodeAndSend();
}

void MountsCtrl::ReqMagicMountsUpgrade(std::optional<int> skin_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMagicMountsUpgrade>();
  req.skinid = skin_id.value_or(0);
  req.EncodeAndSend();
}

void MountsCtrl::SendTakeOnRideEquip(std::optional<int64_t> series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSTakeOnRideEquip>();
  req.nSeries = series.value_or(0);
  req.EncodeAndSend();
}

void MountsCtrl::SendTakeOffRideEquip(std::optional<int64_t> series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSTakeOffRideEquip>();
  req.nSeries = series.value_or(0);
  req.EncodeAndSend();
}

void MountsCtrl::SendUpgradeRideEquip(std::optional<int> position) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSUpgradeRideEquip>();
  req.nPos = position.value_or(0);
  req.EncodeAndSend();
}

void MountsCtrl::SendRideEquipQHInfos() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSRideEquipQHInfos>().EncodeAndSend();
}

void MountsCtrl::SendRideEquipInfos() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSRideEquipInfos>().EncodeAndSend();
}

void MountsCtrl::SendUpgradeRideZhuHun() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSUpgradeRideZhuHun>().EncodeAndSend();
}

void MountsCtrl::SendDoubleRideReq(std::optional<int64_t> role_id) {
  // Without a player there is nobody to ask, so this is logged and dropped instead of being sent
  // as 0.
  if (!role_id) {
    DebugLog("[MountsCtrl] SendDoubleRideReq: no role_id, nothing sent");
    return;
  }
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSDoubleRideReq>();
  req.role_id = *role_id;
  req.EncodeAndSend();
}

void MountsCtrl::SendDoubleRideSureReq(std::optional<int64_t> role_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSDoubleRideSureReq>();
  req.role_id = role_id.value_or(0);
  req.EncodeAndSend();
}

// ---------------------------------------------------------------------------------- handlers

void MountsCtrl::OnMountsDailyFreeCount(const SCMountsDailyFreeCount& msg) {
  // Stored before the recounts, because the general reminder reads the free upgrades left from the
  // model.
  data->SetDailyFreeCount(msg);
  if (IsViewOpen()) FlushTab(TabIndex::mounts_general_view);
  Recount(RemindName::MountsGeneral);
  Recount(RemindName::MountsMagic);
}

void MountsCtrl::OnRideEquipBodyInfos(const SCRideEquipBodyInfos& msg) {
  // The table is built afresh and handed over whole, so a valid position absent from the message
  // is absent from the new table too. With positions 1, 2 and 7, the first two are kept and 7 is
  // only logged.
  std::map<int, ItemRecord> table;
  for (const auto& [pos, rec] : msg.tRideEquipInfo) {
    if (!ValidPosition(pos)) {
      DebugLog("[MountsCtrl] SCRideEquipBodyInfos.tRideEquipInfo: position ", pos, " is not 1 to 4; left out");
      continue;
    }
    table[pos] = ItemRecordFromMsg(rec);
  }
  data->SetRideGridData(std::move(table));
}

void MountsCtrl::OnRideEquipTakeOnInfo(const SCRideEquipTakeOnInfo& msg) {
  // This test only writes the log line; the record is handed to the model either way, and the tab
  // is flushed after it.
  if (MountsData::GetRideEquipPosByItemId(msg.tTakeOnInfo.item_id) <= 0)
    DebugLog("[MountsCtrl] SCRideEquipTakeOnInfo.tTakeOnInfo.item_id: ", msg.tTakeOnInfo.item_id,
             " is no ride equipment; nothing stored");
  data->SetTakeOnRideEquip(ItemRecordFromMsg(msg.tTakeOnInfo));
  FlushTab(TabIndex::mounts_qianghua_view, "flsuh_qianghua");
}

void MountsCtrl::OnRideEquipTakeOffInfo(const SCRideEquipTakeOffInfo& msg) {
  if (MountsData::GetRideEquipPosByItemId(msg.tTakeOffInfo.item_id) <= 0)
    DebugLog("[MountsCtrl] SCRideEquipTakeOffInfo.tTakeOffInfo.item_id: ", msg.tTakeOffInfo.item_id,
             " is no ride equipment; nothing removed");
  data->SetTakeOffRideOn(ItemRecordFromMsg(msg.tTakeOffInfo));
  FlushTab(TabIndex::mounts_qianghua_view, "flsuh_qianghua");
}

void MountsCtrl::OnRideEquipQHInfos(const SCRideEquipQHInfos& msg) {
  // Built the same way as the worn equipment: bad positions are left out one by one and the rest
  // still count.
  std::map<int, int> table;
  for (const auto& [pos, level] : msg.tQHInfo) {
    if (!ValidPosition(pos)) {
      DebugLog("[MountsCtrl] SCRideEquipQHInfos.tQHInfo: position ", pos, " is not 1 to 4; left out");
      continue;
    }
    table[pos] = level;
  }
  data->SetQiangHuaLevel(std::move(table));
  FlushTab(TabIndex::mounts_qianghua_view, "flsuh_qianghua");
}

void MountsCtrl::OnRideEquipQHResult(const SCRideEquipQHResult& msg) {
  // A bad position ends the handler before the store and both flushes, so no success is shown for
  // a level that was not kept.
  if (!ValidPosition(msg.nPos)) {
    DebugLog("[MountsCtrl] SCRideEquipQHResult.nPos: ", msg.nPos, " is not 1 to 4; stored nowhere");
    return;
  }
  data->SetOneQiangHuaLevel(msg.nPos, msg.tPosQHLevel);
  // Two separate flushes: the first carries the position whose level changed, the second reports
  // the success without one.
  FlushTab(TabIndex::mounts_qianghua_view, "update_qianghua", ViewValue::Map({{"pos", msg.nPos}}));
  FlushTab(TabIndex::mounts_qianghua_view, "qianghua_sucess");
}

void MountsCtrl::OnRideZhuHunLevel(const SCRideZhuHunLevel& msg) {
  // Level 1 or below plays the activation effect, level 2 and up the level-up effect. The choice
  // uses the level in the message, so it does not depend on the model being updated yet.
  if (IsViewOpen()) PlayEffect(msg.nZhuhunLevel <= 1 ? kActiveSuccEffect : kUpLevelSucc2Effect);
  data->SetZhuHunLevel(msg.nZhuhunLevel);
  FlushTab(TabIndex::mounts_zhuhun_view);
  Recount(RemindName::MountsZhuHun);
}

void MountsCtrl::OnSCDoubleRideInvate(const SCDoubleRideInvate& msg) {
  // Its own dialog: the pill confirmation stays as it is. A later invitation while it is open
  // takes it over, so the dialog on screen always names the player its OK answers.
  if (!inviteAlert) inviteAlert = std::make_unique<Alert>();
  // The name is a player's own text going into rich text; unescaped, markup characters in it would
  // be read as formatting.
  const std::string text = Language::Instance ? Language::Instance->Format("Mounts", "TipsContent",
                                                                          RichTextUtil::EscapeRichText(msg.name))
                                              : std::string();
  inviteAlert->SetLableString(text);
  inviteAlert->SetShowCheckBox(false);
  // Copied out of the message because OK is pressed long after this handler has returned, when the
  // reference may no longer be valid.
  const int64_t role_id = msg.role_id;
  inviteAlert->SetOkFunc([role_id] {
    if (SceneCtrlEntry::Instance)
      if (MainRole* role = SceneCtrlEntry::Instance->GetMainRole()) role->StopMove();
    SendDoubleRideSureReq(role_id);
  });
  // Only OK answers the server; refusing or closing the dialog sends nothing.
  inviteAlert->SetCancelFunc({});
  inviteAlert->SetCloseFunc({});
  // The text and the OK function have already been replaced, so a dialog that is open needs no
  // second Open.
  if (!inviteAlert->IsOpen()) inviteAlert->Open();
}

// ---------------------------------------------------------------------------------- the window

void MountsCtrl::PlayEffect(int effect_id) {
  // The window comes from the view manager, and this local hides the view member of the same name.
  // The effect is centred on the root node: a root of 800 x 600 gives (400, 300), and a missing
  // root gives (0, 0).
  XuiBaseView* view = MountsWindow();
  if (!view) return;
  const Node* root = view->GetRootNode();
  const Size s = root ? root->getContentSize() : Size();
  // Remembered only when there is a root to play on, so a call made before the layout exists
  // leaves the earlier id in place.
  if (root) last_play_effect_ = effect_id;
  // Before the layout is loaded the window logs the failure and plays nothing.
  view->PlayUiEffect(effect_id, s.width / 2, s.height / 2);
}

void MountsCtrl::SetTabVisibility() {
  // The double-ride tab follows the activation only when the window builds its bar again.
  if (view) view->ApplyAttrTabVisibility();
}

void MountsCtrl::DoGeneralRemind() {
  FlushTab(TabIndex::mounts_general_view);
  Recount(RemindName::MountsGeneral);
}

void MountsCtrl::DoMagicRemind() {
  Recount(RemindName::MountsMagic);
  FlushTab(TabIndex::mounts_magic_view);
}

void MountsCtrl::DoDoubleRideRemind() {
  Recount(RemindName::MountsDouble);
  FlushTab(TabIndex::mounts_double_view);
}

// ---------------------------------------------------------------------------------- reactions

void MountsCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t) {
  // The new value is not used: the key alone picks what to refresh, and the refreshed parts read
  // the current state themselves.
  switch (key) {
    case OBJ_ATTR::CREATURE_LEVEL:
    case OBJ_ATTR::ACTOR_CIRCLE:
    case OBJ_ATTR::ACTOR_RIDE_LEVEL:
    case OBJ_ATTR::ACTOR_MOUNT_EXP:
      DoGeneralRemind();
      SetTabVisibility();
      if (key == OBJ_ATTR::ACTOR_RIDE_LEVEL) PlayEffect(kUpLevelSucc2Effect);
      // Soul infusion opens with the ride level.
      if (key == OBJ_ATTR::ACTOR_RIDE_LEVEL) Recount(RemindName::MountsZhuHun);
      break;
    case OBJ_ATTR::ACTOR_DEFAULT_RIDE:
    case OBJ_ATTR::ACTOR_RIDE_STATE:
    case OBJ_ATTR::ACTOR_MOUNT_APPEARANCE:
      // These attributes concern the skin in use, which both the skin tab and the double-ride tab
      // show; the default ride touches the general tab as well.
      DoMagicRemind();
      DoDoubleRideRemind();
      if (key == OBJ_ATTR::ACTOR_DEFAULT_RIDE) DoGeneralRemind();
      break;
    default:
      break;
  }
}

void MountsCtrl::OnItemChange(std::optional<int> item_id) {
  // A change reported without an item id refreshes nothing here.
  if (!item_id) return;
  const std::optional<RideLevelUpItemRow> up = data->GetUpgradeConsume();
  const std::optional<ConsumeEntry> advance = data->GetShengJieConsume();
  // One general refresh even when the item is both the upgrade item and the advance cost.
  if ((up && up->itemId == *item_id) || (advance && advance->id == *item_id)) DoGeneralRemind();
  const std::vector<int32_t>& consumes = data->GetMountItemConsumesList();
  // One list covers the costs of both skin tabs, so a hit refreshes the two together.
  if (std::find(consumes.begin(), consumes.end(), *item_id) != consumes.end()) {
    DoMagicRemind();
    DoDoubleRideRemind();
  }
  // Looks at the level after the current one: at level 3 the item is compared with the first cost
  // of row 4. GetRemindNum judges that same first cost, so the two must change together. At the
  // top there is no next row and the test fails.
  if (const RideSoulLevelRow* next = MountsData::GetRideZhuHunCfg(data->GetZhuHunLevel() + 1);
      next && !next->consumes.empty() && next->consumes.front().id == *item_id)
    Recount(RemindName::MountsZhuHun);
}

// ---------------------------------------------------------------------------------- use checks

bool MountsCtrl::IsCanUse(int item_id) {
  // Only the two experience items are held back, and only while the mount is not active; the
  // player gets a hint and other items pass.
  if ((item_id == kExpItem1 || item_id == kExpItem2) && data->IsMountsNoActive()) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(MountsText("NotActiveUse"));
    return false;
  }
  return true;
}

bool MountsCtrl::CheckIsUse(int handle_type, const ItemRecord& record, const ViewValue& handle_param,
                            const std::string& from_view) {
  // The result tells whether the use was taken over: false leaves other items to the caller, true
  // means the item was used at once or waits for the dialog.
  if (record.item_id != kMountsDanItem) return false;
  // Captures copies, since the dialog may run this after the caller's record and parameters are
  // gone. It calls the unchecked use so that a confirmed item does not come back to this question.
  auto use = [handle_type, record, handle_param, from_view] {
    TipsCtrl::UseItemUnchecked(handle_type, record, handle_param, from_view);
  };
  if (!confirmAert) confirmAert = std::make_unique<Alert>();
  // A ticked "do not ask again" holds for the rest of the run: the dialog is never deleted
  // before the controller, and its box keeps its state through the releases of its layout.
  if (confirmAert->GetIsNolongerTips()) {
    use();
    return true;
  }
  confirmAert->SetLableString(MountsText("UseMountsDanTip"));
  confirmAert->SetShowCheckBox(true);
  // Set on each request, so a second one made while the dialog is open replaces the first, and OK
  // uses the latest record only.
  confirmAert->SetOkFunc(use);
  if (!confirmAert->IsOpen()) confirmAert->Open();
  return true;
}

// ---------------------------------------------------------------------------------- reminders

// The tabs' own highlight rules: general while the mount is active, not at the top, and a free
// upgrade is left or the bag holds the cost of the next step (the advance's cost when it is due,
// else the level-up items one upgrade takes); skins and double ride while the mount is active
// and some row not at the level top has a next level the bag pays; soul infusion while it is
// shown and the bag pays its next level.
int MountsCtrl::GetRemindNum(const std::string& remind_name) {
  // The answer is 1 or 0, not a count of things to do.
  MountsData& d = *data;
  if (remind_name == RemindName::MountsGeneral) {
    if (d.IsMountsNoActive() || d.IsMaxLevelStar()) return 0;
    // A free upgrade lights the reminder before any cost is looked at, even with an empty bag.
    if (d.IsHasDailyLeftCount()) return 1;
    if (d.IsShowJinJieView()) return BagPays(d.GetShengJieConsume()) ? 1 : 0;
    const std::optional<RideLevelUpItemRow> up = d.GetUpgradeConsume();
    // If one upgrade takes 5 items, 5 in the bag give 1 and 4 give 0; without an upgrade row the
    // answer is 0.
    return up && BagCount(up->itemId) >= d.GetUplevelDanNum() ? 1 : 0;
  }
  if (remind_name == RemindName::MountsMagic || remind_name == RemindName::MountsDouble) {
    if (d.IsMountsNoActive()) return 0;
    const std::vector<MagicRideRecord> rows =
        remind_name == RemindName::MountsMagic ? d.GetMagicTotalData(true) : d.GetDoubleRideData(true);
    // The first row that can be paid settles it. A row whose next level has no cost entry is
    // passed over, because BagPays is false for an empty cost.
    for (const MagicRideRecord& r : rows)
      if (r.row && !r.isMaxLevel && BagPays(MountsData::GetMagicConsumeCfg(r.magicid, r.magiclevel + 1))) return 1;
    return 0;
  }
  if (remind_name == RemindName::MountsZhuHun) {
    if (!d.IsShowZhuHunTabbar()) return 0;
    const RideSoulLevelRow* next = MountsData::GetRideZhuHunCfg(d.GetZhuHunLevel() + 1);
    // No row after the current level means the top is reached, and a row without costs is not
    // reported either.
    if (!next || next->consumes.empty()) return 0;
    return BagPays(next->consumes.front()) ? 1 : 0;
  }
  // Names this controller does not know count as nothing to do.
  return 0;
}
