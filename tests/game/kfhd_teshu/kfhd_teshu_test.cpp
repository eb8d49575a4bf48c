// The open-server limited offers' model and controller headless: the three messages into their
// tabs' parts (the ends on their clocks, the shop table chosen with its counts as the model's
// copies, the shared table unchanged), the rows' lookups, the countdown per tab, the gate's
// answer and the three buy requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../charge_first/charge_first_host.h"
#include "config/server/gift_pack_tables.h"
#include "config/text/text_tables.h"
#include "game/kfhd_teshu/kfhd_teshu_ctrl.h"
#include "game/kfhd_teshu/kfhd_teshu_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "protocol/gift_pack_msg.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"
#include "support/sent_fields.h"

namespace {

class KFHDSpecialTest : public ChargeFirstHost {
 protected:
  KFHDSpecialTest() {
    RegisterGiftPackTables(registry());
    for (auto p : {server_path::kLimitedTimeGiftConfig, server_path::kLimitedBuyShopConfig, server_path::kLimitedBuyShopCombineConfig})
      EXPECT_TRUE(registry().Require(ServerModule(p)).is_loaded_mark()) << p;
    ctrl_ = std::make_unique<KFHDSpecialCtrl>();
    // The controller's flushes are recorded in place of its window.
    ViewManager::Instance->UnRegisterView(ViewName::KFHDSpecialView, ctrl_->GetView());
    window_ = std::make_unique<RecordingWindow>(ViewName::KFHDSpecialView);
  }
  ~KFHDSpecialTest() override {
    ctrl_.reset();
    window_.reset();
    LimitedTimeGiftConfig.reset();
    LimitedBuyShopConfig.reset();
    LimitedBuyShopCombineConfig.reset();
  }
  KFHDSpecialData& data() { return *ctrl_->data; }
  RecordingWindow& window() { return *window_; }
  template <class M>
  void Push(const M& m) {
    sink().Inject(m);
    RunFrames(2);
  }
  static SCLimitBuyShopInfo Shop(int64_t end, int32_t id, int32_t combine, std::map<int32_t, int32_t> info) {
    SCLimitBuyShopInfo m;
    m.shop_time = end;
    m.shop_id = id;
    m.is_combine = combine;
    m.info = std::move(info);
    return m;
  }
  std::vector<int> FlushedTabs() {
    std::vector<int> tabs;
    for (const auto& f : window_->flushes) tabs.push_back(f.tab);
    window_->flushes.clear();
    return tabs;
  }

 private:
  std::unique_ptr<RecordingWindow> window_;
  std::unique_ptr<KFHDSpecialCtrl> ctrl_;
};

TEST_F(KFHDSpecialTest, TheLimitGiftsAndTheDiscountTreasureEndOnTheFrameClock) {
  EXPECT_FALSE(data().IsLimitGiftOver());
  EXPECT_TRUE(data().setAcitvityOpen()) << "the gate's answer stays true";

  SCKFHDSpecialData gifts;
  gifts.shopItemsFromDay = 2;
  gifts.activity_remain_time = 3600;
  gifts.openTime = 123;
  gifts.limit_shop_list = {{3, 1}, {1, 0}};
  const double at = Status::NowTime;
  Push(gifts);
  EXPECT_EQ(data().getShopType(), 2);
  EXPECT_NEAR(data().GetActivityCloseTimeByType(), at + 3600, 0.2);
  EXPECT_EQ(data().GetOpenServerTime(), 123);
  EXPECT_EQ(data().GetLimitShopList(), (std::vector<KFHDShopRecord>{{3, 1}, {1, 0}}));
  EXPECT_TRUE(data().IsLimitGiftOver());
  EXPECT_EQ(FlushedTabs(), std::vector<int>{KFHDSpecialData::kLimitGift});
  // The rows of the set offered, by index; an index without a row finds nothing.
  ASSERT_NE(data().GetOneLimitShopCfgByIndex(3), nullptr);
  EXPECT_EQ(data().GetOneLimitShopCfgByIndex(3)->price, LimitedTimeGiftConfig->at("list2")[2].price);
  EXPECT_EQ(data().GetOneLimitShopCfgByIndex(99), nullptr);
  // A set without its list gives no rows.
  gifts.shopItemsFromDay = 9;
  Push(gifts);
  EXPECT_EQ(data().GetOneLimitShopCfgByIndex(1), nullptr);

  // 0 seconds left (and below) is "not running", not an end now.
  for (int64_t left : {int64_t{0}, int64_t{-5}}) {
    gifts.activity_remain_time = left;
    Push(gifts);
    EXPECT_EQ(data().GetActivityCloseTimeByType(), 0) << left;
    EXPECT_FALSE(data().IsLimitGiftOver()) << left;
  }

  SCSpecialDiscountMoneyData discount;
  discount.activity_remain_time = 90;
  discount.discount_money_list = {{2, 1}};
  Push(discount);
  EXPECT_GT(data().GetDiscountMoneyTime(), Status::NowTime);
  EXPECT_EQ(data().GetDiscountMoneyList(), (std::vector<KFHDShopRecord>{{2, 1}}));
  EXPECT_NE(data().GetOneDiscountMoneyCfgByIndex(2), nullptr);
  EXPECT_EQ(FlushedTabs().back(), KFHDSpecialData::kDiscountMoney);

  // The countdown of the tab shown, on its own clock; the frame clock stepped past its end
  // empties it.
  data().SetCurShowIndex(KFHDSpecialData::kDiscountMoney);
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(static_cast<int64_t>(data().GetDiscountMoneyTime() - Status::NowTime));
  EXPECT_EQ(data().GetActivityCloseTimeLabByType(),
            Language::Instance->FormatAt({"KFHDSpecial", "ActivityOpenLab"}, t.day, t.hour, t.min, t.s));
  data().SetCurShowIndex(KFHDSpecialData::kLimitGift);
  EXPECT_EQ(data().GetActivityCloseTimeLabByType(), "") << "the limit gifts do not run";
  data().SetCurShowIndex(std::nullopt);
  EXPECT_EQ(data().GetCurShowIndex(), KFHDSpecialData::kLimitGift);
  data().SetCurShowIndex(KFHDSpecialData::kDiscountMoney);
  Advance(91);
  EXPECT_EQ(data().GetActivityCloseTimeLabByType(), "");
}

TEST_F(KFHDSpecialTest, TheShopTableByIsCombineWithTheCountsAsTheModelsCopies) {
  const std::vector<KFHDOfferRow> normal = LimitedBuyShopConfig->at("list1");
  const std::vector<KFHDOfferRow> merged = LimitedBuyShopCombineConfig->at("list1");
  const double end = TimeCtrl::GetServerMiniTime() + 600;
  struct Case {
    const char* what;
    int32_t combine;
    int32_t id;
    size_t rows;
    int32_t first_price_of;  // 0 the normal table's, 1 the merged one's
  };
  const Case cases[] = {
      {"normal table", 0, 1, normal.size(), 0},
      {"merged table", 1, 1, merged.size(), 1},
      {"another value keeps the rows", 7, 2, merged.size(), 1},
      {"no such list: no rows", 0, 9, 0, 0},
  };
  for (const Case& c : cases) {
    Push(Shop(static_cast<int64_t>(end), c.id, c.combine, {{2, 3}}));
    const auto& rows = data().GetLimitBuyShopList();
    ASSERT_EQ(rows.size(), c.rows) << c.what;
    if (rows.empty()) continue;
    EXPECT_EQ(rows[0].row.price, (c.first_price_of ? merged : normal)[0].price) << c.what;
    EXPECT_EQ(rows[0].count, 0) << c.what << ": a row the message does not list";
    EXPECT_EQ(rows[1].count, 3) << c.what << ": by the row's index";
  }
  EXPECT_TRUE(data().IsLimitBuyShopOpen());
  EXPECT_EQ(FlushedTabs().back(), KFHDSpecialData::kLimitShop);
  // The loaded table is not written by the counts.
  EXPECT_EQ(LimitedBuyShopConfig->at("list1").size(), normal.size());

  // The shop's countdown on the message time; closed at 0.
  data().SetCurShowIndex(KFHDSpecialData::kLimitShop);
  EXPECT_FALSE(data().GetActivityCloseTimeLabByType().empty());
  Push(Shop(0, 1, 0, {}));
  EXPECT_FALSE(data().IsLimitBuyShopOpen());
  EXPECT_EQ(data().GetActivityCloseTimeLabByType(), "");
}

TEST_F(KFHDSpecialTest, TheBuyRequestsCarryTheirIndexes) {
  struct Case {
    void (*send)(int);
    uint16_t type;
  };
  const Case cases[] = {
      {&KFHDSpecialCtrl::CSOpenServerActivityOperator, CSKFHDSpecialReq::kMsgType},
      {&KFHDSpecialCtrl::CSDiscountMoneyOperator, CSSpecialDiscountMoneyReq::kMsgType},
      {&KFHDSpecialCtrl::CSReqLimitBuyShop, CSReqLimitBuyShop::kMsgType},
  };
  for (const Case& c : cases) {
    c.send(4);
    EXPECT_EQ(SentLastFields(sink(), c.type), (nlohmann::json{{"index", 4}})) << c.type;
  }
}

}  // namespace
