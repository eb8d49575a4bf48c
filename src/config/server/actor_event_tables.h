#pragma once
// Rule tables of the server's actor-event folder (ActorEvent) that it applies to a player's
// events: the quest chain into four dungeons, the payment choices of the circle exchange, the
// star bead exchange, the experience bead and the rename card, and the timed system mails.
// Each module defines its global(s) at start; they stay for the run. Item, dungeon and scene
// ids are those of the item, dungeon and scene tables.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kAcceptQuestCfg = "ActorEvent/AcceptQuestCfg";
inline constexpr std::string_view kExChangeCircle = "ActorEvent/ExChangeCircle";
inline constexpr std::string_view kExChangeStarBeads = "ActorEvent/ExChangeStarBeads";
inline constexpr std::string_view kItemConvertExpCfg = "ActorEvent/ItemConvertExpCfg";
inline constexpr std::string_view kMailInfoCfg = "ActorEvent/MailInfoCfg";
}  // namespace server_path

// The quest chain that leads into a dungeon.
struct AcceptQuestRow {
  int32_t FatherQuestID = 0;  // the quest before the dungeon's quest
  int32_t CurQuestID = 0;     // the quest that leads into the dungeon
  int32_t SonQuestID = 0;     // the quest after it
  int32_t FubenID = 0;        // the dungeon (the row's key)
  int32_t SceneID = 0;        // scene of the quest's place
  std::vector<int32_t> Pos;   // {x, y} in tiles
  FIELDS(FatherQuestID, CurQuestID, SonQuestID, FubenID, SceneID, Pos)
};
using AcceptQuestTable = KeyedRows<int32_t, AcceptQuestRow>;  // by dungeon id

// One payment choice of the circle exchange: resource costs without an item id.
struct ExChangeCircleRow {
  int32_t discount = 1;
  ConsumeList consume;
  FIELDS(discount, consume)
};
using ExChangeCircleTable = std::vector<ExChangeCircleRow>;

// The star bead exchange: what the player gives up and what they get, in list order.
struct ExchangeAwardTable {
  ConsumeList consume;
  AwardList award;
  FIELDS(consume, award)
};

struct ExpBeadGrowRow {
  int32_t viplv = 0;
  int32_t speed = 0;
  FIELDS(viplv, speed)
};
struct ExpBeadAwardRow {
  int32_t viplv = 0;
  int32_t expRate = 0;
  FIELDS(viplv, expRate)
};
struct EpxBeadConfig {
  int32_t itemid = 0;  // the bead's item id
  int32_t baseRate = 0;
  int32_t baseExp = 0;
  std::vector<ExpBeadGrowRow> growUp;   // by VIP level, from 1
  std::vector<ExpBeadAwardRow> awards;  // by VIP level, only some levels have a row
  FIELDS(itemid, baseRate, baseExp, growUp, awards)
};
struct ChangeNameCardConfig {
  int32_t itemid = 0;  // the rename card's item id
  FIELDS(itemid)
};
struct ItemConvertExpTable {
  EpxBeadConfig EpxBeadCfg;  // spelt as the server exports it
  ChangeNameCardConfig changeNameCard;
  FIELDS(EpxBeadCfg, changeNameCard)
};

struct MailSendTime {
  int32_t hour = 0;
  int32_t minute = 0;
  FIELDS(hour, minute)
};
// A timed system mail. `title` and `desc` hold the texts themselves, taken from the server text
// sections while the module loads.
struct MailInfoRow {
  int32_t id = 0;
  std::string sender;
  int32_t opendays = 0;   // days since the server opened
  int32_t mergedays = 0;  // days since the server was merged
  int32_t level = 0;      // role level
  int32_t cricle = 0;     // circle level (spelt as exported)
  MailSendTime sendtime;
  int32_t interval = 0;
  int32_t times = 0;
  std::string title;
  std::string desc;
  AwardList rewards;  // empty for a mail without rewards
  FIELDS(id, sender, opendays, mergedays, level, cricle, sendtime, interval, times, title, desc, rewards)
};
using MailInfoTable = std::vector<MailInfoRow>;

// The loaded globals; null until their module has loaded.
extern TableGlobal<AcceptQuestTable> AcceptQuestCfg;
extern TableGlobal<ExChangeCircleTable> ExChangeCircle;
extern TableGlobal<ExchangeAwardTable> ExchangeAward;
extern TableGlobal<ItemConvertExpTable> ItemConvertExpCfg;
extern TableGlobal<MailInfoTable> mailInfoCfg;

// The quest chain of a dungeon; null for a dungeon without one (or before the table loaded).
const AcceptQuestRow* QuestChainOfFuben(int32_t fuben_id);

void RegisterActorEventTables(ModuleRegistry& registry);
