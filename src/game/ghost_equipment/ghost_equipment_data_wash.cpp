// The wash (infuse) of worn ghost equipment and the suit texts of the item tip.
#include <algorithm>

#include "base/bits.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/common/common_data_manager.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "runtime/models/role_data.h"
#include "runtime/models/skill_data.h"

namespace {

// Bits from..to (0-based, inclusive) of the word's low 32 bits as a number.
int BitsOf(uint32_t word, int from, int to) {
  int v = 0;
  // Goes from the highest bit down, doubling v before adding the next bit. GetBitByIndex counts
  // bits from 1, hence b + 1. For bits 0 to 7 with only bits 0 and 1 set, v stays 0 until bit 1,
  // then becomes 1 and 3.
  for (int b = to; b >= from; --b) v = v * 2 + bit::GetBitByIndex(word, b + 1);
  return v;
}

int64_t WashHeld(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

int64_t RoleProf() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0; }

// The attribute {type, value} reduced to the role's profession and formatted: (name, value).
std::vector<std::pair<std::string, std::string>> FormatOwnAttr(int type, int64_t value) {
  const int64_t prof = RoleProf();
  // The filter can leave nothing, and the function then returns an empty list; callers must not
  // take a first element for granted.
  std::vector<ItemStaticAttr> kept = CommonDataManager::ExceptLocalJobAttr({{type, value}}, static_cast<int>(prof));
  AttrListF list;
  for (const ItemStaticAttr& a : kept) list.push_back({a.type, static_cast<double>(a.value), {}});
  std::vector<std::pair<std::string, std::string>> out;
  for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(list, prof)) out.emplace_back(r.type_str, r.value_str);
  return out;
}

}  // namespace

// Unpacks one number into three parts: bits 0 to 7, bits 8 to 15 and everything above. 6554883 is
// 100 * 65536 + 5 * 256 + 3 and gives {3, 5, 100}. The last part is shifted from the full 64-bit
// number, not from the low word, so large values are not cut. Zero or a negative number gives the
// default word.
GhostEquipmentData::WashWord GhostEquipmentData::GetXiLingAttrByNumberVal(int64_t packed) {
  if (packed <= 0) return {};
  const auto low = static_cast<uint32_t>(packed & 0xffffffff);
  return {BitsOf(low, 0, 7), BitsOf(low, 8, 15), packed >> 16};
}

AttrListF GhostEquipmentData::GetGhostEquipXlLingAttr(int type, int, int64_t value) {
  return {{type, static_cast<double>(value), {}}};
}

// GhostWashRange takes the prefix first, then pos and type, while this method takes the prefix
// last. All three are int here, so keep the order in mind when changing the call. Without the
// table the range is {0, 0}.
std::pair<int, int> GhostEquipmentData::GetGhostEquipXlLingAttrRange(int pos, int type, int prefix, int64_t) {
  if (!godDemonWashConfig) return {0, 0};
  return GhostWashRange(*godDemonWashConfig, prefix, pos, type);
}

std::string GhostEquipmentData::GetGhostAttrDesc(int type, int prefix, int64_t value) {
  if (!Language::Instance) return {};
  const std::vector<std::string> names = Language::Instance->List("GhostEquipment", "SuitNameList");
  // Prefixes count from 1. One outside the name list gives an empty name, and the description is
  // still written.
  const std::string prefix_name =
      prefix >= 1 && prefix <= static_cast<int>(names.size()) ? names[static_cast<size_t>(prefix - 1)] : "";
  std::string out;
  for (const AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(GetGhostEquipXlLingAttr(type, prefix, value))) {
    if (!out.empty()) out += "\n";
    out += Language::Instance->Format("GhostEquipment", "AttrDesc", prefix_name, r.type_str, r.value_str);
  }
  return out;
}

// Returns the first wash kind whose infuse cost the bag covers. The fallback of 1 is also the
// answer when no kind is affordable or the table is missing, so a 1 does not prove that the cost
// is covered.
int GhostEquipmentData::GetSelectZhuLingConsume() {
  if (godDemonWashConfig)
    for (int kind = 1; kind <= static_cast<int>(godDemonWashConfig->washCfg.size()); ++kind)
      if (const ConsumeEntry* cost = GhostInfuseCost(*godDemonWashConfig, kind); cost && cost->count <= WashHeld(cost->id))
        return kind;
  return 1;
}

const std::set<int>& GhostEquipmentData::GetGhostEquipWashCfg() {
  // Built once, on the first call that finds the table loaded. A call made earlier returns the
  // empty set and stores nothing, so a later call can still build it. Both returns refer to
  // objects that outlive the call, which the reference result needs.
  if (!wash_item_cfg_ && godDemonWashConfig) {
    std::set<int> ids;
    // Both cost lists: a bag change of either stone may light or put out the wash reminder.
    for (const GodDemonWashRow& row : godDemonWashConfig->washCfg) {
      for (const ConsumeEntry& c : row.washConsumes) ids.insert(c.id);
      for (const ConsumeEntry& c : row.zhulinConsumes) ids.insert(c.id);
    }
    wash_item_cfg_ = std::move(ids);
  }
  static const std::set<int> kNone;
  return wash_item_cfg_ ? *wash_item_cfg_ : kNone;
}

// A worn piece never infused can only be infused: the reminder asks for an infuse cost the bag
// covers (held count at least the cost's).
int GhostEquipmentData::GetGhostEquipWashRemind(int group) const {
  if (!EquipData::Instance || !godDemonWashConfig) return 0;
  bool never_infused = false;
  // Looks through the eight positions of the group and stops at the first piece that has an item
  // and a smith_1 of 0. An empty position does not count as a piece to infuse.
  for (int p = 1; p <= 8 && !never_infused; ++p) {
    const ItemRecord* worn = EquipData::Instance->GetGridData(WornPos(group, p));
    never_infused = worn && worn->item_id > 0 && worn->smith_1 == 0;
  }
  if (!never_infused) return 0;
  for (int kind = 1; kind <= static_cast<int>(godDemonWashConfig->washCfg.size()); ++kind)
    if (const ConsumeEntry* cost = GhostInfuseCost(*godDemonWashConfig, kind); cost && WashHeld(cost->id) >= cost->count)
      return 1;
  return 0;
}

// A 0 or 1 flag over the groups, counted from 1; the search ends at the first group with a
// reminder.
int GhostEquipmentData::GetAllGhostEquipWashRemind() const {
  const int groups = godDemonConfig ? static_cast<int>(godDemonConfig->godDemonBasicInfo.size()) : 0;
  for (int g = 1; g <= groups; ++g)
    if (GetGhostEquipWashRemind(g) == 1) return 1;
  return 0;
}

// ---- suit texts

std::vector<GhostEquipmentData::SuitTipEntry> GhostEquipmentData::FormatGhostSuitAtt(const std::vector<SuitRow>& rows) {
  // Holds pointers into the caller's rows, so it must not outlive this call. Rows sharing a need
  // stay together in their original order.
  std::map<int, std::vector<const SuitRow*>> by_need;
  int highest = 0;
  for (const SuitRow& r : rows) {
    // Needs 2, 4, 3, 6 keep 2, 4 and 6; the 3 comes after the 4 and is dropped. The rows must
    // therefore arrive in ascending order of need to be kept in full.
    if (r.need < highest) continue;  // a row going back to a lower need is skipped
    highest = r.need;
    by_need[r.need].push_back(&r);
  }
  std::vector<SuitTipEntry> out;
  for (int need = 1; need <= highest; ++need) {
    auto it = by_need.find(need);
    if (it == by_need.end()) continue;
    for (const SuitRow* r : it->second) {
      // Only type 1 rows become entries here. GetGhostSuitAtt is the counterpart: it gives nothing
      // for type 1 and words the other types.
      if (r->type != 1) continue;
      // One suit row can yield several entries, or none when the profession filter leaves nothing.
      for (const auto& [name, value] : FormatOwnAttr(r->param1, r->param2)) {
        SuitTipEntry e;
        e.need = need;
        e.label.push_back(Language::Instance ? Language::Instance->Format("EquipTip", "SuitAttribute", name, value) : "");
        out.push_back(std::move(e));
      }
    }
  }
  return out;
}

std::string GhostEquipmentData::GetGhostSuitAtt(const SuitRow& row) {
  if (!Language::Instance) return {};
  const std::vector<std::string> texts = Language::Instance->List("GhostEquipment", "SuitEffectDesc");
  // Types count from 1, so this check has to come before the read at type - 1. It also turns away
  // types the language list has no text for.
  if (row.type < 1 || row.type > static_cast<int>(texts.size())) return {};
  const std::string& text = texts[static_cast<size_t>(row.type - 1)];
  switch (row.type) {
    case 1:
      return {};
    case 2:
    case 3:
      // The parameter is divided by 100 before it goes into the text: 1500 is shown as 15.
      return FormatText(text, row.param1 / 100);
    case 4:
      return FormatText(text, row.param1);
    case 5:
      return FormatText(text);
    case 6:
    case 7: {
      const SkillCfg* skill = SkillData::GetSkillCfg(row.param1);
      // A skill missing from the configuration leaves an empty name; the rest of the text is still
      // produced.
      return FormatText(text, skill ? skill->name : std::string(), row.param2 / 100);
    }
    case 8: {
      auto rows = FormatOwnAttr(row.param1, row.param2);
      // The text takes one name and one value, so only the first formatted attribute is used, and
      // an empty result gives no text.
      return rows.empty() ? std::string() : FormatText(text, rows.front().first, rows.front().second);
    }
    default:
      return {};
  }
}
