// Face-to-face trade: the request queue behind the HUD's invitation icon and its dialog, the
// offers and reports the server sends, the cancel notices and the requests sent. The HUD is the
// real one (its chat bar holds the icon); the server is a message sink.
#include <gtest/gtest.h>

#include "exchange_host.h"
#include "game/login/login_controller.h"
#include "runtime/ui/base_grid.h"

namespace {

class Exchange : public ExchangeHost {
 protected:
  ~Exchange() override { IS_ON_CROSSSERVER = false; }
  std::vector<CSRespondExchangeReq> Answers() { return sink().Sent<CSRespondExchangeReq>(); }
  std::string DialogText() { return ex().GetRequestAlert() ? ex().GetRequestAlert()->GetLableString() : ""; }
  std::vector<std::string> Queue() {
    std::vector<std::string> out;
    for (const ExchangeReqRecord& r : data().GetExchangeApplyList()) out.push_back(r.my_name);
    return out;
  }
};

TEST_F(Exchange, TheQueueCountsOnTheIconAndTheDialogAnswersTheOldest) {
  Ask(11, "甲");
  Ask(12, "乙");
  Ask(13, "丙");
  EXPECT_EQ(IconCount(), 3);
  TapIcon();
  EXPECT_NE(DialogText().find("甲"), std::string::npos) << DialogText();
  Press(ex().GetRequestAlert(), "btn_alert_cancel");
  RunFrames(2);
  ASSERT_EQ(Answers().size(), 1u);
  EXPECT_EQ(Answers()[0].role_id, 11);
  EXPECT_EQ(Answers()[0].bool_accept, 0);
  EXPECT_EQ(IconCount(), 2);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"乙", "丙"}));

  TapIcon();
  EXPECT_NE(DialogText().find("乙"), std::string::npos) << "the next dialog names the next oldest";
  Press(ex().GetRequestAlert(), "btn_alert_ok");
  RunFrames(2);
  ASSERT_EQ(Answers().size(), 2u);
  EXPECT_EQ(Answers()[1].role_id, 12);
  EXPECT_EQ(Answers()[1].bool_accept, 1);
  EXPECT_EQ(IconCount(), 2) << "an accepted request counts until its trade begins";
  Begin("乙");
  EXPECT_EQ(IconCount(), 1);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"丙"}));
  EXPECT_TRUE(win().IsOpen());
}

TEST_F(Exchange, ATradeBeginRemovesOneRequestOfItsPartnerOnly) {
  struct Case {
    const char* what;
    std::vector<std::string> queued;
    std::string partner;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"two requests of one name: one goes", {"甲", "甲"}, "甲", {"甲"}},
      {"the own request's trade with someone not queued", {"甲", "乙"}, "丁", {"甲", "乙"}},
      {"the own request's trade with a queued partner", {"甲", "乙"}, "乙", {"甲"}},
  };
  for (const Case& c : cases) {
    data().GetExchangeApplyList().clear();
    for (const std::string& n : c.queued) Ask(20, n);
    Begin(c.partner);
    EXPECT_EQ(Queue(), c.left) << c.what;
    EXPECT_EQ(IconCount(), static_cast<int>(c.left.size())) << c.what;
    Inject(SCCancleExchange{});
  }
  // A begin without a name removes no request and leaves the partner's title empty.
  data().GetExchangeApplyList().clear();
  Ask(20, "甲");
  Inject(SCBeginExchange{500, std::nullopt, 30});
  RunFrames(5);
  EXPECT_EQ(Queue(), std::vector<std::string>{"甲"});
  EXPECT_TRUE(win().IsOpen());
  EXPECT_EQ(Title("rich_opposide_info"), "");
}

TEST_F(Exchange, TheDialogNeverAnswersARequestItDidNotName) {
  Ask(11, "甲");
  TapIcon();
  ASSERT_NE(DialogText().find("甲"), std::string::npos);
  // While the dialog is open, the named player's trade starts through the own request and
  // another player asks.
  Begin("甲");
  Ask(12, "乙");
  Press(ex().GetRequestAlert(), "btn_alert_ok");
  RunFrames(2);
  EXPECT_TRUE(Answers().empty()) << "OK accepted a player the dialog did not name";
  EXPECT_EQ(IconCount(), 1);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"乙"}));

  // A request without a role id: queued, its answers send nothing, its refusal drops it.
  Inject(SCSendExchangereq{std::nullopt, "无名"});
  data().GetExchangeApplyList().erase(data().GetExchangeApplyList().begin());
  ex().CreateTip();
  RunFrames(4);
  ex().SendAgreeHandler();
  ex().SendUnAgreeHander();
  EXPECT_TRUE(Answers().empty());
  EXPECT_TRUE(Queue().empty());
  EXPECT_EQ(IconCount(), 0);
  // An empty queue: the dialog names nobody and its answers send nothing.
  ex().CreateTip();
  ex().SendAgreeHandler();
  ex().SendUnAgreeHander();
  EXPECT_TRUE(Answers().empty());
}

TEST_F(Exchange, ATapOnACrossServerOpensNoDialog) {
  Ask(11, "甲");
  IS_ON_CROSSSERVER = true;
  TapIcon();
  EXPECT_EQ(ex().GetRequestAlert(), nullptr);
  EXPECT_TRUE(Noticed(Language::Instance->Text("Common", "OnCrossServerTip")));
}

TEST_F(Exchange, OffersGrowInTheOrderTheServerAccepts) {
  Begin("乙");
  auto& mine = data().GetMyInputItemsList();
  Inject(SCSelfInputItemResult{1, kFree});
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].series, kFree);
  struct Case {
    const char* what;
    SCSelfInputItemResult msg;
  };
  for (const Case& c : {Case{"refused", {0, kBound}}, Case{"already offered", {1, kFree}}, Case{"not in the bag", {1, 9999}}}) {
    Inject(c.msg);
    EXPECT_EQ(mine.size(), 1u) << c.what;
  }
  Inject(SCSelfInputItemResult{1, kDrugSeries});
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_EQ(mine[1].series, kDrugSeries);

  auto& theirs = data().GetOppoItemsList();
  Inject(SCOppositeInputItem{Offered(kTradeable, 801)});
  Inject(SCOppositeInputItem{std::nullopt});
  Inject(SCOppositeInputItem{Offered(kDrug, 802)});
  ASSERT_EQ(theirs.size(), 2u);
  EXPECT_EQ(theirs[0].series, 801);
  EXPECT_EQ(theirs[1].series, 802);
  // More than the grid's cells: all kept, the grid shows its 24.
  for (int i = 0; i < 30; ++i) sink().Inject(SCOppositeInputItem{Offered(kTradeable, 900 + i)});
  RunFrames(3);
  EXPECT_EQ(theirs.size(), 32u);
  EXPECT_EQ(win().GetOtherGrid()->GetCellCount(), ExchangeData::kOfferCells);

  // Amounts: a refused own amount changes nothing, a negative one is stored as 0.
  Inject(SCMyChangeExchangeMoneyResult{0, 50, 3});
  EXPECT_EQ(data().GetMyExchangeMoney(), 0);
  Inject(SCMyChangeExchangeMoneyResult{1, 50, 3});
  Inject(SCOppositeChangeExchangeMoneyResult{-5, 3});
  EXPECT_EQ(data().GetMyExchangeMoney(), 50);
  EXPECT_EQ(data().GetOppositeExchangeMoney(), 0);
  EXPECT_EQ(data().GetMoneyType(), 3);

  // The trade's end empties offers and amounts and keeps the partner.
  Inject(SCCancleExchange{});
  EXPECT_TRUE(mine.empty());
  EXPECT_TRUE(theirs.empty());
  EXPECT_EQ(data().GetMyExchangeMoney(), 0);
  EXPECT_EQ(data().GetTraderName(), "乙");
  EXPECT_EQ(data().GetTraderLevel(), 30);
}

TEST_F(Exchange, TheCancelNoticeShowsOnlyForACancelTheClientDidNotAskFor) {
  const std::string canceled = T("ExchangeCanceled"), completed = T("ExchangCompleted");
  auto count = [&](const std::string& text) {
    const auto f = Floats();
    return std::count(f.begin(), f.end(), text);
  };
  // The partner cancels.
  Begin("乙");
  Inject(SCCancleExchange{});
  EXPECT_EQ(count(canceled), 1);
  EXPECT_FALSE(win().IsOpen());
  // The own cancel.
  Begin("乙");
  ExchangeCtrl::CancelExchangReq(0);
  Inject(SCCancleExchange{});
  EXPECT_EQ(count(canceled), 1);
  // A completion: its notice once, the cancel it sends, then a silent cancel.
  Begin("乙");
  sink().ClearSent();
  Inject(SCExchangeComplete{});
  EXPECT_EQ(count(completed), 1);
  ASSERT_EQ(sink().Sent<CSCancleExchangeReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSCancleExchangeReq>()[0].bool_exchange, 0);
  Inject(SCCancleExchange{});
  EXPECT_EQ(count(canceled), 1);
  EXPECT_EQ(count(completed), 1);
  // An own cancel whose answer never came covers only its own trade: the next trade's begin
  // clears it, and that trade's cancel by the partner is noticed.
  ExchangeCtrl::CancelExchangReq(0);
  Begin("丙");
  EXPECT_FALSE(ex().GetCancelExchange());
  Inject(SCCancleExchange{});
  EXPECT_EQ(count(canceled), 2);
}

TEST_F(Exchange, TheTestAccountFlagGoesToTheRoleModel) {
  Inject(SCTestAccountsFlag{1});
  EXPECT_EQ(RoleData::Instance->GetTestAccountsFlag(), 1);
}

TEST_F(Exchange, AFloodOfMessagesIsAppliedInOrder) {
  Begin("乙");
  for (int i = 0; i < 300; ++i) sink().Inject(SCOppositeInputItem{Offered(kTradeable, 10000 + i)});
  sink().Inject(SCExchanLockStateChangeResult{1, 0});
  sink().Inject(SCExchangeNotLock{0});
  RunFrames(3);
  ASSERT_EQ(data().GetOppoItemsList().size(), 300u);
  EXPECT_EQ(data().GetOppoItemsList().back().series, 10299);
  EXPECT_EQ(data().GetLockState(), 0) << "the later report wins";
  EXPECT_TRUE(Button("btn_lock")->isEnabled());
  EXPECT_FALSE(Button("btn_exchange")->isEnabled());
}

}  // namespace
