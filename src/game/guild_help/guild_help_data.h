#pragma once
// GuildHelpData: the guild's open calls for help as the list window shows them, and the role's
// guild contribution of the last list. Each list message replaces both; a call is kept only
// while its time stands (above 0), with its boss, its scene's name and area, and whether the
// role meets the area's entry conditions.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/boss_tables.h"
#include "game/boss/boss_data.h"
#include "protocol/guild_msg.h"

// One call as the list shows it.
struct GuildHelpCall {
  int32_t id = 0;  // the caller's role id
  std::string name;  // the caller's name: player text
  int32_t roleLevel = 0;
  int32_t bossId = 0;  // 0: a call to the caller's position
  bool isSelf = false;
  std::string monsterName;  // empty without the boss's row
  int32_t monsterLevel = 0;
  bool isCanHelp = true;
  int32_t sceneId = 0;
  std::string sceneName;  // empty without the scene's table
  BossCondition limitData;
  std::optional<TeleportSceneRow> areaInfo;
  int64_t time = 0;
  int32_t posX = 0;
  int32_t posY = 0;
};

// A reward shown in an item cell: the virtual item of an award type and a count.
struct GuildHelpReward {
  int32_t id = 0;
  int64_t count = 0;
};

class GuildHelpData : public Singleton<GuildHelpData> {
 public:
  // The virtual item of award type 2 is the guild contribution the rewards count in.
  static constexpr int kContributionAwardType = 2;

  GuildHelpData();

  void SetNowGuideValue(int64_t value) { guild_num_ = value; }
  int64_t GetNowGuideValue() const { return guild_num_; }
  // Rebuilds the list from a list message's records: standing calls only, smallest time first.
  // An empty result takes the chat bar's mark away.
  void SetHelpList(const std::vector<GuildHelpItem>& records);
  const std::vector<GuildHelpCall>& GetHelpList() const { return help_list_info_; }
  // {the contribution's virtual item, defaultAssisGx}; the item is 0 when no item stands for it.
  static GuildHelpReward GetDefReward();
  // The role's level is at least GuildAssistConfig's openlevel (false without the table).
  static bool isGuildHelpOpen();
  static int32_t OpenLevel();

 private:
  std::vector<GuildHelpCall> help_list_info_;
  int64_t guild_num_ = 0;
};
