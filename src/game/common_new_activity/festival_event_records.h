#pragma once
// The event pages' data: the monster invasions, the cold dungeon, the Teachers' Day flag and the
// snowflakes. Their configs as the tables hold them and the page records their pages draw.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_fireworks_records.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// ---- configs ----

// The invasion entry: the rewards on show, the kills an entry takes and the entries at most.
struct MonsterComeConfig {
  std::vector<AwardEntry> showAward;
  int64_t needMons = 0;
  int64_t maxMon = 0;
  FIELDS(showAward, needMons, maxMon)
};
// A city invasion's rewards on show: the ghosts' night and the farm pests name them
// `clientShowAward`, the many monsters `clinetShow`.
struct MonsterSiegeConfig {
  std::vector<AwardEntry> clientShowAward;
  std::vector<AwardEntry> clinetShow;
  FIELDS(clientShowAward, clinetShow)
};
// The ghost night's monsters: the award's items, the kills per award and the awards at most.
struct QmlwMonsterConfig {
  std::vector<AwardEntry> awards;
  int64_t killNum = 0;
  int64_t maxAward = 0;
  FIELDS(awards, killNum, maxAward)
};
// The cold dungeon: the item an entry costs (host window 4), the value an entry costs and the
// value of the red dot (15 each when absent), the ingots that add one value (8888 when absent)
// and the rewards shown.
struct ColdnessConfig {
  std::vector<FestivalConsume> consumes;
  std::optional<int64_t> maxValue;
  std::optional<int64_t> enterConsume;
  std::optional<int64_t> consumeYbAdd;
  std::vector<AwardEntry> showAwards;
  FIELDS(consumes, maxValue, enterConsume, consumeYbAdd, showAwards)
};
// The Teachers' Day flag: the two targets (flowers, treasures), the award and the model by sex.
struct TeacherDayConfig {
  std::vector<int64_t> Cons;
  std::vector<AwardEntry> Awards;
  std::vector<int32_t> showModel;
  FIELDS(Cons, Awards, showModel)
};
// The snowflakes: the item given and the milestones.
struct XuehuaMilestone {
  int64_t needCount = 0;
  std::vector<AwardEntry> awards;
  FIELDS(needCount, awards)
};
struct XuehuaConfig {
  int32_t itemId = 0;
  std::vector<XuehuaMilestone> AwardsCfg;
  FIELDS(itemId, AwardsCfg)
};

// ---- page records ----

struct MonsterComePageRecord {
  std::vector<AwardEntry> tRewardList;
  int32_t nFlag = 0;
  // Filled only when the record counts kills (host window 18).
  int64_t nKillCount = 0;
  int64_t nNeedMons = 0;
  int64_t nMaxMon = 0;
};
struct MonsterSiegePageRecord {
  std::vector<AwardEntry> tShaChengAward;
  int64_t nDustNum = 0;
};
struct QmlwMonsterPageRecord {
  std::optional<QmlwMonsterConfig> config;
  std::vector<AwardEntry> tShaChengAward;
  std::optional<FestivalQmlwMonsterRecord> actData;
  int64_t nDustNum = 0;
};
struct ColdnessPageRecord {
  FestivalColdnessRecord actData;
  std::optional<ColdnessConfig> config;
};
struct TeacherDayPageRecord {
  std::optional<TeacherDayConfig> config;
  FestivalTeacherDayRecord actData;
};
struct XuehuaPageRecord {
  int64_t nXuehuaCount = 0;
  std::optional<XuehuaConfig> config;
};

namespace festival_events {
// The cold dungeon's most value when the config names none.
inline constexpr int64_t kColdnessMax = 15;
// The host window whose cold dungeon counts from the bag.
inline constexpr std::string_view kBagColdnessView = "CommonNewActivityView4";

FestivalPageRecord MonsterCome(const FestivalCall& call, const FestivalMonsterComeRecord* r, const MonsterComeConfig* c);
int MonsterComeCount(const FestivalCall& call, const FestivalMonsterComeRecord* r, const MonsterComeConfig* c);
FestivalPageRecord MonsterSiege(const FestivalCall& call, const FestivalMonsterDustRecord* r, const MonsterSiegeConfig* c);
FestivalPageRecord QmlwMonster(const FestivalCall& call, const FestivalQmlwMonsterRecord* r, const QmlwMonsterConfig* c);
int QmlwMonsterCount(const FestivalCall& call, const FestivalQmlwMonsterRecord* r, const QmlwMonsterConfig* c);
FestivalPageRecord Coldness(const FestivalCall& call, const FestivalColdnessRecord* r, const ColdnessConfig* c);
int ColdnessCount(const FestivalCall& call, const FestivalColdnessRecord* r, const ColdnessConfig* c);
FestivalPageRecord TeacherDay(const FestivalCall& call, const FestivalTeacherDayRecord* r, const TeacherDayConfig* c);
int TeacherDayCount(const FestivalCall& call, const FestivalTeacherDayRecord* r, const TeacherDayConfig* c);
FestivalPageRecord Xuehua(const FestivalCall& call, const FestivalXuehuaRecord* r, const XuehuaConfig* c);
}  // namespace festival_events
