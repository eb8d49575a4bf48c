// The guild activity part of the model: the daily windows on the server's wall clock (in a zone
// far from UTC, so a window read in the wrong zone shows), the entry gate, the rankings kept per
// kind and what InitGuildData keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "guild_host.h"

namespace {

// Checks the guild model's answers by setting up the global boss table, the server clock and the
// role, then asking GuildData. The fixture fixes the server zone and installs a first table; a
// test that needs other fields edits cfg_ and calls Install again before it asks. At puts the
// clock at a time of day, so each window query depends on the installed table and the last synced
// time. The tests of absent tables reset the global pointers themselves.
constexpr int kZone = 8 * 3600;
// 2025-01-01 00:00 in the server's zone.
constexpr double kMidnight = 1735689600.0 - kZone;

// Both bounds are hour and minute pairs; a window with no second pair has no end, as one case
// below builds by hand.
GuildTimeWindow Win(int h1, int m1, int h2, int m2) { return {{h1, m1}, {h2, m2}}; }

class GuildActivityTest : public GuildHost {
 protected:
  GuildActivityTest() {
    // The hours given to At are read in this zone: kMidnight already has the offset taken off, so
    // At(20, 0, 0) syncs an instant that is 12:00 in UTC.
    TimeService::Instance->SetServerZoneOffset(kZone);
    GuildBossTable t;
    t.fubenId = 80;
    t.limitLevel = 60;
    t.openServerDay = 3;
    t.sceneId = 175;
    cfg_ = t;
    Install();
  }
  // Publishes a fresh copy, so an edit of cfg_ changes no answer until Install runs again.
  void Install() { GuildBossConfig = std::make_shared<const GuildBossTable>(cfg_); }
  static void At(int h, int m, int s) { TimeService::Instance->SyncServerTime(kMidnight + h * 3600 + m * 60 + s); }
  GuildBossTable cfg_;
};

TEST_F(GuildActivityTest, WindowsAreStartInclusiveEndExclusiveWithinOneDay) {
  struct Case {
    const char* what;
    std::vector<GuildTimeWindow> windows;
    int h, m, s;
    std::optional<GuildTimeWindow> open;
  };
  // This window lies wholly inside the longer one, so the overlapping case shows by its bounds
  // which of the two was returned.
  const GuildTimeWindow evening = Win(20, 0, 20, 30);
  const GuildTimeWindow longer = Win(19, 30, 21, 0);
  // The window over midnight starts at minute 1380 and ends at minute 60 of the day. No time is
  // both after its start and before its end, so 23:30 and 0:30 both find it closed.
  const std::vector<Case> cases = {
      {"start", {evening}, 20, 0, 0, evening},
      {"last second", {evening}, 20, 29, 59, evening},
      {"end", {evening}, 20, 30, 0, std::nullopt},
      {"before", {evening}, 19, 59, 59, std::nullopt},
      {"long start", {longer}, 19, 30, 0, longer},
      {"long inside", {longer}, 20, 5, 0, longer},
      {"long last minute", {longer}, 20, 59, 0, longer},
      {"long end", {longer}, 21, 0, 0, std::nullopt},
      {"over midnight late", {Win(23, 0, 1, 0)}, 23, 30, 0, std::nullopt},
      {"over midnight early", {Win(23, 0, 1, 0)}, 0, 30, 0, std::nullopt},
      {"two windows: the open one", {Win(8, 0, 9, 0), longer}, 20, 0, 0, longer},
      {"overlapping: the first", {longer, evening}, 20, 10, 0, longer},
      {"a window without its end is skipped", {{{20, 0}}, evening}, 20, 10, 0, evening},
      {"no windows", {}, 20, 10, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    // The same windows go into both fields, so one row checks the boss query and the pao-dian
    // query alike.
    cfg_.actTimeRange = c.windows;
    cfg_.guildPaoDian.openTime = c.windows;
    Install();
    At(c.h, c.m, c.s);
    EXPECT_EQ(GuildData::IsGuildBossOpen(), c.open) << c.what;
    EXPECT_EQ(GuildData::IsGuildPaoDianOpen(), c.open) << c.what;
  }
  GuildBossConfig.reset();
  EXPECT_FALSE(GuildData::IsGuildBossOpen()) << "no table";
}

TEST_F(GuildActivityTest, TheGateNeedsLevelOpenServerDayAndAGuild) {
  TimeService::Instance->SyncServerTime(kMidnight + 12 * 3600);
  // The server opened at 01:00 two dates before today, and its opening day counts as day 1, which
  // makes today day 3, exactly the table's limit.
  other().SetOpenServerTime(kMidnight - 2 * 86400 + 3600);  // today is day 3
  ASSERT_EQ(other().GetOpenServerDays(), 3);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 5);
  EXPECT_TRUE(GuildData::IsActivityOpen()) << "exactly the level on exactly the day";
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  EXPECT_FALSE(GuildData::IsActivityOpen()) << "no guild";
  // The guild is restored before the level drops, so that each refusal has a single cause.
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 5);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 59);
  EXPECT_FALSE(GuildData::IsActivityOpen()) << "below the level";
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  other().SetOpenServerTime(kMidnight - 86400 + 3600);  // day 2
  EXPECT_FALSE(GuildData::IsActivityOpen()) << "before the day";

  EXPECT_TRUE(GuildData::GetIsActivityBossScene(175));
  EXPECT_FALSE(GuildData::GetIsActivityBossScene(176));
  EXPECT_TRUE(guild().IsActivityBossFubenId(80));
  EXPECT_FALSE(guild().IsActivityBossFubenId(81));
}

TEST_F(GuildActivityTest, RankingsPerKindAndWhatInitKeeps) {
  EXPECT_EQ(guild().GetGuildPaoDianInfo(), std::make_pair(int64_t{0}, int64_t{0})) << "before any message";
  EXPECT_TRUE(guild().GetGuildActivityRankInfo(1).rankList.empty()) << "a kind not stored";

  guild().SetGuildActivityRankInfo({1, 3, 100, {{1, "a", 500}}});
  guild().SetGuildActivityRankInfo({2, 1, 900, {}});
  guild().SetGuildActivityRankInfo({1, 2, 300, {{1, "a", 600}, {2, "b", 300}}});
  EXPECT_EQ(guild().GetGuildActivityRankInfo(1).rank, 2) << "the second of a kind replaces the first";
  EXPECT_EQ(guild().GetGuildActivityRankInfo(1).rankList.size(), 2u);
  EXPECT_EQ(guild().GetGuildActivityRankInfo(2).damge, 900) << "the other kind stays";

  guild().SetGuildPaoDianInfo(1200, 30);
  guild().SetGuildPaoDianState(40);
  guild().SetGuildBossActState(50);
  guild().SetGuildBossChallengeInfo({1, 4, 777});
  // Only the rankings go: kind 1 then answers with the default rank 0, while the gains, both rest
  // times and the challenge record keep the values set above.
  guild().InitGuildData();
  EXPECT_EQ(guild().GetGuildActivityRankInfo(1).rank, 0) << "rankings emptied";
  EXPECT_EQ(guild().GetGuildPaoDianInfo(), std::make_pair(int64_t{1200}, int64_t{30})) << "gains kept";
  EXPECT_EQ(guild().guild_pd_rest_time, 40);
  EXPECT_EQ(guild().guild_boss_rest_time, 50);
  EXPECT_EQ(guild().GetGuildBossChallengeInfo().damge, 777);
}

// Despite its name, GetGuildPaoDianRemainTime returns the instant at which the open window ends,
// not the seconds left: at 19:59:30 it still gives 20:00 of that date.
TEST_F(GuildActivityTest, ThePaoDianEndIsTheWindowsEndOnTheServersDate) {
  // The machine's own zone is UTC, eight hours off the server's: an end read in the machine's
  // zone lands eight hours away.
  const char* old_tz = std::getenv("TZ");
  // The value is copied because setenv may invalidate the pointer from getenv; old_tz serves
  // afterwards only to tell an unset variable from a set one.
  const std::string saved = old_tz ? old_tz : "";
  setenv("TZ", "UTC0", 1);
  tzset();
  cfg_.guildPaoDian.openTime = {Win(19, 30, 20, 0), Win(23, 0, 23, 59)};
  cfg_.guildPaoDian.interval = 10;
  Install();
  struct Case {
    int h, m;
    std::optional<double> end;
  };
  const Case cases[] = {{19, 29, std::nullopt},
                        {19, 30, kMidnight + 20 * 3600},
                        {19, 59, kMidnight + 20 * 3600},
                        {20, 0, std::nullopt},
                        {23, 10, kMidnight + 23 * 3600 + 59 * 60}};
  for (const Case& c : cases) {
    // Half a minute past each minute: 19:29:30 is still closed and 19:59:30 still open, and the 30
    // seconds must not show in the returned end.
    At(c.h, c.m, 30);
    EXPECT_EQ(GuildData::GetGuildPaoDianRemainTime(), c.end) << c.h << ":" << c.m;
  }
  EXPECT_EQ(GuildData::GetActivityPDInterval(), 10);
  // The zone belongs to the whole process, so it is put back for later tests. The checks above are
  // EXPECTs, which do not return early and skip this.
  if (old_tz) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST_F(GuildActivityTest, TableLookupsAreEmptyWithoutTheirFields) {
  cfg_.actTimeRange = {Win(12, 0, 12, 30)};
  cfg_.awardReview = {AwardEntry{}};
  cfg_.monsterIdList = {2101};
  Install();
  EXPECT_EQ(GuildData::GetActivityOpenInfo().size(), 1u);
  EXPECT_EQ(GuildData::GetActivityAwardReview().size(), 1u);
  EXPECT_EQ(GuildData::GetActivityBossFubenId(), 80);
  EXPECT_TRUE(GuildData::GetActivityPDOpenInfo(7).empty()) << "no pao-dian windows";
  EXPECT_EQ(GuildData::GetActivityPDInterval(), 0);
  EXPECT_EQ(GuildData::GetActivityBossInfo(), nullptr) << "a monster without a row";
  GuildForbAreaTable forb;
  forb.floor = {GuildForbFloorRow{}};  // a first floor without monsters
  // Install publishes only the boss table, so this one is set here and reset below.
  GuildForbAreaCfg = std::make_shared<const GuildForbAreaTable>(forb);
  EXPECT_EQ(GuildData::GetForbAreaBossInfo(), nullptr);
  EXPECT_TRUE(GuildData::GetForbAreaOpenInfo().empty());
  EXPECT_TRUE(GuildData::GetForbAreaAwardInfo().empty());

  GuildBossConfig.reset();
  GuildForbAreaCfg.reset();
  EXPECT_TRUE(GuildData::GetActivityOpenInfo().empty());
  EXPECT_TRUE(GuildData::GetActivityAwardReview().empty());
  EXPECT_EQ(GuildData::GetActivityBossInfo(), nullptr);
  EXPECT_EQ(GuildData::GetActivityBossFubenId(), 0);
  EXPECT_FALSE(GuildData::GetGuildPaoDianRemainTime());
  EXPECT_FALSE(GuildData::IsActivityOpen());
  EXPECT_EQ(GuildData::GetForbAreaBossInfo(), nullptr);
}

}  // namespace
