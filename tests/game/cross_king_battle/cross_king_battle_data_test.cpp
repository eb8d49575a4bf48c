// The arena model: the area rankings, the personal records, the fight clocks, the open state, the
// battlefield state with the boss places, and the military reminder count.
#include <gtest/gtest.h>

#include <tuple>

#include "config/text/text_tables.h"
#include "game/military/military_data.h"
#include "game/military_turntable/military_turntable_data.h"
#include "king_battle_host.h"
#include "runtime/models/scene.h"

namespace {

// Gives the main role a fixed name, since a ranking row is recognised as the player's own by
// comparing names. The helpers feed the model directly, without the controller in between.
class KingBattleModel : public KingBattleHost {
 protected:
  KingBattleModel() { vo_main().name = "我自己"; }
  // Names run from p1 to pn in rank order, so a row's name tells which entry it came from. The
  // default of 500 lies above the first area's limit of 100, so no entry turns vacant unless a
  // test lowers it.
  static std::vector<MsgKingBattleRankEntry> Entries(int n, int32_t integral = 500) {
    std::vector<MsgKingBattleRankEntry> out;
    for (int i = 1; i <= n; ++i) out.push_back({"p" + std::to_string(i), integral});
    return out;
  }
  // Calling the model directly lets an absent list reach it, a case the controller filters out.
  void Rank(int area, std::optional<std::vector<MsgKingBattleRankEntry>> entries) {
    SCCrossKingBattleRankingInfo msg;
    msg.ranking_index = area;
    msg.ranking_info = std::move(entries);
    data().SetRankingInfo(msg);
  }
  // Returns 0 for a row without rewards, because front() on an empty vector is undefined.
  static int AwardId(const KingBattleRankRow& r) { return r.award.empty() ? 0 : r.award.front().id; }
  std::string Vacant() { return Language::Instance->Text("WangChengZhengBa", "NoPost"); }
};

TEST_F(KingBattleModel, AnAreasRankingHasARowForEveryRewardedPositionUpTo32) {
  // Forty entries exceed the 32 positions kept. Index 1 is rank 2, index 4 is rank 5 and so on, so
  // the edits below each hit one known row.
  auto entries = Entries(40);
  entries[1].integral = 99;  // below the first area's limit of 100
  entries[4].name = "我自己";
  entries[6].name = "{color;ff0000;我自己}";  // markup is no match for the own name
  Rank(1, entries);
  const auto& rows = data().GetRankingInfoByIndex(1);
  ASSERT_EQ(rows.size(), 32u) << "positions 1 to 32 of the bands 1, 2-3, 4-10 and 11-50";
  EXPECT_EQ(rows[0].player_name, "p1");
  EXPECT_EQ(rows[0].integral, 500);
  EXPECT_EQ(AwardId(rows[0]), 901);
  EXPECT_EQ(rows[1].player_name, Vacant()) << "below the limit: vacant";
  // The 99 points that were sent are not kept: a place below the limit loses both name and points,
  // and only its reward stays.
  EXPECT_EQ(rows[1].integral, 0);
  EXPECT_EQ(AwardId(rows[1]), 902) << "a vacant place keeps its reward";
  EXPECT_TRUE(rows[4].isSelf);
  EXPECT_FALSE(rows[6].isSelf);
  EXPECT_EQ(rows[6].player_name, "{color;ff0000;我自己}") << "names are kept as sent";
  // Index 9 is rank 10, the last place of the band 4-10, and index 31 is rank 32, inside the band
  // 11-50. Together they check a band's upper edge and the cut at 32.
  EXPECT_EQ(AwardId(rows[9]), 903);
  EXPECT_EQ(rows[31].player_name, "p32");
  EXPECT_EQ(AwardId(rows[31]), 904);
  // An empty text would make a vacant place look the same as a row with a blank name, and the
  // checks for vacancy would lose their meaning.
  EXPECT_FALSE(Vacant().empty());

  struct Case {
    int area;
    std::optional<int> entries;  // none: the message carries no list
    size_t rows;
    const char* first;           // the first row's name ("" vacant)
  } cases[] = {
      {1, 3, 32, "p1"},     // positions past the list are vacant
      {1, 5000, 32, "p1"},  // a long list is read up to 32
      {1, std::nullopt, 32, ""},
      {2, 5, 2, "p1"},      // the row from rank 0 adds nothing
      {3, 5, 0, nullptr},   // no reward rows
      {9, 5, 0, nullptr},   // no such area
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " entries " << c.entries.value_or(-1));
    Rank(c.area, c.entries ? std::optional(Entries(*c.entries)) : std::nullopt);
    const auto& got = data().GetRankingInfoByIndex(c.area);
    // An assertion, because the next line indexes the first row. Areas that yield no rows carry a
    // null name and skip that check.
    ASSERT_EQ(got.size(), c.rows);
    if (c.first) EXPECT_EQ(got[0].player_name, *c.first ? std::string(c.first) : Vacant());
  }
  // Area 4 was never stored, and asking for it gives an empty list instead of failing.
  EXPECT_TRUE(data().GetRankingInfoByIndex(4).empty());
}

TEST_F(KingBattleModel, PersonalRecordsHaveOneEntryPerAreaEvenWhenTheListIsShort) {
  // Two records for three configured areas: the third is filled up with zeros, and the shortfall
  // is logged.
  data().SetPersonalInfo({{120, 3}, {40, 0}}, 2);
  const auto& r = data().GetMyRankingInfo();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].my_integral, 120);
  EXPECT_EQ(r[0].my_rank, 3);
  EXPECT_EQ(r[0].minCapacity, 1000);
  ASSERT_EQ(r[0].awards.size(), 1u);
  EXPECT_EQ(r[0].awards[0].id, 901) << "what rank 1 of the area earns";
  EXPECT_EQ(r[1].awards[0].id, 905) << "the first row holding rank 1, whatever its minPost";
  EXPECT_EQ(r[2].my_integral, 0);
  EXPECT_EQ(r[2].my_rank, 0);
  EXPECT_TRUE(r[2].awards.empty());
  // The capacity limit comes from the area's configuration and not from the message, so it is
  // present even for the area the server left out. The rewards stay empty there.
  EXPECT_EQ(r[2].minCapacity, 9000);
  EXPECT_TRUE(LogHas("personal info names 2 of 3 areas"));
  EXPECT_EQ(data().GetDailyCount(), 2);
  // Five free fights less the two fought leaves three. The second call, with seven fought, would
  // give -2 and is held at 0.
  EXPECT_EQ(data().GetMatchRemainTime(), 3);
  data().SetPersonalInfo({}, 7);
  EXPECT_EQ(data().GetMatchRemainTime(), 0) << "5 free fights and 7 fought: none left, not -2";
  EXPECT_EQ(CrossKingBattleData::GetOpenMatchTime(), (std::array<int32_t, 4>{10, 30, 22, 0}));
  // Rank 51 is the first place past the last band, 11-50. The lookup answers with a null pointer,
  // so callers have to test it before use.
  EXPECT_EQ(CrossKingBattleData::GetRankAwardByRank(1, 51), nullptr);
  EXPECT_EQ(CrossKingBattleData::GetRankLimitPoint(), 100);
}

TEST_F(KingBattleModel, TheFightClockAndTheCountDownNeverGoBelowZero) {
  // The fraction is what separates rounding down from rounding up; on a whole second both clocks
  // would agree whichever way they rounded.
  Pass(0.7);  // the server clock stands 0.7 s past a whole second
  // Truncated to the whole second, so the real time is now + 0.7. An end at now + 173 leaves 172.3
  // seconds: the fight clock rounds down to 172, while the count-down has 2.3 left and rounds up
  // to 3.
  const int64_t now = static_cast<int64_t>(ServerMini());
  struct Case {
    std::optional<int64_t> end;
    int64_t fight, count_down;
  } cases[] = {
      {std::nullopt, 0, 0},
      {0, 0, 0},
      // the count-down ends 170 before the fight: 2.3 s left read 3
      {now + 173, 172, 3},
      {now + 100, 99, 0},  // the count-down is over, the fight goes on
      {now - 5, 0, 0},     // past
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end.value_or(-1) - now);
    data().SetCurRivalInfo(MsgKingBattleRival{c.end});
    EXPECT_EQ(data().GetPKEndTime(), c.fight);
    EXPECT_EQ(data().GetCountDownTotalTime(), c.count_down);
  }
  // The loop's last case left an end time of now - 5, and a missing record must not erase it.
  // Clearing takes the explicit reset below.
  data().SetCurRivalInfo(std::nullopt);
  EXPECT_EQ(data().GetCurRival().pk_end_time, now - 5) << "a missing rival keeps the current one";
  data().ResetRivalInfo();
  EXPECT_EQ(data().GetPKEndTime(), 0);
}

TEST_F(KingBattleModel, MatchResultOpenStateAndCards) {
  // The pair says whether a match is set and for which area; both halves come from the match
  // index, where 0 means none.
  EXPECT_EQ(data().IsHadMatch(), std::make_pair(false, 0));
  data().SetMatchIndex(2);
  EXPECT_EQ(data().IsHadMatch(), std::make_pair(true, 2));
  EXPECT_TRUE(data().GetRightRoleDataList().empty()) << "no result yet";
  // The value -1 stands for no result, distinct from the values a result message can store.
  // Resetting the flag returns to it.
  EXPECT_EQ(data().GetResultFlag(), -1);
  SCCrossKingBattleMatchInfo result;
  result.match_info = MsgKingBattleMatch{3, 1, 2, "对手"};
  data().SetResultInfo(result);
  EXPECT_EQ(data().GetResultFlag(), 1);
  // The right card is built from the stored result, the rival's profession and name. The left card
  // below takes the same fields from the main role's attribute and name, so it needs no message.
  EXPECT_EQ(data().GetRightRoleDataList(), (std::vector<KingBattleFighterCard>{{0, 2, "对手", KING_BATTLE_SIDE_TYPE::TYPE_RIGHT}}));
  SetAttr(OBJ_ATTR::ACTOR_PROF, 3);
  EXPECT_EQ(data().GetLeftRoleDataList(), (std::vector<KingBattleFighterCard>{{0, 3, "我自己", KING_BATTLE_SIDE_TYPE::TYPE_LEFT}}));
  data().ResetResultFlag();
  EXPECT_EQ(data().GetResultFlag(), -1);

  // Closed is the starting state, before any state message has arrived.
  EXPECT_FALSE(data().IsOpen());
  data().SetKingBattleState(SCCrossKingBattleStateInfo{1});
  EXPECT_TRUE(data().IsOpen());
  data().SetKingBattleState(SCCrossKingBattleStateInfo{std::nullopt});
  EXPECT_TRUE(data().IsOpen()) << "an absent isOpen keeps the old value";
  data().SetKingBattleState(SCCrossKingBattleStateInfo{0});
  EXPECT_FALSE(data().IsOpen());
  EXPECT_EQ(CrossKingBattleData::GetReturnMyServerCountDownTime(), 10);
  EXPECT_EQ(CrossKingBattleData::GetCrossKingBattleNum(), 0);
}

TEST_F(KingBattleModel, BattlefieldStateBossPlacesAndCreatorRewards) {
  struct Case {
    // Each state is paired with its place in the list, counted from 1. In the list of seven the
    // sixth is dropped but the last one still gets number 7, so the number is the position sent
    // and not a running count of what is kept.
    std::vector<int32_t> states;
    std::vector<KingBattleBossState> pairs;
  } cases[] = {
      {{5, 6, 7, 8, 9}, {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}}},
      {{1, 2, 3, 4, 5, 6, 7}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, 7}}},  // the 6th is left out
      {{}, {}},
  };
  for (const Case& c : cases) {
    // Each call replaces the whole list: the empty third case must clear the six pairs left by the
    // second.
    data().SetBossStateList(c.states);
    EXPECT_EQ(data().GetBossStateList(), c.pairs) << c.states.size();
  }
  EXPECT_EQ(CrossKingBattleData::GetBattlefieldSceneId(), kBattlefield);
  EXPECT_EQ(CrossKingBattleData::GetWinRewardList().front().id, 907);
  EXPECT_EQ(CrossKingBattleData::GetFailRewardList().front().id, 908);

  // The three-versus-three state stays at its start values.
  EXPECT_EQ(CrossKingBattleData::Get3v3SceneId(), 1500);
  EXPECT_FALSE(data().IsShowTVTTab());
  EXPECT_EQ(data().GetTVTCountDownTotalTime(), 0);
  EXPECT_EQ(data().GetTVTMatchRestlt(), -1);
  // With no three-versus-three data each side still has three cards, blank except for the side
  // they belong to, so code that indexes three places finds them.
  const auto left = data().GetThreeVSThreeLeftRoleInfos();
  const auto right = data().GetThreeVSThreeRightRoleInfos();
  // Asserted and not just expected, because the loop below indexes three cards on both sides.
  ASSERT_EQ(left.size(), 3u);
  ASSERT_EQ(right.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(left[i], (KingBattleFighterCard{0, 0, "", KING_BATTLE_SIDE_TYPE::TYPE_LEFT}));
    EXPECT_EQ(right[i], (KingBattleFighterCard{0, 0, "", KING_BATTLE_SIDE_TYPE::TYPE_RIGHT}));
  }
}

TEST_F(KingBattleModel, CrossServerStatesAgainstThePredicates) {
  struct Case {
    int state;
    bool battlefield, rest;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, false}, {3, true, true}, {9, false, false}};
  // The raw number is stored whatever it is; meaning is given only by the controller's two
  // predicates. State 3 satisfies both, state 1 only the battlefield one, and 2 and the unknown 9
  // neither.
  for (const Case& c : cases) {
    SCBattlefieldActInfo info;
    info.nCrossServerState = c.state;
    sink().Inject(info);
    RunFrames(2);
    EXPECT_EQ(data().GetCrossServerState(), c.state) << "stored as sent, unknown ones too";
    EXPECT_EQ(king().IsInBattlefieldScene(), c.battlefield) << c.state;
    EXPECT_EQ(king().IsMarsFightRest(), c.rest) << c.state;
  }
  EXPECT_EQ(static_cast<int>(CrossServerState::Battlefield), 1);
  EXPECT_EQ(static_cast<int>(CrossServerState::KingBattle), 2);
  EXPECT_EQ(static_cast<int>(CrossServerState::CrossTower), 3);
}

TEST_F(KingBattleModel, TheTeamHpEntriesFollowTheRosterAndTheScenesObjects) {
  // With no roster there are no entries, and the offline player's record is an empty one with role
  // id 0.
  EXPECT_TRUE(data().GetPlayerInfoData().empty());
  EXPECT_EQ(data().GetOffLinePlayerInfo().nRoleId, 0);
  // A roster as the server would give it: a fighter in the scene at 333 of 1000 hit points, one
  // whose maximum is 0, and one not in the scene.
  data().TvtRoster() = {{501, 1, "甲", 0, 0}, {502, 2, "乙", 0, 0}, {503, 3, "丙", 0, 0}};
  // Object ids and role ids differ on purpose of the lookup: the roster knows 501, the scene
  // object is 9001, and they meet through the role id. The scene takes ownership of the object
  // through the unique pointer.
  auto add = [](int64_t obj_id, int64_t role_id, int64_t hp, int64_t max_hp) {
    SceneObjVo vo;
    vo.obj_id = obj_id;
    vo.role_id = role_id;
    vo.hp = hp;
    vo.max_hp = max_hp;
    Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::Role, vo));
  };
  add(9001, 501, 333, 1000);
  add(9002, 502, 50, 0);
  const std::vector<TvTPlayerInfo> entries = data().GetPlayerInfoData();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].role_id, 501);
  EXPECT_EQ(entries[0].name, "甲");
  // 333 of 1000 is 33.3 percent, which rounds up to 34.
  EXPECT_EQ(entries[0].hp, 34) << "rounded up";
  EXPECT_EQ(entries[1].hp, 0) << "no maximum, no division";
  // An unset value means the fighter is not in the scene, which is different from the 0 of a
  // fighter who is there with no maximum.
  EXPECT_FALSE(entries[2].hp.has_value());
  // Rounding up keeps 1 of 1000 at 1 percent, so a fighter with any hit points left does not read
  // 0. 1500 of 1000 is capped at 100.
  for (auto [hp, max, want] : {std::tuple{1000, 1000, 100}, {1, 1000, 1}, {0, 1000, 0}, {1500, 1000, 100}})
    EXPECT_EQ(CrossKingBattleData::HpPercent(hp, max), want) << hp << "/" << max;
  // The scene objects are still there, so the empty list shows that the entries follow the roster
  // first.
  data().ResetTVTRivalInfo();
  EXPECT_TRUE(data().GetPlayerInfoData().empty());
  EXPECT_EQ(ThreeVsOnLineState::OffLine, 0);
  EXPECT_EQ(Cross3V3Res::RES_CROSS_3V3_ONLINE_INFO, 8);
  EXPECT_EQ(InviteType::GuildPlayer, 3);
}

TEST_F(KingBattleModel, TheMilitaryCountAddsTheWheelAndTheCommandTokens) {
  MilitaryTurntableData& wheel = *MilitaryTurntableData::Instance;
  // A gift's first number is the count of turns it needs and its last one the claimed flag: with 5
  // turns made, {5, {}, 1, 0} counts, and with 4 made or the flag at 1 it does not.
  struct Case {
    const char* what;
    bool has_state;
    int64_t points, cost;
    int32_t left, total;
    std::vector<MilitaryTurntableGift> gifts;
    bool tokens;
    int count;
  } cases[] = {
      {"no wheel state yet", false, 500, 100, 3, 0, {{1, {}, 1, 0}}, false, 0},
      {"points equal to the cost, one turn left", true, 100, 100, 1, 0, {}, false, 1},
      {"points short", true, 99, 100, 1, 0, {}, false, 0},
      {"no turn left", true, 500, 100, 0, 0, {}, false, 0},
      {"an unclaimed gift reached", true, 0, 100, 0, 5, {{5, {}, 1, 0}}, false, 1},
      {"a claimed gift never counts", true, 0, 100, 0, 5, {{5, {}, 1, 1}}, false, 0},
      {"a gift not reached yet", true, 0, 100, 0, 4, {{5, {}, 1, 0}}, false, 0},
      {"tokens on", true, 0, 100, 0, 0, {}, true, 1},
      {"both", true, 100, 100, 2, 0, {{1, {}, 1, 0}}, true, 2},
      {"tokens without the wheel's state", false, 0, 0, 0, 0, {}, true, 1},
  };
  for (const Case& c : cases) {
    // Each case gets its own table because the cost of a turn differs. It is put in the global
    // configuration before the count is read.
    auto cfg = std::make_shared<BattleTurntableTable>();
    cfg->onceMilitaryVal = c.cost;
    BattleTurntableConfig = cfg;
    // Without the wheel's state its points, turns and gifts are ignored, even 500 points against a
    // cost of 100. The tokens still count on their own.
    wheel.has_state = c.has_state;
    wheel.nMilitaryPoints = c.points;
    wheel.nRemineTimes = c.left;
    wheel.nTotalTimes = c.total;
    wheel.tSortGitList = c.gifts;
    SetJunLingUpgradable(c.tokens);
    // The wheel and the tokens each add at most 1. In the case with both, 100 points cover the
    // cost of 100 and give 1, and the tokens make it 2.
    EXPECT_EQ(CrossKingBattleData::GetCrossKingMilitaryNum(), c.count) << c.what;
    // The controller must report the model's count for the military reminder, while the arena's
    // own reminder stays 0 whatever the wheel holds.
    EXPECT_EQ(king().GetRemindNum(RemindName::CrossKingMilitaryView), c.count) << c.what;
    EXPECT_EQ(king().GetRemindNum(RemindName::CrossKingBattleView), 0) << c.what;
  }
  // The configuration is global and outlives the test, so the last case's table is dropped here to
  // keep it from later tests.
  BattleTurntableConfig.reset();
}

}  // namespace
