// The demon-boss instance over the expedition hub's host (the real HUD, the shipped layouts and
// texts, the message sink) with small tables: the model's layer, inspire and result look-ups,
// the entry window's doors and condition lines, the inspire window's prices and buttons, and the
// result window's count and its one way home.
#include <gtest/gtest.h>

#include <variant>

#include "config/server/boss_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/cross_kill_boss/cross_kill_boss_come_on_view.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_enter_view.h"
#include "game/cross_kill_boss/cross_kill_boss_result_view.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "runtime/ui/list_view.h"
#include "../cross_expedition/expedition_host.h"

namespace {

constexpr int kLayer1 = 410, kLayer2 = 411, kLayer3 = 412;

// One price row: what the purchase costs, the attack it adds, and a guild amount that coin rows
// leave at 0.
DemonBossInspireRow Inspire(int need, int hurt, int gx = 0) { return {need, hurt, gx}; }

// Replaces the base's one-layer boss table with three layers, price rows and result awards. The
// base constructor has already made the controllers by then, so these tests rely on the model
// reading the global table at call time. The singletons are made only where none exists, and only
// those are released.
class KillBoss : public ExpeditionHost {
 protected:
  KillBoss() {
    DemonBossTable t{{{kLayer1}, {kLayer2}, {kLayer3}}};
    t.zsInspire = {Inspire(10, 5, 1), Inspire(20, 6, 2), Inspire(30, 7, 3), Inspire(40, 8, 4), Inspire(50, 9, 5)};
    t.ybInspire = {Inspire(1000, 2), Inspire(2000, 3), Inspire(3000, 4)};
    AwardEntry a;
    a.id = 46001;
    a.count = 3;
    AwardEntry b = a;
    b.id = 46002;
    // Group 1 has two rows, with one award and with two; group 2 has a single row. The differing
    // sizes let a test tell from the count alone which row was picked.
    t.serverConsignAwards = {{DemonBossConsignRow{{}, {a}}, DemonBossConsignRow{{}, {a, b}}}, {DemonBossConsignRow{{}, {b}}}};
    DemonBossConfig = std::make_shared<const DemonBossTable>(t);
    TeleportSceneTable areas;
    AreaEnterCond wu;
    wu.tcWuPoint = 300;
    wu.openServerDay = 3;
    // Three cases for the doors: layer 1 has a row with no conditions, layer 2 asks for 300
    // points, and layer 3 has no row at all.
    areas.sceneList = {{kLayer1, AreaEnterCond{}}, {kLayer2, wu}};
    TeleportSceneConfig = std::make_shared<const TeleportSceneTable>(areas);
    if (!ItemData::Instance) items_ = std::make_unique<ItemData>();
    if (!BossData::Instance) boss_ = std::make_unique<BossData>();
    if (!ThreeCountriesData::Instance) countries_ = std::make_unique<ThreeCountriesData>();
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  // Runs before the base destructor, so the controllers are still alive here. The area table is
  // cleared by hand because the base clears only the tables it set itself.
  ~KillBoss() override {
    countries_.reset();
    boss_.reset();
    items_.reset();
    TeleportSceneConfig.reset();
  }
  CrossKillBossCtrl& ctrl() { return *CrossKillBossCtrl::Instance; }
  CrossKillBossData& model() { return *ctrl().data; }
  // Opens the window unless it is open already, then waits until the named widget exists, since
  // the layout may arrive some frames later. It returns void because gtest's fatal assertions
  // require that.
  void Open(XuiBaseView& v, const char* widget) {
    if (!v.IsOpen()) v.Open();
    ASSERT_TRUE(RunUntil([&] { return v.IsOpen() && v.GetWidget(widget) != nullptr; }, 5)) << widget;
    RunFrames(2);
  }
  static std::string LabelOf(XuiBaseView& v, const char* name) {
    auto* l = dynamic_cast<Label*>(v.GetWidget(name));
    // The marker keeps a missing label apart from one whose text is empty.
    return l ? l->getString() : "<none>";
  }
  // A missing label also counts as not red, so the tests read the label's text first, which proves
  // it is there.
  static bool Red(XuiBaseView& v, const char* name) {
    auto* l = dynamic_cast<Label*>(v.GetWidget(name));
    const C3b red = COLOR3B.RED;
    return l && l->getColor().r == red.r && l->getColor().g == red.g && l->getColor().b == red.b;
  }
  // Judges a button by its gray state; a missing widget counts as disabled.
  static bool Enabled(XuiBaseView& v, const char* name) {
    auto* w = dynamic_cast<Widget*>(v.GetWidget(name));
    return w && !w->isGray();
  }
  // Lists the operation and first parameter of each handle request in sending order. Clear the
  // sink first, or earlier requests show up too.
  std::vector<std::pair<int, int>> Handles() {
    std::vector<std::pair<int, int>> out;
    for (const auto& r : sink().Sent<CSDemonBossHandleReq>()) out.emplace_back(r.opType, r.param1);
    return out;
  }

 private:
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<BossData> boss_;
  std::unique_ptr<ThreeCountriesData> countries_;
};

TEST_F(KillBoss, LayersAndSidePanelParts) {
  EnterScene(kLayer2);
  EXPECT_TRUE(model().IsCrossKillBossFuBen());
  EXPECT_EQ(model().GetMapLayer(), 2);
  EXPECT_FALSE(model().IsCrossKillBossFuBen(kHome));
  EnterScene(kHome);
  EXPECT_FALSE(model().IsCrossKillBossFuBen());
  EXPECT_EQ(model().GetMapLayer(), 1) << "outside every layer";
  // Has to be checked before the update below: until a record arrives, the model answers with the
  // empty alternative.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(model().GetLeftViewData(1)));
  MsgDemonBossLeftInfo info;
  info.personal.rank = 4;
  info.server.rank = 2;
  ctrl().UpdateLeftViewInfo(info);
  ASSERT_TRUE(std::holds_alternative<const MsgDemonBossPersonal*>(model().GetLeftViewData(1)));
  EXPECT_EQ(std::get<const MsgDemonBossPersonal*>(model().GetLeftViewData(1))->rank, 4);
  // Index 1 picks the personal part. Index 7 shows that a number beyond 2 still gets the server
  // part.
  for (int index : {2, 7}) {
    ASSERT_TRUE(std::holds_alternative<const MsgDemonBossServer*>(model().GetLeftViewData(index))) << index;
    EXPECT_EQ(std::get<const MsgDemonBossServer*>(model().GetLeftViewData(index))->rank, 2);
  }
}

// Counts are purchases already made, so the price comes from the next row and the total from the
// rows before it. With two of each, row 3 asks 30 gold and 3000 coin, and the total is 5 + 6 + 2 +
// 3 = 16.
TEST_F(KillBoss, InspirePricesTotalsAndDescriptionsByCounts) {
  struct Case {
    const char* what;
    int gold, coin;
    std::pair<int, int> cost;
    int total;
    int desc_row;
  } cases[] = {
      {"nothing bought", 0, 0, {10, 1000}, 0, 1},
      {"two of each", 2, 2, {30, 3000}, 5 + 6 + 2 + 3, 3},
      {"gold past its five rows", 7, 1, {0, 2000}, 5 + 6 + 7 + 8 + 9 + 2, 5},
      {"both bought out", 5, 3, {0, 0}, 35 + 9, 5},
  };
  for (const Case& c : cases) {
    model().SetComeOnInfo(c.gold, c.coin);
    // The index is not held to the table: 7 gold purchases give 8 though there are five rows. The
    // price then reads 0, the total stops at all five rows (35), and the description stays on row
    // 5.
    EXPECT_EQ(model().GetInspireIndex(), std::make_pair(c.gold + 1, c.coin + 1)) << c.what;
    EXPECT_EQ(model().GetInspireCost(), c.cost) << c.what;
    EXPECT_EQ(model().GetTotalAttack(), c.total) << c.what;
    // desc_row counts from 1, the vector from 0.
    const DemonBossInspireRow& row = DemonBossConfig->zsInspire[static_cast<size_t>(c.desc_row - 1)];
    EXPECT_EQ(model().GetCurInspireDesc(),
              std::make_pair(Language::Instance->Format("CrossKillBoss", "GuildGx", row.guildGx),
                             Language::Instance->Format("CrossKillBoss", "HurtAdd", row.addHurt)))
        << c.what;
  }
  // A short gold table describes its last row; an empty one gives two empty texts.
  DemonBossTable short_table = *DemonBossConfig;
  // Four purchases point at row 5 of a table cut to two rows, so the description falls back to row
  // 2, whose bonus is 6.
  short_table.zsInspire.resize(2);
  DemonBossConfig = std::make_shared<const DemonBossTable>(short_table);
  model().SetComeOnInfo(4, 0);
  EXPECT_EQ(model().GetCurInspireDesc().second, Language::Instance->Format("CrossKillBoss", "HurtAdd", 6));
  short_table.zsInspire.clear();
  // The counts stay at 4 and 0; only the table changes, so the empty texts come from a fresh
  // look-up.
  DemonBossConfig = std::make_shared<const DemonBossTable>(short_table);
  EXPECT_EQ(model().GetCurInspireDesc(), std::make_pair(std::string(), std::string()));
}

// Both indexes count from 1, and 0 is treated as 1. Group 1, row 2 holds two awards; group 3 lies
// past the two groups, and the answer is an empty list instead of a fallback to the first.
TEST_F(KillBoss, ResultRewardsByIndexes) {
  EXPECT_EQ(model().GetResultReward().size(), 1u) << "no result: group 1, row 1";
  MsgDemonBossLeftInfo r;
  ctrl().OpenResultView(r);
  EXPECT_EQ(model().GetResultReward().size(), 1u) << "no indexes: group 1, row 1";
  r.awardIndex = 1;
  r.awardSubIndex = 2;
  model().SetResultInfo(r);
  EXPECT_EQ(model().GetResultReward().size(), 2u);
  r.awardIndex = 3;
  model().SetResultInfo(r);
  EXPECT_TRUE(model().GetResultReward().empty()) << "a group the table lacks";
}

TEST_F(KillBoss, TheInspireWindowDrawsPricesButtonsAndSendsOnly) {
  // Gold exactly meets the first price of 10, while 500 coin falls short of 1000, so one label
  // tests the boundary and the other the red color.
  SetAttr(OBJ_ATTR::ACTOR_GOLD, 10);
  SetAttr(OBJ_ATTR::ACTOR_COIN, 500);
  ctrl().UpdateComeOnInfo(0, 0);
  // The head bar's inspire button opens the window by its view name.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossKillBossComeOnView));
  CrossKillBossComeOnView& v = *ctrl().GetComeOnView();
  Open(v, "text_total");
  EXPECT_EQ(LabelOf(v, "text_gold_price"), "10");
  EXPECT_FALSE(Red(v, "text_gold_price")) << "a price equal to the player's gold";
  EXPECT_EQ(LabelOf(v, "text_coin_price"), "1000");
  EXPECT_TRUE(Red(v, "text_coin_price"));
  EXPECT_EQ(LabelOf(v, "text_total"), Language::Instance->Format("CrossKillBoss", "HurtAdd2", 0));
  ASSERT_NE(v.GetLineList(), nullptr);
  EXPECT_EQ(v.GetLineList()->GetDataList().size(), 2u);
  // Drops whatever opening the window sent, so that only the clicks are compared.
  sink().ClearSent();
  // Coin is clicked before gold, hence {2, 2} ahead of {2, 1}: operation 2 is the purchase and the
  // parameter names the currency, 1 for gold and 2 for coin. Coin is sent even though the player
  // cannot afford it.
  dynamic_cast<Widget*>(v.GetWidget("btn_inspire_coin"))->simulateClick();
  dynamic_cast<Widget*>(v.GetWidget("btn_inspire_gold"))->simulateClick();
  RunFrames(2);
  EXPECT_EQ(Handles(), (std::vector<std::pair<int, int>>{{2, 2}, {2, 1}}));
  EXPECT_EQ(model().GetComeOnInfo(), std::make_pair(0, 0)) << "a click changes no count";
  // Gold past its table: price 0 and the button off; then both bought out.
  ctrl().UpdateComeOnInfo(7, 1);
  // Lets the open window redraw from the new counts before its labels are read.
  RunFrames(2);
  EXPECT_EQ(LabelOf(v, "text_gold_price"), "0");
  EXPECT_FALSE(Enabled(v, "btn_inspire_gold"));
  EXPECT_TRUE(Enabled(v, "btn_inspire_coin"));
  EXPECT_EQ(LabelOf(v, "text_total"), Language::Instance->Format("CrossKillBoss", "HurtAdd2", 35 + 2));
  ctrl().UpdateComeOnInfo(5, 3);
  RunFrames(2);
  EXPECT_FALSE(Enabled(v, "btn_inspire_gold"));
  EXPECT_FALSE(Enabled(v, "btn_inspire_coin"));
  EXPECT_EQ(LabelOf(v, "text_coin_price"), "0");
}

// The score only colors the condition text; it does not hold back the request. The text is green
// from exactly 300 points and red at 299, and it is empty where there is nothing to show.
TEST_F(KillBoss, DoorsShowTheirConditionAndSendWhateverItSays) {
  ThreeCountriesData::Instance->equip_score[ThreeCountriesData::ThreeCountriesType::WuGuo] = 300;
  EXPECT_EQ(FuBenRender::ScoreText(kLayer1), "") << "a row without point keys";
  const std::string need = Language::Instance->FormatAt({"CrossKillBoss", "Score", int64_t{2}}, 300);
  EXPECT_EQ(FuBenRender::ScoreText(kLayer2), "{wordcolor;00FF06;" + need + "}");
  ThreeCountriesData::Instance->equip_score[ThreeCountriesData::ThreeCountriesType::WuGuo] = 299;
  EXPECT_EQ(FuBenRender::ScoreText(kLayer2), "{wordcolor;FF0000;" + need + "}");
  EXPECT_EQ(FuBenRender::ScoreText(kLayer3), "") << "a scene without an area row";
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossKillBossEnterView));
  CrossKillBossEnterView& v = *ctrl().GetEnterView();
  Open(v, "rich_enter_tips");
  ASSERT_NE(v.GetDoorList(), nullptr);
  // Door items are created after the list itself, so the second one has to be waited for.
  ASSERT_TRUE(RunUntil([&] { return v.GetDoorList()->GetItemAt(2) != nullptr; }, 5));
  sink().ClearSent();
  BaseRender* door2 = v.GetDoorList()->GetItemAt(2);
  auto* enter = door2->node_t_list.at("img_enter").as<Widget>();
  ASSERT_NE(enter, nullptr);
  // The enter image is fully transparent yet still takes the click.
  EXPECT_EQ(enter->getOpacity(), 0);
  enter->simulateClick();
  RunFrames(2);
  // Operation 1 enters, with the layer number as parameter. The score is still 299 here, one below
  // the condition.
  EXPECT_EQ(Handles(), (std::vector<std::pair<int, int>>{{1, 2}})) << "sent though the score falls short";
}

// The window may close by the count running out, by the button or by a direct Leave, and each
// opening may send just one request to go back. The test runs the count to its end first, then
// mixes the ways in a second opening.
TEST_F(KillBoss, TheResultCountsFromFiveAndLeavesOnce) {
  sink().ClearSent();
  MsgDemonBossLeftInfo r;
  r.totalStar = 12;
  r.serverRank = 2;
  ctrl().OpenResultView(r);
  CrossKillBossResultView& v = *ctrl().GetResultView();
  Open(v, "btn_pass_sure");
  EXPECT_EQ(v.GetCount(), 5) << "ticks before the layout stood changed nothing";
  Pass(2);
  EXPECT_EQ(v.GetCount(), 3);
  // A second result while it shows replaces the record; the count goes on.
  r.awardSubIndex = 2;
  ctrl().OpenResultView(r);
  RunFrames(1);
  EXPECT_EQ(v.GetCount(), 3);
  // The new record has sub-index 2 and no group index, which means group 1, row 2 and its two
  // awards. The list is therefore redrawn although the count was not restarted.
  EXPECT_EQ(v.GetRewardList()->GetDataList().size(), 2u);
  // Three seconds were left, so 3.5 carries the count past its end; the further wait below shows
  // that nothing is sent after closing.
  Pass(3.5);
  EXPECT_FALSE(v.IsOpen());
  EXPECT_FALSE(v.IsCounting());
  EXPECT_EQ(sink().Sent<CSWorldBossBackReq>().size(), 1u);
  Pass(2);
  EXPECT_EQ(sink().Sent<CSWorldBossBackReq>().size(), 1u);
  // Confirm early, then the count's end in the same opening: one way home.
  sink().ClearSent();
  ctrl().OpenResultView(r);
  Open(v, "btn_pass_sure");
  EXPECT_EQ(v.GetCount(), 5) << "a new opening counts from 5";
  Pass(2);
  dynamic_cast<Widget*>(v.GetWidget("btn_pass_sure"))->simulateClick();
  // A second way out after the button has already left. The 4 seconds that follow also outlast the
  // 3 remaining on the count, so all three ways have had their chance and one request must stand.
  v.Leave();
  Pass(4);
  EXPECT_EQ(sink().Sent<CSWorldBossBackReq>().size(), 1u);
}

}  // namespace
