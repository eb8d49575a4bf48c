// The treasure competition's pages on their shipped layout, fed through the real store: the
// ranking rows naming the server's entries, the target rows' progress, order, claims and red dot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/festival_compete_pages.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "runtime/ui/xui.h"

namespace {

// A stored flag and a shown state can differ: a row stored as U shows as C once the total reaches
// its target, so the target tests store U and expect C.
constexpr int U = GameEnum::SERVER_UNRECEIVED;
constexpr int C = GameEnum::SERVER_CANRECEIVED;
constexpr int A = GameEnum::SERVER_ALREADYRECEIVED;

// The ids run from 23 upwards so no two awards of a list are alike, and n alone decides how many
// award cells a row has to show.
std::vector<AwardEntry> Awards(int n) {
  std::vector<AwardEntry> out;
  for (int k = 0; k < n; ++k) out.push_back(AwardEntry{.type = 0, .id = 23 + k, .count = 1});
  return out;
}

// The threshold falls by 50 a rank, from 950 at rank 1 to 500 at rank 10, so each row's tip
// differs and a row drawn with a neighbour's config is noticed.
CompeteRankConfig TenRanks() {
  CompeteRankConfig c;
  for (int k = 1; k <= 10; ++k) c.push_back({k, 1000 - 50 * k, Awards(2)});
  return c;
}

// A test fills the store first, then builds the page from it and reads the rows through the
// helpers, which also run the frames the list needs to make them. After a later Store the open
// page is given the new record with Redeliver.
class CompetePages : public FestivalPageFixture {
 protected:
  const std::string kView27 = ViewName::CommonNewActivityView27;

  CommonTzRender* Page(int type) {
    // All four kinds are built from the same table and layout arguments; the page type alone
    // decides between ranking and target looks.
    return Make<CommonTzRender>(kView27, type, festival_rank_ui::kTable, festival_rank_ui::kCompete);
  }
  // The rows in view (a short list shows all of them), made one a frame.
  std::vector<TzItemRender*> Rows(CommonTzRender* page) {
    ListView* list = page->GetList();
    // One frame for each row and two to spare; without a list a single frame still runs and the
    // result is empty.
    RunFrames(list ? list->GetCount() + 2 : 1);
    std::vector<TzItemRender*> out;
    // List places count from 1. A place with no row, or a row of another class, goes in as null,
    // so the result's size always equals the list's count.
    for (int k = 1; list && k <= list->GetCount(); ++k) out.push_back(dynamic_cast<TzItemRender*>(list->GetItemAt(k)));
    return out;
  }
  // Row k scrolled into view.
  TzItemRender* RowAt(CommonTzRender* page, int k) {
    // The list must exist here, unlike in Rows. The ranking test uses this helper because its ten
    // rows need not all be in view at once.
    ListView* list = page->GetList();
    list->JumpToIndex(k);
    list->Refresh();
    RunFrames(3);
    return dynamic_cast<TzItemRender*>(list->GetItemAt(k));
  }
  // A missing label yields a text that no expectation asks for, so the check fails with a readable
  // message instead of a crash.
  static std::string LabelText(const XuiNodeList& nodes, const char* name) {
    auto* l = Find<Label>(nodes, name);
    return l ? l->getString() : "<no label>";
  }
  // A node that is not in the layout counts as hidden, so a false result does not prove that the
  // node exists.
  static bool Shown(const XuiNodeList& nodes, const char* name) {
    Node* n = Find(nodes, name);
    return n && n->isVisible();
  }
};

TEST_F(CompetePages, APlayersNameIsPlainTextInARichTextAndWholeInALabel) {
  // The name holds two kinds of markup, a button and a coloured word, so parsing either of them
  // would change the elements or the text.
  const std::string crafted = "{btn;1;领奖;1;1}{wordcolor;ff0000;x}";
  auto rich = RichText::create();
  SetPlayerName(rich.get(), crafted, 18);
  EXPECT_EQ(Plain(rich.get()), crafted);
  // The joined text alone would not tell a button carrying the same words from plain text, so each
  // element's type is checked as well.
  for (const RichElement& e : rich->getElements()) EXPECT_EQ(e.type, RichElement::Type::Text) << "no button is made";
  auto label = Label::create();
  SetPlayerName(label.get(), crafted);
  EXPECT_EQ(label->getString(), crafted);
  SetPlayerName(nullptr, crafted);  // no node: nothing happens
}

TEST_F(CompetePages, BeforeAnyRecordEachKindShowsItsTitleTotalZeroAndNoRows) {
  for (int type : {T::JingJi_sp, T::JingJi_sp_tz, T::JingJi_mj, T::JingJi_mj_tz}) {
    // This one flag decides the expected title pair: the ranking kinds show title 1 and hide title
    // 2, the target kinds the reverse.
    const bool ranking = type == T::JingJi_sp || type == T::JingJi_mj;
    CommonTzRender* page = Page(type);
    ASSERT_NE(page->GetList(), nullptr) << type;
    EXPECT_EQ(page->GetList()->GetCount(), 0) << type;
    EXPECT_EQ(LabelText(page->GetNodeList(), "lab_cur_consume"), "当前消费：0") << type;
    EXPECT_EQ(Shown(page->GetNodeList(), "layout_title1"), ranking) << type;
    EXPECT_EQ(Shown(page->GetNodeList(), "title_bg_1"), ranking) << type;
    EXPECT_EQ(Shown(page->GetNodeList(), "layout_title2"), !ranking) << type;
    EXPECT_EQ(Shown(page->GetNodeList(), "title_bg_2"), !ranking) << type;
    EXPECT_EQ(Dot(kView27, type), 0) << type;
  }
}

TEST_F(CompetePages, RankingRowsNameTheServersEntriesByPositionAndShowTheRestAsVacant) {
  // Two entries against ten rows, the second named with markup and the config's totals unheeded.
  FestivalCompeteRankRecord rec{.consumeVal = 1234, .rank = {{"风清扬"}, {"{btn;1;领奖;1;1}"}}};
  Store(kView27, T::JingJi_sp, rec, TenRanks());
  EXPECT_EQ(Dot(kView27, T::JingJi_sp), 0) << "a ranking has no red dot";
  CommonTzRender* page = Page(T::JingJi_sp);
  EXPECT_EQ(LabelText(page->GetNodeList(), "lab_cur_consume"), "当前消费：1234");
  ASSERT_EQ(page->GetList()->GetCount(), 10);
  for (size_t k = 0; k < 10; ++k) {
    const int rank = static_cast<int>(k + 1);
    TzItemRender* row = RowAt(page, rank);
    ASSERT_NE(row, nullptr) << rank;
    const XuiNodeList& n = row->node_t_list;
    EXPECT_TRUE(Shown(n, "layout_content1")) << rank;
    EXPECT_FALSE(Shown(n, "layout_content2")) << rank;
    // Position in the server's list is the rank: k = 0 and k = 1 take the two entries, and k = 2
    // to 9 have none and show the vacant text.
    const std::string want = k == 0 ? "风清扬" : k == 1 ? "{btn;1;领奖;1;1}" : "虚位以待";
    EXPECT_EQ(LabelText(n, "lab_materials_name"), want) << "a label shows a name verbatim; rank " << rank;
    // Ranks 1 to 3 show a picture and hide the number; from rank 4 on it is the other way round.
    EXPECT_EQ(Shown(n, "img_materials_rank"), rank <= 3) << rank;
    EXPECT_EQ(Shown(n, "lab_materials_rank"), rank > 3) << rank;
    if (rank <= 3)
      EXPECT_EQ(Find<ImageView>(n, "img_materials_rank")->getTexturePath(), ResPath::GetFHappyAct("rank_num_" + std::to_string(rank)));
    else
      EXPECT_EQ(LabelText(n, "lab_materials_rank"), std::to_string(rank));
    // The tip comes from the row's config, not from the player's total of 1234: rank 3 reads 1000
    // - 150 = 850.
    EXPECT_EQ(Plain(Find<RichText>(n, "rich_materials_tips")), "饰品消费满" + std::to_string(1000 - 50 * rank));
    EXPECT_EQ(row->GetAwardList()->GetCount(), 2) << rank;
  }
  // A ranking row's (hidden) claim button sends nothing.
  RowAt(page, 1)->OnCLickDrawBtn();
  // The handler was called directly because a hidden button cannot be reached by a tap; the
  // ranking row itself has to refuse.
  EXPECT_TRUE(Requests(msg_type::CSXianbaoReq).empty());
}

TEST_F(CompetePages, TargetRowProgressIsCappedAtTheTargetAndATargetOfZeroShowsAFullBar) {
  struct Case {
    int64_t need, total;
    const char* text;
    float percent;
  };
  // The shown total is capped at the target, so 800 of 500 reads 500/500, while 120 of 500 gives
  // 120 / 500 = 24 percent. A target of zero or below is shown as 0.
  const Case cases[] = {
      {500, 800, "500/500", 100.f},
      {500, 120, "120/500", 24.f},
      {500, 0, "0/500", 0.f},
      {0, 300, "0/0", 100.f},   // no target to make: full, never a division by zero
      {-10, 300, "0/0", 100.f},
  };
  for (const Case& c : cases) {
    // Each case replaces the stored record and config, and a fresh page is then built from them.
    Store(kView27, T::JingJi_sp_tz, FestivalTargetListRecord{.total_recharge = c.total, .flag_list = {U}},
          CompeteTargetConfig{{c.need, Awards(1)}});
    CommonTzRender* page = Page(T::JingJi_sp_tz);
    const auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 1u);
    const XuiNodeList& n = rows[0]->node_t_list;
    EXPECT_TRUE(Shown(n, "layout_content2"));
    EXPECT_FALSE(Shown(n, "layout_content1"));
    EXPECT_EQ(LabelText(n, "lab_cur_progress"), c.text) << c.need << " / " << c.total;
    EXPECT_FLOAT_EQ(Find<LoadingBar>(n, "prog9_progress")->getPercent(), c.percent) << c.need << " / " << c.total;
    // The tip keeps the configured number as it is: for the target of -10 it ends in -10, although
    // the progress label shows 0/0.
    EXPECT_EQ(Plain(Find<RichText>(n, "rich_gift_targe")), "饰品消费满" + std::to_string(c.need));
  }
}

TEST_F(CompetePages, TargetRowsOrderLooksClaimsAndRedDot) {
  // Row 1 claimed, row 2 reached, row 3 not yet.
  Store(kView27, T::JingJi_mj_tz, FestivalTargetListRecord{.total_recharge = 800, .flag_list = {A, U, U}},
        CompeteTargetConfig{{300, Awards(1)}, {800, Awards(2)}, {1500, Awards(3)}});
  // A total of exactly 800 reaches the 800 target, so row 2 can be claimed and lights the dot
  // although its stored flag is still U.
  EXPECT_EQ(Dot(kView27, T::JingJi_mj_tz), 1);
  CommonTzRender* page = Page(T::JingJi_mj_tz);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 3u);
  std::vector<int> order, states;
  for (auto* r : rows) {
    // The index is the row's config place, which stays with the item when sorting moves it to
    // another display place.
    order.push_back(r->GetData().AsObject<CompeteItem>()->index);
    states.push_back(r->GetData().AsObject<CompeteItem>()->nStatus);
  }
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1})) << "claimed last, else by config place";
  EXPECT_EQ(states, (std::vector<int>{C, U, A}));
  struct Look {
    bool shown, enabled, glow, mark;
  };
  // One line for each display place, in the order claimable, not reached, claimed.
  const Look looks[] = {{true, true, true, false}, {true, false, false, false}, {false, false, false, true}};
  for (size_t k = 0; k < rows.size(); ++k) {
    Node* btn = Find(rows[k]->node_t_list, "btn_draw_award");
    EXPECT_EQ(btn->isVisible(), looks[k].shown) << k;
    EXPECT_EQ(dynamic_cast<Button*>(btn)->isEnabled(), looks[k].enabled) << k;
    EXPECT_EQ(XUI::HasButtonEffect(btn), looks[k].glow) << k;
    EXPECT_EQ(Shown(rows[k]->node_t_list, "img_already_draw"), looks[k].mark) << k;
  }

  // A tap on the unmet row's greyed button does nothing; the claimable row sends its config place.
  TapNode(Find(rows[1]->node_t_list, "btn_draw_award"));
  EXPECT_TRUE(Requests(msg_type::CSXianbaoReq).empty());
  TapNode(Find(rows[0]->node_t_list, "btn_draw_award"));
  // The claimable row stands first on screen but sends 2, its place in the config, so sorting
  // never changes which reward is claimed.
  EXPECT_EQ(Requests(msg_type::CSXianbaoReq), (std::vector<Sent>{{4, 2, 0}})) << "MianJiaConsume, config place 2";

  // The server's answer: row 2 claimed too; every reachable target taken, the dot goes out and
  // the claimed rows stand behind the open one.
  Store(kView27, T::JingJi_mj_tz, FestivalTargetListRecord{.total_recharge = 800, .flag_list = {A, A, U}},
        CompeteTargetConfig{{300, Awards(1)}, {800, Awards(2)}, {1500, Awards(3)}});
  // The only unclaimed target is 1500, which a total of 800 does not reach.
  EXPECT_EQ(Dot(kView27, T::JingJi_mj_tz), 0);
  Redeliver(*page);
  rows = Rows(page);
  order.clear();
  for (auto* r : rows) order.push_back(r->GetData().AsObject<CompeteItem>()->index);
  // Claimed rows keep their config order among themselves, so 1 stands before 2.
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
}

}  // namespace
