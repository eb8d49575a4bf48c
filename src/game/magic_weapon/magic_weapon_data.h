#pragma once
// MagicWeaponData: the magic-key treasures' model, made once by MagicWeaponCtrl for the run. It
// mirrors the three info messages (the tower with its purchase flag, the light with the displayed
// treasure, the third), reads the three treasure tables and counts the three red dots.
//
// The treasure number is the request's mg_type and the treasure window's tab index: 1 tower,
// 2 light, 3 third. A missing table makes its treasure count as being at its top level, with
// item ids and activation levels 0 and no red dot; a missing level row gives 0 for experience,
// costs and rates, and an empty attribute list.
//
// The purchase offer (is_open_buy) gates the purchase window through the function-opening gate.
#include <cstdint>
#include <string>

#include "base/singleton.h"
#include "config/server/magic_key_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/event_system.h"

namespace ViewName {
// The treasure window (one tab per treasure).
inline constexpr const char* MagicWeapon = "MagicWeapon";
}  // namespace ViewName

namespace TabIndex {
// The treasure window's tabs: a tab's number is its treasure's number.
inline constexpr int magic_tawer_view = 1;
inline constexpr int magic_light_view = 2;
inline constexpr int magic_three_view = 3;
}  // namespace TabIndex

namespace RemindName {
// Each on while its treasure can be activated, raised or advanced now.
inline constexpr const char* MagicTawer = "MagicTawer";
inline constexpr const char* MagicLight = "MagicLight";
inline constexpr const char* MagicThree = "MagicThree";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD icon of the treasure window: the three reminders.
inline constexpr const char* MagicKeyGroup = "MagicKeyGroup";
}  // namespace RemindGroupName

namespace ObjectEventType {
// After each light or third info: true when no treasure is displayed on the main role.
inline constexpr EventId<bool> MAIN_ROLE_FABAO_CHANGE{"MAIN_ROLE_FABAO_CHANGE"};
}  // namespace ObjectEventType

// The third treasure's attribute kinds; the buff number shows MAGICTHREETYPE2.
inline constexpr int MAGICTHREETYPE1 = 211;
inline constexpr int MAGICTHREETYPE2 = 184;

class MagicWeaponData : public Singleton<MagicWeaponData> {
 public:
  // The treasures' numbers (mg_type).
  static constexpr int kTower = 1, kLight = 2, kThree = 3;
  // The large weapon animations that show the treasures, by number.
  static constexpr int kTowerModel = 10000, kLightModel = 10001, kThreeModel = 10002;

  MagicWeaponData();

  // ---- the purchase offer
  bool GetIsOpenBuy() const { return is_open_buy; }
  // 0 closes the offer, any other state opens it.
  void SetActState(int state) { is_open_buy = state != 0; }

  // ---- state
  void SetMagicWeaponLevel(int v) { magic_weapon_level = v; }
  int GetMagicWeaponLevel() const { return magic_weapon_level; }
  void SetMagicWeaponExpe(int v) { magic_weapon_expe = v; }
  int GetMagicWeaponExpe() const { return magic_weapon_expe; }
  void SetMagicWeaponGiftFlag(int v) { magic_weapon_gift_flag = v; }
  int GetMagicWeaponGiftFlag() const { return magic_weapon_gift_flag; }
  void SetMagicLightLevel(int v) { magic_light_level = v; }
  int GetMagicLightLevel() const { return magic_light_level; }
  void SetMagicLightExpe(int v) { magic_light_expe = v; }
  int GetMagicLightExpe() const { return magic_light_expe; }
  void SetShowMagicType(int v) { magic_show_magic_type = v; }
  int GetShowMagicType() const { return magic_show_magic_type; }
  void SetMagicThreeLevel(int v) { magic_three_level = v; }
  int GetMagicThreeLevel() const { return magic_three_level; }
  void SetMagicThreeExpe(int v) { magic_three_expe = v; }
  int GetMagicThreeExpe() const { return magic_three_expe; }

  // ---- tables
  static const MagicKeySysTable* GetConfig() { return MagicKeySysConfig.get(); }
  static const IceLampSysTable* GetMagicLightConfig() { return IceLampSysConfig.get(); }
  static const std::vector<MagicLightLevelRow>* GetMagicLightAttrConfig();
  static const MagicThreeSysTable* GetMagicThreeConfig() { return MagicThreeSysConfig.get(); }
  static const std::vector<MagicThreeLevelRow>* GetMagicThreeAttrConfig();
  static int GetMagicTowerActItemID();
  static int GetMagicLightActItemID();
  static int GetMagicThreeActItemID();
  static int GetMagicLightActLvl();
  static int GetMagicThreeActLevel();
  static int GetMagicLightEffectNum();
  static int GetMagicThreeEffectNum();

  // ---- level rows (the attribute list of a level; empty without its row)
  static AttrList GetMagicWeaponAttr(int level);
  static AttrList GetMagicLightAttr(int level);
  static AttrList GetMagicThreeAttr(int level);
  // maxExp of the current level's row, 0 without one.
  int GetMaxExp() const;
  int GetMaxMagicLightExp() const;
  int GetMaxMagicThreeExp() const;
  // No row for the current level plus one (and no table).
  bool IsMaxMagicWeaponLv() const;
  bool IsMaxMagicLightLv() const;
  bool IsMaxMagicThreeLevel() const;

  // ---- the tower
  // The current level's double-drop rate / 100 (0 without one).
  double GetDoubleDrop() const;
  int GetNewDayCostExp() const;
  // The first advance cost of the current level; a record of count 0 when it has none.
  ConsumeEntry GetCurrentConsumes() const;

  // ---- the light
  // "12.50%" for a prob of 1250; "0" without the level's row (what the attribute line shows).
  static std::string GetMagicDefuffPercent(int level);
  // "5秒" for a LastTime of 5; "0" without the row.
  static std::string GetMagicDefuffTime(int level);
  // The current level's prob / 100, rounded to two decimals; 0 without a row.
  double GetCurMagicDebuff() const;
  // The role meets the light table's openLv.
  static bool IsShowMagicLight();

  // ---- the third
  // The current level's first attribute of kind MAGICTHREETYPE2 / 100, rounded to two decimals.
  double GetCurMagicThreeBuff() const;

  // ---- by tab index (1 tower, 2 light, 3 third; another index gives the default)
  static int GetWuqiResId(int index = 0);
  static std::string GetWuqiNamePath(int index);
  bool GetIsMaxMagicLevel(int index) const;
  int GetCurMagicExp(int index) const;
  int GetCurMaxExp(int index) const;
  int GetMagicRemindNum(int index) const;
  static int GetMagicConsumeItemID(int index);
  int GetMagicLevel(int index) const;

  // ---- the red dots (0 or 1)
  int GetMagicWeaponRemindNum() const;
  int GetMagicLightRemindNum() const;
  int GetMagicThreeRemindNum() const;

  // The purchase offer; public for the gate's tests.
  bool is_open_buy = false;

 private:
  int magic_weapon_level = 0;
  int magic_weapon_expe = 0;
  int magic_weapon_gift_flag = 0;
  int magic_light_level = 0;
  int magic_light_expe = 0;
  int magic_show_magic_type = 0;
  int magic_three_level = 0;
  int magic_three_expe = 0;

  FunOpenCheck fun_open_check_{ViewName::MagicWeaponBuy, [this] { return GetIsOpenBuy(); }};
};
