#pragma once
// DefendSwordData: the flying-sword suit's model. It keeps no state: the tiers are the suit rows
// of types 26 to 30, the pieces of a tier are worn in eight positions of their own, and what it
// answers comes from the tables, the worn equipment and the bag.
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/suit_tables.h"
#include "game/common/role_attr_format.h"

class DefendSwordData : public Singleton<DefendSwordData> {
 public:
  static constexpr int EQUIP_SLOT_NUM = 8;  // slots per tier
  static constexpr int EQUIP_TYPE_NUM = 5;  // tiers the reminder walks
  static constexpr int kFirstSuitType = 26, kLastSuitType = 30;

  DefendSwordData();
  ~DefendSwordData();

  // The tiers: the suit rows of types 26 to 30 in table order, at most five.
  std::vector<const SuitRow*> getDefendSwordFormSuitConfig() const;
  // The tier's row (from 1); null outside the tiers.
  const SuitRow* TierRow(int tier) const;
  int TierCount() const { return static_cast<int>(getDefendSwordFormSuitConfig().size()); }
  // One name per piece of the tier's suit, in its items' order: the text of the piece's position
  // in the tier's map; "" for a piece without config or name.
  std::vector<std::string> getCurEquipName(int tier) const;
  // One entry per piece (1: its position holds a worn item, whichever it is), and their count.
  std::pair<std::vector<int>, int> getCurJieEquip(int tier) const;
  AttrShowList GetDefendSwordAttrShow(int tier) const;
  std::string getRightDownName(int tier) const;
  // The slot's (1 to 8) worn position.
  static int GetDefendSwordEquipIndexPos(int tier, int slot);
  // Whether the bag holds a piece for the slot's position that is better: any piece for an
  // empty position, one of a strictly higher diamondlv for a filled one.
  bool GetDefendSwordBetterEquip(int tier, int slot) const;
  static bool IsDefendSwordMaterials(int item_id);
  std::vector<int> getWaiGuangConfig() const;
  // The tier's ride appearance; 0 without one.
  int RideConfigId(int tier) const;
  // 1 at the first of the forty slots with a better piece; 0 when none has one.
  int GetDefendSwordRemindNum() const;
};
