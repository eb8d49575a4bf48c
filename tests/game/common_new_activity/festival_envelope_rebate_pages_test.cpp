// The red envelope, envelope-per-day, question-bank and recharge rebate pages on their shipped
// layouts: the envelopes' opened marks and open requests, the per-day envelope's selection, the
// question bank's draws against the draws left and its popup, and the rebate wheel's spin with
// its refusals, its turn to the server's slot, the collect and the rebate dialog, a spin the
// server did not make, a spin that gets no answer and a release mid-turn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "festival_page_fixture.h"
#include "game/common/alert.h"
#include "game/common/draw_road.h"
#include "game/common/reward_states.h"
#include "game/common/tips_reward_view.h"
#include "game/common_new_activity/festival_envelope_rebate_pages.h"
#include "protocol/festival_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace envelope_rebate_pages_test {

constexpr const char* kTable = festival_draw5_ui::kTable;
constexpr const char* kCraftedName = "{btn;1;领奖;1;1}";

// Ten slots of ratios; the wheel is the second award library's first list.
ChargeRebateConfig Wheel() {
  ChargeRebateConfig c{.needVip = 1, .needYB = 100};
  const double ratios[] = {0.5, 0.8, 1, 1.2, 1.5, 2, 0.5, 0.8, 1.2, 3};
  std::vector<ChargeRebateSlot> slots;
  for (int k = 1; k <= 10; ++k) slots.push_back({k, ratios[k - 1]});
  c.Awardlib = {ChargeRebateLib{}, ChargeRebateLib{.lib = {slots}}};
  return c;
}

class EnvelopeRebatePages : public FestivalPageFixture {
 protected:
  const std::string kView4 = ViewName::CommonNewActivityView4;
  const std::string kView5 = ViewName::CommonNewActivityView5;
  const std::string kView11 = ViewName::CommonNewActivityView11;
  const std::string kView23 = ViewName::CommonNewActivityView23;
  static constexpr int kSpin = 6, kCollect = 7;  // YBRebateType1, 2 of view 5's table

  std::vector<std::string> HintTexts() {
    std::vector<std::string> out;
    for (auto& [kind, text] : TakeHints()) out.push_back(text);
    return out;
  }
  std::vector<std::pair<int, int>> Params(uint16_t type) {
    std::vector<std::pair<int, int>> out;
    for (const Sent& s : Requests(type)) out.emplace_back(s.p1, s.p2);
    return out;
  }
  using Params_ = std::vector<std::pair<int, int>>;

  ChargeRebateRender* MakeRebate(FestivalChargeRebateRecord r, int vip = 1) {
    role().SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, vip);
    Store(kView5, T::ChargeRebate, std::move(r), Wheel());
    return Make<ChargeRebateRender>(kView5, T::ChargeRebate, kTable, festival_draw5_ui::kChargeRebatePage, 1);
  }
  // The server's answer to a spin, stored and redrawn as the host window does.
  void Answer(ChargeRebateRender* page, FestivalChargeRebateRecord r) {
    Store(kView5, T::ChargeRebate, std::move(r), Wheel());
    Redeliver(*page);
  }
  static std::string Text(const XuiNodeList& nodes, const char* name) {
    auto* l = dynamic_cast<Label*>(KitNode(nodes, name));
    return l ? l->getString() : "<no label>";
  }
};

// ---------------------------------------------------------------------------- recharge rebate

TEST_F(EnvelopeRebatePages, SlotsShowTheirRatiosImageAndPercentAndRestOnTheirAngle) {
  struct Case {
    double ratio;
    int image;
    const char* percent;
  };
  for (const Case& c : {Case{0.5, 1, "50%"}, Case{0.8, 1, "80%"}, Case{1, 2, "100%"}, Case{1.2, 2, "120%"},
                        Case{0.125, 1, "12.5%"}, Case{2, 3, "200%"}, Case{3, 4, "300%"}}) {
    EXPECT_EQ(YBRebateRender::ImageOf(c.ratio), c.image) << c.ratio;
    EXPECT_EQ(ChargeRebatePercent(c.ratio), c.percent) << c.ratio;
  }
  ChargeRebateRender* page = MakeRebate({.nLeftTimes = 2});
  ASSERT_EQ(page->GetSlots().size(), 10u);
  auto* label = dynamic_cast<Label*>(page->GetSlots()[3]->GetLabel());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "120%");
  EXPECT_EQ(Text(page->GetWidgets(), "lbl_need_charge"), "100");
  EXPECT_EQ(Text(page->GetWidgets(), "lbl_left_times"), "剩余：2次");
  // Slot 1 rests at 0 degrees, slot 10 at 324.
  EXPECT_DOUBLE_EQ(std::fmod(draw_road::TurnDegrees(0, 1, draw_road::kTenSlotStep), 360), 0);
  EXPECT_DOUBLE_EQ(std::fmod(draw_road::TurnDegrees(0, 10, draw_road::kTenSlotStep), 360), 324);
}

TEST_F(EnvelopeRebatePages, TheSpinIsRefusedWithoutSpinsBelowTheVipLevelAndWhileOneIsAsked) {
  struct Case {
    const char* what;
    int spins, vip;
    std::vector<std::string> hints;
    bool sent;
  };
  const Case cases[] = {
      {"no spins", 0, 3, {"次数不足"}, false},
      {"below the VIP level", 2, 0, {"VIP等级不足"}, false},
      {"exactly at the VIP level", 2, 1, {}, true},
  };
  for (const Case& c : cases) {
    ChargeRebateRender* page = MakeRebate({.nLeftTimes = c.spins}, c.vip);
    TakeHints();
    sink().ClearSent();
    page->OnClickSpin();
    EXPECT_EQ(HintTexts(), c.hints) << c.what;
    EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo), (c.sent ? Params_{{kSpin, 0}} : Params_{})) << c.what;
    // The dot tells the player at exactly the VIP level that they may spin.
    EXPECT_EQ(Dot(kView5, T::ChargeRebate), c.spins > 0 && c.vip >= 1 ? 1 : 0) << c.what;
    if (c.sent) {
      page->OnClickSpin();
      EXPECT_EQ(HintTexts(), std::vector<std::string>{"正在转动，请稍候"}) << c.what;
      EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo).size(), 1u) << c.what;
    }
  }
}

TEST_F(EnvelopeRebatePages, TheAnswerTurnsToItsSlotARedrawRestartsItAndTheCollectsAnswerOpensTheDialog) {
  ChargeRebateRender* page =
      MakeRebate({.nLeftTimes = 2, .tYBRebateLog = {{kCraftedName, 1, 60}, {"风清扬", 2, 120}}});
  ASSERT_EQ(page->GetLogList()->GetCount(), 2);
  page->OnClickSpin();
  sink().ClearSent();
  // The answer: slot 4 (1.2), one spin fewer, no log rows.
  Answer(page, {.nLeftTimes = 1, .nParam = kSpin, .nSelectIndex = 4});
  EXPECT_TRUE(page->IsTurning());
  EXPECT_EQ(page->GetLogList()->GetCount(), 2) << "a spin's answer keeps the log";
  Advance(3);
  // Another page's store redraws the shown page: the turn starts again from where it is and
  // ends five seconds after this redraw, on the same slot.
  Redeliver(*page);
  Advance(4);
  EXPECT_TRUE(page->IsTurning());
  EXPECT_TRUE(Params(msg_type::CSReqDragonGiftInfo).empty());
  Advance(1.1);
  EXPECT_FALSE(page->IsTurning());
  EXPECT_NEAR(std::fmod(page->GetPointer()->getRotation(), 360.0), 108, 0.01);
  EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo), (Params_{{kCollect, 0}}));
  // The collect's answer carries the log; the dialog opens with the slot's percent and rebate.
  Answer(page, {.nLeftTimes = 1, .nParam = kCollect, .tYBRebateLog = {{kCraftedName, 1, 120}}});
  ASSERT_NE(page->GetDialog(), nullptr);
  EXPECT_EQ(page->GetDialog()->GetLableString(), "恭喜获得120%返利，共120元宝");
  EXPECT_EQ(page->GetLogList()->GetCount(), 1);
  // The player's name in the log is plain text.
  RunFrames(2);
  auto* row = dynamic_cast<YBRebateLogRender*>(page->GetLogList()->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_NE(Plain(row->GetText()).find(kCraftedName), std::string::npos);
  // Idle again: a click spins.
  sink().ClearSent();
  page->OnClickSpin();
  EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo), (Params_{{kSpin, 0}}));
}

TEST_F(EnvelopeRebatePages, ASpinAnsweredWithoutASlotOrNotAtAllLeavesThePageIdle) {
  ChargeRebateRender* page = MakeRebate({.nLeftTimes = 2});
  page->OnClickSpin();
  // A redraw of the record the page asked with is no answer.
  Redeliver(*page);
  EXPECT_TRUE(page->IsReqTurn());
  // The server did not spin: slot 0.
  Answer(page, {.nLeftTimes = 2, .nParam = kSpin, .nSelectIndex = 0});
  EXPECT_FALSE(page->IsReqTurn());
  EXPECT_FALSE(page->IsTurning());
  sink().ClearSent();
  page->OnClickSpin();
  EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo), (Params_{{kSpin, 0}})) << "a later click spins again";
  // No answer at all: idle after the answer wait.
  Advance(AnswerWait::TimeoutSeconds() + 0.5);
  EXPECT_FALSE(page->IsReqTurn());
  TakeHints();
  page->OnClickSpin();
  EXPECT_TRUE(HintTexts().empty());
  EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo).size(), 2u);
}

TEST_F(EnvelopeRebatePages, ReleasingThePageMidTurnStillAsksForTheRebate) {
  ChargeRebateRender* page = MakeRebate({.nLeftTimes = 2});
  page->OnClickSpin();
  Answer(page, {.nLeftTimes = 1, .nParam = kSpin, .nSelectIndex = 7});
  Advance(1);
  sink().ClearSent();
  page->DeleteMe();
  EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo), (Params_{{kCollect, 0}}));
  Advance(5);
  EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo).size(), 1u) << "the stopped turn sends nothing more";
}

// ---------------------------------------------------------------------------- question bank

TEST_F(EnvelopeRebatePages, TheQuestionBankDrawsWithinItsDrawsLeftAndItsPopupRepeatsThem) {
  WheelDrawConfig cfg;
  cfg.onceValue = 100;
  for (int id : {2552, 2551, 310, 308, 301}) cfg.clientShowAward.push_back({.type = 0, .id = id, .count = 1});
  // Without a record: nothing shown, draws refused.
  data().SetCommonNewActivityTypeData(kView23, T::QuestionBankLucky, {}, KindValuePtr::Make(cfg));
  auto* page = Make<QuestionBankRender>(kView23, T::QuestionBankLucky, kTable, festival_draw5_ui::kQuestionBankPage, 3);
  TakeHints();
  page->Draw(1);
  EXPECT_EQ(HintTexts(), std::vector<std::string>{"次数不足"});
  EXPECT_TRUE(Requests(msg_type::CSTeacherDayReq).empty());
  // Nine draws left: the dot counts them, the ten draw is refused, the one draw and its collect go.
  Store(kView23, T::QuestionBankLucky, FestivalQuestionBankRecord{.surplusCount = 9}, cfg);
  Redeliver(*page);
  EXPECT_EQ(Dot(kView23, T::QuestionBankLucky), 9);
  ASSERT_EQ(page->GetCells().size(), 6u);
  EXPECT_FALSE(page->GetCells()[0]->GetData().IsNil());
  EXPECT_TRUE(page->GetCells()[5]->GetData().IsNil()) << "a sixth cell without a reward stays empty";
  page->Draw(10);
  EXPECT_EQ(HintTexts(), std::vector<std::string>{"次数不足"});
  page->Draw(1);
  EXPECT_EQ(Params(msg_type::CSTeacherDayReq), (Params_{{1, 1}, {2, 1}}));
  // Two award messages in one frame: one popup, with the last awards.
  page->OpenTrunTableView(KindValuePtr::Make(std::vector<FestivalRewardItem>{{.type = 0, .id = 23, .count = 1}}));
  page->OpenTrunTableView(KindValuePtr::Make(std::vector<FestivalRewardItem>{{.type = 0, .id = 24, .count = 2}, {.type = 0, .id = 33, .count = 1}}));
  RunFrames(2);
  ASSERT_NE(page->GetPopup(), nullptr);
  EXPECT_FALSE(page->GetPopup()->GetRewardData().empty());
  EXPECT_EQ(page->GetPopup()->GetRewardData().size(), 2u);
  // Its buttons draw with the same checks.
  sink().ClearSent();
  page->GetPopup()->ClickTen();
  EXPECT_EQ(HintTexts(), std::vector<std::string>{"次数不足"});
  page->GetPopup()->ClickOne();
  EXPECT_EQ(Params(msg_type::CSTeacherDayReq), (Params_{{1, 1}, {2, 1}}));
}

// ---------------------------------------------------------------------------- red envelopes

TEST_F(EnvelopeRebatePages, TheDailyEnvelopesMarkTheOpenedOnesAndOpenTheCurrent) {
  const RedEnvelopeConfig cfg{.rechargeRand = {10, 100, 300, 1000, 3000},
                              .YBBackPercent = {{10, 20}, {10, 30}, {15, 30}, {20, 40}, {20, 50}}};
  const int A = GameEnum::SERVER_ALREADYRECEIVED, C = GameEnum::SERVER_CANRECEIVED;
  struct Case {
    const char* what;
    std::vector<int> got;
    int64_t charge;
    int current;
    std::vector<bool> marks;
    bool glow;
  };
  const Case cases[] = {
      {"all opened", {A, A, A, A, A}, 5000, 5, {true, true, true, true, true}, false},
      {"opened out of order", {A, C, A, C, C}, 150, 2, {true, false, false, false, false}, true},
      {"the first not unlocked", {C, C, C, C, C}, 5, 1, {false, false, false, false, false}, false},
  };
  for (const Case& c : cases) {
    FestivalRedEnvelopeRecord r{.myDayChargeCount = c.charge};
    for (int g : c.got) r.serverInfo.push_back({g});
    Store(kView4, T::RedEnvelope, r, cfg);
    auto* page = Make<RedEnvelopeRender>(kView4, T::RedEnvelope, kTable, festival_draw5_ui::kRedEnvelopePage, 2);
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(KitNode(page->GetWidgets(), "img_get_" + std::to_string(i))->isVisible(), c.marks[static_cast<size_t>(i - 1)])
          << c.what << ", envelope " << i;
    EXPECT_EQ(XUI::HasButtonEffect(KitNode(page->GetWidgets(), "btn_open_red_envelope")), c.glow) << c.what;
    sink().ClearSent();
    page->OnClickOpen();
    EXPECT_EQ(Params(msg_type::CSNationalDayReq), (Params_{{c.current, 0}})) << c.what;
  }
}

TEST_F(EnvelopeRebatePages, ThePerDayEnvelopeSelectsOnlyTodaysAndTellsWhyNotTheOthers) {
  RedEnvelopeTwoConfig cfg;
  for (int d = 1; d <= 7; ++d) cfg.PackAward.push_back({.needYB = 100 * d, .award = {{.type = 0, .id = 23, .count = d}}});
  // An open day without an envelope: envelope 1, flag 1, a need of 0 in the text.
  data().SetOpenDay(kView11, 9);
  Store(kView11, T::RedEnvelopeTwo, FestivalRedEnvelopeTwoRecord{.flag_list = {0, 0}, .total_recharge = 50}, cfg);
  const FestivalPageRecord none = Built(kView11, T::RedEnvelopeTwo);
  ASSERT_NE(none.As<RedEnvelopeTwoPageRecord>(), nullptr);
  EXPECT_EQ(none.As<RedEnvelopeTwoPageRecord>()->nSelectIndex, 1);
  EXPECT_EQ(none.As<RedEnvelopeTwoPageRecord>()->nFlag, 1);
  EXPECT_EQ(none.As<RedEnvelopeTwoPageRecord>()->desc, "今日已充值50元宝，充值满0元宝可开启此红包");
  // Day 3, the first two opened, today's claimable.
  data().SetOpenDay(kView11, 3);
  const int C = GameEnum::SERVER_CANRECEIVED;
  Store(kView11, T::RedEnvelopeTwo, FestivalRedEnvelopeTwoRecord{.flag_list = {2, 2, C}, .total_recharge = 400}, cfg);
  auto* page = Make<RedEnvelopeTwoRender>(kView11, T::RedEnvelopeTwo, kTable, festival_draw5_ui::kRedEnvelopeTwoPage, 2);
  Node* frame = KitNode(page->GetWidgets(), "img_hongbao_select");
  Node* mark3 = KitNode(page->GetWidgets(), "img_get_3");
  ASSERT_TRUE(frame && mark3);
  EXPECT_FLOAT_EQ(frame->getPositionX(), mark3->getPositionX());
  EXPECT_FLOAT_EQ(frame->getPositionY(), mark3->getPositionY() + RedEnvelopeTwoRender::kFrameRise);
  EXPECT_TRUE(KitNode(page->GetWidgets(), "img_get_1")->isVisible());
  EXPECT_FALSE(mark3->isVisible());
  EXPECT_EQ(page->GetRewardList()->GetCount(), 1);
  EXPECT_TRUE(XUI::HasButtonEffect(KitNode(page->GetWidgets(), "btn_open_red_envelope")));
  const Vec2 at = frame->getPosition();
  TakeHints();
  page->Select(5);
  page->Select(1);
  EXPECT_EQ(HintTexts(), (std::vector<std::string>{"请先开启第5个红包之前的红包", "该红包已开启"}));
  EXPECT_EQ(frame->getPosition(), at) << "the frame stays on today's envelope";
  sink().ClearSent();
  page->OnClickOpen();
  EXPECT_EQ(Params(msg_type::CSReqSpringFestival), (Params_{{3, 0}}));
}

}  // namespace envelope_rebate_pages_test
