// The operation lantern draw on view 35's tab, headless, over the shipped table (100 joy a draw,
// nine showcase awards): the press's pair of requests against the joy value (a fraction of the
// price), the ten switch and its price, a price of 0, the showcase filled once, a record without
// lanterns drawing nothing; and the shared price rule itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common_new_activity/wheel_draw_config.h"
#include "game/common_ot_activity/ot_lantern_render.h"
#include "platform/scene/rich_text.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/system_hint.h"
#include "ot_page_fixture.h"

namespace {

constexpr int kLanternTab = 6;  // FlowerLanternLibType of view 35

// Joins the text of the rich elements in order, so a search can span pieces of different style. A
// null node or one that is not a RichText gives an empty string.
std::string RichOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

// 950 joy at 100 is 9.5 draws: enough for one, not for ten. A price of 0 or below affords nothing,
// whatever the joy, which also keeps the division from running on a zero price.
TEST(LanternJoy, TheJoyValueOverThePriceAsAFraction) {
  struct Case {
    int64_t joy, once;
    int count;
    bool affords;
  } cases[] = {
      {100, 100, 1, true},  {99, 100, 1, false},  {950, 100, 10, false}, {950, 100, 1, true},
      {1000, 100, 10, true}, {500, 0, 1, false},   {500, -5, 1, false},   {0, 100, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanternCanDraw(c.joy, c.once, c.count), c.affords) << c.joy << " joy at " << c.once << " for " << c.count;
  // The half draw must survive: truncated to 9 it would no longer show how near the next draw is.
  EXPECT_DOUBLE_EQ(LanternDrawsAffordable(950, 100), 9.5);
}

class OtLanternPage : public OtPageFixture {
 protected:
  void SetUp() override {
    RegisterDrawKinds(kinds());
    RegisterBoardKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    SetServerDays(1, 0);
    data().SetOpenDay(kView35, 1);
    // Stored before the window opens, so the page already has a record at its first draw; the
    // price test relies on this 150.
    Store(150);
    CommonOTActivityView* v = OpenView(kView35, kLanternTab);
    ASSERT_TRUE(v);
    RunFrames(4);
    page = dynamic_cast<OtLanternRender*>(v->GetShownPage());
    ASSERT_TRUE(page);
  }
  // The entry is encoded to bytes and goes in through ReceiveEntry, as a server record would, so
  // decoding is covered too. A failed ASSERT here leaves only this helper, not the calling test.
  void Store(int64_t joy, std::vector<int32_t> lanterns = {1, 2, 3}) {
    OtLanternEntry e{.xi_qi_zhi = joy, .lantern_list = std::move(lanterns)};
    RawRecord raw;
    netcodec::EncodeBody(e, raw.bytes);
    ASSERT_TRUE(data().ReceiveEntry(kView35, kLanternTab, &raw, 1));
    RunFrames(4);
  }
  // The view's tabs share one request message, so it is filtered by act_type. The list grows over
  // the whole test; callers that want one press must cut off what came before.
  std::vector<std::pair<int, int>> Sent() {
    std::vector<std::pair<int, int>> out;
    for (const auto& m : sink().Sent<CSReqCommonNewActivityView35>())
      if (m.act_type == kLanternTab) out.emplace_back(m.param1, m.param2);
    return out;
  }
  size_t Hints() const { return SystemHint::Instance->GetHistory().size(); }
  std::string Price() const { return RichOf(page->node_t_list.at("rich_consume_num").get()); }
  OtLanternRender* page = nullptr;
};

// A paid press sends param1 1, then param1 2, both with the draw count as param2. With the switch
// on, 950 joy is refused outright rather than falling back to single draws.
TEST_F(OtLanternPage, APressDrawsAndCollectsWhatTheJoyValuePaysFor) {
  struct Case {
    const char* name;
    int64_t joy;
    bool ten;
    std::vector<std::pair<int, int>> sent;
  } cases[] = {
      {"exactly one price", 100, false, {{1, 1}, {2, 1}}},
      {"below one price", 99, false, {}},
      {"9.5 prices with the switch on", 950, true, {}},
      {"9.5 prices with the switch off", 950, false, {{1, 1}, {2, 1}}},
      {"ten prices with the switch on", 1000, true, {{1, 10}, {2, 10}}},
  };
  for (const Case& c : cases) {
    Store(c.joy);
    // OnClickFishTenTimes toggles and the page lives through all the cases, so it is clicked only
    // when the state differs from the one wanted.
    if (page->m_bTen != c.ten) page->OnClickFishTenTimes();
    const size_t before = Sent().size(), hints = Hints();
    page->OnClickLantern();
    const std::vector<std::pair<int, int>> all = Sent();
    // Keeps just the requests added since the count was taken, in sending order.
    const std::vector<std::pair<int, int>> pressed(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(pressed, c.sent) << c.name;
    EXPECT_EQ(Hints(), hints + (c.sent.empty() ? 1 : 0)) << c.name << ": the hint only when nothing goes out";
  }
}

// The label holds both the joy value and the price. Ten draws at 100 cost 1000, and that is the
// text searched for, since 100 alone would also match inside it.
TEST_F(OtLanternPage, TheSwitchShowsTheTickAndThePriceOfTen) {
  Node* hook = page->node_t_list.at("img_hook").get();
  EXPECT_FALSE(page->m_bTen);
  EXPECT_FALSE(hook->isVisible());
  EXPECT_NE(Price().find("150"), std::string::npos) << Price();
  EXPECT_EQ(Price().find("1000"), std::string::npos);
  page->OnClickFishTenTimes();
  EXPECT_TRUE(hook->isVisible());
  EXPECT_NE(Price().find("1000"), std::string::npos) << Price();
  // A new joy value forces a redraw while the switch is on; the price must come from the switch
  // state and not fall back to that of one draw.
  Store(160);
  EXPECT_NE(Price().find("1000"), std::string::npos) << "a redraw keeps the price of ten: " << Price();
  EXPECT_NE(Price().find("160"), std::string::npos);
  page->OnClickFishTenTimes();
  EXPECT_FALSE(hook->isVisible());
  EXPECT_EQ(Price().find("1000"), std::string::npos) << Price();
}

TEST_F(OtLanternPage, TheShowcaseIsFilledOnceAndAnEmptyLanternListDrawsNothing) {
  BaseGrid* grid = page->GetShowGrid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetCellCount(), OtLanternRender::kShowCells);
  Store(300);
  EXPECT_EQ(page->GetShowGrid(), grid) << "made once";
  const std::string price = Price();
  // The joy changes from 300 to 700 along with the empty list, so an unchanged label proves that
  // the draw was skipped and not merely repeated with equal values.
  Store(700, {});
  EXPECT_EQ(Price(), price) << "no lanterns: the labels keep their texts";
}

}  // namespace
