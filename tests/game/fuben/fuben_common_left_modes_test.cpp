// The common panel's scene modes: the god-demon description with its tabs and counting boss
// rows, the boss link's guards, and the top countdown.
#include "fuben_stage_host.h"

#include "game/fuben/fuben_view/common_left_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/move_cache.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace fuben_stage;

constexpr int kGodDemonScene = 172;
constexpr int kBossA = 7001, kBossB = 7002;
constexpr int kPanel = ViewType::GuildBoss1;  // a common panel of any scene

CommonLeftViewConfigTable GodDemonPanels() {
  CommonLeftViewConfigTable t = PanelTable();
  std::map<int32_t, CommonLeftViewRow> rows;
  for (const auto& [k, v] : t.ViewConfig) rows[k] = v;
  // The scene makes the mode: a common panel's record in the god-demon scene.
  rows[kPanel].descrite = "{wordcolor;%s;%s}%s/{wordcolor;%s;%s}%s/{wordcolor;%s;%s}%s|<%d×%d>|%d.%s Lv%d %s";
  rows[kPanel].paramList = {"a", "b", "c", "t1", "t2"};
  t.ViewConfig = KeyedRows<int32_t, CommonLeftViewRow>(rows);
  return t;
}

GodDemonFubenTable GodDemon() {
  GodDemonFubenTable t;
  t.sceneId = kGodDemonScene;
  t.finishCondition = {{{10, {{0, 4, 100}, {0, 5, 2}}}, {5, {{0, 0, 9}}}, {3, {}}}};
  t.bossList = {{kBossA, 900, {10, 20}}, {kBossB, 901, {30, 40}}};
  return t;
}

class CommonLeftModes : public FubenStage {
 protected:
  CommonLeftModes() : god_panels_(CommonLeftViewConfig, GodDemonPanels()), god_(GodDemonFubenCfg, GodDemon()) {
    StdMonster = std::make_shared<const KeyedRows<int32_t, StdMonsterRow>>(
        KeyedRows<int32_t, StdMonsterRow>(std::map<int32_t, StdMonsterRow>{{kBossA, {2, {}, "魔王", 60}}}));
  }
  ~CommonLeftModes() override { StdMonster.reset(); }

  CommonLeftView& panel() { return *fuben_->common_left_view; }
  Node* W(const char* name) { return panel().GetWidget(name); }
  static std::string TextOf(RichText* rich) {
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  std::string Desc() { return TextOf(dynamic_cast<RichText*>(W("rich_descride"))); }
  // The colour of the element that shows `text`.
  static std::optional<Color3B> ColorOf(RichText* rich, const std::string& text) {
    if (rich)
      for (const RichElement& e : rich->getElements())
        if (e.text == text) return e.color;
    return std::nullopt;
  }
  void ShowGodDemon(LooseList params) {
    GoTo(kGodDemonScene);
    Open(kPanel, std::move(params));
    ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == kPanel && !Desc().empty(); }, 5));
  }
  RichText* BossRow(int i) {
    ListView* list = panel().GetBossList();
    auto* r = list ? dynamic_cast<RichCellRender*>(list->GetItemAt(i)) : nullptr;
    return r ? r->rich() : nullptr;
  }

  ScopedTable<TableGlobal<CommonLeftViewConfigTable>, CommonLeftViewConfigTable> god_panels_;
  ScopedTable<TableGlobal<GodDemonFubenTable>, GodDemonFubenTable> god_;
};

TEST_F(CommonLeftModes, TheConditionTabShowsCountsColoursAndAwards) {
  ShowGodDemon({10, 4, 0, 100, 0});
  auto* desc = dynamic_cast<RichText*>(W("rich_descride"));
  // Row 1 reached shows the finished text in green; row 2 below its target "4/5" in the plain
  // colour; a row whose awards have no id above 0 gives an empty award text.
  EXPECT_EQ(Desc(), "已完成<4×100><5×2>/4/5/0/3");
  EXPECT_EQ(ColorOf(desc, "已完成"), (Color3B{0x36, 0xFF, 0x00}));
  EXPECT_EQ(ColorOf(desc, "4/5"), (Color3B{0xFF, 0xE9, 0xB9}));
  EXPECT_TRUE(W("layout_tab_view")->isVisible());
  EXPECT_FALSE(W("layout_scroll_view")->isVisible());
}

TEST_F(CommonLeftModes, TabTwoListsTheBossesAndTabOneComesBackAtClose) {
  ShowGodDemon({0, 0, 0, 100, 0});
  panel().OnTabClickHandler(2);
  EXPECT_EQ(Desc(), "");
  EXPECT_TRUE(W("layout_scroll_view")->isVisible());
  ASSERT_TRUE(RunUntil([&] { return BossRow(2) != nullptr && !TextOf(BossRow(2)).empty(); }, 5));
  // A monster without a row: empty name, level 0; no god-demon record: the refreshed text.
  EXPECT_EQ(TextOf(BossRow(1)), "1.魔王 Lv60 已刷新");
  EXPECT_EQ(TextOf(BossRow(2)), "2. Lv0 已刷新");
  EXPECT_EQ(ColorOf(BossRow(2), "已刷新"), (Color3B{0x40, 0xE1, 0x19}));

  // The god-demon record's params[i + 3] are the seconds to each boss's refresh; the rows
  // redraw by themselves every second.
  MsgCommonLeftViewInfo info;
  info.viewType = ViewType::GodDemonFubenInfo;
  info.params = {0, 0, 0, 100, 0};
  data().SetCommonLeftViewData(CommonLeftViewData::FromMessage(info, TimeService::DeviceWholeSeconds()));
  const std::string head = "1.魔王 Lv60 ";
  ASSERT_TRUE(RunUntil([&] { return TextOf(BossRow(1)).rfind(head + "00:01:", 0) == 0; }, 2)) << TextOf(BossRow(1));
  EXPECT_EQ(ColorOf(BossRow(1), TextOf(BossRow(1)).substr(head.size())), (Color3B{0xFF, 0x48, 0x00}));
  EXPECT_EQ(TextOf(BossRow(2)), "2. Lv0 已刷新");
  const std::string before = TextOf(BossRow(1));
  Advance(2);
  EXPECT_NE(TextOf(BossRow(1)), before);
  Open(kPanel, {0, 0, 0, 100, 0});

  panel().OnTabClickHandler(1);
  EXPECT_EQ(Desc().rfind("0/10", 0), 0u) << Desc();
  EXPECT_FALSE(W("layout_scroll_view")->isVisible());
  panel().OnTabClickHandler(2);
  Close(kPanel);
  EXPECT_EQ(panel().GetSelectTab(), 1);
}

TEST_F(CommonLeftModes, OutsideTheGodDemonSceneTheTemplateIsTheCommonOne) {
  Open(kPanel, {1, 2, 3});
  ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == kPanel && W("layout_tab_view"); }, 5));
  EXPECT_FALSE(W("layout_tab_view")->isVisible());
  EXPECT_FALSE(W("layout_scroll_view")->isVisible());
}

TEST_F(CommonLeftModes, ABossLinkActsOnlyForABossOfTheListWithASceneTable) {
  MoveCache::end_type = MoveEndType::Normal;
  GuajiCache::monster_id = 0;
  for (int position : {0, 3, -1, 1}) {
    CommonLeftView::HuntGodDemonBoss(position);  // position 1: its scene has no table here
    EXPECT_EQ(GuajiCache::monster_id, 0) << position;
    EXPECT_EQ(MoveCache::end_type, MoveEndType::Normal) << position;
  }
}

TEST_F(CommonLeftModes, TheTopCountdownCountsToZeroAndASecondCallReplacesIt) {
  Open(ViewType::GuildBoss1);
  ASSERT_TRUE(RunUntil([&] { return W("layout_fuben_top") != nullptr; }, 5));
  panel().StartTopTimeLeft(5);
  EXPECT_EQ(panel().GetTopTimeText(), "5");
  EXPECT_TRUE(W("layout_fuben_top")->isVisible());
  for (const char* shown : {"4", "3", "2", "1"}) {
    ASSERT_TRUE(RunUntil([&] { return panel().GetTopTimeText() == shown; }, 1.5)) << shown;
    EXPECT_TRUE(W("layout_fuben_top")->isVisible());
  }
  ASSERT_TRUE(RunUntil([&] { return panel().GetTopTimeLeft() == 0; }, 1.5));
  EXPECT_FALSE(W("layout_fuben_top")->isVisible());

  // A second call: had the first kept ticking, the count would fall twice as fast.
  panel().StartTopTimeLeft(9);
  Advance(1.5);
  panel().StartTopTimeLeft(3);
  EXPECT_EQ(panel().GetTopTimeText(), "3");
  EXPECT_TRUE(W("layout_fuben_top")->isVisible());
  Advance(2.5);
  EXPECT_EQ(panel().GetTopTimeText(), "1");
  EXPECT_TRUE(W("layout_fuben_top")->isVisible());
}

}  // namespace
