/*
 * Works out, for the attack and the defence kind, which step the role wears, what the next one
 * costs and whether the kind can act now. The worn item comes from the equipment model, and its id
 * is looked up in an index of the config chain for the role's profession and sex. The step found
 * there supplies the next id, level and cost, which CanActNum compares with the soul points. For
 * an empty slot it compares held activation items instead. Only the chain indexes are kept between
 * calls.
 */
#include "game/holy_clothes/holy_clothes_data.h"

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "runtime/models/role_data.h"

namespace {

int64_t RoleAttr(OBJ_ATTR key, int64_t fallback) {
  return RoleData::Instance ? RoleData::Instance->GetAttr(key) : fallback;
}

}  // namespace

HolyClothesData::HolyClothesData() : Singleton(this, "[HolyClothesData] attempt to create singleton twice!") {}

// An unknown kind gives -1, which GetMindIsActivityByType and CanActNum both test before going on.
int HolyClothesData::SlotOf(int kind) {
  if (kind == MindType::AttackMind) return EquipIndex::MindAtack;
  if (kind == MindType::DenfenseMind) return EquipIndex::MindDefense;
  return -1;
}

const ItemRecord* HolyClothesData::GetMindIsActivityByType(int kind) {
  const int slot = SlotOf(kind);
  return slot >= 0 && EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr;
}

const GodSoulChains* HolyClothesData::GetMindCfg(int kind) {
  const GodSoulAwakeTable* t = GodSoulAwakeCfg.get();
  if (!t) return nullptr;
  if (kind == MindType::AttackMind) return &t->WuSoul;
  if (kind == MindType::DenfenseMind) return &t->DefenseSoul;
  return nullptr;
}

// Professions count from 1 and sexes from 0: profession 2 with sex 1 reads element 1, then element
// 1. A value outside the table gives null and not a neighbouring chain.
const GodSoulChain* HolyClothesData::Chain(int kind) const {
  const GodSoulChains* chains = GetMindCfg(kind);
  if (!chains) return nullptr;
  // Without a role model: profession 1, sex 0.
  const int64_t prof = RoleData::Instance ? RoleAttr(OBJ_ATTR::ACTOR_PROF, 1) : 1;
  const int64_t sex = RoleData::Instance ? RoleAttr(OBJ_ATTR::ACTOR_SEX, 0) : 0;
  if (prof < 1 || static_cast<size_t>(prof) > chains->size()) return nullptr;
  const auto& by_sex = (*chains)[static_cast<size_t>(prof - 1)];
  if (sex < 0 || static_cast<size_t>(sex) >= by_sex.size()) return nullptr;
  return &by_sex[static_cast<size_t>(sex)];
}

// Built from the chain found at a kind's first lookup and kept from then on, empty if there was no
// chain. Adding another kind to the map does not move existing entries, so references and step
// pointers handed out earlier stay valid.
const std::map<int, GodSoulStep>& HolyClothesData::Index(int kind) const {
  auto it = curConfig.find(kind);
  if (it != curConfig.end()) return it->second;
  std::map<int, GodSoulStep>& index = curConfig[kind];
  if (const GodSoulChain* chain = Chain(kind))
    for (const GodSoulStep& s : *chain) index.emplace(s.nowId, s);
  return index;
}

int HolyClothesData::GetMindFirstId(int kind) const {
  const GodSoulChain* chain = Chain(kind);
  return chain && !chain->empty() ? chain->front().firstID.value_or(0) : 0;
}

// The join between equipment and config: a worn item is a step when its item id equals that step's
// nowId.
const GodSoulStep* HolyClothesData::GetCosumeValue(int kind) const {
  const ItemRecord* worn = GetMindIsActivityByType(kind);
  if (!worn) return nullptr;
  const std::map<int, GodSoulStep>& index = Index(kind);
  auto it = index.find(worn->item_id);
  return it == index.end() ? nullptr : &it->second;
}

// The star belongs to the worn step, not to the next one. A next id of 0 means there is nothing to
// upgrade to, or no known step is worn.
std::pair<int, int> HolyClothesData::GetMindNextId(int kind) const {
  const GodSoulStep* s = GetCosumeValue(kind);
  return s ? std::pair<int, int>{s->nextLevelId.value_or(0), s->star} : std::pair<int, int>{0, 0};
}

std::pair<int, int> HolyClothesData::GetMindLevel(int kind) const {
  const GodSoulStep* s = GetCosumeValue(kind);
  return s ? std::pair<int, int>{s->order, s->star} : std::pair<int, int>{0, 0};
}

// Only the first consume entry is read. No value means the cost is unknown, which is kept apart
// from a cost of 0 that any balance would cover.
std::optional<int64_t> HolyClothesData::GetUpgradeCost(int kind) const {
  const GodSoulStep* s = GetCosumeValue(kind);
  if (!s || s->consume.empty()) return std::nullopt;
  const LooseValue& count = s->consume.front().count;
  if (count.IsNil()) return std::nullopt;
  if (!count.IsNumber()) {
    DebugLog("[HolyClothesData] GodSoulAwakeCfg step " + std::to_string(s->nowId) + ": consume count \"" + count.AsText() +
             "\" is no number, skipped");
    return std::nullopt;
  }
  return count.AsInt();
}

// Returns a held number, not an id. For the attack kind the first item with any held decides and
// the counts are not added up: with 0 of 1463, 3 of 1464 and 2 of 1325 the result is 3.
int64_t HolyClothesData::GetCosumeItemId(int kind) {
  const ItemData* items = ItemData::Instance;
  if (!items) return 0;
  if (kind == MindType::AttackMind) {
    for (int id : kAttackItems)
      if (const int64_t n = items->GetItemNumInBagById(id); n > 0) return n;
    return 0;
  }
  if (kind == MindType::DenfenseMind) return items->GetItemNumInBagById(kDefenceItem);
  return 0;
}

bool HolyClothesData::IsCanActivationMind(std::optional<int> item_id) {
  const GodSoulAwakeTable* t = GodSoulAwakeCfg.get();
  if (!item_id || !t || !ItemData::Instance) return false;
  // The first activation entry naming this item decides; an item without an entry cannot activate
  // anything.
  for (const GodSoulActivation& a : t->activationConfig)
    if (a.needItemID == *item_id) return ItemData::Instance->GetItemNumInBagById(*item_id) >= a.needNum;
  return false;
}

int64_t HolyClothesData::GetSoul() { return RoleAttr(OBJ_ATTR::PROP_ACTOR_GOD_SOUL, 0); }

int HolyClothesData::CanActNum(int kind) const {
  // Unknown kinds must stop here, because GetActivationNeed treats every kind but attack as
  // defence.
  if (SlotOf(kind) < 0) return 0;
  // An empty slot depends on items alone: the defence kind needs 5, so 4 held gives 0 and 5 gives
  // 1.
  if (!GetMindIsActivityByType(kind)) return GetCosumeItemId(kind) >= GetActivationNeed(kind) ? 1 : 0;
  if (GetMindNextId(kind).first <= 0) return 0;
  const std::optional<int64_t> cost = GetUpgradeCost(kind);
  // An exact balance is enough: a cost of 300 with 300 soul points gives 1, with 299 it gives 0.
  // An unknown cost gives 0.
  return cost && GetSoul() >= *cost ? 1 : 0;
}
