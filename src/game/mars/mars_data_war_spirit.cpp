// MarsData: the war spirit. Its level and skill cooldown are the role's secondary attributes and
// its six life stones are worn equipment, so every question here reads them afresh.
#include <algorithm>

#include "base/log.h"
#include "config/server/equip_piece.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/mars/mars_data.h"
#include "game/role/role_skin_skill_tips.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/role_data.h"

namespace {

constexpr int kLifeStoneSlots = 6;
// The worn-stone level's ceiling.
constexpr int kSuitLevelCap = 100;
// Skill 1 is described up to level 10, skills 2 and 3 up to level 20.
constexpr int kSkillOneTop = 10;
constexpr int kSkillTop = 20;

const WarriorSpiritLevelTable* Levels() {
  return WarriorSpiritConfig ? &WarriorSpiritConfig->WarriorSpiritLevelConfig : nullptr;
}

template <class T>
const T* Nth(const std::vector<T>& v, int n) {
  // Table levels count from 1: n = 1 is the first element, while 0 and anything past the end give
  // null. The pointer refers into the vector, so it must not outlive the table.
  return n >= 1 && n <= static_cast<int>(v.size()) ? &v[static_cast<size_t>(n - 1)] : nullptr;
}

std::string Txt(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

}  // namespace

std::vector<AttrShowNextRow> PairAttrRows(const AttrShowList& cur, const std::optional<AttrShowList>& next) {
  std::vector<AttrShowNextRow> out;
  out.reserve(cur.size());
  for (size_t i = 0; i < cur.size(); ++i) {
    AttrShowNextRow p{cur[i], std::nullopt};
    // Rows are matched by position, not by attribute type, so both lists need the same order. With
    // three current rows and two next rows, the third stays without a next value; surplus next
    // rows are ignored.
    if (next && i < next->size()) p.next_attr = (*next)[i];
    out.push_back(std::move(p));
  }
  return out;
}

std::vector<AttrShowNextRow> FliteMarsAttrByJob(std::vector<AttrShowNextRow> rows, std::optional<int64_t> prof) {
  // Filtering comes after pairing, so a removed row takes its next value with it and the remaining
  // pairs stay aligned.
  std::erase_if(rows, [&](const AttrShowNextRow& r) { return !RoleAttrFormat::IsMarsAttrForJob(r.attr.job, prof); });
  return rows;
}

namespace {

// The display rows of a level table: level 0 shows level 1 at zero; the next level beside it
// while it exists.
std::vector<AttrShowNextRow> LevelRows(const std::vector<AttrList>& table, int level, int max_level) {
  AttrListF cur;
  // With a maximum of 50, level 0 pairs a zeroed row 1 with the real row 1, level 20 pairs row 20
  // with row 21, and level 50 has no next value. A level above the maximum is clamped to the last
  // row.
  if (level <= 0) {
    if (const AttrList* first = Nth(table, 1)) cur = RoleAttrFormat::SetZeroAttrList(RoleAttrFormat::ToAttrListF(*first));
  } else if (const AttrList* row = Nth(table, std::min(level, max_level))) {
    cur = RoleAttrFormat::ToAttrListF(*row);
  }
  std::optional<AttrShowList> next;
  if (level + 1 <= max_level)
    if (const AttrList* row = Nth(table, level + 1))
      next = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(*row));
  return PairAttrRows(RoleAttrFormat::FormatRoleAttrStr(cur), next);
}

}  // namespace

int MarsData::GetZhanLingLevel() {
  return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV)) : 0;
}

// The number of cost rows defines the maximum level, and the attribute tables are read up to that
// same limit.
int MarsData::GetZhanLingMaxLevel() { return Levels() ? static_cast<int>(Levels()->consumes.size()) : 0; }

double MarsData::GetZhanLingCdTime() {
  const int64_t end =
      RoleData::Instance ? RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_FIGHT_GOD_APPENDAGE_CD) : 0;
  // The attribute holds the end time, so the result is the time remaining and is zero or negative
  // once the cooldown has passed.
  return static_cast<double>(end) - TimeCtrl::GetServerMiniTime();
}

const ConsumeList* MarsData::GetWarriorSpiritLevelCost(int level) {
  return Levels() ? Nth(Levels()->consumes, level) : nullptr;
}

const AttrList* MarsData::GetWarriorSpiritFightGodAttr(int level) {
  return Levels() ? Nth(Levels()->fightGodAttr, level) : nullptr;
}

const AttrList* MarsData::GetWarriorSpiritActorAttr(int level) {
  return Levels() ? Nth(Levels()->actorAttr, level) : nullptr;
}

std::vector<AttrShowNextRow> MarsData::GetWarriorSpiritFightAttrShow(int level) {
  if (!Levels()) return {};
  return LevelRows(Levels()->fightGodAttr, level, GetZhanLingMaxLevel());
}

std::vector<AttrShowNextRow> MarsData::GetWarriorSpiritActorAttrShow(int level) {
  if (!Levels()) return {};
  return LevelRows(Levels()->actorAttr, level, GetZhanLingMaxLevel());
}

std::pair<int, int> MarsData::GetZhanLingLifeStoneLevel(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  // A pair of -1 marks an id that has no config or is not a war spirit item. A real stone without
  // a level condition also reports level -1, but keeps its nGodDemonType.
  if (!cfg || cfg->type != ItemType::itWarriorSpirit) return {-1, -1};
  const std::optional<int32_t> level = FirstCondition(*cfg, UseCondition::ucLevel);
  return {level ? *level : -1, cfg->nGodDemonType};
}

int MarsData::GetZhanlingLifeStoneSuitLevel() {
  // The result is the lowest level among the six stones, starting from the cap: levels 40, 50, 40,
  // 60, 70 and 40 give 40, and six stones of 120 give 100. One empty slot brings it down to 0. It
  // can still become -1 when a worn item has no readable level.
  int value = kSuitLevelCap;
  for (int n = 1; n <= kLifeStoneSlots; ++n) {
    const ItemRecord* worn =
        EquipData::Instance ? EquipData::Instance->GetGridData(EquipIndex::itWarriorSpiritPosOne + n - 1) : nullptr;
    if (!worn) {
      value = 0;
      continue;
    }
    const int item_level = GetZhanLingLifeStoneLevel(worn->item_id).first;
    if (item_level <= value) value = item_level;
  }
  return value;
}

int MarsData::GetZhanlingSkillOneLevel() {
  if (!Levels()) return 0;
  const int level = GetZhanLingLevel();
  int reached = 0;
  const auto& rows = Levels()->warriorSpiritAppendSkillLevels;
  for (size_t k = 0; k < rows.size(); ++k) {
    // Counts the leading rows whose nLevel has been reached, which relies on nLevel rising down
    // the table. With rows at 10, 20 and 30, a spirit level of 25 gives skill level 2.
    if (rows[k].nLevel > level) break;
    reached = static_cast<int>(k) + 1;
  }
  return reached;
}

int MarsData::GetZhanlingSkillLevelByType(int skill_type) {
  // Turns the skill type into a position from 1 to 3. Skill 1 follows the spirit's own level,
  // while skills 2 and 3 share the level of the worn stones, where max turns a -1 into 0.
  const int index = skill_type - RoleSkinSkillTips::SkillType::ZhanlingBegin + 1;
  if (index == 1) return GetZhanlingSkillOneLevel();
  if (index == 2 || index == 3) return std::max(0, GetZhanlingLifeStoneSuitLevel());
  return 0;
}

std::optional<ZhanlingSkillText> MarsData::GetZhanlingSkillDesc(int skill_type, std::optional<int> level, bool is_next) {
  if (!level) return std::nullopt;
  const int i = skill_type - RoleSkinSkillTips::SkillType::ZhanlingBegin + 1;
  if (i < 1 || i > 3) return std::nullopt;
  const int top = i == 1 ? kSkillOneTop : kSkillTop;
  ZhanlingSkillText out;
  out.title = Txt({"Mars", "ZhanlingBuffTitle", i});
  // A level equal to the top is still described normally; only one beyond it, such as 11 for skill
  // 1, gets the maximum-level text and past_top.
  if (*level > top) {
    out.past_top = true;
    out.desc = Txt({"Role", "MaxLv"});
    return out;
  }
  // The threshold values serve twice: they are compared with the level, and they are the last key
  // of the description and requirement texts. Both searches below expect them in ascending order.
  std::vector<int64_t> thresholds;
  if (Language::Instance)
    if (TextNode::Ptr t = Language::Instance->FindAt({"Mars", "zhanlingSkilChange", i}))
      for (size_t k = 1; k <= t->Count(); ++k)
        if (TextNode::Ptr v = t->Child(static_cast<int64_t>(k))) thresholds.push_back(v->Int());
  auto texts_of = [&](int64_t t) {
    out.desc = Txt({"Mars", "ZhanlingSkillDesc", i, t});
    out.need = Txt({"Mars", "ZhanlingSkillActNeed", i, t});
  };
  if (is_next) {
    // Picks the first threshold at or above the level: with 0, 5 and 10, level 6 selects 10. When
    // no threshold is that high, t stays 0 and the texts are looked up under key 0.
    int64_t t = 0;
    for (int64_t v : thresholds)
      if (v >= *level) {
        t = v;
        break;
      }
    texts_of(t);
    return out;
  }
  // The comparison includes equality, so a level exactly on the first threshold still reads as not
  // activated. Past it, the highest threshold not above the level is used: with 0, 5 and 10, level
  // 7 selects 5.
  if (thresholds.empty() || *level <= thresholds.front()) {
    out.desc = Txt({"Common", "NoActivate"});
    return out;
  }
  int64_t t = thresholds.front();
  for (int64_t v : thresholds) {
    if (v > *level) break;
    t = v;
  }
  texts_of(t);
  return out;
}

int MarsData::GetMarsZhanlingRenmind() {
  // At the maximum level there is no cost row for the next one, so the null check also keeps the
  // reminder off there. Only the first cost entry is compared with the bag, and holding exactly
  // the required count is enough.
  const ConsumeList* cost = GetWarriorSpiritLevelCost(GetZhanLingLevel() + 1);
  if (!cost || cost->empty()) return 0;
  const ConsumeEntry& first = cost->front();
  const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(first.id) : 0;
  return held >= first.count ? 1 : 0;
}
