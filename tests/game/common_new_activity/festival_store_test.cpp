// The festival page store: storing, draw answers turned into host-window flushes, red-dot
// counts, page records built anew, and what bad input does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "festival_host.h"
#include "game/common_new_activity/festival_event_records.h"
#include "game/common/xui_base_view.h"

namespace {

// A page record of the fixture builder: what it was built from.
struct BuiltFrom {
  bool record = false;
  bool config = false;
  int surplus = 0;
  uint64_t entry = 0;
};
int g_counts = 0;  // counter calls
FestivalPageRecord BuildWheelFixture(const FestivalCall& call, const FestivalWheelRecord* r, const WheelDrawConfig* c) {
  return KindValuePtr::Make(BuiltFrom{r != nullptr, c != nullptr, r ? r->surplusCount : 0, call.entry});
}
int CountDraws(const FestivalCall&, const FestivalWheelRecord* r, const WheelDrawConfig*) {
  ++g_counts;
  return r ? r->surplusCount : 0;
}
WheelSlotEntry Slot(int index, int pos, int lib, int id) {
  WheelSlotEntry e;
  e.index = index;
  e.pos = pos;
  e.LibID = lib;
  e.id = id;
  e.count = 1;
  return e;
}

FestivalWheelRecord Wheel(int surplus, int val = 0, std::optional<int> type = {}, std::string awards = "") {
  FestivalWheelRecord r;
  r.surplusCount = surplus;
  r.val = val;
  r.m_nIndex = 7;
  r.m_nPos = 2;
  r.type = type;
  if (!awards.empty()) r.awardString = awards;
  return r;
}

class FestivalStore : public FestivalHost {
 protected:
  FestivalStore() {
    g_counts = 0;
    // The wheel's and the marble board's builders and counters are the fixture's, so that the
    // page record shows what the store hands a builder.
    kinds = ShippedEdited([](int id, FestivalPageKind& row) {
      if (id == T::ChargeTurnTable || id == T::Marble) row.build = nullptr, row.count = nullptr;
    });
    for (int type : {T::ChargeTurnTable, T::Marble})
      FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, type,
                                                             {.build = &BuildWheelFixture, .count = &CountDraws});
    // Host window 4 carries the recharge wheel, whose red dot the reminder manager knows.
    SetPageList(4, {T::ContinueLogin, T::ChargeTurnTable});
    SetPageList(2, {T::LoginAward, T::MonsterCome});
    MakeCtrl();
    WheelDrawConfig wheel;
    wheel.personal.lib = {{Slot(3, 1, 7, 103), Slot(5, 2, 7, 105)}};
    wheel.server.lib = {{Slot(1, 1, 9, 201), Slot(2, 2, 9, 202), Slot(4, 3, 9, 204), Slot(7, 4, 9, 207)}};
    config = KindValuePtr::Make(std::move(wheel));
  }
  void Store(const std::string& view, int type, KindValuePtr record, KindValuePtr cfg = {}) {
    data().SetCommonNewActivityTypeData(view, type, std::move(record), std::move(cfg));
  }
  const BuiltFrom* Read(const std::string& view, int type) {
    page = data().GetCommonNewActivityTypeData(view, type);
    return page.As<BuiltFrom>();
  }
  static const WheelAwardList* AwardsOf(const RecordingWindow::FlushCall& f) {
    const KindValuePtr* v = f.value["nOpenAwards"].AsObject<KindValuePtr>();
    return v ? v->As<WheelAwardList>() : nullptr;
  }
  static std::vector<int> IdsOf(const WheelAwardList& awards) {
    std::vector<int> ids;
    for (const WheelSlotEntry& e : awards) ids.push_back(e.id);
    return ids;
  }

  const std::string kView4 = ViewName::CommonNewActivityView4;
  const std::string kWheelDot = "CommonNewActivityView4_13";
  KindValuePtr config;
  FestivalPageRecord page;
};

TEST_F(FestivalStore, ADrawAnswerTurnsTheWheelAndLeavesTheStoredPageItsCountAndItsDotAsTheyWere) {
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(5)), config);
  EXPECT_EQ(TakeHostFlushKeys(), (std::vector<std::string>{"all"}));
  EXPECT_EQ(RemindManager::Instance->GetRemind(kWheelDot), 5);
  const uint64_t stored = data().GetEntry(kView4, T::ChargeTurnTable)->number;

  // The server's answer to a draw: library 7, position 2 is slot 5 (personal before server).
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(9, 3)), config);
  auto flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0].key, "trunTable");
  EXPECT_EQ(flushes[0].tab, 0);
  EXPECT_EQ(flushes[0].value["nIndex"].AsInt(), 5);
  EXPECT_EQ(data().GetEntry(kView4, T::ChargeTurnTable)->number, stored);
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView4, T::ChargeTurnTable), 5);
  EXPECT_EQ(RemindManager::Instance->GetRemind(kWheelDot), 5);
  EXPECT_EQ(Read(kView4, T::ChargeTurnTable)->surplus, 5);
  // A slot no library names still turns the page (to nothing).
  FestivalWheelRecord lost = Wheel(9, 1);
  lost.m_nIndex = 99;
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(lost), config);
  flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0].value["nIndex"].AsInt(), -1);
}

TEST_F(FestivalStore, ACollectAnswerIsStoredRecountedAndOpensThePopupWithTheLastWonSlotsThenRedraws) {
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(9, 0, 2, "4|2|7|1")), config);
  const auto flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 2u);
  EXPECT_EQ(flushes[0].key, "openTurnTable");
  ASSERT_NE(AwardsOf(flushes[0]), nullptr);
  EXPECT_EQ(IdsOf(*AwardsOf(flushes[0])), (std::vector<int>{207, 201}));
  EXPECT_EQ(flushes[1].key, "all");
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView4, T::ChargeTurnTable), 9);
  EXPECT_EQ(RemindManager::Instance->GetRemind(kWheelDot), 9);
  EXPECT_EQ(Read(kView4, T::ChargeTurnTable)->surplus, 9);

  // More rewards than won slots, or won slots that name none: stored, and the awards flushed as
  // an empty list (the page takes its answer as come and opens no popup); a record that answers
  // no collect flushes none.
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(8, 0, 5, "4|2")), config);
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(8, 0, 1, "9")), config);
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(8, 0, 1)), config);
  const auto empty = TakeHostFlushes();
  ASSERT_EQ(empty.size(), 6u);
  for (size_t k = 0; k < 6; k += 2) {
    EXPECT_EQ(empty[k].key, "openTurnTable") << k;
    ASSERT_NE(AwardsOf(empty[k]), nullptr) << k;
    EXPECT_TRUE(AwardsOf(empty[k])->empty()) << k;
    EXPECT_EQ(empty[k + 1].key, "all") << k;
  }
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(8, 0, 0, "4")), config);
  EXPECT_EQ(TakeHostFlushKeys(), (std::vector<std::string>{"all"}));
  // The marble board's collect takes its slots from the personal libraries.
  Store(kView4, T::Marble, KindValuePtr::Make(Wheel(1, 0, 1, "5")), config);
  const auto marble = TakeHostFlushes();
  ASSERT_EQ(marble.size(), 2u);
  ASSERT_NE(AwardsOf(marble[0]), nullptr);
  EXPECT_EQ(IdsOf(*AwardsOf(marble[0])), (std::vector<int>{105}));
}

TEST_F(FestivalStore, TheOtherDrawKindsTurnStoreOrPopUpEachAsItsKindSays) {
  const std::string kView22 = ViewName::CommonNewActivityView22;
  // The consumption wheel turns and stores; its awards never come from the store.
  FestivalConsumeWheelRecord consume;
  consume.m_nIndex = 4;
  Store(kView22, T::ConsumeTurnTable, KindValuePtr::Make(consume));
  auto flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 2u);
  EXPECT_EQ(flushes[0].key, "trunTable");
  EXPECT_EQ(flushes[0].value["nIndex"].AsInt(), 4);
  EXPECT_EQ(flushes[1].key, "all");
  ASSERT_NE(data().GetEntry(kView22, T::ConsumeTurnTable), nullptr);
  EXPECT_EQ(data().GetEntry(kView22, T::ConsumeTurnTable)->actData.As<FestivalConsumeWheelRecord>()->m_nIndex, 4);

  // The limited hunt stores a board and only turns on a result.
  const std::string kView19 = ViewName::CommonNewActivityView19;
  FestivalLimitXunbaoRecord hunt;
  Store(kView19, T::LimitXunbao, KindValuePtr::Make(hunt));
  EXPECT_EQ(TakeHostFlushKeys(), (std::vector<std::string>{"all"}));
  const uint64_t board = data().GetEntry(kView19, T::LimitXunbao)->number;
  hunt.nIndex = 6;
  Store(kView19, T::LimitXunbao, KindValuePtr::Make(hunt));
  flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0].value["nIndex"].AsInt(), 6);
  EXPECT_EQ(data().GetEntry(kView19, T::LimitXunbao)->number, board);

  // The rebate wheel's answer names its slot.
  FestivalYuanbaoRebateRecord rebate;
  rebate.val = 1;
  rebate.m_nIndex = 3;
  Store(ViewName::CommonNewActivityView6, T::YuanbaoRebate, KindValuePtr::Make(rebate));
  flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_EQ(flushes[0].value["nIndex"].AsInt(), 3);

  // A catch that names no configured award is stored and flushes an empty list: no popup opens.
  FestivalFishingRecord fish;
  fish.type = 1;
  fish.awardString = "12";
  Store(ViewName::CommonNewActivityView7, T::GoFishing, KindValuePtr::Make(fish), config);
  flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 2u);
  EXPECT_EQ(flushes[0].key, "openTurnTable");
  ASSERT_NE(AwardsOf(flushes[0]), nullptr);
  EXPECT_TRUE(AwardsOf(flushes[0])->empty());
  fish.awardString = "3|4";
  Store(ViewName::CommonNewActivityView7, T::GoFishing, KindValuePtr::Make(fish), config);
  flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 2u);
  EXPECT_EQ(IdsOf(*AwardsOf(flushes[0])), (std::vector<int>{204}));

  // The egg smashing's popup is the smash answer itself.
  FestivalSmashedTggRecord egg;
  egg.type = 1;
  egg.chooseIndex = 2;
  egg.nRedCount = 8;
  Store(ViewName::CommonNewActivityView10, T::SmashedTgg, KindValuePtr::Make(egg));
  flushes = TakeHostFlushes();
  ASSERT_EQ(flushes.size(), 2u);
  const KindValuePtr* smash = flushes[0].value["nOpenAwards"].AsObject<KindValuePtr>();
  ASSERT_TRUE(smash && smash->As<FestivalSmashedTggRecord>());
  EXPECT_EQ(smash->As<FestivalSmashedTggRecord>()->chooseIndex, 2);
  EXPECT_EQ(smash->As<FestivalSmashedTggRecord>()->nRedCount, 8);
  egg.type.reset();
  Store(ViewName::CommonNewActivityView10, T::SmashedTgg, KindValuePtr::Make(egg));
  EXPECT_EQ(TakeHostFlushKeys(), (std::vector<std::string>{"all"}));

  // A draw kind without a record is no draw and no popup.
  Store(kView4, T::ChargeTurnTable, {}, config);
  EXPECT_EQ(TakeHostFlushKeys(), (std::vector<std::string>{"all"}));
}

TEST_F(FestivalStore, AStoredFireworksFlagSetsThemOffOnlyInTheFestivalsScene) {
  const std::string kView20 = ViewName::CommonNewActivityView20;
  FestivalFireworksRecord fireworks;
  fireworks.nIsFireworks = 1;
  scene_->ChangeScene(1, 0, "town");
  Store(kView20, T::Fireworks, KindValuePtr::Make(fireworks));
  EXPECT_FALSE(ctrl().IsShowEffecting());
  EXPECT_EQ(TakeHostFlushKeys(), (std::vector<std::string>{"all"}));
  scene_->ChangeScene(2, 0, "city");
  fireworks.nIsFireworks = 0;
  Store(kView20, T::Fireworks, KindValuePtr::Make(fireworks));
  EXPECT_FALSE(ctrl().IsShowEffecting());
  fireworks.nIsFireworks = 1;
  Store(kView20, T::Fireworks, KindValuePtr::Make(fireworks));
  EXPECT_TRUE(ctrl().IsShowEffecting());
  EXPECT_EQ(TakeHostFlushKeys(), (std::vector<std::string>{"all", "all"}));
}

TEST_F(FestivalStore, AnEntryIsReplacedWholeAndEveryReadBuildsAnewFromTheLatestOne) {
  // Never stored: the builder gets nothing.
  const BuiltFrom* built = Read(kView4, T::ChargeTurnTable);
  ASSERT_NE(built, nullptr);
  EXPECT_FALSE(built->record);
  EXPECT_FALSE(built->config);
  EXPECT_EQ(built->entry, 0u);

  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(5)), config);
  const auto* first = data().GetEntry(kView4, T::ChargeTurnTable);
  const uint64_t first_number = first->number;
  built = Read(kView4, T::ChargeTurnTable);
  EXPECT_TRUE(built->record && built->config);
  EXPECT_EQ(built->entry, first_number);
  FestivalPageRecord again = data().GetCommonNewActivityTypeData(kView4, T::ChargeTurnTable);
  EXPECT_FALSE(again.SameAs(page)) << "a new record on every read";

  // Another page's store counts on; this page's next one replaces record and config alike.
  Store(kView1, T::ChargeTurnTable, KindValuePtr::Make(Wheel(1)), config);
  Store(kView4, T::ChargeTurnTable, {}, {});
  const auto* second = data().GetEntry(kView4, T::ChargeTurnTable);
  EXPECT_GT(second->number, first_number + 1);
  EXPECT_FALSE(second->actData);
  EXPECT_FALSE(second->sever_config);
  built = Read(kView4, T::ChargeTurnTable);
  EXPECT_FALSE(built->record);
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView4, T::ChargeTurnTable), 0);
  // The other window's page is its own.
  EXPECT_EQ(Read(kView1, T::ChargeTurnTable)->surplus, 1);
}

TEST_F(FestivalStore, TheMonsterInvasionsClearingCallPutsItsDotOut) {
  const std::string kView2 = ViewName::CommonNewActivityView2;
  // 15 kills at 10 an entry, none used: an entry to take.
  const KindValuePtr config = KindValuePtr::Make(MonsterComeConfig{.needMons = 10, .maxMon = 3});
  Store(kView2, T::MonsterCome, KindValuePtr::Make(FestivalMonsterComeRecord{.nFlag = 0, .nKillCount = 15}), config);
  EXPECT_EQ(RemindManager::Instance->GetRemind("CommonNewActivityView2_15"), 1);
  data().SetCommonNewActivityRemindNum(kView2, T::MonsterCome, KindValuePtr::Make(FestivalMonsterComeRecord{.nFlag = 0}), config);
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView2, T::MonsterCome), 0);
  // The page itself is as stored; the dot follows at the next recount.
  EXPECT_EQ(data().GetEntry(kView2, T::MonsterCome)->actData.As<FestivalMonsterComeRecord>()->nKillCount, 15);
  EXPECT_EQ(RemindManager::Instance->DoRemind("CommonNewActivityView2_15"), 0);
}

TEST_F(FestivalStore, ANewStoreReadsEmpty) {
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(5)), config);
  data().SetCommonNewActivityGobalData(kView4, "seen", 1);
  data().SetIsOpen(kView4, 1);
  ctrl().ReSetData();
  EXPECT_EQ(data().GetEntry(kView4, T::ChargeTurnTable), nullptr);
  EXPECT_FALSE(Read(kView4, T::ChargeTurnTable)->record);
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView4, T::ChargeTurnTable), 0);
  EXPECT_EQ(data().GetCommonNewActivityGobalData(kView4), nullptr);
  EXPECT_FALSE(data().GetIsOpen(kView4));
  EXPECT_EQ(RemindManager::Instance->DoRemind(kWheelDot), 0);
}

TEST_F(FestivalStore, BadInputIsReportedAndStoresNothing) {
  ClearLog();
  Store("", T::ChargeTurnTable, KindValuePtr::Make(Wheel(5)), config);
  data().SetCommonNewActivityTypeData(kView4, std::nullopt, KindValuePtr::Make(Wheel(5)), config);
  Store("Bag", T::ChargeTurnTable, KindValuePtr::Make(Wheel(5)), config);
  EXPECT_TRUE(LogHas("error:[CommonNewActivityData:SetCommonNewActivityTypeData] Attemp to nil or 13 is nil !"));
  EXPECT_TRUE(LogHas("error:[CommonNewActivityData:SetCommonNewActivityTypeData] Attemp to CommonNewActivityView4 or nil is nil !"));
  EXPECT_TRUE(LogHas("error:[CommonNewActivityData:SetCommonNewActivityTypeData] Attemp to Bag or 13 is nil !"));
  EXPECT_TRUE(TakeHostFlushes().empty());
  EXPECT_FALSE(data().GetCommonNewActivityTypeData(kView4, std::nullopt));
  EXPECT_TRUE(LogHas("error:[CommonNewActivityData:GetCommonNewActivityTypeData] Attemp to nil  is nil !"));
  data().SetCommonNewActivityRemindNum("", T::ChargeTurnTable, {}, {});
  EXPECT_TRUE(LogHas("error:[CommonNewActivityData:SetCommonNewActivityRemindNum] Attemp to nil  is nil !"));
  data().SetCommonNewActivityGobalData("", "key", 1);
  EXPECT_TRUE(LogHas("error:[CommonNewActivityData:SetCommonNewActivityGobalData] Attemp to nil  is nil !"));

  // A record of another kind's type is refused before it is stored.
  Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(FestivalLanternRecord{}), config);
  EXPECT_TRUE(LogHas("[CommonNewActivityData] the record for CommonNewActivityView4 page ChargeTurnTable is of another kind's type; not stored"));
  EXPECT_EQ(data().GetEntry(kView4, T::ChargeTurnTable), nullptr);
  EXPECT_TRUE(TakeHostFlushes().empty());

  // A page type without a row: kept, but nothing to build and nothing to count.
  Store(kView4, 999, KindValuePtr::Make(Wheel(5)));
  EXPECT_NE(data().GetEntry(kView4, 999), nullptr);
  EXPECT_FALSE(data().GetCommonNewActivityTypeData(kView4, 999));
  EXPECT_EQ(data().GetCommonNewActivityRemindNum(kView4, 999), 0);

  // Per-window values.
  data().SetCommonNewActivityGobalData(kView4, "nTurnCount", 3);
  data().SetCommonNewActivityGobalData(kView4, "sName", "灯");
  ASSERT_NE(data().GetCommonNewActivityGobalData(kView4), nullptr);
  EXPECT_EQ((*data().GetCommonNewActivityGobalData(kView4))["nTurnCount"].AsInt(), 3);
  EXPECT_EQ((*data().GetCommonNewActivityGobalData(kView4))["sName"].AsString(), "灯");
  EXPECT_EQ(data().GetCommonNewActivityGobalData(kView1), nullptr);
}

// The host window as the window base delivers flushes: merged per frame.
class MergingHostWindow : public XuiBaseView {
 public:
  explicit MergingHostWindow(std::vector<std::string> names) : XuiBaseView(std::move(names)) {
    config_tab = {{"common_new_ui_cfg", 1, {0}}};
    is_async_load = false;
  }
  void OnFlush(const XuiFlushParam& param, int index) override {
    if (index == 0) deliveries.push_back(param);
  }
  std::vector<XuiFlushParam> deliveries;
};

TEST_F(FestivalStore, AFloodOfStoresRecountsEachPageOncePerStoreAndTheWindowRedrawsOnce) {
  host_window_.reset();
  MergingHostWindow window(ctrl().ViewList());
  ASSERT_TRUE(ViewManager::Instance->Open(kView4));
  RunFrames(2);
  window.deliveries.clear();
  g_counts = 0;
  for (int i = 0; i < 300; ++i) Store(kView4, T::ChargeTurnTable, KindValuePtr::Make(Wheel(i)), config);
  EXPECT_EQ(g_counts, 300);
  EXPECT_EQ(RemindManager::Instance->GetRemind(kWheelDot), 299);
  RunFrames(2);
  ASSERT_EQ(window.deliveries.size(), 1u);
  EXPECT_EQ(window.deliveries[0].size(), 1u);
  EXPECT_TRUE(window.deliveries[0].count("all"));
  window.DeleteMe();
}

}  // namespace
