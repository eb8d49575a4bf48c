/*
 * Joins the companion records last sent by the server with the config tables to answer what can be
 * shown, activated or fought with, and what the refining level, special attributes and used items
 * add. A companion has two identities: its PetConfig row number, counted from 1, which server
 * records carry as id, and its monster id, which conditions name; lookups translate between them.
 * A full list must arrive before updates, because an update edits just records already held. Most
 * answers are computed afresh on request, while the consume-item set is built once and kept.
 * Absent tables, rows or role data give null, zero or another fallback.
 */
#include "game/mars/mars_data.h"

#include <cmath>

#include "base/format.h"
#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/common/common_data_manager.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "runtime/models/role_data.h"

namespace {

// Without a role the value reads 0, so a condition that asks for more than 0 fails instead of
// dereferencing null.
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::string MarsText(std::string_view key) {
  return Language::Instance ? Language::Instance->Text("Mars", key) : std::string();
}

// Null while the table is absent, so callers test it before reading a row.
const PetExerciseBodyTable* Body() { return PetExerciseBodyConfig.get(); }

}  // namespace

MarsData::MarsData() : Singleton(this, "[MarsData] Attemp to create a singleton twice !") {}

MarsData::~MarsData() {
  lianti_level = 0;
  consumeItemids.clear();
  pet_skill_list.clear();
  tLiveStoneList.clear();
}

// ---------------------------------------------------------------------------------- tables

const PetConfigTable* MarsData::GetPetConfig() { return PetConfig.get(); }

// Row numbers start at 1, as GetMarsIndexById returns them. The result is null without the table
// or the row, and callers rely on that test.
const PetConfigRow* MarsData::GetPetConfigRow(int row) {
  const PetConfigTable* t = GetPetConfig();
  return t ? Nth(*t, row) : nullptr;
}

bool MarsData::IsMars(int monster_id) {
  const PetConfigTable* t = GetPetConfig();
  if (!t) return false;
  for (const PetConfigRow& r : *t)
    if (r.id == monster_id) return true;
  return false;
}

// ---------------------------------------------------------------------------------- roster

void MarsData::SetMarsList(const SCMarsList& msg) {
  // Kept beside the roster because the LOGIN condition compares against it.
  login_day = msg.login_day;
  pet_data_list = msg.mars_list;
  // A record with an unknown id is reported but stays in the list: CanActive and GetCanShowList
  // take a record's position as a row number, so dropping one would shift the rows of those after
  // it.
  for (const MarsInfo& m : pet_data_list)
    if (!GetPetConfigRow(m.id))
      ErrorLog("[MarsData] SCMarsList.mars_list: id ", m.id, " is no PetConfig row; it is kept but never shown");
}

// Changes state and fight count of the first record with that id. An id the roster lacks is
// ignored, so an update can't add a companion.
void MarsData::OnMarsUpdate(const SCMarsUpdate& msg) {
  for (MarsInfo& m : pet_data_list) {
    if (m.id != msg.id) continue;
    m.state = msg.state;
    m.fight_times = msg.fight_times;
    return;
  }
}

std::vector<MarsInfo> MarsData::GetCanShowList() const {
  std::vector<MarsInfo> out;
  for (size_t k = 0; k < pet_data_list.size(); ++k) {
    // Conditions come from the row at the record's position, so record k = 0 uses row 1. The id
    // check below is a separate lookup.
    const PetConfigRow* row = GetPetConfigRow(static_cast<int>(k + 1));
    if (!row || !row->cond) continue;
    // A record whose id names no row is kept but shown by no list.
    if (!GetPetConfigRow(pet_data_list[k].id)) continue;
    // Just the MARSID kind hides a companion, while the one it names is not activated. Unmet
    // level, VIP, login or gold conditions leave it visible, so the player can see what is needed.
    bool shown = true;
    for (const PetCondRow& c : *row->cond)
      if (c.type == Mars_cond_def::MARSID && GetMarsStateById(c.value) == Mars_state::NONE) shown = false;
    if (shown) out.push_back(pet_data_list[k]);
  }
  return out;
}

// Translates a monster id to a row number. Callers that must tell a miss from a real row 1 have to
// test the pointer, since both give 1.
std::pair<int, const PetConfigRow*> MarsData::GetMarsIndexById(int monster_id) {
  const PetConfigTable* t = GetPetConfig();
  if (t)
    for (size_t i = 0; i < t->size(); ++i)
      if ((*t)[i].id == monster_id) return {static_cast<int>(i + 1), &(*t)[i]};
  return {1, nullptr};
}

// Here index is the record's id, not its position in the list. A default record is returned when
// none matches.
MarsInfo MarsData::GetMarsDataByIndex(int index) const {
  for (const MarsInfo& m : pet_data_list)
    if (m.id == index) return m;
  return MarsInfo{};
}

int MarsData::GetMarsStateById(int monster_id) const {
  // The condition's monster id is turned into a row number first, because the records store row
  // numbers. An id without a row becomes 1 and so reads record 1's state.
  const int index = GetMarsIndexById(monster_id).first;
  for (const MarsInfo& m : pet_data_list)
    if (m.id == index) return m.state;
  return Mars_state::NONE;
}

// Each threshold is inclusive: a LEVEL condition of 30 holds from level 30 on. An unknown kind is
// false, which blocks an AND row and adds nothing to an OR row.
bool MarsData::CondHolds(const PetCondRow& c) const {
  switch (c.type) {
    case Mars_cond_def::LEVEL: return c.value <= RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
    case Mars_cond_def::VIP: return c.value <= RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
    case Mars_cond_def::LOGIN: return c.value <= login_day;
    case Mars_cond_def::YB: return c.value <= RoleAttr(OBJ_ATTR::ACTOR_GOLD);
    case Mars_cond_def::MARSID: return GetMarsStateById(c.value) != Mars_state::NONE;
    default: return false;
  }
}

bool MarsData::CanActive(int row_number) const {
  const PetConfigRow* row = GetPetConfigRow(row_number);
  if (!row || !row->cond) return false;
  // A row without a flag joins its conditions by OR. With an empty condition list OR gives false
  // and AND gives true; any other flag value gives false.
  const int flag = row->condFlag.value_or(Mars_flat::OR);
  if (flag == Mars_flat::OR) {
    for (const PetCondRow& c : *row->cond)
      if (CondHolds(c)) return true;
    return false;
  }
  if (flag == Mars_flat::AND) {
    for (const PetCondRow& c : *row->cond)
      if (!CondHolds(c)) return false;
    return true;
  }
  return false;
}

// The result is 1 or 0 rather than a count: the scan stops at the first inactive companion whose
// conditions hold.
int MarsData::HasActiveMars() const {
  for (size_t k = 0; k < pet_data_list.size(); ++k)
    if (pet_data_list[k].state == Mars_state::NONE && CanActive(static_cast<int>(k + 1))) return 1;
  return 0;
}

std::string MarsData::ShowLabelString(int row_number) const {
  const PetConfigRow* row = GetPetConfigRow(row_number);
  std::string out;
  if (!row) return out;
  // Uses the same OR default as CanActive, so the joining word agrees with the test that is
  // applied.
  const std::string joint = MarsText(row->condFlag.value_or(Mars_flat::OR) == Mars_flat::OR ? "Cond_Lb2" : "Cond_Lb3");
  bool first = true;
  for (const PetCondRow& c : row->cond ? *row->cond : std::vector<PetCondRow>{}) {
    std::string part;
    switch (c.type) {
      case Mars_cond_def::LEVEL: part = FormatText(MarsText("Cond_level"), c.value); break;
      case Mars_cond_def::YB: part = FormatText(MarsText("Cond_YB"), c.value); break;
      case Mars_cond_def::VIP: part = FormatText(MarsText("Cond_VIP"), c.value); break;
      case Mars_cond_def::LOGIN: part = FormatText(MarsText("Cond_login"), c.value); break;
      case Mars_cond_def::MARSID: {
        const PetConfigRow* other = GetMarsIndexById(c.value).second;
        part = FormatText(MarsText("Cond_ActName"), other ? other->name : std::string());
        break;
      }
      // Here continue moves on to the next condition, so an unknown kind adds neither text nor a
      // joining word.
      default: continue;
    }
    // The joining word goes before each part but the first, so two parts read as part, joint,
    // part, followed by the closing text.
    if (!first) out += joint;
    out += part;
    first = false;
  }
  return out + MarsText("Cond_Lb1");
}

// ---------------------------------------------------------------------------------- fight

bool MarsData::IsMarsFight() const {
  // The first shown companion stands for the whole roster here, as in SendMarsFight and
  // IsMarsFightFree. Even in state FIGHT it counts as not fighting while the cross-king battle
  // reports it resting.
  const std::vector<MarsInfo> shown = GetCanShowList();
  if (shown.empty() || shown.front().state != Mars_state::FIGHT) return false;
  return !(CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsMarsFightRest());
}

void MarsData::SendMarsFight() const {
  const std::vector<MarsInfo> shown = GetCanShowList();
  if (!shown.empty()) MarsCtrl::SetMarsState(shown.front().id, Mars_state::FIGHT);
}

std::pair<bool, int> MarsData::IsMarsFightFree() const {
  const std::vector<MarsInfo> shown = GetCanShowList();
  if (shown.empty()) return {true, 0};
  const PetConfigRow* row = GetPetConfigRow(shown.front().id);
  if (!row) return {true, 0};
  // With fightTimes 3, two fights used leave 1 and the next is free; three used leave 0, so the
  // answer is false with the row's price.
  if (row->fightTimes - shown.front().fight_times <= 0) return {false, row->moneyCount};
  return {true, 0};
}

// ---------------------------------------------------------------------------------- refining rows

int MarsData::GetMaxLevel() { return Body() ? static_cast<int>(Body()->ExerBodyCfg.size()) : 0; }

const AttrListF* MarsData::GetCurAttrCfg() const {
  if (!Body()) return nullptr;
  const ExerBodyRow* row = Nth(Body()->ExerBodyCfg, lianti_level);
  return row ? &row->petAttr : nullptr;
}

const AttrListF* MarsData::GetNextAttrCfg() const {
  if (!Body()) return nullptr;
  const int top = GetMaxLevel();
  // The next level is clamped to the last row: with 50 rows, level 49 and level 50 both give row
  // 50, so a caller at the top gets the current attributes again.
  const ExerBodyRow* row = Nth(Body()->ExerBodyCfg, lianti_level + 1 > top ? top : lianti_level + 1);
  return row ? &row->petAttr : nullptr;
}

int64_t MarsData::getCurZhanShenBat() const {
  const ExerBodyRow* row = Body() ? Nth(Body()->ExerBodyCfg, lianti_level) : nullptr;
  return row ? row->nBattlePower : 0;
}

int MarsData::GetCurModelId() const {
  const ExerBodyRow* row = Body() ? Nth(Body()->ExerBodyCfg, lianti_level) : nullptr;
  return row ? row->modelid : 1;
}

// Ten stars make a grade. Level 10 gives grade 1 star 10, level 11 gives grade 2 star 1, and level
// 25 gives grade 3 star 5. Level 0 is the exception, with grade 1 star 0.
std::pair<int, int> MarsData::GetGradeAndStar() const {
  const int level = lianti_level;
  int grade = (level + 9) / 10;
  if (grade == 0) grade = 1;
  int star = level % 10;
  // A multiple of ten is the full tenth star of its grade, not star 0 of the next; level 0 is left
  // out because it has no star.
  if (star == 0 && level != 0) star = 10;
  return {grade, star};
}

// ---------------------------------------------------------------------------------- special attributes

const std::vector<PetSpecialAttrRow>* MarsData::GetPetSpecialAttrCfgList() { return Body() ? &Body()->PetSpecialAttr : nullptr; }

bool MarsData::GetPetSpecialAttrState(int i) const {
  // Attribute i is stored in bit i - 1, so a role value of 5 (binary 101) has attributes 1 and 3
  // on. The range keeps the shift valid and leaves the sign bit unread.
  if (i < 1 || i > 63) return false;
  return ((RoleAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR) >> (i - 1)) & 1) == 1;
}

int64_t MarsData::countPetSpecialBat() const {
  int64_t sum = 0;
  if (const auto* rows = GetPetSpecialAttrCfgList())
    for (size_t i = 0; i < rows->size(); ++i)
      if (GetPetSpecialAttrState(static_cast<int>(i + 1))) sum += (*rows)[i].nBattlePower;
  return sum;
}

void MarsData::InsertSpecialAttr(MarsAttrRows& list) const {
  const std::vector<int> uses = getUseTime();
  // Covers just positions 2 and 3; position 1 is paralysis, which GetCurMaBiPercent totals.
  for (int i = 2; i <= 3; ++i) {
    const UseFightGodItemRow* god = getFightGodItemCfg(i);
    const PetSpecialAttrRow* special = Body() ? Nth(Body()->PetSpecialAttr, i) : nullptr;
    MarsSpecialAttrRow e;
    e.itemId = god ? god->itemId : 0;
    e.itemId_special = special ? special->itemId : 0;
    // Use counts are matched to items by position, and a list too short for the item counts as 0
    // uses.
    const int used = i <= static_cast<int>(uses.size()) ? uses[static_cast<size_t>(i - 1)] : 0;
    if (god && used > 0) e.value += god->txtValue * used;
    if (special && GetPetSpecialAttrState(i)) e.value += special->txtValue;
    // With a txtValue of 2 used three times and an active special of 5, the row shows 11. A total
    // of 0 adds no row.
    if (e.value > 0) list.emplace_back(e);
  }
}

const std::vector<UseFightGodItemRow>* MarsData::getFightGodCfg() { return Body() ? &Body()->UseFightGodItem : nullptr; }

const UseFightGodItemRow* MarsData::getFightGodItemCfg(int i) { return Body() ? Nth(Body()->UseFightGodItem, i) : nullptr; }

const std::vector<MarsFightGodUse>& MarsData::getMarsSkillList() const {
  // A static empty list gives the returned reference something lasting to refer to before the
  // first message has been stored.
  static const std::vector<MarsFightGodUse> kNone;
  return marsSkillList ? *marsSkillList : kNone;
}

std::vector<int> MarsData::getUseTime() const {
  std::vector<int> out;
  for (const MarsFightGodUse& u : getMarsSkillList()) out.push_back(u.useTime);
  return out;
}

int64_t MarsData::countFightItemBat() const {
  int64_t sum = 0;
  const std::vector<int> uses = getUseTime();
  // Use record i belongs to table row i; rows beyond the received records are multiplied by 0.
  if (const auto* rows = getFightGodCfg())
    for (size_t i = 0; i < rows->size(); ++i) sum += (*rows)[i].nBattlePower * (i < uses.size() ? uses[i] : 0);
  return sum;
}

std::optional<int> MarsData::getPetConfigMaBiIndex() {
  const auto* rows = GetPetSpecialAttrCfgList();
  if (!rows) return std::nullopt;
  for (size_t i = 0; i < rows->size(); ++i) {
    // The position is used twice: row 1 is tested at its entry 1, row 2 at its entry 2.
    // GetPetMaBiValue reads the value back by the same pairing.
    const AttrEntryF* e = Nth((*rows)[i].petAttr, static_cast<long long>(i + 1));
    if (e && e->type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd) return static_cast<int>(i + 1);
  }
  return std::nullopt;
}

double MarsData::GetPetMaBiValue() {
  const std::optional<int> i = getPetConfigMaBiIndex();
  if (!i) return 0;
  // The table pointer needs no test here, because an index is found only when the table exists.
  const PetSpecialAttrRow* row = Nth(*GetPetSpecialAttrCfgList(), *i);
  const AttrEntryF* e = row ? Nth(row->petAttr, *i) : nullptr;
  // The table holds a fraction and the result is a percentage, so 0.05 becomes 5. By contrast,
  // getLevelMaBi returns the fraction unchanged.
  return e ? e->value * 100 : 0;
}

double MarsData::getLevelMaBi(const AttrListF& list) {
  for (const AttrEntryF& e : list)
    if (e.type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd) return e.value;
  return 0;
}

double MarsData::GetCurMaBiPercent() const {
  // Before the first refining level the total is 0, whatever items, special attribute or buff the
  // role has.
  if (lianti_level <= 0) return 0;
  double sum = 0;
  if (GetPetSpecialAttrState(kMaBiSpecialIndex)) sum += GetPetMaBiValue();
  const std::vector<int> uses = getUseTime();
  const UseFightGodItemRow* first = getFightGodItemCfg(1);
  if (first && !uses.empty() && uses.front() > 0) sum += uses.front() * first->txtValue;
  if (const AttrListF* cur = GetCurAttrCfg())
    for (const AttrEntryF& e : *cur)
      // Rounded to a whole percent before it is added, and a hair up so 0.03 counts as 3.
      if (e.type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd) sum += std::floor(e.value * 100 + 1e-9);
  if (SandCitySupplyCtrl::Instance && SandCitySupplyCtrl::Instance->data->IsBuffWorking())
    sum += SandCitySupplyCtrl::Instance->data->GetBuffWorkingNum();
  return sum;
}

// ---------------------------------------------------------------------------------- appearance

const std::vector<PetExerBodyTagRow>* MarsData::GetModelCfg() {
  return Body() && Body()->petExerBodyTagInfo ? &*Body()->petExerBodyTagInfo : nullptr;
}

const std::vector<PetModelInfoRow>* MarsData::GetModelInfoCfg() { return Body() ? &Body()->petTagToModelInfo : nullptr; }

int MarsData::GetMarsActiveLv() { return Body() ? Body()->petActiveLevel : 0; }

// A missing table and a missing row differ: no tag makes GetModelInfoByTagValue skip its search,
// while tag 1 is looked up like any other.
std::optional<int> MarsData::GetModelTagValue(int grade) {
  const auto* rows = GetModelCfg();
  if (!rows) return std::nullopt;
  const PetExerBodyTagRow* row = Nth(*rows, grade);
  return row ? row->tagValue : 1;
}

PetModelInfoRow MarsData::GetModelInfo(int grade) { return GetModelInfoByTagValue(GetModelTagValue(grade)); }

PetModelInfoRow MarsData::GetModelInfoByTagValue(std::optional<int> tag) {
  // Works on a copy so that setting isRole doesn't touch the config table. The first record with
  // the tag wins.
  PetModelInfoRow row;
  if (tag && GetModelInfoCfg()) {
    for (const PetModelInfoRow& r : *GetModelInfoCfg()) {
      if (r.tagValue != *tag) continue;
      row = r;
      break;
    }
  }
  // Set after the search, so the default record gets the flag too.
  row.isRole = row.roleid > 0;
  return row;
}

std::optional<PetUnrealRow> MarsData::GetMagicMarsDataByItemID(int item_id) {
  if (!Body()) return std::nullopt;
  auto it = Body()->itemMap.find(item_id);
  if (it == Body()->itemMap.end()) return std::nullopt;
  // itemMap gives the illusion's position, which selects its level rows; an empty set must be
  // caught before front() is called.
  const std::vector<PetUnrealRow>* levels = Nth(Body()->PetUnrealCfg, it->second);
  if (!levels || levels->empty()) return std::nullopt;
  return levels->front();
}

// ---------------------------------------------------------------------------------- consume items

void MarsData::InitConsumeItemids() {
  // Clearing first lets the set be rebuilt without keeping old ids.
  consumeItemids.clear();
  if (const PetExerciseBodyTable* b = Body()) {
    // Just the first cost entry of a level is registered here, and likewise for illusions, divine
    // power and life-stone positions. An item listed second in those tables doesn't count by that
    // listing.
    for (const ExerBodyRow& row : b->ExerBodyCfg)
      if (!row.consumes.empty()) consumeItemids.insert(row.consumes.front().id);
    for (const auto& levels : b->PetUnrealCfg)
      for (const PetUnrealRow& row : levels)
        if (!row.consumes.empty()) consumeItemids.insert(row.consumes.front().id);
  }
  if (HolyBeastSysConfig)
    for (const auto& [id, mark] : HolyBeastSysConfig->clientShowItemList) consumeItemids.insert(id);
  if (DivineForceCfg)
    for (const auto& position : DivineForceCfg->consumesCfg)
      for (const ConsumeList& level : position)
        if (!level.empty()) consumeItemids.insert(level.front().id);
  // War-spirit level costs differ from the others: each entry of a level is registered, not just
  // the first.
  if (WarriorSpiritConfig)
    for (const ConsumeList& level : WarriorSpiritConfig->WarriorSpiritLevelConfig.consumes)
      for (const ConsumeEntry& e : level) consumeItemids.insert(e.id);
  if (WarriorSpiritConfig)
    for (const auto& position : WarriorSpiritConfig->LiftStonePosConfig)
      for (const LiftStonePosRow& level : position)
        if (!level.consumes.empty()) consumeItemids.insert(level.consumes.front().id);
  consumeItemids.insert(kFightGodConsumeItem);
  // Set even when some tables were absent, so later questions don't retry; items of a table that
  // appears afterwards need another InitConsumeItemids call.
  consume_built_ = true;
}

bool MarsData::IsConsumeItemChange(int item_id) {
  // Building on the first question means callers need no set-up call, but that first call does the
  // full pass over the tables.
  if (!consume_built_) InitConsumeItemids();
  return consumeItemids.count(item_id) > 0;
}
