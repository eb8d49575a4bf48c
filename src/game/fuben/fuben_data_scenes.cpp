// FubenData's special dungeons (secret treasure, practice, battle camp, element transformation,
// wing god, baby home) and the scene tests the HUD, the tracker and the fight ask.
#include "config/core/config_global.h"
#include "config/server/fuben_cfg_tables.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "game/wang_cheng_zheng_ba/wang_cheng_zheng_ba_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"

namespace {

// The main role's scene and dungeon: the scene the client stands in (the main role's record
// follows it), the record's when there is no scene.
int MainRoleScene() {
  if (Scene::Instance) return Scene::Instance->GetSceneId();
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().scene_id : 0;
}

int MainRoleFbId() {
  if (Scene::Instance) return Scene::Instance->GetCurFbId();
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().fb_id : 0;
}

}  // namespace

// ---- secret treasure ----

void FubenData::SetMibaoFuBenInfo(const SCTreasureFbInfo& msg) {
  MibaoFuBenRecord r;
  r.item_list_index = msg.item_list_index;
  r.item_open_num = msg.item_open_num;
  // This is the one-based number of the next opening, which GetMibaoFBKeyConsumeNum turns into a
  // list position.
  r.item_open_next_num = msg.item_open_num + 1;
  r.open_item_id = msg.open_item_id;
  r.item_flag_list.resize(32);
  // The list runs from the highest bit to the lowest, so bit 0 lands in entry 31. A flag of 5
  // (bits 0 and 2) sets entries 31 and 29. GetMibaoFuBenItemFlagByIndex relies on this order.
  for (int bit = 0; bit < 32; ++bit) r.item_flag_list[31 - bit] = (msg.item_flag >> bit) & 1u;
  r.end_time = msg.end_time;
  mibao_fuben_info = std::move(r);
}

// The pointer leads into the config table and is not a copy. It is null until a treasure message
// has been stored, and also when the table is missing or has no row for the opened item, so
// callers must test it.
const TreasureFubenRow* FubenData::GetMibaoFBConfig() const {
  if (!mibao_fuben_info || !TreasureMapCfg) return nullptr;
  auto it = TreasureMapCfg->TreasureFuben.find(mibao_fuben_info->open_item_id);
  return it == TreasureMapCfg->TreasureFuben.end() ? nullptr : &it->second;
}

std::optional<int> FubenData::GetMibaoFBKeyConsumeItem() const {
  const TreasureFubenRow* row = GetMibaoFBConfig();
  if (!row) return std::nullopt;
  return row->keyConsume.id;
}

std::optional<int> FubenData::GetMibaoFBKeyConsumeNum() const {
  const TreasureFubenRow* row = GetMibaoFBConfig();
  if (!row) return std::nullopt;
  // With two openings done, next is 3 and the cost is count[2]. Once next passes the end of the
  // list there is no further cost, and the answer is nullopt rather than 0.
  const int next = mibao_fuben_info->item_open_next_num;
  if (next < 1 || static_cast<size_t>(next) > row->keyConsume.count.size()) return std::nullopt;
  return row->keyConsume.count[next - 1];
}

// Two kinds of "nothing" stay apart here: nullopt means no dungeon row is known, while 0 means the
// key item is known but none can be counted.
std::optional<int> FubenData::GetMibaoFuBenItemNum() const {
  const std::optional<int> key = GetMibaoFBKeyConsumeItem();
  if (!key) return std::nullopt;
  return ItemData::Instance ? static_cast<int>(ItemData::Instance->GetItemNumInBagById(*key)) : 0;
}

namespace {
const TreasureLib* CurrentLib(const std::optional<MibaoFuBenRecord>& record, const TreasureFubenRow* row) {
  if (!record || !row) return nullptr;
  // The server's index counts from 1, so 1 picks treasureLib[0]. Zero, negative and too large
  // values give null.
  const int i = record->item_list_index;
  if (i < 1 || static_cast<size_t>(i) > row->treasureLib.size()) return nullptr;
  return &row->treasureLib[i - 1];
}
}  // namespace

// The outer nullopt means no library could be found. An inner nullopt is a slot whose item is held
// back, kept so that later items stay at their own positions.
std::optional<std::vector<std::optional<TreasureLibItem>>> FubenData::GetMibaoFBKeyConsumeTreasureLib() const {
  const TreasureLib* lib = CurrentLib(mibao_fuben_info, GetMibaoFBConfig());
  if (!lib) return std::nullopt;
  std::vector<std::optional<TreasureLibItem>> out;
  for (const TreasureLibItem& e : lib->item) {
    // A row without cangbaoisdisplay counts as 0 and is passed on; a nonzero value leaves the slot
    // empty.
    if (e.cangbaoisdisplay.value_or(0) != 0) out.emplace_back(std::nullopt);
    else out.emplace_back(e);
  }
  return out;
}

// The count includes the slots that GetMibaoFBKeyConsumeTreasureLib leaves empty, so both agree on
// the length.
std::optional<int> FubenData::GetMibaoFBKeyConsumeTreasureLibCount() const {
  const TreasureLib* lib = CurrentLib(mibao_fuben_info, GetMibaoFBConfig());
  if (!lib) return std::nullopt;
  return static_cast<int>(lib->item.size());
}

// The index is the bit number in the server's flag. Subtracting from 31 undoes the reversal made
// when the message was stored: with a flag of 5, index 2 reads entry 29 and gives 1.
std::optional<int> FubenData::GetMibaoFuBenItemFlagByIndex(int index) const {
  if (!mibao_fuben_info || index < 0 || index > 31) return std::nullopt;
  return mibao_fuben_info->item_flag_list[31 - index];
}

bool FubenData::IsMibaoMonster(int monster_id) const {
  if (!TreasureMapCfg) return false;
  for (int id : TreasureMapCfg->boxMonsterId)
    if (id == monster_id) return true;
  return false;
}

// ---- practice dungeon ----

bool FubenData::GetIsExepFuBenType(int view_type) {
  if (!CommonLeftViewConfig) return false;
  auto it = CommonLeftViewConfig->ViewType.find(std::string("TryPracticeFuben"));
  return it != CommonLeftViewConfig->ViewType.end() && it->second == view_type;
}

void FubenData::SetBuyNumList(int64_t bits) {
  std::vector<int> list;
  // The shift must work on an unsigned value: it brings in zeros, so the loop ends after at most
  // 64 rounds even for a negative input.
  auto v = static_cast<uint64_t>(bits);
  // The body runs before the test, so 0 yields a list with one 0 instead of an empty one. The
  // lowest bit comes first: 6 gives 0, 1, 1.
  do {
    list.push_back(static_cast<int>(v & 1u));
    v >>= 1;
  } while (v != 0);
  buy_num_list = std::move(list);
}

bool FubenData::IsbuyNum(int index) {
  if (!TryPracticeFubenConfig) return false;
  const TryPracticeFubenTable& cfg = *TryPracticeFubenConfig;
  if (index < 1 || static_cast<size_t>(index) > cfg.buyFLushWaves.size()) return false;
  const int64_t flushed = ParamInt(GetCommonLeftViewData()->params, 4);
  // Waves flushed beyond the free ones use up the allowance. With a maximum of 10, 3 free and 5
  // flushed, 10 - (5 - 3) leaves 8, so an option of 8 waves passes and one of 9 does not.
  const int64_t allowed = cfg.maxBuyFlushWaves - (flushed - cfg.freeFlushWaves);
  return cfg.buyFLushWaves[index - 1].wavesCount <= allowed;
}

// ---- battle camp ----

std::pair<bool, std::vector<int>> FubenData::GetIsInCrossBattleCamp() const {
  // Outside every scene (scene 0, as at start) the role is in no camp: the table is not read.
  if (!Scene::Instance || Scene::Instance->GetSceneId() == 0 || !CrossExpeditionConfig) return {false, {}};
  const GenesisCfgTable& g = CrossExpeditionConfig->GenesisCfg;
  if (g.sceneId == 0 || Scene::Instance->GetSceneId() != g.sceneId) return {false, {}};
  std::vector<int> ids;
  for (const GenesisBoss& b : g.bossList) ids.push_back(b.monsterId);
  return {true, ids};
}

// A later message for the same monster replaces its entry. An id of 0 or less stores nothing, yet
// the event still fires.
void FubenData::SetBattleBossInfo(const SCBattleBossInfo& msg) {
  if (msg.monsterId > 0) battle_boss_info_[msg.monsterId] = BattleBossInfo{msg.bIsLife, msg.curHp, msg.maxHp};
  GlobalEventSystem::Fire(OtherEventType::BOSSEVENT_CHANGE);
}

void FubenData::ClearBattleBossInfo() {
  // While the role still stands in the camp the call does nothing, so it takes effect only once
  // the scene has changed.
  if (GetIsInCrossBattleCamp().first) return;
  // The return-to-city cell belongs to the battle camp only.
  if (MainuiCtrl::Instance)
    if (MainuiView* hud = MainuiCtrl::Instance->GetView())
      if (MainuiSkillBar* bar = hud->GetSkillbar()) bar->SetHuiChengCellVisible(false);
  battle_boss_info_.clear();
}

// ---- element transformation ----

const std::vector<ElementEnterRow>* FubenData::GetHuaShenFubenCfg() {
  return ElementFubenConfig ? &ElementFubenConfig->enterInfo : nullptr;
}

std::vector<ElementRewardRow> FubenData::GetHuaShenResultList() const {
  const std::vector<ElementEnterRow>* rows = GetHuaShenFubenCfg();
  // The index counts from 1. Its range is checked before the row is read, and an unset or too
  // large index gives an empty list.
  if (!rows || huashen_fuben_index < 1 || static_cast<size_t>(huashen_fuben_index) > rows->size()) return {};
  return (*rows)[huashen_fuben_index - 1].awardInfo;
}

// ---- baby home ----

const std::vector<BabyFieldShopRow>* FubenData::GetBabyHomeAnimalCfg() {
  return BabyFieldConfig ? &BabyFieldConfig->cropCfg : nullptr;
}

const std::vector<BabyFieldShopRow>* FubenData::GetBabyHomeFodderCfg() {
  return BabyFieldConfig ? &BabyFieldConfig->fodderCfg : nullptr;
}

// The records come back in their stored order. Each is a copy, so the status added here does not
// reach tBabyFeedList and is worked out afresh on each call.
std::vector<LooseMap> FubenData::GetSortBabyFeedList() const {
  const double now = TimeCtrl::GetServerMiniTime();
  std::vector<LooseMap> out;
  out.reserve(tBabyFeedList.size());
  for (const LooseMap& rec : tBabyFeedList) {
    LooseMap copy = rec;
    auto mature = rec.find("nMatureTime");
    const double at = mature != rec.end() ? mature->second.AsNumber() : 0;
    // The status is 2 once the mature time has passed and 1 while it is ahead or exactly now. With
    // a mature time of 100, a server time of 110 gives 2 and 90 gives 1. A record without the time
    // counts as 0, hence 2 for any positive server time.
    copy["nMatureStatus"] = LooseValue(int64_t{at - now < 0 ? 2 : 1});
    out.push_back(std::move(copy));
  }
  return out;
}

// Both tables are joined into one list, animals first. The row number restarts at 1 for each
// table, so a row is identified by shop type and number together. A missing table adds nothing.
std::vector<BabyShopRow> FubenData::GetBabyShopDataList() {
  std::vector<BabyShopRow> out;
  auto add = [&out](const std::vector<BabyFieldShopRow>* rows, int shop_type) {
    if (!rows) return;
    for (size_t i = 0; i < rows->size(); ++i) {
      const BabyFieldShopRow& r = (*rows)[i];
      out.push_back({shop_type, static_cast<int>(i) + 1, r.type, r.count, r.item_id, r.needFieldLv});
    }
  };
  add(GetBabyHomeAnimalCfg(), 1);
  add(GetBabyHomeFodderCfg(), 2);
  return out;
}

// ---- scene tests ----

bool FubenData::IsInGuaJiMap() const {
  // Zero means no such map is set. Without this test it would match MainRoleScene, which also
  // gives 0 when no scene is known.
  if (guaji_map_scene_id == 0) return false;
  return MainRoleScene() == guaji_map_scene_id && MainRoleFbId() == guaji_map_fuben_id;
}

bool FubenData::IsInHideHeadIconScene(std::optional<int> scene_id) const {
  const int id = scene_id.value_or(MainRoleScene());
  // The dungeon id compared here is the main role's current one, even when the caller passes a
  // scene of its own.
  if (guaji_map_scene_id != 0 && id == guaji_map_scene_id && MainRoleFbId() == guaji_map_fuben_id) return true;
  if (BossCtrl::Instance) {
    const BossData& b = *BossCtrl::Instance->data;
    if (b.IsWorldBossFuBen(id) || b.IsShenShouBossFuBen(id) || b.IsTreasureBossFuBen(id)) return true;
  }
  if (CrossKillBossCtrl::Instance && CrossKillBossCtrl::Instance->data->IsCrossKillBossFuBen(id)) return true;
  auto sp = Config.MainViewSpHandleSceneId.find(id);
  // Being listed is not enough: a scene entered with false does not hide the icons.
  return sp != Config.MainViewSpHandleSceneId.end() && sp->second;
}

bool FubenData::IsInCityWarMap() const {
  // The scene ids count only while the war is open; standing in the same scenes at another time
  // gives false.
  if (!WangChengZhengBaData::Instance || !WangChengZhengBaData::Instance->GetIsOpen() || !HcCityWarConfig) return false;
  const int id = MainRoleScene();
  return id == HcCityWarConfig->huangGongId || id == HcCityWarConfig->shachengId;
}

bool FubenData::IsInCrossCityWarMap() const {
  if (!CrossExpeditionCtrl::Instance || !CrossExpeditionCtrl::Instance->data->IsStormcityOpen() || !CrossGuildHcWarConfig)
    return false;
  const int id = MainRoleScene();
  return id == CrossGuildHcWarConfig->huangGongId || id == CrossGuildHcWarConfig->brakmoorId;
}

// There are three answers: nullopt when the dungeon type has no entry in the table, true when a
// fallen item of a listed type lies in the scene, and false otherwise.
std::optional<bool> FubenData::IsNeedFallIteem(int fuben_type) const {
  auto entry = Config.FuBen_FallItem_Need.find(fuben_type);
  if (entry == Config.FuBen_FallItem_Need.end()) return std::nullopt;
  if (!Scene::Instance) return false;
  for (const SceneObj* obj : Scene::Instance->GetFallItemList()) {
    const int item_id = obj->GetVo().item_id;
    // Fallen objects without an item id, or whose id has no config record, are passed over and the
    // search goes on.
    if (item_id == 0) continue;
    const ItemConfigRecord* cfg = ItemData::Config(item_id);
    if (!cfg) continue;
    if (entry->second.contains(cfg->type)) return true;
  }
  return false;
}
