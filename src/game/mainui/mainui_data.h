#pragma once
// MainuiData: the HUD's small model. The values the HUD controller receives from the server or
// that HUD parts share (the day's first-click mask, the treasure-map use count, the armed area
// skill, the chosen auto-fight type, the gift reminder list), the function-control red-dot
// group built at start, and a few lookups for HUD parts and other features. The same header
// holds the invitation tip kinds every feature passes to MainuiCtrl::InvateTip.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/server/server_rows.h"
#include "config/tables/mainui_icon_table.h"
#include "game/common/module_object.h"
#include "runtime/models/move_cache.h"

struct AdvanceMonsterEquipRow;

// The invitation tip kinds: the HUD keeps one tip icon per kind. THREE_VS_INVITE, which the
// cross-server three-versus-three raises, has a number and a picture of its own.
namespace MAINUI_TIP_TYPE {
enum : int {
  TEAM = 1,
  SOCIETY = 2,
  EXCHANGE = 3,
  MAIL = 4,
  EXPBALL = 5,
  GUILD_LEAGUE = 6,
  CALL_GUILD_MEMBER = 7,
  GUILD_APPLY = 8,
  GUILD_INVITE = 9,
  REQUEST_MARRY = 10,
  GODPACKET = 11,
  CHAT_PRIVATE = 12,
  CHAT_GUILDE = 13,
  GIVE_FLOWER = 14,
  GUILD_CALL = 15,
  RemindView = 16,
  FOCUS_BOSS = 17,
  OPEN_SERVER_TREASURE = 18,
  GUILD_RED_ENVELOPE = 19,
  TEAM_CALL = 20,
  TEAM_BOSS_CALL = 21,
  JIEBAI_INVITE = 22,
  ANNEX_PRO = 23,
  GUILD = 24,
  Open_red = 25,
  Zhanling = 26,
  SuperLuckyStar = 27,
  GuildHelp = 28,
  THREE_VS_INVITE = 29,
};
}  // namespace MAINUI_TIP_TYPE

// Kinds that show another kind's picture ("tip_" + number); every other kind shows its own.
inline const std::map<int, int> MAINUI_TIP_TYPE_ICON_RES = {
    {MAINUI_TIP_TYPE::TEAM_CALL, 15}, {MAINUI_TIP_TYPE::TEAM_BOSS_CALL, 15}, {MAINUI_TIP_TYPE::JIEBAI_INVITE, 15}};
// The picture number of a tip kind.
int MainuiTipIconRes(int tip_type);

// The summon-mage item of the experience dungeon.
inline constexpr int SUMMON_MAGE_ITEMID = 1076;

namespace RemindGroupName {
// The red dot of the chat bar's layout-swap button: every reminder of the function panel's icons.
inline constexpr const char* FuncControl = "FuncControl";
}  // namespace RemindGroupName

class MainuiData : public Singleton<MainuiData> {
 public:
  MainuiData();
  ~MainuiData();

  int GetAreaSkillId() const { return area_skill_id; }
  // Fires AREA_SKILL_ID_CHANGE (skill_id).
  void SetAreaSkillId(int skill_id);
  int GetAreaSkillRange() const { return area_skill_range; }
  void SetAreaSkillRange(int range) { area_skill_range = range; }
  std::optional<GuajiType> GetAutoFightType() const { return autoFight; }
  void SetAutoFightType(GuajiType type) { autoFight = type; }
  int GetChargeMode() const { return charge_mode; }
  void SetChargeMode(int mode) { charge_mode = mode; }
  int64_t GetDailyData() const { return daily_data; }
  // Fires DAILY_REMIND, also when the mask is the same.
  void SetDailyData(int64_t mask);
  int GetMibaoUseCount() const { return mibao_use_count; }
  void SetMibaoUseCount(int count) { mibao_use_count = count; }
  bool GetTreasurestore() const { return treasure_store; }
  void SetTreasurestore(bool flag) { treasure_store = flag; }

  // The gift reminder rows whose window could be shown at the last gift reminder change.
  const std::vector<GiftTipRemindCfg>& GetGiftTip() const { return showRemindAry; }
  // A gift reminder changed: its row is kept while num > 0, and the shown list is rebuilt.
  void SetGfitTip(const std::string& remind_name, int num);
  // Whether the name is a gift reminder (a key of GetGiftTipRemind).
  bool IsGiftTipRemind(const std::string& remind_name) const;

  // The remind groups of the icon rows of that area, in row order.
  std::vector<std::string> GetMainUIAreaRemindGroupData(std::string_view area = "top1") const;
  // Makes the group FuncControl hold every reminder of the function panel's remind groups, as
  // the reminder manager knows them now; run once at construction.
  void HandleMainUIFuncControlRemind();

  // Treasure-map digs a day: the base count plus the VIP level's extra.
  int GetMibaoTotalTimes() const;
  // The card-book row of a boss; null when it has none.
  const AdvanceMonsterEquipRow* GetMonsterHeadCfg(int monster_id) const;
  // That row's rewards for the role's profession; null without a row (or an entry).
  const std::vector<AwardEntry>* GetMonsterRewardCfg(int monster_id) const;
  // The treasure store's material checks (kinds 1 to 4 against 15, 5, 10 and 7); nothing when
  // the store has no number for the kind.
  std::optional<bool> GetHundredNum() const { return MaterialAbove(1, 15); }
  std::optional<bool> GetThousandNum() const { return MaterialAbove(2, 5); }
  std::optional<bool> GetTenThousandNum() const { return MaterialAbove(3, 10); }
  std::optional<bool> GetBillionNum() const { return MaterialAbove(4, 7); }

  // The icon rows (and their gift reminder rows) the model reads; the shipped table unless a
  // test gives another.
  void SetIconConfig(std::shared_ptr<const MainuiIconConfig> cfg) { icon_cfg_ = std::move(cfg); }
  const MainuiIconConfig* IconConfig() const { return icon_cfg_.get(); }
  // The same rows for a holder that keeps them (the icon bar keeps its rows' addresses).
  std::shared_ptr<const MainuiIconConfig> IconConfigHandle() const { return icon_cfg_; }

  int area_skill_id = 0;
  int area_skill_range = 0;
  std::optional<GuajiType> autoFight;
  int charge_mode = 0;
  int64_t daily_data = 0;
  int mibao_use_count = 0;
  std::map<std::string, GiftTipRemindCfg> remindAry;
  std::vector<GiftTipRemindCfg> showRemindAry;
  bool treasure_store = false;

 private:
  std::optional<bool> MaterialAbove(int kind, int limit) const;
  std::shared_ptr<const MainuiIconConfig> icon_cfg_;
};
