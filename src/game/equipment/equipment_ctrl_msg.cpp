// EquipmentCtrl's message table and its handlers of the workshop's server messages.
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

bool ViewOpen(const char* name) { return ViewManager::Instance && ViewManager::Instance->IsOpen(name); }

// The records of a strengthen feed whose slot the line has; the others are dropped with a log line.
std::vector<MsgEquipSlotLevel> StrengthenRecords(const std::vector<MsgEquipSlotLevel>& list, const char* what) {
  std::vector<MsgEquipSlotLevel> out;
  for (const MsgEquipSlotLevel& r : list) {
    if (EquipSlot::IsStrengthSlot(r.slot)) {
      out.push_back(r);
    } else {
      DebugLog("[EquipmentCtrl] ", what, ": record of slot ", r.slot, " outside 0..10 dropped");
    }
  }
  return out;
}

// The records of a temper or imbue feed: a slot outside 0..10 or the decoration, which neither
// line has, is dropped with a log line.
std::vector<MsgEquipSlotLevel> GrowthRecords(const std::vector<MsgEquipSlotLevel>& list, const char* what) {
  std::vector<MsgEquipSlotLevel> out;
  for (const MsgEquipSlotLevel& r : StrengthenRecords(list, what)) {
    if (IsCancelEquipIndex(r.slot)) {
      DebugLog("[EquipmentCtrl] ", what, ": record of the decoration dropped");
      continue;
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace

void EquipmentCtrl::RegisterAllProtocols() {
  // Every state line answers the one request the main role's information sends; a second firing
  // at the same clock value (a reconnection's burst) sends nothing more.
  if (GlobalEventSystem::Instance)
    RegisterGlobalEvent(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendEquipStrengthenInfoReq(); }, 0);
  // A lost connection answers no sent decompose list any more.
  if (GlobalEventSystem::Instance)
    RegisterGlobalEvent(LoginEventType::GAME_SERVER_DISCONNECTED, [this](int) { pending_decompose_.clear(); }, 0);
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&EquipmentCtrl::OnInlayResult);
  RegisterProtocol(&EquipmentCtrl::OnEquipAppraisalInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipAppraisalShiftInfo);
  RegisterProtocol(&EquipmentCtrl::OnReincarnationEquipComposeInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipDecomposeInfo);
  RegisterProtocol(&EquipmentCtrl::OnLunHuiJingLianData);
  RegisterProtocol(&EquipmentCtrl::OnLunHuiJingLianResult);
  RegisterProtocol(&EquipmentCtrl::OnEquipSoulItemData);
  RegisterProtocol(&EquipmentCtrl::OnEquipCuiLianResult);
  RegisterProtocol(&EquipmentCtrl::OnEquipYuLingResult);
  // The growth lines' state.
  RegisterProtocol(&EquipmentCtrl::OnEquipstrengthenInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipstrengthenResult);
  RegisterProtocol(&EquipmentCtrl::OnEquipCuiLiangthenInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipYuLingInfo);
  RegisterProtocol(&EquipmentCtrl::OnSCHuaShenLevelInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipRebuildInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipDurabilityChange);
}

// ---------------------------------------------------------------------------------- server messages

void EquipmentCtrl::OnInlayResult(const SCInlayResult&) {}

// A wash and an appraisal redraw the same index; neither has a tab of the window. The result
// waits in the model for the player's decision: the equipment, the kind and the new words by
// line (a message without words leaves the words stored before).
void EquipmentCtrl::OnEquipAppraisalInfo(const SCEquipAppraisalInfo& msg) {
  if (HasModel("appraisal result")) {
    EquipmentData& m = *EquipmentData::Instance;
    m.SetTempAppraisalEquipSeries(msg.equip_series);
    m.SetTempAppraisalOperatorType(msg.operatorType);
    if (!msg.attr_list.empty()) {
      constexpr size_t kLines = 4;
      if (msg.attr_list.size() > kLines)
        DebugLog("[EquipmentCtrl] appraisal result of ", msg.attr_list.size(), " lines: the first ", kLines, " kept");
      std::map<int, int64_t> words;
      for (size_t i = 0; i < msg.attr_list.size() && i < kLines; ++i) words[static_cast<int>(i) + 1] = msg.attr_list[i];
      m.SetTempAppraisalAttrVal(std::move(words));
    }
  }
  FlushEquipView(TabIndex::equipment_washstone, "all");
  // An appraisal (operator type 1) asks the appraisal panel to confirm the new first line.
  if (msg.operatorType == 1) FlushEquipView(TabIndex::equipment_appraisal, "TwoAppraisalSuccess");
}

// The lines have moved: the chosen pieces' records are old, so the choice starts again.
void EquipmentCtrl::OnEquipAppraisalShiftInfo(const SCEquipAppraisalShiftInfo&) {
  if (HasModel("wash change result")) EquipmentData::Instance->InitWashChangeEquip();
  FlushEquipView(TabIndex::equipment_wash_change, "all");
}

void EquipmentCtrl::OnReincarnationEquipComposeInfo(const SCReincarnationEquipComposeInfo&) {
  FlushEquipView(TabIndex::equipment_compose, "all");
}

void EquipmentCtrl::OnEquipDecomposeInfo(const SCEquipDecompose& msg) { OnDecomposeReply(msg.m_nResult); }

// Positions past the tenth have no refine position: they are dropped with a log line.
void EquipmentCtrl::OnLunHuiJingLianData(const SCLunHuiJingLianData& msg) {
  if (HasModel("refine state")) {
    if (msg.jinglian_list.size() > static_cast<size_t>(MAX_JINGLIAN_SLOT))
      DebugLog("[EquipmentCtrl] refine state of ", msg.jinglian_list.size(), " positions: the first ", MAX_JINGLIAN_SLOT,
               " kept");
    std::map<int, int> list;
    for (size_t i = 0; i < msg.jinglian_list.size() && i < static_cast<size_t>(MAX_JINGLIAN_SLOT); ++i)
      list[static_cast<int>(i) + 1] = msg.jinglian_list[i];
    EquipmentData::Instance->SetJinhLianList(std::move(list));
  }
  if (ViewOpen(ViewName::LunHui)) ViewManager::Instance->FlushView(ViewName::LunHui, TabIndex::equipment_lunhui_jinglian);
}

// The event goes first and also while the rebirth window is closed.
void EquipmentCtrl::OnLunHuiJingLianResult(const SCLunHuiJingLianResult& msg) {
  if (msg.result == 1) Fire(OtherEventType::JINLIAN_CHANGE);
  if (ViewOpen(ViewName::LunHui)) ViewManager::Instance->FlushView(ViewName::LunHui, TabIndex::equipment_lunhui_jinglian);
}

void EquipmentCtrl::OnEquipSoulItemData(const SCEquipSoulItemData& msg) {
  if (!HasModel("soul state")) return;
  EquipmentData::Instance->SetSoulList(std::vector<int>(msg.soul_list.begin(), msg.soul_list.end()));
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_soul, "all");
}

void EquipmentCtrl::OnEquipDurabilityChange(const SCEquipDurabilityChange& msg) {
  EquipmentData::UpdateSpiritualDurability(msg.series, msg.durability_max);
  Recount(RemindName::Spiritual);
}

void EquipmentCtrl::OnEquipRebuildInfo(const SCEquipRebuildInfo& msg) {
  if (!HasModel("rebuild state")) return;
  EquipmentData::Instance->SetRebuildStatusList(std::vector<int>(msg.status_list.begin(), msg.status_list.end()));
  FlushEquipView(TabIndex::equipment_rebuild, "all");
  Recount(RemindName::EquipmentRebuild);
}

// Both flushes of a failure merge into the tab's one pending table, so the window floats the
// failure text and redraws the tab in one delivery; a closed window gets them when shown.
namespace {
EQUIP_STRENGTHEN_INFO StrengthRecord(const MsgEquipSlotLevel& r) {
  EQUIP_STRENGTHEN_INFO out;
  out.slot = r.slot;
  out.strengthen_level = r.strengthen_level;
  out.strengthen_exp = r.strengthen_exp;
  return out;
}
}  // namespace

// A success applies its records (those it carries, when `count` names more) before the flushes.
void EquipmentCtrl::OnEquipCuiLianResult(const SCEquipCuiLianResult& msg) {
  if (msg.result == 1 && msg.count > 0 && HasModel("temper result"))
    for (const MsgEquipSlotLevel& r : GrowthRecords(msg.data_list, "temper result"))
      EquipmentData::Instance->CuiLianChange(StrengthRecord(r));
  if (msg.result != 1) FlushEquipView(TabIndex::equipment_cuilian, "cuilian_fail");
  FlushEquipView(TabIndex::equipment_cuilian, "all");
}

void EquipmentCtrl::OnEquipYuLingResult(const SCEquipYuLingResult& msg) {
  if (msg.result == 1 && msg.count > 0 && HasModel("imbue result"))
    for (const MsgEquipSlotLevel& r : GrowthRecords(msg.data_list, "imbue result"))
      EquipmentData::Instance->YuLingChange(StrengthRecord(r));
  FlushEquipView(TabIndex::equipment_yuling, "all");
}

void EquipmentCtrl::OnEquipCuiLiangthenInfo(const SCEquipCuiLianInfo& msg) {
  if (!HasModel("temper state")) return;
  std::map<int, EQUIP_STRENGTHEN_INFO> list;
  for (const MsgEquipSlotLevel& r : GrowthRecords(msg.cuilian_list, "temper state")) list[r.slot] = StrengthRecord(r);
  EquipmentData::Instance->SetCuiLianList(std::move(list));
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_cuilian, "all");
}

void EquipmentCtrl::OnEquipYuLingInfo(const SCEquipYuLingInfo& msg) {
  if (!HasModel("imbue state")) return;
  std::map<int, EQUIP_STRENGTHEN_INFO> list;
  for (const MsgEquipSlotLevel& r : GrowthRecords(msg.yuling_list, "imbue state")) list[r.slot] = StrengthRecord(r);
  EquipmentData::Instance->SetYuLingList(std::move(list));
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_yuling, "all");
}

void EquipmentCtrl::OnSCHuaShenLevelInfo(const SCEquipHuaShenInfo& msg) {
  if (!HasModel("transformation state")) return;
  EquipmentData::HuaShenInfo info;
  info.level = msg.level;
  info.flag = msg.flag;
  for (const MsgEquipSlotLevel& r : msg.tLevelList) {
    if (r.slot < 1 || r.slot > EquipmentData::kHuaShenPositions) {
      DebugLog("[EquipmentCtrl] transformation state: record of position ", r.slot, " outside 1..6 dropped");
      continue;
    }
    if (static_cast<int>(info.tLevelList.size()) >= EquipmentData::kHuaShenPositions) {
      DebugLog("[EquipmentCtrl] transformation state: records past the sixth dropped");
      break;
    }
    info.tLevelList[r.slot] = StrengthRecord(r);
  }
  EquipmentData::Instance->SetHuaShenLv(info);
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_yuling, "all");
}

void EquipmentCtrl::OnEquipstrengthenInfo(const SCEquipSlotStrengthenInfo& msg) {
  if (!HasModel("strengthen state")) return;
  std::map<int, EQUIP_STRENGTHEN_INFO> list;
  for (const MsgEquipSlotLevel& r : StrengthenRecords(msg.strengthen_list, "strengthen state"))
    list[r.slot] = StrengthRecord(r);
  EquipmentData::Instance->SetStrengthList(std::move(list));
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_qianghua, "all");
}

void EquipmentCtrl::OnEquipstrengthenResult(const SCEquipSlotStrengthenResult& msg) {
  if (!HasModel("strengthen result")) return;
  if (msg.result == 1 && msg.count > 0) {
    // A count above the records carried applies the records there are.
    const std::vector<MsgEquipSlotLevel> records = StrengthenRecords(msg.data_list, "strengthen result");
    for (const MsgEquipSlotLevel& r : records) EquipmentData::Instance->StrengthenChange(StrengthRecord(r));
    FlushEquipView(TabIndex::equipment_qianghua, "strengthen_change");
  } else if (msg.result != 1) {
    FlushEquipView(TabIndex::equipment_qianghua, "strengthen_fail");
  }
  FlushEquipView(TabIndex::equipment_qianghua, "all");
}

void EquipmentCtrl::FlushEquipView(int tab, const std::string& key) {
  // The value every flush carries, built once: a bag change flushes three times.
  static const ViewValue kAll = ViewValue::List({"all"});
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Equipment, tab, key, kAll);
}

bool EquipmentCtrl::HasModel(const char* reaction) {
  if (EquipmentData::Instance) return true;
  if (!absent_logged_) {
    absent_logged_ = true;
    ErrorLog("[EquipmentCtrl] ", reaction, " before the workshop model exists: ignored");
  }
  return false;
}
