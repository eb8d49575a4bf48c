#pragma once
// A role's fighting companion as the devserver keeps it, scripted and without game rules: the two
// companions (not activated), the refining level, appearance, illusions and battle power, the holy
// beast with its furnaces and divine power, the six life-stone levels, the fight-god uses and the
// war spirit's attribute rows; and the role attributes the companion reads: the companion's icon
// bit, the war-spirit level and the fight-god status.
//
// A scenario's "mars" object sets any of it for every new role, with the keys the messages name
// their fields ("mars_list", "mars_level", "furnace_list", "tLiveStoneList", "tSuitAttrLevel",
// ...) and "fight_god_open" (the icon bit, false by default), "warrior_spirit_lv",
// "fight_god_status" and "level" for the attributes. /dev/mars merges the same keys into a role's
// state.
//
// Refining, charged nothing: "refine_top" (30 by default) is the highest refining level,
// "battle_power_per_level" (300) the battle power of each level, and "appearance" maps a grade's
// lowest level (the index of an appearance request) to the appearance tag it wears;
// "lllusion_tag" maps an illusion index to the tag wearing it puts on. Illusions are charged
// nothing either: no star or item is checked.
//
// Answers: CSMarsOperate {0} the whole state (list, refining with isUpLevel 0, fight-god uses,
// holy beast, life stones); CSMarsOperate {1} one refining level more up to the top (from 0 the
// first companion starts fighting, with its SCMarsUpdate), then the refining with isUpLevel 1;
// CSMarsLllusionOperate {1, i} illusion i one level more, activated (state 1), then the refining
// with the illusion list and isUpLevel 1; {2, 0} the illusion taken off (model_id 0); {2, i, 2}
// the tag "lllusion_tag" maps illusion i to (an index without one keeps the appearance); {2,
// index, 1} the appearance the grade's index maps to (the same rule); each of the wearing ones
// answered with the refining with isUpLevel 0; CSGetMarsList the list; CSSetMarsState {id} the companion at row id + 1
// switched between fighting (1) and resting (2), one not activated stays so; CSMarsSkillUse a
// 10 s cooldown; CSMarsZhanlingAttr the attribute rows.
//
// The war spirit (CSWarriorSpiritOperate {nOperType, nOperIndex}, charged nothing): 1 the
// war-spirit level + 1 (an other-attribute change); 2 the life-stone level of position
// nOperIndex + 1 and the levels; 3 the bag pieces of the series listed leave the bag, the points
// rise by "recycle_points" (1) for each and the shop follows; 4 one more bought of the exchange
// row nOperIndex and the shop; 5 the shop. The scenario sets the shop with "shopIndexLimit" and
// "shopPoint". "life_stones_worn" (up to six item ids, 0 for none) names the stones of the six
// war-spirit slots: a scenario's are worn by every new role from the start, /dev/mars's are put
// on at once.
//
// The holy beast ("holy_beast_top", 10 by default, its highest level; "furnace_reward" {posIndex,
// id, count}, by default {1, 600, 1}, the shipped table's first reward: what a finished furnace
// names and what extracting it adds to the bag): CSHolyBeastSysReq {1} the state; {2} one level
// more up to the top with the experience (and ACTOR_HOLY_BEAST_EXP) back to 0; {3, position}
// that furnace finished with the reward's posIndex; {4, position} the furnace emptied and the
// reward added to the bag; {5, position} that divine-power level + 1; {6} one more bought time;
// {7, position} the furnace emptied; each answered with SCHolyBeastData. "fill_furnace"
// {position, seconds or end_time, monster_id} puts a soul into a furnace (ending that many
// seconds from now, or at end_time, in message time) and marks the state message
// is_new_add_furnace 1; "holy_beast_exp" sets the experience and sends ACTOR_HOLY_BEAST_EXP.
// The state fields (hb_level, furnace_list, shen_li_level_list, ...) merge as they are named.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/mars_msg.h"
#include "role_items.h"

struct FurnaceAwardRef {
  int posIndex = 1;
  int id = 600;
  int count = 1;
};

struct RoleMars {
  static constexpr int kSkillCd = 10;
  // The worn slot of the first war-spirit position (the client's itWarriorSpiritPosOne); the
  // other five follow it.
  static constexpr int kFirstLifeStoneSlot = 250;
  static constexpr int kLifeStoneSlots = 6;
  // The companion's bit of ACTOR_ICON_OPEN_FLAG (the client's FunctionIconFlag::FightGodOpen).
  static constexpr int kIconOpenBit = 1;

  SCMarsList list;
  SCMarsLllusionOpInfo refine;
  SCHolyBeastData holy_beast;
  SCMarsLiveStoneLevel live_stone;
  SCUseFightGodItem fight_god;
  SCMarsZhanlingAttr zhanling_attr;
  SCMarsLiveStoneStoneShop shop;
  int64_t recycle_points = 1;  // points for each recycled piece
  bool fight_god_open = false;
  int64_t warrior_spirit_lv = 0;
  int64_t fight_god_status = 0;
  int64_t level = 0;  // 0: the role's own
  int refine_top = 30;
  int64_t battle_power_per_level = 300;
  std::map<int, int> appearance;  // a grade's lowest level -> its appearance tag
  std::map<int, int> lllusion_tag;  // an illusion index -> the tag it wears
  int holy_beast_top = 10;
  FurnaceAwardRef furnace_reward;

  // What a merge changed: the frames that carry it and the attributes to send (by number).
  struct Merged {
    std::vector<std::string> frames;
    std::map<int, int64_t> attrs, other_attrs;
  };

  // The defaults, then the scenario's "mars" object when it has one (throws std::runtime_error
  // naming a field that does not fit); now_mini is the server's message time, which a furnace
  // the scenario fills "seconds" from now counts from.
  static RoleMars Starting(const std::optional<nlohmann::json>& scenario, int64_t now_mini = 0);
  // now_mini: the server's message time, for a furnace filled "seconds" from now.
  Merged Merge(const nlohmann::json& fields, int64_t now_mini = 0);
  // The item ids of a "life_stones_worn" list, slot by slot (0: empty); throws
  // std::runtime_error when it is no list of at most six whole numbers.
  static std::vector<int> LifeStonesWorn(const nlohmann::json& ids);
  // Puts the scenario's "life_stones_worn" into a new role's worn list (nothing without it).
  static void StockLifeStones(RoleItems& items, const std::optional<nlohmann::json>& scenario);
  // A new role's attributes as the state says (the icon bit is set or cleared).
  void ApplyAttrs(std::map<int, int64_t>& attrs, std::map<int, int64_t>& other_attrs) const;

  // After the main role's information: the list and the refining (isUpLevel 0).
  std::vector<std::string> LoginFrames() const;
  // The answer of a companion request; nothing for another name.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields);
  // The answer of CSWarriorSpiritOperate: its frames and the other attributes it changed.
  struct SpiritAnswer {
    std::vector<std::string> frames;
    std::map<int, int64_t> other_attrs;
  };
  SpiritAnswer WarriorSpirit(const nlohmann::json& fields, RoleItems& items);

  // A CSHolyBeastSysReq's answer: the state message, whether the experience went back to 0 and
  // the reward to add to the bag (item id, count).
  struct HolyAnswer {
    std::string frame;
    bool exp_reset = false;
    std::optional<std::pair<int, int>> reward;
  };
  HolyAnswer HolyBeastReq(const nlohmann::json& fields);

 private:
  std::string RefineFrame() const;
};
