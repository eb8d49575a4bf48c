/*
 * Scores, filters, sums and scales attribute lists, unpacks the wash attributes of an equipment
 * record, and turns numbers into Chinese text or a digit label. The functions keep no state
 * between calls and return new lists or texts, leaving the caller's lists as they were. Only
 * GetAttrByJob looks outside its arguments, at the profession in RoleData. The packed words of a
 * record go through UnpackAttrWord, and the numerals are built from groups of four digits.
 */
#include "game/common/common_data_manager.h"

#include <algorithm>

#include "base/log.h"
#include "runtime/models/role_data.h"

// GetAttrSetScore multiplies by these: 100 of kind 5 and 5 of kind 9 score 100 * 1 + 5 * 10 = 150.
int64_t CommonDataManager::AttrWeight(int attr_type) {
  switch (attr_type) {
    case 5:
    case 7:
      return 1;
    case 9: case 11: case 13: case 15: case 17: case 19:
      return 10;
    case 21: case 23: case 25: case 27:
      return 8;
    default:
      return 0;
  }
}

std::vector<ItemStaticAttr> CommonDataManager::GetOneEquipWashAttr(const ItemRecord& record) {
  const int64_t words[] = {record.smith_1, record.smith_2, record.smith_3, record.smith_4, record.smith_5};
  std::vector<ItemStaticAttr> out;
  // Held to 0 to 5 because words has five places; a larger count in the record would read past the
  // array.
  const int n = record.smith_count < 0 ? 0 : (record.smith_count > 5 ? 5 : record.smith_count);
  for (int i = 0; i < n; ++i) {
    // An empty word is skipped but still uses up a place of smith_count: with a count of 3 and
    // smith_2 empty, the result holds smith_1 and smith_3. The sign byte is not passed on.
    if (words[i] <= 0) continue;
    const AttrWord w = UnpackAttrWord(words[i]);
    out.push_back({w.type, w.value});
  }
  return out;
}

CommonDataManager::AttrWord CommonDataManager::UnpackAttrWord(int64_t word) {
  if (word < 0) {
    DebugLog("[CommonDataManager] negative attribute word ", word, " read as an empty line");
    return {};
  }
  // For example 6553865 is 100 * 65536 + 1 * 256 + 9, which gives type 9, sign 1 and value 100.
  return {static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF), word >> 16};
}

std::vector<ItemStaticAttr> CommonDataManager::ExceptLocalJobAttr(const std::vector<ItemStaticAttr>& attrs, int prof) {
  using T = GAME_ATTRIBUTE_TYPE;
  // The attack pair of each profession.
  auto job_of = [](int type) {
    switch (type) {
      case T::PHYSICAL_ATTACK_MIN_ADD: case T::PHYSICAL_ATTACK_MAX_ADD: return 1;
      case T::MAGIC_ATTACK_MIN_ADD: case T::MAGIC_ATTACK_MAX_ADD: return 2;
      case T::WIZARD_ATTACK_MIN_ADD: case T::WIZARD_ATTACK_MAX_ADD: return 3;
      default: return 0;
    }
  };
  // Has to come before the filter: with a profession outside 1 to 3 no attack pair would match,
  // and the list would lose all of them.
  if (prof < 1 || prof > 3) return attrs;
  std::vector<ItemStaticAttr> out;
  for (const ItemStaticAttr& a : attrs) {
    const int job = job_of(a.type);
    if (job == 0 || job == prof) out.push_back(a);
  }
  return out;
}

AttrListF CommonDataManager::GetAttrByJob(const AttrListF& list) {
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  AttrListF out;
  for (const AttrEntryF& a : list)
    if (!a.job || *a.job == 0 || *a.job == prof) out.push_back(a);
  return out;
}

AwardList CommonDataManager::GetAttrByJob(const AwardList& list) {
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  AwardList out;
  for (const AwardEntry& a : list)
    if (!a.job || *a.job == 0 || *a.job == prof) out.push_back(a);
  return out;
}

// b is taken by value, so the caller's list stays as it was and the sum is the return value. The
// search covers records appended on the way, so a type that occurs twice in a still ends in one
// record, with the job of the first. {5: 10, 9: 3} added to {5: 20} gives {5: 30, 9: 3}.
AttrListF CommonDataManager::AddAttr(const AttrListF& a, AttrListF b) {
  for (const AttrEntryF& add : a) {
    auto it = std::find_if(b.begin(), b.end(), [&](const AttrEntryF& r) { return r.type == add.type; });
    if (it == b.end()) b.push_back(add);
    else it->value += add.value;
  }
  return b;
}

AttrListF CommonDataManager::MulAtt(AttrListF list, double factor) {
  for (AttrEntryF& a : list) a.value *= factor;
  return list;
}

namespace {

// One group of four digits (1 .. 9999) in numerals; `zero_before`: a 零 goes first when the
// group does not fill its thousands (it follows a higher group).
std::string ChineseGroup(int64_t group, bool zero_before) {
  static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static const char* const kUnits[] = {"千", "百", "十", ""};
  std::string out;
  // A zero is only noted here and written when a later digit follows, so a run of zeros gives one
  // 零 and trailing zeros give none: 1001 is "一千零一", 120 is "一百二十".
  bool pending_zero = zero_before;
  int64_t div = 1000;
  for (int i = 0; i < 4; ++i, div /= 10) {
    const int64_t d = (group / div) % 10;
    if (d == 0) {
      if (!out.empty()) pending_zero = true;
      continue;
    }
    if (pending_zero) out += kDigits[0];
    pending_zero = false;
    out += kDigits[d];
    out += kUnits[i];
  }
  return out;
}

}  // namespace

std::string CommonDataManager::GetSimplifiedCHNNum(int64_t num) {
  if (num == 0) return "零";
  // INT64_MIN has no positive counterpart in the type, so negating it would overflow; INT64_MAX
  // stands in for it.
  if (num < 0) return "负" + GetSimplifiedCHNNum(num == INT64_MIN ? INT64_MAX : -num);
  // Five units are enough: the largest int64_t has 19 digits, which makes five groups of four.
  static const char* const kGroupUnits[] = {"", "万", "亿", "万亿", "亿亿"};
  std::vector<int64_t> groups;
  // The lowest group comes first, so the index of a group is also the index of its unit.
  for (int64_t n = num; n > 0; n /= 10000) groups.push_back(n % 10000);
  std::string out;
  bool zero_gap = false;
  for (size_t i = groups.size(); i-- > 0;) {
    const int64_t g = groups[i];
    if (g == 0) {
      zero_gap = !out.empty();
      continue;
    }
    // A 零 joins two groups when an empty group lies between them or the lower one lacks its
    // thousands: 100000005 reads "一亿零五" and 10500 reads "一万零五百".
    out += ChineseGroup(g, !out.empty() && (zero_gap || g < 1000));
    out += kGroupUnits[i];
    zero_gap = false;
  }
  // A leading 10 to 19 reads "十", "十二" rather than "一十", "一十二" (also "十二万").
  if (out.rfind("一十", 0) == 0) out.erase(0, std::string("一").size());
  return out;
}

std::unique_ptr<NumberBar> CommonDataManager::CreateLabelAtlasImage(int64_t number, const std::string& image_set) {
  auto label = std::make_unique<NumberBar>();
  label->SetRootPath(image_set);
  label->SetGravity(1);
  label->SetNumber(number);
  return label;
}

std::string CommonDataManager::ConverMoney(int64_t money, int /*mode*/) {
  // Unsigned, so the lowest sum has a magnitude too.
  const uint64_t magnitude = money < 0 ? 0 - static_cast<uint64_t>(money) : static_cast<uint64_t>(money);
  const char* sign = money < 0 ? "-" : "";
  // The larger unit is tested first, and the division drops the rest: 123456 gives "12万" and
  // -250000000 gives "-2亿".
  if (magnitude >= 100000000) return sign + std::to_string(magnitude / 100000000) + "亿";
  if (magnitude >= 100000) return sign + std::to_string(magnitude / 10000) + "万";
  return std::to_string(money);
}
