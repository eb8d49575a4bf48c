// The monster invasion pages on their shipped layouts, fed through the real store: the kill-count
// entries of host view 18, the plain invasion's go button, the count pages' strips and buttons,
// and the transfer teleport that uses one scroll of the first stack only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/client_tables.h"
#include "festival_page_fixture.h"
#include "game/bag/item_data.h"
#include "game/common_new_activity/festival_invasion_pages.h"
#include "game/map/map_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/bag_msg.h"
#include "protocol/festival_msg.h"
#include "protocol/map_msg.h"
#include "runtime/ui/xui.h"

namespace {

// Awards of count 1 with consecutive ids: Awards(3) gives 23, 24 and 25, and n of 0 gives an empty
// list.
std::vector<AwardEntry> Awards(int n, int first_id = 23) {
  std::vector<AwardEntry> out;
  for (int k = 0; k < n; ++k) out.push_back(AwardEntry{.type = 0, .id = first_id + k, .count = 1});
  return out;
}

class InvasionPages : public FestivalPageFixture {
 protected:
  const std::string kView2 = ViewName::CommonNewActivityView2;
  const std::string kView10 = ViewName::CommonNewActivityView10;
  const std::string kView16 = ViewName::CommonNewActivityView16;
  const std::string kView18 = ViewName::CommonNewActivityView18;
  const std::string kView22 = ViewName::CommonNewActivityView22;

  // The client tables are registered before the MapCtrl is made. Windows for views 2, 16 and 18
  // start open so that a test can see a page close them; a test that watches another view makes
  // its own window.
  InvasionPages() {
    RegisterClientTables(registry());
    map_ = std::make_unique<MapCtrl>();
    for (const std::string* v : {&kView2, &kView16, &kView18}) {
      hosts_.push_back(std::make_unique<RecordingWindow>(*v));
      hosts_.back()->SetOpen(true);
    }
  }
  // A view without a window here gets the first one, view 2's. Asking for view 10 or 23 would
  // therefore read the wrong window's state.
  RecordingWindow& Host(const std::string& view) {
    for (auto& h : hosts_)
      if (h->GetViewName() == view) return *h;
    return *hosts_.front();
  }
  // Walks the whole sink, so messages of earlier steps are included. Compare with a running total,
  // or with a count taken just before the step.
  size_t SentOf(uint16_t type) {
    size_t n = 0;
    for (const auto& f : sink().sent()) n += f.type == type ? 1 : 0;
    return n;
  }
  // Same steps as for any festival page, but with the invasion table: make the page, run two
  // frames, then return it for reading.
  template <class Page>
  Page* Page_(const std::string& view, int type, int record) {
    auto* p = Make<Page>(view, type, festival_invasion_ui::kTable, record);
    RunFrames(2);
    return p;
  }

  std::unique_ptr<MapCtrl> map_;
  std::vector<std::unique_ptr<RecordingWindow>> hosts_;
};

TEST_F(InvasionPages, HostView18CountsEntriesByKills) {
  struct Case {
    // In this form `flag` is the number of entries already used and `kills` the kill count they
    // are earned with.
    int32_t flag;
    int64_t kills;
    bool glow;
    bool sends;
    const char* floats;  // the notice, or null
  };
  // Entries earned are the kills divided by needMons, rounded down: 25 kills at 10 each earn 2. A
  // press sends while the used entries are below both that number and the most of 3. With flag 3
  // both tests fail, and the notice for no entries left wins.
  const Case cases[] = {
      {1, 25, true, true, nullptr},         // 2 earned, 1 used
      {2, 25, false, false, "RuneMonsterNoMons"},
      {3, 25, false, false, "RuneMonsterNoTimes"},  // tested first: no entries left
      {0, 50, true, true, nullptr},         // 5 earned past the most: the button still glows
  };
  for (const Case& c : cases) {
    Store(kView18, T::MonsterCome, FestivalMonsterComeRecord{c.flag, c.kills},
          MonsterComeConfig{.showAward = Awards(3), .needMons = 10, .maxMon = 3});
    auto* page = Page_<MonsterComeRender>(kView18, T::MonsterCome, festival_invasion_ui::kMonsterCome);
    ASSERT_TRUE(page->IsKillCountForm());
    EXPECT_EQ(XUI::HasButtonEffect(Find(page->GetNodeList(), "btn_goto")), c.glow) << c.flag << "/" << c.kills;
    EXPECT_TRUE(Find(page->GetNodeList(), "rich_monster_desc")->isVisible());
    const std::string desc = Plain(Find<RichText>(page->GetNodeList(), "rich_monster_desc"));
    EXPECT_NE(desc.find(std::to_string(c.kills)), std::string::npos) << desc;
    // The second line counts down from the most, not from what was earned: with flag 1 it shows 2,
    // although 25 kills leave just one earned entry to use.
    EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rich_monster_desc_2")).find(std::to_string(3 - c.flag)),
              std::string::npos);
    // The fixture makes this window once and an entry closes it, so it is opened again before each
    // press. Otherwise the second case would find it shut by the first.
    Host(kView18).SetOpen(true);
    const size_t before = Requests(msg_type::CSHuaShenActReq).size();
    page->OnClickMonsterGotoBtn();
    EXPECT_EQ(Requests(msg_type::CSHuaShenActReq).size(), before + (c.sends ? 1 : 0)) << c.flag << "/" << c.kills;
    EXPECT_EQ(Host(kView18).IsOpen(), !c.sends) << "an entry closes the window";
    EXPECT_EQ(SentOf(msg_type::CSCommonTelePort), 0u) << "the entry form never teleports";
  }
  // The store still holds the last case, flag 0 with 50 kills. Its button glowed above while the
  // dot is 0, so button and dot follow different rules and must not be merged.
  EXPECT_EQ(Dot(kView18, T::MonsterCome), 0) << "50 kills earn more entries than the most: no dot";
  // A need of 0 has to be caught before the division; 30 kills then earn nothing.
  EXPECT_EQ(MonsterComeRender::EntriesEarned({.nKillCount = 30, .nNeedMons = 0}), 0) << "no kills per entry";
}

TEST_F(InvasionPages, ThePlainInvasionTeleportsClearsItsDotAndCloses) {
  // View 16: the quick transmission's row 15 at once, with no dialog.
  Store(kView16, T::MonsterCome, FestivalMonsterComeRecord{1, std::nullopt}, MonsterComeConfig{.showAward = Awards(2)});
  // In the plain form the record's first field says whether the invasion is open: 1 lets the
  // button go, and 0 further down gives the notice only.
  auto* page = Page_<MonsterComeRender>(kView16, T::MonsterCome, festival_invasion_ui::kMonsterCome);
  EXPECT_TRUE(XUI::HasButtonEffect(Find(page->GetNodeList(), "btn_goto")));
  EXPECT_FALSE(Find(page->GetNodeList(), "rich_monster_desc")->isVisible());
  page->OnClickMonsterGotoBtn();
  EXPECT_EQ(SentOf(msg_type::CSCommonTelePort), 1u);
  EXPECT_FALSE(Host(kView16).IsOpen());
  EXPECT_EQ(Dot(kView16, T::MonsterCome), 0);

  // View 2 without the transfer scroll: the notice, the dot cleared, the window closed.
  Store(kView2, T::MonsterCome, FestivalMonsterComeRecord{1, std::nullopt}, MonsterComeConfig{.showAward = Awards(2)});
  auto* mid = Page_<MonsterComeRender>(kView2, T::MonsterCome, festival_invasion_ui::kMonsterCome);
  mid->OnClickMonsterGotoBtn();
  // This test puts no scroll in the bag, so no use request may go out, yet the window closes all
  // the same.
  EXPECT_EQ(SentOf(msg_type::CSUseItemReq), 0u);
  EXPECT_FALSE(Host(kView2).IsOpen());

  // Not open: the notice only.
  Host(kView16).SetOpen(true);
  Store(kView16, T::MonsterCome, FestivalMonsterComeRecord{0, std::nullopt}, MonsterComeConfig{});
  auto* shut = Page_<MonsterComeRender>(kView16, T::MonsterCome, festival_invasion_ui::kMonsterCome);
  shut->OnClickMonsterGotoBtn();
  // Still the one teleport of the first press. The window was opened again before this press, so
  // finding it open below shows that a shut invasion leaves it alone.
  EXPECT_EQ(SentOf(msg_type::CSCommonTelePort), 1u);
  EXPECT_TRUE(Host(kView16).IsOpen());
}

TEST_F(InvasionPages, TheTransferTeleportUsesOneScrollOfTheFirstStack) {
  // The second argument chooses the list: true reads the second one, where row 1 names the scroll,
  // and row 25 read with false names the same item. A row that does not exist, such as 99, gives
  // null.
  const QuickTransmissionRow* row = InvasionTransmitRow(1, true);
  ASSERT_NE(row, nullptr);
  ASSERT_GT(row->user_item_id, 0) << "row 1 of the second list names the transfer scroll";
  EXPECT_EQ(row->npc_id, 10) << "and keeps its NPC";
  ASSERT_NE(InvasionTransmitRow(25, false), nullptr);
  EXPECT_EQ(InvasionTransmitRow(25, false)->user_item_id, row->user_item_id);
  EXPECT_EQ(InvasionTransmitRow(99, false), nullptr);
  // Three stacks of the scroll: one use, of the first.
  std::unique_ptr<ItemData> own;
  // Makes an ItemData for this test alone when there is none. Instance is read after this line,
  // since only then is it sure to be set.
  if (!ItemData::Instance) own = std::make_unique<ItemData>();
  ItemData* items = ItemData::Instance;
  std::vector<ItemRecord> stacks;
  // Three stacks of two make six scrolls, so a teleport that went through the stacks, or used up
  // the first one, would send more than one request.
  for (int k = 0; k < 3; ++k) {
    ItemRecord stack;
    stack.item_id = row->user_item_id;
    stack.num = 2;
    stack.series = 9000 + k;
    stacks.push_back(stack);
  }
  items->SetDataList(stacks);
  TransferItemTeleport(row);
  EXPECT_EQ(SentOf(msg_type::CSUseItemReq), 1u);
  // A null row is accepted and does nothing; the count below stays at 1.
  TransferItemTeleport(nullptr);
  EXPECT_EQ(SentOf(msg_type::CSUseItemReq), 1u);
}

TEST_F(InvasionPages, CountPagesCentreTheirStripAndGoOnlyWithACount) {
  // View 10's page has no go button and writes its count into the host's line.
  Store(kView10, T::MonsterComeTwo, FestivalMonsterDustRecord{7}, MonsterSiegeConfig{.clientShowAward = Awards(4)});
  auto* two = Page_<MonsterComeTwoRender>(kView10, T::MonsterComeTwo, festival_invasion_ui::kMonsterComeTwo);
  RunFrames(6);
  EXPECT_FALSE(Find(two->GetNodeList(), "btn_goto")->isVisible());
  EXPECT_NE(HostLine().find("7"), std::string::npos);
  ASSERT_NE(two->GetRewards(), nullptr);
  EXPECT_EQ(two->GetRewards()->GetCount(), 4);
  // The strip takes its width from the number of rewards, here 4 x 76 = 304, which is what lets it
  // be centred.
  EXPECT_FLOAT_EQ(two->GetRewards()->GetView()->getContentSize().width, 304) << "76 a reward";
  // No count: the notice, the window stays.
  Store(kView10, T::MonsterComeTwo, FestivalMonsterDustRecord{0}, MonsterSiegeConfig{});
  // The fixture has no window for view 10, and Host() would hand back view 2's.
  RecordingWindow host10(kView10);
  host10.SetOpen(true);
  // The page was made while the count was 7. Delivering the store's new data to it lets the press
  // below see 0 without building a second page.
  Redeliver(*two);
  two->OnClickMonsterGotoBtn();
  EXPECT_TRUE(host10.IsOpen());
}

TEST_F(InvasionPages, TheFarmPestsAndTheManyMonstersShowTheirCountsAndGo) {
  const std::string kView23 = ViewName::CommonNewActivityView23, kView13 = ViewName::CommonNewActivityView13;
  RecordingWindow host23(kView23);
  host23.SetOpen(true);
  Store(kView23, T::FarmPest, FestivalMonsterDustRecord{3}, MonsterSiegeConfig{.clientShowAward = Awards(2)});
  auto* pests = Page_<MonsterComeThreeRender>(kView23, T::FarmPest, festival_invasion_ui::kFarmPest);
  EXPECT_NE(Plain(Find<RichText>(pests->GetNodeList(), "rich_total_num")).find("3"), std::string::npos);
  pests->OnClickMonsterGotoBtn();
  EXPECT_FALSE(host23.IsOpen()) << "the go button closes the window, scroll or not";
  // The many monsters: the map's quick button (row 1 of the second list teleports to its NPC).
  Store(kView13, T::VeryManyMonster, FestivalMonsterDustRecord{0}, MonsterSiegeConfig{.clinetShow = Awards(3)});
  auto* many = Page_<VeryManyMonsterRender>(kView13, T::VeryManyMonster, festival_invasion_ui::kVeryManyMonster);
  EXPECT_EQ(many->GetRewards()->GetCount(), 3);
  // The pests' press may have sent a teleport already, so the count is taken afresh here.
  const size_t before = SentOf(msg_type::CSCommonTelePort);
  // The stored count is 0. View 10's page stays put with that count, while this page goes
  // regardless.
  many->OnClickGoToBtn();
  EXPECT_EQ(SentOf(msg_type::CSCommonTelePort), before + 1) << "always, no count test";
}

TEST_F(InvasionPages, TheGhostNightClaimsOnceTheKillsReachItsNeed) {
  struct Case {
    int64_t kills, claimed;
    bool claim;
    const char* left;
  };
  // With a need of 100 and a most of 5, 120 kills can claim and show 5 - 5 = 0 left, and 80 kills
  // cannot and show 5 - 1 = 4. The claim goes by the kills alone: it is offered and sent even with
  // 0 left.
  const Case cases[] = {{120, 5, true, "0"}, {80, 1, false, "4"}};
  for (const Case& c : cases) {
    Store(kView22, T::VeryQmlwMonster, FestivalQmlwMonsterRecord{c.kills, 20, c.claimed},
          QmlwMonsterConfig{.awards = Awards(2), .killNum = 100, .maxAward = 5});
    auto* page = Page_<VeryQmlwMonsterRender>(kView22, T::VeryQmlwMonster, festival_invasion_ui::kVeryQmlwMonster);
    EXPECT_EQ(page->IsLq(), c.claim) << c.kills;
    EXPECT_EQ(XUI::HasButtonEffect(Find(page->GetNodeList(), "btn_go_to")), c.claim) << c.kills;
    EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rich_hammer2")).find(c.left), std::string::npos) << c.kills;
    const size_t before = Requests(msg_type::CSHungryGhostFestivalReq).size();
    page->OnClickGoToBtn();
    EXPECT_EQ(Requests(msg_type::CSHungryGhostFestivalReq).size(), before + (c.claim ? 1 : 0)) << c.kills;
  }
  // Without the server's data: counts 0 and the go label.
  data().SetCommonNewActivityTypeData(kView22, T::VeryQmlwMonster, {},
                                      KindValuePtr::Make(QmlwMonsterConfig{.awards = Awards(1), .killNum = 100}));
  // The record is empty and the config is there, so the kills read as 0, below the need of 100,
  // and the page must not offer a claim.
  auto* bare = Page_<VeryQmlwMonsterRender>(kView22, T::VeryQmlwMonster, festival_invasion_ui::kVeryQmlwMonster);
  EXPECT_FALSE(bare->IsLq());
}

}  // namespace
