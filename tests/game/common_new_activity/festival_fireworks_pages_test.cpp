// The fireworks count, the fireworks ceremony and the river lamp pages on their shipped layouts,
// fed through the real store, and their buyers' ranking popups: the ranks the buyers take, the
// structure drawn once the config is there, the purchases always sent, and the popups' rows, own
// texts and own rank.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/common/res_path.h"
#include "game/common/title_display.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/festival_fireworks_pages.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/model_animate.h"
#include "runtime/view/view_manager.h"

namespace {

// The builders from here to Lamp make the config side of each test: a test hands their result to
// Store with a record, calls Redeliver on the page and then reads its widgets, its popup or the
// requests sent. Ids run on from first_id, so Awards(6) gives ids 23 to 28 with a count of 1 each,
// and Awards(1, 33) gives the single id 33. With n at 0 the list is empty.
std::vector<AwardEntry> Awards(int n, int first_id = 23) {
  std::vector<AwardEntry> out;
  for (int k = 0; k < n; ++k) out.push_back(AwardEntry{.type = 0, .id = first_id + k, .count = 1});
  return out;
}
FestivalCeremonyBuyer B(std::string name, int64_t count) { return {.name = std::move(name), .buyCount = count}; }

// Position in the list is the rank: Needs({30, 20}) asks 30 purchases for rank 1 and 20 for rank
// 2. The award is the same id 33 for each rank, so tests tell ranks apart by needNum.
std::vector<CeremonyRankAward> Needs(std::vector<int64_t> needs) {
  std::vector<CeremonyRankAward> out;
  for (int64_t n : needs) out.push_back({n, Awards(1, 33)});
  return out;
}
// Twenty ranks: 100, 40, 20, then 10.
std::vector<CeremonyRankAward> TwentyRanks() {
  std::vector<int64_t> n = {100, 40, 20};
  // The resize pads with 10 and keeps the three values already there, so ranks 4 to kRanks share
  // one condition.
  n.resize(festival_fireworks::kRanks, 10);
  return Needs(n);
}
CeremonyConfig Ceremony() {
  // The tests below check these numbers as literals: 100 as the price, 99999 as the item icon,
  // 3001 as the model, 12 as the title and six show items for the six grid cells they read. Change
  // a value here and those expectations must follow.
  return {.needYB = 100, .GiftID = 99999, .WingModleId = 3001, .TitleId = 12, .clientShowLib = Awards(6), .rankAward = TwentyRanks()};
}
// The defaults fill the six cells and give ten ranking rows. A smaller awards count leaves cells
// without data, which the test of the cells uses with Lamp(4).
RiverLampConfig Lamp(int awards = 6, int ranks = 10) {
  RiverLampConfig c;
  c.awards = Awards(awards);
  c.consumes = {{.type = 0, .id = 2, .count = 88}};
  // The condition falls by 4 a rank: k = 0 gives 50 for rank 1, k = 3 gives 38 for rank 4 and k =
  // 9 gives 14 for rank 10. It stays above 0 for up to 13 ranks, where the last is 2.
  for (int k = 0; k < ranks; ++k) c.rankAwards.push_back({50 - 4 * k, Awards(1, 301)});
  return c;
}

class FireworksPages : public FestivalPageFixture {
 protected:
  const std::string kView4 = ViewName::CommonNewActivityView4;
  const std::string kView10 = ViewName::CommonNewActivityView10;
  const std::string kView20 = ViewName::CommonNewActivityView20;
  const std::string kView22 = ViewName::CommonNewActivityView22;

  FireworksCeremonyRender* CeremonyPage() {
    return Make<FireworksCeremonyRender>(kView10, T::FireworksCeremony, festival_fireworks_ui::kTable, festival_fireworks_ui::kCeremony);
  }
  RiverLampRender* LampPage() {
    return Make<RiverLampRender>(kView22, T::RiverLamp, festival_fireworks_ui::kTable, festival_fireworks_ui::kRiverLamp);
  }
  static std::string Text(const XuiNodeList& nodes, const char* name) {
    const auto* label = Find<Label>(nodes, name);
    return label ? label->getString() : "<none>";
  }
  // A missing node reads as hidden, the same as a node that is there with its visibility off.
  static bool Shown(const XuiNodeList& nodes, const char* name) {
    const Node* n = Find(nodes, name);
    return n && n->isVisible();
  }
  // (rank text, holder or condition) of every row of a popup's list.
  std::vector<std::pair<std::string, std::string>> Rows(FireworksRankView& popup) {
    // The frames let the popup build its list before the list is asked for. A popup without a list
    // and a list without rows both come back as an empty vector.
    RunFrames(30);
    std::vector<std::pair<std::string, std::string>> out;
    ListView* list = popup.GetRankList();
    if (!list) return out;
    for (int k = 1; k <= list->GetCount(); ++k) {
      // List positions count from 1. The list is moved to each row before the row is read, and a
      // row still absent two frames later becomes "<no row>", so the result keeps one entry for
      // each position and the index stays rank - 1.
      list->JumpToIndex(k);
      RunFrames(2);
      BaseRender* row = list->GetItemAt(k);
      if (!row) out.emplace_back("<no row>", "");
      else out.emplace_back(Text(row->node_t_list, "lab_role_info1"), Text(row->node_t_list, "lab_role_info2"));
    }
    return out;
  }
};

// WalkRanks takes buyers in the order given and seats each at the next free rank whose condition
// the count meets. With A at 50 and B at 30 against 100, 40, 20, A misses 100 and takes rank 2,
// then B meets 20 and takes rank 3. Rank 1 stays vacant, since a later buyer does not move back
// up.
TEST_F(FireworksPages, BuyersKeepTheServersOrderAndMoveDownToARankTheyReach) {
  struct Case {
    const char* what;
    std::vector<FestivalCeremonyBuyer> buyers;
    std::vector<CeremonyRankAward> ranks;
    std::vector<std::string> held;  // rank i's holder, "" vacant, for the first ranks
  };
  std::vector<FestivalCeremonyBuyer> many;
  // The counts rise from 11 for P1 to 35 for P25, so the first buyer has the fewest purchases.
  // Sorting by count would put P25 first, while the expected result keeps P1 there.
  for (int k = 1; k <= 25; ++k) many.push_back(B("P" + std::to_string(k), 10 + k));
  const Case cases[] = {
      {"A 50 and B 30 against 100, 40, 20", {B("A", 50), B("B", 30)}, TwentyRanks(), {"", "A", "B", "", ""}},
      {"25 buyers against conditions of 10: the first 20", many, Needs(std::vector<int64_t>(20, 10)),
       {"P1", "P2", "P3", "P4", "P5"}},
      {"a buyer below every rank", {B("A", 5)}, TwentyRanks(), {"", "", "", "", ""}},
      {"50, 40 and 5 against 100, 30, 30 and 10", {B("A", 50), B("B", 40), B("C", 5)},
       [] {
         std::vector<int64_t> n = {100, 30, 30};
         n.resize(festival_fireworks::kRanks, 10);
         return Needs(n);
       }(),
       {"", "A", "B", "", ""}},
      {"no buyers", {}, TwentyRanks(), {"", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    const std::vector<FireworksRankRow> rows = festival_fireworks::WalkRanks(c.buyers, c.ranks);
    // This must be an ASSERT, because the loop below indexes rows. The size is 20 whatever the
    // number of buyers, since vacant ranks get a row too.
    ASSERT_EQ(rows.size(), 20u) << c.what;
    for (size_t i = 0; i < c.held.size(); ++i) {
      EXPECT_EQ(rows[i].rankIndex, static_cast<int>(i + 1)) << c.what;
      EXPECT_EQ(rows[i].name, c.held[i]) << c.what << ", rank " << i + 1;
      // A held row carries its own rank as rankValue and a vacant one -1, so the two can be told
      // apart without looking at the name.
      EXPECT_EQ(rows[i].rankValue, c.held[i].empty() ? -1 : static_cast<int>(i + 1)) << c.what << ", rank " << i + 1;
      EXPECT_EQ(rows[i].rankLimitNum, c.ranks[i].needNum) << c.what;
    }
  }
  // The 20th rank of 25 buyers is the 20th buyer; the rest are not shown.
  EXPECT_EQ(festival_fireworks::WalkRanks(many, Needs(std::vector<int64_t>(20, 10))).back().name, "P20");
  // A config of fewer than 20 rows: the rows past it need 0, give nothing and seat nobody, not
  // even the buyers the configured ranks left over.
  const std::vector<FireworksRankRow> short_cfg =
      festival_fireworks::WalkRanks({B("A", 50), B("B", 40), B("C", 5)}, Needs({30, 20}));
  ASSERT_EQ(short_cfg.size(), 20u);
  EXPECT_EQ(short_cfg[1].name, "B");
  // A takes rank 1 with 50 against 30 and B rank 2 with 40 against 20, which leaves C with 5. Row
  // 3 needs 0, and 5 would meet that, so rows past the config must be kept out of the seating and
  // not just compared by count.
  EXPECT_EQ(short_cfg[2].rankLimitNum, 0);
  EXPECT_TRUE(short_cfg[2].rankReward.empty());
  EXPECT_EQ(short_cfg[2].rankValue, -1) << "C reaches no configured rank";
  EXPECT_EQ(short_cfg[2].name, "");
}

TEST_F(FireworksPages, TheFireworksCountShowsItsViewsPaintingAndTheRewardsOnShow) {
  struct Case {
    const std::string* view;
    std::string painting;
  };
  const Case cases[] = {{&kView20, ResPath::GetFBigPainting("img_qixi_fireworks", true)},
                        {&kView4, ResPath::GetFBigPainting("national_day_bg", false)}};
  // The view 4 page is made last on purpose: further down it is fetched as the back of pages_, so
  // a case added after it would change which page that is.
  for (const Case& c : cases) {
    auto* page = Make<FireworksRender>(*c.view, T::Fireworks, festival_fireworks_ui::kTable, festival_fireworks_ui::kFireworks);
    EXPECT_EQ(Find<ImageView>(page->GetNodeList(), "img_bg")->getTexturePath(), c.painting) << *c.view;
    // Before its record: the painting only.
    ASSERT_NE(page->GetAwardList(), nullptr);
    EXPECT_EQ(page->GetAwardList()->GetCount(), 0);
    EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_fireworks_tips")), "");
  }
  // The two award lists differ in length to show which one feeds what: the four of showAward fill
  // the list, while the six of awards are counted as the 6 in the tip text.
  Store(kView4, T::Fireworks, FestivalFireworksRecord{.nIsFireworks = 0, .nGiftBoxNum = 36},
        FireworksConfig{.showAward = Awards(4), .awards = Awards(6)});
  auto* page = dynamic_cast<FireworksRender*>(pages_.back().get());
  Redeliver(*page);
  EXPECT_EQ(page->GetAwardList()->GetCount(), 4);
  // The list's view is as wide as its items together, so four rewards make it 4 times kItemWidth.
  EXPECT_FLOAT_EQ(page->GetAwardList()->GetView()->getContentSize().width, 4 * FireworksRender::kItemWidth);
  // The item count is known at once, but the cells are read only after some frames have let the
  // list make them. Position 4 is the last, as positions count from 1.
  RunFrames(10);
  ASSERT_NE(page->GetAwardList()->GetItemAt(4), nullptr);
  EXPECT_FLOAT_EQ(page->GetAwardList()->GetItemAt(4)->GetView()->getScale(), FireworksRender::kCellSide / BaseCell::kSize)
      << "every reward fits its 76";
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_fireworks_tips")), "全服已燃放烟花礼盒36个，共6档奖励");
  // The stored record counts 36 boxes and has rewards, yet the tab's dot stays 0.
  EXPECT_EQ(Dot(kView4, T::Fireworks), 0);
}

TEST_F(FireworksPages, TheCeremonyDrawsItsPriceAndShowItemsOnceTheConfigComesAndAlwaysSendsTheBuy) {
  // Built before any record: no price, an empty show grid, the model hidden.
  FireworksCeremonyRender* page = CeremonyPage();
  // These three are dereferenced below, so the test stops here if the page did not make them while
  // it had no record.
  ASSERT_NE(page->GetShowGrid(), nullptr);
  ASSERT_NE(page->GetModel(), nullptr);
  ASSERT_NE(page->GetTitle(), nullptr);
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_new_price")), "");
  EXPECT_TRUE(page->GetShowGrid()->GetCell(0)->GetData().IsNil());
  EXPECT_FALSE(page->GetTitle()->GetView()->isVisible()) << "hidden until a title is set";
  EXPECT_FLOAT_EQ(Find(page->GetNodeList(), "img_jianyou")->getRotation(), 180);

  // The record arrives: the price and the six show items are drawn now, not at a rebuild.
  Store(kView10, T::FireworksCeremony, FestivalFireworksCeremonyRecord{.myBuyCount = 4, .tRank = {B("A", 50)}}, Ceremony());
  Redeliver(*page);
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_new_price")), "100");
  // The show grid counts its cells from 0, unlike the river lamp page, whose GetCell counts from
  // 1.
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(page->GetShowGrid()->GetCell(k)->GetData().IsNil()) << "show cell " << k;
  EXPECT_EQ(page->GetModel()->GetBody()->GetModelId(), 3001);
  EXPECT_FLOAT_EQ(page->GetModel()->GetView()->getScale(), FireworksCeremonyRender::kModelScale);
  EXPECT_TRUE(page->GetModel()->GetView()->isVisible());
  EXPECT_EQ(page->GetModel()->GetView()->getLocalZOrder(), FireworksCeremonyRender::kModelZ);
  EXPECT_EQ(page->GetTitle()->GetTitleId(), 12);
  EXPECT_TRUE(page->GetTitle()->GetView()->isVisible());
  auto* icon = Find<ImageView>(page->GetNodeList(), "img_new_item");
  // The icon's picture comes from GiftID in the config and not from the show items, whose ids are
  // 23 to 28.
  EXPECT_EQ(icon->getTexturePath(), ResPath::GetItem(99999));
  EXPECT_FLOAT_EQ(icon->getScale(), FireworksCeremonyRender::kNewItemScale);

  // A changed price is drawn too.
  CeremonyConfig dearer = Ceremony();
  dearer.needYB = 120;
  // The record is a default one here, so the new price of 120 can come only from the config stored
  // with it.
  Store(kView10, T::FireworksCeremony, FestivalFireworksCeremonyRecord{}, dearer);
  Redeliver(*page);
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_new_price")), "120");

  // The buy is always sent, whatever the player holds: (fireWorkType 3, 0, 0).
  TapNode(Find(page->GetNodeList(), "btn_limit_buy"));
  page->BuyOneGift();
  // The first request comes from the tap and the second from the direct call. No answer arrives in
  // between, so a purchase still waiting for its answer does not hold back the next one. Nothing
  // clears the sent list earlier in the test, so the match also shows that building and redrawing
  // the page sent no such request.
  EXPECT_EQ(Requests(msg_type::CSReqYuandanOpt), (std::vector<Sent>{{3, 0, 0}, {3, 0, 0}}));
}

TEST_F(FireworksPages, TheCeremonyRankingPopupShowsTheRanksOwnCountAndRank) {
  ASSERT_TRUE(ViewManager::Instance);
  FireworksCeremonyRender* page = CeremonyPage();
  ASSERT_NE(page->GetRankView(), nullptr);
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::FireworksRankView), page->GetRankView()) << "registered by the page";

  // Before any record: an empty list, own count 0, not ranked.
  TapNode(page->GetRankLink());
  // The popup belongs to the page. This reference is good across closing and reopening, but must
  // not be used after page->DeleteMe() at the end.
  FireworksRankView& popup = *page->GetRankView();
  ASSERT_TRUE(popup.IsOpen());
  EXPECT_TRUE(Rows(popup).empty());
  EXPECT_EQ(Text(popup.node_t_list, "lab_common1"), "已购买次数：");
  EXPECT_EQ(Text(popup.node_t_list, "lab_common2"), "0");
  EXPECT_TRUE(Shown(popup.node_t_list, "txt_brank"));
  EXPECT_FALSE(Shown(popup.node_t_list, "lab_my_rank"));
  popup.Close();

  struct Case {
    int my_rank;
    bool ranked;
  };
  // Own rank 0 means not ranked. The second pass finds the popup still open from the first, so
  // opening it again has to replace the old state with rank 3.
  for (const Case& c : {Case{0, false}, Case{3, true}}) {
    Store(kView10, T::FireworksCeremony,
          FestivalFireworksCeremonyRecord{.myBuyCount = 7, .myRankNum = c.my_rank, .tRank = {B("A", 50), B("B", 30)}}, Ceremony());
    Redeliver(*page);
    page->OnClickOpenRankBtn();
    const auto rows = Rows(popup);
    ASSERT_EQ(rows.size(), 20u);
    // A row without a holder shows the purchases its rank asks for, here 100 at rank 1 and 10 at
    // rank 20. A has 50 and B 30, so they land on ranks 2 and 3, as in the WalkRanks test.
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"第1名", "购买100次可上榜"}));
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"第2名", "A"}));
    EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"第3名", "B"}));
    EXPECT_EQ(rows[19], (std::pair<std::string, std::string>{"第20名", "购买10次可上榜"}));
    // Rows moved the list to row 20 last, so that row exists now and can be read without another
    // jump.
    auto* row = dynamic_cast<FireworksRankRender*>(popup.GetRankList()->GetItemAt(20));
    ASSERT_TRUE(row && row->GetAwardList() && row->GetAwardList()->GetItemAt(1));
    EXPECT_FLOAT_EQ(row->GetAwardList()->GetItemAt(1)->GetView()->getScale(), FireworksBaseCell::kScale);
    EXPECT_EQ(Text(popup.node_t_list, "lab_common2"), "7");
    // The rank number and the not-ranked text stand in for each other: exactly one of them is to
    // be visible.
    EXPECT_EQ(Shown(popup.node_t_list, "lab_my_rank"), c.ranked) << c.my_rank;
    EXPECT_EQ(Shown(popup.node_t_list, "txt_brank"), !c.ranked) << c.my_rank;
    if (c.ranked) {
      EXPECT_EQ(Text(popup.node_t_list, "lab_my_rank"), "3");
    }
  }

  // Deleted with the page, which takes its name off the window manager.
  page->DeleteMe();
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::FireworksRankView), nullptr);
}

TEST_F(FireworksPages, TheRiverLampDrawsItsCellsAndPriceFromTheConfigWhenItComes) {
  // Built before its config: six empty cells, price 0.
  RiverLampRender* page = LampPage();
  for (int k = 1; k <= RiverLampRender::kCells; ++k) {
    ASSERT_NE(page->GetCell(k), nullptr) << k;
    EXPECT_TRUE(page->GetCell(k)->GetData().IsNil()) << k;
  }
  // Without a config this page shows "0", whereas the ceremony page leaves its price empty.
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rech_num")), "0");
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_ch_role")), "查看购买排行");

  // The config of four awards arrives: four filled cells, two empty, the first consume's price.
  Store(kView22, T::RiverLamp, FestivalRiverLampRecord{}, Lamp(4));
  Redeliver(*page);
  // Four awards fill cells 1 to 4. Cells 5 and 6 must be left without data, which is what k > 4
  // says.
  for (int k = 1; k <= RiverLampRender::kCells; ++k) EXPECT_EQ(page->GetCell(k)->GetData().IsNil(), k > 4) << k;
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rech_num")), "88");
  // Plain gives just the visible "88", so the markup with the coin picture and the colour is
  // checked here on its own.
  EXPECT_EQ(RiverLampRender::PriceText(88), "{commonImg;money_3;0;3;0;-5}{wordcolor;36ff00;88}");
  EXPECT_EQ(Dot(kView22, T::RiverLamp), 0);

  // The buy is always sent: (buyGiftType 2, 0, 0).
  TapNode(Find(page->GetNodeList(), "btn_hd_buy"));
  // The purchase goes out although the test gave the player no gold and the stored record is a
  // default one.
  EXPECT_EQ(Requests(msg_type::CSHungryGhostFestivalReq), (std::vector<Sent>{{2, 0, 0}}));
}

TEST_F(FireworksPages, TheRiverLampRankingNamesRanksInOrderAndKeepsTheDataOfItsTap) {
  RiverLampRender* page = LampPage();
  // Before config and record: no rows, count 0, not ranked.
  page->OnClickRank();
  // The popup is read after the first tap on the ranking, and it is reached through the page
  // because the view manager knows it by no name.
  ASSERT_NE(page->GetRankView(), nullptr);
  RiverLampRankView& popup = *page->GetRankView();
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::FireworksRankView), nullptr) << "made under no name";
  EXPECT_TRUE(Rows(popup).empty());
  EXPECT_EQ(Text(popup.node_t_list, "lab_common2"), "0");
  EXPECT_TRUE(Shown(popup.node_t_list, "txt_brank"));

  struct Case {
    int my_rank;
    bool ranked;
  };
  // This name has the form of a rich text button. If the row parsed it as markup, the text read
  // back would no longer equal it.
  const std::string crafted = "{btn;1;领奖;1;1}";
  for (const Case& c : {Case{0, false}, Case{5, true}}) {
    if (popup.IsOpen()) popup.Close();  // a tap anywhere would close it
    // The lamp's record holds bare names without counts, so they fill ranks 1, 2 and 3 in order
    // with no condition compared. Own rank 5 lies outside the three names, which shows that it
    // comes from my_rank and not from a search of the list.
    Store(kView22, T::RiverLamp, FestivalRiverLampRecord{.rank = {crafted, "B", "C"}, .my_buy_count = 9, .my_rank = c.my_rank}, Lamp());
    Redeliver(*page);
    // Two nodes have nearly the same name: rech_ch_role takes the tap, while rich_ch_role, read in
    // the test above, holds the link's text.
    TapNode(Find(page->GetNodeList(), "rech_ch_role"));
    ASSERT_TRUE(popup.IsOpen());
    const auto rows = Rows(popup);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"第1名", crafted})) << "a name stays whole in its label";
    EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"第3名", "C"}));
    // Ranks without a name show their condition: rank 4 asks 50 - 4 * 3 = 38 and rank 10 asks 50 -
    // 4 * 9 = 14.
    EXPECT_EQ(rows[3], (std::pair<std::string, std::string>{"第4名", "购买38次可上榜"}));
    EXPECT_EQ(rows[9], (std::pair<std::string, std::string>{"第10名", "购买14次可上榜"}));
    EXPECT_EQ(Text(popup.node_t_list, "lab_common1"), "已购买次数：");
    EXPECT_EQ(Text(popup.node_t_list, "lab_common2"), "9");
    EXPECT_EQ(Shown(popup.node_t_list, "lab_my_rank"), c.ranked);
    EXPECT_EQ(Shown(popup.node_t_list, "txt_brank"), !c.ranked);
    if (c.ranked) {
      EXPECT_EQ(Text(popup.node_t_list, "lab_my_rank"), "5");
    }
  }

  // A purchase while the popup is open: it keeps the data of its tap until tapped again.
  Store(kView22, T::RiverLamp, FestivalRiverLampRecord{.rank = {"D"}, .my_buy_count = 10, .my_rank = 1}, Lamp());
  Redeliver(*page);
  RunFrames(5);
  EXPECT_EQ(Text(popup.node_t_list, "lab_common2"), "9");
  // GetRows is the popup's own data, so the old name here shows that the rows, and not just the
  // drawn labels, were left as they were at the tap.
  EXPECT_EQ(popup.GetRows()[0].name, crafted);
  // The popup is still open, and asking for the ranking again refreshes it in place. The single
  // name D replaces the three earlier ones.
  page->OnClickRank();
  EXPECT_EQ(Rows(popup)[0].second, "D");
  EXPECT_EQ(Text(popup.node_t_list, "lab_common2"), "10");
}

}  // namespace
