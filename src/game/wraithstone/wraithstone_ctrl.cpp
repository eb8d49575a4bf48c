/*
 * Connects the gem inlay's server messages, item tip buttons and bag changes. Answers from the
 * server go into the model first and then cause a redraw; tip buttons lead to requests, which
 * change nothing in the model themselves; bag changes recount the reminder. The constructor makes
 * the model and then the hooks, and the destructor takes back the buttons, the bag callback and
 * the reminder before it drops the model. The singletons used here are checked for null, and a
 * step whose singleton is absent is skipped.
 */
#include "game/wraithstone/wraithstone_ctrl.h"

#include <tuple>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/cell_item_read.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/system_hint.h"

namespace {

// Gives the pool's request object for the message type, or null without a pool; the senders then
// return without sending.
template <class CS>
ProtocolRequest<CS>* Request() {
  return ProtocolPool::Instance ? &ProtocolPool::Instance->GetProtocol<CS>() : nullptr;
}

// Hole 0 passes, while -1 is logged and refused. `what` only names the action in the log line.
bool HoleSendable(int trench, const char* what) {
  if (trench >= 0) return true;
  ErrorLog("[WraithstoneCtrl] a ", what, " of hole ", trench, ": not sent");
  return false;
}

// `key` is looked up in the WraithStone text group; without the hint service or the text tables
// nothing is shown.
void FloatText(const char* key) {
  if (SystemHint::Instance && Language::Instance)
    SystemHint::Instance->FloatingTopRightText(Language::Instance->Text("WraithStone", key));
}

void FlushStone() {
  if (EquipmentCtrl::Instance) EquipmentCtrl::Instance->OnFlushStone();
}

}  // namespace

// The hooks are made once, here: a service that does not exist yet when this controller is built
// is not hooked up later by it.
WraithstoneCtrl::WraithstoneCtrl() : Singleton(this, "[WraithstoneCtrl] Attemp to create a singleton twice !") {
  // The model must exist before the protocols are registered, since their handlers use `data`
  // without a null check.
  data = std::make_unique<WraithstoneData>();
  RegisterAllProtocols();
  if (GlobalEventSystem::Instance) Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnWraithStoneLogin(); });
  // The count looks the model up at each call instead of capturing it, and gives 0 when there is
  // no model.
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind(
        [](const std::string& name) { return WraithstoneData::Instance ? WraithstoneData::Instance->HandleGetRemindNum(name) : 0; },
        RemindName::WraithstoneView);
  // Kept as a member because the destructor hands the same object back to unregister it. Of the
  // five arguments only the item id matters here.
  bag_change_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) { OnBagChange(id); });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_change_);
  RegisterTipButtons();
}

WraithstoneCtrl::~WraithstoneCtrl() {
  if (ItemTipService::Instance) {
    // Empty lists replace the buttons, because the bag gem's inlay action captures this controller
    // and must not run after it is gone.
    ItemTipService::Instance->SetFromButtons(EquipTip::FROME_BAG_STONE, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROME_EQUIP_STONE, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROME_BAG_SET_STONE, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROME_EQUIP_SET_STONE, {});
  }
  // The callback captures this controller too, so it has to be withdrawn before the object ends.
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_change_);
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::WraithstoneView);
  // The model goes only after the bag callback and the reminder's count have been withdrawn.
  data.reset();
}

void WraithstoneCtrl::RegisterTipButtons() {
  if (!ItemTipService::Instance) return;
  // The labels are read when a tip first draws them: the text tables load at their first read.
  auto text = [](const char* key) {
    // The lambda keeps only the pointer, so `key` must outlive the button, as the string literals
    // passed below do.
    return ItemTipService::TipLabel(
        [key] { return Language::Instance ? Language::Instance->Text("WraithStone", key) : std::string(); });
  };
  auto place = [](const ViewValue& param) {
    return std::pair{static_cast<int>(param["location"].AsInt()), static_cast<int>(param["trench"].AsInt())};
  };
  // The stone origins serve two screens: the gem tab hands {location, trench[, llid]}, the stone
  // panel {inlay_hole_index, equip_pos, equip_series}. The stone panel's actions are offered only
  // while it has an equipment chosen (equip_series above 0).
  auto is_stone_panel = [](const ViewValue& param) { return param.Has(ViewValue::Key(std::string("inlay_hole_index"))); };
  // Exact opposite of the stone panel test, so two buttons with the same label in one list are
  // never offered together. With inlay_hole_index present and equip_series 0, neither is offered.
  auto gem = [is_stone_panel](const ViewValue& param) { return !is_stone_panel(param); };
  auto stone_with_equip = [is_stone_panel](const ViewValue& param) {
    return is_stone_panel(param) && param["equip_series"].AsInt() > 0;
  };
  // The equipment series is passed on without the cast to int that the hole and the position get,
  // so a large series is not cut short.
  auto stone_place = [](const ViewValue& param) {
    return std::tuple{static_cast<int>(param["inlay_hole_index"].AsInt()), static_cast<int>(param["equip_pos"].AsInt()),
                      param["equip_series"].AsInt()};
  };
  // A gem of none of the eight kinds has no hole: its tip comes with trench -1, which is never
  // sent to the server.
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROME_BAG_STONE,
      {{text("TipInlay"),
        [this, place](const ViewValue& item, const ViewValue& param) {
          const auto [location, trench] = place(param);
          // Caught before the send, so a gem without a hole gives one debug line per item id,
          // however often it is clicked, and not the error line HoleSendable would write each
          // time.
          if (trench < 0) {
            const int id = ReadCellItem(item).item_id;
            if (kindless_logged_.insert(id).second)
              DebugLog("[WraithstoneCtrl] gem ", id, " has no hole of its kind: no inlay");
            return;
          }
          SendWraithstonPick(location, trench, param["llid"].AsInt());
        },
        gem},
       {text("TipInlay"),
        [stone_place](const ViewValue& item, const ViewValue& param) {
          const auto [hole, equip_pos, equip_series] = stone_place(param);
          const auto* stone = item.AsObject<ItemRecord>();
          // An item that is not an ItemRecord counts as series 0, like a record without a series,
          // and nothing is sent for either.
          const int64_t gem_series = stone ? stone->series : 0;
          if (gem_series == 0) return;
          EquipmentCtrl::SendEquipInlayGemReq(hole, equip_pos, equip_series, gem_series);
        },
        stone_with_equip}});
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROME_EQUIP_STONE,
      {{text("TipTakeOff"),
        [place](const ViewValue&, const ViewValue& param) {
          const auto [location, trench] = place(param);
          SendWraithstonTake(location, trench);
        },
        gem},
       {text("TipUpgrade"),
        [place](const ViewValue&, const ViewValue& param) {
          const auto [location, trench] = place(param);
          // Goes through the upgrade rule and not straight to the request, so a gold cost is
          // confirmed first.
          SendWraithstonUpgradeIndex(ItemType::itItemDiamond, location, trench);
        },
        gem},
       {text("TipTakeOff"),
        [stone_place](const ViewValue&, const ViewValue& param) {
          const auto [hole, equip_pos, equip_series] = stone_place(param);
          EquipmentCtrl::SendEquipUnloadGemReq(hole, equip_pos, equip_series);
        },
        stone_with_equip}});
  // The set-stone panel's tips go through the gem requests: a bag set stone {location, trench,
  // llid} is inlaid, an inlaid one {location, trench} taken off. Both ask with owner_type 0, as
  // the gems do.
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROME_BAG_SET_STONE, {{text("TipInlay"), [place](const ViewValue&, const ViewValue& param) {
                                         // No hole test is needed at this point:
                                         // SendWraithstonPick itself refuses a trench below 0 and
                                         // logs it.
                                         const auto [location, trench] = place(param);
                                         SendWraithstonPick(location, trench, param["llid"].AsInt());
                                       }}});
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROME_EQUIP_SET_STONE,
      {{text("TipTakeOff"), [place](const ViewValue&, const ViewValue& param) {
          const auto [location, trench] = place(param);
          SendWraithstonTake(location, trench);
        }}});
}

void WraithstoneCtrl::RegisterAllProtocols() {
  // Needs both the protocol pool and the network; if either is absent, none of the handlers is
  // registered.
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&WraithstoneCtrl::OnWraithstonListInfo);
  RegisterProtocol(&WraithstoneCtrl::OnWraithstonTake);
  RegisterProtocol(&WraithstoneCtrl::OnWraithstonPick);
  RegisterProtocol(&WraithstoneCtrl::OnWraithstonUpgrade);
  // This handler has an empty body, so the hint is received without touching the model or the
  // workshop.
  RegisterProtocol(&WraithstoneCtrl::OnWraithstonUpgradeHint);
  RegisterProtocol(&WraithstoneCtrl::OnSetStoneList);
}

// A whole-list change names no item; a change of one item counts only when it is a gem.
void WraithstoneCtrl::OnBagChange(std::optional<int> change_item_id) {
  if (change_item_id) {
    const ItemConfigRecord* cfg = ItemData::Config(*change_item_id);
    // An item without a config is treated like a non-gem and causes no recount.
    if (!cfg || cfg->type != ItemType::itItemDiamond) return;
  }
  // Reached for a gem and also for a change without an item id, since that one may have included
  // gems.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::WraithstoneView);
}

void WraithstoneCtrl::OnWraithstonListInfo(const SCGetWraithstonList& protocol) {
  // The model is updated before the redraw, which would otherwise show the old inlays. The take,
  // pick and upgrade handlers keep the same order.
  data->SetWraithstonList(protocol);
  FlushStone();
}

void WraithstoneCtrl::OnSetStoneList(const SCGetSetStoneList& protocol) {
  data->SetSetStoneList(protocol);
  // The workshop's set-stone tab shows the inlaid set stones.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Equipment, TabIndex::equipment_set_stone);
}

void WraithstoneCtrl::OnWraithstonTake(const SCGetWraithstonTake& protocol) {
  data->WraithstonTake(protocol);
  FlushStone();
}

void WraithstoneCtrl::OnWraithstonPick(const SCGetWraithstonPick& protocol) {
  data->WraithstonPick(protocol);
  FlushStone();
}

void WraithstoneCtrl::OnWraithstonUpgrade(const SCGetWraithstonUpgrade& protocol) {
  // An upgrade answer takes the model's pick path, so a change to WraithstonPick affects inlays
  // and upgrades alike.
  data->WraithstonPick(protocol);
  FlushStone();
}

void WraithstoneCtrl::SendWraithstonList() {
  auto* req = Request<CSSetWraithstonListReq>();
  if (!req) return;
  req->owner_type = 0;
  req->EncodeAndSend();
}

void WraithstoneCtrl::SendWraithstonTake(int location, int trench) {
  auto* req = Request<CSSetWraithstonTakeReq>();
  // The request is tested first, so a bad hole is logged only when there is a pool to send
  // through.
  if (!req || !HoleSendable(trench, "take-off")) return;
  req->owner_type = 0;
  req->location = location;
  req->trench = trench;
  req->EncodeAndSend();
}

void WraithstoneCtrl::SendWraithstonPick(int location, int trench, int64_t llid) {
  auto* req = Request<CSSetWraithstonPickReq>();
  if (!req || !HoleSendable(trench, "inlay")) return;
  req->owner_type = 0;
  req->location = location;
  req->trench = trench;
  req->llid = llid;
  req->EncodeAndSend();
}

void WraithstoneCtrl::SendWraithstonUpgrade(int, int location, int trench) {
  auto* req = Request<CSSetWraithstonUpgrade>();
  if (!req || !HoleSendable(trench, "upgrade")) return;
  req->location = location;
  req->trench = trench;
  req->EncodeAndSend();
}

// Reads the cost from the model before anything is sent, then chooses between confirmation and
// request. Without a model it does neither.
void WraithstoneCtrl::SendWraithstonUpgradeIndex(int type, int location, int trench) {
  if (!WraithstoneData::Instance) return;
  const WraithstoneData::UpgradeCost cost = WraithstoneData::Instance->GetTotalNumber(location, trench);
  int64_t sum = 0;
  // Costs of 0, 300 and 0 sum to 300 and lead to the confirmation, which receives the separate
  // costs and not the sum. An empty list or all zeros gives 0 and goes on to the request.
  for (int64_t c : cost.costs) sum += c;
  if (sum > 0) {
    if (EquipmentCtrl::Instance) EquipmentCtrl::Instance->OpenWraithstoneUpgrade(type, location, trench, cost.costs);
    // Returns even when there is no EquipmentCtrl to ask, so an upgrade that costs gold is never
    // sent from here unconfirmed.
    return;
  }
  // Sent even when a material is short or the gem is at the top; the texts below only inform the
  // player and do not hold the request back. With both flags set, both texts float.
  SendWraithstonUpgrade(type, location, trench);
  if (cost.is_short) FloatText("InsufficientTips");
  if (cost.is_top) FloatText("MaxTips");
}
