/*
 * Holds the levels the server reports for the three tracks and answers the windows' questions
 * about them: power, attribute rows, next prices and reminders. Nearly every answer combines a
 * stored level with a config table fetched at the time of the call, so a missing table gives an
 * empty or neutral result instead of a failure. The star palace counts one running level across
 * chapters, and getXGType turns it into the chapter and position its table needs. Two lookups are
 * cached and rebuilt when the table object changes. Reminder methods reduce their checks to 0 or
 * 1.
 */
#include "game/chop_kill/chop_kill_data.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/core/table_list.h"
#include "config/server/demon_table.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/equip_valuation_table.h"
#include "config/server/star_palace_table.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/common_func.h"
#include "game/common/view_def.h"
#include "protocol/chop_kill_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

namespace {

// Valuation and attribute formatting both depend on the role's profession; 0 is used while there
// is no role model.
int64_t Prof() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0; }

// The owned amount of a currency by its award kind; a kind the currency map does not know reads
// 0 (its price is never met), logged once per kind.
int64_t Held(int32_t type) {
  if (!ItemData::Instance) return 0;
  const int64_t n = ItemData::Instance->GetItemNumInBagById(0, type);
  if (n == 0 && !ItemData::Instance->GetItemConfig(0, type)) {
    static std::vector<int32_t> logged;
    if (std::find(logged.begin(), logged.end(), type) == logged.end()) {
      logged.push_back(type);
      Log("[ChopKillData] a cost of currency kind ", type, " that the bag does not hold");
    }
  }
  return n;
}

// The battle power of a level's attributes, rounded down; level 0 has none.
template <class List>
int64_t Power(int32_t level, const List* attrs) {
  // The level is tested as well as the list, so level 0 gives 0 even if the lookup returned
  // attributes.
  if (level <= 0 || !attrs) return 0;
  const auto valuation = EquipValuation.get();
  return static_cast<int64_t>(std::floor(AttrListPower(valuation, Prof(), *attrs)));
}

// Puts each formatted row into an item of its own, so the windows get a list of items rather than
// bare rows.
ChopAttrItems Wrap(const AttrListF& list) {
  ChopAttrItems out;
  for (AttrShowRow& row : RoleAttrFormat::FormatRoleAttrStr(list, Prof())) out.push_back({std::move(row)});
  return out;
}
// A null list, meaning a level without a row, becomes an empty item list, so callers can pass a
// lookup result straight in.
ChopAttrItems Wrap(const AttrList* list) { return list ? Wrap(RoleAttrFormat::ToAttrListF(*list)) : ChopAttrItems{}; }

const FunOpenRow* FunOpenRowOf(const char* name) {
  if (!ConfigManager::Instance) return nullptr;
  // The static handle keeps the table alive after the return, since the result points into it. The
  // handle is replaced on every call, so the row should be used at once and not stored.
  static std::shared_ptr<const FunOpenTable> table;
  table = ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>();
  if (!table) return nullptr;
  auto it = table->funopen_list.find(name);
  return it == table->funopen_list.end() ? nullptr : &it->second;
}

// The role passes the row's level need, which the rows write as circle x 1000 + level.
bool MeetsRowLevel(const FunOpenRow* row) {
  // A feature without a row has no level requirement and counts as met.
  if (!row) return true;
  const RoleData* role = RoleData::Instance;
  const auto circle = static_cast<int32_t>(role ? role->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0);
  const auto level = static_cast<int32_t>(role ? role->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0);
  // A trigger_param of 2080, for example, asks for circle 2 and level 80. Without a role model
  // both values are 0.
  return MeetsLevelNeed(row->trigger_param, circle, level);
}

// The returned row belongs to the config table, so it is for immediate use, not for keeping. It is
// null when the table is not loaded.
const EliminateLevelRow* EliminateRow(int32_t level) {
  const auto t = EliminateConfig.get();
  return t ? Nth(t->LevelAttr, level) : nullptr;
}

const DemonLevelRow* DemonRow(int32_t level) {
  const auto t = DemonCfg.get();
  return t ? Nth(t->LevelLib, level) : nullptr;
}

const DemonSkillRow* DemonSkill(int skill) {
  const auto t = DemonCfg.get();
  return t ? Nth(t->SkillLib, skill) : nullptr;
}

ChopCostCheck Check(const ConsumeEntry* cost, int64_t owned) {
  if (!cost) return {};
  // Owning exactly the price is enough: 500 owned against a price of 500 passes, 499 does not.
  return {cost->count <= owned, cost->count};
}

// Whether the currency of that kind has a display item (the windows pass this as has_second).
bool HasDisplayItem(int32_t type) { return ItemData::Instance && ItemData::Instance->GetItemConfig(0, type); }

}  // namespace

// The two later tabs are gated by the open conditions of other view names: the star palace tab by
// its skill window's, the inner demon tab by ChopXinMoView's. The callback tests only for the star
// palace tab, so any other value, including no tab, takes the inner demon branch. A third gated
// tab would need its own case here.
ChopKillData::ChopKillData()
    : Singleton(this, "[ChopKillData] Attemp to create a singleton twice !"),
      tab_gate_(ViewName::ChopKillView, {"star_palace_view", "inner_demon_view"},
                [](const std::string&, std::optional<int> tab) {
                  const char* row = tab == TabIndex::star_palace_view ? ViewName::ChopXingGongSkillView : ViewName::ChopXinMoView;
                  return ViewManager::Instance ? ViewManager::Instance->CanShowUi(row) : CanShowResult{};
                }) {}

ChopKillData::~ChopKillData() {
  curLevel = 0;
  xg_level = 0;
}

std::pair<int32_t, int32_t> ChopKillData::GetGradeAndStar(int32_t level) { return EliminateGradeStar(level); }

// Groups the rows in pairs for a two-column display. Five rows become groups of 2, 2 and 1, and no
// rows give an empty result.
std::vector<std::vector<AttrShowRow>> ChopKillData::FormatCurAttrAgain(const AttrShowList& rows) {
  std::vector<std::vector<AttrShowRow>> out;
  for (size_t i = 0; i < rows.size(); i += 2) {
    out.emplace_back();
    out.back().push_back(rows[i]);
    if (i + 1 < rows.size()) out.back().push_back(rows[i + 1]);
  }
  return out;
}

// ---------------------------------------------------------------------------- eliminate

int32_t ChopKillData::GetCFGLength() const {
  const auto t = EliminateConfig.get();
  // Without a table the length is kNoTableLength, not 0, so callers should not take the result as
  // proof that rows exist.
  return t ? static_cast<int32_t>(t->LevelAttr.size()) : kNoTableLength;
}

int64_t ChopKillData::getPower(int32_t level) const {
  const auto t = EliminateConfig.get();
  if (level <= 0 || !t) return 0;
  const auto valuation = EquipValuation.get();
  const int64_t prof = Prof();
  // The callback gives the worth of one unit of an attribute kind for the role's profession. A
  // kind without a valuation row is worth 0.0 and adds nothing to the power.
  return EliminateFightPower(*t, level, [&](int32_t kind) {
    const EquipValuationRow* row = EquipValuationRowOf(valuation, prof, kind);
    return row ? row->unitVal : 0.0;
  });
}

ChopAttrItems ChopKillData::GetAttrShow(int32_t level) const {
  const EliminateLevelRow* row = EliminateRow(level);
  return Wrap(row ? &row->attr : nullptr);
}

// An empty result means that there is no next price, either because the table is missing or
// because the level has no further cost.
std::optional<int32_t> ChopKillData::getNextLevelMoneyType(int32_t level) const {
  const auto t = EliminateConfig.get();
  const ConsumeEntry* cost = t ? EliminateNextCost(*t, level) : nullptr;
  if (!cost) return std::nullopt;
  return cost->type;
}

ChopCostCheck ChopKillData::formatComsuseShow(int64_t owned, int32_t level) const {
  const auto t = EliminateConfig.get();
  return Check(t ? EliminateNextCost(*t, level) : nullptr, owned);
}

int ChopKillData::isEnoughMoney() const {
  // Without a view manager the tab counts as open.
  const bool allowed = !ViewManager::Instance ||
                       ViewManager::Instance->CanShowUi(ViewName::ChopKillView, TabIndex::chop_kill_view).allowed;
  const auto t = EliminateConfig.get();
  // With no table there is no price to check, so the reminder shows only for an open tab whose
  // track is still at level 0.
  if (!t) return allowed && curLevel <= 0 ? 1 : 0;
  const ConsumeEntry* cost = EliminateNextCost(*t, curLevel);
  // The held amount is looked up by the price's own currency kind; with no next price, 0 is passed
  // and the decision is left to EliminateRemind.
  return EliminateRemind(*t, curLevel, allowed, cost ? Held(cost->type) : 0) ? 1 : 0;
}

std::vector<EliminateQuickBuy> ChopKillData::getQuickBuyDataList() const {
  const auto t = EliminateConfig.get();
  return t ? t->QuicklyBuy : std::vector<EliminateQuickBuy>{};
}

std::vector<EliminateLink> ChopKillData::getTiaoZhuanCfg() const {
  const auto t = EliminateConfig.get();
  return t ? t->tiaozhan : std::vector<EliminateLink>{};
}

// ---------------------------------------------------------------------------- star palace

void ChopKillData::setXGInfo(const SCXingGongInfo& info) {
  int32_t sum = 0;
  // The message lists levels per chapter while the model keeps their sum. Entries of 10, 3 and -1
  // give 13, because a negative entry counts as 0.
  for (int32_t v : info.levelInfo) sum += std::max(v, 0);
  xg_level = sum;
  // At most kSkillCount entries are kept. A shorter list is not padded, so GetSkillLevel reports
  // the skills beyond it as unknown rather than as level 0.
  std::vector<int32_t> skills(info.skillInfo.begin(),
                              info.skillInfo.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(info.skillInfo.size(), kSkillCount)));
  xg_skill_info = std::move(skills);
}

// Walks the chapters, subtracting each length until the level fits. With chapters of 10 and 12
// levels, level 13 is chapter 2, position 3, and level 10 is still chapter 1, position 10. Called
// without a level it describes the level after the current one.
ChopXGType ChopKillData::getXGType(std::optional<int32_t> level) const {
  int32_t l = level.value_or(xg_level + 1);
  const auto t = StarPalaceCfg.get();
  if (t) {
    int32_t chapter = 1;
    for (const auto& c : t->LevelAttrLib) {
      const auto len = static_cast<int32_t>(c.size());
      if (l <= len) return {chapter, l};
      l -= len;
      ++chapter;
    }
  }
  // Reached without a table or past the last chapter. In the example above level 23 leaves 1 and
  // gives chapter 1, position 1, so a caller that must stop at the top has to compare with
  // getMaxXGLevel first.
  return {1, l};
}

int32_t ChopKillData::getMaxXGLevel() {
  auto t = StarPalaceCfg.get() ? std::shared_ptr<const StarPalaceTable>(StarPalaceCfg) : nullptr;
  // The cached maximum is tied to the table it was counted from. Holding that table as a shared
  // pointer also keeps its address from being reused, so the comparison reliably notices a reload.
  if (!maxXGlevel || max_for_ != t) {
    maxXGlevel = StarPalaceMaxLevel(t.get());
    max_for_ = std::move(t);
  }
  return *maxXGlevel;
}

std::pair<int32_t, int32_t> ChopKillData::GetXGGradeAndStar(int32_t level) {
  auto [grade, star] = GetGradeAndStar(level);
  if (grade > 12) grade = grade % 12 + 1;
  return {grade, star};
}

int64_t ChopKillData::getXGPower(int32_t level) const {
  const ChopXGType at = getXGType(level);
  // The position is worked out even for level 0, but Power then returns 0 without reading the
  // attributes.
  return Power(level, StarPalaceLevelAttrs(StarPalaceCfg.get(), at.chapter, at.position));
}

ChopAttrItems ChopKillData::GetXGAttrShow(int32_t level) const {
  if (level <= 0) return {};
  const ChopXGType at = getXGType(level);
  return Wrap(StarPalaceLevelAttrs(StarPalaceCfg.get(), at.chapter, at.position));
}

// The price of going from the given level to the next one, so a caller passes the current level
// and not the target. Only the first entry of the cost list is used. The pointer refers into the
// config table, and it is null when that level has no cost.
const ConsumeEntry* ChopKillData::XGNextCost(int32_t level) const {
  const ChopXGType at = getXGType(level + 1);
  const ConsumeList* list = StarPalaceLevelCost(StarPalaceCfg.get(), at.chapter, at.position);
  return list && !list->empty() ? &list->front() : nullptr;
}

std::optional<int32_t> ChopKillData::getXGNextLevelMoneyType(int32_t level) const {
  const ConsumeEntry* cost = XGNextCost(level);
  if (!cost) return std::nullopt;
  return cost->type;
}

ChopCostCheck ChopKillData::formatXGComsuseShow(int64_t owned, int32_t level) const {
  return Check(XGNextCost(level), owned);
}

const std::vector<int32_t>* ChopKillData::GetSkillNetInfo() const { return xg_skill_info ? &*xg_skill_info : nullptr; }

// Skills are numbered from 1 while the stored list starts at 0. An empty result means that the
// level is unknown, which callers must keep apart from a known level of 0.
std::optional<int32_t> ChopKillData::GetSkillLevel(int skill) const {
  if (!xg_skill_info || skill < 1 || skill > static_cast<int>(xg_skill_info->size())) return std::nullopt;
  return (*xg_skill_info)[static_cast<size_t>(skill - 1)];
}

// Looks up a skill's display row through an index by skill and level, built on first use. The
// index holds pointers into the table's Show list, so show_for_ must keep that table alive as long
// as the index is in use; a different table rebuilds it from scratch.
const StarPalaceShowRow* ChopKillData::ShowRow(int skill, int32_t level) {
  auto t = StarPalaceCfg.get() ? std::shared_ptr<const StarPalaceTable>(StarPalaceCfg) : nullptr;
  if (!t) return nullptr;
  if (show_for_ != t) {
    skillShowList.assign(kSkillCount, {});
    // Rows whose skill number lies outside 1 to kSkillCount are skipped, as they would index past
    // the list.
    for (const StarPalaceShowRow& r : t->Show)
      if (r.index >= 1 && r.index <= kSkillCount) skillShowList[static_cast<size_t>(r.index - 1)].emplace(r.Level, &r);
    show_for_ = std::move(t);
  }
  if (skill < 1 || skill > kSkillCount) return nullptr;
  const auto& by_level = skillShowList[static_cast<size_t>(skill - 1)];
  auto it = by_level.find(level);
  return it == by_level.end() ? nullptr : it->second;
}

const StarPalaceShowRow* ChopKillData::GetShowSkill(int skill, int32_t level) { return ShowRow(skill, level); }

std::optional<ChopStarSkillConfig> ChopKillData::GetSkillConfig(int skill, int32_t level) {
  const StarPalaceTable* t = StarPalaceCfg.get();
  const AttrList* attrs = StarPalaceSkillAttrs(t, skill, level);
  // The attributes decide whether a skill level exists. A missing display row or cost only leaves
  // those fields at their defaults, so an empty result can be read as no such level.
  if (level <= 0 || !attrs) return std::nullopt;
  ChopStarSkillConfig c;
  c.attr = *attrs;
  if (const StarPalaceShowRow* show = ShowRow(skill, level)) {
    c.name = show->name;
    c.desc = show->desc;
  }
  if (const ConsumeList* consumes = StarPalaceSkillCost(t, skill, level)) c.consumes = *consumes;
  c.level = level;
  return c;
}

bool ChopKillData::IsStarSkillItemId(int item_id) const {
  // Id 0 is ruled out first, so it can never match whatever the table lookup returns for a skill.
  if (item_id == 0) return false;
  const StarPalaceTable* t = StarPalaceCfg.get();
  for (int skill = 1; skill <= kSkillCount; ++skill)
    if (StarPalaceSkillItem(t, skill) == item_id) return true;
  return false;
}

int ChopKillData::GetOneSkillRemind(int skill) {
  const std::optional<int32_t> level = GetSkillLevel(skill);
  if (!level) return 0;
  // The price of the next level is the one that counts: a skill at level 0 is checked against
  // level 1. At the top level there is no next config, so the skill adds nothing.
  const std::optional<ChopStarSkillConfig> next = GetSkillConfig(skill, *level + 1);
  if (!next) return 0;
  return CommonFunc::IsSatisfyConsume(next->consumes).held ? 1 : 0;
}

int ChopKillData::getStarPalaceRemind() {
  // The role's level need is checked before any price, using the same row name that gates the star
  // palace tab.
  if (!MeetsRowLevel(FunOpenRowOf(ViewName::ChopXingGongSkillView))) return 0;
  int sum = 0;
  for (int skill = 1; skill <= kSkillCount; ++skill) sum += GetOneSkillRemind(skill);
  // The comparison with the maximum is needed because XGNextCost can return a chapter 1 price for
  // a level past the end.
  if (xg_level < getMaxXGLevel()) {
    if (const ConsumeEntry* cost = XGNextCost(xg_level); cost && Held(cost->type) >= cost->count) ++sum;
  }
  // The sum covers the skills and the palace level, but the reminder is only on or off: two
  // affordable skills and an affordable level make 3 and still return 1.
  return sum > 0 ? 1 : 0;
}

std::vector<StarPalaceQuickBuy> ChopKillData::getXGQuickBuyDataList() const {
  const auto t = StarPalaceCfg.get();
  return t ? t->QuicklyBuy : std::vector<StarPalaceQuickBuy>{};
}

std::vector<StarPalaceJumpRow> ChopKillData::getXGTiaoZhuanCfg() const {
  const auto t = StarPalaceCfg.get();
  return t ? t->Tiaozhuan : std::vector<StarPalaceJumpRow>{};
}

// ---------------------------------------------------------------------------- inner demon

int64_t ChopKillData::getXMPower(int32_t level) const {
  const DemonLevelRow* row = DemonRow(level);
  return Power(level, row ? &row->attrs : nullptr);
}

ChopAttrItems ChopKillData::GetXMAttrShow(int32_t level) const {
  const DemonLevelRow* row = DemonRow(level);
  return Wrap(row ? &row->attrs : nullptr);
}

int32_t ChopKillData::getMaxXMlevel() const {
  const auto t = DemonCfg.get();
  return t ? static_cast<int32_t>(t->LevelLib.size()) : 0;
}

// The next level's one or two currencies. A second type of 0 means there is only one price, and an
// empty result means that there is no next level or that it costs nothing.
std::optional<ChopXMMoneyTypes> ChopKillData::getXMNextLevelMoneyType(int32_t level) const {
  const DemonLevelRow* next = DemonRow(level + 1);
  if (!next || next->consume.empty()) return std::nullopt;
  return ChopXMMoneyTypes{next->consume[0].type, next->consume.size() > 1 ? next->consume[1].type : 0};
}

ChopXMCostCheck ChopKillData::formatXMComsuseShow(int64_t owned1, int32_t level, int64_t owned2, bool has_second) const {
  const DemonLevelRow* next = DemonRow(level + 1);
  if (!next || next->consume.empty()) return {};
  ChopXMCostCheck c;
  c.needed1 = next->consume[0].count;
  c.enough1 = c.needed1 <= owned1;
  // The second price applies only if the caller says its currency can be shown and the row has
  // one. With prices 500 and 20 and holdings 600 and 10, the first check passes and the second
  // fails; with has_second false the second passes.
  if (has_second && next->consume.size() > 1) {
    c.needed2 = next->consume[1].count;
    c.enough2 = c.needed2 <= owned2;
  } else {
    c.enough2 = true;
  }
  return c;
}

// A skill has no stored state: whether it is active is derived each time from its row and the
// current inner demon level.
bool ChopKillData::IsXinMoSkillActive(int skill) const {
  const DemonSkillRow* row = DemonSkill(skill);
  return row && DemonSkillActive(*row, GetXMLevel());
}

std::optional<ChopXMSkillConfig> ChopKillData::GetXMSkillConfig(int skill) const {
  const DemonSkillRow* row = DemonSkill(skill);
  if (!row) return std::nullopt;
  ChopXMSkillConfig c;
  c.attr = row->attrs;
  if (Language::Instance) {
    const std::vector<std::string> names = Language::Instance->List("ChopKill", "SkillName");
    // The names come from the language table, numbered from 1 like the skills. If the list is too
    // short the name stays empty while the attributes and the activation level are still filled
    // in.
    if (skill >= 1 && skill <= static_cast<int>(names.size())) c.name = names[static_cast<size_t>(skill - 1)];
  }
  c.activeLevel = row->demonLevel;
  return c;
}

ChopAttrItems ChopKillData::GetXMSkillAttrShow(int skill) const {
  const DemonSkillRow* row = DemonSkill(skill);
  return row ? Wrap(row->attrs) : ChopAttrItems{};
}

// Gathers what DemonUpgradeRemind needs: the open conditions, the next level's prices and the held
// amounts. Without a config row the level counts as met and no opening day is required. A missing
// next level or an empty price list ends the check with 0 before any amount is read.
int ChopKillData::GetChopXinMoRemind() const {
  const auto t = DemonCfg.get();
  if (!t) return 0;
  const FunOpenRow* row = FunOpenRowOf(ViewName::ChopXinMoView);
  DemonOpen open;
  open.level_met = MeetsRowLevel(row);
  open.open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  open.need_open_day = row ? row->open_day.value_or(0) : 0;
  const DemonLevelRow* next = DemonNextLevel(*t, GetXMLevel());
  if (!next || next->consume.empty()) return 0;
  // The second price counts only where its currency has a display item.
  const bool second = next->consume.size() > 1 && HasDisplayItem(next->consume[1].type);
  const int64_t first_held = Held(next->consume[0].type);
  // When the second price does not count, its amount is passed as 0 together with the false flag,
  // so that 0 is not meant as an empty purse.
  const int64_t second_held = second ? Held(next->consume[1].type) : 0;
  return DemonUpgradeRemind(*t, GetXMLevel(), open, first_held, second_held, second) ? 1 : 0;
}

std::vector<DemonQuickBuy> ChopKillData::getXMQuickBuyDataList() const {
  const auto t = DemonCfg.get();
  return t ? t->QuicklyBuy : std::vector<DemonQuickBuy>{};
}

std::vector<DemonLinkRow> ChopKillData::getXMTiaoZhuanCfg() const {
  const auto t = DemonCfg.get();
  return t ? t->LinkCfg : std::vector<DemonLinkRow>{};
}
