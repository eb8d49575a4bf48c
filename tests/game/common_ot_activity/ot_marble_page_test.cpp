// The marble board on view 29's tab, headless over the shipped kinds, layout and server table:
// the build (holes once, showcase, log rows as plain text, draws left never below 0), the draw
// road (a spin no launch caused, the flight and its collect on landing, the ten switch's
// collect at once, the popup and its buttons), index 10's catch-all holes by the page's own
// source, and the requests of a board in a festival host through the adapter.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/common/tips_reward_view.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_ot_activity/marble_render.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "support/sent_fields.h"
#include "ot_page_fixture.h"

namespace {

constexpr int kMarbleTab = 14;
constexpr int kMarbleAct = 14;  // HappyMarbleType of the shipped table

std::string TextOf(const RichText* r) {
  std::string out;
  if (r)
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

nlohmann::json Req(int p1, int p2) { return {{"act_type", kMarbleAct}, {"param1", p1}, {"param2", p2}}; }

class OtMarble : public OtPageFixture {
 protected:
  void SetUp() override {
    RegisterDrawKinds(kinds());
    RegisterBoardKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    data().SetOpenDay(kView29, 1);
    Receive(OtMarbleEntry{.surplusCount = 12, .records = std::vector<std::string>{"{wordcolor;ff2828;坏人};|高级转移石|4"}});
    CommonOTActivityView* v = OpenView(kView29, kMarbleTab);
    ASSERT_TRUE(v);
    page = dynamic_cast<MarbleRender*>(v->GetShownPage());
    ASSERT_TRUE(page);
    RunFrames(4);  // the log rows
  }
  // An Info entry of the marble board on gear 1, as the server sends it.
  void Receive(const OtMarbleEntry& e) {
    RawRecord raw;
    netcodec::EncodeBody(e, raw.bytes);
    ASSERT_TRUE(data().ReceiveEntry(kView29, kMarbleAct, &raw, 1));
    Step(0);
  }
  nlohmann::json Last() { return SentLastFields<CSReqCommonNewActivityView29>(sink()); }
  size_t Sent() { return sink().sent().size(); }
  std::pair<float, float> BallAt() const { return {page->GetBall()->getPositionX(), page->GetBall()->getPositionY()}; }
  std::string Shown(const char* name) const { return TextOf(dynamic_cast<RichText*>(page->node_t_list[name].get())); }

  MarbleRender* page = nullptr;
};

TEST_F(OtMarble, TheBoardShowsItsHolesOnceTheShowcaseTheLogAsTextAndNeverNegativeDraws) {
  ASSERT_EQ(page->GetHoleCells().size(), 11u) << "gear 1's holes 1 to 11";
  for (size_t k = 0; k < page->GetHoleCells().size(); ++k) {
    const CommonCell& cell = *page->GetHoleCells()[k];
    EXPECT_EQ(cell.GetIndex(), static_cast<int>(k) + 1);
    EXPECT_FLOAT_EQ(cell.GetView()->getScaleX(), k < 5 ? 0.85f : 1.0f) << k;
  }
  EXPECT_EQ(page->GetHoleCells()[9]->GetCellItem().item_id, 380) << "hole 10 shows the big prize";
  EXPECT_EQ(page->GetHoleCells()[10]->GetCellItem().item_id, 4731);
  int showcase = 0;
  for (int i = 0; i < page->GetShowGrid()->GetCellCount(); ++i)
    if (auto* c = dynamic_cast<BaseCell*>(page->GetShowGrid()->GetCell(i))) showcase += c->GetCellItem().item_id != 0;
  EXPECT_EQ(showcase, 4);
  EXPECT_EQ(Shown("rich_consume"), "每充值600元宝获得1次发射次数");
  EXPECT_EQ(Shown("rich_op_number"), "剩余发射次数：12");
  ASSERT_EQ(page->GetLogList()->GetCount(), 1);
  auto* row = dynamic_cast<MarbleTableRenderItem*>(page->GetLogList()->GetItemAt(1));
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf(row->GetText()), "{wordcolor;ff2828;坏人};弹中了高级转移石") << "the name's markup shows as text";

  const CommonCell* first = page->GetHoleCells()[0].get();
  Receive(OtMarbleEntry{.surplusCount = -3});
  EXPECT_EQ(Shown("rich_op_number"), "剩余发射次数：0");
  ASSERT_EQ(page->GetHoleCells().size(), 11u);
  EXPECT_EQ(page->GetHoleCells()[0].get(), first) << "the holes are drawn once";
}

TEST_F(OtMarble, ALaunchFliesTheBallToTheWonHoleCollectsOnLandingAndThePopupDrawsAgain) {
  const std::pair<float, float> launch{646, 240};
  // A spin no launch of this page caused (a redraw's, the host's own) moves nothing.
  size_t before = Sent();
  Receive(OtMarbleEntry{.surplusCount = 12, .m_nIndex = 11, .m_nPos = 2, .type = 0});
  Advance(2);
  EXPECT_EQ(BallAt(), launch);
  EXPECT_EQ(Sent(), before);
  EXPECT_FALSE(page->b_runAction);

  ASSERT_TRUE(XUI::SimulateClick(page->GetLaunchButton()));
  EXPECT_EQ(Last(), Req(1, 1));
  EXPECT_TRUE(page->m_bThisViewReqTurn);
  // Library 11, place 2: hole 2.
  Receive(OtMarbleEntry{.surplusCount = 11, .m_nIndex = 11, .m_nPos = 2, .type = 0});
  EXPECT_TRUE(page->b_runAction);
  EXPECT_FALSE(page->IsLaunchEnabled());
  before = Sent();
  Advance(0.3);
  EXPECT_NE(BallAt(), launch) << "rising";
  EXPECT_EQ(Sent(), before) << "no collect before it lands";
  Advance(1);
  EXPECT_EQ(BallAt(), (std::pair<float, float>{510, 365}));
  EXPECT_EQ(Last(), Req(2, 1));

  Receive(OtMarbleEntry{.surplusCount = 11, .type = 1, .awardString = "2"});
  TipsRewardView* popup = page->GetPopup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->IsOpen());
  ASSERT_EQ(popup->GetRewardData().size(), 1u);
  EXPECT_EQ(popup->GetRewardData()[0]["id"].AsInt(), 352);
  EXPECT_EQ(popup->GetTipsTitle(), "恭喜获得");
  EXPECT_FALSE(page->b_runAction);
  EXPECT_TRUE(page->IsLaunchEnabled());
  EXPECT_EQ(Shown("rich_op_number"), "剩余发射次数：11");

  popup->ClickTen();
  EXPECT_EQ(Last(), Req(3, 10));
  // The redraw's answer, spin and awards in one entry: no flight (the ball stays in its hole),
  // the popup refilled.
  Receive(OtMarbleEntry{.surplusCount = 1, .m_nIndex = 11, .m_nPos = 1, .type = 2, .awardString = "2|1|3"});
  Advance(2);
  EXPECT_EQ(BallAt(), (std::pair<float, float>{510, 365}));
  EXPECT_FALSE(page->b_runAction);
  EXPECT_EQ(popup->GetRewardData().size(), 2u);
}

TEST_F(OtMarble, TheTenSwitchCollectsAtOnceWithoutTheBallAndThePopupShowsTen) {
  ASSERT_TRUE(XUI::SimulateClick(page->node_t_list["btn_setting_tentimes"].get()));
  EXPECT_TRUE(page->m_bTen);
  EXPECT_TRUE(page->node_t_list["img_hook"]->isVisible());
  ASSERT_TRUE(XUI::SimulateClick(page->GetLaunchButton()));
  EXPECT_EQ(Last(), Req(1, 10));
  Receive(OtMarbleEntry{.surplusCount = 2, .m_nIndex = 12, .m_nPos = 3, .type = 0});
  EXPECT_EQ(Last(), Req(2, 10)) << "at once";
  Advance(2);
  EXPECT_EQ(BallAt(), (std::pair<float, float>{646, 240}));
  Receive(OtMarbleEntry{.surplusCount = 2, .type = 10, .awardString = "1|2|3|4|5|6|7|8|9|10"});
  ASSERT_TRUE(page->GetPopup()->IsOpen());
  EXPECT_EQ(page->GetPopup()->GetRewardData().size(), 10u);
  // Off again.
  ASSERT_TRUE(XUI::SimulateClick(page->node_t_list["btn_setting_tentimes"].get()));
  EXPECT_FALSE(page->m_bTen);
  EXPECT_FALSE(page->node_t_list["img_hook"]->isVisible());
}

TEST_F(OtMarble, AWonIndexOfZeroOrBelowLeavesTheLaunchPendingAndTheWaitEndsIt) {
  ASSERT_TRUE(XUI::SimulateClick(page->GetLaunchButton()));
  Receive(OtMarbleEntry{.surplusCount = 11, .m_nIndex = 99, .m_nPos = 99, .type = 0});  // names no award
  EXPECT_TRUE(page->m_bThisViewReqTurn);
  EXPECT_FALSE(page->b_runAction);
  Advance(AnswerWait::TimeoutSeconds() + 1);
  EXPECT_FALSE(page->m_bThisViewReqTurn) << "given up: idle again";
  EXPECT_TRUE(page->IsLaunchEnabled());
}

// Index 10 (a catch-all hole) lands bottom left at x 312 or on a right-hand path ending at
// (605, 150), as the page's own source chooses.
TEST_F(OtMarble, IndexTenLandsInACatchAllHoleByThePagesOwnSource) {
  std::set<std::pair<float, float>> ends;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    page->Random().Seed(seed);
    ASSERT_TRUE(XUI::SimulateClick(page->GetLaunchButton()));
    page->PlayTurnTable(10);
    Advance(3);
    ends.insert(BallAt());
    EXPECT_EQ(Last(), Req(2, 1));
    page->OpenTrunTableView(ViewValue::Object(WheelAwardList{}));  // the answer came: idle
  }
  for (const auto& e : ends) EXPECT_TRUE(e.first == 312 || e == (std::pair<float, float>{605, 150})) << e.first << "," << e.second;
  EXPECT_EQ(ends.size(), 2u) << "both sides over the seeds";
}

// The board in a festival host (through the adapter): its requests are view 29's with the
// happy-marble act type, not the festival view's.
TEST_F(OtMarble, AFestivalHostsBoardSendsView29sRequests) {
  MarbleRecord record;
  record.nCanNum = 3;
  MarbleFestivalPage<MarbleRender> fest("CommonNewActivityView6", CommonNewActivityData::CommonTabType::Marble, 4,
                                        {{"ot_activity_ui_cfg", 48, {4}}});
  fest.SetData(KindValuePtr::Make(record));
  MarbleRender* board = fest.GetBoard();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->GetName(), "CommonNewActivityView6");
  EXPECT_EQ(board->Marble()->nCanNum, 3);
  ASSERT_TRUE(XUI::SimulateClick(board->GetLaunchButton()));
  EXPECT_EQ(Last(), Req(1, 1));
  board->PlayTurnTable(4);
  Advance(2);
  EXPECT_EQ(Last(), Req(2, 1));
  board->OpenTrunTableView(KindValuePtr::Make(WheelAwardList{WheelSlotEntry{.index = 4, .id = 406, .count = 1}}));
  ASSERT_TRUE(board->GetPopup()->IsOpen());
  board->GetPopup()->ClickOne();
  EXPECT_EQ(Last(), Req(3, 1));
}

}  // namespace
