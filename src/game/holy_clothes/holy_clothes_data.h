#pragma once
// HolyClothesData: the soul gear's model. The role wears an attack piece (kind 1, slot MindAtack)
// and a defence piece (kind 2, slot MindDefense) of the worn-equipment model; each piece is a step
// of the kind's chain for the role's profession and sex in GodSoulAwakeCfg (profession 1 and sex
// 0 without a role). Activation puts the chain's first item on, each upgrade the next one, paid
// with soul points (PROP_ACTOR_GOD_SOUL). The model keeps nothing the server sends: the chain
// index of each kind (steps by nowId) is built on its first lookup.
//
// A worn item outside the role's chain is no step: its next id, stage and star read as 0 and no
// cost is known. A step's cost that is no number (nor a text holding one) is skipped with a
// developer line.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "base/singleton.h"
#include "config/server/holy_clothes_table.h"
#include "game/bag/item_data.h"

namespace MindType {
inline constexpr int AttackMind = 1;
inline constexpr int DenfenseMind = 2;
}  // namespace MindType

namespace RemindName {
// The attack tab's and the defence tab's dots: the kind can be activated or raised now.
inline constexpr const char* MindUp = "MindUp";
inline constexpr const char* MindAct = "MindAct";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD icon's group: both soul gear reminders.
inline constexpr const char* HolyClothesGroup = "HolyClothesGroup";
}  // namespace RemindGroupName

class HolyClothesData : public Singleton<HolyClothesData> {
 public:
  // The display resources of the kinds' models: the big weapon animation and the UI effect.
  static constexpr int kAttackModel = 501, kDefenceModel = 500;
  // The activation items of the attack kind, the first held one counting, and of the defence
  // kind; and how many of them the window asks for.
  static constexpr int kAttackItems[] = {1463, 1464, 1325};
  static constexpr int kDefenceItem = 1326;
  static constexpr int kAttackNeed = 1, kDefenceNeed = 5;

  HolyClothesData();
  HolyClothesData(const HolyClothesData&) = delete;
  HolyClothesData& operator=(const HolyClothesData&) = delete;

  // The worn record of the kind's slot; null while it is empty.
  static const ItemRecord* GetMindIsActivityByType(int kind);
  static int SlotOf(int kind);
  // WuSoul for kind 1, DefenseSoul for kind 2; null otherwise or without the table.
  static const GodSoulChains* GetMindCfg(int kind);
  int GetMindFirstId(int kind) const;
  // (nextLevelId or 0, star or 0) of the worn step.
  std::pair<int, int> GetMindNextId(int kind) const;
  // (order, star) of the worn step, each 0 when there is none.
  std::pair<int, int> GetMindLevel(int kind) const;
  // The worn step; null when nothing is worn or the worn item is outside the chain.
  const GodSoulStep* GetCosumeValue(int kind) const;
  // The soul points the worn step's next upgrade costs; none when the step names none.
  std::optional<int64_t> GetUpgradeCost(int kind) const;
  static int GetWuqiResId(int kind) { return kind == MindType::AttackMind ? kAttackModel : kDefenceModel; }
  static int64_t GetCosumeItemId(int kind);
  static int GetActivationNeed(int kind) { return kind == MindType::AttackMind ? kAttackNeed : kDefenceNeed; }
  static bool IsCanActivationMind(std::optional<int> item_id);
  static int64_t GetSoul();
  // 1 when the kind can act now: an empty slot whose activation items are held in the number the
  // window asks, or a worn piece with a next step whose cost the soul points cover.
  int CanActNum(int kind) const;

 private:
  const GodSoulChain* Chain(int kind) const;
  const std::map<int, GodSoulStep>& Index(int kind) const;

  mutable std::map<int, std::map<int, GodSoulStep>> curConfig;  // kind -> nowId -> step
};
