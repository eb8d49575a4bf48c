// The festival host windows' messages: the state and info handlers over the host-views table and
// the shipped festival tables, the rows' own steps, the sub-record decoding and its refusals, the
// consumption wheel's awards, the page-type maps and the gate's answers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/server/backstage_act_tables.h"
#include "config/server/server_paths.h"
#include "festival_host.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/effect/effect_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/guide/fun_open_checks.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "protocol/festival_info_msg.h"
#include "protocol/festival_msg.h"
#include "runtime/net/msg_codec.h"
#include "support/sent_fields.h"

namespace {

// Encodes a typed record with the message codec into the undecoded form that an info message
// carries. The handler under test then has to decode it again with the record type of the page
// kind, so a passing test covers both directions.
template <class T>
FestivalSubRecord Raw(const T& record) {
  FestivalSubRecord raw;
  netcodec::EncodeBody(record, raw.bytes);
  return raw;
}
// Takes the body as it stands, for shapes that encoding a real record would not give: wrong kinds,
// bodies that are too short or too long, and deep nesting.
FestivalSubRecord Bytes(std::string bytes) { return FestivalSubRecord{std::move(bytes)}; }

// Joins the captured log lines for a failing check's message, so that the actual refusal text can
// be read beside the expected one.
std::string LogText() {
  std::string out;
  for (const auto& line : logging::Captured()) out += line.text + "\n";
  return out;
}

// Gives a page's remind number straight from its record, with 0 for no record. A test can then
// tell from the remind number which record the page holds: a surplusCount of 4 shows as 4 until
// another record is stored.
int CountSurplus(const FestivalCall&, const FestivalWheelRecord* r, const WheelDrawConfig*) {
  return r ? r->surplusCount : 0;
}

// The shipped server types of host window 1 (its table numbers its keys in row order).
constexpr int kContinue1 = 1, kWheel1 = 2, kConsume1 = 3, kRecharge1 = 6;

// Adds to the festival host the two controllers that the rows' own steps reach: the treasure
// controller, which holds the draw index and the particles' end points, and the effect controller,
// whose view collects the flights.
class FestivalMessages : public FestivalHost {
 protected:
  // Both controllers are made before a test calls MakeCtrl, so they already exist when the first
  // message arrives.
  FestivalMessages() {
    effect_ = std::make_unique<EffectCtrl>();
    treasure_ = std::make_unique<HeavenTreasureCtrl>();
    // The festival celebration's typed table, which the client's boot holds back for its first read.
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kBackstageAct4Config)));
  }
  // The order matters. This class's members would be destroyed before the inherited ctrl_, so the
  // festival controller is dropped by hand first, while the treasure and effect controllers still
  // exist. The typed table is a global and is reset as well, so that it does not outlive the test.
  ~FestivalMessages() override {
    ctrl_.reset();
    BackstageAct4Config.reset();
    treasure_.reset();
    effect_.reset();
  }

  // Calls the window's info handler directly, without going through the network sink. An nType of
  // 0 addresses all the window's info rows; another value addresses the rows whose table key holds
  // that number. Without open_day the message carries no day at all, which differs from a day of
  // 0.
  void Info(int view, int nType, std::map<int32_t, FestivalSubRecord> tData = {},
            std::optional<int32_t> open_day = std::nullopt) {
    // The message body holds a pointer to the map, so the map is moved into the fixture, where it
    // stays valid after this call until the next Info replaces it.
    tdata_ = std::move(tData);
    ctrl().OnInfoCommonNewActivityView(view, {.nType = nType, .tData = &tdata_, .open_day = open_day});
  }
  // Gives 0 for a page that was never stored. A store gives the entry a larger number than the
  // entries stored before it, so comparing numbers shows whether a message stored a row, and in
  // which order two rows were stored.
  uint64_t EntryNumber(int view, int page_type) const {
    const auto* e = const_cast<FestivalMessages*>(this)->data().GetEntry(FestivalViewName(view), page_type);
    return e ? e->number : 0;
  }
  const CommonNewActivityData::Entry* Entry(int view, int page_type) {
    return data().GetEntry(FestivalViewName(view), page_type);
  }
  std::vector<ExploreRewardItem> Tips() const {
    return ExploreCtrl::Instance->explore_tip->GetData();
  }
  // Earlier flights stay in this list, so a test with several draws takes the size beforehand and
  // checks the difference.
  const std::vector<EffectView::Flight>& Flights() const { return effect_->GetView()->GetFlights(); }
  // Sets what the draw steps read: the index decides how many particles fly, and the two points
  // are the start and the end that the flights must show.
  void SetDraw(int index) {
    treasure_->data->SetCurIndex(index);
    treasure_->data->SetXunbaoEffectPos({10, 20}, {300, 400});
  }
  // A fixture table in place of a shipped one.
  void FixtureTable(const std::string& name, nlohmann::json content) {
    // The loader captures the name and the content by value because it runs later, when the table
    // is first needed. Content that FromJson rejects gives an empty value, which counts as a
    // failed load.
    registry().Register(
        ServerModule(std::string(server_path::kFestivalFolder) + name),
        [name, content](const ModuleSource&, std::string& error) {
          auto table = FestivalServerTable::FromJson(name, content, error);
          return table ? ModuleValue::Table<FestivalServerTable>(std::move(table)) : ModuleValue();
        },
        true);
  }

  // Backs the pointer in the last message body sent through Info.
  std::map<int32_t, FestivalSubRecord> tdata_;
  std::unique_ptr<EffectCtrl> effect_;
  std::unique_ptr<HeavenTreasureCtrl> treasure_;
};

TEST_F(FestivalMessages, AnInfoStoresTheRowsItsTypeNamesInTableOrderAndLeavesTheOthers) {
  MakeCtrl();
  const std::string v1 = ViewName::CommonNewActivityView1;
  // Listed in the order of the window's rows, because the loop below takes the stored numbers in
  // this order and expects them to rise.
  const int info_rows[] = {T::ContinueCharge, T::ChargeTurnTable, T::DailyConsume, T::GiftDiscount, T::OnlineAward,
                           T::DailyRecharge};
  // Type 0: the six info rows, one after the other, each with its record or none; the rows
  // stored on opening are not touched.
  Info(1, 0, {{kWheel1, Raw(FestivalWheelRecord{.surplusCount = 3})}}, 4);
  // Starting from 0 makes one comparison prove two things: the row was stored at all, and it was
  // stored after the row before it.
  uint64_t last = 0;
  for (int type : info_rows) {
    SCOPED_TRACE(type);
    ASSERT_NE(Entry(1, type), nullptr);
    EXPECT_GT(Entry(1, type)->number, last);
    last = Entry(1, type)->number;
  }
  ASSERT_NE(Entry(1, T::ChargeTurnTable)->actData.As<FestivalWheelRecord>(), nullptr);
  EXPECT_EQ(Entry(1, T::ChargeTurnTable)->actData.As<FestivalWheelRecord>()->surplusCount, 3);
  EXPECT_FALSE(Entry(1, T::DailyRecharge)->actData) << "no record at its type: stored without one";
  EXPECT_TRUE(Entry(1, T::ChargeTurnTable)->sever_config) << "the list of its table, read as its config";
  for (int type : {T::CollectWord, T::FindTreasure, T::ModelShow}) EXPECT_EQ(Entry(1, type), nullptr) << type;
  EXPECT_EQ(data().GetOpenDay(v1), 4);

  struct Case {
    const char* what;
    int nType;
    std::vector<int> stored;
  };
  // The expected rows follow from nType alone. The message sent for each case carries a record at
  // kRecharge1, which none of the three types names, so the daily recharge's row must stay
  // untouched although a record for it is present.
  const Case cases[] = {
      {"one row's type", kConsume1, {T::DailyConsume}},
      {"the wheel's", kWheel1, {T::ChargeTurnTable}},
      {"a type no row names", 99, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Numbers are taken just before the message, since the rows already have entries from the type
    // 0 message and from earlier cases.
    std::map<int, uint64_t> before;
    for (int type : info_rows) before[type] = EntryNumber(1, type);
    Info(1, c.nType, {{kRecharge1, Raw(FestivalWheelRecord{})}}, 5);
    for (int type : info_rows) {
      const bool expect = std::find(c.stored.begin(), c.stored.end(), type) != c.stored.end();
      EXPECT_EQ(EntryNumber(1, type) != before[type], expect) << type;
    }
    EXPECT_EQ(data().GetOpenDay(v1), 5) << "the day is set whatever the type";
    // Puts the day back to 4 through a type that stores nothing. Without it the next case would
    // find a 5 left over from this one, and its check of the day would prove nothing.
    Info(1, 99, {}, 4);
  }
}

TEST_F(FestivalMessages, TwoRowsOfOneServerTypeAreBothStoredByOneMessage) {
  // Two keys share the value 1, so nType 1 matches the consecutive recharge and the wheel in a
  // single message, while the consumption's 3 does not match. The table has no key for the daily
  // recharge and no wheel list, which the last checks rely on.
  FixtureTable("BackStageActTenConfig", {{"contRechargeType", 1}, {"TurnTableType", 1}, {"dayconsumeType", 3}});
  MakeCtrl();
  Info(1, 1);
  EXPECT_NE(Entry(1, T::ContinueCharge), nullptr);
  EXPECT_NE(Entry(1, T::ChargeTurnTable), nullptr);
  EXPECT_EQ(Entry(1, T::DailyConsume), nullptr);
  // Keys the table lacks leave their rows alone; lists it lacks give no config.
  EXPECT_EQ(Entry(1, T::DailyRecharge), nullptr);
  EXPECT_FALSE(Entry(1, T::ChargeTurnTable)->sever_config);
}

TEST_F(FestivalMessages, EachWindowSetsItsDayByItsOwnRule) {
  MakeCtrl();
  struct Case {
    int view;
    std::optional<int32_t> day;
    int expect;  // the window's day after a message (it was 9)
  };
  // Windows 1, 2, 13, 27 and 28 take the day as sent, with 0 and -2 kept unclamped, and window 1
  // keeps its 9 when none is sent. Window 5 goes to 0 whether or not a day comes. Windows 6, 7 and
  // 10 ignore a day of 3 and stay at 9.
  const Case cases[] = {
      {1, 3, 3}, {1, std::nullopt, 9}, {2, 0, 0},  {13, -2, -2}, {5, 3, 0}, {5, std::nullopt, 0},
      {6, 3, 9}, {7, 3, 9},            {27, 4, 4}, {28, 6, 6},   {10, 3, 9},
  };
  for (const Case& c : cases) {
    const std::string name(FestivalViewName(c.view));
    SCOPED_TRACE(name);
    // A starting day that no case sends, so a 9 afterwards means that the message left the day
    // alone.
    data().SetOpenDay(name, 9);
    Info(c.view, 99, {}, c.day);
    EXPECT_EQ(data().GetOpenDay(name), c.expect);
  }
}

TEST_F(FestivalMessages, TheRowsOwnStepsRunOnceOnArrivalBeforeTheStore) {
  MakeCtrl();
  // The server types under which the shipped tables of these windows hold the pages; the number in
  // each name is the window's.
  constexpr int kHewTree2 = 4, kHunt20 = 4, kChristmas9 = 3, kFire10 = 3, kGift27 = 5;
  // View 2's chop: its rare rewards as they came, and as many particles as the draw index.
  SetDraw(2);
  Info(2, kHewTree2,
       {{kHewTree2, Raw(FestivalHewTreeRecord{.tRareAwards = {{501, 2, 1}}, .bIsPlayEffect = 1})}});
  ASSERT_EQ(Tips().size(), 1u);
  EXPECT_EQ(Tips()[0].item_id, 501);
  EXPECT_EQ(Tips()[0].num, 2);
  // For the chop the particle count is the draw index itself, so index 2 gives two flights. The
  // packs below count differently.
  ASSERT_EQ(Flights().size(), 2u);
  EXPECT_EQ(Flights()[0].start, Vec2(10, 20));
  EXPECT_EQ(Flights()[0].end, Vec2(300, 400));

  struct Case {
    const char* what;
    int view, type, index;
    FestivalRareDrawRecord record;
    std::vector<int> tips;  // item ids, in order
    size_t particles;
  };
  // The packs map to particles by steps: pack 1 gives 1, pack 2 gives 3 and pack 3 gives 5, while
  // index 4 matches no pack and gives none. The rare rewards do not depend on the effect: with
  // bIsPlayEffect at 0 item 504 still reaches the tips, but nothing flies.
  const Case cases[] = {
      {"Qixi, pack 2", 20, kHunt20, 2, {{502, 503}, 1}, {502, 503}, 3},
      {"Qixi, pack 1", 20, kHunt20, 1, {{}, 1}, {}, 1},
      {"Qixi, pack 3 without the effect", 20, kHunt20, 3, {{504}, 0}, {504}, 0},
      {"Qixi, an index past the packs", 20, kHunt20, 4, {{}, 1}, {}, 0},
      {"Christmas, pack 3", 9, kChristmas9, 3, {{505}, 1}, {505}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case, so that a case without rare rewards is seen to leave the tips empty
    // instead of showing the ones before it.
    ExploreCtrl::Instance->explore_tip->SetData({});
    const size_t before = Flights().size();
    SetDraw(c.index);
    // The Qixi hunt's record carries its draw counts before the rare rewards.
    Info(c.view, c.type,
         {{c.type, c.view == 20 ? Raw(FestivalQixiXunbaoRecord{.tRareAwards = c.record.tRareAwards,
                                                              .bIsPlayEffect = c.record.bIsPlayEffect})
                                : Raw(c.record)}});
    std::vector<int> ids;
    for (const ExploreRewardItem& t : Tips()) ids.push_back(t.item_id);
    EXPECT_EQ(ids, c.tips);
    EXPECT_EQ(Flights().size() - before, c.particles);
    for (size_t i = before; i < Flights().size(); ++i) EXPECT_EQ(Flights()[i].time, 1);
  }
  // A redraw of the stored Christmas page starts nothing again.
  ExploreCtrl::Instance->explore_tip->SetData({});
  // Reading the stored page back must not replay the rewards or the particles. The steps belong to
  // the arrival of a message, so opening or redrawing a page any number of times shows nothing
  // twice.
  const size_t flights = Flights().size();
  data().GetCommonNewActivityTypeData(ViewName::CommonNewActivityView9, T::Christmas);
  EXPECT_TRUE(Tips().empty());
  EXPECT_EQ(Flights().size(), flights);

  // View 10's ceremony bursts before its page is stored; another type's info plays none.
  scene_->SetIsShieldSkillEffect(false);
  EXPECT_FALSE(ctrl().IsShowEffecting());
  // The map holds a record with bIsFire at 1, but nType 1 does not name the ceremony's row. The
  // burst therefore depends on the row being addressed, not on the record merely being there; the
  // next message addresses the row with bIsFire at 0 and starts nothing either.
  Info(10, 1, {{kFire10, Raw(FestivalFireworksCeremonyRecord{.bIsFire = 1})}});
  EXPECT_FALSE(ctrl().IsShowEffecting());
  Info(10, kFire10, {{kFire10, Raw(FestivalFireworksCeremonyRecord{.bIsFire = 0})}});
  EXPECT_FALSE(ctrl().IsShowEffecting());
  Info(10, kFire10, {{kFire10, Raw(FestivalFireworksCeremonyRecord{.bIsFire = 1})}});
  EXPECT_TRUE(ctrl().IsShowEffecting());

  // View 27's gift purchase takes the message's day, or 1.
  const std::string v27 = ViewName::CommonNewActivityView27;
  // The record arrives with a day of 7, which is overwritten: the message has no day of its own,
  // so the stored record gets 1. With a day of 4 in the message, the next check finds 4 in the
  // record and in the window.
  Info(27, kGift27, {{kGift27, Raw(FestivalGiftBuyRecord{.open_day = 7})}});
  EXPECT_EQ(Entry(27, T::GiftBuy)->actData.As<FestivalGiftBuyRecord>()->open_day, 1);
  Info(27, kGift27, {{kGift27, Raw(FestivalGiftBuyRecord{})}}, 4);
  EXPECT_EQ(Entry(27, T::GiftBuy)->actData.As<FestivalGiftBuyRecord>()->open_day, 4);
  EXPECT_EQ(data().GetOpenDay(v27), 4);
  Info(27, kGift27, {}, 0);
  EXPECT_FALSE(Entry(27, T::GiftBuy)->actData) << "no record: nothing stamped";
  EXPECT_EQ(data().GetOpenDay(v27), 0) << "a day of 0 is kept as given";
}

TEST_F(FestivalMessages, AWrongShapedSubRecordIsRefusedWithOneLineAndItsNeighboursAreStored) {
  // The wheel's shipped count is cleared before CountSurplus is filled in, so the remind number
  // equals the record's surplusCount. The two recharge kinds keep only their page class and maker,
  // which leaves them with nothing to decode a record with.
  kinds = ShippedEdited([](int id, FestivalPageKind& row) {
    if (id == T::ChargeTurnTable) row.count = nullptr;
    // The daily and the consecutive recharge's rows stand in as kinds without a record.
    if (id == T::DailyRecharge || id == T::ContinueCharge) row = {.page_class = row.page_class, .make_page = row.make_page};
  });
  FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, T::ChargeTurnTable, {.count = &CountSurplus});
  // Window 1 is cut down to the wheel under test and one neighbour, whose store shows that a
  // refusal does not spoil the rest of the message.
  SetPageList(1, {T::ChargeTurnTable, T::ContinueCharge});
  MakeCtrl();
  const std::string v1 = ViewName::CommonNewActivityView1;
  // Repeats one byte 300 times to nest deeper than the decoder accepts. The refusal has to come as
  // an ordinary logged reason, like that of the other malformed bodies.
  const std::string deep = std::string(300, '\x91') + '\x01';
  struct Case {
    const char* what;
    FestivalSubRecord raw;
    const char* refused;  // the reason's start; null: stored
    int surplus = 0;
  };
  // Bodies with zero bytes inside are built with an explicit length, because a plain literal would
  // end at the first zero. The literal with the text is split into pieces so that a hex escape
  // does not swallow the letter a that follows it, which is itself a hex digit. Keep both when
  // adding cases.
  const Case cases[] = {
      {"a good record", Raw(FestivalWheelRecord{.surplusCount = 4}), nullptr, 4},
      {"a field of the wrong kind", Bytes("\x91\xa1x"), "field surplusCount: expected"},
      {"a text where a list is", Bytes(std::string("\x93\x01\xa1" "a\xa3" "abc", 8)), "field records: expected"},
      {"a number out of range", Bytes(std::string("\x91\xcf\x00\x00\x01\x00\x00\x00\x00\x00", 10)),
       "field surplusCount"},
      {"a map instead of an array", Bytes("\x81\x01\x02"), "expected"},
      {"nesting too deep", Bytes(deep), "nest"},
      {"extra trailing fields", Bytes(std::string("\x98\x02\xc0\x90\x00\x00\x00\xc0\x07", 9)), nullptr, 2},
      {"missing trailing fields", Bytes("\x91\x06"), nullptr, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so that the count of one refusal line belongs to this record alone.
    ClearLog();
    const uint64_t wheel_before = EntryNumber(1, T::ChargeTurnTable);
    const int count_before = data().GetCommonNewActivityRemindNum(v1, T::ChargeTurnTable);
    const uint64_t neighbour_before = EntryNumber(1, T::ContinueCharge);
    // Type 0 addresses both rows, so the wheel's record is decoded in the same message that stores
    // the neighbour.
    Info(1, 0, {{kWheel1, c.raw}, {kContinue1, Raw(FestivalWheelRecord{})}});
    EXPECT_GT(EntryNumber(1, T::ContinueCharge), neighbour_before) << "the other rows are stored";
    if (c.refused) {
      EXPECT_EQ(LogCount("festival record refused"), 1u);
      EXPECT_TRUE(LogHas(std::string("festival record refused: CommonNewActivityView1 ChargeTurnTable (server type 2): ") +
                         c.refused))
          << LogText();
      // The cases run on one controller, so the state carries over: the first record's 4 stays as
      // the remind number through all the refusals, until the record with extra fields makes it 2
      // and the short one makes it 6.
      EXPECT_EQ(EntryNumber(1, T::ChargeTurnTable), wheel_before) << "the page keeps its record";
      EXPECT_EQ(data().GetCommonNewActivityRemindNum(v1, T::ChargeTurnTable), count_before);
    } else {
      EXPECT_FALSE(LogHas("festival record refused"));
      ASSERT_GT(EntryNumber(1, T::ChargeTurnTable), wheel_before);
      EXPECT_EQ(Entry(1, T::ChargeTurnTable)->actData.As<FestivalWheelRecord>()->surplusCount, c.surplus);
      EXPECT_EQ(data().GetCommonNewActivityRemindNum(v1, T::ChargeTurnTable), c.surplus);
    }
  }
  // A kind without a record type stores its page without one, logged once per kind.
  EXPECT_FALSE(Entry(1, T::ContinueCharge)->actData);
  // The note about the missing record was already written during the cases above. With the log
  // cleared, two more messages must add no line, which is why the expected count is 0 and not 1.
  ClearLog();
  Info(1, 0, {{kContinue1, Raw(FestivalWheelRecord{})}});
  Info(1, 0, {{kContinue1, Raw(FestivalWheelRecord{})}});
  EXPECT_EQ(LogCount("page kind ContinueCharge stored without a record"), 0u) << "logged before, once";
}

TEST_F(FestivalMessages, ATableThatFailsToLoadOrAListThatDoesNotReadIsLoggedOnce) {
  // Window 8's table holds a text where a type key is: it does not load.
  registry().Register(
      ServerModule("Festival/YunJinRepayConfig"),
      [](const ModuleSource&, std::string& error) {
        // The type key holds a text where a number belongs, so FromJson fails for the table as a
        // whole, and the empty value returned below reports the failed load.
        auto table = FestivalServerTable::FromJson("YunJinRepayConfig", nlohmann::json{{"totalConsumeType", "one"}}, error);
        return table ? ModuleValue::Table<FestivalServerTable>(std::move(table)) : ModuleValue();
      },
      true);
  // Window 1's wheel list is not a wheel config.
  FixtureTable("BackStageActTenConfig", {{"TurnTableType", 2}, {"RechargeTurntableCfg", {{"onceValue", "many"}}}});
  MakeCtrl();
  ClearLog();
  // Both the info handler and the request need the table to find a server type. Asking six times
  // in three rounds shows that the failure is remembered and does not fill the log with each
  // message.
  for (int i = 0; i < 3; ++i) {
    Info(8, 0);
    ctrl().SendActivityProtocol(ViewName::CommonNewActivityView8, T::DailyConsume);
  }
  EXPECT_EQ(LogCount("festival table of CommonNewActivityView8 (YunJinRepayConfig) did not load"), 1u);
  EXPECT_EQ(Entry(8, T::DailyConsume), nullptr);
  // This table does load; just its wheel list cannot be read as the wheel's config. The refusal is
  // logged once over three messages, and the page is stored all the same, without a config.
  for (int i = 0; i < 3; ++i) Info(1, 2);
  EXPECT_EQ(LogCount("festival config refused: table BackStageActTenConfig list RechargeTurntableCfg as page kind "
                     "ChargeTurnTable: "),
            1u)
      << LogText();
  ASSERT_NE(Entry(1, T::ChargeTurnTable), nullptr);
  EXPECT_FALSE(Entry(1, T::ChargeTurnTable)->sever_config) << "stored without config";
}

TEST_F(FestivalMessages, AStateOpensOrClosesTheWindowStoresItsOpenRowsAndReLaysTheHud) {
  MakeCtrl();
  const std::string v1 = ViewName::CommonNewActivityView1, v10 = ViewName::CommonNewActivityView10;
  // A fixed server clock makes the remaining time exact: an end time 3600 seconds later has to
  // read back as 3600.
  SetServerClock(1700000000);
  ctrl().OnStateCommonNewActivityView(1, 1, 1700000000 + 3600);
  EXPECT_TRUE(data().GetIsOpen(v1));
  EXPECT_EQ(data().GetRemainTime(v1), 3600);
  EXPECT_EQ(IconPosFlushes(), 1);
  // These three rows have no server type to wait for in an info, so the opening itself stores
  // them; the wheel's row stays empty until its info arrives.
  for (int type : {T::CollectWord, T::FindTreasure, T::ModelShow}) EXPECT_NE(Entry(1, type), nullptr) << type;
  EXPECT_EQ(Entry(1, T::ChargeTurnTable), nullptr) << "info rows wait for the info";
  // Closing: the flag and the end time, the HUD again, and the pages stay.
  ctrl().OnStateCommonNewActivityView(1, 0, 1700000000 - 60);
  EXPECT_FALSE(data().GetIsOpen(v1));
  EXPECT_EQ(data().GetRemainTime(v1), 0) << "an end in the past leaves 0 s";
  EXPECT_EQ(IconPosFlushes(), 2);
  EXPECT_NE(Entry(1, T::ModelShow), nullptr);
  ctrl().OnStateCommonNewActivityView(1, -1, 0);
  EXPECT_FALSE(data().GetIsOpen(v1)) << "below 0 is closed";

  // View 10's monster invasion is stored on opening too, without its record until the next info.
  constexpr int kMonster10 = 7;
  FillFestivalKind<FestivalNone, FestivalNone>(kinds, T::MonsterComeTwo, {});
  Info(10, kMonster10, {{kMonster10, Raw(FestivalWheelRecord{})}});
  // The info has already stored the page, so a larger number after the state message proves that
  // the opening stored it a second time.
  const uint64_t by_info = EntryNumber(10, T::MonsterComeTwo);
  ASSERT_GT(by_info, 0u);
  ctrl().OnStateCommonNewActivityView(10, 1, 0);
  EXPECT_GT(EntryNumber(10, T::MonsterComeTwo), by_info);
  EXPECT_FALSE(Entry(10, T::MonsterComeTwo)->actData);
  EXPECT_TRUE(data().GetIsOpen(v10));

  // View 15's state does nothing; the trailer's window has no handlers.
  const int flushes = IconPosFlushes();
  ctrl().OnStateCommonNewActivityView(15, 1, 0);
  ctrl().OnStateCommonNewActivityView(24, 1, 0);
  EXPECT_FALSE(data().GetIsOpen(ViewName::CommonNewActivityView15));
  EXPECT_FALSE(data().GetIsOpen(ViewName::CommonNewActivityView24));
  EXPECT_EQ(IconPosFlushes(), flushes);
}

TEST_F(FestivalMessages, TheRegisteredMessagesReachTheirWindowsAndTheOthersOnlyByHand) {
  MakeCtrl();
  // The treasure competition's messages are window 27's; nothing lands under 28.
  SCXianbaoInfo info;
  // Type 0 addresses all of the window's info rows, so one message is enough to show which window
  // it reaches.
  info.nType = 0;
  info.open_day = 3;
  sink().Inject(info);
  SCXianbaoState state;
  state.nState = 1;
  sink().Inject(state);
  // Injected messages are handled when the frame runs, so the checks must come after this step.
  Step(kFrameSeconds);
  EXPECT_NE(Entry(27, T::JingJi_sp), nullptr);
  EXPECT_EQ(data().GetOpenDay(ViewName::CommonNewActivityView27), 3);
  EXPECT_TRUE(data().GetIsOpen(ViewName::CommonNewActivityView27));
  EXPECT_EQ(Entry(28, T::LoginAward), nullptr);
  EXPECT_EQ(data().GetOpenDay(ViewName::CommonNewActivityView28), 0);

  // Windows 3, 11, 12, 15 and 28 keep their rows: a hand-made body stores their pages.
  struct Case {
    int view, page_type;
  };
  // One page is checked for each of these windows. Info calls the handler directly, so the rows
  // are shown to work even though no injected message is used for them here.
  for (const Case c : {Case{3, T::CloudPurchase}, Case{11, T::ContinueLogin}, Case{12, T::Lantern},
                       Case{15, T::FarmPest}, Case{28, T::ConsumeRank}}) {
    SCOPED_TRACE(c.view);
    Info(c.view, 0);
    EXPECT_NE(Entry(c.view, c.page_type), nullptr);
  }
  // View 15's Liveness row is never stored; view 2's ShowChi only by an info of type 0.
  EXPECT_EQ(Entry(15, T::Liveness), nullptr);
  // Type 1 must leave the page unstored. The type 0 message after it does store it, with a number
  // above that of MonsterCome, so it comes after the window's own rows.
  Info(2, 1);
  EXPECT_EQ(Entry(2, T::ShowChi), nullptr);
  Info(2, 0);
  ASSERT_NE(Entry(2, T::ShowChi), nullptr);
  EXPECT_GT(EntryNumber(2, T::ShowChi), EntryNumber(2, T::MonsterCome)) << "after the window's rows";

  // The consumption wheel's awards go to the shown page's popup, missing fields defaulted.
  SCConsumeTurntableAwards awards_msg;
  std::string reason;
  // The body is written by hand with a single award that gives its id and stops there. Decoding
  // must accept it and leave the count at 0.
  ASSERT_TRUE(netcodec::DecodeBody(std::string_view("\x91\x91\x92\x00\x05", 5), awards_msg, reason)) << reason;
  // Drains the flushes gathered so far, so that the single one expected below can come only from
  // the awards message.
  TakeHostFlushes();
  sink().Inject(awards_msg);
  Step(kFrameSeconds);
  const auto flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0].key, "openTurnTable");
  // The popup's value is wrapped twice: the flush carries a KindValuePtr, and that holds the typed
  // list. Both steps give null on another type, so each is asserted before it is used.
  const KindValuePtr* awards = flushes[0].value["nOpenAwards"].AsObject<KindValuePtr>();
  ASSERT_NE(awards, nullptr);
  const auto* list = awards->As<std::vector<FestivalRewardItem>>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].id, 5);
  EXPECT_EQ((*list)[0].count, 0);
}

TEST_F(FestivalMessages, RequestsCarryEachPagesServerTypeFromTheShippedTables) {
  MakeCtrl();
  struct Case {
    const char* what;
    int view, page_type;
    // No value means that the page has no server type, which is not the same as 0: 0 is a real
    // type that is sent.
    std::optional<int> n_type;
  };
  const Case cases[] = {
      {"view 1's wheel", 1, T::ChargeTurnTable, kWheel1},
      {"view 1's words: another key", 1, T::CollectWord, 7},
      {"view 1's model page: none", 1, T::ModelShow, std::nullopt},
      {"view 4's model page: the constant", 4, T::ModelShow, 0},
      {"view 9's word exchange: none", 9, T::CollectWord, std::nullopt},
      {"view 11's invasion: none", 11, T::MonsterCome, std::nullopt},
      {"view 15's liveness: the mission key", 15, T::Liveness, 6},
      {"view 28's ranking", 28, T::ConsumeRank, 5},
      {"page type 0", 13, 0, 0},
      {"a page the window lacks", 13, T::Marble, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ctrl().GetTypeByCommonNewActivityView(c.view, FestivalViewName(c.view), c.page_type), c.n_type);
  }
  // The window's number and its name have to agree. Page type 0 gives 0 for window 13 above, but
  // here the name of window 2 with number 1 gives no type.
  EXPECT_EQ(ctrl().GetTypeByCommonNewActivityView(1, ViewName::CommonNewActivityView2, 0), std::nullopt)
      << "another window's name";
  EXPECT_EQ(ctrl().GetTypeByCommonNewActivityView(24, ViewName::CommonNewActivityView24, 0), std::nullopt);

  ctrl().SendActivityProtocol(ViewName::CommonNewActivityView4, T::ModelShow, 1, 2);
  EXPECT_EQ(SentLastFields<CSNationalDayReq>(sink()), (nlohmann::json{{"n_type", 0}, {"n_parm_1", 1}, {"n_parm_2", 2}}));
  sink().ClearSent();
  // None of the three may send. The word exchange has no server type and window 24 has no
  // handlers, while the ranking does resolve to type 5 in the cases above and window 28 still
  // sends nothing.
  ctrl().SendActivityProtocol(ViewName::CommonNewActivityView9, T::CollectWord, 1);
  ctrl().SendActivityProtocol(ViewName::CommonNewActivityView24, 0);
  ctrl().SendActivityProtocol(ViewName::CommonNewActivityView28, T::ConsumeRank);
  EXPECT_TRUE(sink().sent().empty());
}

TEST_F(FestivalMessages, EveryShippedTableLoadsAndHoldsTheKeysOfItsWindowsRows) {
  MakeCtrl();
  for (int view = 1; view <= kFestivalHostViews; ++view) {
    const FestivalHostView* host = festival_host_views::Of(view);
    ASSERT_NE(host, nullptr);
    // Windows without a table have no keys to look up. A row's three keys are optional too, so
    // each is checked only where the row names it.
    if (!host->table) continue;
    SCOPED_TRACE(host->table);
    auto table = ctrl().GetActConfigSpid(host->table);
    ASSERT_NE(table, nullptr);
    for (const FestivalPageRow& row : host->rows) {
      if (row.type_key) EXPECT_TRUE(table->TypeKey(row.type_key)) << row.type_key;
      if (row.request_key) EXPECT_TRUE(table->TypeKey(row.request_key)) << row.request_key;
      if (row.list_key) EXPECT_TRUE(table->HasList(row.list_key)) << row.list_key;
    }
  }
  // View 11's login list is a member inside its list; view 28 is the landed typed table.
  EXPECT_TRUE(ctrl().GetActConfigSpid("NewYearCelebrationCfg")->HasList("loginGiftCfg.awards"));
  // Read through the same call as the other tables although it is a typed table, so it must answer
  // for its type keys and lists in the same way.
  auto celebration = ctrl().GetActConfigSpid("BackstageAct4Config");
  ASSERT_NE(celebration, nullptr);
  const std::pair<const char*, int64_t> keys[] = {{"DayLoginType", 1}, {"CumulativeRechargeType", 2},
                                                 {"RechargeRankType", 3}, {"CumulativeConsumeType", 4},
                                                 {"ConsumeRankType", 5}, {"LimitedBuyShopType", 6}};
  for (const auto& [key, value] : keys) EXPECT_EQ(celebration->TypeKey(key), value) << key;
  EXPECT_NE(celebration->ListText("ConsumeRankCfg")->find("maxRankCnt"), std::string::npos);
  EXPECT_TRUE(celebration->HasList("SubActOpenDay"));
  ASSERT_NE(ctrl().GetActConfigSpid("BackstageActTwentySixConfig"), nullptr);
  EXPECT_TRUE(ctrl().GetActConfigSpid("BackstageActTwentySixConfig")->TypeKey("activityType"));
  // A name that is not known gives null without a log line, unlike a known table that fails to
  // load.
  ClearLog();
  EXPECT_EQ(ctrl().GetActConfigSpid("NoSuchConfig"), nullptr);
  EXPECT_TRUE(logging::Captured().empty());
}

// The shipped rows of the target pages' lists hold every field their pages and builders read
// (a row list may be one list or one list per activity day); the showcases hold their figure,
// offsets and prizes.
TEST_F(FestivalMessages, TheShippedRowsHoldTheFieldsTheirPagesRead) {
  MakeCtrl();
  using Fields = std::vector<const char*>;
  // The names are compared letter for letter with the tables' own keys, and these differ between
  // lists: the accumulated recharge has needYB, the consumption needYb. Keep each spelling as the
  // table has it.
  const Fields accumulated = {"needYB", "awards"}, daily = {"limitCount", "yaunbao", "awards"},
               tiers = {"needRecharge", "awards"}, consume = {"needYb", "awards"},
               packs = {"needYb", "showYb", "buyneedYb", "awards", "limit"}, online = {"onlineTime", "award"},
               logins = {"awardItem"};
  // The fields member is a reference to one of the lists above, so rows that share a shape share
  // one list, and those lists have to stay in scope while the cases are used.
  const struct {
    const char* table;
    const char* list;
    const Fields& fields;
  } cases[] = {
      {"TwentyNineActConfig", "totalRechargeCfg", accumulated},
      {"ChrismasActConfig", "totalRechargeCfg", accumulated},
      {"YuanDanActConfig", "totalRechargeCfg", accumulated},
      {"TombDayConfig", "totalRechargeCfg", accumulated},
      {"DuanWuFesConfig", "totalRechargeCfg", accumulated},
      {"TeacherDayConfig", "totalRechargeCfg", accumulated},
      {"BabyActConfig", "totalRechargeCfg", accumulated},
      {"HalloweenActConfig", "totalRechargeCfg", accumulated},
      {"BackstageActThirtyConfig", "TotalRechargeConfig", accumulated},
      {"BackstageActThirtyOneConfig", "TotalRechargeConfig", accumulated},
      {"XianBaoCompeteConfig", "TotalRechargeCfg", accumulated},
      {"BackStageActTenConfig", "dailyRechargeCfg", daily},
      {"MidAutumnConfig", "dailyRechargeCfg", daily},
      {"BackstageActTwentyConfig", "dailyRechargeCfg", daily},
      {"ChrismasActConfig", "dailyRechargeCfg", daily},
      {"YuanDanActConfig", "dailyRechargeCfg", daily},
      {"TombDayConfig", "dailyRechargeCfg", daily},
      {"TwentyNineActConfig", "dailyRechargeCfg", daily},
      {"DuanWuFesConfig", "dailyRechargeCfg", daily},
      {"HalloweenActConfig", "dailyRechargeCfg", daily},
      {"BackStageActTenConfig", "contRechargeCfg", tiers},
      {"BackstageActSixteenConfig", "contRechargeCfg", tiers},
      {"NewYearCelebrationCfg", "sevenDayConCfg", tiers},
      {"BackStageActTenConfig", "totalConsume", consume},
      {"MidAutumnConfig", "totalConsume", consume},
      {"BackStageNineTeenConfig", "totalConsume", consume},
      {"YunJinRepayConfig", "totalConsume", consume},
      {"TombDayConfig", "totalConsume", consume},
      {"QixiFestivaConfig", "totalConsume", consume},
      {"BackstageActTwentyConfig", "totalConsumeCfg", consume},
      {"BackSatgeTwentyOneConfig", "totalConsumeCfg", consume},
      {"ElementActConfig", "totalConsumeCfg", consume},
      {"GhostFestivalConfig", "totalConsumeCfg", consume},
      {"ElementActConfig", "totalConsume", packs},
      {"BackstageActThirtyOneConfig", "TotalRechargeBuy", packs},
      {"BabyActConfig", "TotalRechargeBuy", packs},
      {"XianBaoCompeteConfig", "TotalRechargeBuyCfg", packs},
      {"BackStageActTenConfig", "onlineGift", online},
      {"BackStageNineTeenConfig", "onlineGift", online},
      {"ChildDayActConfig", "onlineGift", online},
      {"TwentyNineActConfig", "onlineGift", online},
      {"GhostFestivalConfig", "onlineGiftCfg", online},
      {"BackstageActSixteenConfig", "accumulateLoginCfg", logins},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "." + c.list);
    auto table = ctrl().GetActConfigSpid(c.table);
    ASSERT_NE(table, nullptr);
    const std::optional<std::string> text = table->ListText(c.list);
    ASSERT_TRUE(text.has_value());
    const nlohmann::json rows = nlohmann::json::parse(*text);
    ASSERT_TRUE(rows.is_array());
    // Brings both layouts to one list of rows: [[a, b], [c]] for activity days becomes a, b, c,
    // and a plain [a, b] stays as it is. The fields can then be checked in one loop.
    std::vector<nlohmann::json> flat;
    for (const auto& r : rows)
      if (r.is_array())
        flat.insert(flat.end(), r.begin(), r.end());
      else
        flat.push_back(r);
    // An empty list would pass the loop below without a single check, so it has to fail here.
    EXPECT_FALSE(flat.empty());
    for (const auto& row : flat)
      for (const char* f : c.fields) EXPECT_TRUE(row.is_object() && row.contains(f)) << f << " in " << row.dump();
  }
  // The showcases: the figure by sex, wing, title and its offset, the second display's model and
  // the prize row; view 15's second figure.
  for (const char* table : {"BackStageActTenConfig", "MidAutumnConfig", "BackstageActSixteenConfig",
                            "BackstageActTwentyConfig", "BackSatgeTwentyOneConfig", "ChrismasActConfig",
                            "YuanDanActConfig", "NewYearCelebrationCfg", "LanternFestivalConfig", "TombDayConfig",
                            "TwentyNineActConfig", "HalloweenActConfig", "ChildDayActConfig"}) {
    SCOPED_TRACE(table);
    auto t = ctrl().GetActConfigSpid(table);
    ASSERT_NE(t, nullptr);
    const std::optional<std::string> text = t->ListText("clientShow");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json show = nlohmann::json::parse(*text);
    for (const char* f : {"role", "wuqi", "chibang", "title", "titlePos", "mount", "roleClintShow"})
      EXPECT_TRUE(show.contains(f)) << f;
    // One model for each sex value, at its place in the list.
    EXPECT_TRUE(show["role"].is_array() && show["role"].size() == 2);
    EXPECT_FALSE(show["roleClintShow"].empty());
  }
  // Reads the text without checking for null. That holds because both this table and the lantern
  // one are in the loop above, where an assertion ends the test if the table or its text is
  // absent.
  const nlohmann::json child = nlohmann::json::parse(*ctrl().GetActConfigSpid("ChildDayActConfig")->ListText("clientShow"));
  for (const char* f : {"role2", "wuqi2", "title2"}) EXPECT_TRUE(child.contains(f)) << f;
  const nlohmann::json lantern = nlohmann::json::parse(*ctrl().GetActConfigSpid("LanternFestivalConfig")->ListText("clientShow"));
  for (const char* f : {"roleClientShow", "model_scale", "pos"}) EXPECT_TRUE(lantern.contains(f)) << f;
}

TEST_F(FestivalMessages, TheRecordKindsListAgreesWithTheKindsTable) {
  const FestivalPageKinds& shipped = FestivalPageKinds::Shipped();
  // Collects the ids that the macro list names, for the check in the other direction further down.
  std::set<int> listed;
// Runs once for each name and record type in the macro list. The shipped kind must carry exactly
// that record type and have a decoder, so a kind listed with another type fails under its own
// name.
#define FESTIVAL_KIND_CHECK(name, R)                                                \
  EXPECT_TRUE(shipped.Find(T::name)->record == KindType::Of<R>()) << #name;        \
  EXPECT_TRUE(static_cast<bool>(shipped.Find(T::name)->decode)) << #name;                              \
  listed.insert(T::name);
  FESTIVAL_RECORD_KINDS(FESTIVAL_KIND_CHECK)
#undef FESTIVAL_KIND_CHECK
  for (int id : shipped.Ids()) {
    // The other direction: a kind that can decode a record but is not in the macro list fails
    // here. When adding a record type to a kind, add it to the list as well.
    if (!listed.count(id)) EXPECT_FALSE(static_cast<bool>(shipped.Find(id)->decode)) << shipped.Name(id) << " has a record type unlisted";
  }
}

// The count functions keep no state of their own, so the tallies are globals, and the test sets
// them to 0 before it starts.
int g_wheel_counts = 0, g_recharge_counts = 0;
// A kind's count is asked for when its page is stored, so counting the calls counts the stores.
int CountWheelStores(const FestivalCall&, const FestivalWheelRecord*, const WheelDrawConfig*) {
  ++g_wheel_counts;
  return 0;
}
int CountRechargeStores(const FestivalCall&, const FestivalNone*, const FestivalNone*) {
  ++g_recharge_counts;
  return 0;
}

TEST_F(FestivalMessages, AFloodOfMessagesInOneFrameStoresEachRowOnceAndRedrawsOnce) {
  g_wheel_counts = g_recharge_counts = 0;
  kinds = ShippedEdited([](int id, FestivalPageKind& row) {
    if (id == T::ChargeTurnTable) row.count = nullptr;
    // The daily recharge's row stands in as a kind without a record that counts its stores.
    if (id == T::DailyRecharge) row = {.page_class = row.page_class, .make_page = row.make_page};
  });
  FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, T::ChargeTurnTable, {.count = &CountWheelStores});
  FillFestivalKind<FestivalNone, FestivalNone>(kinds, T::DailyRecharge, {.count = &CountRechargeStores});
  MakeCtrl();
  // All 600 messages are queued before a single frame runs. Each info overwrites the wheel's
  // record with its own number, from 0 to 299.
  for (int i = 0; i < 300; ++i) {
    SCBackStageActTenInfo m;
    m.nType = kWheel1;
    m.tData[kWheel1] = Raw(FestivalWheelRecord{.surplusCount = i});
    sink().Inject(m);
    SCBackStageActTenState s;
    s.nState = 1;
    sink().Inject(s);
  }
  // One info with thousands of entries, of which the rows name two.
  SCBackStageActTenInfo big;
  big.nType = 0;
  // These 3000 keys, from 100 to 3099, belong to no row. The handler has to go by its rows and not
  // by the entries it was sent, or the store counts below would rise with them.
  for (int t = 100; t < 3100; ++t) big.tData[t] = Raw(FestivalWheelRecord{});
  big.tData[kWheel1] = Raw(FestivalWheelRecord{.surplusCount = 999});
  sink().Inject(big);
  Step(kFrameSeconds);
  // Each message stored its rows once, in the order they came.
  EXPECT_EQ(g_wheel_counts, 301);
  // The daily recharge is stored by the type 0 message alone, while the wheel gets 300 stores from
  // its own type and one more from type 0, which makes 301. The last record in wins, hence 999.
  EXPECT_EQ(g_recharge_counts, 1);
  EXPECT_EQ(Entry(1, T::ChargeTurnTable)->actData.As<FestivalWheelRecord>()->surplusCount, 999);
  EXPECT_TRUE(data().GetIsOpen(ViewName::CommonNewActivityView1));
  // Each of the 300 state messages asks once for the HUD's icons to be laid out, and the infos add
  // nothing to that count.
  EXPECT_EQ(IconPosFlushes(), 300);
}

TEST_F(FestivalMessages, TheGateAsksTheOperationFrameworkForViews28To35) {
  MakeCtrl();
  CommonOTActivityData ot;
  for (int view = 28; view <= 35; ++view) {
    const std::string name = "CommonNewActivityView" + std::to_string(view);
    SCOPED_TRACE(name);
    // An empty answer would mean that no check is registered under the name. It is asserted first
    // because the next lines read the answer directly.
    ASSERT_TRUE(fun_open_checks::Ask(name, std::nullopt));
    // Closed until the operation framework's own store says otherwise; opening the window there
    // flips the same question to allowed.
    EXPECT_FALSE(fun_open_checks::Ask(name, std::nullopt)->allowed);
    ot.SetIsOpen(name, 1);
    EXPECT_TRUE(fun_open_checks::Ask(name, std::nullopt)->allowed);
    data().SetIsOpen(name, 0);  // the festival store has no say over them
    EXPECT_TRUE(fun_open_checks::Ask(name, std::nullopt)->allowed);
  }
}

}  // namespace
