/*
 * Links the companion windows with the server, the role's data and the reminders. Incoming
 * messages are stored in the data object first; then the affected tabs, reminder counts and
 * main-screen parts are refreshed, since those read the stored state. Changes of role attributes,
 * items and equipment arrive through callbacks bound in the constructor and lead to the same
 * refreshes. Requests fill a message from the protocol pool and send it, doing nothing without a
 * pool. One repeating timer runs while the data holds furnace times.
 */
#include "game/mars/mars_ctrl.h"

#include "config/text/text_tables.h"
#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/common_npc_panel/common_recycle_view.h"
#include "game/common_npc_panel/common_shop_recycle_data.h"
#include "game/guild/guild_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/mars/mars_view.h"
#include "game/mars/mars_view_all_pro.h"
#include "game/task/task_ctrl.h"
#include "game/mars/shen_li_tip_view.h"
#include "game/role/role_pro_tips_view.h"
#include "protocol/mars_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/view/view_manager.h"

namespace {

// The companion reminders GetHasActiveMars answers, in the order they are registered.
constexpr const char* kMarsReminds[] = {RemindName::Mars,   RemindName::MarsLianTi,  RemindName::ShengShou,
                                        RemindName::ShenLi, RemindName::HunLu,       RemindName::MarZhanling,
                                        RemindName::MarZhanlingUpgrade};

// Null until the main screen exists, so callers test the result before using it.
MainuiSkillBar* SkillBar() {
  if (!MainuiCtrl::Instance || !MainuiCtrl::Instance->GetView()) return nullptr;
  return MainuiCtrl::Instance->GetView()->GetSkillbar();
}

// Looks the window up by name in the view manager instead of using view_. The result is null
// without a manager or when no such window is found, and it says nothing about whether the window
// is open.
XuiBaseView* MarsWindow() {
  return ViewManager::Instance ? dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::Mars)) : nullptr;
}

RoleProTipsView* ProTips() {
  return ViewManager::Instance ? dynamic_cast<RoleProTipsView*>(ViewManager::Instance->GetView(ViewName::RoleProTips)) : nullptr;
}

}  // namespace

MarsCtrl::MarsCtrl()
    : Singleton(this, "[ZhanjiangCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<MarsData>()),
      shop_recycle_data_(std::make_unique<CommonShopRecycleData>()) {
  // Construction order: the window, the divine-power tip, handlers, reminders, role bindings,
  // the all-attributes popup.
  view_ = std::make_unique<MarsView>();
  shen_li_tip_ = std::make_unique<ShengLiTips>();
  // Handlers are bound only when both the message pool and the network object exist at this point;
  // nothing here retries later.
  if (ProtocolPool::Instance && GameNet::Instance) RegisterAllProtocols();
  if (RemindManager::Instance) {
    // One check function serves all the names: the reminder passes its own name back, and
    // GetHasActiveMars branches on it.
    for (const char* name : kMarsReminds)
      RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetHasActiveMars(n); }, name);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::MarsView,
                                            std::vector<std::string>(std::begin(kMarsReminds), std::end(kMarsReminds)));
  }
  // The callbacks are kept in members because the destructor has to hand the same pointers back to
  // unsubscribe. They capture this, so they must not outlive the controller.
  role_data_event = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
  itemdata_change_callback = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        ItemDataChangeCallback(type, id);
      });
  role_other_data_event = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t value, int64_t) { RoleOtherDataChangeCallback(key, value); });
  // The arguments are dropped: any equipment change leads to the same refresh.
  equip_data_event = std::make_shared<EquipData::ChangeFn>([this](int, int64_t, int) { EquipDataChangeCallback(); });
  if (RoleData::Instance) {
    RoleData::Instance->NotifyAttrChange(role_data_event);
    RoleData::Instance->NotifyOtherAttrChange(role_other_data_event);
  }
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(itemdata_change_callback);
  if (EquipData::Instance) EquipData::Instance->NotifyDataChangeCallBack(equip_data_event);
  RegisterGlobalEvent(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { LoginTaskCallBack(); });
  all_pro_view_ = std::make_unique<MarsViewAllRro>();
  recycle_view_ = std::make_unique<CommonRecycle>();
  exchange_view_ = std::make_unique<CommonExChange>();
}

// The windows go first, while the data and the shop data they may read are still alive. The
// bindings and the timer follow, because their lambdas capture this and would otherwise call into
// a destroyed controller. Each singleton is tested again, as it may already be gone at shutdown.
MarsCtrl::~MarsCtrl() {
  exchange_view_.reset();
  recycle_view_.reset();
  all_pro_view_.reset();
  shen_li_tip_.reset();
  view_.reset();
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(itemdata_change_callback);
  if (RoleData::Instance) {
    RoleData::Instance->UnNotifyAttrChange(role_data_event);
    RoleData::Instance->UnNotifyOtherAttrChange(role_other_data_event);
  }
  if (EquipData::Instance) EquipData::Instance->UnNotifyDataChangeCallBack(equip_data_event);
  if (RemindManager::Instance)
    for (const char* name : kMarsReminds) RemindManager::Instance->UnRegisterCheckRemind(name);
  // Stops the furnace tick, whose callback reads the data object.
  actTime_timer.Reset();
}

void MarsCtrl::RegisterAllProtocols() {
  RegisterProtocol(&MarsCtrl::OnMarsList);
  RegisterProtocol(&MarsCtrl::OnMarsUpdate);
  RegisterProtocol(&MarsCtrl::OnMarsLllusionOpInfo);
  RegisterProtocol(&MarsCtrl::OnMarsPromptBox);
  RegisterProtocol(&MarsCtrl::OnSCHolyBeastData);
  RegisterProtocol(&MarsCtrl::OnSCMarsLiveStoneLevel);
  RegisterProtocol(&MarsCtrl::OnSCMarsLiveStoneStoneShop);
  RegisterProtocol(&MarsCtrl::OnSCMarsZhanlingAttr);
  RegisterProtocol(&MarsCtrl::OnSCMarsSkillCdTime);
  RegisterProtocol(&MarsCtrl::OnSCUseFightGodItem);
}

// ---------------------------------------------------------------------------------- requests

void MarsCtrl::GetMarsList() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSGetMarsList>().EncodeAndSend();
}

// The message carries id - 1, so id 3 goes out as 2. The state argument is not sent.
void MarsCtrl::SetMarsState(int id, int /*state*/) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSetMarsState>();
  req.id = id - 1;
  req.EncodeAndSend();
}

void MarsCtrl::SendMarsSatte() {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSetMarsState>();
  req.id = 0;
  req.EncodeAndSend();
}

void MarsCtrl::SendMarsOperate(int opType) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMarsOperate>();
  req.opType = opType;
  req.EncodeAndSend();
}

void MarsCtrl::SendMarsLianTiOperate(int opType) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMarsLianTiOperate>();
  req.opType = opType;
  req.EncodeAndSend();
}

void MarsCtrl::SendMarsLllusionOperate(int opType, int opIndex, int operViewType) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMarsLllusionOperate>();
  req.opType = opType;
  req.opIndex = opIndex;
  req.operViewType = operViewType;
  req.EncodeAndSend();
}

void MarsCtrl::SendCSHolyBeastSysReq(int nType, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSHolyBeastSysReq>();
  req.nType = nType;
  req.index = index;
  req.EncodeAndSend();
}

// This overload puts a single number into nOperIndex; the one below puts a list into the same
// field of the same message.
void MarsCtrl::SendWarriorSpiritOperate(int nOperType, int64_t nOperIndex) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSWarriorSpiritOperate>();
  req.nOperType = nOperType;
  req.nOperIndex.SetNumber(nOperIndex);
  req.EncodeAndSend();
}

void MarsCtrl::SendWarriorSpiritOperate(int nOperType, const std::vector<int64_t>& series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSWarriorSpiritOperate>();
  req.nOperType = nOperType;
  req.nOperIndex.MutableList() = series;
  req.EncodeAndSend();
}

// Sent when the main-screen tip raised in RoleDataChangeCallback is tapped. The attributes come
// back through OnSCMarsZhanlingAttr, which fills the tips window.
void MarsCtrl::SendZhanlingAttr() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSMarsZhanlingAttr>().EncodeAndSend();
}

void MarsCtrl::SendZhanlingSkillUse() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSMarsSkillUse>().EncodeAndSend();
}

// ---------------------------------------------------------------------------------- helpers

void MarsCtrl::FlushTab(int tab, const std::string& key) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Mars, tab, key);
}

// These main-screen parts depend on the companion state, so both the full list and a single update
// end here, after the new state is stored.
void MarsCtrl::FlushHud() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "flushCombSkill");
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_mar_icon");
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void MarsCtrl::Recount(const std::string& name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

bool MarsCtrl::IsViewOpen() { return ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::Mars); }

// Does nothing while the window is closed. The picture is set again when the Mars reminder is next
// counted with the window open.
void MarsCtrl::ShowMainRemindImage(bool shown) {
  XuiBaseView* view = MarsWindow();
  if (!view || !view->IsOpen()) return;
  if (Node* img = view->GetWidget("img_remind_bg")) img->setVisible(shown);
}

void MarsCtrl::FlushMoneyColor() {
  if (auto* view = dynamic_cast<MarsView*>(MarsWindow())) view->FlushMoneyColor();
}

// Plays the effect at the centre of the window: a root of 1000 x 600 gives the point (500, 300).
// With the window closed nothing plays and last_play_effect_ keeps its earlier value.
void MarsCtrl::SetShowPlayEff(int effect_id) {
  XuiBaseView* view = MarsWindow();
  if (!view || !view->IsOpen()) return;
  last_play_effect_ = effect_id;
  const Node* root = view->GetRootNode();
  const Size s = root ? root->getContentSize() : Size();
  // MarsView has its own way to play the effect; a window of another class under the same name
  // falls back to the base view's.
  if (auto* mars = dynamic_cast<MarsView*>(view))
    mars->SetShowPlayEff(effect_id, s.width / 2, s.height / 2);
  else
    view->PlayUiEffect(effect_id, s.width / 2, s.height / 2);
}

void MarsCtrl::OpenZhanlingRecycle() {
  if (ViewManager::Instance)
    ViewManager::Instance->Open(ViewName::CommonRecycle, std::nullopt, ViewValue(CommonShopRecycleData::zhanling));
}

void MarsCtrl::OpenShenLiTip() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ShenLiTip);
}

void MarsCtrl::OnClickLianHunIndex(int nIndex, int64_t nConsume) {
  if (view_) view_->OnClickLianHunIndex(nIndex, nConsume);
}

// Redraws the names of the companions that belong to the main role, found by walking the scene's
// monsters and comparing owner ids.
void MarsCtrl::UpdateMarsName() {
  if (!Scene::Instance) return;
  const SceneObj* main_role = Scene::Instance->GetMainRole();
  const int64_t main_obj = main_role ? main_role->GetObjId() : 0;
  // Id 0 means no main role. Without this return, every companion whose owner id is 0 would match.
  if (main_obj == 0) return;
  for (SceneObj* obj : Scene::Instance->GetMonsterList())
    if (obj->GetVo().owner_obj_id == main_obj && MarsData::IsMars(obj->GetMonsterId())) obj->UpdatePetName();
}

// ---------------------------------------------------------------------------------- reminders

int MarsCtrl::GetHasActiveMars(const std::string& remind_name) {
  // While the window may not be shown, all the companion reminders count 0, so no mark points to
  // something the player cannot open.
  if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::Mars).allowed) return 0;
  if (remind_name == RemindName::Mars) {
    const int refine = data->MarsLianTiNum();
    const std::vector<MarsInfo> shown = data->GetPetData();
    // Tested before front() below, which is not valid on an empty vector.
    if (shown.empty()) return 0;
    // A first companion still in state NONE answers 1 at once, leaving the refine count and the
    // picture in the window aside.
    if (shown.front().state == Mars_state::NONE) return 1;
    // Counting this reminder also updates the picture in the open window. With a refine count of 2
    // and a main count of 0, the picture is hidden and the answer is still 2.
    ShowMainRemindImage(data->GetMarsMainTiNum() > 0);
    return refine;
  }
  // The names cross over here: MarsLianTi is answered by MarsLllusionNum, while MarsLianTiNum
  // feeds the Mars reminder above.
  if (remind_name == RemindName::MarsLianTi) return data->MarsLllusionNum();
  if (remind_name == RemindName::ShengShou) return data->ShowShengShouRed();
  if (remind_name == RemindName::ShenLi) return data->ShowAllShenLiRed();
  if (remind_name == RemindName::HunLu) return data->ShowAllHunLuRed();
  if (remind_name == RemindName::MarZhanling) return data->GetMarsZhanlingRenmind();
  if (remind_name == RemindName::MarZhanlingUpgrade) return data->GetMarsLifeStoneRenmind();
  return 0;
}

// ---------------------------------------------------------------------------------- handlers

void MarsCtrl::OnMarsList(const SCMarsList& msg) {
  // Must come first: the tabs and the reminder counts below are worked out from the stored list.
  data->SetMarsList(msg);
  FlushTab(TabIndex::mars_main);
  FlushTab(TabIndex::mars_lllusion);
  for (const char* name : {RemindName::Mars, RemindName::MarsLianTi, RemindName::MarZhanling, RemindName::MarZhanlingUpgrade})
    Recount(name);
  FlushHud();
}

void MarsCtrl::OnMarsUpdate(const SCMarsUpdate& msg) {
  data->OnMarsUpdate(msg);
  FlushTab(TabIndex::mars_main);
  Recount(RemindName::Mars);
  Recount(RemindName::MarsLianTi);
  FlushHud();
}

void MarsCtrl::OnMarsLllusionOpInfo(const SCMarsLllusionOpInfo& msg) {
  // Read before the next line stores the new data; afterwards the old level is gone and a rise
  // could not be told from a first activation.
  const int before = data->GetLianTiLevel();
  data->SetMarsLllusionData(msg);
  if (IsViewOpen()) {
    FlushTab(TabIndex::mars_main);
    FlushTab(TabIndex::mars_lllusion);
  }
  if (msg.isUpLevel != 0) {
    // From level 3 to 4 this is a rise. From 0 to 1 it is not, and the activation effect plays
    // instead; the same goes for a message without a level or with an unchanged one.
    const bool raised = before != 0 && msg.mars_level && *msg.mars_level != before;
    SetShowPlayEff(raised ? kUpLevelSuccEffect : kActiveSuccEffect);
  }
  Recount(RemindName::MarsLianTi);
  // Runs with the window closed too, since the names belong to the scene and not to the window.
  UpdateMarsName();
}

// Registered with the other handlers, but the message changes nothing here.
void MarsCtrl::OnMarsPromptBox(const SCMarsPromptBox& /*msg*/) {}

// The order matters: the new data is stored, the furnace reminder state and times are rebuilt from
// it, and only then are the reminders counted and the tabs redrawn.
void MarsCtrl::OnSCHolyBeastData(const SCHolyBeastData& msg) {
  data->SetHolyBeastData(msg);
  data->UpdateHunLunRemind2();
  StartHunLuTime();
  Recount(RemindName::ShengShou);
  Recount(RemindName::ShenLi);
  Recount(RemindName::HunLu);
  if (ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::Mars, {TabIndex::sheng_shou, TabIndex::hun_lu, TabIndex::shen_li});
  // Only the value 1 starts the flight from the companion window to the main screen.
  if (msg.is_new_add_furnace == 1 && UiInstanceMgr::Instance)
    UiInstanceMgr::Instance->ShowEffectAnimFlyToMainPlace(kNewFurnaceFlyEffect, kNewFurnaceArriveEffect, ViewName::MainUi,
                                                          ViewName::Mars);
}

void MarsCtrl::OnSCMarsLiveStoneLevel(const SCMarsLiveStoneLevel& msg) {
  data->SetMarsLiveStoneData(msg.tLiveStoneList);
  FlushTab(TabIndex::life_stone_strong);
  Recount(RemindName::MarZhanlingUpgrade);
}

// Both the purchase limits and the points are stored before the exchange window is refreshed, so
// it does not draw one new value beside an old one.
void MarsCtrl::OnSCMarsLiveStoneStoneShop(const SCMarsLiveStoneStoneShop& msg) {
  shop_recycle_data_->SetZhanlingShopData(msg.shopIndexLimit);
  shop_recycle_data_->SetZhanlingShopPoint(msg.shopPoint);
  TaskCtrl::FlushCommonExchange();
}

void MarsCtrl::OnSCMarsZhanlingAttr(const SCMarsZhanlingAttr& msg) {
  // The records are turned into the common attribute form, filtered by job and then formatted as
  // one text. If the tips window does not exist, the text is dropped. Without language data the
  // title is empty.
  AttrListF attrs;
  for (const MarsAttrRecord& r : msg.tSuitAttrLevel) attrs.push_back({r.type, static_cast<double>(r.value), std::nullopt});
  const std::string content = RoleAttrFormat::FormatAttrContent(RoleAttrFormat::FliteMarsAttrByJob(attrs));
  const std::string title = Language::Instance ? Language::Instance->Text("Mars", "OtherAttr") : std::string();
  if (RoleProTipsView* tips = ProTips()) tips->SetContent(content, title);
}

void MarsCtrl::OnSCMarsSkillCdTime(const SCMarsSkillCdTime& msg) {
  if (MainuiSkillBar* bar = SkillBar()) bar->SetZhanlingCdTime(msg.cd_time);
}

// The data is stored whether or not the window is open; only the tab refresh depends on it.
void MarsCtrl::OnSCUseFightGodItem(const SCUseFightGodItem& msg) {
  data->storeFightGodItemInfo(msg);
  if (IsViewOpen()) FlushTab(TabIndex::mars_main);
  UpdateMarsName();
}

// ---------------------------------------------------------------------------------- the furnace timer

void MarsCtrl::StartHunLuTime() {
  // The list of furnace times is rebuilt first, because whether it is empty decides if the timer
  // runs at all.
  data->RebuildLianHuaTime();
  if (data->GetLianHuaTime().empty()) {
    // With no furnace time left, the timer stops and the leftover count is cleared, so neither
    // outlives the last furnace.
    if (actTime_timer.pending()) actTime_timer.Reset();
    data->ClearLianHuaCount();
    return;
  }
  // A timer already running is kept: its tick works on the data object, which now holds the
  // rebuilt times. So repeated messages never stack up several timers.
  if (actTime_timer.pending() || !GlobalTimerQuest::Instance) return;
  // The scoped handle owns the repeating call; resetting it here or in the destructor ends the
  // ticks.
  actTime_timer = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateHunLuRemainTime(); }, kFurnaceTick));
}

void MarsCtrl::UpdateHunLuRemainTime() { data->UpdateHunLunRemind(); }

// ---------------------------------------------------------------------------------- reactions

void MarsCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t old_value) {
  switch (key) {
    case OBJ_ATTR::CREATURE_LEVEL: Recount(RemindName::Mars); break;
    case OBJ_ATTR::ACTOR_BIND_COIN:
      Recount(RemindName::Mars);
      FlushMoneyColor();
      break;
    case OBJ_ATTR::ACTOR_COIN: {
      // The coin line is redrawn on every change, also at the top levels where the reminder
      // needs no re-check: it shows the coins held whatever the level.
      FlushMoneyColor();
      // At the top level full is true and the reminder is left alone, as there is no further cost
      // to compare with. Otherwise the reminder gets the new amount, the cost and the old amount:
      // coins going from 80 to 120 with a cost of 100 pass 120, 100 and 80.
      const auto [cost, full] = data->GetUpgradeConsume();
      if (!full && RemindManager::Instance)
        RemindManager::Instance->RefreshDoRemindList(RemindName::Mars, static_cast<int>(key), value, cost.count, old_value);
      break;
    }
    case OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS:
      // The attribute's value is handed to the tip as its number. Tapping the icon asks the server
      // for the attributes.
      if (MainuiCtrl::Instance)
        MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::Zhanling, static_cast<int>(value),
                                        [this](MainUiIcon*) { OnOpenAnnexPro(); });
      // A status of 0 also closes the tips window, so it does not go on showing attributes of a
      // state that has ended.
      if (value == 0)
        if (RoleProTipsView* tips = ProTips()) tips->Close();
      break;
    case OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR: FlushTab(TabIndex::mars_main); break;
    default: break;
  }
}

void MarsCtrl::OnOpenAnnexPro() { SendZhanlingAttr(); }

void MarsCtrl::RoleOtherDataChangeCallback(OTHER_OBJ_ATTR key, int64_t value) {
  switch (key) {
    case OTHER_OBJ_ATTR::ACTOR_HOLY_BEAST_EXP:
      // Stored before the recount, which reads the experience from the data object.
      data->SetHolyBeastHaveExpVal(value);
      Recount(RemindName::ShengShou);
      break;
    case OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV:
      FlushTab(TabIndex::zhan_ling);
      // Only a positive level shows the skill button; a value of 0 does not hide it here.
      if (value > 0)
        if (MainuiSkillBar* bar = SkillBar()) bar->SetZhanlingVisible(true);
      Recount(RemindName::MarZhanling);
      break;
    case OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG:
      if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
      break;
    default: break;
  }
}

void MarsCtrl::ItemDataChangeCallback(int /*change_type*/, std::optional<int> change_item_id) {
  // Changes without an item id, or of an item the companion features do not consume, end here, so
  // ordinary bag traffic costs only this check.
  if (!change_item_id || !data->IsConsumeItemChange(*change_item_id)) return;
  // The window has to exist but need not be open. Without it the reminder recounts below are
  // skipped as well.
  if (!MarsWindow()) return;
  if (ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::Mars, {TabIndex::mars_main, TabIndex::hun_lu, TabIndex::shen_li,
                                                      TabIndex::zhan_ling, TabIndex::life_stone_strong});
  // GuildArray is recounted too, although its check is not registered by this controller.
  for (const char* name : {RemindName::Mars, RemindName::MarsLianTi, RemindName::ShenLi, RemindName::GuildArray,
                           RemindName::MarZhanling, RemindName::MarZhanlingUpgrade})
    Recount(name);
}

// Refreshes the tabs that can change with equipment, then recounts the one reminder tied to them
// here.
void MarsCtrl::EquipDataChangeCallback() {
  FlushTab(TabIndex::zhan_ling);
  FlushTab(TabIndex::life_stone_strong);
  FlushTab(TabIndex::mars_lllusion);
  Recount(RemindName::MarsLianTi);
}

// Runs when the main role's info arrives at login and sends operation 0.
void MarsCtrl::LoginTaskCallBack() { SendMarsOperate(0); }
