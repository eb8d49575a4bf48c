/*
 * Connects the refinement and compose models to messages, reminders and views. The constructor
 * makes the models and views and registers the callbacks; Subscribe joins the outside models and
 * runs again at login for those that were absent. A change in the bag, worn equipment, role or
 * three-countries state arrives at a change handler, which asks RemindManager to recount by name,
 * and the answer comes from GetRemindNum, which queries the models. Requests go the other way:
 * each fills a pooled message and sends it, and without a pool does nothing.
 */
#include "game/equip/equip_sys_ctrl.h"

#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/equip/advance_popups.h"
#include "game/equip/equip_choose_view.h"
#include "game/equip/equip_mohua_tip.h"
#include "game/equip/equip_sys_view.h"
#include "game/equip/strength_master_view.h"
#include "game/equipment/equipment_compose_view.h"
#include "game/equipment/equipment_data.h"
#include "game/three_countries/three_countries_data.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// The refinement reminders this controller counts, in the order they register.
constexpr const char* kRefineReminds[] = {RemindName::EquipSysStrength, RemindName::EquipSysProgress,
                                          RemindName::EquipSysMoHua, RemindName::EquipSysJueXing,
                                          RemindName::EquipSysFuHun};

}  // namespace

// The models are made before the views, and the destructor frees the views before the models.
EquipSysCtrl::EquipSysCtrl()
    : Singleton(this, "[EquipSysCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<EquipSysData>()),
      data_compose(std::make_unique<EquipmentData>()),
      view_(std::make_unique<EquipSysView>()),
      strength_master_(std::make_unique<StrengthMaster>()),
      compose_view(std::make_unique<EquipmentComposeView>()),
      advancePreviewView(std::make_unique<AdvancePreviewView>()),
      advanceEquipSelectView(std::make_unique<AdvanceEquipSelectView>()),
      advanceTipsView(std::make_unique<AdvanceTipsView>()),
      advanceSuccessView(std::make_unique<AdvanceSuccessView>()),
      mohua_tip(std::make_unique<EquipMoHuaTip>()),
      choose_equip_view(std::make_unique<EquipChooseView>()) {
  window_ = view_.get();
  if (RemindManager::Instance) {
    // The callback captures this, which is why the destructor must unregister the same names.
    for (const std::string& name : RemindNames())
      RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
    for (const char* name : kRefineReminds)
      RemindManager::Instance->AddRemindToGroup(RemindGroupName::EquipSysStrengthGroup, name);
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::EquipSysStrengthGroup, RemindName::EquipmentQiangHuaHc);
    // Tabs 7 to 12 are counted as well but join no group here.
    for (int tab = 1; tab <= 6; ++tab) RemindManager::Instance->AddRemindToGroup(RemindGroupName::ComposeGroup, ComposeRemindName(tab));
  }
  // At most once per clock value: a role login sends its information once.
  RegisterGlobalEvent(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    Subscribe();
    ReqAdvanceInfo(EquipSysData::AdvanceOpType::Info);
    EquipMoHuaReq(1);
  });
  // The window's gate reads the server's days: counts made before they were known were 0.
  RegisterGlobalEvent(OtherEventType::SERVER_TIME_CHANGE, [this] { RecountAll(); });
  // Both callbacks are kept as members because the destructor passes the same objects back to
  // remove them.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { RoleDataChangeCallback(key); });
  other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t, int64_t) { OnRoleOtherAttrChange(key); });
  // Registration happens only here, so the pool and the network must both exist before this
  // controller is made.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&EquipSysCtrl::OnSCEquipstrengthenInfo);
    RegisterProtocol(&EquipSysCtrl::OnEquipstrengthenResult);
    RegisterProtocol(&EquipSysCtrl::OnEquipstrengthenWaiGuang);
    RegisterProtocol(&EquipSysCtrl::OnComposeResult);
    RegisterProtocol(&EquipSysCtrl::OnSCEquipAdvanceInfo);
    RegisterProtocol(&EquipSysCtrl::OnSCEquipAdvanceResult);
    RegisterProtocol(&EquipSysCtrl::OnSCEquipJueXingInfo);
    RegisterProtocol(&EquipSysCtrl::OnSCEquipMoHuaInfo);
    RegisterProtocol(&EquipSysCtrl::OnSCEquipStrongSuit);
    RegisterProtocol(&EquipSysCtrl::OnSCGMAttachSoulInfo);
    // These five are the outgoing requests: they are registered by type alone, without a handler,
    // and the request methods below fetch them from the pool.
    RegisterProtocol<CSEquipPosStrong>();
    RegisterProtocol<CSEquipAdvanceInfoReq>();
    RegisterProtocol<CSJueXingEquip>();
    RegisterProtocol<CSMoHuaEquip>();
    RegisterProtocol<CSEquipGMAttachSoul>();
  }
  // Must come after attr_fn_ and other_attr_fn_ are set, since it hands both to the role model.
  Subscribe();
  curZhuang = 1;
  data->in_Verti_Red.clear();
}

EquipSysCtrl::~EquipSysCtrl() {
  if (RemindManager::Instance)
    for (const std::string& name : RemindNames()) RemindManager::Instance->UnRegisterCheckRemind(name);
  // Comparing with the current Instance avoids calling through a pointer to a model that has
  // already gone or been replaced. The worn and role models below are treated alike.
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_handle_);
  if (worn_owner_ && worn_owner_ == EquipData::Instance) worn_owner_->UnNotifyDataChangeCallBack(worn_handle_);
  if (attr_owner_ && attr_owner_ == RoleData::Instance) {
    attr_owner_->UnNotifyAttrChange(attr_fn_);
    attr_owner_->UnNotifyOtherAttrChange(other_attr_fn_);
  }
  // Last made, first gone.
  window_ = nullptr;
  // Dropped before the views and models, which its callback reaches through this controller.
  three_sub_.reset();
  choose_equip_view.reset();
  mohua_tip.reset();
  compose_view.reset();
  advanceSuccessView.reset();
  advanceTipsView.reset();
  advanceEquipSelectView.reset();
  advancePreviewView.reset();
  strength_master_.reset();
  view_.reset();
  // The models go last, after the views made to show them.
  data_compose.reset();
  data.reset();
}

// The bag, worn and role models may come after this controller: each is joined once it exists.
void EquipSysCtrl::Subscribe() {
  if (!bag_owner_ && ItemData::Instance) {
    bag_owner_ = ItemData::Instance;
    // The bag reports five values, but only the change type and the item id are passed on.
    bag_fn_ = std::make_shared<ItemData::ChangeFn>(
        [this](int type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          OnBagChange(type, item_id);
        });
    bag_handle_ = bag_owner_->NotifyDataChangeCallBack(bag_fn_);
  }
  if (!worn_owner_ && EquipData::Instance) {
    worn_owner_ = EquipData::Instance;
    worn_handle_ = worn_owner_->NotifyDataChangeCallBack([this](int, int64_t) { EquipmentDataChangeCallback(); });
  }
  // Unlike the other models, this one is compared with the current instance and not just with
  // null, so a new ThreeCountriesData is joined again and its subscription replaces the old one.
  if (ThreeCountriesData::Instance && three_owner_ != ThreeCountriesData::Instance) {
    three_owner_ = ThreeCountriesData::Instance;
    three_sub_ = three_owner_->NotifyChange([this] { OnThreeCountriesChange(); });
  }
  if (!attr_owner_ && RoleData::Instance) {
    attr_owner_ = RoleData::Instance;
    attr_owner_->NotifyAttrChange(attr_fn_);
    attr_owner_->NotifyOtherAttrChange(other_attr_fn_);
  }
}

// The manager counts through the callback registered in the constructor, which leads back to
// GetRemindNum.
void EquipSysCtrl::Recount(const std::string& name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

void EquipSysCtrl::FlushWindow(int tab, const std::string& key) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::EquipSysView, tab, key);
}

bool EquipSysCtrl::WindowOpen() { return ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::EquipSysView); }

// Five refinement names, twelve compose names and EquipmentQiangHuaHc make 5 + 12 + 1 = 18.
// Registering, RecountAll and unregistering all walk this list, so a name added here joins all
// three, but it counts 0 until GetRemindNum has a branch for it.
const std::vector<std::string>& EquipSysCtrl::RemindNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out(std::begin(kRefineReminds), std::end(kRefineReminds));
    for (int n = 1; n <= kComposeTabs; ++n) out.push_back(ComposeRemindName(n));
    out.emplace_back(RemindName::EquipmentQiangHuaHc);
    return out;
  }();
  return names;
}

// GetRemindNum tests for this prefix and cuts off its 9 characters, so a change of the prefix must
// be made in both places.
std::string EquipSysCtrl::ComposeRemindName(int tab) { return "EQCOMPOSE" + std::to_string(tab); }

int EquipSysCtrl::GetRemindNum(const std::string& remind_name) {
  if (!data || !ViewManager::Instance || !ViewManager::Instance->CanShowUi(ViewName::EquipSysView).allowed) return 0;
  // This branch starts no recount of its own, so the one set off by a compose tab below ends here
  // instead of looping.
  if (remind_name == RemindName::EquipmentQiangHuaHc)
    return data_compose ? data_compose->GetComposeUpQiangHuaHcNum() : 0;
  if (data_compose && remind_name.starts_with("EQCOMPOSE")) {
    const std::string digits = remind_name.substr(9);
    // At most two digits are parsed, which covers tabs up to 12 and keeps atoi well within range.
    // An empty or longer tail becomes tab 0 and is refused below.
    const int tab = digits.empty() || digits.size() > 2 ? 0 : std::atoi(digits.c_str());
    // Rebuilding the name refuses other spellings of a valid number: "EQCOMPOSE03" parses as 3,
    // but the rebuilt name is "EQCOMPOSE3".
    if (tab < 1 || tab > kComposeTabs || ComposeRemindName(tab) != remind_name) return 0;
    const int count = data_compose->GetComposeRemindNum(tab);
    // Stored before the recount, so that the total is taken with this tab's new count.
    data_compose->SetComposeUpQiangHuaHc(tab, count);
    Recount(RemindName::EquipmentQiangHuaHc);
    return count;
  }
  if (remind_name == RemindName::EquipSysStrength) return data->GetEquipSysStrengthRemindNum();
  if (remind_name == RemindName::EquipSysProgress) return data->GetAdvanceRemindNum();
  if (remind_name == RemindName::EquipSysMoHua) return data->GetMoHuaRemindNum();
  if (remind_name == RemindName::EquipSysJueXing) return data->GetJueXingRemindNum();
  if (remind_name == RemindName::EquipSysFuHun) return data->GetFuHunRemindNum();
  return 0;
}

// ---------------------------------------------------------------------------------- requests

void EquipSysCtrl::sendCmd(int zhuangId, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEquipPosStrong>();
  // The opId tells apart the three requests that share this message: 1 here, 2 in sendType2Cmd and
  // 3 in SendLightUp. Only this one names an index.
  req.opId = 1;
  req.zhuangId = zhuangId;
  req.index = index;
  req.EncodeAndSend();
}

void EquipSysCtrl::sendType2Cmd(int zhuangId) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEquipPosStrong>();
  req.opId = 2;
  req.zhuangId = zhuangId;
  // Written although this request has no index: the message is a reference into the pool and may
  // still hold the value of an earlier sendCmd.
  req.index = 0;
  req.EncodeAndSend();
}

void EquipSysCtrl::SendLightUp(int zhuangId) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEquipPosStrong>();
  req.opId = 3;
  req.zhuangId = zhuangId;
  req.index = 0;
  req.EncodeAndSend();
}

void EquipSysCtrl::ReqAdvanceInfo(int opType, int param1, int param2) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEquipAdvanceInfoReq>();
  req.opType = opType;
  req.param1 = param1;
  req.param2 = param2;
  // Cleared for each type of request, so a list sent with an earlier advance does not go out again
  // with, say, an information request.
  req.equipList.clear();
  // The sacrifices are read from the model at the moment of sending, so the selection must be
  // complete before this is called.
  if (opType == EquipSysData::AdvanceOpType::Advance && data) req.equipList = data->GetAdvanceSelectEquip();
  req.EncodeAndSend();
}

void EquipSysCtrl::ReqJueXingUpgrade(int equipType, int nIndex) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSJueXingEquip>();
  req.equipType = equipType;
  req.nIndex = nIndex;
  req.EncodeAndSend();
}

void EquipSysCtrl::EquipMoHuaReq(int onType, int countryType, int slot) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMoHuaEquip>();
  req.onType = onType;
  // Country and slot go out only with type 2. The login call EquipMoHuaReq(1) sends 0 and 0, while
  // EquipMoHuaReq(2, 3, 4) sends country 3 and slot 4.
  req.countryType = onType == 2 ? countryType : 0;
  req.slot = onType == 2 ? slot : 0;
  req.EncodeAndSend();
}

void EquipSysCtrl::EquipAttachSoulReq(int onType, int countryType, int slot) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEquipGMAttachSoul>();
  req.type = onType;
  // Here type 1 is the one that carries a position, not type 2 as in the demonizing request.
  req.n_page = onType == 1 ? countryType : 0;
  req.n_index = onType == 1 ? slot : 0;
  req.EncodeAndSend();
}

// ---------------------------------------------------------------------------------- popups

void EquipSysCtrl::OpenAdvancePreview(int slot) {
  if (!advancePreviewView || !data) return;
  // The parameter is set before Open, so it is already in place when the popup opens.
  advancePreviewView->SetViewParam(ViewValue::Object(data->GetAdvanceAttrList(slot)));
  advancePreviewView->Open();
}

void EquipSysCtrl::OpenEquipSelectView(int slot) {
  if (!ViewManager::Instance || !data) return;
  AdvanceSelectParam param{{}, slot};
  // Candidates without a bag record are left out, so the popup may get fewer entries than
  // GetBagItem returned, or none.
  for (const AdvanceCandidate& c : data->GetBagItem())
    if (c.record) param.list.push_back(*c.record);
  ViewManager::Instance->Open(ViewName::AdvanceEquipSelectView, std::nullopt, ViewValue::Object(std::move(param)));
}

// Static, so callers need no controller pointer; without an instance the call does nothing.
void EquipSysCtrl::OpenAdvanceTipsView(int slot, int equipType) {
  if (!Instance || !Instance->advanceTipsView) return;
  Instance->advanceTipsView->SetViewParam(ViewValue::Object(AdvanceTipsParam{slot, equipType}));
  Instance->advanceTipsView->Open();
}

void EquipSysCtrl::FlushAdvanceView() { FlushWindow(TabIndex::Of("equip_sys_progress"), "flush_advance"); }

// The order matters: the window is opened, then given its parameter, and only then flushed with
// the list, so the parameter is set by the time the list is handed over. Leaving out viewParam
// sets an empty value, which replaces the parameter of an earlier opening.
void EquipSysCtrl::OpenChooseEquipView(const std::vector<ItemRecord>& list, const std::optional<ViewValue>& viewParam) {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::EquipmentChooseView);
  if (BaseView* v = ViewManager::Instance->GetView(ViewName::EquipmentChooseView))
    v->SetViewParam(viewParam.value_or(ViewValue()));
  ViewManager::Instance->FlushView(ViewName::EquipmentChooseView, 0, "all", ViewValue::Object(list));
}

void EquipSysCtrl::CloseChooseEquipView() {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::EquipmentChooseView);
}

// ---------------------------------------------------------------------------------- changes

void EquipSysCtrl::OnBagChange(int change_type, std::optional<int> item_id) {
  // A missing id becomes 0, which equals none of the stone ids and skips the reminder lookup
  // further down.
  const int id = item_id.value_or(0);
  // A single item's change recounts only the compose tabs that consume it; the whole list, all.
  if (change_type == ITEM_CHANGE_TYPE::ADD || change_type == ITEM_CHANGE_TYPE::CHANGE ||
      change_type == ITEM_CHANGE_TYPE::DEL) {
    if (data_compose && item_id) {
      // Maps an item id to the compose tabs that use it: an item listed for tabs 2 and 5 recounts
      // those two, and an unlisted item recounts none.
      const auto& listen = data_compose->GetItemConsumesCfg();
      if (auto it = listen.find(id); it != listen.end())
        for (int tab : it->second) Recount(ComposeRemindName(tab));
    }
  } else {
    for (int n = 1; n <= kComposeTabs; ++n) Recount(ComposeRemindName(n));
  }
  // The strengthening costs are bag items: any change may make a position affordable or not.
  Recount(RemindName::EquipSysStrength);
  if (id == kAdvanceStone) Recount(RemindName::EquipSysProgress);
  if (std::find(std::begin(kSoulStones), std::end(kSoulStones), id) != std::end(kSoulStones))
    Recount(RemindName::EquipSysFuHun);
  // The model names both the tab and the reminder an item belongs to. The tab is flushed only
  // while the window is open, but the reminder is recounted either way, since its dot can show
  // outside the window.
  if (data && id != 0)
    if (const std::optional<EquipSysData::RemindItem> r = data->IsEquipRemindItem(id)) {
      if (WindowOpen()) FlushWindow(r->tab);
      Recount(r->remind);
    }
  if (WindowOpen()) FlushWindow(TabIndex::Of("equip_sys_strengthen"));
  // Sent with its own key instead of the default "all", which lets the tab tell a bag change from
  // a full refresh.
  FlushWindow(TabIndex::Of("equip_sys_progress"), "flush_item_change");
  // A chosen sacrifice that left the bag no longer counts in the rates or the next request.
  if (data && data->DropAdvanceItemsNotInBag()) FlushAdvanceView();
}

// EquipmentQiangHuaHc stands last in the list, after the twelve compose tabs whose stored counts
// it depends on.
void EquipSysCtrl::RecountAll() {
  for (const std::string& name : RemindNames()) Recount(name);
}

// Only the five refinement reminders depend on this callback; the compose tabs are recounted from
// the bag, level and server time changes.
void EquipSysCtrl::EquipmentDataChangeCallback() {
  for (const char* name : kRefineReminds) Recount(name);
}

void EquipSysCtrl::RoleDataChangeCallback(OBJ_ATTR key) {
  // A new strengthening model changes only what the tab displays, so it is flushed if open and no
  // reminder is recounted.
  if (key == OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL) {
    if (WindowOpen()) FlushWindow(TabIndex::Of("equip_sys_strengthen"));
  } else if (key == OBJ_ATTR::CREATURE_LEVEL) {
    Fire(OtherEventType::EQUIP_COMPOSE);
    // A level-up may open the window's gate, under which every count was 0.
    RecountAll();
  }
}

void EquipSysCtrl::OnThreeCountriesChange() {
  Recount(RemindName::EquipSysJueXing);
  Recount(RemindName::EquipSysMoHua);
  // Goes through the window pointer because showing or hiding sub-tabs is not a flush. The pointer
  // can be null, as SetWindow accepts any value and the destructor clears it.
  if (window_) window_->SetJueXingAndMoHuaVisible();
}

void EquipSysCtrl::OnRoleOtherAttrChange(OTHER_OBJ_ATTR key) {
  // Other attributes are ignored; this flag alone can change which sub-tabs are shown, and no
  // count is repeated for it.
  if (key == OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG && window_) window_->SetJueXingAndMoHuaVisible();
}
