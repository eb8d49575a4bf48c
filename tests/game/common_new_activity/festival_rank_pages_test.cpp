// The consumption and recharge ranking pages on their shipped layouts, fed through the real
// store: the ranks the server's entries take, vacant ranks, the own rank, the participation
// reward's claim and tip, and other players' names kept out of the markup.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/festival_rank_pages.h"
#include "game/common/equip_tip.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/ui_services.h"

namespace {

// Values for paFlag: with U the participation reward can be claimed once the total is high enough,
// with A it has been claimed already.
constexpr int U = GameEnum::SERVER_UNRECEIVED;
constexpr int A = GameEnum::SERVER_ALREADYRECEIVED;

// Makes n awards with consecutive ids: Awards(3) gives 23, 24 and 25, and Awards(1, 600) gives a
// single 600, apart from the ids of the rank awards.
std::vector<AwardEntry> Awards(int n, int first_id = 23) {
  std::vector<AwardEntry> out;
  for (int k = 0; k < n; ++k) out.push_back(AwardEntry{.type = 0, .id = first_id + k, .count = 1});
  return out;
}
// Sets only the name and the total. The default head checked further down depends on job and sex
// being left out.
FestivalRankEntry E(const char* name, int64_t total) { return {.name = std::string(name), .totalRe = total}; }

// Four ranks at 1000, 500, 200 and 100; the participation reward from 50; ranked from 100.
ConsumeRankConfig FourRanks() {
  // The members are the rank rows, each a needed total with its awards, then the participation
  // grade, then the total from which the own rank counts.
  return {{{1000, Awards(3)}, {500, Awards(2)}, {200, Awards(2)}, {100, Awards(1)}}, {50, Awards(1, 600)}, 100};
}

// Sets up what the ranking pages need beyond the base fixture: the tip service, with an opener
// that records instead of opening, and the main role's data. Tests store a record, make or
// redeliver a page, and read it back through Ranks or by widget name.
class RankPages : public FestivalPageFixture {
 protected:
  const std::string kView6 = ViewName::CommonNewActivityView6;
  const std::string kView28 = ViewName::CommonNewActivityView28;

  RankPages() {
    // Each service is created only when no instance exists yet, so the fixture owns just the ones
    // it made and leaves an existing one alone.
    if (!ItemTipService::Instance) tips_ = std::make_unique<ItemTipService>();
    if (!GameVoManager::Instance) vo_ = std::make_unique<GameVoManager>();
    ItemTipService::Instance->SetOpener([this](const ViewValue& item, int from, const ViewValue&, bool) {
      tips_opened_.push_back({item, from});
    });
  }
  ~RankPages() override {
    // The pages go first, while both services still exist. The base destructor would come too
    // late, because tips_ and vo_ are destroyed before it runs; clearing the list leaves its loop
    // nothing to delete twice.
    for (auto& p : pages_) p->DeleteMe();
    pages_.clear();
    // The opener captures this fixture, and a service that was there before outlives it, so a
    // later tip would call into a destroyed object.
    if (ItemTipService::Instance) ItemTipService::Instance->SetOpener(nullptr);
  }

  // Every call makes another page on the stage, drawn from the record stored at that moment.
  ConsumeRankRender* Consume() {
    return Make<ConsumeRankRender>(kView6, T::ConsumeRank, "common_activity_3_ui_cfg", 1);
  }
  // The names and hints of ranks 1 to 4 as shown (the plain text of their rich texts).
  struct Shown {
    std::string name, hint;
    bool badge;  // rank 1: the head
  };
  // Collects the ranks in display order from three places: rank 1 from the page's own widgets, the
  // middle ranks from the list, and the last block from the page again. List items count from 1,
  // so item 1 is rank 2.
  std::vector<Shown> Ranks(FestivalRankPage* page) {
    RunFrames(5);
    auto shown = [](const Node* n) { return n && n->isVisible(); };
    std::vector<Shown> out;
    const XuiNodeList& n = page->GetNodeList();
    out.push_back({Plain(Find<RichText>(n, "rich_first_name")), Plain(Find<RichText>(n, "rich_first_hint")),
                   shown(Find(n, "img_head"))});
    for (int k = 1; k <= page->GetRankList()->GetCount(); ++k) {
      BaseRender* row = page->GetRankList()->GetItemAt(k);
      if (!row) {
        // A missing row still takes its slot, so the entries after it keep their rank positions
        // and the failure names the right one.
        out.push_back({"<no row>", "", false});
        continue;
      }
      out.push_back({Plain(Find<RichText>(row->node_t_list, "rich_rank_name")),
                     Plain(Find<RichText>(row->node_t_list, "rich_rank_hint")), shown(Find(row->node_t_list, "img_rank_badge"))});
    }
    // No badge is read for the last block, so its flag is always false.
    out.push_back({Plain(Find<RichText>(n, "rich_four_name")), Plain(Find<RichText>(n, "rich_four_hint")), false});
    return out;
  }

  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<GameVoManager> vo_;
  std::vector<std::pair<ViewValue, int>> tips_opened_;
};

// Calls PlaceRanks directly, without a page, to pin how the order of the server's list and the
// needed totals combine.
TEST_F(RankPages, EntriesTakeTheBestRankTheyReachOrTheOneAfterTheLastTaken) {
  const std::vector<int64_t> needs = {1000, 500, 200, 100};
  struct Case {
    const char* what;
    std::vector<FestivalRankEntry> entries;
    std::map<int, std::string> placed;
  };
  // In the last case A's 250 reaches rank 3. B's 900 would reach rank 2, but that lies before the
  // last rank taken, so B gets 4. Five totals of 100 start at rank 4 and run on to 8, past the
  // four rows.
  const Case cases[] = {
      {"none", {}, {}},
      {"a rank 2 and a rank 4 total", {E("A", 600), E("B", 150)}, {{2, "A"}, {4, "B"}}},
      {"three above rank 1 in server order", {E("A", 3000), E("B", 1200), E("C", 1000)}, {{1, "A"}, {2, "B"}, {3, "C"}}},
      {"below every rank", {E("A", 99)}, {}},
      {"more than the rows", {E("A", 100), E("B", 100), E("C", 100), E("D", 100), E("E", 100)},
       {{4, "A"}, {5, "B"}, {6, "C"}, {7, "D"}, {8, "E"}}},
      {"a later lower total after a higher rank", {E("A", 250), E("B", 900)}, {{3, "A"}, {4, "B"}}},
  };
  for (const Case& c : cases) {
    std::map<int, std::string> got;
    for (const auto& [rank, e] : festival_ranks::PlaceRanks(c.entries, needs)) got[rank] = e.name.value_or("");
    EXPECT_EQ(got, c.placed) << c.what;
  }
}

// Nothing is stored before the page is made, so this is the state a page has to draw without data.
// The parts are asserted non-null first because the checks after them dereference them.
TEST_F(RankPages, BeforeAnyRecordTheLayoutStandsEmptyWithoutHighlight) {
  ConsumeRankRender* page = Consume();
  ASSERT_NE(page->GetFirstAwards(), nullptr);
  ASSERT_NE(page->GetRankList(), nullptr);
  ASSERT_NE(page->GetFourAwards(), nullptr);
  ASSERT_NE(page->GetRewardCell(), nullptr);
  EXPECT_EQ(page->GetFirstAwards()->GetCount(), 0);
  EXPECT_EQ(page->GetRankList()->GetCount(), 0);
  EXPECT_EQ(page->GetFourAwards()->GetCount(), 0);
  EXPECT_TRUE(page->GetRewardCell()->GetData().IsNil());
  EXPECT_EQ(page->GetHighlight(), nullptr);
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_first_name")), "");
  EXPECT_EQ(Dot(kView6, T::ConsumeRank), 0);
}

// One page is drawn over three records in turn, so names, hints and badges left from an earlier
// record would show up as failures.
TEST_F(RankPages, VacantAndHeldRanksOverRecords) {
  struct Case {
    const char* what;
    std::vector<FestivalRankEntry> entries;
    std::vector<Shown> ranks;  // ranks 1, 2, 3 and the fourth block
  };
  // In the second case A's 600 reaches the 500 of rank 2 and B's 150 only the 100 of rank 4. The
  // fourth block keeps its fixed title and hint, so B's name does not appear there.
  const Case cases[] = {
      {"empty ranking",
       {},
       {{"虚位以待", "消费满1000元宝可上榜", false},
        {"虚位以待", "消费满500元宝可上榜", false},
        {"虚位以待", "消费满200元宝可上榜", false},
        {"第4名及以后", "消费满100元宝可上榜", false}}},
      {"A at 2, B at 4",
       {E("A", 600), E("B", 150)},
       {{"虚位以待", "消费满1000元宝可上榜", false},
        {"A", "", true},
        {"虚位以待", "消费满200元宝可上榜", false},
        {"第4名及以后", "消费满100元宝可上榜", false}}},
      {"A moved up: rank 2 vacant again, not A's",
       {E("A", 1200), E("B", 150)},
       {{"A", "", true},
        {"虚位以待", "消费满500元宝可上榜", false},
        {"虚位以待", "消费满200元宝可上榜", false},
        {"第4名及以后", "消费满100元宝可上榜", false}}},
  };
  ConsumeRankRender* page = nullptr;
  for (const Case& c : cases) {
    Store(kView6, T::ConsumeRank, FestivalRankRecord{.paFlag = U, .myReCount = 120, .tRankData = c.entries}, FourRanks());
    // The page is made after the first Store and reused afterwards; a new page per case would not
    // test the redraw.
    if (!page) page = Consume();
    else Redeliver(*page);
    const std::vector<Shown> got = Ranks(page);
    ASSERT_EQ(got.size(), 4u) << c.what;
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(got[k].name, c.ranks[k].name) << c.what << ", rank " << k + 1;
      EXPECT_EQ(got[k].hint, c.ranks[k].hint) << c.what << ", rank " << k + 1;
      EXPECT_EQ(got[k].badge, c.ranks[k].badge) << c.what << ", rank " << k + 1;
    }
  }
  // The head of a held first place is the holder's default head (job 1, sex 0 when missing).
  EXPECT_EQ(Find<ImageView>(page->GetNodeList(), "img_head")->getTexturePath(), AvatarManager::GetDefAvatar(1, true, 0));
  // Item 1 of the list is rank 2, hence the picture rank_002.
  EXPECT_EQ(Find<ImageView>(page->GetRankList()->GetItemAt(1)->node_t_list, "img_rank_bg")->getTexturePath(),
            ResPath::GetFGiftSend("rank_002"));
  EXPECT_EQ(page->GetFirstAwards()->GetCount(), 3);
  EXPECT_EQ(page->GetFourAwards()->GetCount(), 1);
}

// The own rank is the position in the server's list, not the rank row that the total reaches: 150
// only reaches row 4, yet second in the list shows 2. It becomes 0 below a total of 100, beyond
// the four rows, or when the name is absent.
TEST_F(RankPages, OwnRankIsThePlaceInTheServersListFromTheRankedTotal) {
  struct Case {
    const char* what;
    int64_t own_total;
    std::vector<FestivalRankEntry> entries;
    int rank;
    const char* shown;
  };
  const Case cases[] = {
      {"second in the list", 150, {E("A", 600), E("me", 150)}, 2, "2"},
      {"below the ranked total though listed", 99, {E("A", 600), E("me", 99)}, 0, "未上榜"},
      {"beyond the rank rows", 120, {E("A", 900), E("B", 800), E("C", 700), E("D", 600), E("me", 120)}, 0, "未上榜"},
      {"not listed", 500, {E("A", 600)}, 0, "未上榜"},
  };
  // The own entry is recognised by the main role's name, so this is set before any record is
  // built.
  GameVoManager::Instance->GetMainRoleVo().name = "me";
  for (const Case& c : cases) {
    Store(kView6, T::ConsumeRank, FestivalRankRecord{.paFlag = U, .myReCount = c.own_total, .tRankData = c.entries}, FourRanks());
    ConsumeRankRender* page = Consume();
    EXPECT_EQ(page->GetRecord()->nMyRankNum, c.rank) << c.what;
    EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_my_consume")), c.shown) << c.what;
    EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_consume_curConsume")), std::to_string(c.own_total)) << c.what;
  }
}

// Takes one page through the reward's three states: out of reach, claimable and claimed. The dot
// is read right after each Store, but the page changes only when Redeliver hands it the new
// record.
TEST_F(RankPages, TheParticipationRewardClaimsOnceAndOtherwiseShowsItsTip) {
  // Below the participation threshold: no highlight; a tap opens the tip and sends nothing.
  Store(kView6, T::ConsumeRank, FestivalRankRecord{.paFlag = U, .myReCount = 40}, FourRanks());
  EXPECT_EQ(Dot(kView6, T::ConsumeRank), 0);
  ConsumeRankRender* page = Consume();
  EXPECT_EQ(page->GetHighlight(), nullptr);
  EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_neetConsume")), "消费满50元宝可参与");
  // The handler is called directly here, while the claimable state below goes through a tap on the
  // button, so both ways in are covered.
  page->OnClickgetChargeReward();
  EXPECT_TRUE(Requests(msg_type::CSGoodGiftReq).empty());
  ASSERT_EQ(tips_opened_.size(), 1u);
  EXPECT_EQ(tips_opened_[0].second, EquipTip::FROM_NORMAL);

  // Reached: the highlight (effect 30) glows on the cell; a tap on the button claims (1, 1).
  Store(kView6, T::ConsumeRank, FestivalRankRecord{.paFlag = U, .myReCount = 50}, FourRanks());
  EXPECT_EQ(Dot(kView6, T::ConsumeRank), 1);
  Redeliver(*page);
  ASSERT_NE(page->GetHighlight(), nullptr);
  EXPECT_EQ(page->GetHighlight()->GetSheet(), ResPath::GetEffectUiAnimPath(30).path);
  TapNode(Find(page->GetNodeList(), "btn_consume_oreward"));
  // The sink has not been cleared since the test began, so finding exactly one request also
  // confirms that the first tap sent none.
  EXPECT_EQ(Requests(msg_type::CSGoodGiftReq), (std::vector<Sent>{{3, 1, 1}})) << "consumeRankType 3";
  // Still one tip, so a claim does not open the tip as well.
  EXPECT_EQ(tips_opened_.size(), 1u);

  // Claimed: the highlight goes, the received mark stays, the dot goes out, a tap shows the tip.
  Store(kView6, T::ConsumeRank, FestivalRankRecord{.paFlag = A, .myReCount = 50}, FourRanks());
  EXPECT_EQ(Dot(kView6, T::ConsumeRank), 0);
  Redeliver(*page);
  EXPECT_EQ(page->GetHighlight(), nullptr);
  ASSERT_NE(page->GetReceivedMark(), nullptr);
  EXPECT_TRUE(page->GetReceivedMark()->isVisible());
  Redeliver(*page);
  // The second redraw in the claimed state must keep using the mark already on the cell.
  EXPECT_EQ(page->GetRewardCell()->GetView()->getChildByName("img_received"), page->GetReceivedMark()) << "put on once";
  // The earlier claim is still in the sink and would be counted again without this.
  sink().ClearSent();
  page->OnClickgetChargeReward();
  EXPECT_TRUE(Requests(msg_type::CSGoodGiftReq).empty());
  EXPECT_EQ(tips_opened_.size(), 2u);
}

// A player's name reaches a rich text widget, where button markup would turn into a button if it
// were parsed. The totals 2000 and 600 put the same name at ranks 1 and 2, which covers the page's
// own widget and a list row.
TEST_F(RankPages, AnotherPlayersMarkupShowsAsPlainText) {
  const std::string crafted = "{btn;1;领奖;1;1}";
  Store(kView6, T::ConsumeRank, FestivalRankRecord{.paFlag = U, .myReCount = 0, .tRankData = {E(crafted.c_str(), 2000), E(crafted.c_str(), 600)}},
        FourRanks());
  ConsumeRankRender* page = Consume();
  RunFrames(5);
  for (const RichText* rich : {Find<RichText>(page->GetNodeList(), "rich_first_name"),
                               Find<RichText>(page->GetRankList()->GetItemAt(1)->node_t_list, "rich_rank_name")}) {
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(Plain(rich), crafted);
    // Matching text alone would not prove it, as a button has a text too, so the type of every
    // element is checked.
    for (const RichElement& e : rich->getElements()) EXPECT_EQ(e.type, RichElement::Type::Text) << "no button is made";
  }
}

// Runs the recharge ranking through the same steps and pins where it differs from the consumption
// one: the server supplies the own rank, the participation grade decides whether it counts, and a
// link leads to the store.
TEST_F(RankPages, TheRechargeTwinReadsItsOwnFieldsTextsAndRoute) {
  // The recording window exists before the link is tapped, so that the request to open it is
  // caught.
  auto vip = std::make_unique<RecordingWindow>(ViewName::Vip);
  RechargeRankConfig cfg{{{800, Awards(2)}, {400, Awards(1)}, {200, Awards(1)}, {100, Awards(1)}}, {60, Awards(1, 600)}};
  struct Case {
    int64_t own;
    int server_rank;
    int rank;
    int dot;
  };
  // With a grade of 60, a total of 70 keeps the server's rank 3 and lights the dot, while 59 gives
  // rank 0 and no dot. The list holds only A, so the 3 cannot come from a position in it.
  for (const Case& c : {Case{70, 3, 3, 1}, Case{59, 3, 0, 0}}) {
    Store(kView28, T::TotalRechargeRank,
          FestivalRankRecord{.paFlag = U, .myReCount = c.own, .myRankNum = c.server_rank, .tRankData = {E("A", 500)}}, cfg);
    EXPECT_EQ(Dot(kView28, T::TotalRechargeRank), c.dot) << c.own;
    auto* page = Make<TotalRechargeRankRender>(kView28, T::TotalRechargeRank, "common_activity_ui_cfg", 13);
    EXPECT_EQ(page->GetRecord()->nMyRankNum, c.rank) << "the server's rank, 0 below the participation grade";
    const std::vector<Shown> got = Ranks(page);
    EXPECT_EQ(got[0].hint, "充值满800元宝可上榜");
    EXPECT_EQ(got[1].name, "A") << "500 reaches rank 2";
    EXPECT_EQ(got[3].hint, "充值满100元宝可上榜");
    EXPECT_EQ(Plain(Find<RichText>(page->GetNodeList(), "rich_neetConsume")), "充值满60元宝可参与");
    ASSERT_NE(page->GetPayLink(), nullptr);
    EXPECT_EQ(Plain(page->GetPayLink()), "前往充值");
  }
  // The link opens the recharge store; no host view maps the ranking to a request, so a claim
  // sends nothing.
  Store(kView28, T::TotalRechargeRank, FestivalRankRecord{.paFlag = U, .myReCount = 70, .tRankData = {}}, cfg);
  // The first page made in the loop is reused; pages_ holds base pointers, hence the cast.
  auto* page = dynamic_cast<TotalRechargeRankRender*>(pages_.front().get());
  Redeliver(*page);
  // Asserts that the reward could be claimed, so the empty sink below is due to the missing
  // request route and not to the flag or the total.
  ASSERT_TRUE(festival_ranks::PartakeClaimable(*page->GetRecord()));
  sink().ClearSent();
  page->OnClickgetChargeReward();
  // Looks at the whole sink and not at one request class, so a message of any type would fail
  // here.
  EXPECT_TRUE(sink().sent().empty());
  TapNode(page->GetPayLink());
  EXPECT_TRUE(vip->IsOpen());
}

}  // namespace
