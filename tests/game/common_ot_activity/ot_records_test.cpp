// The activity-info records and their red dots: the one store road, the dot's registration in
// its view's group and its count gated by the tab's day window; entries decoded into their
// kind's type or refused; the rebuilds and recounts that bag and gold changes bring; a flood.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/common_ot_activity/ot_page_kinds.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "ot_host.h"

namespace {


// View 29 with three rows of the target list, all over the same two targets: act types 1 and 2
// gated by their position, act type 3 by tab 1; gear 1 runs days 1 to 3 on tab 1, days 5 to 7 on
// tab 2 (tab 3 has no pair). View 31 with flat pairs, view 30 without day windows.
const std::map<std::string, std::string> kFixtureViews = {
    {kView29, R"({"SubActOpenDayByGear": {"1": [1, 3, 5, 7]}, "ui_cfg": [
       {"viewID": 2, "actType": "DayLoginType", "act_cfg": "DayLoginCfg", "ui_cfg": "ot_activity_ui_cfg", "ui_cfg_id": 7},
       {"viewID": 2, "actType": "CumulativeRechargeType", "act_cfg": "DayLoginCfg", "ui_cfg": "ot_activity_ui_cfg", "ui_cfg_id": 7},
       {"viewID": 2, "actType": "DayRechargeType", "act_cfg": "DayLoginCfg", "tabIndex": 1, "ui_cfg": "ot_activity_ui_cfg", "ui_cfg_id": 7}]})"},
    {kView31, R"({"SubActOpenDay": [1, 3, 5, 7], "ui_cfg": [
       {"viewID": 2, "actType": "OnlineAwardType", "ui_cfg": "ot_activity_ui_cfg", "ui_cfg_id": 7}]})"},
    {kView30, R"({"ui_cfg": [
       {"viewID": 2, "actType": "OnlineAwardType", "act_cfg": "OnlineAwardCfg", "ui_cfg": "ot_activity_ui_cfg", "ui_cfg_id": 7},
       {"viewID": 24, "actType": "TimelimitDiscountType", "ui_cfg": "ot_activity_ui_cfg", "ui_cfg_id": 7}]})"},
};
// View 29's server table with two targets on its first list and the dice board's die.
constexpr const char* kView29Lists = R"({"DayLoginCfg": [{"index": 1, "targetVal": 10}, {"index": 2, "targetVal": 20}],
  "LuckyRichManCfg": [{"index": 1, "dice": [399]}]})";

class OtRecords : public OtHost {
 protected:
  void UseFixture() {
    FixtureKind(2);
    FixtureKind(24);
    table_override[kView29] = ShippedTableWith("OSFestivalCelConfig", kView29Lists);
    auto raw = FixtureConfig(kFixtureViews);
    ASSERT_TRUE(UsePageConfig(&raw)) << testing::PrintToString(errors());
  }
  bool Receive(const std::string& view, int32_t act, const OtFxEntry& e, std::optional<int32_t> gear = {}) {
    const RawRecord raw = Entry(e);
    return data().ReceiveEntry(view, act, &raw, gear);
  }
  const std::vector<std::string>& Group(const std::string& view) { return reminds().GetRemindGroupMembers(view); }
};

TEST_F(OtRecords, TheFirstEntryRegistersItsDotInTheViewsGroupAndLaterOnesRecount) {
  UseFixture();
  OtFlushWindow& window = Window(kView29);
  const int before = window.deliveries;
  data().SetOpenDay(kView29, 2);
  EXPECT_TRUE(Group(kView29).empty()) << "no dot before the first entry";
  ASSERT_TRUE(Receive(kView29, 1, {.value = 10}, 1));
  const std::string name = "CommonNewActivityView29_2_1";
  EXPECT_EQ(Group(kView29), std::vector<std::string>{name});
  EXPECT_EQ(reminds().GetRemind(name), 1) << "recounted at once: one target reached";
  EXPECT_EQ(reminds().GetRemindGroup(kView29), 1);
  RunFrames(2);
  EXPECT_EQ(window.deliveries, before + 1) << "the host window redraws";

  ASSERT_TRUE(Receive(kView29, 1, {.value = 25}, 1));
  EXPECT_EQ(Group(kView29), std::vector<std::string>{name}) << "registered once for the run";
  EXPECT_EQ(reminds().GetRemind(name), 2);
  RunFrames(2);
  EXPECT_EQ(window.deliveries, before + 2);

  const OtActivityInfoPtr r = data().GetActivityInfoByActType(kView29, 1);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->view_name, kView29);
  EXPECT_EQ(r->view_type, 2);
  EXPECT_EQ(r->act_type, 1);
  ASSERT_TRUE(r->Entry<OtFxEntry>());
  EXPECT_EQ(r->Entry<OtFxEntry>()->value, 25);
  EXPECT_EQ(r->Entry<OtFxEntry>()->nGear, 1) << "the message's gear";
  ASSERT_TRUE(r->Config<OtFxConfig>());
  EXPECT_EQ(r->Config<OtFxConfig>()->size(), 2u);
  EXPECT_EQ(r->Fields<OtFxFields>()->claimable, 2);
  EXPECT_EQ(r->Fields<OtFxEntry>(), nullptr) << "another type reads nothing";
  EXPECT_EQ(data().GetActivityInfo(kView29, 1), r);

  // An act type that no row names: nothing stored, no dot.
  EXPECT_TRUE(Receive(kView29, 9, {.value = 99}));
  EXPECT_FALSE(data().GetActivityInfoByActType(kView29, 9));
  EXPECT_EQ(Group(kView29).size(), 1u);
}

TEST_F(OtRecords, DotsAreGatedByTheTabIndexOrThePositionOfTheActType) {
  FixtureKind(2);
  FixtureKind(24, 0, [](const OtActivityInfo&) { return std::nullopt; });
  table_override[kView29] = ShippedTableWith("OSFestivalCelConfig", kView29Lists);
  auto raw = FixtureConfig(kFixtureViews);
  ASSERT_TRUE(UsePageConfig(&raw)) << testing::PrintToString(errors());
  data().SetOpenDay(kView29, 2);
  for (int act : {1, 2, 3}) ASSERT_TRUE(Receive(kView29, act, {.value = 20}, 1));
  // View 30's online rows wait 1800 and 3600 s (the shipped table): both reached.
  ASSERT_TRUE(Receive(kView30, 1, {.value = 4000}));
  struct Case {
    std::string name;
    std::optional<int> count;
  };
  const Case cases[] = {
      {"CommonNewActivityView29_2_1", 2},              // tab 1: days 1 to 3
      {"CommonNewActivityView29_2_2", 0},              // tab 2: days 5 to 7, hidden
      {"CommonNewActivityView29_2_3", 2},              // gated by its tabIndex 1, not by tab 3
      {"CommonNewActivityView30_2_1", 2},              // no day windows: counted
      {"CommonNewActivityView30_24_2", std::nullopt},  // no record: nothing
      {"CommonNewActivityView29_2", std::nullopt},     // two pieces
      {"CommonNewActivityView29_2_1_1", std::nullopt},  // four pieces
      {"CommonNewActivityView29_x_1", std::nullopt},   // not a number
      {"CommonNewActivityView29_2_x", std::nullopt},
      {"CommonNewActivityView29_77_1", std::nullopt},  // a kind without a counter
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data().CountRemind(c.name), c.count) << c.name;
    EXPECT_EQ(data().GetRemindNum(c.name), c.count.value_or(0)) << c.name;
  }
  // Tab 2's count comes once the open day moves into its window, and tab 1's goes.
  data().SetOpenDay(kView29, 6);
  EXPECT_EQ(data().CountRemind("CommonNewActivityView29_2_2"), 2);
  EXPECT_EQ(data().CountRemind("CommonNewActivityView29_2_1"), 0);
  EXPECT_EQ(data().CountRemind("CommonNewActivityView29_2_3"), 0);
  // A counter's nothing is 0 at the manager.
  ASSERT_TRUE(Receive(kView30, 2, {.value = 20}));
  EXPECT_EQ(data().CountRemind("CommonNewActivityView30_24_2"), std::nullopt);
  EXPECT_EQ(reminds().GetRemind("CommonNewActivityView30_24_2"), 0);
}

TEST_F(OtRecords, KindsWithoutTypesHoldTheFrameworksFieldsOnly) {
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  // View 29: the red packet (12), the boss invasion (47); view 31: planting (27), achievements (28).
  struct Case {
    const char* view;
    int32_t act;
    int32_t kind;
  } cases[] = {{kView29, 10, 12}, {kView29, 13, 47}, {kView31, 3, 27}, {kView31, 1, 28}};
  ClearLog();
  for (const Case& c : cases) {
    const RawRecord empty = Bytes("93010203");
    ASSERT_TRUE(data().ReceiveEntry(c.view, c.act, &empty, 1)) << c.kind;
    const OtActivityInfoPtr r = data().GetActivityInfoByActType(c.view, c.act);
    ASSERT_TRUE(r) << c.kind;
    EXPECT_EQ(r->view_type, c.kind);
    EXPECT_FALSE(r->act_data) << "no entry type yet";
    EXPECT_FALSE(r->fields) << "no builder";
    EXPECT_FALSE(r->act_config) << "no config type";
    EXPECT_EQ(reminds().GetRemind(CommonOTActivityData::RemindName(c.view, c.kind, c.act)), 0) << "no counter";
    // Still, the bytes must have the shape of every entry.
    const RawRecord number = Bytes("05");
    EXPECT_FALSE(data().ReceiveEntry(c.view, c.act, &number, 1));
    EXPECT_EQ(data().GetActivityInfoByActType(c.view, c.act), r) << "the refused entry keeps the record";
  }
  EXPECT_EQ(LogCount("have no entry type yet"), 4u) << "once per kind";
  EXPECT_TRUE(LogHas("operation entry refused: CommonNewActivityView29 act 10 kind 12: expected a record (array), got a whole number"));
}

TEST_F(OtRecords, ARebuildSharesTheStoredEntryAndBuildsFreshFields) {
  FixtureKind(52);
  table_override[kView29] = ShippedTableWith("OSFestivalCelConfig", kView29Lists);
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  ASSERT_TRUE(Receive(kView29, 16, {.value = 3}, 2));
  const OtActivityInfoPtr first = data().GetActivityInfoByActType(kView29, 16);
  ASSERT_TRUE(first);
  data().SetActivityInfo(kView29, 16, first->act_data);
  const OtActivityInfoPtr again = data().GetActivityInfoByActType(kView29, 16);
  ASSERT_NE(again, first) << "replaced whole";
  EXPECT_TRUE(again->act_data.SameAs(first->act_data)) << "the same entry, never written into";
  EXPECT_EQ(again->Entry<OtFxEntry>()->value, 3);
  EXPECT_GT(again->Fields<OtFxFields>()->builds, first->Fields<OtFxFields>()->builds) << "fresh builder fields";
  EXPECT_GT(again->entry_number, first->entry_number);
}

// ---- entries decoded or refused

// Hand-written MessagePack for the cases (0x9N: an array of N, 0xa1 'x': a one-letter text).
struct DecodeCase {
  const char* name;
  std::string hex;
  bool stored;
  const char* reason;  // the refusal's reason, when refused
};

TEST_F(OtRecords, EntriesAreDecodedIntoTheirKindsTypeOrRefusedAlone) {
  for (int k : {1, 2, 37, 24, 38, 6}) FixtureKind(k);
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  std::string deep_hex;  // fifteen arrays, one inside the other
  for (int i = 0; i < 15; ++i) deep_hex += "91";
  deep_hex += "05";
  const DecodeCase cases[] = {
      {"good", "950790c0c090", true, ""},
      {"missing trailing fields", "9107", true, ""},
      {"extra trailing fields", "97079001029003a178", true, ""},
      {"a field of the wrong kind", "95a17890c0c090", false, "field value: expected a whole number, got a text"},
      {"a text where a list is", "9507a178c0c090", false, "field taken: expected a list, got a text"},
      {"a number out of range", "95cf000000ffffffffff90c0c090", false, "field value: expected a number in range"},
      {"a map instead of an array", "81a17801", false, "expected a record (array), got a map"},
      {"a text in the list of texts", "950790c0c09105", false, "field records[0]: expected a text, got a whole number"},
      {"nested too deep", "9507" + deep_hex + "c0c090", false, "nested too deep"},
  };
  SCOTCommonNewActivityView28_Info good;
  good.nType = 0;
  for (int act = 1; act <= 6; ++act) good.tData[act] = Entry({.value = act});
  In(good);
  for (const DecodeCase& c : cases) {
    SCOTCommonNewActivityView28_Info m;
    m.nType = 0;
    for (int act = 1; act <= 6; ++act) m.tData[act] = Entry({.value = 100 + act});
    m.tData[2] = Bytes(c.hex);
    const OtActivityInfoPtr before1 = data().GetActivityInfoByActType(kView28, 1);
    const OtActivityInfoPtr before2 = data().GetActivityInfoByActType(kView28, 2);
    const int count_before = reminds().GetRemind("CommonNewActivityView28_2_2");
    ClearLog();
    In(m);
    const OtActivityInfoPtr after2 = data().GetActivityInfoByActType(kView28, 2);
    if (c.stored) {
      EXPECT_NE(after2, before2) << c.name;
      EXPECT_FALSE(LogHas("operation entry refused")) << c.name;
    } else if (std::string(c.name) == "nested too deep") {
      // Past the body's depth limit: the codec drops the whole message, so nothing changes.
      EXPECT_EQ(after2, before2) << c.name;
      EXPECT_EQ(data().GetActivityInfoByActType(kView28, 1), before1) << c.name << ": nor its neighbours";
      EXPECT_TRUE(LogHas(c.reason)) << c.name;
    } else {
      EXPECT_EQ(after2, before2) << c.name << ": the refused act type keeps its record";
      EXPECT_EQ(reminds().GetRemind("CommonNewActivityView28_2_2"), count_before) << c.name;
      EXPECT_TRUE(LogHas(std::string("operation entry refused: CommonNewActivityView28 act 2 kind 2: ") + c.reason))
          << c.name;
      EXPECT_EQ(LogCount("operation entry refused"), 1u) << c.name;
      for (int act : {1, 3, 4, 5, 6})
        EXPECT_EQ(data().GetActivityInfoByActType(kView28, act)->Entry<OtFxEntry>()->value, 100 + act)
            << c.name << ": its neighbours stored, act " << act;
    }
  }
}

// ---- the faults: rebuilds by the record's own die, recounts on bag and gold

TEST_F(OtRecords, TheDiceBoardsOwnDieRebuildsItInEveryView) {
  FixtureKind(52, kOtRecountOnBag);
  table_override[kView29] = ShippedTableWith("OSFestivalCelConfig", kView29Lists);
  table_override[kView35] = ShippedTableWith("ServerRevelryConfig", R"({"LuckyRichManCfg": [{"index": 1, "dice": [8001]}]})");
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());

  // The shipped die without a record in view 29: its record is built from an empty entry.
  ctrl().OnItemChangeCallBack(3, 399, 1, 7, std::nullopt);
  const OtActivityInfoPtr built = data().GetActivityInfoByActType(kView29, 16);
  ASSERT_TRUE(built);
  ASSERT_TRUE(built->Entry<OtFxEntry>());
  EXPECT_EQ(built->Entry<OtFxEntry>()->value, 0);
  EXPECT_FALSE(data().GetActivityInfoByActType(kView35, 5)) << "view 35 has no shipped die";

  ASSERT_TRUE(Receive(kView29, 16, {.value = 4}, 1));
  ASSERT_TRUE(Receive(kView35, 5, {.value = 6}, 1));
  struct Case {
    int item;
    bool view29;
    bool view35;
  } cases[] = {{399, true, false}, {8001, false, true}, {1234, false, false}};
  for (const Case& c : cases) {
    const OtActivityInfoPtr r29 = data().GetActivityInfoByActType(kView29, 16);
    const OtActivityInfoPtr r35 = data().GetActivityInfoByActType(kView35, 5);
    ctrl().OnItemChangeCallBack(3, c.item, 1, 7, std::nullopt);
    const OtActivityInfoPtr n29 = data().GetActivityInfoByActType(kView29, 16);
    const OtActivityInfoPtr n35 = data().GetActivityInfoByActType(kView35, 5);
    EXPECT_EQ(n29 != r29, c.view29) << "item " << c.item;
    EXPECT_EQ(n35 != r35, c.view35) << "item " << c.item;
    EXPECT_TRUE(n29->act_data.SameAs(r29->act_data)) << "a rebuild keeps the entry";
    EXPECT_EQ(n35->Entry<OtFxEntry>()->value, 6);
  }
}

TEST_F(OtRecords, BagAndGoldChangesRecountTheKindsThatFollowThemOncePerFrame) {
  int bag = 0, gold = 0, bag_counts = 0;
  FixtureKind(2, kOtRecountOnGold, [&](const OtActivityInfo&) { return gold; });
  FixtureKind(24, kOtRecountOnBag, [&](const OtActivityInfo&) {
    ++bag_counts;
    return bag;
  });
  auto raw = FixtureConfig(kFixtureViews);
  ASSERT_TRUE(UsePageConfig(&raw)) << testing::PrintToString(errors());
  ASSERT_TRUE(Receive(kView30, 1, {}));
  ASSERT_TRUE(Receive(kView30, 2, {}));
  gold = 2;
  bag = 5;
  bag_counts = 0;
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 900);
  RunFrames(2);
  EXPECT_EQ(reminds().GetRemind("CommonNewActivityView30_2_1"), 2) << "the gold's kind";
  EXPECT_EQ(reminds().GetRemind("CommonNewActivityView30_24_2"), 0) << "the bag's kind waits for the bag";
  EXPECT_EQ(bag_counts, 0);
  ctrl().OnItemChangeCallBack(1, 501, 3, 9, 1);
  ctrl().OnItemChangeCallBack(2, 502, 4, 10, std::nullopt);
  EXPECT_EQ(bag_counts, 0) << "recounted after the frame's changes";
  RunFrames(2);
  EXPECT_EQ(bag_counts, 1) << "two changes in a frame, one recount";
  EXPECT_EQ(reminds().GetRemind("CommonNewActivityView30_24_2"), 5);
}

TEST_F(OtRecords, AFloodOfInfosInOneFrameRedrawsOnceAndKeepsTheLastRecords) {
  // The daily shop (act 6) keeps its own kind: its config list is the shipped day lists.
  for (int k : {1, 2, 37, 24, 38}) FixtureKind(k);
  RegisterShopKinds(kinds());
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  OtFlushWindow& window = Window(kView28);
  const int before = window.deliveries;
  ClearLog();
  for (int i = 1; i <= 500; ++i) {
    SCOTCommonNewActivityView28_Info m;
    m.nType = 0;
    for (int act = 1; act <= 5; ++act) m.tData[act] = Entry({.value = i});
    RawRecord shop;
    netcodec::EncodeBody(OtDailyShopEntry{.open_day = i}, shop.bytes);
    m.tData[6] = shop;
    sink().Inject(m);
  }
  Step(0);
  for (int act = 1; act <= 5; ++act)
    EXPECT_EQ(data().GetActivityInfoByActType(kView28, act)->Entry<OtFxEntry>()->value, 500) << act;
  EXPECT_EQ(data().GetActivityInfoByActType(kView28, 6)->Entry<OtDailyShopEntry>()->open_day, 500);
  RunFrames(2);
  EXPECT_EQ(window.deliveries, before + 1) << "one redraw for the frame";
  EXPECT_EQ(std::count_if(logging::Captured().begin(), logging::Captured().end(),
                          [](const logging::CapturedLine& l) { return l.level == LogLevel::Error; }),
            0);
}

}  // namespace
