// The guild model fed directly: the member order and its updates, the guild list pages and
// ranks, the event text split, the record and posts, the queues' limit and the flag level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/guild/guild_consts.h"
#include "guild_host.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"

namespace {

// Drives the guild model through its setters without the controller or messages, and reads the
// results back through its getters. The fixture counts the member change event, so the tests can
// tell a call that rebuilt the member list from one that left it alone. Member and guild records
// come from small builders that set just the sort keys, and the lists are reduced to ids for
// comparison. Tests that need configuration publish a table through the global GuildConfig and
// reset it before they end, because the pointer outlives the fixture.
GuildMemberInfo Member(int64_t role_id, int32_t online, int64_t position, int64_t login_time, int64_t capacity) {
  GuildMemberInfo m;
  m.role_id = role_id;
  m.is_online = online;
  m.position = position;
  m.login_time = login_time;
  m.capacity = capacity;
  return m;
}

// Keeps the list's order and its duplicates, so one comparison covers both order and membership.
std::vector<int64_t> Ids(const std::vector<GuildMemberInfo>& list) {
  std::vector<int64_t> out;
  for (const GuildMemberInfo& m : list) out.push_back(m.role_id);
  return out;
}

class GuildDataTest : public GuildHost {
 protected:
  // Starts at 0 for each test, since the framework builds a new fixture every time.
  int changes = 0;

 private:
  // Declared after the counter it writes to, so it is destroyed first and its callback never sees
  // a dead counter. It is bound once the base is constructed, so events fired by the base
  // constructor are not counted.
  ScopedEvent on_change_{GlobalEventSystem::Bind(OtherEventType::GUILDMEMBER_CHANGE, [this] { ++changes; })};
};

constexpr int64_t kCommon = SOCIAL_MASK_DEF::GUILD_COMMON;
constexpr int64_t kAssist = SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER;
constexpr int64_t kVice = SOCIAL_MASK_DEF::GUILD_VICE_LEADER;
constexpr int64_t kLeader = SOCIAL_MASK_DEF::GUILD_LEADER;

// Online members come before offline ones, and the two groups sort by different keys: post and
// then power while online, log-out time and then power while offline. That is why an offline
// leader with 9000 power still stands below an online common member with 10.
TEST_F(GuildDataTest, MemberOrder) {
  struct Case {
    const char* what;
    std::vector<GuildMemberInfo> in;
    std::vector<int64_t> order;
  };
  // The last case expects 4, 2, 3, which is neither ascending nor descending by id, so it passes
  // only if the sort is stable and adds no tie-break of its own.
  const std::vector<Case> cases = {
      {"two online of one post: the larger power first",
       {Member(1, 1, kCommon, 0, 100), Member(2, 1, kCommon, 0, 900)}, {2, 1}},
      {"online with a lower post and less power before offline",
       {Member(1, 0, kLeader, 50, 9000), Member(2, 1, kCommon, 0, 10)}, {2, 1}},
      {"online by post, then power",
       {Member(1, 1, kCommon, 0, 900), Member(2, 1, kLeader, 0, 10), Member(3, 1, kAssist, 0, 10)}, {2, 3, 1}},
      {"offline by later log-out, post not counted",
       {Member(1, 0, kLeader, 10, 5), Member(2, 0, kCommon, 30, 5), Member(3, 0, kCommon, 20, 5)}, {2, 3, 1}},
      {"offline of one log-out time by power", {Member(1, 0, kCommon, 10, 5), Member(2, 0, kCommon, 10, 6)}, {2, 1}},
      {"equal on every key: arrival order",
       {Member(4, 1, kCommon, 0, 5), Member(2, 1, kCommon, 0, 5), Member(3, 1, kCommon, 0, 5)}, {4, 2, 3}},
  };
  for (const Case& c : cases) {
    // Replaces the whole list, so the cases do not mix.
    guild().SetGuildMemberList(c.in);
    EXPECT_EQ(Ids(guild().GetGuildMemberList()), c.order) << c.what;
  }
  // One event for each list set, whatever its size: six cases, six events.
  EXPECT_EQ(changes, static_cast<int>(cases.size()));
}

// Follows one list through updates, an append, an unknown option and a removal that finds nobody.
// After the steps the counter is checked as well, because some calls change data silently and
// others fire without changing any.
TEST_F(GuildDataTest, MemberChangesKeepTheOrderAndTheListWithoutMe) {
  guild().SetGuildMemberList({Member(kMe, 1, kLeader, 0, 50), Member(2, 1, kCommon, 0, 40),
                              Member(3, 0, kCommon, 100, 30), Member(4, 0, kCommon, 50, 30)});
  EXPECT_EQ(Ids(guild().GetGuildMemberList()), (std::vector<int64_t>{kMe, 2, 3, 4}));
  EXPECT_EQ(Ids(guild().GetGuildMemberListWithoutMe()), (std::vector<int64_t>{2, 3, 4}));
  EXPECT_EQ(changes, 1);

  // Member 2 goes offline: it takes the current message time and heads the offline members.
  guild().FlushGuildMemberInfo(2, 0, 61, 7, kAssist);
  EXPECT_EQ(Ids(guild().GetGuildMemberList()), (std::vector<int64_t>{kMe, 2, 3, 4}));
  // A reference into the live list, used just for the next two checks; a later call that sorts or
  // appends could leave it on another member or invalid.
  const GuildMemberInfo& two = guild().GetGuildMemberList()[1];
  // The new time is what places member 2 ahead of member 3, who logged out at 100; post and power
  // would not decide between them.
  EXPECT_EQ(two.login_time, MiniNow());
  EXPECT_EQ(std::make_tuple(two.level, two.contribution, two.position), std::make_tuple(61, 7, kAssist));
  EXPECT_EQ(Ids(guild().GetGuildMemberListWithoutMe()), (std::vector<int64_t>{2, 3, 4}));
  EXPECT_EQ(changes, 2);

  // An unknown member changes and fires nothing.
  guild().FlushGuildMemberInfo(99, 1, 1, 1, kLeader);
  guild().FlushGuildMemberPosition(99, kLeader);
  EXPECT_EQ(Ids(guild().GetGuildMemberList()), (std::vector<int64_t>{kMe, 2, 3, 4}));
  EXPECT_EQ(changes, 2);

  // A post change alone neither reorders nor fires.
  guild().FlushGuildMemberPosition(4, kLeader);
  // Index 3 is member 4, last because its log-out time of 50 is the earliest.
  EXPECT_EQ(guild().GetGuildMemberList()[3].position, kLeader);
  EXPECT_EQ(changes, 2);

  // Appending sorts it in; an unknown option only sorts, rebuilds and fires.
  guild().ChangeGuildMemberList(1, Member(5, 1, kVice, 0, 1));
  // Member 5 is online as vice leader, so it lands behind the online leader and ahead of the three
  // offline members, even with a power of 1.
  EXPECT_EQ(Ids(guild().GetGuildMemberList()), (std::vector<int64_t>{kMe, 5, 2, 3, 4}));
  EXPECT_EQ(Ids(guild().GetGuildMemberListWithoutMe()), (std::vector<int64_t>{5, 2, 3, 4}));
  // The record passed in says that member 3 is online as leader. Had it been applied, 3 would have
  // moved up among the online members; it stays among the offline ones.
  guild().ChangeGuildMemberList(7, Member(3, 1, kLeader, 0, 0));
  EXPECT_EQ(Ids(guild().GetGuildMemberList()), (std::vector<int64_t>{kMe, 5, 2, 3, 4}));
  // Two more than before: one event for the append and one for the unknown option.
  EXPECT_EQ(changes, 4);
  // Removing an unknown role_id leaves the list and still fires.
  guild().ChangeGuildMemberList(2, Member(99, 0, 0, 0, 0));
  EXPECT_EQ(guild().GetGuildMemberList().size(), 5u);
  EXPECT_EQ(changes, 5);
}

// Last means last in sorted order, not in arrival order. The list sorts to the online 3, then 2
// with log-out time 20, then the offline 3 with 10, so the offline duplicate goes.
TEST_F(GuildDataTest, RemovingARoleListedTwiceRemovesTheLast) {
  GuildMemberInfo first = Member(3, 1, kCommon, 0, 9);
  // The two records share a role id, so the name is what tells which one survived.
  first.name = "first";
  GuildMemberInfo second = Member(3, 0, kCommon, 10, 1);
  second.name = "second";
  guild().SetGuildMemberList({first, Member(2, 0, kCommon, 20, 1), second});
  // The record to remove is found by role id alone; the other fields here match neither duplicate.
  guild().ChangeGuildMemberList(2, Member(3, 0, 0, 0, 0));
  // Fatal on purpose: the lines below index the list and need both entries.
  ASSERT_EQ(guild().GetGuildMemberList().size(), 2u);
  EXPECT_EQ(guild().GetGuildMemberList()[0].name, "first");
  EXPECT_EQ(guild().GetGuildMemberList()[1].role_id, 2);
}

// Sets the three sort keys and the name; the rest keeps the defaults of GuildListItem, among them
// the rank 0 that the tests below read as not ranked yet.
GuildListItem G(int64_t id, int32_t level, int32_t members, const char* name = "") {
  GuildListItem g;
  g.guild_id = id;
  g.guild_level = level;
  g.guild_member_num = members;
  g.guild_name = name;
  return g;
}

// Pages are appended as they arrive and ranked together once the last one is in. The arguments are
// the apply cooldown, the current page, the last page and the page's guilds.
TEST_F(GuildDataTest, GuildListPagesAreRankedAfterTheLast) {
  auto ids_ranks = [&] {
    std::vector<std::pair<int64_t, int32_t>> out;
    for (const GuildListItem& g : guild().GetGuildList()) out.emplace_back(g.guild_id, g.guild_rank);
    return out;
  };
  guild().SetGuildList(0, 1, 3, {G(1, 2, 5), G(2, 5, 1)});
  guild().SetGuildList(0, 2, 3, {G(3, 5, 9), G(4, 2, 5)});
  EXPECT_EQ(ids_ranks(), (std::vector<std::pair<int64_t, int32_t>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}))
      << "before the last page: message order, no ranks";
  guild().SetGuildList(0, 3, 3, {G(5, 7, 1)});
  // Guild 5 leads with level 7. Guilds 3 and 2 share level 5 and are split by 9 members against 1;
  // guilds 4 and 1 tie on level and members, so the larger id goes first.
  EXPECT_EQ(ids_ranks(), (std::vector<std::pair<int64_t, int32_t>>{{5, 1}, {3, 2}, {2, 3}, {4, 4}, {1, 5}}))
      << "level, then members, then id, each descending";

  guild().SetGuildList(0, 1, 3, {G(9, 1, 1)});
  EXPECT_EQ(ids_ranks(), (std::vector<std::pair<int64_t, int32_t>>{{9, 0}})) << "a fresh page 1 empties it";
  // Page 4 of 3 is still appended but ranks nothing, so the last page is recognised by equality
  // and not by having reached or passed it.
  guild().SetGuildList(0, 4, 3, {G(8, 1, 1)});
  EXPECT_EQ(ids_ranks(), (std::vector<std::pair<int64_t, int32_t>>{{9, 0}, {8, 0}})) << "beyond the last page";
  // Page 0 does not empty the list as page 1 does, so guild 7 joins 9 and 8 before all three are
  // ranked.
  guild().SetGuildList(0, 0, 0, {G(7, 3, 1)});
  EXPECT_EQ(ids_ranks(), (std::vector<std::pair<int64_t, int32_t>>{{7, 1}, {9, 2}, {8, 3}}))
      << "page 0 of 0 is the last page";
}

TEST_F(GuildDataTest, ApplyCooldownWarTimesAndTodaysWars) {
  struct Case {
    int64_t apply_cd;
    bool can;
  };
  // The cooldown is an absolute time, not a duration: 0 or a moment already past allows applying,
  // one 60 ahead of kNow does not.
  for (const Case& c : {Case{0, true}, Case{static_cast<int64_t>(kNow) + 60, false},
                        Case{static_cast<int64_t>(kNow) - 60, true}}) {
    guild().SetGuildList(c.apply_cd, 1, 1, {});
    EXPECT_EQ(guild().CanApplyGuild(), c.can) << c.apply_cd;
  }

  GuildListItem mine = G(1, 3, 3, "mine");
  mine.today_war_count = 4;
  // Sent as page 1 of 1, so the list is sorted at once and mine moves to the front by its level 3.
  guild().SetGuildList(0, 1, 1, {G(2, 1, 1, "foe"), mine, G(3, 1, 1, "idle")});
  // Looks guilds up by name, because sorting means their index is not the order in which they were
  // passed.
  auto named = [&](const std::string& name) -> const GuildListItem& {
    for (const GuildListItem& g : guild().GetGuildList())
      if (g.guild_name == name) return g;
    // A missing name is reported as a failure, and the static default gives the returned reference
    // something that outlives the call.
    static const GuildListItem none;
    ADD_FAILURE() << name;
    return none;
  };
  // The argument is added to the remaining war time of the listed guilds, and the result tells
  // whether a war is still running. With no wars set, both calls return false, yet the second
  // still takes the times from 0 to -1.
  EXPECT_FALSE(guild().FlushWarTime(0));
  EXPECT_FALSE(guild().FlushWarTime(-1));
  EXPECT_EQ(named("foe").war_left_time, -1) << "no lower bound";

  // War records are matched to guilds by name. One that matches no guild, such as nobody, is
  // ignored and adds no entry.
  guild().UpdateGuildList({{"foe", GUILD_RELATIONSHIP::ENEMY, 2}, {"nobody", GUILD_RELATIONSHIP::UNION, 9}});
  const GuildListItem& foe = named("foe");
  EXPECT_EQ(std::make_pair(foe.relationship, foe.war_left_time), std::make_pair(GUILD_RELATIONSHIP::ENEMY, 2));
  EXPECT_EQ(named("idle").war_left_time, -1) << "no war record of its name";
  // The 2 of foe becomes 1, so a war still runs; the next call brings it to 0 and the answer turns
  // false.
  EXPECT_TRUE(guild().FlushWarTime(-1));
  EXPECT_FALSE(guild().FlushWarTime(-1));

  EXPECT_EQ(guild().GetGuildTodayWarCount(), 0) << "no guild of the player's name";
  GuildInfo info;
  info.guild_name = "mine";
  // The count is found through the name in the player's own guild record, so it reads 0 until that
  // record carries the name mine.
  guild().SetGuildInfo(info, 1);
  EXPECT_EQ(guild().GetGuildTodayWarCount(), 4);
}

// The text is split at its first wordcolor element: the element's text comes first, then what
// follows the closing brace. Anything before the element is dropped, as with "before " in the
// second case.
TEST_F(GuildDataTest, EventTextSplit) {
  using Split = std::pair<std::string, std::string>;
  struct Case {
    std::string text;
    Split out;
  };
  // A missing or cut-off element still yields a result, a pair of two empty strings. Absent input
  // alone yields no value, so callers can tell the two apart.
  const std::vector<Case> cases = {
      {"{wordcolor;ff00aa;Alice} joined", {"Alice", " joined"}},
      {"before {wordcolor;00ff00;Bob}left", {"Bob", "left"}},
      {"{wordcolor;00ff00;}x", {"", "x"}},
      {"no element here", {}},
      {"{wordcolor;00ff00;Bob without brace", {}},
      {"{wordcolor;12", {}},
      {"{wordcolor;", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const auto got = GuildData::AnalyzeEventsContent(c.text);
    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(*got, c.out) << c.text;
  }
  EXPECT_FALSE(GuildData::AnalyzeEventsContent(std::nullopt));

  guild().SetEventsList({{"a", 1}}, 2);
  // The last argument is the page number. Two events remain instead of three, so a page that
  // arrives again overwrites the old one, while a page that never came reads as a null pointer.
  guild().SetEventsList({{"b", 2}, {"c", 3}}, 2);
  ASSERT_NE(guild().GetEventsList(2), nullptr);
  EXPECT_EQ(guild().GetEventsList(2)->size(), 2u) << "a page is replaced";
  EXPECT_EQ(guild().GetEventsList(1), nullptr);
}

// The same getters are read after a full record and then after an absent one, to show which fields
// fall back and which follow the call.
TEST_F(GuildDataTest, RecordDefaultsAndTexts) {
  const GuildInfo a = GuildData::CreateGuildInfo();
  EXPECT_EQ(a.self_position, kCommon);
  EXPECT_EQ(a.private_affiche, "暂无");
  EXPECT_EQ(std::make_pair(a.leader_arms_id, a.leader_clothes_id), std::make_pair(1, 1));
  EXPECT_EQ(a.cur_guild_level, 0);

  GuildInfo full;
  full.guild_name = "G";
  full.cur_guild_level = 4;
  guild().SetGuildInfo(full, 0);
  EXPECT_EQ(guild().GetGuildName(), "G");
  // Despite its name, this getter returns the guild's level.
  EXPECT_EQ(guild().GetGuild(), 4);
  // An absent record drops the old name and level, but the second argument is still stored, so
  // is_join_guild becomes 1 here.
  guild().SetGuildInfo(std::nullopt, 1);
  EXPECT_EQ(guild().GetGuildName(), "") << "an empty record leaves the default";
  EXPECT_EQ(guild().GetGuildInfo().is_join_guild, 1);
  EXPECT_EQ(guild().GetMyGuildPosNum(), kCommon);
  EXPECT_EQ(guild().GetMyGuildPos(), "成员");

  EXPECT_EQ(GuildData::GetGuildRelationshipText(GUILD_RELATIONSHIP::ENEMY), "敌对");
  // Unknown values give a text instead of failing: "--" for a relationship, an empty string for a
  // post.
  EXPECT_EQ(GuildData::GetGuildRelationshipText(9), "--");
  EXPECT_EQ(GuildData::GetGuildPosition(kLeader), "帮主");
  EXPECT_EQ(GuildData::GetGuildPosition(3), "") << "not a post value";

  guild().SetRecruit(1, 5000);
  EXPECT_EQ(std::make_pair(guild().GetRecruit().result, guild().GetRecruit().need_power), std::make_pair(1, int64_t{5000}));
  guild().SetRedEnvelopeInfo({9, 3, 100, "S"});
  EXPECT_EQ(guild().GetRedEnvelopeInfo().sender_name, "S");
  guild().SetEnvelopeRecordList({{0, "x", 1, 5}});
  guild().AddRedLog({1, "y", 1, 5});
  EXPECT_EQ(guild().GetEnvelopeRecordList().size(), 1u) << "a single log record changes nothing";
}

TEST_F(GuildDataTest, PostsFromTheSocialMask) {
  struct Case {
    int64_t mask;
    std::optional<int64_t> self;
    bool edit;
  };
  for (const Case& c : {Case{kCommon, kCommon, false}, Case{kAssist, kAssist, true}, Case{kVice, kVice, false},
                        Case{kLeader, kLeader, true}, Case{0, std::nullopt, false}, Case{1, std::nullopt, false}}) {
    // The post is read from the main role's social mask, not from the guild record, so the
    // attribute is all that has to change between cases.
    role().SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, c.mask);
    // Masks 0 and 1 carry no guild post and give an empty optional, not the common member's value.
    EXPECT_EQ(GuildData::GetSelfGuildPosition(), c.self) << c.mask;
    // Editing is tied to two particular posts and is not a threshold: the assistant leader and the
    // leader may edit, the vice leader may not.
    EXPECT_EQ(guild().IsCanEditAffiche(), c.edit) << c.mask;
  }
  // The voice bar's reading of the same mask stays: assistant leader or a higher post.
  for (const auto& [mask, up] : std::vector<std::pair<int64_t, bool>>{
           {1, false}, {0, false}, {kCommon, false}, {kAssist, true}, {kVice, true}, {kLeader, true}}) {
    // Here the comparison is a threshold that includes the asked post, so the vice leader passes
    // although it cannot edit the notice.
    role().SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, mask);
    EXPECT_EQ(role().IsPositionUp(kAssist), up) << mask;
  }
}

TEST_F(GuildDataTest, MembershipActivitiesAndQueues) {
  EXPECT_FALSE(GuildData::IsHaveGuild());
  // Membership follows the role's guild id attribute; the model's own record is not touched here.
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 12);
  EXPECT_TRUE(GuildData::IsHaveGuild());

  guild().SetGuildActivityData({{GUILD_ACTIVITY_TYPE::enGuildDefenseAct, GUILD_ACTIVITY_STATUS::OPEN},
                                {GUILD_ACTIVITY_TYPE::enGuildSpeedAct, GUILD_ACTIVITY_STATUS::CLOSE},
                                {GUILD_ACTIVITY_TYPE::enGuildTreasureAct, GUILD_ACTIVITY_STATUS::OPEN}});
  // Counts the open activities only: two of the three.
  EXPECT_EQ(guild().GetHasGuildActivityOpen(), 2);
  EXPECT_TRUE(guild().GetGuildActivityIsOpenByType(GUILD_ACTIVITY_TYPE::enGuildDefenseAct));
  EXPECT_FALSE(guild().GetGuildActivityIsOpenByType(GUILD_ACTIVITY_TYPE::enGuildSpeedAct));
  guild().SetGuildActivityData({});
  EXPECT_EQ(guild().GetHasGuildActivityOpen(), 0) << "replaced, not merged";
  EXPECT_EQ(GUILD_ACTIVITY_INDEX_TYPE::Of(3), GUILD_ACTIVITY_TYPE::enGuildSpeedAct);
  // An index without an activity maps to 0.
  EXPECT_EQ(GUILD_ACTIVITY_INDEX_TYPE::Of(5), 0);

  // One round more than the limit. The records carry the ids 0 to 100, so 99 at the back shows
  // that the newest was refused and the oldest was not pushed out.
  for (int i = 0; i < 101; ++i) {
    guild().AddGuildInvite({i, i, "g", "r", 1, 2});
    guild().AddGuildLeague({i, i, "g", "r", 1, 2});
    guild().AddCallGuildMember({1, "r", 3, "s", 4, 5});
  }
  EXPECT_EQ(guild().GetGuildInviteList().size(), GuildData::kMaxQueue);
  EXPECT_EQ(guild().GetGuildInviteList().back().guild_id, 99) << "the record beyond the limit is dropped";
  EXPECT_EQ(guild().GetGuildLeagueList().size(), GuildData::kMaxQueue);
  EXPECT_EQ(guild().GetCallGuildMemberList().size(), GuildData::kMaxQueue);
  EXPECT_TRUE(LogHas("queue full"));

  guild().SetGuildMemberList({Member(2, 1, kCommon, 0, 1)});
  // Empties the queues and the member list and puts the guild record back to its defaults, so the
  // player's post reads as common member again.
  guild().InitGuildData();
  EXPECT_TRUE(guild().GetGuildInviteList().empty());
  EXPECT_TRUE(guild().GetGuildMemberList().empty());
  EXPECT_EQ(guild().GetGuildInfo().self_position, kCommon);
}

TEST_F(GuildDataTest, FlagLevelFloorsBelowTheFirstLevel) {
  // The results fit 1 + floor((level - 1) / 5): 5 gives 1, 6 gives 2 and 11 gives 3. Level 0 must
  // give 0, so the division has to round down; plain integer division truncates -1 / 5 to 0 and
  // would give 1.
  for (const auto& [level, flag] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {5, 1}, {6, 2}, {11, 3}}) {
    GuildInfo info;
    info.cur_guild_level = level;
    guild().SetGuildInfo(info, 1);
    EXPECT_EQ(guild().GetGuildFlagLevel(), flag) << level;
  }
}

TEST_F(GuildDataTest, ConfigurationLookupsAndTheFlagRow) {
  // Nothing loaded: the defaults.
  EXPECT_EQ(GuildData::GetGuildCfg(), nullptr);
  // With no table published the lookups answer with null or 0 instead of dereferencing the empty
  // pointer.
  EXPECT_EQ(GuildData::GetGuildLevelCfgBylevel(1), nullptr);
  EXPECT_EQ(GuildData::GetGuildUpgradeCoin(1), 0);
  EXPECT_EQ(GuildData::GetGuildLeaveCD(), 0);
  EXPECT_EQ(guild().GetGuildNextLevelNeedExp(), 0);
  EXPECT_EQ(GuildData::GetGuildFlagCfg(), nullptr);

  GuildConfigTable t;
  t.guildLevel[1] = {1, 100, 20};
  t.guildLevel[2] = {2, 400, 25};
  t.guildUpgrade[1] = {1, 5000};
  t.global = {3600, 6001, 10};
  // Three flag rows whose attribute value equals their position, so the value read back below
  // names the row that was chosen.
  for (int f = 1; f <= 3; ++f) t.GuildFlagBufs.push_back({{AttrEntry{5, f, {}}}, {}});
  // Publishes a copy; later edits to t would not reach the model.
  GuildConfig = std::make_shared<const GuildConfigTable>(t);
  EXPECT_EQ(GuildData::GetGuildLevelCfgBylevel(2)->maxMember, 25);
  EXPECT_EQ(GuildData::GetGuildLevelCfgBylevel(3), nullptr);
  EXPECT_EQ(GuildData::GetGuildUpgradeCoin(1), 5000);
  EXPECT_EQ(GuildData::GetGuildUpgradeCoin(2), 0);
  EXPECT_EQ(GuildData::GetGuildLeaveCD(), 3600);
  EXPECT_EQ(guild().GetGuildNextLevelNeedExp(), 0) << "guild level 0 has no row";
  GuildInfo info;
  info.cur_guild_level = 2;
  guild().SetGuildInfo(info, 1);
  // The experience needed comes from the row of the current level, so level 2 reads 400.
  EXPECT_EQ(guild().GetGuildNextLevelNeedExp(), 400);

  struct Case {
    std::optional<int32_t> level;
    int32_t row_value;
  };
  // The level is clamped to the table: an absent level or 0 gives the first row, and 9 gives the
  // third and last.
  for (const Case& c : {Case{std::nullopt, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{9, 3}}) {
    const GuildFlagBufRow* row = GuildData::GetGuildFlagCfg(c.level);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->attrs[0].value, c.row_value) << c.level.value_or(-1);
  }
  EXPECT_EQ(GuildData::GetGuildFlagShowId(), 6001);
  // The id counts up from the configured 6001, with level 1 as the base: 6001 + 3 - 1 is 6003.
  EXPECT_EQ(GuildData::GetGuildFlagShowId(3), 6003);
  // The pointer is global, so a table left here would break later tests that expect nothing to be
  // loaded.
  GuildConfig.reset();
}

// The rows take their limits from the configuration at the first build; later calls recompute just
// the used and remaining times. The table therefore has to be published before the first call.
TEST_F(GuildDataTest, DonationRowsAreBuiltOnceAndRecounted) {
  EXPECT_EQ(guild().GetGuildGxDataList(), nullptr) << "before the first build";
  GuildConfigTable t;
  t.guildDonate.donateZs = {1000, 10000, 5000};
  t.guildDonate.donateYubao = {2000000, 10, 20};
  GuildConfig = std::make_shared<const GuildConfigTable>(t);
  guild().today_donate_zs = 300;
  guild().today_donate_jb = 250000;
  guild().SetGuildGxDataList();
  const std::vector<GuildGxRow>* rows = guild().GetGuildGxDataList();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 2u);
  const GuildGxRow& gold = (*rows)[0];
  EXPECT_EQ(std::make_tuple(gold.id, gold.count, gold.is_bind), std::make_tuple(303, int64_t{100}, 0));
  // At 100 a donation, the limit of 1000 allows 10 uses; 300 given today makes 3 used and 7 left.
  EXPECT_EQ(std::make_tuple(gold.maxTimes, gold.useTimes, gold.remainTimes), std::make_tuple(10.0, 3.0, 7.0));
  const GuildGxRow& coins = (*rows)[1];
  EXPECT_EQ(std::make_tuple(coins.id, coins.count, coins.guildCoinRate), std::make_tuple(301, int64_t{100000}, 20));
  // 2000000 / 100000 allows 20 uses, and 250000 counts as 2.5. The fraction is kept, so code that
  // shows whole uses has to round for itself.
  EXPECT_EQ(std::make_tuple(coins.maxTimes, coins.useTimes, coins.remainTimes), std::make_tuple(20.0, 2.5, 17.5))
      << "plain division";

  // Leaving the guild resets the day's donations, not the rows; a recount uses the new values.
  guild().InitGuildData();
  EXPECT_EQ(guild().today_donate_zs, 0);
  ASSERT_NE(guild().GetGuildGxDataList(), nullptr);
  // Removed before the recount, so the limit of 10 checked below can come from the stored row
  // alone.
  GuildConfig.reset();
  guild().today_donate_zs = 100;
  guild().SetGuildGxDataList();
  EXPECT_EQ(guild().GetGuildGxDataList()->at(0).maxTimes, 10.0) << "built once: the rows keep their configuration";
  EXPECT_EQ(guild().GetGuildGxDataList()->at(0).remainTimes, 9.0);
}

// The constructor throws before it takes over Instance. As a constructor that throws never has its
// own destructor run, the failed object cannot clear the pointer that way either, and the first
// model stays registered with its member list intact.
TEST_F(GuildDataTest, ASecondModelIsRefusedAndTheFirstKeepsItsLists) {
  guild().SetGuildMemberList({Member(2, 1, kCommon, 0, 1)});
  EXPECT_THROW(GuildData second, SingletonTwice);
  EXPECT_TRUE(LogHas("[GuildData]:Attempt to create singleton twice!"));
  EXPECT_EQ(GuildData::Instance, &guild());
  EXPECT_EQ(guild().GetGuildMemberList().size(), 1u);
}

}  // namespace
