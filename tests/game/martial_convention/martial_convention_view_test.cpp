// The tournament window over the shipped layouts: its requests, the bracket's geometry (the
// formulas, the mirrored halves, cells that fit their columns), the gold chains step by step and
// the columns they fill, the semi-final, a second-slot winner, refreshes over running chains,
// rounds outside the step formula, the texts of the day and the match button; the round-reward
// window with the player's rank name; and the score shop tab: limits, maxima, the number, the
// purchase and the chosen row kept by its key.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "config/tables/item_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/martial_convention/martial_convention_cell.h"
#include "game/martial_convention/martial_convention_reward_view.h"
#include "game/martial_convention/martial_convention_view.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/myth_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "tournament_host.h"

namespace {

using GoldLine = MartialConventionView::GoldLine;

class TournamentWindow : public TournamentHost {
 protected:
  TournamentWindow() {
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  MartialConventionView& win() { return *tournament().GetView(); }
  void OpenWindow() {
    ViewManager::Instance->Open(ViewName::MartialConventionView);
    ASSERT_TRUE(RunUntil([&] { return win().IsLoadedIndex(TabIndex::martial_convention_sys) && win().GetTabbar(); }));
    RunFrames(2);
  }
  // Round 1 with pair 1 won by its first slot and pair 2 by its second; the rest undecided.
  static SCMartialConventionData RoundOne() {
    auto list = Players();
    list[0].id = kMe;
    Won(list, 1, 1);
    Won(list, 4, 1);
    return Bracket(1, list);
  }
  const MartialConventionSlot* CellSlot(int column, int slot) {
    return win().GetCells()[static_cast<size_t>(column - 1)][static_cast<size_t>(slot - 1)]->GetData().AsObject<MartialConventionSlot>();
  }
  std::string CellText(int column, int slot, const char* widget) {
    auto& cell = *win().GetCells()[static_cast<size_t>(column - 1)][static_cast<size_t>(slot - 1)];
    auto it = cell.node_t_list.find(widget);
    auto* label = it == cell.node_t_list.end() ? nullptr : it->second.as<Label>();
    return label && label->isVisible() ? label->getString() : "";
  }
  const GoldLine& Half(int column, int pair, int half) {
    return win().GetLines()[static_cast<size_t>(column - 1)][static_cast<size_t>(pair - 1)].half[half - 1];
  }
  const GoldLine& Third(int column, int pair) {
    return win().GetLines()[static_cast<size_t>(column - 1)][static_cast<size_t>(pair - 1)].third;
  }
  static size_t Segments(const GoldLine& l) { return l.gold.as<DrawNode>() ? l.gold.as<DrawNode>()->getItemCount() : 99; }
  std::string Text(const char* name) {
    auto* l = dynamic_cast<Label*>(win().GetWidget(name));
    return l ? l->getString() : "";
  }
};

TEST_F(TournamentWindow, TheCellPositionsFollowTheFormulasAndMirror) {
  constexpr float W = 900, w = 64, h = 44;
  const float H = MartialConventionView::ContentHeight(5, h);
  EXPECT_FLOAT_EQ(H, 16 * (h + 30) - 30);
  const auto pos = MartialConventionView::CellPositions(5, W, w, h);
  ASSERT_EQ(pos.size(), 4u);
  const size_t counts[] = {32, 16, 8, 4};
  for (size_t c = 0; c < 4; ++c) ASSERT_EQ(pos[c].size(), counts[c]);
  // Column 1 from the top down, 30 px apart, at 5 px from either edge.
  EXPECT_EQ(pos[0][0], Vec2(5, H - h));
  EXPECT_EQ(pos[0][1], Vec2(5, H - 30 - 2 * h));
  EXPECT_EQ(pos[0][16], Vec2(W - w - 5, H - h));
  // Later columns: 70 px further in, at the mean of their feeders less 15.
  for (size_t c = 1; c < 4; ++c) {
    const size_t n = counts[c];
    for (size_t i = 0; i < n; ++i) {
      const bool left = i < n / 2;
      const size_t j = left ? i : i - n / 2;
      const size_t base = left ? 0 : n;
      const float x = 70 * static_cast<float>(c) + 5;
      EXPECT_FLOAT_EQ(pos[c][i].x, left ? x : W - w - x) << c << "," << i;
      EXPECT_FLOAT_EQ(pos[c][i].y, (pos[c - 1][base + 2 * j].y + pos[c - 1][base + 2 * j + 1].y) / 2 - 15) << c << "," << i;
      EXPECT_FLOAT_EQ(pos[c][i].y, pos[c][left ? i + n / 2 : i - n / 2].y) << "the halves mirror";
    }
  }
  EXPECT_TRUE(MartialConventionView::CellPositions(1, W, w, h).empty());
}

TEST_F(TournamentWindow, TheShippedBracketsCellsFitTheirColumnsAndThePage) {
  OpenWindow();
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_CROSS_ELIMINATE_INFO).size(), 1u) << "the opening asks for the bracket";
  // Every cell's box on the screen: none overlaps another, all inside the page.
  Node* page = win().GetWidget("layout_martial_convention_sys");
  ASSERT_NE(page, nullptr);
  const Vec2 p0 = page->convertToWorldSpace(Vec2(0, 0));
  const Size ps = page->getContentSize();
  std::vector<Rect> boxes;
  for (const auto& column : win().GetCells())
    for (const auto& cell : column) {
      Node* v = cell->GetView();
      ASSERT_NE(v, nullptr);
      const Vec2 o = v->getParent()->convertToWorldSpace(v->getPosition());
      const Size s = v->getContentSize();
      boxes.emplace_back(o.x, o.y, s.width, s.height);
    }
  ASSERT_EQ(boxes.size(), 32u + 16 + 8 + 4 + 2 + 1);
  // The scroll content is taller than the page: the cells are checked across, and down its height.
  const float content_h = MartialConventionView::ContentHeight(5, 44);
  for (size_t a = 0; a < boxes.size(); ++a) {
    EXPECT_GE(boxes[a].origin.x, p0.x) << a;
    EXPECT_LE(boxes[a].origin.x + boxes[a].size.width, p0.x + ps.width) << a;
    EXPECT_GE(boxes[a].origin.y, p0.y - content_h) << a;
    for (size_t b = a + 1; b < boxes.size(); ++b) EXPECT_FALSE(boxes[a].intersects(boxes[b])) << a << " and " << b;
  }
  // Before any bracket: every cell vacant, no chain, the round's text the end's.
  EXPECT_EQ(CellText(1, 1, "text_wait"), "虚位以待");
  EXPECT_EQ(CellText(6, 1, "text_wait"), "虚位以待");
  EXPECT_EQ(win().RunningChains(), 0u);
  EXPECT_EQ(Text("text_round"), "已结束");
  // The match button sends code 7 in every state; the rank button opens the round rewards.
  TapNode(win().GetWidget("btn_match"));
  RunFrames(2);
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_CROSS_ELIMINATE_MATCH).size(), 1u);
  TapNode(win().GetWidget("btn_rank"));
  ASSERT_TRUE(RunUntil([&] { return IsOpen(ViewName::MartialConventionRewardView); }));
}

TEST_F(TournamentWindow, RoundOneDrawsTheWinnersWaysInFiveStepsThenFillsColumnTwo) {
  OpenWindow();
  Inject(RoundOne());
  EXPECT_EQ(Text("text_round"), "32进16");
  EXPECT_EQ(CellSlot(1, 1)->name, "P1");
  EXPECT_EQ(win().RunningChains(), 2u);
  EXPECT_TRUE(CellSlot(2, 1)->IsEmpty()) << "column 2 waits for a chain";
  // Pair 1 won by its first slot: half 1 then the third line, five steps each, 0.1 s apart;
  // column 2 fills when the chain ends, not before.
  std::vector<float> steps;
  double waited = 0;
  float last = 0;
  while (win().RunningChains() > 0 && waited < 3) {
    Step(kFrameSeconds);
    waited += kFrameSeconds;
    const float now = Half(1, 1, 1).drawn + Third(1, 1).drawn;
    if (now != last) steps.push_back(last = now);
    if (Third(1, 1).drawn < 1.0f) EXPECT_TRUE(CellSlot(2, 1)->IsEmpty()) << "the chain still draws";
  }
  ASSERT_EQ(steps.size(), 10u);
  for (size_t k = 0; k < steps.size(); ++k) EXPECT_NEAR(steps[k], 0.2f * static_cast<float>(k + 1), 1e-4) << k;
  EXPECT_NEAR(waited, 1.0, 0.25) << "a chain of two lines takes a second";
  EXPECT_EQ(Half(1, 1, 2).drawn, 0);
  // Pair 2 by its second slot: half 2 and the third line.
  EXPECT_EQ(Half(1, 2, 2).drawn, 1.0f);
  EXPECT_EQ(Half(1, 2, 1).drawn, 0);
  EXPECT_EQ(Third(1, 1).drawn, 1.0f);
  EXPECT_EQ(Third(1, 2).drawn, 1.0f);
  EXPECT_EQ(CellSlot(2, 1)->name, "P1");
  EXPECT_EQ(CellSlot(2, 2)->name, "P4");
  EXPECT_TRUE(CellSlot(3, 1)->IsEmpty()) << "column 2 has no decided pair";
  EXPECT_EQ(win().RunningChains(), 0u);
  // The gold drawing runs from the line's start along its axis.
  const GoldLine& third = Third(1, 1);
  EXPECT_EQ(third.from.y, third.to.y);
  EXPECT_FLOAT_EQ(std::abs(third.to.x - third.from.x), 70);
  EXPECT_EQ(Segments(third), 1u);
  EXPECT_EQ(Segments(Half(1, 1, 2)), 0u) << "the loser's half stays grey";
}

TEST_F(TournamentWindow, TheSemiFinalDrawsBothHalvesAndTheFinalsLoserIsRunnerUp) {
  OpenWindow();
  // Round 5, the main role lost the final to slot 17; everyone else out in the first round.
  auto list = Players();
  list[0].id = kMe;
  Won(list, 1, 4, true);
  Won(list, 17, 5);
  for (int s = 2; s <= 32; ++s)
    if (s != 17) Won(list, s, 0, true);
  Inject(Bracket(5, list));
  EXPECT_EQ(Text("text_round"), "2进1");
  ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 5));
  // One step a line in round 5; the semi-final's pair colours both halves, whoever won. Its
  // line joins its two cells, one above the other, and goes no further.
  EXPECT_EQ(Half(4, 1, 1).drawn, 1.0f);
  EXPECT_EQ(Half(4, 1, 2).drawn, 1.0f);
  EXPECT_EQ(Half(4, 1, 1).to, Half(4, 1, 2).to);
  EXPECT_GT(Half(4, 1, 1).from.y, Half(4, 1, 2).from.y);
  EXPECT_EQ(Half(4, 1, 1).from.x, Half(4, 1, 2).from.x);
  EXPECT_FALSE(win().GetLines()[3][0].has_third);
  EXPECT_TRUE(win().GetLines()[2][0].has_third);
  // The final: the second finalist won, its half and the riser.
  EXPECT_EQ(Half(5, 1, 2).drawn, 1.0f);
  EXPECT_EQ(Half(5, 1, 1).drawn, 0);
  EXPECT_EQ(Third(5, 1).drawn, 1.0f);
  EXPECT_EQ(CellSlot(6, 1)->name, "P17");
  EXPECT_EQ(CellText(6, 1, "text_name"), "P17");
  EXPECT_EQ(CellText(5, 1, "text_server"), "Rennick1服");
  auto* out_mark = win().GetCells()[4][0]->node_t_list.find("img_tt")->second.get();
  EXPECT_TRUE(out_mark->isVisible()) << "the main role lost the final";

  tournament().OpenRewardView();
  MartialConventionRewardView& reward = *tournament().GetRewardView();
  ASSERT_TRUE(RunUntil([&] { return reward.IsOpen() && reward.GetList(); }));
  auto* rank = dynamic_cast<Label*>(reward.GetWidget("text_rank"));
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->getString(), "我的排名：亚军(奖励将在周五晚21.30结算，奖励统一邮件发放)");
  EXPECT_EQ(reward.GetList()->GetCount(), 6);
}

TEST_F(TournamentWindow, ALinkToTheSecondSlotDrawsFromIt) {
  OpenWindow();
  auto list = Players();
  Won(list, 2, 1);
  // A name from another server is shown as it came, never read as markup.
  list[1].name = "{wordcolor;FF0000;红}";
  Inject(Bracket(2, list));
  ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 5));
  EXPECT_EQ(CellText(1, 2, "text_name"), "{wordcolor;FF0000;红}");
  EXPECT_EQ(CellText(2, 1, "text_name"), "{wordcolor;FF0000;红}");
  EXPECT_EQ(CellSlot(1, 1)->linkIndex, 2);
  EXPECT_EQ(Half(1, 1, 2).drawn, 1.0f);
  EXPECT_EQ(Half(1, 1, 1).drawn, 0);
  // The drawn segment starts at the second cell's end of the line.
  EXPECT_LT(Half(1, 1, 2).from.y, Half(1, 1, 2).to.y);
}

TEST_F(TournamentWindow, RefreshesOverRunningChainsKeepOneSegmentPerGoldLine) {
  OpenWindow();
  Inject(RoundOne());
  for (int i = 0; i < 10; ++i) {
    Pass(0.12);
    win().Flush(TabIndex::martial_convention_sys);
  }
  ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 10));
  for (const auto& column : win().GetLines())
    for (const auto& pair : column) {
      EXPECT_LE(Segments(pair.half[0]), 1u);
      EXPECT_LE(Segments(pair.half[1]), 1u);
      if (pair.has_third) EXPECT_LE(Segments(pair.third), 1u);
    }
  EXPECT_EQ(Half(1, 1, 1).drawn, 1.0f) << "the longest drawn stays";
  EXPECT_EQ(Third(1, 1).drawn, 1.0f);
  EXPECT_EQ(CellSlot(2, 1)->name, "P1");
}

TEST_F(TournamentWindow, AFloodOfBracketsRedrawsOnceAFrame) {
  OpenWindow();
  // Twenty brackets in one frame: each rebuilds the model, the tab redraws once.
  for (int i = 0; i < 20; ++i) sink().Inject(RoundOne());
  RunFrames(2);
  EXPECT_EQ(win().RunningChains(), 2u) << "one refresh's chains";
  ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 5));
  EXPECT_EQ(Segments(Third(1, 1)), 1u);
}

TEST_F(TournamentWindow, RoundsOutsideTheStepFormulaStillEndAndFill) {
  EXPECT_EQ(MartialConventionView::StepCount(1), 5);
  EXPECT_EQ(MartialConventionView::StepCount(2), 2);
  EXPECT_EQ(MartialConventionView::StepCount(5), 1);
  EXPECT_EQ(MartialConventionView::StepCount(0), 1);
  EXPECT_EQ(MartialConventionView::StepCount(6), 1);
  OpenWindow();
  for (int round : {0, 7}) {
    SCOPED_TRACE(round);
    auto list = Players();
    Won(list, 1, 1);
    Inject(Bracket(round, list));
    ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 5));
    EXPECT_EQ(Half(1, 1, 1).drawn, 1.0f);
    EXPECT_EQ(CellSlot(2, 1)->name, "P1");
  }
  EXPECT_EQ(Text("text_round"), "2进1") << "round 7 reads as 5";
}

TEST_F(TournamentWindow, TheDaysTextsAndTheMatchButton) {
  OpenWindow();
  auto* button = dynamic_cast<Button*>(win().GetWidget("btn_match"));
  ASSERT_NE(button, nullptr);
  auto* match_time = win().GetWidget("rich_matchTime");
  struct Case {
    const char* what;
    int weekday, hour;
    std::string match_time;
    bool glow;
  } cases[] = {
      {"Wednesday in the window, the pair open", 3, 20, "比赛时间：今日20点-20点30分", true},
      {"Wednesday morning", 3, 9, "比赛时间：今日20点-20点30分", false},
      {"Saturday in the window", 6, 20, "今日不开启", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetClock(c.weekday, c.hour, 10);
    auto list = Players();
    list[0].id = kMe;
    Inject(Bracket(1, list));
    EXPECT_EQ(RichTextOf(match_time), c.match_time);
    EXPECT_EQ(XUI::HasButtonEffect(button), c.glow);
  }
  SetClock(3, 20, 10);
  const std::vector<std::string> dates = MartialConventionData::GetMatchTimeList();
  EXPECT_EQ(Text("text_time1"), "5日20时");
  EXPECT_EQ(Text("text_time8"), "5日20时");
  EXPECT_EQ(Text("text_time4"), "8日20时");
  EXPECT_EQ(Text("text_time5"), "8日20时");
  EXPECT_EQ(Text("text_time_final"), "9日20时");
  EXPECT_EQ(button->getNormalTexturePath(), "res/xui/martial_convention/btn_match.png");
  tournament().SetMatchIndex(1);
  RunFrames(2);
  EXPECT_EQ(button->getNormalTexturePath(), "res/xui/martial_convention/btn_matching.png");
  GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, 0);
  RunFrames(2);
  EXPECT_EQ(button->getNormalTexturePath(), "res/xui/martial_convention/btn_match.png");
}

TEST_F(TournamentWindow, TheBracketTabsRedDotFollowsTheReminder) {
  OpenWindow();
  SetClock(3, 20, 10);
  auto list = Players();
  list[0].id = kMe;
  Inject(Bracket(1, list));
  RunFrames(2);
  EXPECT_TRUE(win().GetTabbar()->GetRemindByIndex(TabIndex::martial_convention_sys));
  EXPECT_FALSE(win().GetTabbar()->GetRemindByIndex(TabIndex::martial_convention_shop));
  SetClock(3, 21, 0);
  reminds().DoRemind(RemindName::MartialConventionSys);
  RunFrames(2);
  EXPECT_FALSE(win().GetTabbar()->GetRemindByIndex(TabIndex::martial_convention_sys));
}

TEST_F(TournamentWindow, TheRewardWindowBeforeAnyBracketShowsTheNoRankText) {
  tournament().OpenRewardView();
  MartialConventionRewardView& reward = *tournament().GetRewardView();
  ASSERT_TRUE(RunUntil([&] { return reward.IsOpen() && reward.GetList(); }));
  auto* rank = dynamic_cast<Label*>(reward.GetWidget("text_rank"));
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->getString(), "未上榜(奖励将在周五晚21.30结算，奖励统一邮件发放)");
}

// ---------------------------------------------------------------------------------- score shop

// Rows priced in the tournament score (award type 208): 1 limited for good (3), 2 daily (3), 3
// unlimited, 4 of another kind (5), 5 goods without a config, 6 free.
class TournamentShop : public TournamentWindow {
 protected:
  static constexpr int kScore = 208;
  TournamentShop() {
    auto row = [](int index, int daily, int limit, int item, int price) {
      WuDaoHuiShopRow r;
      r.index = index;
      r.daily = daily;
      r.limitCnt = limit;
      AwardEntry a;
      a.id = item;
      a.count = 1;
      r.awards = {a};
      ConsumeEntry c;
      c.type = kScore;
      c.count = price;
      r.consume = {c};
      return r;
    };
    WuDaoHuiShopConfig = std::make_shared<const std::vector<WuDaoHuiShopRow>>(std::vector<WuDaoHuiShopRow>{
        row(1, -1, 3, 46001, 100), row(2, 1, 3, 606, 100), row(3, 0, 0, 1841, 100), row(4, 7, 5, 634, 100),
        row(5, 0, 0, 999999, 100), row(6, 0, 0, 711, 0)});
    // The goods and the score's display item.
    saved_items_ = StdItems;
    saved_awards_ = tagAwardItemIdDef;
    ItemRowTable items = StdItems ? *StdItems : ItemRowTable{};
    for (auto [id, name] : {std::pair{46001, "武道宝箱"}, {606, "强化石"}, {1841, "神兵碎片"}, {634, "经验丹"}, {711, "灵石"},
                            {kScoreItem, "武道积分"}}) {
      ItemConfigRecord r;
      r.id = id;
      r.name = name;
      r.icon = id;
      items[id] = r;
    }
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    AwardItemTable awards = tagAwardItemIdDef ? *tagAwardItemIdDef : AwardItemTable{};
    awards[kScore] = kScoreItem;
    tagAwardItemIdDef = std::make_shared<const AwardItemTable>(std::move(awards));
    // The item model the shop's cells and holdings read.
    if (!ItemData::Instance) items_ = std::make_unique<ItemData>();
    Score(250);
  }
  ~TournamentShop() override {
    items_.reset();
    StdItems = saved_items_;
    tagAwardItemIdDef = saved_awards_;
  }
  static constexpr int kScoreItem = 65517;
  std::shared_ptr<const ItemRowTable> saved_items_;
  std::shared_ptr<const AwardItemTable> saved_awards_;
  std::unique_ptr<ItemData> items_;
  void Score(int64_t n) {
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE, n);
    RunFrames(2);
  }
  void BuyCounts(std::map<int32_t, int32_t> counts) {
    SCWudaoHuiShopBuyData msg;
    for (const auto& [index, n] : counts) msg.shopBuyData[index] = MsgWudaoHuiShopBuy{n};
    Inject(msg);
    RunFrames(2);
  }
  void OpenShop() {
    ViewManager::Instance->Open(ViewName::MartialConventionView, TabIndex::martial_convention_shop);
    ASSERT_TRUE(RunUntil([&] { return win().IsLoadedIndex(TabIndex::martial_convention_shop) && win().GetShopGrid(); }));
    RunFrames(2);
  }
  // Chooses the row of key `index` as a tap on it does.
  void Choose(int index) {
    const auto& rows = win().GetShopGrid()->GetDataList();
    for (size_t k = 0; k < rows.size(); ++k)
      if (rows[k].AsObject<WuDaoHuiShopRow>()->index == index) win().GetShopGrid()->SelectIndex(static_cast<int>(k) + 1);
    RunFrames(1);
  }
  std::vector<int> Keys() {
    std::vector<int> out;
    for (const ViewValue& v : win().GetShopGrid()->GetDataList()) out.push_back(v.AsObject<WuDaoHuiShopRow>()->index);
    return out;
  }
  std::vector<std::tuple<int, int, int>> Bought() {
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& r : sink().Sent<CSBuyItemMythShop>()) out.emplace_back(r.buy_type, r.buy_id, r.buy_count);
    return out;
  }
  std::string Rich(const char* name) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(win().GetWidget(name)))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  }
  std::string Plain(const std::string& markup) {
    std::string out;
    for (const auto& run : RichTextUtil::Parse(markup, kWhite3B)) out += run.text;
    return out;
  }
  std::string Limit(const char* key, int bought, int limit) {
    return Plain(Language::Instance->Format("CrossKingBattle", key, bought, limit));
  }
};

TEST_F(TournamentShop, LimitsAndMaximaFollowTheRowsKindTheHoldingAndWhatIsLeft) {
  ASSERT_TRUE(ItemData::Config(46001) && ItemData::Config(606) && ItemData::Config(1841) && ItemData::Config(634));
  BuyCounts({{1, 3}, {2, 3}, {4, 4}});
  OpenShop();
  // Bought out for good: gone; daily: kept with the daily zero text.
  EXPECT_EQ(Keys(), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(win().GetShopSelectIndex(), 2) << "key 1 left: the first row";
  EXPECT_EQ(Rich("rich_limit_num"), Limit("LeftDayCountZero", 3, 3));
  EXPECT_EQ(win().GetShopMaxNum(), 0);
  EXPECT_EQ(win().GetShopSelectNum(), 0);
  struct Case {
    int index;
    int max;
    bool limit_shown;
  };
  // 250 score at 100 a piece: 2; row 4 has 1 left; row 6 costs nothing and so sells nothing here.
  for (const Case& c : {Case{3, 2, false}, Case{4, 1, true}, Case{6, 0, false}}) {
    Choose(c.index);
    EXPECT_EQ(win().GetShopSelectIndex(), c.index);
    EXPECT_EQ(win().GetShopMaxNum(), c.max) << c.index;
    EXPECT_EQ(win().GetShopSelectNum(), c.max > 0 ? 1 : 0) << c.index;
    EXPECT_EQ(win().GetWidget("rich_limit_num")->isVisible(), c.limit_shown) << c.index;
  }
  Choose(4);
  EXPECT_EQ(Rich("rich_limit_num"), Limit("LeftFashionCount", 4, 5));
  BuyCounts({{1, 3}, {2, 3}, {4, 2}});
  EXPECT_EQ(win().GetShopMaxNum(), 2) << "2 of 5 bought: the holding decides";
  // The detail: the goods, the price and the holding in green, the currency pictures.
  EXPECT_EQ(win().GetShopSelectCell()->GetCellItem().item_id, 634);
  EXPECT_EQ(Rich("rich_cost_price"), "100");
  EXPECT_EQ(Rich("rich_have_price"), "250");
  const std::string money = MartialConventionView::ShopMoneyImage(WuDaoHuiShopConfig->at(3).consume.front());
  EXPECT_EQ(dynamic_cast<ImageView*>(win().GetWidget("img_money1"))->getTexturePath(), money);
  EXPECT_EQ(money, ResPath::GetItem(ItemData::Config(*ItemData::GetVirtualItemId(kScore))->icon));
  // A row whose goods have no config sells nothing.
  Choose(5);
  EXPECT_EQ(win().GetShopMaxNum(), 0);
}

TEST_F(TournamentShop, TheNumberStaysWithinOneAndTheMaximumAndBuySendsWhatItHolds) {
  OpenShop();
  Choose(3);
  ASSERT_EQ(win().GetShopMaxNum(), 2);
  TapNode(win().GetWidget("btn_plus"));
  TapNode(win().GetWidget("btn_plus"));
  EXPECT_EQ(win().GetShopSelectNum(), 2) << "held at the maximum";
  EXPECT_EQ(Rich("rich_cost_price"), "200");
  TapNode(win().GetWidget("btn_sub"));
  TapNode(win().GetWidget("btn_sub"));
  EXPECT_EQ(win().GetShopSelectNum(), 1) << "held at 1";
  sink().ClearSent();
  TapNode(win().GetWidget("btn_limit_buy"));
  EXPECT_EQ(Bought(), (std::vector<std::tuple<int, int, int>>{{2, 3, 1}}));
  // Unaffordable: 0, the buttons silent, and the purchase of 0 goes out as it is.
  Score(50);
  EXPECT_EQ(win().GetShopSelectIndex(), 3) << "a score change keeps the row";
  EXPECT_EQ(win().GetShopMaxNum(), 0);
  EXPECT_EQ(win().GetShopSelectNum(), 0);
  TapNode(win().GetWidget("btn_plus"));
  TapNode(win().GetWidget("btn_sub"));
  EXPECT_EQ(win().GetShopSelectNum(), 0);
  EXPECT_EQ(Rich("rich_have_price"), "50");
  sink().ClearSent();
  TapNode(win().GetWidget("btn_limit_buy"));
  EXPECT_EQ(Bought(), (std::vector<std::tuple<int, int, int>>{{2, 3, 0}}));
  // A score change refreshes the detail.
  Score(350);
  EXPECT_EQ(win().GetShopMaxNum(), 3);
}

TEST_F(TournamentShop, TheChosenRowIsKeptByItsKeyWhenARowBeforeItLeaves) {
  OpenShop();
  Choose(4);
  ASSERT_EQ(Keys(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Row 1 is bought out and leaves: row 4 now stands third; the detail and a purchase stay on it.
  BuyCounts({{1, 3}});
  EXPECT_EQ(Keys(), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(win().GetShopSelectIndex(), 4);
  ASSERT_TRUE(win().GetShopSelectRow());
  EXPECT_EQ(win().GetShopSelectRow()->index, 4);
  EXPECT_EQ(win().GetShopGrid()->GetSelectIndex(), 3);
  EXPECT_EQ(win().GetShopSelectCell()->GetCellItem().item_id, 634);
  sink().ClearSent();
  TapNode(win().GetWidget("btn_limit_buy"));
  EXPECT_EQ(Bought(), (std::vector<std::tuple<int, int, int>>{{2, 4, 1}}));
  // The chosen row itself leaving: the first row is chosen.
  WuDaoHuiShopConfig = std::make_shared<const std::vector<WuDaoHuiShopRow>>(std::vector<WuDaoHuiShopRow>{
      WuDaoHuiShopConfig->at(1), WuDaoHuiShopConfig->at(2)});
  BuyCounts({});
  EXPECT_EQ(Keys(), (std::vector<int>{2, 3}));
  EXPECT_EQ(win().GetShopSelectIndex(), 2);
  // An empty shop chooses nothing and buys nothing.
  WuDaoHuiShopConfig = std::make_shared<const std::vector<WuDaoHuiShopRow>>();
  BuyCounts({});
  EXPECT_FALSE(win().GetShopSelectRow());
  sink().ClearSent();
  TapNode(win().GetWidget("btn_limit_buy"));
  EXPECT_TRUE(Bought().empty());
}

TEST_F(TournamentShop, TheRowsShowTheirPriceLimitAndSelection) {
  BuyCounts({{2, 1}});
  OpenShop();
  auto* row2 = dynamic_cast<WuDaoHuiShopItemRender*>(win().GetShopGrid()->GetItemAt(2));
  auto* row3 = dynamic_cast<WuDaoHuiShopItemRender*>(win().GetShopGrid()->GetItemAt(3));
  ASSERT_TRUE(row2 && row3);
  auto rich = [](Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const auto& e : r->getElements()) out += e.text;
    return out;
  };
  EXPECT_EQ(rich(row2->GetWidget("rich_limit")), Limit("LeftDayCount", 1, 3));
  EXPECT_FALSE(row3->GetWidget("rich_limit")->isVisible());
  EXPECT_EQ(rich(row3->GetWidget("rich_new_price")), Plain(Language::Instance->Format("CrossKingBattle", "NewPrice", 100)));
  EXPECT_EQ(dynamic_cast<Label*>(row3->GetWidget("lbl_item_name"))->getString(), ItemData::Config(1841)->name);
  EXPECT_FLOAT_EQ(row3->GetWidget("img_money")->getScale(), 0.5f);
  EXPECT_TRUE(dynamic_cast<WuDaoHuiShopItemRender*>(win().GetShopGrid()->GetItemAt(1))->GetWidget("img_select")->isVisible());
  EXPECT_FALSE(row3->GetWidget("img_select")->isVisible());
}

}  // namespace
