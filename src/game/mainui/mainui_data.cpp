/*
 * Keeps the HUD's shared values and answers lookups from three kinds of source: the icon table in
 * icon_cfg_, the server config tables, and the singletons for the role, the reminders and the
 * treasure store. Each source that may be absent is tested first, and its absence gives a neutral
 * answer such as zero, null or an empty list. Gift reminders take a path of their own: SetGfitTip
 * keeps the active rows in remindAry and derives showRemindAry from them, which is the list the
 * popup draws.
 */
#include "game/mainui/mainui_data.h"

#include "config/core/table_list.h"
#include "config/server/advance_monster_equip_table.h"
#include "config/server/treasure_map_table.h"
#include "config/tables/client_tables.h"
#include "game/treasure_store/treasure_store_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "game/common/view_def.h"

// The map lists only the exceptions, so kind 20 gives picture 15 while kind 4, which is not in it,
// gives 4.
int MainuiTipIconRes(int tip_type) {
  auto it = MAINUI_TIP_TYPE_ICON_RES.find(tip_type);
  return it == MAINUI_TIP_TYPE_ICON_RES.end() ? tip_type : it->second;
}

// The icon table has to be in place before the body runs, because the FuncControl group is built
// from it. A table given later through SetIconConfig does not rebuild the group.
MainuiData::MainuiData()
    : Singleton(this, "[MainuiData]:Attempt to create singleton twice!"), icon_cfg_(GetMainuiIconConfig()) {
  HandleMainUIFuncControlRemind();
}

MainuiData::~MainuiData() { remindAry.clear(); }

void MainuiData::SetAreaSkillId(int skill_id) {
  // Stored before the event fires, so a handler that asks GetAreaSkillId already gets the new
  // skill.
  area_skill_id = skill_id;
  GlobalEventSystem::Fire(OtherEventType::AREA_SKILL_ID_CHANGE, skill_id);
}

void MainuiData::SetDailyData(int64_t mask) {
  daily_data = mask;
  GlobalEventSystem::Fire(OtherEventType::DAILY_REMIND);
}

bool MainuiData::IsGiftTipRemind(const std::string& remind_name) const {
  return icon_cfg_ && icon_cfg_->GetGiftTipRemind.count(remind_name) > 0;
}

void MainuiData::SetGfitTip(const std::string& remind_name, int num) {
  if (!icon_cfg_) return;
  auto row = icon_cfg_->GetGiftTipRemind.find(remind_name);
  if (row == icon_cfg_->GetGiftTipRemind.end()) return;
  if (num > 0) {
    // Keyed by name: a second positive count replaces the row instead of adding another, and the
    // rows come out in name order, not table order.
    remindAry[remind_name] = row->second;
  } else {
    remindAry.erase(remind_name);
  }
  // Rebuilt in full because CanShowUi may by now answer differently for rows other than the one
  // that changed. Without a view manager, every active row counts as showable.
  showRemindAry.clear();
  for (const auto& [name, cfg] : remindAry) {
    std::optional<int> tab;
    if (std::optional<int> t = TabIndex::Find(cfg.TabIndex)) tab = t;
    const bool showable = !ViewManager::Instance || ViewManager::Instance->CanShowUi(cfg.ViewName, tab).allowed;
    if (showable) showRemindAry.push_back(cfg);
  }
}

std::vector<std::string> MainuiData::GetMainUIAreaRemindGroupData(std::string_view area) const {
  std::vector<std::string> out;
  if (!icon_cfg_) return out;
  for (const FunIconCfg& row : icon_cfg_->FunIconCfgList)
    if (row.area == area && row.remind_group) out.push_back(*row.remind_group);
  return out;
}

void MainuiData::HandleMainUIFuncControlRemind() {
  if (!icon_cfg_ || !RemindManager::Instance) return;
  RemindManager& rm = *RemindManager::Instance;
  for (const std::string& group : FuncControlRemindNames(*icon_cfg_)) {
    // A copy: adding to FuncControl must not walk a list that the manager may grow.
    const std::vector<std::string> members = rm.GetRemindGroupMembers(group);
    for (const std::string& name : members) rm.AddRemindToGroup(RemindGroupName::FuncControl, name);
  }
}

int MainuiData::GetMibaoTotalTimes() const {
  if (!TreasureMapCfg) return 0;
  // Without role data the count is worked out for VIP grade 0.
  const int64_t vip = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0;
  return TreasureMapTotalTimes(*TreasureMapCfg, static_cast<int32_t>(vip));
}

const AdvanceMonsterEquipRow* MainuiData::GetMonsterHeadCfg(int monster_id) const {
  if (!AdvanceMonsterEquipCfg) return nullptr;
  for (const AdvanceMonsterEquipRow& row : *AdvanceMonsterEquipCfg)
    if (row.id == monster_id) return &row;
  return nullptr;
}

const std::vector<AwardEntry>* MainuiData::GetMonsterRewardCfg(int monster_id) const {
  const AdvanceMonsterEquipRow* row = GetMonsterHeadCfg(monster_id);
  if (!row) return nullptr;
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0;
  return Nth(row->awards, prof);
}

std::optional<bool> MainuiData::MaterialAbove(int kind, int limit) const {
  if (!TreasureStoreData::Instance) return std::nullopt;
  std::optional<int> n = TreasureStoreData::Instance->getMaterialLimit(kind);
  if (!n) return std::nullopt;
  // Strictly above: with a limit of 15, a count of 15 gives false and 16 gives true.
  return *n > limit;
}
