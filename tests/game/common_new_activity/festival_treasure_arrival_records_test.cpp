// The treasure-arrival record and red dot on a host view's store: the prize lists flattened with
// their host view, the hunts left counting until the server's cap, and one more while the draw
// warehouse holds anything (recounted when the warehouse changes).
#include <gtest/gtest.h>

#include <memory>

#include "festival_page_fixture.h"
#include "game/common_new_activity/festival_treasure_arrival_records.h"
#include "game/explore/explore_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "protocol/explore_msg.h"

namespace treasure_arrival_records_test {

class TreasureArrivalRecords : public FestivalPageFixture {
 protected:
  TreasureArrivalRecords() { treasure_ = std::make_unique<HeavenTreasureCtrl>(); }
  const std::string kView4 = ViewName::CommonNewActivityView4;
  // Two prize lists of 4 and 5 rows, hunts of 1, 10 and 50, a cap of 500 on the server.
  static ZhenBaoComeConfig Prizes() {
    ZhenBaoComeConfig c{.findCountList = {1, 10, 50}, .needConsumesYB = 100, .serverMaxCount = 500};
    c.treasureLib.resize(2);
    for (int k = 0; k < 4; ++k) c.treasureLib[0].push_back({.id = 23 + k, .count = 1, .maxCount = 10});
    for (int k = 0; k < 5; ++k) c.treasureLib[1].push_back({.id = 301 + k, .count = 1, .maxCount = 5 + k});
    return c;
  }
  std::unique_ptr<HeavenTreasureCtrl> treasure_;
};

TEST_F(TreasureArrivalRecords, TheHuntsLeftCountUntilTheServersCapAndTheWarehouseAddsOne) {
  struct Case {
    int64_t found;
    std::optional<int64_t> mine;
    int dot;
  };
  for (const Case& c : {Case{500, 3, 0}, Case{499, 3, 3}, Case{10, std::nullopt, 0}}) {
    Store(kView4, T::ZhenBaoCome, FestivalZhenBaoComeRecord{.cur_find_count = c.found, .my_has_count = c.mine}, Prizes());
    EXPECT_EQ(Dot(kView4, T::ZhenBaoCome), c.dot) << c.found;
  }
  Store(kView4, T::ZhenBaoCome, FestivalZhenBaoComeRecord{.cur_find_count = 500, .my_has_count = 3}, Prizes());
  MsgExploreItemRecord item;
  item.item_id = 23;
  item.series = 77;
  ExploreCtrl::Instance->OnWearHouseDataFrom(SCWearHouseDataFrom{{item}});
  EXPECT_EQ(Dot(kView4, T::ZhenBaoCome), 1) << "the warehouse's item, recounted when it came";
}

TEST_F(TreasureArrivalRecords, ThePrizeListsStandFlattenedWithTheirHostView) {
  Store(kView4, T::ZhenBaoCome,
        FestivalZhenBaoComeRecord{.cur_find_count = 20, .my_has_count = 2, .my_consume = 300, .treasure_count_list = {0, 4},
                                  .server_record = {"Anna|1001"}, .my_record = {23}},
        Prizes());
  const FestivalPageRecord built = Built(kView4, T::ZhenBaoCome);
  const auto* r = built.As<ZhenBaoComePageRecord>();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->tAllServerLibData);
  ASSERT_EQ(r->tAllServerLibData->size(), 9u);
  EXPECT_EQ((*r->tAllServerLibData)[4].row.id, 301) << "the fifth is list 2's first";
  EXPECT_EQ((*r->tAllServerLibData)[4].view_name, kView4);
  EXPECT_EQ(r->tCountList, (std::vector<int32_t>{0, 4}));
  EXPECT_EQ(r->nMyConsume, 300);
  EXPECT_EQ(r->tServerRecord, std::vector<std::string>{"Anna|1001"});
  ASSERT_TRUE(r->tConfig);
  // Without the server's record: the default record, with neither prizes nor config.
  data().SetCommonNewActivityTypeData(kView4, T::ZhenBaoCome, {}, KindValuePtr::Make(Prizes()));
  const FestivalPageRecord none = Built(kView4, T::ZhenBaoCome);
  ASSERT_NE(none.As<ZhenBaoComePageRecord>(), nullptr);
  EXPECT_FALSE(none.As<ZhenBaoComePageRecord>()->tAllServerLibData);
  EXPECT_EQ(Dot(kView4, T::ZhenBaoCome), 0);
}

}  // namespace treasure_arrival_records_test
