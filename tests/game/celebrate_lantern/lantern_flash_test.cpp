// The lantern flash-sale tab on the manual clock: the countdown to the refresh time, the one
// automatic refresh request at it and the back-off while the server keeps answering with the
// passed time, the offers' lines and glow, the paid refresh behind its confirmation and the
// event-time line.
#include <gtest/gtest.h>

#include <cmath>

#include "game/common/alert.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "lantern_host.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

using Requests3 = std::vector<std::array<int32_t, 3>>;

class LanternFlash : public LanternHost {
 protected:
  static constexpr double kNow = 1800000000;
  LanternFlash() { TimeService::Instance->SyncServerTime(kNow); }
  static int64_t MiniNow() { return static_cast<int64_t>(std::floor(TimeCtrl::GetServerMiniTime())); }
  void Sale(std::optional<int64_t> next_time, std::vector<LanternFlashSaleGoods> goods = {{11, 0}, {12, 3}, {13, 0}}) {
    Info(kFlash, {{kFlash, Raw(LanternFlashSaleRecord{.tBuyData = std::move(goods), .nextTime = next_time})}});
  }
  void OpenSale() {
    ViewManager::Instance->Open(ViewName::CelebrateLanternView, TabIndex::celebrate_lantern_limit_shop);
    RunFrames(4);
    ASSERT_TRUE(window().IsOpen());
    ASSERT_EQ(window().GetShowIndex(), TabIndex::celebrate_lantern_limit_shop);
  }
  std::string Rich(const char* name) { return Text(window().GetWidget(name)); }
  static std::string Text(Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  Node* Row(int row, const char* name) {
    ListView* grid = window().GetLimitShopList();
    BaseRender* r = grid ? grid->GetItemAt(row) : nullptr;
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  Requests3 Refreshes() {
    Requests3 out;
    for (const auto& r : Requests())
      if (r[0] == kFlash && r[1] == 3) out.push_back(r);
    return out;
  }
  static std::string Countdown(int64_t seconds) {
    return Language::Instance->Format("MergeServer", "nextFreshTime", TimeUtil::FormatSecond2HMS(seconds));
  }
  // Plain text of a rich-text template (its colour markup dropped).
  static std::string Plain(const std::string& markup) {
    std::string out;
    for (size_t i = 0; i < markup.size();) {
      if (markup.compare(i, 11, "{wordcolor;") == 0) {
        const size_t semi = markup.find(';', i + 11);
        const size_t close = markup.find('}', semi);
        out += markup.substr(semi + 1, close - semi - 1);
        i = close + 1;
      } else {
        out += markup[i++];
      }
    }
    return out;
  }
};

TEST_F(LanternFlash, CountsDownToTheRefreshTimeAndAsksOnceAtItThenBacksOff) {
  const int64_t at = MiniNow() + 66;
  Sale(at);
  OpenSale();
  sink().ClearSent();
  // 65.5 s ahead shows the whole 65 s as hours, minutes and seconds.
  TimeService::Instance->SyncServerTime(kNow + 0.5);
  window().ShopLimitCallBack();
  EXPECT_EQ(Rich("rich_refresh_limit_shop"), Plain(Countdown(65)));
  EXPECT_NE(Rich("rich_refresh_limit_shop").find("00:01:05"), std::string::npos);
  EXPECT_TRUE(Refreshes().empty());

  // At the refresh time: zero and exactly one request, however many seconds pass.
  TimeService::Instance->SyncServerTime(kNow + 66);
  Advance(3);
  EXPECT_EQ(Rich("rich_refresh_limit_shop"), Plain(Countdown(0)));
  EXPECT_EQ(Refreshes(), (Requests3{{kFlash, 3, 0}}));

  // The server answers with the same passed time: each state re-arms the request, and the
  // back-off holds it 5 s after the first, then 10 s after the second.
  struct Step {
    bool new_state;
    double wait;
    size_t sent;
  };
  for (const Step s : {Step{true, 1, 1}, Step{true, 2.5, 2}, Step{true, 7.5, 2}, Step{false, 3, 3}}) {
    if (s.new_state) Sale(at);
    Advance(s.wait);
    EXPECT_EQ(Refreshes().size(), s.sent) << "after " << s.wait << " s more";
  }
  // Without a new state nothing more goes out, whatever the back-off.
  Advance(30);
  EXPECT_EQ(Refreshes().size(), 3u);

  // A state with a time ahead starts the back-off over: its passing asks at once.
  const int64_t later = MiniNow() + 3;
  Sale(later);
  Advance(4);
  EXPECT_EQ(Refreshes().size(), 4u);
  // A flood of states all past that time asks no more until the first step has passed.
  for (int k = 0; k < 20; ++k) Sale(later);
  Advance(1);
  EXPECT_EQ(Refreshes().size(), 4u);
}

TEST_F(LanternFlash, BeforeTheFirstStateNothingIsCountedOrAsked) {
  OpenSale();
  sink().ClearSent();
  Advance(3);
  EXPECT_EQ(Rich("rich_refresh_limit_shop"), "");
  EXPECT_TRUE(Refreshes().empty());
}

TEST_F(LanternFlash, OffersShowTheirPricesAndGlowWhilePurchasesAreLeft) {
  LanternFestivalCfg c = SmallConfig();
  c.flashSaleCfg.list[0].oldPrice = -1;
  c.flashSaleCfg.list[0].price = 88;
  c.flashSaleCfg.list[1].oldPrice = 300;
  c.flashSaleCfg.list[2].limitCount.reset();
  model().SetConfig(std::make_shared<const LanternFestivalCfg>(c));
  // Goods numbers out of order; a fourth position has no offer in the pool and is left out.
  Sale(MiniNow() + 600, {{12, 1}, {11, 3}, {13, 0}, {14, 0}});
  OpenSale();
  ListView* grid = window().GetLimitShopList();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->GetCount(), 3);
  EXPECT_TRUE(LogHas("goods 14 at position 4 has no offer"));
  // Row 1 is goods 11 (pool row 2, limit 3, all 3 bought); row 2 goods 12 (pool row 1, limit 2, 1
  // bought); row 3 has no limit.
  struct Look {
    int row;
    std::string left;  // empty: the line hidden
    bool glow;
  };
  const Look looks[] = {{1, Plain(Language::Instance->Text("MergeServer", "levelCount0")), false},
                        {2, Plain(Language::Instance->Format("MergeServer", "levelCount", 1)), true},
                        {3, "", false}};
  for (const Look& l : looks) {
    SCOPED_TRACE(l.row);
    ASSERT_NE(Row(l.row, "rich_left_count"), nullptr);
    EXPECT_EQ(Row(l.row, "rich_left_count")->isVisible(), !l.left.empty());
    if (!l.left.empty()) EXPECT_EQ(Text(Row(l.row, "rich_left_count")), l.left);
    EXPECT_EQ(XUI::HasButtonEffect(Row(l.row, "btn_limit_buy")), l.glow);
    EXPECT_TRUE(Row(l.row, "btn_limit_buy")->isVisible());
  }
  EXPECT_EQ(Text(Row(2, "rich_old_price")),
            Plain(Language::Instance->Format("MergeServer", "OldPrice", Language::Instance->Text("OperateActivity", "NotSell"))));
  EXPECT_EQ(Text(Row(2, "rich_new_price")), Plain(Language::Instance->Format("MergeServer", "NewPrice", 88)));
  EXPECT_EQ(Text(Row(1, "rich_old_price")), Plain(Language::Instance->Format("MergeServer", "OldPrice", 300)));

  // A buy names the goods number, also with nothing left.
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(Row(1, "btn_limit_buy")));
  ASSERT_TRUE(XUI::SimulateClick(Row(2, "btn_limit_buy")));
  RunFrames(1);
  EXPECT_EQ(Requests(), (Requests3{{kFlash, 2, 11}, {kFlash, 2, 12}}));
}

TEST_F(LanternFlash, ThePaidRefreshAsksFirstAndCancelSendsNothing) {
  LanternFestivalCfg c = SmallConfig();
  c.flashSaleCfg.refreshYb = 50;
  model().SetConfig(std::make_shared<const LanternFestivalCfg>(c));
  Sale(MiniNow() + 600);
  OpenSale();
  EXPECT_EQ(Rich("rich_limit_shop_cost"), Plain(Language::Instance->Format("OperateActivity", "refresh_cost", 50)));
  sink().ClearSent();
  auto open_alert = [this]() -> Alert* {
    if (!XUI::SimulateClick(window().GetWidget("btn_refresh_limitshop"))) return nullptr;
    RunFrames(3);
    Alert* a = window().GetRefreshConfirm().GetAlert();
    return a && a->IsOpen() && a->GetWidget("btn_alert_ok") ? a : nullptr;
  };
  Alert* alert = open_alert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetLableString(), Language::Instance->Format("OTActivity", "limitRefreshTip", 50));
  ASSERT_TRUE(XUI::SimulateClick(alert->GetWidget("btn_alert_cancel")));
  RunFrames(2);
  EXPECT_TRUE(Requests().empty());
  alert = open_alert();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(XUI::SimulateClick(alert->GetWidget("btn_alert_ok")));
  RunFrames(2);
  EXPECT_EQ(Requests(), (Requests3{{kFlash, 1, 0}}));
}

TEST_F(LanternFlash, TheEventTimeShowsTheFramesCountWhenShownAndEachSecondAfter) {
  // SmallConfig's end, 2027-02-15 20:00:00 at UTC+8, 2 days, 3 hours, 4 minutes, 10 s ahead.
  constexpr int64_t end = 1802692800;
  TimeService::Instance->SyncServerTime(static_cast<double>(end) - (2 * 86400 + 3 * 3600 + 4 * 60 + 10));
  State(1);
  Sale(MiniNow() + 600);
  OpenSale();
  const int64_t left = window().GetRemainTime();
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(left);
  EXPECT_EQ(Rich("rich_xunbao_time"), Plain(Language::Instance->Format("CelebrateLantern", "XunBaoTime", t.day, t.hour, t.min, t.s)));
  const std::string before = Rich("rich_xunbao_time");
  Advance(1);
  EXPECT_NE(Rich("rich_xunbao_time"), before);
  const TimeUtil::DHMS u = TimeUtil::Format2TableDHMS(window().GetRemainTime());
  EXPECT_EQ(Rich("rich_xunbao_time"), Plain(Language::Instance->Format("CelebrateLantern", "XunBaoTime", u.day, u.hour, u.min, u.s)));
}

}  // namespace
