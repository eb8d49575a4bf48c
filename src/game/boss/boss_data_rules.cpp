// BossData: the rules over the boss state and tables: area conditions and their text, the
// entry rules of single bosses, the layers, where a tab opens, and the reminder counts.
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/server/common_def.h"
#include "config/server/boss_tables.h"
#include "config/server/fuben_table.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_data_caches.h"
#include "game/common/view_def.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/guan_wei/guan_wei_data.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "game/three_countries/three_countries_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "game/wing_new/wing_new_data.h"
#include "game/yue_ling/yue_ling_data.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

namespace {
// Without role data the attribute reads 0, so a positive lower bound refuses and an upper bound on
// the level still passes.
int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
// Integer result, so a part of a whole RMB is dropped. The area test and the condition text both
// read this value and therefore agree.
int64_t DayChargeRmb() { return RoleData::Instance ? RoleData::Instance->GetDailyRechargeNum() / RMB_TO_ZS_RATE : 0; }
const ThreeCountriesData* ThreeCountries() { return ThreeCountriesData::Instance; }
// Missing country data counts as closed. The flag is handed on unchanged: the tab reminders pass
// true, the search for the next cross-server layer passes false.
bool TabOpen(int index, bool flag) {
  const ThreeCountriesData* t = ThreeCountries();
  return t && t->IsTabOpen(index, flag);
}
// The window names asked at every count, made once (the longer one would not fit a short text).
const std::string& BossViewName() {
  static const std::string name = ViewName::Boss;
  return name;
}
const std::string& ThreeCountriesView() {
  static const std::string name = ViewName::ThreeCountriesView;
  return name;
}
// Without a view manager the answer is yes, the opposite default to TabOpen, so the counts then
// depend on the boss state alone.
bool CanShow(const std::string& view, std::optional<int> tab = std::nullopt) {
  return !ViewManager::Instance || ViewManager::Instance->CanShowUi(view, tab).allowed;
}
int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// Positions start at 1. The test for index >= 1 comes before the cast, because a negative index
// would turn into a huge unsigned number. The result points into the list, so the list must
// outlive its use.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 1 && static_cast<size_t>(index) <= list.size() ? &list[index - 1] : nullptr;
}

// The role meets a dungeon's level and rebirth bounds.
bool MeetsDungeon(int fuben_id) {
  // A dungeon without a row gets bounds of 0 for both level and rebirth, so the missing row itself
  // refuses nobody.
  const FuBenRow* fb = FuBenRowOf(fuben_id);
  const int min_level = fb ? fb->minLevel : 0;
  const int circle = fb ? fb->circle : 0;
  return Attr(OBJ_ATTR::CREATURE_LEVEL) >= min_level && Attr(OBJ_ATTR::ACTOR_CIRCLE) >= circle;
}
}  // namespace

// ---- area conditions ----

BossCondition BossData::GetAreaEnterCond(int scene_id) const {
  // Copies the entry keys of the scene's area one by one; an unknown scene gives back the default
  // condition. The tower floor, free SVIP and open-day keys are not carried over: the two
  // SelMaxItem methods below read them from the area row itself.
  BossCondition c;
  const TeleportSceneRow* area = GetAreaInfo(scene_id);
  if (!area) return c;
  const AreaEnterCond& e = area->enterCond;
  c.level = e.levelLimit;
  c.equipStar = e.totalEquipStar;
  c.maxLevelLimit = e.maxLevelLimit;
  c.officialPostLv = e.officialPostLv;
  c.vipLevel = e.vipLevel;
  c.wingLevel = e.wingLevel;
  c.sBHSuitLv = e.sBHSuitLv;
  c.sXWSuitLv = e.sXWSuitLv;
  c.dayChargeRmb = e.dayChargeRmb;
  c.openServerDay = e.openServerDay;
  c.tcOtherPoint = e.tcOtherPoint;
  c.tcWuPoint = e.tcWuPoint;
  c.tcShuPoint = e.tcShuPoint;
  c.tcWeiPoint = e.tcWeiPoint;
  c.shEquipPoint = e.shEquipPoint;
  return c;
}

// Each present key is combined with AND, so one failed key refuses the entry and an absent key
// asks nothing. With level 300, levelLimit 250 and maxLevelLimit 299, the first test holds, the
// second fails and the result is false. A missing data object counts as 0, which fails a positive
// minimum.
bool BossData::IsCanEnterArea(const BossCondition& c) const {
  // Every present key is tested; the open-server day and the point keys are not the area's.
  bool ok = true;
  const int64_t level = Attr(OBJ_ATTR::CREATURE_LEVEL);
  if (c.level) ok &= level >= *c.level;
  if (c.equipStar) ok &= (EquipStarCtrl::Instance && EquipStarCtrl::Instance->data ? EquipStarCtrl::Instance->data->GetEquipStarByType() : 0) >= *c.equipStar;
  // This is the one upper bound here, and it is inclusive: a role exactly at the limit still
  // enters.
  if (c.maxLevelLimit) ok &= level <= *c.maxLevelLimit;
  if (c.officialPostLv) ok &= (GuanWeiData::Instance ? GuanWeiData::Instance->getGuanWeiLevel() : 0) >= *c.officialPostLv;
  if (c.vipLevel) ok &= Attr(OBJ_ATTR::ACTOR_VIP_GRADE) >= *c.vipLevel;
  if (c.wingLevel) ok &= (WingNewData::Instance ? WingNewData::Instance->GetWingLevel() : 0) >= *c.wingLevel;
  const EquipData* equip = EquipData::Instance;
  if (c.sBHSuitLv) ok &= (equip ? equip->GetCommonSuitLevelByType(RoleRuleTipsView::SiShengBHSuit) : 0) >= *c.sBHSuitLv;
  if (c.sXWSuitLv) ok &= (equip ? equip->GetCommonSuitLevelByType(RoleRuleTipsView::SiShengXWSuit) : 0) >= *c.sXWSuitLv;
  if (c.dayChargeRmb) ok &= DayChargeRmb() >= *c.dayChargeRmb;
  return ok;
}

// Gives the text of the first present key in the order of these lines, whether or not the role
// meets it. A condition with both a level and a VIP key therefore shows the level. The order is
// the priority, so moving a line changes what players read. Keys without a line here, such as
// openServerDay, give an empty string.
std::string BossData::FormatConditionStr(const BossCondition& c) {
  const Language* lang = Language::Instance;
  if (!lang) return {};
  if (c.level) return lang->Format("Boss", "RoleLevelLimit", *c.level);
  if (c.maxLevelLimit) return lang->Format("Boss", "MaxLevelLimit", *c.maxLevelLimit);
  if (c.equipStar) return lang->Format("Boss", "EquipStar", *c.equipStar);
  if (c.officialPostLv) return lang->Format("Boss", "OfficialPosLv", *c.officialPostLv);
  if (c.vipLevel) return lang->Format("Boss", "VipLevel", *c.vipLevel);
  // The wing level is converted for display here, while IsCanEnterArea compares the unconverted
  // number.
  if (c.wingLevel) return lang->Format("Boss", "WingLevel", WingNewData::translateToJie(*c.wingLevel));
  if (c.sBHSuitLv) return lang->Format("Boss", "BHSuitLv", *c.sBHSuitLv);
  if (c.sXWSuitLv) return lang->Format("Boss", "XWSuitLv", *c.sXWSuitLv);
  // This text takes two values, what was recharged today and then what is required.
  if (c.dayChargeRmb) return lang->Format("Boss", "DailyRecharge", DayChargeRmb(), *c.dayChargeRmb);
  return {};
}

// ---- single bosses ----

bool BossData::PersonalRowEnterable(const PersonBossRow& row) const {
  // The dungeon bounds come first, then the task gate. A limitId of 0 means no task is needed;
  // with another value, missing awaken data refuses just as an unfinished task does.
  if (!MeetsDungeon(row.fubenID)) return false;
  const ProfessionAwakenData* awaken = ProfessionAwakenCtrl::Instance ? ProfessionAwakenCtrl::Instance->data.get() : nullptr;
  return row.limitId == 0 || (awaken && awaken->IsTaskTabComplete(row.limitId));
}

// The tests run from the boss's own state to the role: the row exists, the refresh time is exactly
// 0, an entry is left, then the level and task rules. A boss without a stored refresh time reads 0
// and passes that step.
bool BossData::IsCanEnterPersonalBoss(int index) const {
  const PersonBossRow* row = At(GetPersonalBossList(), index);
  if (!row) return false;
  if (GetPersonalBossRefreshTime(index) != 0) return false;
  // A first entry passes even with no tries left. With 0 tries and a stored first-enter flag of 0
  // the check goes on to the row's rules; with a flag of 1 it stops here.
  if (GetPersonalBossTime() <= 0 && !GetPersonalBossIsFirstEnter(index)) return false;
  return PersonalRowEnterable(*row);
}

bool BossData::IsCanEnterWingBoss(int index) const {
  const PersonBossRow* row = At(GetWingBossList(), index);
  if (!row || GetWingBossTime() <= 0 || !MeetsDungeon(row->fubenID)) return false;
  // An enterPoint of 0 asks for no score. Otherwise the wing equipment score must reach it, and
  // missing wing data counts as a score of 0.
  return row->enterPoint == 0 || row->enterPoint <= (WingNewData::Instance ? WingNewData::Instance->GetWingEquipScore() : 0);
}

// Compares scores and nothing else; the tries left are tested in GetQunXiongBossRemindNumByType.
// Without an entry at this position the required score is 0.
bool BossData::GetIsCanEnterQunXiongBoss(int t, int index) const {
  const auto e = GetQunXiongBossInfo(t, index);
  return GetQunXiongEquipScore(t) >= (e ? e->row.qunXiongScore.value : 0);
}

// The boss entry is found through the mapped server type, while the score is summed for the tab
// type t itself.
bool BossData::GetIsCanEnterXianYuBoss(int t, int index) const {
  const auto e = GetXianYuBossInfo(t, index);
  return GetXianYuEquipScore(t) >= (e ? e->row.qunXiongScore.value : 0);
}

bool BossData::IsOpenDaQianTab(int index) const { return TabOpen(index, true); }

// ---- layers ----

const TeleportSceneRow* BossData::GetEnterReq(int index) const {
  // There are two ways to get null: no layer at this position, which is logged, and a layer whose
  // scene has no area row, which is not.
  const ZhuanShengBossRow* row = At(GetZhuanShengBossList(), index);
  if (!row) {
    ErrorLog("error>>>", index);
    return nullptr;
  }
  return GetAreaInfo(row->sceneId);
}

std::optional<int> BossData::ZhuanShengToVip(int rebirth_level) {
  // Level 0 is answered before the lookup and so needs no table row. For other levels an empty
  // result means the table has no row, which a caller can tell apart from VIP 0.
  if (rebirth_level == 0) return 0;
  const auto& table = Config.RoleSlotOpenCond;
  auto it = table.find(rebirth_level);
  if (it == table.end()) return std::nullopt;
  return it->second.freeVipLv;
}

// Takes the last position that has this scene and adds a fixed step of 4. If the scene fills
// positions 5 to 8, the result is 12; an unknown scene starts from 1 and gives 5. The result is
// not limited to the list: for the scene of the last row it lies past the end, a case IsTopLayer
// recognises.
int BossData::GetNextLayerZSBoss(int scene_id) const {
  const auto& list = GetZhuanShengBossList();
  int last = 1;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].sceneId == scene_id) last = static_cast<int>(i + 1);
  return last + 4;
}

// The table order defines the top: the scene of the last row is compared, and an empty table has
// no top layer.
bool BossData::IsTopLayer(int scene_id) const {
  const auto& list = GetZhuanShengBossList();
  return !list.empty() && list.back().sceneId == scene_id;
}

// One pass in which the table order matters. The row of the current scene sets the kind and page,
// and the first later row of that kind with a higher page and an open tab wins. Rows before the
// scene's own row are not considered.
std::optional<int> BossData::GetNextLayerCrossBoss(int scene_id) const {
  // Placeholders that keep rows from matching until the scene is found; they rely on no real kind
  // being 999.
  int kind = 999, page = 999;
  for (const CrossBossRow& r : GetCrossBossCfg()) {
    if (r.sceneId == scene_id) {
      kind = r.crossBossType;
      page = r.page;
      continue;
    }
    // Two pages share one tab: (page + 1) / 2 turns pages 1 and 2 into tab 1, and pages 3 and 4
    // into tab 2.
    if (r.crossBossType == kind && r.page > page && TabOpen((r.page + 1) / 2, false)) return r.bossId;
  }
  return std::nullopt;
}

// ---- where a tab opens ----

namespace {
// The flattened accordion position of the first boss of group g (from 1): its header is row
// g + (children of the groups before it), the boss the row after.
int FirstBossRow(const std::vector<BossGroupText>& groups, size_t g) {
  int rows = static_cast<int>(g) + 1;  // the headers of groups 1..g
  // Here i counts from 0 and g from 1, so i + 1 < g stops before group g itself. With 3 and 2
  // children in the first two groups and g = 3, the result is 4 + 3 + 2 = 9: the third header is
  // row 8 and its first boss row 9.
  for (size_t i = 0; i + 1 < g; ++i) rows += static_cast<int>(groups[i].child.size());
  return rows;
}

// Stops at the first closed group, so an open group behind a closed one is not reached. With group
// 2 open, 3 closed and 4 open, the choice is group 2. Group 1 is not tested: when nothing deeper
// is open the result is 2, the row after the first header.
template <class Open>
int SelMaxItem(const std::vector<BossGroupText>& groups, Open open) {
  size_t deepest = 0;  // groups from 2 on, while open
  for (size_t g = 2; g <= groups.size(); ++g) {
    if (!open(groups[g - 1])) break;
    deepest = g;
  }
  return deepest == 0 ? 2 : FirstBossRow(groups, deepest);
}
}  // namespace

int BossData::GetYueLingBossSelMaxItem() const {
  const int floor = YueLingData::Instance ? YueLingData::Instance->GetCurrTowerFloor() : 0;
  return SelMaxItem(GetBossGroupText("YueLingBossGroup"), [&](const BossGroupText& g) {
    const TeleportSceneRow* area = GetAreaInfo(g.sceneId);
    // A group without an area row counts as closed and ends the search. An area without a tower
    // floor asks for 0.
    return area && area->enterCond.ymTowerFloor.value_or(0) <= floor;
  });
}

int BossData::GetShenXiaoBossSelMaxItem() const {
  const VipFreeData* vip = VipFreeCtrl::Instance ? VipFreeCtrl::Instance->vip_free_data.get() : nullptr;
  const int svip = vip ? vip->GetFreeSVipLevel() : 0;
  const int days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int64_t level = Attr(OBJ_ATTR::CREATURE_LEVEL);
  return SelMaxItem(GetBossGroupText("ShenXiaoBossGroup"), [&](const BossGroupText& g) {
    const TeleportSceneRow* area = GetAreaInfo(g.sceneId);
    // Unlike in the YueLing search, a missing area row leaves the group open and the search goes
    // on.
    if (!area) return true;
    const AreaEnterCond& e = area->enterCond;
    if (e.freeSVip && *e.freeSVip > svip) return false;
    // The level limit is read along with the open day: an area without an open day is not held
    // back by its level here.
    if (e.openday && (days < *e.openday || level < e.levelLimit.value_or(0))) return false;
    return true;
  });
}

// A given wild group wins and the boss id is then not looked at. Otherwise the lists are searched
// in the order below, and the first one that holds the id decides the tab, which matters if an id
// stands in several.
BossJump BossData::GetJump(int boss_id, std::optional<int> wild_group) const {
  if (wild_group) return {TabIndex::Of("boss_wild"), *wild_group};
  // Positions start at 1, so 0 can mean not found and each search can serve directly as the
  // condition of its if.
  const auto find = [&](const auto& rows, auto id_of) -> int {
    for (size_t i = 0; i < rows.size(); ++i)
      if (id_of(rows[i])) return static_cast<int>(i + 1);
    return 0;
  };
  if (int p = find(GetPersonalBossList(), [&](const PersonBossRow& r) { return r.bossId == boss_id; }))
    return {TabIndex::Of("boss_personal"), p};
  if (int p = find(GetWorldBossList(), [&](const WorldBossRow& r) { return r.bossId == boss_id; }))
    return {TabIndex::Of("boss_world"), p};
  if (int p = find(GetShanHaiBossList(), [&](const ShanhaiBossRow& r) { return r.bossId == boss_id; }))
    return {TabIndex::Of("boss_shanhai"), p};
  // These rows are areas with several bosses, so the position names the area and not the boss
  // within it.
  if (int p = find(GetShenShouBossAreaList(), [&](const GodBeastSceneRow& r) {
        return std::find(r.bossIds.begin(), r.bossIds.end(), boss_id) != r.bossIds.end();
      }))
    return {TabIndex::Of("boss_shenshou"), p};
  if (int p = find(GetTreasureBossList(), [&](const XunBaoBossRow& r) { return r.bossId == boss_id; }))
    return {TabIndex::Of("boss_treasure"), p};
  // An id found in none of the lists, for example one of a wing boss alone, lands on the first
  // wild group.
  return {TabIndex::Of("boss_wild"), 1};
}

// ---- reminders ----

const std::array<int, 16>& BossData::BossTabs() {
  // The tab numbers are looked up by name once, on the first call. GetRemindNum walks this list,
  // so a tab left out of it gets no stored count and reads as 0.
  static const std::array<int, 16> tabs = {
      TabIndex::Of("boss_wild"),     TabIndex::Of("boss_personal"), TabIndex::Of("boss_world"),
      TabIndex::Of("boss_wing"),     TabIndex::Of("boss_yueling"),  TabIndex::Of("boss_shenxiao"),
      TabIndex::Of("boss_shanhai"),  TabIndex::Of("boss_shenshou"), TabIndex::Of("boss_treasure"),
      TabIndex::Of("boss_history"),  TabIndex::Of("boss_zhuansheng"), TabIndex::Of("boss_qunxiong"),
      TabIndex::Of("boss_daqian"),   TabIndex::Of("boss_mohua"),    TabIndex::Of("boss_xianyu"),
      TabIndex::Of("boss_xianjin")};
  return tabs;
}

// A boss without a config row does not hold, so callers need no separate check for an unknown id.
bool BossData::CrossAreaHolds(int boss_id) const {
  const CrossBossRow* row = GetCrossBossConfig(boss_id);
  return row && IsCanEnterArea(row->sceneId);
}

// The result is a bit mask and not a count: bit i stands for position i + 1. If bosses 1 and 3 can
// be challenged, it is 1 + 4 = 5.
int BossData::GetTreasureBossRemindNum() const {
  const int64_t hunts = GetTreasureNum();
  const auto& list = GetTreasureBossList();
  int mask = 0;
  // Stopping at 31 keeps the highest bit at 30, below the sign bit of a 32-bit int.
  for (size_t i = 0; i < list.size() && i < 31; ++i)
    if (list[i].xunBaoLimit <= hunts && GetTreasureBossChallengeCount(static_cast<int>(i + 1)) > 0) mask |= 1 << i;
  return mask;
}

int BossData::GetShenShouBossRemindNum() const {
  // With no entries left the areas do not matter. Otherwise the result is a mask of the areas the
  // role may enter, built as for the treasure bosses.
  if (GetShenShouBossEnterNum().first <= 0) return 0;
  const auto& areas = GetShenShouBossAreaList();
  int mask = 0;
  for (size_t i = 0; i < areas.size() && i < 31; ++i)
    if (IsCanEnterArea(areas[i].sceneId)) mask |= 1 << i;
  return mask;
}

int BossData::GetMoHuaBossRemindNum() const {
  // The alive map is filled from the server's records, so an empty one means there is no boss
  // state to judge yet.
  if (crossBossAliveStateMap.empty() || !CanShow(ThreeCountriesView())) return 0;
  for (const auto& [id, info] : crossBossInfo) {
    const CrossBossRow* row = GetCrossBossConfig(id);
    if (!row || row->crossBossType != CrossBossType::MoHua) continue;
    // Bosses that cost or require an item are left out of the tab's count. GetMoHuaBossTabRemind
    // judges those one by one against the bag.
    if (!row->enterConsume.empty() || row->enterHasItemId != 0) continue;
    auto alive = crossBossAliveStateMap.find(id);
    if (alive == crossBossAliveStateMap.end() || !alive->second || info.fightNum <= 0) continue;
    if (IsCanEnterArea(row->sceneId)) return 1;
  }
  return 0;
}

namespace {
// Some boss of the server type asks no more than the score (read straight from the rows: the
// count runs often and makes no lists).
bool AnyBossWithin(int server_type, int score) {
  // Type 0 is what XianYuServerType gives for an unknown tab, so it must match no boss.
  if (!QunXiongBossConfig || server_type == 0) return false;
  for (const QunXiongBossRow& r : QunXiongBossConfig->bossList)
    if (r.bossType == server_type && score >= r.qunXiongScore.value) return true;
  return false;
}
}  // namespace

bool BossData::GetQunXiongBossRemindNumByType(int t) const {
  // For these bosses t is also the server type, hence the bound of 1 to 4 before it is used for
  // the tries and the rows.
  if (t < 1 || t > 4 || GetQunXiongBossFightTime(t) <= 0) return false;
  return AnyBossWithin(t, GetQunXiongEquipScore(t));
}

bool BossData::GetXianYuBossRemindNumByType(int t) const {
  // No range check on t is needed here: an unknown t maps to server type 0, which gives 0 tries
  // and ends here.
  if (GetXianYuBossFightTime(t) <= 0) return false;
  return AnyBossWithin(XianYuServerType(t), GetXianYuEquipScore(t));
}

bool BossData::GetDaQianTabBossRemindNum(int group_index) const {
  if (!IsOpenDaQianTab(group_index)) return false;
  const BossGroupText* group = At(GetBossGroupText("DaQianBossGroup"), group_index);
  if (!group) return false;
  for (const BossGroupChild& c : group->child)
    for (int id : c.bossIds) {
      auto it = crossBossInfo.find(id);
      // A record from the server, a config row, a met area condition and a fight left are all
      // needed. The alive state is not part of this test, unlike for the MoHua bosses.
      if (it != crossBossInfo.end() && GetCrossBossConfig(id) && CrossAreaHolds(id) && it->second.fightNum > 0) return true;
    }
  return false;
}

// The first kind of requirement present decides alone: an item cost, then an item to hold, then
// the area conditions. A boss that costs 3 of an item is shown with 3 in the bag and not with 2,
// and its area conditions are not asked.
bool BossData::GetMoHuaBossTabRemind(int boss_id) const {
  const CrossBossRow* row = GetCrossBossConfig(boss_id);
  if (!row || row->crossBossType != CrossBossType::MoHua || crossBossAliveStateMap.empty()) return false;
  auto alive = crossBossAliveStateMap.find(boss_id);
  if (alive == crossBossAliveStateMap.end() || !alive->second || GetCrossBossFightCount(boss_id) <= 0) return false;
  // The first item of the cost is the one compared with the bag.
  if (!row->enterConsume.empty()) return BagCount(row->enterConsume.front().id) >= row->enterConsume.front().count;
  if (row->enterHasItemId != 0) return BagCount(row->enterHasItemId) >= 1;
  return IsCanEnterArea(row->sceneId);
}

bool BossData::GetChildrenRed(const BossGroupText& group) const {
  // A group without a tab of its own is not gated and goes straight to its bosses.
  if (group.tab && !TabOpen(*group.tab, true)) return false;
  return std::any_of(group.child.begin(), group.child.end(), [&](const BossGroupChild& c) { return GetMoHuaBossTabRemind(c.bossId); });
}

int BossData::GetCrossBossFirstBossId(int kind) const {
  const auto& rows = GetCrossBossCfg();
  // Walks the table from its end, so the id returned is that of the last row of the kind; 0 means
  // the kind has no row.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (it->crossBossType == kind) return it->bossId;
  return 0;
}

// The wing tab gives the real number of kills left. The YueLing and ShenXiao tabs give 1 or 0,
// judged by the fight count of one boss that stands for the whole kind.
int BossData::GetBossRemainCount(int tab_index) const {
  if (tab_index == TabIndex::Of("boss_wing")) return GetWingBossTime();
  int kind = 0;
  if (tab_index == TabIndex::Of("boss_yueling")) kind = CrossBossType::YueLingBoss;
  if (tab_index == TabIndex::Of("boss_shenxiao")) kind = CrossBossType::ShenXiaoBoss;
  if (kind == 0) return 0;
  return GetCrossBossFightCount(GetCrossBossFirstBossId(kind)) > 0 ? 1 : 0;
}

int BossData::ComputeTab(int tab) const {
  const int64_t level = Attr(OBJ_ATTR::CREATURE_LEVEL);
  if (tab == TabIndex::Of("boss_personal")) {
    const auto& list = GetPersonalBossList();
    const FuBenRow* fb = list.empty() ? nullptr : FuBenRowOf(list.front().fubenID);
    // The || binds tighter than the ?:, so either reason alone gives 0. The first boss's dungeon
    // level stands for the whole list.
    return GetPersonalBossTime() <= 0 || level < (fb ? fb->minLevel : 0) ? 0 : 1;
  }
  if (tab == TabIndex::Of("boss_shanhai")) {
    const auto& list = GetShanHaiBossList();
    return GetShanHaiBossTodayKillNum() <= 0 || level < (list.empty() ? 0 : list.front().needLevel) ? 0 : 1;
  }
  if (tab == TabIndex::Of("boss_world")) {
    const auto& list = GetWorldBossList();
    // Here killNum is taken as what is left. An empty list skips the area test.
    return worldBossInfo.killNum <= 0 || (!list.empty() && !IsCanEnterArea(list.front().sceneId)) ? 0 : 1;
  }
  if (tab == TabIndex::Of("boss_treasure")) return GetTreasureBossRemindNum();
  if (tab == TabIndex::Of("boss_shenshou")) return GetShenShouBossRemindNum();
  if (tab == TabIndex::Of("boss_qunxiong")) {
    if (!CanShow(ThreeCountriesView())) return 0;
    // Both bounds hold: types the server has sent no state for are skipped, and so are entries
    // past the fourth, which belong to other tabs.
    for (size_t i = 1; i <= qunXiongBossInfo.size() && i <= 4; ++i)
      if (TabOpen(static_cast<int>(i), true) && GetQunXiongBossRemindNumByType(static_cast<int>(i))) return 1;
    return 0;
  }
  if (tab == TabIndex::Of("boss_daqian")) {
    if (!CanShow(ThreeCountriesView())) return 0;
    const size_t n = GetBossGroupText("DaQianBossGroup").size();
    for (size_t g = 1; g <= n; ++g)
      if (GetDaQianTabBossRemindNum(static_cast<int>(g))) return 1;
    return 0;
  }
  if (tab == TabIndex::Of("boss_mohua")) return GetMoHuaBossRemindNum();
  if (tab == TabIndex::Of("boss_xianyu")) {
    const EquipData* equip = EquipData::Instance;
    // The equipment tab is one ahead of the type, so type 1 asks for the visibility of tab 2.
    for (int t = 1; t <= 3; ++t)
      if (GetXianYuBossRemindNumByType(t) && equip && equip->GetXianYuTabVisible(t + 1)) return 1;
    return 0;
  }
  if (tab == TabIndex::Of("boss_wing") || tab == TabIndex::Of("boss_yueling") || tab == TabIndex::Of("boss_shenxiao"))
    return GetBossRemainCount(tab);
  return 0;  // wild, history, rebirth and XianJin hold no reminder
}

// Computes the tabs afresh, stores each value and returns their sum. The sum mixes counts and
// masks: a treasure mask of 5 and a personal 1 give 6, so it shows that something is waiting
// rather than how many.
int BossData::GetRemindNum() {
  if (!remindMap) remindMap.emplace();
  int sum = 0;
  for (int tab : BossTabs()) {
    // A hidden tab is stored as 0, which replaces a value left from when it was visible.
    const int value = CanShow(BossViewName(), tab) ? ComputeTab(tab) : 0;
    (*remindMap)[tab] = value;
    sum += value;
  }
  return sum;
}

// Reads the stored value and computes nothing, so it is as recent as the last GetRemindNum; before
// the first one it is 0.
int BossData::GetRemindNumByTabIndex(int tab_index) const {
  if (!remindMap) return 0;
  auto it = remindMap->find(tab_index);
  return it == remindMap->end() ? 0 : it->second;
}
