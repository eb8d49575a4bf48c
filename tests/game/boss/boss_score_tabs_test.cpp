// The boss window's QunXiong and XianYu tabs on the headless stage: the real controller makes
// the window, the shipped layouts and texts build it, a small QunXiong table of the test fills
// it, requests go to a message sink. The three-countries scores and open countries and the shown
// god-field score are set through their models (the role's god-field score through RoleData's
// stand-in); the XianYu types open with the gate's answer for the XianYu tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boss_tabs_host.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/server/boss_tables.h"
#include "config/tables/further_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_view.h"
#include "game/three_countries/three_countries_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "platform/scene/rich_text.h"
#include "protocol/fuben_msg.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "support/sink_net.h"

namespace {

using namespace TabIndex;

constexpr int kBossA = 235, kBossB = 495, kBossC = 755;  // monsters of the shipped table

QunXiongBossRow Row(int type, int index, int boss, int fuben, int need) {
  QunXiongBossRow r;
  r.bossType = type;
  r.index = index;
  r.bossId = boss;
  r.fubenID = fuben;
  r.qunXiongScore.value = need;
  AwardEntry a;
  a.id = 46001;
  a.count = 1;
  r.award = {a};
  return r;
}

class ScoreTabs : public BossTabsHost {
 protected:
  static constexpr const char* kQx = "layout_boss_qunxiong";
  static constexpr const char* kXy = "layout_boss_xianyu";

  ScoreTabs() {
    vip_ = std::make_unique<VipFreeCtrl>();
    three_ = std::make_unique<ThreeCountriesData>();
    // Countries 1 to 3 have two bosses each (country 3 asks 0 first), country 4 none; XianYu
    // server types 6, 5, 7 (tab types 1, 2, 3) one or two each. Each server type has its own
    // challenge item 901 to 907.
    QunXiongBossTable t;
    t.bossList = {Row(1, 1, kBossA, 41, 100), Row(1, 2, kBossB, 42, 300), Row(2, 1, kBossA, 43, 200),
                  Row(2, 2, kBossC, 44, 500), Row(3, 1, kBossB, 45, 0),   Row(3, 2, kBossC, 46, 50),
                  Row(5, 1, kBossA, 51, 10),  Row(5, 2, kBossB, 52, 20),  Row(6, 1, kBossC, 61, 5),
                  Row(7, 1, kBossA, 71, 1)};
    t.dayEnterCount = {2, 2, 2, 2, 3, 4, 5};
    t.buyItemId = {901, 902, 903, 904, 905, 906, 907};
    QunXiongBossConfig = std::make_shared<const QunXiongBossTable>(std::move(t));
    for (int c = 1; c <= 3; ++c) three_->tab_open[c] = true;
    ctrl_ = std::make_unique<BossCtrl>();
    Step(0);
    net_.sink().ClearSent();
  }
  ~ScoreTabs() override {
    ctrl_.reset();
    three_.reset();
    vip_.reset();
    QunXiongBossConfig.reset();
    StdItems.reset();
  }
  BossView& view() { return *ctrl_->view; }
  void Open(int tab, const ViewValue& n = ViewValue()) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, tab, n));
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == tab && view().IsLoadedIndex(tab); }, 5));
    Step(kFrameSeconds);
  }
  void Reopen(int tab, const ViewValue& n = ViewValue()) {
    view().Close();
    Step(kFrameSeconds);
    Open(tab, n);
  }
  Node* W(const char* layout, const std::string& name) { return view().TabWidget(layout, name.c_str()); }
  static std::string RichOf(Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  static Color3B RichColour(Node* n) {
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements())
        if (e.type == RichElement::Type::Text) return e.color;
    return {};
  }
  static std::string IconOf(BaseRender* row) {
    if (!row) return "<none>";
    auto it = row->node_t_list.find("img_icon");
    auto* img = it == row->node_t_list.end() ? nullptr : dynamic_cast<ImageView*>(it->second.get());
    return img ? img->getTexturePath() : "<none>";
  }
  static bool Shows(Node* n) { return n && n->isVisible(); }

  std::unique_ptr<VipFreeCtrl> vip_;
  std::unique_ptr<ThreeCountriesData> three_;
  std::unique_ptr<BossCtrl> ctrl_;
};

TEST_F(ScoreTabs, TheBestBossIsTheHighestMetRequirementAndTheFirstOfEquals) {
  struct Case {
    const char* name;
    std::vector<int> needs;
    int score, best;
  } cases[] = {
      {"below every requirement", {100, 300}, 50, 1},
      {"the highest met", {100, 300, 500}, 400, 2},
      {"equal highest: the first", {100, 300, 300}, 900, 2},
      {"a 0 after the first never displaces it", {100, 0}, 50, 1},
      {"a 0 as the first row", {0, 100}, 50, 1},
  };
  Open(boss_qunxiong);
  for (const Case& c : cases) {
    QunXiongBossTable t;
    for (size_t i = 0; i < c.needs.size(); ++i)
      t.bossList.push_back(Row(1, static_cast<int>(i) + 1, kBossA, 40, c.needs[i]));
    QunXiongBossConfig = std::make_shared<const QunXiongBossTable>(std::move(t));
    three_->equip_score[1] = c.score;
    EXPECT_EQ(view().GetCurQXBossIndex(), c.best) << c.name;
  }
}

TEST_F(ScoreTabs, TheOpeningNumberChoosesTheType) {
  three_->equip_score[3] = 60;
  struct Case {
    int tab;
    ViewValue n;
    int type;
  } cases[] = {
      {boss_qunxiong, ViewValue(300), 3}, {boss_qunxiong, ViewValue(50), 1}, {boss_qunxiong, ViewValue(), 1},
      {boss_qunxiong, ViewValue(200), 2}, {boss_qunxiong, ViewValue(250), 2}, {boss_qunxiong, ViewValue(500), 2},
      {boss_xianyu, ViewValue(), 2},      {boss_xianyu, ViewValue(300), 3},   {boss_xianyu, ViewValue(500), 3},
      {boss_xianyu, ViewValue(150), 3},
  };
  // A number naming no type leaves the type shown before (the window is reopened, not rebuilt).
  bool first = true;
  for (const Case& c : cases) {
    if (first)
      Open(c.tab, c.n);
    else
      Reopen(c.tab, c.n);
    first = false;
    const BossView::ScoreTab& tab = c.tab == boss_qunxiong ? view().qunxiong() : view().xianyu();
    EXPECT_EQ(tab.type, c.type) << c.tab << " " << (c.n.IsNumber() ? c.n.AsInt() : -1);
  }
  // Country 3's best is its second boss (50 met); the shown index is not kept per type.
  Reopen(boss_qunxiong, ViewValue(300));
  EXPECT_EQ(view().qunxiong().showIndex, 2);
  view().ClickQunXiongType(1);
  EXPECT_EQ(view().qunxiong().showIndex, 1);
}

TEST_F(ScoreTabs, AClosedOrEmptyTypeChangesNothing) {
  three_->tab_open[2] = false;
  Open(boss_qunxiong);
  view().clickBoss(2);
  ASSERT_EQ(view().qunxiong().showIndex, 2);
  for (int type : {2, 4, 5, 0}) {
    view().ClickQunXiongType(type);
    EXPECT_EQ(view().qunxiong().type, 1) << type;
    EXPECT_EQ(view().qunxiong().showIndex, 2) << type;
  }
  EXPECT_TRUE(Shows(W(kQx, "img_sanguo_select1")));
  EXPECT_FALSE(Shows(W(kQx, "img_sanguo_select2")));
  auto* closed = dynamic_cast<Widget*>(W(kQx, "btn_sanguo_2"));
  ASSERT_NE(closed, nullptr);
  EXPECT_FALSE(closed->isEnabled());
  // A jump names a type too.
  view().Flush(boss_qunxiong, "jump", ViewValue::Map({{"tab1", boss_qunxiong}, {"tab2", 3}}));
  Step(kFrameSeconds);
  EXPECT_EQ(view().qunxiong().type, 3);
  EXPECT_TRUE(Shows(W(kQx, "img_sanguo_select3")));
  EXPECT_FALSE(Shows(W(kQx, "img_sanguo_select1")));
}

TEST_F(ScoreTabs, TheRedrawShowsTheBossTheLimitAndEveryTypesDot) {
  three_->equip_score[1] = 150;
  three_->equip_score[2] = 900;  // both country 2 bosses met: its dot
  Open(boss_qunxiong);
  EXPECT_EQ(view().qunxiong().showIndex, 1);
  EXPECT_EQ(view().qunxiong().maxIndex, 2);
  EXPECT_EQ(RichOf(W(kQx, "rich_qx_boss_name")), BossView::BossName(kBossA));
  EXPECT_EQ(RichOf(W(kQx, "rich_qx_limit")), "魏装备评分达到100");
  EXPECT_EQ(RichColour(W(kQx, "rich_qx_limit")), (Color3B{0x00, 0xff, 0x00}));
  EXPECT_EQ(view().qunxiong().score->GetText(), "150");
  EXPECT_FALSE(Shows(W(kQx, "rich_qx_suit"))) << "no suit asked";
  EXPECT_EQ(RichOf(W(kQx, "rich_qx_fight_num")),
            "今日剩余次数：" + std::to_string(ctrl_->data->GetQunXiongBossFightTime(1)));
  view().clickBoss(2);
  EXPECT_EQ(RichOf(W(kQx, "rich_qx_limit")), "魏装备评分达到300");
  EXPECT_EQ(RichColour(W(kQx, "rich_qx_limit")), (Color3B{0xff, 0x00, 0x00}));
  // The arrows stop at the ends.
  view().clickBoss(2);
  EXPECT_EQ(view().qunxiong().showIndex, 2);
  view().clickBoss(1);
  view().clickBoss(1);
  EXPECT_EQ(view().qunxiong().showIndex, 1);
  // Every type's dot follows the redraw of type 1, and a closed country shows none.
  const bool dot2 = ctrl_->data->GetQunXiongBossRemindNumByType(2);
  EXPECT_EQ(Shows(W(kQx, "img_sanguo_remind2")), dot2);
  three_->tab_open[2] = false;
  view().SetQunXiongBossIndex();
  EXPECT_FALSE(Shows(W(kQx, "img_sanguo_remind2")));
  // Strip icons: the type and (index + (bossType - 1) * 12) mod 4 + 1.
  ListView* strip = view().qunxiong().strip.get();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetCount(), 2);
  EXPECT_EQ(IconOf(strip->GetItemAt(1)), "res/xui/boss/boss_icon_qx_1_2.png");
  EXPECT_EQ(IconOf(strip->GetItemAt(2)), "res/xui/boss/boss_icon_qx_1_3.png");
  view().ClickQunXiongType(3);
  EXPECT_EQ(IconOf(strip->GetItemAt(1)), "res/xui/boss/boss_icon_qx_3_2.png") << "(1 + 24) mod 4 + 1";
}

TEST_F(ScoreTabs, XianYuListsItsServerTypeScoresItsOwnPiecesAndNeverShowsTheSuit) {
  // A worn god-field piece of item type 21 (tab type 1) worth 7; none of type 22.
  ItemConfigRecord piece;
  piece.id = 9021;
  piece.type = ItemType::itGodFieldEquip1;
  piece.diamondlv = 7;
  ItemRowTable rows;
  rows[piece.id] = piece;
  StdItems = std::make_shared<const ItemRowTable>(rows);
  ItemRecord worn;
  worn.item_id = piece.id;
  worn.series = 1;
  equip().SetDataList({{1, worn}});
  Open(boss_xianyu);
  EXPECT_EQ(view().xianyu().score->GetText(), "0") << "type 2 scores item type 22";
  EXPECT_EQ(view().xianyu().type, 2);
  EXPECT_EQ(view().xianyu().maxIndex, 2) << "tab type 2 is server type 5";
  view().ClickXianYuType(1);
  EXPECT_EQ(view().xianyu().type, 1);
  EXPECT_EQ(view().xianyu().maxIndex, 1) << "tab type 1 is server type 6";
  EXPECT_EQ(RichOf(W(kXy, "rich_xy_boss_name")), BossView::BossName(kBossC));
  EXPECT_EQ(view().xianyu().score->GetText(), "7") << "the worn pieces of item type 21";
  EXPECT_EQ(RichOf(W(kXy, "rich_xy_limit")), "天域装备评分达到5");
  EXPECT_EQ(RichColour(W(kXy, "rich_xy_limit")), (Color3B{0x00, 0xff, 0x00}));
  // The role's god-field score of item type 21, once it has one, is what the bar shows; the
  // requirement is still compared with the worn pieces' 7.
  RoleData::Instance->cur_xy_equip_score[ItemType::itGodFieldEquip1] = 1234;
  RoleData::Instance->cur_xy_equip_score[ItemType::itGodFieldEquip2] = 1;
  view().ClickXianYuType(1);
  EXPECT_EQ(view().xianyu().score->GetText(), "1234");
  EXPECT_EQ(RichColour(W(kXy, "rich_xy_limit")), (Color3B{0x00, 0xff, 0x00}));
  RoleData::Instance->cur_xy_equip_score.clear();
  EXPECT_FALSE(Shows(W(kXy, "rich_xy_suit")));
  EXPECT_FALSE(Shows(W(kXy, "img_xy_suit_bg")));
  EXPECT_EQ(IconOf(view().xianyu().strip->GetItemAt(1)), "res/xui/boss/boss_icon_xy_1_1.png");
  // The types open with the XianYu tab's opening row: refused, no type can be chosen.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& view, std::optional<int> tab, bool) {
    return CanShowResult{!(view == ViewName::Boss && tab == boss_xianyu), ""};
  });
  view().ClickXianYuType(3);
  EXPECT_EQ(view().xianyu().type, 1);
}

TEST_F(ScoreTabs, EnterSendsTheDungeonAndIndexWhateverTheScore) {
  Open(boss_qunxiong);
  view().clickBoss(2);
  view().enterFuBen();
  Open(boss_xianyu);
  view().enterXYFuBen();
  const auto sent = net_.sink().Sent<CSGEnterFubenReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].fuben_id, 42);
  EXPECT_EQ(sent[0].index, 2);
  EXPECT_EQ(sent[1].fuben_id, 51);
  EXPECT_EQ(sent[1].index, 1);
}

TEST_F(ScoreTabs, TheChallengeItemIsTheShownTypesAndXianYuMapsItsTypes) {
  ShopCtrl shop;
  struct Case {
    int tab, type, item;
  } cases[] = {{boss_qunxiong, 2, 902}, {boss_xianyu, 1, 906}, {boss_xianyu, 2, 905}, {boss_xianyu, 3, 907}};
  for (const Case& c : cases) {
    Open(c.tab);
    if (c.tab == boss_qunxiong) {
      view().ClickQunXiongType(c.type);
      view().JumpToShop1();
    } else {
      view().ClickXianYuType(c.type);
      view().JumpToXYShop1();
    }
    Step(kFrameSeconds);
    EXPECT_FALSE(view().IsOpen());
    ASSERT_TRUE(shop.GetShopView()->IsOpen());
    EXPECT_EQ(shop.GetShopView()->GetFindItemId(), c.item) << c.tab << " " << c.type;
    shop.GetShopView()->Close();
    Step(kFrameSeconds);
  }
}

TEST_F(ScoreTabs, TheReleaseResetsTheStripTypes) {
  Open(boss_qunxiong, ViewValue(300));
  EXPECT_EQ(BossView::QunXiongStripType(), 3);
  Open(boss_xianyu, ViewValue(300));
  EXPECT_EQ(BossView::XianYuStripType(), 3);
  view().Close();
  ASSERT_TRUE(RunUntil([&] { return !view().qunxiong().strip; }, 10));
  EXPECT_EQ(BossView::QunXiongStripType(), 1);
  EXPECT_EQ(BossView::XianYuStripType(), 2);
}

}  // namespace
