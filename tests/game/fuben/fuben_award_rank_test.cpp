// The shared ranking and reward dialog: its tabs, the row kind and header by ranking view, the
// player's reward row and rank line, the threshold backgrounds and reached marks, the server tag
// of a score row's name, and a rank message that refreshes the open dialog.
#include "fuben_stage_host.h"

#include "base/format.h"

#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_view/common_award_rank_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/fuben_rank_msg.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace fuben_stage;
using RV = CommonAwardRankView;

// Checks the shared ranking dialog in two ways: the first two tests call its static row rules
// directly, without a stage, and the rest open the real dialog and read its widgets. In the staged
// tests the ranking or the side-panel record is put in place first, then the dialog is opened at a
// ranking view and tab, and the header, rows and player lines are compared. The fixture supplies a
// reward table for its whole life, and its lookup helpers return null or a marker text when a
// widget is missing. The ranking view is static state of the dialog class and outlives a close.
TEST(AwardRankRows, TheServerTagGoesUpToTheFirstTagOnly) {
  struct Case {
    const char* name;
    const char* shown;
  };
  // The cut falls after the first closing tag, so a second tag in the name survives: the name with
  // two tags keeps its second one. A name that is nothing but the tag becomes empty, and one
  // without the closing bracket is left whole.
  for (const Case& k : {Case{"1区]玩家", "玩家"}, Case{"玩家", "玩家"}, Case{"12区]甲区]乙", "甲区]乙"}, Case{"区]", ""},
                        Case{"区", "区"}})
    EXPECT_EQ(RV::StripServerTag(k.name), k.shown) << k.name;
}

TEST(AwardRankRows, HeadersAndRowKindsFollowTheView) {
  struct Case {
    int view;
    RV::Tab1Header header;
    const char* row_layout;
  };
  const Case cases[] = {
      {RV::WorldBoss, {"title_2", "024", "shadishu", "layer_title"}, "ph_alone_rank"},
      {RV::GuildSpeed, {"024", "024", "shadishu", "layer_title"}, "ph_alone_rank"},
      {RV::HuangChengZhengBa, {"title_2", "024", "shadishu", "layer_title_4"}, "ph_alone_rank_2"},
      {RV::AncientCreatorBattle, {"title_2", "title_3", "shadishu", "layer_title_4"}, "ph_alone_rank_2"},
      {RV::XuYuanHurtRank, {"title_2", "tit_rankinglist_1", "title_7", "layer_title_4"}, "ph_alone_rank_5"},
      {RV::TianYuLordsGuildRank, {"024", "title_4", "title_5", "layer_title_3"}, "ph_alone_rank_4"},
      {RV::TianYuLordsPersonRank, {"title_2", "title_4", "title_5", "layer_title_3"}, "ph_alone_rank_4"},
      {RV::SkyCityInfo, {"title_2", "024", "shadishu", "layer_title"}, "ph_alone_rank"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.view);
    const RV::Tab1Header h = RV::Tab1HeaderOf(k.view);
    // The header fields are C strings, so they are compared by content; a plain equality would
    // compare addresses.
    EXPECT_STREQ(h.rank_2, k.header.rank_2);
    EXPECT_STREQ(h.rank_3, k.header.rank_3);
    EXPECT_STREQ(h.rank_4, k.header.rank_4);
    EXPECT_STREQ(h.title_layer, k.header.title_layer);
    EXPECT_STREQ(RV::Tab1RowLayout(k.view), k.row_layout);
  }
}

// Five thresholds in steps of 100, each with a single reward. The threshold test relies on that
// spacing, because it works out a row's label as its place times 100.
CrossExpeditionTable Creator() {
  CrossExpeditionTable t;
  for (int p : {100, 200, 300, 400, 500}) t.GenesisCfg.pointAwardCfg.push_back({p, {{0, 1077, 1}}});
  return t;
}

// Opens the dialog on a stage with the creator-battle thresholds installed and finds widgets by
// tab or by row. Tests for other rankings may put a further scoped table over this one.
class AwardRank : public FubenStage {
 protected:
  AwardRank() : creator_(CrossExpeditionConfig, Creator()) {}
  RV& view() { return *fuben_->common_award_rank_view; }
  void OpenAt(int rank_view, std::optional<int> tab = std::nullopt) {
    fuben_->OpenAwardRank(rank_view, tab);
    // Without a tab the wait is for the first one, which is also what the dialog is expected to
    // choose.
    const int want = tab.value_or(TabIndex::common_rank_1);
    // The tab index changes before its list needs to exist, so both are awaited. A failed
    // assertion in a helper leaves just the helper: the test body goes on, and its later lookups
    // may then fail as a result.
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == want && view().GetList(want) != nullptr; }, 5));
    RunFrames(2);
  }
  Node* TabW(int tab, const std::string& name) {
    static const char* roots[] = {"layout_total_rank_1", "layout_total_rank_2", "layout_total_rank_3"};
    // Tabs count from 1 and the array from 0. The layout name goes in front because the tabs share
    // widget names such as the rank line; a tab outside 1 to 3 would read past the array.
    return view().GetWidget(std::string(roots[tab - 1]) + "." + name);
  }
  static Node* RowW(BaseRender* r, const char* name) {
    auto it = r->node_t_list.find(name);
    // A missing widget gives null and does not fail by itself. The text helpers turn null into a
    // marker, while a caller that asks for visibility needs the widget to be there.
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  static std::string LabelOf(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    // The marker differs from an empty string, so a missing or wrong widget shows up in the
    // failure message instead of passing as an empty label.
    return l ? l->getString() : "<no label>";
  }
  // The texts of the small cells' count labels under a node.
  static void CountTexts(Node* n, std::vector<std::string>& out) {
    if (!n) return;
    for (const auto& c : n->getChildren()) {
      if (auto* rich = dynamic_cast<RichText*>(c.get())) {
        // A drawn count is split into coloured pieces, so the pieces are joined before the slash
        // is looked for. With 0 owned and 2 needed the pieces join to "0/2"; texts without a slash
        // are other labels and are skipped.
        std::string t;
        for (const RichElement& e : rich->getElements()) t += e.text;
        if (t.find('/') != std::string::npos) out.push_back(t);
      }
      // The cells sit at a depth that depends on the layout, so the search goes down through the
      // whole subtree, whether or not the child itself matched.
      CountTexts(c.get(), out);
    }
  }
  static std::string ImageOf(Node* n) {
    auto* i = dynamic_cast<ImageView*>(n);
    return i ? i->getTexturePath() : "<no image>";
  }
  void CreatorRanks(std::vector<MsgCreatorBattleRankRow> rows) {
    sink().Inject(SCCreatorBattleRankInfo{std::move(rows)});
    Step(kFrameSeconds);
    RunFrames(2);
  }
  ScopedTable<TableGlobal<CrossExpeditionTable>, CrossExpeditionTable> creator_;
};

TEST_F(AwardRank, OpensAtTheFirstTabWhenNoneIsGivenAndKeepsTheViewBetweenOpenings) {
  OpenAt(RV::XuYuanHurtRank);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::common_rank_1);
  view().Close();
  // Called without a value while the dialog is closed: the stored view has to survive both the
  // close and this call.
  RV::SetData();
  EXPECT_EQ(RV::CurView(), RV::XuYuanHurtRank) << "no value keeps the previous view";
  // Not ranked in the wish ranking: the place reads as the not-ranked text.
  OpenAt(RV::XuYuanHurtRank);
  EXPECT_TRUE(TabW(1, "layer_my_rank")->isVisible());
  EXPECT_FALSE(TabW(1, "my_reward")->isVisible());
  EXPECT_EQ(LabelOf(TabW(1, "lbl_rank_index")), "未上榜");
  EXPECT_TRUE(TabW(1, "layer_title_4")->isVisible());
  EXPECT_FALSE(TabW(1, "layer_title")->isVisible());
  EXPECT_EQ(ImageOf(TabW(1, "rank_3")), ResPath::GetFButtonImg("tit_rankinglist_1"));
  // The header image is set in both title layers, though just one of them is visible for this
  // view. The hidden layer is checked too, so that the value does not depend on which layer shows.
  EXPECT_EQ(ImageOf(TabW(1, "layer_title_4_rank_3")), ResPath::GetFButtonImg("tit_rankinglist_1"));
}

TEST_F(AwardRank, TheCreatorBattleListsNamesWithCampsAndARankMessageRefreshesIt) {
  // A row is name, camp, kills and points. The third player has 0 kills and is left out, and the
  // second with 9 kills comes before the first with 5, which is not the order of the message.
  CreatorRanks({{"甲", 1, 5, 100}, {"乙", 2, 9, 200}, {"丙", 1, 0, 50}});
  OpenAt(RV::AncientCreatorBattle);
  EXPECT_FALSE(TabW(1, "my_reward")->isVisible());
  EXPECT_FALSE(TabW(1, "layer_my_rank")->isVisible());
  ListView* list = view().GetList(1);
  ASSERT_EQ(list->GetCount(), 2) << "only those with kills, most first";
  BaseRender* first = list->GetItemAt(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LabelOf(RowW(first, "name")), "乙");
  EXPECT_EQ(LabelOf(RowW(first, "guild_name")), Language::Instance->Text("Fuben", "CreatorCamp2"));
  EXPECT_EQ(LabelOf(RowW(first, "lab_kill_num")), "9");
  // The first place is drawn as an image and the text place is hidden; the two widgets exclude
  // each other.
  EXPECT_TRUE(RowW(first, "img_rank_num")->isVisible());
  EXPECT_FALSE(RowW(first, "lbl_rank")->isVisible());

  // The third player now has 1 kill and so enters the list. The dialog is not reopened, and the
  // same list pointer is read again.
  CreatorRanks({{"甲", 1, 5, 100}, {"乙", 2, 9, 200}, {"丙", 1, 1, 50}});
  EXPECT_EQ(list->GetCount(), 3) << "the open dialog follows the message";
}

TEST_F(AwardRank, ThresholdRowsTakeTheirBackgroundsByPlaceAndMarkWhatIsReached) {
  // The creator battle's points are the panel record's seventh param: exactly the second threshold.
  auto record = std::make_shared<CommonLeftViewData>();
  record->viewType = ViewType::NvWaCreatorInfo;
  // With 200 points the rows for 100 and 200 count as reached and the one for 300 does not: the
  // comparison includes equality.
  record->params = {0, 0, 0, 0, 0, 0, 200};
  data().SetCommonLeftViewData(record);
  OpenAt(RV::AncientCreatorBattle, TabIndex::common_rank_2);
  ListView* list = view().GetList(2);
  ASSERT_EQ(list->GetCount(), 5);
  struct Case {
    int place;
    const char* bg;  // nullptr: none shown
    bool reached;
  };
  // The backgrounds go 1, 2, 3 and then 1 again for the fourth place, while the fifth has none.
  // The image path is therefore compared just where a background is expected.
  for (const Case& k : {Case{1, "rankinglist_1", true}, Case{2, "rankinglist_2", true}, Case{3, "rankinglist_3", false},
                        Case{4, "rankinglist_1", false}, Case{5, nullptr, false}}) {
    SCOPED_TRACE(k.place);
    BaseRender* row = list->GetItemAt(k.place);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RowW(row, "img_bg")->isVisible(), k.bg != nullptr);
    if (k.bg) {
      EXPECT_EQ(ImageOf(RowW(row, "img_bg")), ResPath::GetFCommon(k.bg));
    }
    EXPECT_EQ(RowW(row, "img_complete")->isVisible(), k.reached);
    EXPECT_EQ(LabelOf(RowW(row, "lbl_label")), FormatText("积分达到%d", k.place * 100));
  }
  // The creator battle hides the player's reward list and shows the points line.
  EXPECT_FALSE(view().GetMyRewardList(2)->GetView()->isVisible());
  // The points line is built from several rich-text pieces, and just their joined text can be
  // compared as a sentence.
  std::string line;
  for (const RichElement& e : dynamic_cast<RichText*>(TabW(2, "my_rank"))->getElements()) line += e.text;
  EXPECT_EQ(line, "我的积分：200");
}

TEST_F(AwardRank, ScoreRowsShowTheNameWithoutItsTagThePointsAndSmallRewardCells) {
  // The table is a copy of the fixture's with the personal rewards added, so the thresholds stay
  // available while this one is installed. The reward row runs from place 1 to place 3 and gives 2
  // of the item.
  CrossExpeditionTable t = Creator();
  t.HeavenLordConfig.PersonRankAwards.push_back({1, 3, {{0, 1077, 2}}});
  ScopedTable lords(CrossExpeditionConfig, t);
  // The second row has an empty name, which the dialog shows as a vacant place instead of a blank
  // label. The first carries a server tag that must not appear in the row.
  sink().Inject(SCTianYuLordsRankInfo{1, {0, 0}, {{"1区]玩家", 80}, {"", 60}}});
  Step(kFrameSeconds);
  OpenAt(RV::TianYuLordsPersonRank);
  ListView* list = view().GetList(1);
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(LabelOf(RowW(list->GetItemAt(1), "name")), "玩家");
  EXPECT_EQ(LabelOf(RowW(list->GetItemAt(1), "lbl_point")), "80");
  EXPECT_EQ(LabelOf(RowW(list->GetItemAt(2), "name")), "虚位以待");
  EXPECT_TRUE(TabW(1, "layer_title_3")->isVisible());
  EXPECT_EQ(LabelOf(TabW(1, "lbl_rank_index")), "未上榜");
  // The place's rewards in the shared small cell: the bag count (none here, so red), a slash
  // and the count.
  std::vector<std::string> counts;
  CountTexts(list->GetItemAt(1)->GetView(), counts);
  // Exactly one text is expected: the first place has one reward, and no other text in the row
  // contains a slash.
  EXPECT_EQ(counts, std::vector<std::string>{"0/2"});
  // This is the markup before parsing, in which the owned count carries the colour; the drawn text
  // above has lost it.
  EXPECT_EQ(CommonSmallCell::CountText(0, 2), "{wordcolor;FF0000;0}/2");
}

TEST_F(AwardRank, AThresholdViewAtTheRankTabShowsBothThePlayersRewardRowAndItsRankLine) {
  auto record = std::make_shared<CommonLeftViewData>();
  record->viewType = ViewType::XiLingHuanJing;
  // The single param is the player's own count and comes back as 70 in the rank line, although no
  // ranking has arrived and the place reads as not ranked.
  record->params = {70};
  data().SetCommonLeftViewData(record);
  OpenAt(RV::XiLingHuanJing);
  EXPECT_TRUE(TabW(1, "my_reward")->isVisible());
  EXPECT_TRUE(TabW(1, "layer_my_rank")->isVisible());
  EXPECT_EQ(LabelOf(TabW(1, "lbl_rank_index")), "未上榜");
  EXPECT_EQ(LabelOf(TabW(1, "lbl_my_kill_num")), "70");
  // The reward row is visible but empty: showing it depends on the view, and filling it on the
  // player's place.
  EXPECT_EQ(view().GetMyRewardList(1)->GetCount(), 0) << "the place has no rewards";
  // The world boss shows the reward row and no rank line.
  view().Close();
  OpenAt(RV::WorldBoss);
  EXPECT_TRUE(TabW(1, "my_reward")->isVisible());
  EXPECT_FALSE(TabW(1, "layer_my_rank")->isVisible());
}

}  // namespace
