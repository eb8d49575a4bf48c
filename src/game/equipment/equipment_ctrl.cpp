/*
 * Connects data changes, item tip buttons and reminders to redraws of the equipment windows. The
 * constructor makes the windows, subscribes to the worn, bag and role data, then registers the
 * message handlers, tip actions and reminder counters; the destructor undoes the subscriptions,
 * tip actions and counters before it releases the windows. A reaction first checks that the model
 * exists, brings it up to date where needed, and then flushes the tabs that read it. Decompose
 * changes go through the selection kept in EquipmentData and end in WalkDecomposeViews, while
 * pending_decompose_ links each reply to the list it answers.
 */
#include "game/equipment/equipment_ctrl.h"

#include "base/log.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "config/text/text_tables.h"
#include "game/common/equip_tip.h"
#include "game/equipment/equip_lunhui_view.h"
#include "game/equipment/reincarnation_select_equip.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_slots.h"
#include "game/equipment/equipment_view.h"
#include "protocol/bag_msg.h"
#include "protocol/equipment_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// The decompose screens, in the order a refresh walks them: window, its decompose page, and the
// strengthen page a decompose reply also redraws (0: none).
struct DecomposeScreen {
  const char* view;
  int decompose_tab;
  int strengthen_tab;
};
// WalkDecomposeViews is driven by this table alone, so a new decompose screen needs just a row
// here, with 0 as its last value if it has no strengthen page.
constexpr DecomposeScreen kDecomposeScreens[] = {
    {ViewName::LunHui, TabIndex::equipment_lunhui_ronglian, 0},
    {ViewName::GodEquip, TabIndex::godequip_decompose, 0},
    {ViewName::Mounts, TabIndex::mounts_decompose_view, TabIndex::mounts_qianghua_view},
    {ViewName::WingNew, TabIndex::wing_decompose_view, TabIndex::wing_qianghua_view},
    {ViewName::GragonSoulDecomposeView, TabIndex::collect_decompose_view, 0},
    {ViewName::Military, TabIndex::military_decompose, 0},
    {ViewName::RuneDecomposeView, TabIndex::rune_decompose_view, 0},
    {ViewName::PetsView, TabIndex::pets_fenjie_view, 0},
};

}  // namespace

// The windows are made before anything is subscribed, so a callback that fires early finds them in
// place. Each data source is used only if its singleton exists at this moment; nothing here
// subscribes later to one that was absent.
EquipmentCtrl::EquipmentCtrl() : Singleton(this, "[EquipmentCtrl]:Attempt to create singleton twice!") {
  view = std::make_unique<EquipmentView>();
  lunhui_view = std::make_unique<EquipLunHuiView>();
  reincarnation_select = std::make_unique<ReincarnationSelectEquip>();
  appraisal_affirm_alert = std::make_unique<Alert>();

  // The callback is held in a member because the destructor has to pass the same handle to take it
  // off again.
  equip_change_ = std::make_shared<EquipData::ChangeFn>([this](int, int64_t, int) { OnStoneEquipChange(); });
  if (EquipData::Instance) EquipData::Instance->NotifyDataChangeCallBack(equip_change_);
  bag_change_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> index, std::optional<int64_t> series,
             std::optional<int> reason) { OnBagChange(type, id, index, series, reason); });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_change_);

  // The listener also receives a third value, which is dropped: the reactions act on which
  // attribute changed.
  role_data_event = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { RoleDataChangeCallback(key, value); });
  other_role_data_event = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t value, int64_t) { OtherRoleDataChangeCallback(key, value); });
  if (RoleData::Instance) {
    RoleData::Instance->NotifyAttrChange(role_data_event);
    RoleData::Instance->NotifyOtherAttrChange(other_role_data_event);
  }

  RegisterAllProtocols();
  RegisterDecomposeTipButtons();
  RegisterSoulTipButtons();
  RegisterWashChangeTipButtons();
  RegisterSoulRebuildReminds();
}

// The callbacks and some of the tip actions capture this, so they are removed while the object is
// still whole. The sources are checked again, as any of them may have gone first.
EquipmentCtrl::~EquipmentCtrl() {
  if (EquipData::Instance) EquipData::Instance->UnNotifyDataChangeCallBack(equip_change_);
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_change_);
  if (RoleData::Instance) {
    RoleData::Instance->UnNotifyAttrChange(role_data_event);
    RoleData::Instance->UnNotifyOtherAttrChange(other_role_data_event);
  }
  if (ItemTipService::Instance) {
    // An empty button list replaces the registered one and thereby destroys the lambdas that hold
    // this. A new tip source registered below needs its own line here.
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_DECOMPOSE_PUTIN, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_DECOMPOSE_PUSH, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROME_BAG_SOUL, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROME_EQUIP_SOUL, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_WASH_CHANGE_PUTIN, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_WASH_CHANGE_WEAR_OFF, {});
  }
  if (RemindManager::Instance) {
    RemindManager::Instance->UnRegisterCheckRemind(RemindName::EquipmentSoul);
    RemindManager::Instance->UnRegisterCheckRemind(RemindName::EquipmentRebuild);
    RemindManager::Instance->UnRegisterCheckRemind(RemindName::Spiritual);
  }
  // The windows are closed down in the reverse of the order they were made, each through DeleteMe
  // before its unique_ptr frees it.
  if (appraisal_affirm_alert) appraisal_affirm_alert->DeleteMe();
  if (reincarnation_select) reincarnation_select->DeleteMe();
  if (lunhui_view) lunhui_view->DeleteMe();
  if (view) view->DeleteMe();
}

void EquipmentCtrl::RegisterDecomposeTipButtons() {
  // The tip draws the decompose records it is handed, whether or not a decompose grid has drawn
  // one yet.
  BaseCell::RegisterItemType<DecomposeRecord>();
  if (!ItemTipService::Instance) return;
  // The labels are read when a tip first draws them: the text tables load at their first read.
  auto text = [](const char* key) {
    // The label keeps key as a bare pointer and reads it later, so pass a string literal or
    // something else that lives as long as the button. With no text table the label is empty.
    return ItemTipService::TipLabel(
        [key] { return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string(); });
  };
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_DECOMPOSE_PUTIN,
      {{text("TipPutIn"), [this](const ViewValue& item, const ViewValue&) {
          const auto* record = item.AsObject<DecomposeRecord>();
          if (!record || !HasModel("decompose put-in")) return;
          // A record that has left the bag since the tip opened is not put in.
          if (!ItemData::Instance || !ItemData::Instance->GetItemInBagBySeries(record->series)) {
            DebugLog("[EquipmentCtrl] decompose put-in of series ", record->series, " that is not in the bag: refused");
            return;
          }
          // The model has to change first, because the call that follows redraws the pages from
          // the selection and does not use the record itself.
          EquipmentData::Instance->SetComposeEquipemnt(*record);
          OnInputEquipmentCtrl(*record);
        }}});
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_DECOMPOSE_PUSH,
      {{text("TipTakeOut"), [this](const ViewValue& item, const ViewValue&) {
          const auto* record = item.AsObject<DecomposeRecord>();
          if (!record || !HasModel("decompose take-out")) return;
          // Works by series and needs no bag check, unlike the put-in: a record whose piece is
          // gone must still be able to leave the selection.
          EquipmentData::Instance->ClearOneComposeEquipemnt(record->series);
          OnOutputEquipmentCtrl(*record);
        }}});
}

void EquipmentCtrl::RegisterSoulTipButtons() {
  if (!ItemTipService::Instance) return;
  auto text = [](const char* key) {
    return ItemTipService::TipLabel(
        [key] { return Language::Instance ? Language::Instance->Text("Soul", key) : std::string(); });
  };
  // The bag soul's tip carries {location, llid}; the worn soul's {location}.
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROME_BAG_SOUL, {{text("TipPutOn"), [](const ViewValue&, const ViewValue& param) {
                                   // The default of -1 makes a missing location fail the check
                                   // below, while 0 remains a valid location. For llid it is 0
                                   // that means missing.
                                   const int location = static_cast<int>(param["location"].AsInt(-1));
                                   const int64_t llid = param["llid"].AsInt(0);
                                   if (location < 0 || llid == 0) return;
                                   SendSoulPick(location, llid);
                                 }}});
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROME_EQUIP_SOUL, {{text("TipTakeOff"), [](const ViewValue&, const ViewValue& param) {
                                    const int location = static_cast<int>(param["location"].AsInt(-1));
                                    if (location < 0) return;
                                    SCGetSoulTake(location);
                                  }}});
}

// The actions follow the same order as the decompose ones: change the choice in the model, then
// flush the panel that reads it.
void EquipmentCtrl::RegisterWashChangeTipButtons() {
  BaseCell::RegisterItemType<ItemRecord>();
  if (!ItemTipService::Instance) return;
  // The labels are read when a tip first draws them: the text tables load at their first read.
  auto text = [](const char* key) {
    return ItemTipService::TipLabel(
        [key] { return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string(); });
  };
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_WASH_CHANGE_PUTIN, {{text("TipPutIn"), [this](const ViewValue& item, const ViewValue&) {
                                           const auto* record = item.AsObject<ItemRecord>();
                                           if (!record || !HasModel("wash change put-in")) return;
                                           EquipmentData::Instance->SetWashChangeEquip(*record);
                                           SetWashChangeEquip(*record);
                                         }}});
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_WASH_CHANGE_WEAR_OFF,
      {{text("TipTakeOut"), [this](const ViewValue& item, const ViewValue& param) {
          const auto* record = item.AsObject<ItemRecord>();
          if (!record || !HasModel("wash change take-off")) return;
          // A missing opType reads as 0, which clears nothing; the panel is flushed all the same.
          const int64_t op_type = param["opType"].AsInt(0);
          if (op_type == 1) EquipmentData::Instance->InitWashChangeEquip();
          else if (op_type == 2) EquipmentData::Instance->ClearNeedWashChangeEquip();
          SetWashChangeEquipWearOff(*record, param);
        }}});
}

void EquipmentCtrl::RegisterSoulRebuildReminds() {
  if (!RemindManager::Instance) return;
  // Both reminders share this counter, and the name passed in tells the model which one to count.
  // It looks the model up at each call, so it can be registered before the model exists and gives
  // 0 until then.
  auto count = [](const std::string& name) {
    return EquipmentData::Instance ? EquipmentData::Instance->HandleGetRemindNum(name) : 0;
  };
  RemindManager::Instance->RegisterCheckRemind(count, RemindName::EquipmentSoul);
  RemindManager::Instance->RegisterCheckRemind(count, RemindName::EquipmentRebuild);
  // The spiritual reminder counts the bag as it is now: 1 when a bag spirit item composes into a
  // worn or bag fly-heaven piece. No screen shows it yet; the spirit-level feed recounts it.
  RemindManager::Instance->RegisterCheckRemind(
      [](const std::string&) {
        if (!EquipmentData::Instance) return 0;
        // The list is rebuilt before it is counted; otherwise the number would describe the bag as
        // it was at the last rebuild.
        EquipmentData::Instance->UpdateSpiritualBagList();
        return EquipmentData::Instance->GetSpiritualRemindNum();
      },
      RemindName::Spiritual);
}

void EquipmentCtrl::Recount(const char* remind_name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(remind_name);
}

// ---------------------------------------------------------------------------------- reactions

void EquipmentCtrl::OnStoneEquipChange() {
  if (!HasModel("worn equipment change")) return;
  FlushEquipView(TabIndex::equipment_compose, "all");
  FlushEquipView(TabIndex::equipment_appraisal, "equipment_change");
  FlushEquipView(TabIndex::equipment_washstone, "all");
  RefreshStonePanels();
}

// Call this only while the model exists: it uses the instance directly, and its callers in this
// file have checked with HasModel beforehand.
void EquipmentCtrl::RefreshStonePanels() {
  // The stone tab lists the stone equipment of the bag and the worn list as they are now; its
  // show lists them afresh, so only a shown tab needs them again.
  if (view && view->IsOpen() && view->GetShowIndex() == TabIndex::equipment_stone) {
    // The list is made anew before the flush, so the redraw does not show the old equipment.
    EquipmentData::Instance->InitStoneEquipList();
    FlushEquipView(TabIndex::equipment_stone, "stone_eq_change");
  }
  FlushEquipView(TabIndex::equipment_set_stone, "all");
}

// The model is updated ahead of the flushes that depend on it: the wash record before the wash
// tab, and the decompose selection before the decompose pages.
void EquipmentCtrl::OnBagChange(int, std::optional<int> change_item_id, std::optional<int> change_item_index,
                                std::optional<int64_t> series, std::optional<int>) {
  if (!HasModel("bag change")) return;
  // The washed equipment's record follows its bag changes.
  EquipmentData::Instance->SetWashItemSeries(change_item_index, series);
  FlushEquipView(TabIndex::equipment_compose, "all");
  OnFlushStone();
  FlushEquipView(TabIndex::equipment_washstone, "wash_bag_change");
  RefreshStonePanels();
  // Only the changed item decides: a whole-list change names none and touches no soul key.
  if (change_item_id && ItemData::GetIsSpiritHorvruxes(*change_item_id)) {
    FlushEquipView(TabIndex::equipment_soul, "soul_bag_change");
    Recount(RemindName::EquipmentSoul);
  }
  // The decompose screens follow the bag: a piece given or gone while one is shown appears or
  // leaves among its candidates, and a selected piece that left the bag leaves the selection.
  EquipmentData::Instance->ClearComposeEquipNotInBag();
  // Passes false because no decompose reply is involved, so the strengthen pages are left alone.
  WalkDecomposeViews(false);
}

// The model check sits inside the handled cases. HasModel logs once per controller, and asking it
// for every attribute would spend that one line on changes nobody reacts to.
void EquipmentCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t) {
  switch (key) {
    case OBJ_ATTR::ACTOR_COIN:
    case OBJ_ATTR::ACTOR_BIND_COIN:
      if (!HasModel("coin change")) return;
      FlushEquipView(TabIndex::equipment_qianghua, "all");
      return;
    case OBJ_ATTR::CREATURE_LEVEL:
      if (!HasModel("level change")) return;
      // Sent as a global event and not as a tab flush, so listeners outside this window can react
      // to the new level as well.
      Fire(OtherEventType::EQUIP_COMPOSE);
      return;
    case OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL:
      if (!HasModel("appearance change")) return;
      FlushEquipView(TabIndex::equipment_yuling, "all");
      return;
    default:
      return;
  }
}

// Handles two attributes, the foundry level and the foundry chip. Both re-sort the commands,
// redraw the tab and recount, but the effect at the end is for the level alone.
void EquipmentCtrl::OtherRoleDataChangeCallback(OTHER_OBJ_ATTR key, int64_t) {
  const bool level = key == OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL;
  if (!level && key != OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP) return;
  if (!HasModel("rebuild change")) return;
  // Sorted before the flush, so the tab draws its rows in the new order.
  EquipmentData::Instance->SortRebuildCmdList();
  FlushEquipView(TabIndex::equipment_rebuild, "all");
  Recount(RemindName::EquipmentRebuild);
  // Only a window that has been built plays it; before that nothing plays.
  if (level && view) view->SetShowPlayEff(kRebuildLevelEffect, kRebuildLevelEffectX, kRebuildLevelEffectY);
}

// ---------------------------------------------------------------------------------- window flushes

void EquipmentCtrl::OnFlushStone() { FlushEquipView(TabIndex::equipment_wraithstone, "all"); }

void EquipmentCtrl::FluseEquipView() { FlushEquipView(TabIndex::equipment_wraithstone, "UpdateEquipView"); }

// Goes straight to the window because FlushEquipView carries a tab and a key, with no room for
// these values.
void EquipmentCtrl::OpenWraithstoneUpgrade(int type, int location, int trench, const std::vector<int64_t>& costs) {
  if (view) view->OpenUpgradeAlert(type, location, trench, costs);
}

void EquipmentCtrl::FluseFeiShengUpgradeFaild() { FlushEquipView(TabIndex::equipment_qianghua, "feisheng_fail"); }

void EquipmentCtrl::SetWashChangeEquip(const ItemRecord&) { FlushEquipView(TabIndex::equipment_wash_change, "all"); }

// Neither argument is used: the panel is redrawn from the model, so the caller has to clear the
// choice there beforehand.
void EquipmentCtrl::SetWashChangeEquipWearOff(const ItemRecord&, const ViewValue&) {
  FlushEquipView(TabIndex::equipment_wash_change, "all");
}

// ---------------------------------------------------------------------------------- decompose screens

void EquipmentCtrl::WalkDecomposeViews(bool after_reply) {
  if (!ViewManager::Instance) return;
  ViewManager& views = *ViewManager::Instance;
  for (const DecomposeScreen& s : kDecomposeScreens) {
    // FlushView comes after this test so that a closed window gets nothing from here. Such a
    // window has to read the selection when it is opened.
    if (!views.IsOpen(s.view)) continue;
    views.FlushView(s.view, s.decompose_tab, "all");
    if (after_reply && s.strengthen_tab) views.FlushView(s.view, s.strengthen_tab, "flsuh_qianghua");
  }
}

void EquipmentCtrl::FlushDecomposeViews() {
  if (!HasModel("decompose refresh")) return;
  WalkDecomposeViews(false);
}

// The record is not looked at. One changed piece redraws the pages of all open decompose screens,
// which keeps them in step with the shared selection.
void EquipmentCtrl::OnInputEquipmentCtrl(const ItemRecord&) { FlushDecomposeViews(); }

void EquipmentCtrl::OnOutputEquipmentCtrl(const ItemRecord&) { FlushDecomposeViews(); }

void EquipmentCtrl::OnOnKeyInputEquipmentCtrl() {
  if (!HasModel("one-key fill")) return;
  // The fill alters the selection, so it comes before the redraw.
  EquipmentData::Instance->SetCanComposeEquip();
  WalkDecomposeViews(false);
}

// Each reply answers the oldest list still waiting. A success takes that list's series out of
// the selection before the redraw, so the destroyed pieces are not shown nor sent again.
void EquipmentCtrl::OnDecomposeReply(int m_nResult) {
  std::vector<int64_t> sent;
  // The list is removed before the result is examined, so a failure or an absent model still uses
  // up its entry and later replies stay matched. With {11, 12} and {13} waiting, the first reply
  // takes {11, 12} and leaves {13}, whatever its result.
  if (!pending_decompose_.empty()) {
    sent = std::move(pending_decompose_.front());
    pending_decompose_.erase(pending_decompose_.begin());
  }
  // A result of 0 or below stops here, with the selection untouched and the player's choice still
  // in place.
  if (m_nResult <= 0 || !HasModel("decompose reply")) return;
  // With no list waiting, sent is empty and nothing leaves the selection, but a success still
  // redraws the pages.
  for (int64_t series : sent) EquipmentData::Instance->ClearOneComposeEquipemnt(series);
  WalkDecomposeViews(true);
}
