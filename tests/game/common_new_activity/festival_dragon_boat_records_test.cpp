// The dragon-boat staking record: the countdown to the next race from the server's time of day
// (tomorrow's first race after the day's last, the list's first for a start at hour 0), the
// config's maximum and course, and the red dot for tokens held, staked or not.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "festival_page_fixture.h"
#include "game/common_new_activity/festival_dragon_boat_page.h"
#include "game/common_new_activity/festival_dragon_boat_records.h"
#include "game/common_new_activity/festival_envelope_rebate_pages.h"
#include "protocol/festival_msg.h"
#include "runtime/ui/num_keypad.h"

namespace dragon_boat_records_test {

// Checks the dragon-boat stake from the server's record to the button presses. The tests put a
// record and a config in the fixture's store, then build the page record and red dot from them, or
// make the page and press its buttons. Results are read back as the stake, the hints, the requests
// sent and the rich texts. The store holds one record at a time, so a later Store replaces the
// earlier one, and a page already made gets the new one through Redeliver. The clock has to be set
// before the record is built, because the countdown starts from it.
constexpr int64_t H = 3600, M = 60;

class DragonBoatRecords : public FestivalPageFixture {
 protected:
  const std::string kView17 = ViewName::CommonNewActivityView17;
  // Starts are {hour, minute} pairs in ascending order. The maximum of 10 is set here on purpose:
  // the stake test relies on it as the cap.
  static DragonBoatConfig Races() {
    return {.timeTip = {{10, 0}, {14, 0}, {18, 0}, {21, 30}}, .maxInput = 10, .sceneId = 317, .coordition = {52, 40}};
  }
  DragonBattleRender* MakePage(FestivalDragonBattleRecord r) {
    // The record is stored first, so the page has it from the moment it is made.
    Store(kView17, T::DragonBattle, r, Races());
    return Make<DragonBattleRender>(kView17, T::DragonBattle, festival_draw5_ui::kTable, 5, 5);
  }
  // Taking the hints also empties them, so each call returns those raised since the last one.
  std::vector<std::string> HintTexts() {
    std::vector<std::string> out;
    for (auto& [kind, text] : TakeHints()) out.push_back(text);
    return out;
  }
  std::vector<Sent> Stakes() { return Requests(msg_type::CSDragonBoatReq); }
  std::string RichOf(const DragonBattleRender& page, const char* name) { return Plain(dynamic_cast<RichText*>(KitNode(page.GetWidgets(), name))); }
};

TEST_F(DragonBoatRecords, TheNextStartIsTheFirstAfterNowOrTomorrowsFirst) {
  const std::vector<std::vector<int32_t>> four = {{10, 0}, {14, 0}, {18, 0}, {21, 30}};
  struct Case {
    const char* what;
    std::vector<std::vector<int32_t>> starts;
    int64_t now;
    // Empty when there is no race to count down to, which differs from 0 seconds.
    std::optional<int64_t> left;
  };
  // Worked through: 20:15 to 21:30 is 1 h 15 min, and 22:00 to tomorrow's 10:00 is 2 h + 10 h. For
  // the hour 0 list at 00:20 the answer is 00:10 tomorrow, 23 h 50 min away.
  const Case cases[] = {
      {"before the first", four, 9 * H, 1 * H},
      {"at a start: the next one", four, 10 * H, 4 * H},
      {"between starts", four, 20 * H + 15 * M, 1 * H + 15 * M},
      {"after the day's last: tomorrow's first", four, 22 * H, 12 * H},
      {"a start at hour 0 found: the list's first, tomorrow", {{0, 10}, {0, 30}}, 20 * M, 24 * H - 10 * M},
      {"no starts", {}, 9 * H, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(festival_dragon_boat::SecondsToNextStart(c.starts, c.now), c.left) << c.what;
}

TEST_F(DragonBoatRecords, TheRecordCountsDownOnTheServersClockAndTheDotIsForTokensHeld) {
  // The maximum is left out here, so the built record has to fall back to the default one.
  const DragonBoatConfig cfg{.timeTip = {{10, 0}, {14, 0}, {18, 0}, {21, 30}}, .sceneId = 317, .coordition = {52, 40}};
  // 09:00 on the server's clock (UTC+8).
  SetServerClock(1798765200, 8 * 3600);
  struct Case {
    FestivalDragonBattleRecord record;
    int dot;
  };
  // Tokens in hand light the dot, with or without a stake placed. The last case stays in the
  // store, and the record built after the loop is read from it.
  for (const Case& c : {Case{{.nMyBoatNum = 0}, 0}, Case{{.nMyBoatNum = 6}, 1},
                        Case{{.nMyBoatNum = 3, .nTeamIndex = 1, .nStakeNum = 2}, 1}}) {
    Store(kView17, T::DragonBattle, c.record, cfg);
    EXPECT_EQ(Dot(kView17, T::DragonBattle), c.dot) << c.record.nMyBoatNum;
  }
  const FestivalPageRecord built = Built(kView17, T::DragonBattle);
  const auto* r = built.As<DragonBattlePageRecord>();
  ASSERT_NE(r, nullptr);
  // From 09:00 to the 10:00 race.
  EXPECT_EQ(r->nStartEndTime, 1 * H);
  EXPECT_EQ(r->nTeamIndex, 1);
  EXPECT_EQ(r->nStakeNum, 2);
  EXPECT_EQ(r->nMaxStakeNum, festival_dragon_boat::kDefaultMaxStake) << "no maximum in the config";
  EXPECT_EQ(r->nSceneId, 317);
  EXPECT_EQ(r->tFlyPos, (std::pair<int32_t, int32_t>{52, 40}));
  // Without the server's record: the default record, no dot.
  data().SetCommonNewActivityTypeData(kView17, T::DragonBattle, {}, KindValuePtr::Make(cfg));
  const FestivalPageRecord none = Built(kView17, T::DragonBattle);
  ASSERT_NE(none.As<DragonBattlePageRecord>(), nullptr);
  EXPECT_EQ(none.As<DragonBattlePageRecord>()->nStartEndTime, 0);
  // The config still carries {52, 40}, but without a server record it is not copied into the page
  // record.
  EXPECT_EQ(none.As<DragonBattlePageRecord>()->tFlyPos, (std::pair<int32_t, int32_t>{0, 0}));
  EXPECT_EQ(Dot(kView17, T::DragonBattle), 0);
}

TEST_F(DragonBoatRecords, TheStakeStaysWithinTheMaximumAndMaxAndTheKeypadWithinTheTokens) {
  struct Case {
    const char* what;
    int64_t tokens;
    int plus;          // Plus presses after Max
    int64_t after;     // the stake then
    int keypad;        // a number typed, then OK
    int64_t typed;     // the stake then
  };
  // With three tokens Max gives 3, and twelve Plus presses would make 15 but stop at the maximum
  // of 10, since Plus is not held to the tokens. The keypad is: 9 typed becomes 3.
  const Case cases[] = {
      {"no tokens", 0, 0, 0, 5, 0},
      {"three tokens: Plus goes on to the maximum", 3, 12, 10, 9, 3},
      {"twenty tokens: Max is the maximum", 20, 1, 10, 7, 7},
  };
  for (const Case& c : cases) {
    DragonBattleRender* page = MakePage({.nMyBoatNum = c.tokens});
    page->OnClickMax();
    EXPECT_EQ(page->GetStakeNum(), std::min<int64_t>(c.tokens, 10)) << c.what;
    for (int k = 0; k < c.plus; ++k) page->OnClickAdd();
    EXPECT_EQ(page->GetStakeNum(), c.after) << c.what;
    // Fifteen presses are more than the highest stake of 10, so each case runs into the lower
    // bound.
    for (int k = 0; k < 15; ++k) page->OnClickMinus();
    EXPECT_EQ(page->GetStakeNum(), 0) << c.what << ": Minus stops at 0";
    page->OnClickEdit();
    ASSERT_NE(page->GetKeypad(), nullptr);
    page->GetKeypad()->PressDigit(c.keypad);
    page->GetKeypad()->PressOk();
    EXPECT_EQ(page->GetStakeNum(), c.typed) << c.what;
  }
}

TEST_F(DragonBoatRecords, TheStakeAsksForATeamAndAnAmountAndOnceStakedSendsTen) {
  DragonBattleRender* page = MakePage({.nMyBoatNum = 6, .nLastWinIndex = 2});
  EXPECT_EQ(RichOf(*page, "rich_stake_prog"), "上届冠军：赤龙队");
  EXPECT_EQ(RichOf(*page, "rich_stake_info"), "尚未押注，选择一支队伍为其助威");
  // Drops hints raised so far, so the next check sees those of the stake button.
  TakeHints();
  // One token is entered but no team chosen, so the team is what the hint asks for.
  page->OnClickAdd();
  page->OnClickStake();
  EXPECT_EQ(HintTexts(), std::vector<std::string>{"请先选择支持的龙舟队伍"});
  page->OnClickTeam(1);
  // Back to a stake of 0 with team 1 chosen, which leaves the amount as the missing part.
  page->OnClickMinus();
  page->OnClickStake();
  EXPECT_EQ(HintTexts(), std::vector<std::string>{"押注数量"});
  EXPECT_TRUE(Stakes().empty());
  page->OnClickAdd();
  page->OnClickAdd();
  page->OnClickStake();
  // Team 1 and a stake of two; the two refused presses before it sent nothing.
  EXPECT_EQ(Stakes(), (std::vector<Sent>{{5, 1, 2}}));
  // The answer: staked on team 1; the entry is cleared and the stake button only sends 10.
  Store(kView17, T::DragonBattle, FestivalDragonBattleRecord{.nMyBoatNum = 4, .nTeamIndex = 1, .nStakeNum = 2}, Races());
  Redeliver(*page);
  // This is the entry for a new stake. The two already staked are in the record and show in the
  // text below.
  EXPECT_EQ(page->GetStakeNum(), 0);
  EXPECT_EQ(RichOf(*page, "rich_stake_info"), "已押注青龙队：2元宝");
  // Without this the first stake would still be in the list compared below.
  sink().ClearSent();
  // Team 2 and an amount are entered, yet neither reaches the request once a stake is in the
  // record.
  page->OnClickTeam(2);
  page->OnClickAdd();
  page->OnClickStake();
  EXPECT_EQ(Stakes(), (std::vector<Sent>{{5, 10, 0}}));
  // A team index outside 1 and 2 names nobody.
  Store(kView17, T::DragonBattle, FestivalDragonBattleRecord{.nMyBoatNum = 4, .nLastWinIndex = 3}, Races());
  Redeliver(*page);
  EXPECT_EQ(RichOf(*page, "rich_stake_prog"), "");
}

TEST_F(DragonBoatRecords, TheCountdownRunsFromEachRecordAndShowsTheRaceUnderWayAtZero) {
  // 21:29:58 on the server's clock: two seconds to the day's last race.
  SetServerClock(1798765200 + 12 * H + 29 * M + 58, 8 * 3600);
  DragonBattleRender* page = MakePage({.nMyBoatNum = 1});
  EXPECT_EQ(page->GetRemainTime(), 2);
  EXPECT_EQ(RichOf(*page, "rich_start_time"), "距离开赛：00:00:02");
  Advance(1);
  EXPECT_EQ(RichOf(*page, "rich_start_time"), "距离开赛：00:00:01");
  // 2.5 seconds in all, past the two that were left, so the text changes from a countdown to the
  // race under way.
  Advance(1.5);
  EXPECT_EQ(RichOf(*page, "rich_start_time"), "比赛进行中");
  // A record after the race counts down to tomorrow's first (10:00 after 21:30:00).
  SetServerClock(1798765200 + 12 * H + 30 * M, 8 * 3600);
  Store(kView17, T::DragonBattle, FestivalDragonBattleRecord{.nMyBoatNum = 1}, Races());
  Redeliver(*page);
  // A start equal to the present time is not the next one, so 21:30 is passed over: 2 h 30 min to
  // midnight plus 10 h.
  EXPECT_EQ(page->GetRemainTime(), 12 * H + 30 * M);
  EXPECT_EQ(RichOf(*page, "rich_start_time"), "距离开赛：12:30:00");
}

}  // namespace dragon_boat_records_test
