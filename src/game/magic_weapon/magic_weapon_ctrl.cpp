/*
 * Takes the server's treasure messages into the model and then tells the windows, the main icon
 * and the reminders about the change. The info handlers store first and flush or recount
 * afterwards, because the receivers read the model. Changes of role attributes, of items and of
 * the day come in through callbacks that the constructor hooks up and end in the same flushes and
 * recounts. Requests go out through one static method, and cur_index with cur_op_type carries a
 * display request over to its answer.
 */
#include "game/magic_weapon/magic_weapon_ctrl.h"

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/magic_weapon/magic_weapon_buy_view.h"
#include "game/magic_weapon/magic_weapon_view.h"
#include "protocol/magic_weapon_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {
// The reminder group, the registration and its removal all run from this table, so a new name here
// also needs a branch in GetRemindNum; otherwise it counts as 0.
constexpr const char* kReminds[] = {RemindName::MagicTawer, RemindName::MagicLight, RemindName::MagicThree};

void Recount(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}
}  // namespace

MagicWeaponCtrl::MagicWeaponCtrl() : Singleton(this, "[MagicWeaponCtrl] Attemp to create a singleton twice !") {
  cur_index = 1;
  cur_op_type = 0;
  view_ = std::make_unique<MagicWeaponView>();
  buy_view_ = std::make_unique<MagicWeaponBuyView>();
  data_ = std::make_unique<MagicWeaponData>();
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&MagicWeaponCtrl::OnSCMagicWeaponInfo);
    RegisterProtocol(&MagicWeaponCtrl::OnSCMagicLightInfo);
    RegisterProtocol(&MagicWeaponCtrl::OnSCMagicThreeInfo);
  }
  if (RemindManager* rm = RemindManager::Instance) {
    // The check goes through Instance and not through this, so it gives 0 when no controller
    // exists. A name that GetRemindNum does not know gives 0 too.
    for (const char* name : kReminds)
      rm->RegisterCheckRemind(
          [](const std::string& n) { return Instance ? Instance->GetRemindNum(n).value_or(0) : 0; }, name);
    rm->SetRemindGroup(RemindGroupName::MagicKeyGroup, {kReminds[0], kReminds[1], kReminds[2]});
  }
  // Kept as a member because the destructor must hand the same function object back to take it off
  // the list.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(attr_fn_);
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnItemChangeCallBack(item_id);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
  if (GlobalEventSystem::Instance) Bind(OtherEventType::PASS_DAY, [this] { OnPassDay(); });
}

MagicWeaponCtrl::~MagicWeaponCtrl() {
  cur_index = 1;
  cur_op_type = 0;
  // The callbacks hold this and use data_, so they are taken off before the windows and the model
  // go.
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(attr_fn_);
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_fn_);
  attr_fn_.reset();
  bag_fn_.reset();
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : kReminds) rm->UnRegisterCheckRemind(name);
  // The window, then the model it reads.
  buy_view_.reset();
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

// ---------------------------------------------------------------------------- requests

void MagicWeaponCtrl::ReqMagicWeaponUpgrade(int mg_type, int op_type, std::optional<int> param1) {
  if (!ProtocolPool::Instance) return;
  // The message object is obtained by reference from the pool, so every field is written for each
  // request and none keeps an earlier value; a missing param1 goes out as 0.
  auto& req = ProtocolPool::Instance->GetProtocol<CSMagicWeaponUpgrade>();
  req.mg_type = mg_type;
  req.op_type = op_type;
  req.param1 = param1.value_or(0);
  req.EncodeAndSend();
}

void MagicWeaponCtrl::ReqDisplay(int tab) {
  // The tab and the pending mark are recorded before sending, so that AnswerDisplay finds them
  // when the answer comes.
  SetCurIndex(tab);
  SetCurOpType(REQ_DISPLAY);
  ReqMagicWeaponUpgrade(MagicWeaponData::kLight, REQ_DISPLAY, tab);
}

// An unknown name gives no value, which differs from a known reminder that counts 0.
std::optional<int> MagicWeaponCtrl::GetRemindNum(const std::string& remind_name) const {
  if (remind_name == RemindName::MagicTawer) return data_->GetMagicWeaponRemindNum();
  if (remind_name == RemindName::MagicLight) return data_->GetMagicLightRemindNum();
  if (remind_name == RemindName::MagicThree) return data_->GetMagicThreeRemindNum();
  return std::nullopt;
}

// ---------------------------------------------------------------------------- messages

void MagicWeaponCtrl::OnSCMagicWeaponInfo(const SCMagicWeaponInfo& msg) {
  // Compared before the new level is stored, since afterwards both would be equal and the effect
  // would never play. Going from 3 to 4 plays it, a repeated 4 does not.
  if (XuiBaseView* v = OpenTreasureView(); v && msg.magic_weapon_level > data_->GetMagicWeaponLevel())
    v->PlayUiEffect(kRiseEffect, kEffectX, kEffectY);
  data_->SetMagicWeaponLevel(msg.magic_weapon_level);
  data_->SetMagicWeaponExpe(msg.magic_weapon_expe);
  data_->SetMagicWeaponGiftFlag(msg.magic_weapon_gift_flag);
  FlushTab(TabIndex::magic_tawer_view);
  if (msg.magic_weapon_gift_flag > 0) {
    data_->SetActState(0);
    // Bought while the offer was shown: the treasure window takes its place.
    if (IsViewOpen(ViewName::MagicWeaponBuy) && ViewManager::Instance) {
      // This happens only while the offer is on screen; an info with the flag set at another time
      // opens no window.
      ViewManager::Instance->Open(ViewName::MagicWeapon);
      ViewManager::Instance->Close(ViewName::MagicWeaponBuy);
    }
  } else if (const MagicKeySysTable* t = MagicWeaponData::GetConfig()) {
    const int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
    const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
    // When the condition is not met, the offer state stays as it was; this branch never sets it to
    // 0.
    if (MeetsMagicOpenLv(t->openLv, circle, level)) data_->SetActState(1);
  }
  // Follows the offer state set above, so that the icons are laid out from the new value.
  FlushIconPos();
  Recount(RemindName::MagicTawer);
  // Below the activation level of the light treasure, the tower's level leaves that reminder
  // uncounted. The light info does the same for the third treasure.
  if (data_->GetMagicWeaponLevel() >= MagicWeaponData::GetMagicLightActLvl()) Recount(RemindName::MagicLight);
}

void MagicWeaponCtrl::OnSCMagicLightInfo(const SCMagicLightInfo& msg) {
  data_->SetMagicLightLevel(msg.magic_light_level);
  data_->SetMagicLightExpe(msg.magic_light_expe);
  data_->SetShowMagicType(msg.magic_show_magic_type);
  AnswerDisplay(TabIndex::magic_light_view);
  Recount(RemindName::MagicLight);
  if (data_->GetMagicLightLevel() >= MagicWeaponData::GetMagicThreeActLevel()) Recount(RemindName::MagicThree);
  // The event carries true when the shown type is 0, read after the new type has been stored.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_FABAO_CHANGE, data_->GetShowMagicType() == 0);
}

void MagicWeaponCtrl::OnSCMagicThreeInfo(const SCMagicThreeInfo& msg) {
  data_->SetMagicThreeLevel(msg.magic_three_level);
  data_->SetMagicThreeExpe(msg.magic_three_expe);
  AnswerDisplay(TabIndex::magic_three_view);
  Recount(RemindName::MagicThree);
  // This message brings no shown type, so the event repeats the one already in the model.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_FABAO_CHANGE, data_->GetShowMagicType() == 0);
}

// One tab is flushed per info. If the third tab has a request pending and a light info arrives,
// the third tab is flushed and the mark is cleared; the next info flushes its own tab again.
void MagicWeaponCtrl::AnswerDisplay(int own_tab) {
  // A pending display request is answered by this info: the tab that sent it redraws its mark.
  if (cur_op_type == REQ_DISPLAY) {
    cur_op_type = 0;
    FlushTab(cur_index);
  } else {
    FlushTab(own_tab);
  }
}

// ---------------------------------------------------------------------------- model changes

void MagicWeaponCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t) {
  if (key == OBJ_ATTR::CREATURE_LEVEL) {
    // The level alone decides here; the tower info also asks the circle.
    const MagicKeySysTable* t = MagicWeaponData::GetConfig();
    // The second entry is the level needed. With fewer than two entries the need is 0 and every
    // level from 0 up passes.
    const int64_t need = t && t->openLv.size() >= 2 ? t->openLv[1] : 0;
    // If the need is 50, level 49 gives 0 and level 50 gives 1, provided the gift flag is 0.
    // Without a configuration the offer is closed.
    data_->SetActState(t && value >= need && data_->GetMagicWeaponGiftFlag() == 0 ? 1 : 0);
    FlushIconPos();
    Recount(RemindName::MagicTawer);
    return;
  }
  if (key == OBJ_ATTR::PROP_ACTOR_DOUBLE_DROP_RATE) {
    FlushTab(TabIndex::magic_tawer_view);
    return;
  }
  if (key == OBJ_ATTR::PROP_ACTOR_ICE_LAMP_LEVEL || key == OBJ_ATTR::PROP_ACTOR_MAGIC_THREE_LEVEL) {
    // A new value of 1 or less counts as an activation, and from 2 on as a rise.
    if (XuiBaseView* v = OpenTreasureView()) v->PlayUiEffect(value <= 1 ? kActiveEffect : kRiseEffect, kEffectX, kEffectY);
  }
}

void MagicWeaponCtrl::OnItemChangeCallBack(std::optional<int> item_id) {
  // Any item change recounts the reminders, even one without an item id; the narrower test below
  // limits only the flushes of the consumption display.
  for (const char* name : kReminds) Recount(name);
  if (data_->GetMagicWeaponLevel() > 0 && item_id && *item_id == MagicWeaponData::GetMagicTowerActItemID())
    for (int tab : {TabIndex::magic_tawer_view, TabIndex::magic_light_view, TabIndex::magic_three_view})
      FlushTab(tab, "FlushConsume");
}

void MagicWeaponCtrl::OnPassDay() {
  // The new day's experience cost shows on the tower tab.
  if (IsViewOpen(ViewName::MagicWeapon)) FlushTab(TabIndex::magic_tawer_view);
}

// ---------------------------------------------------------------------------- windows

bool MagicWeaponCtrl::IsViewOpen(const char* view_name) {
  return ViewManager::Instance && ViewManager::Instance->IsOpen(view_name);
}

XuiBaseView* MagicWeaponCtrl::OpenTreasureView() {
  if (!IsViewOpen(ViewName::MagicWeapon)) return nullptr;
  // The manager needs no null test here, because IsViewOpen has returned true only with a manager
  // present.
  return dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::MagicWeapon));
}

void MagicWeaponCtrl::FlushTab(int tab, const std::string& key) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MagicWeapon, tab, key);
}

void MagicWeaponCtrl::FlushIconPos() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
