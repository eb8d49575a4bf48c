#pragma once
// CommonDataManager: the score of an attribute list and the wash attributes of an equipment
// record, shared by the item lookups, the quick-equip popup and the equipment screens.
//
// GetAttrSetScore: the sum over the entries of value times the weight of the entry's attribute
// kind, rounded down. Weights by kind (the server's attribute numbers):
//   5 hp: 1          7 mp: 1
//   9, 11 physical attack, 13, 15 magic attack, 17, 19 Taoist attack (low and high ends): 10
//   21, 23 physical defence, 25, 27 magic defence (low and high ends): 8
//   every other kind: 0 (it adds nothing to the score)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "config/tables/item_config.h"
#include "game/common/common_struct.h"
#include "runtime/ui/progress_bar.h"

// The attribute kinds the item popups and the equipment workshop's tables name (the server's
// attribute numbers): the low and high ends of the attacks and defences, the all-round ends and
// the rebuild line's kinds. Their names are the text group RoleAttr.AttrName.
struct GAME_ATTRIBUTE_TYPE {
  enum : int {
    HP_ADD = 5,
    MP_ADD = 7,
    PHYSICAL_ATTACK_MIN_ADD = 9,
    PHYSICAL_ATTACK_MAX_ADD = 11,
    MAGIC_ATTACK_MIN_ADD = 13,
    MAGIC_ATTACK_MAX_ADD = 15,
    WIZARD_ATTACK_MIN_ADD = 17,
    WIZARD_ATTACK_MAX_ADD = 19,
    PHYSICAL_DEFENCE_MIN_ADD = 21,
    PHYSICAL_DEFENCE_MAX_ADD = 23,
    MAGIC_DEFENCE_MIN_ADD = 25,
    MAGIC_DEFENCE_MAX_ADD = 27,
    ALL_MIN_ATTACK = 131,
    ALL_MAX_ATTACK = 132,
    ALL_MIN_DEFENCE = 133,
    ALL_MAX_DEFENCE = 134,
    // The rebuild table's kinds (names of our own for the server's numbers).
    EXTRA_ATTACK_MIN_ADD = 141,
    EXTRA_ATTACK_MAX_ADD = 142,
    EXTRA_HP_ADD = 151,
    EXTRA_DEFENCE_ADD = 152,
    // The paralysis rate (a fraction: 0.03 is 3%); the companion's refining rows carry it.
    aDizzyRateAdd = 160,
    // The equipment drop bonus, in ten-thousandths (the official post's levels carry it).
    GAME_ATTRIBUTE_COUNT = 181,
    // The magic-key tower's double-drop rate, in hundredths of a percent.
    DOUBLE_DROP_RATE = 182,
  };
};

class CommonDataManager {
 public:
  static int64_t AttrWeight(int attr_type);
  // Any list of records with `type` and `value`.
  template <class List>
  static int64_t GetAttrSetScore(const List& attrs) {
    int64_t sum = 0;
    for (const auto& a : attrs) sum += static_cast<int64_t>(a.value) * AttrWeight(a.type);
    return sum;
  }
  // The list without the attacks of the other professions: profession 1 keeps the physical
  // attack, 2 the magic attack, 3 the Taoist attack; any other profession keeps everything.
  static std::vector<ItemStaticAttr> ExceptLocalJobAttr(const std::vector<ItemStaticAttr>& attrs, int prof);
  // A packed attribute word: type in bits 0-7, sign in bits 8-15, value from bit 16 up (no mask).
  // A negative word unpacks to zeros with a log line. The one unpacking of the words; the
  // workshop's EquipmentData::GetAppraisalAttrByNumberVal answers with it.
  struct AttrWord {
    int type = 0;
    int sign = 0;
    int64_t value = 0;
    friend bool operator==(const AttrWord&, const AttrWord&) = default;
  };
  static AttrWord UnpackAttrWord(int64_t word);
  // The wash attributes of a record: its packed attribute words smith_1 to smith_<smith_count>,
  // the empty words (not above 0) left out.
  static std::vector<ItemStaticAttr> GetOneEquipWashAttr(const ItemRecord& record);
  // 1 when the record carries wash attributes, else 0.
  static int IsWashEquip(const ItemRecord& record) { return GetOneEquipWashAttr(record).empty() ? 0 : 1; }

  // ---- attribute arithmetic (lists of {type, value, job})
  // The records of the role's profession: those with its job and those for every profession
  // (no job, or 0). Without a role only the latter.
  static AttrListF GetAttrByJob(const AttrListF& list);
  // The award entries of the role's profession, by the same rule (AwardEntry::job).
  static AwardList GetAttrByJob(const AwardList& list);
  // b with the records of a added by type: a type already in b adds to that record, a new type is
  // appended in a's order. An empty b starts a sum.
  static AttrListF AddAttr(const AttrListF& a, AttrListF b);
  // The records with every value multiplied by factor.
  static AttrListF MulAtt(AttrListF list, double factor);

  // A number in the everyday short Chinese numerals: 1 "一", 10 "十", 12 "十二", 20 "二十",
  // 105 "一百零五", 10000 "一万"; 0 "零", a negative number with "负" before it.
  static std::string GetSimplifiedCHNNum(int64_t num);

  // A digit label of an image set: the number drawn with the images "<image_set><digit>.png",
  // centred on its origin.
  static std::unique_ptr<NumberBar> CreateLabelAtlasImage(int64_t number, const std::string& image_set);
  // A sum of money as a short text. Mode 0: as written below 100000, then in whole ten-thousands
  // ("12万") and from 100000000 in whole hundred-millions ("3亿"); negative sums keep their sign.
  static std::string ConverMoney(int64_t money, int mode = 0);
};
