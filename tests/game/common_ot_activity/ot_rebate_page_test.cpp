// The gold rebate wheel on view 30's tab, headless, over the shipped kinds, layout and table
// (gear 1: grades at 100, 300, 800 and 2000 gold, slots 1.1, 1.2, 1.5, 2, 1.1, 1.3, 1.8 and 3
// times): the turn to the answered slot and its one collect, the press's checks in their order,
// the release during a turn, the log's amounts by each win's own grade, and a redraw between the
// press and the answer that turns nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_yb_rebate_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/models/role_data.h"
#include "runtime/net/msg_codec.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "ot_page_fixture.h"

namespace {

constexpr int kRebateTab = 4;  // YBRebateType of view 30

class OtRebate : public OtPageFixture {
 protected:
  void SetUp() override {
    RegisterDrawKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    SetServerDays(1, 0);
    data().SetOpenDay(kView30, 1);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 100000);
    Store({.grade = 1});
    CommonOTActivityView* v = OpenView(kView30, kRebateTab);
    ASSERT_TRUE(v);
    RunFrames(4);
    page = dynamic_cast<OtActivityYbRebateView*>(v->GetShownPage());
    ASSERT_TRUE(page);
  }
  void Store(OtYbRebateEntry e) {
    e.nGear = 1;
    RawRecord raw;
    netcodec::EncodeBody(e, raw.bytes);
    ASSERT_TRUE(data().ReceiveEntry(kView30, kRebateTab, &raw, 1));
    RunFrames(4);
  }
  int Sent(int p1) {
    int n = 0;
    for (const auto& m : sink().Sent<CSReqCommonNewActivityView30>()) n += m.act_type == kRebateTab && m.param1 == p1;
    return n;
  }
  void Press() { page->OnClickDraw(); }
  float Angle() const { return page->GetPointer()->getRotation(); }
  std::string LastNotice() const {
    const auto& h = SystemHint::Instance->GetHistory();
    return h.empty() ? "" : h.back().second;
  }
  OtActivityYbRebateView* page = nullptr;
};

TEST(OtRebateAmount, ThePriceTimesTheMultiplierWithAtMostTwoDecimals) {
  struct Case {
    int64_t price;
    const char* desc;
    const char* shown;
  } cases[] = {
      {100, "1.1", "110"}, {88, "1.5", "132"}, {300, "2", "600"}, {10, "1.25", "12.5"},
      {7, "1.13", "7.91"}, {100, "倍", "0"},  {0, "3", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(OtRebateAmount(c.price, c.desc), c.shown) << c.price << " x " << c.desc;
}

TEST_F(OtRebate, TheAnswerTurnsToItsSlotAndCollectsOnce) {
  EXPECT_FLOAT_EQ(Angle(), -20);
  EXPECT_EQ(page->GetPriceNumber()->GetText(), "100");
  Press();
  EXPECT_EQ(Sent(1), 1);
  EXPECT_TRUE(page->draw_requested());
  Press();
  EXPECT_EQ(Sent(1), 1) << "a second press while the draw is out";
  Store({.grade = 1, .index = 3, .rebate_type = 1});
  EXPECT_TRUE(page->draw_requested());
  Press();
  EXPECT_EQ(Sent(1), 1) << "nor while turning";
  Step(5.2);
  EXPECT_FALSE(page->draw_requested());
  EXPECT_EQ(Sent(2), 1);
  EXPECT_NEAR(Angle() - (-20.0f), 1890.0f, 0.5f) << "from -20, slot 3 turns 1890 degrees";
  EXPECT_NEAR(std::fmod(Angle(), 360.0f), 70.0f, 0.5f);
  // The collect's answer, the grade moved on and slot 3 won: its mark, the next price.
  Store({.grade = 2, .index = 3, .rebate_type = 0, .drawStatusAry = std::vector<int32_t>{0, 0, 1}});
  EXPECT_EQ(page->GetPriceNumber()->GetText(), "300");
  auto* third = dynamic_cast<OtActivityYbRebateRender*>(page->GetSlots()[2].get());
  ASSERT_TRUE(third && third->GetMark());
  EXPECT_TRUE(third->GetMark()->isVisible());
  Step(6);
  EXPECT_EQ(Sent(2), 1);
}

TEST_F(OtRebate, ARedrawBetweenThePressAndTheAnswerTurnsNothing) {
  // The stored record still names an earlier draw's slot.
  Store({.grade = 1, .index = 5, .rebate_type = 1});
  Step(6);
  const int collects = Sent(2);
  Press();
  // Another tab's Info redraws the page with the record it holds.
  RawRecord other;
  netcodec::EncodeBody(OtOnlineEntry{}, other.bytes);
  ASSERT_TRUE(data().ReceiveEntry(kView30, 1, &other, 1));
  RunFrames(4);
  EXPECT_TRUE(page->draw_requested());
  Step(6);
  EXPECT_EQ(Sent(2), collects) << "no turn to the earlier slot, no collect of it";
  // No answer within the wait: the press is given up and the wheel draws again.
  Step(AnswerWait::TimeoutSeconds());
  EXPECT_FALSE(page->draw_requested());
  Press();
  EXPECT_EQ(Sent(1), 2);
}

TEST_F(OtRebate, ThePressChecksTheGoldFirstThenTheDrawsLeft) {
  struct Case {
    const char* name;
    int64_t gold;
    int32_t grade;
    const char* notice;
  } cases[] = {
      {"too little gold and no draw left: the gold", 50, 5, "元宝不足"},
      {"after the last grade", 100000, 5, "次数不足"},
      {"too little gold", 50, 1, "元宝不足"},
  };
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    Store({.grade = c.grade});
    Press();
    EXPECT_EQ(LastNotice(), c.notice) << c.name;
    EXPECT_EQ(Sent(1), 0) << c.name;
    EXPECT_FALSE(page->draw_requested()) << c.name;
  }
}

TEST_F(OtRebate, ReleasingThePageDuringATurnCollectsOnce) {
  Press();
  Store({.grade = 1, .index = 2, .rebate_type = 1});
  Step(1);
  CloseAndRelease(kView30);
  EXPECT_EQ(Sent(2), 1);
  Step(6);
  EXPECT_EQ(Sent(2), 1);
}

TEST_F(OtRebate, TheLogShowsEachWinAtItsOwnGradesPriceAndMultiplier) {
  Store({.grade = 3,
         .record_list = std::vector<OtRebateWin>{{.name = "{wordcolor;ff0000;甲}", .grade = 1, .index = 3},
                                                 {.name = "乙", .grade = 2, .index = 8},
                                                 {.name = "丙", .grade = 9, .index = 1}}});
  const auto& rows = page->GetLog()->GetDataList();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NE(rows[0].AsString().find("150"), std::string::npos) << "grade 1: 100 x 1.5, " << rows[0].AsString();
  EXPECT_EQ(rows[0].AsString().find("{wordcolor;ff0000;甲}"), std::string::npos) << "the name escaped";
  EXPECT_NE(rows[1].AsString().find("900"), std::string::npos) << "grade 2: 300 x 3";
  EXPECT_NE(rows[2].AsString().find(";0}"), std::string::npos) << "a grade without a row: 0, " << rows[2].AsString();
  // A record without wins leaves the log as it was.
  Store({.grade = 3});
  EXPECT_EQ(page->GetLog()->GetDataList().size(), 3u);
}

}  // namespace
