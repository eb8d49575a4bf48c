// The icon bar's legend road (chapters, day hint and visibility), the profession-awaken strip and
// the function-open preview panel.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "game/common/function_icon_flag.h"
#include "game/common/res_path.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "iconbar_host.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"

namespace {

// Takes any node; a null one or one that is not an AnimateSprite gives "none", so a wrong node
// type fails the comparison without a crash.
std::string EffectOf(Node* n) {
  auto* s = dynamic_cast<AnimateSprite*>(n);
  return s ? s->GetAnimName() : "none";
}
std::string IconbarRoadEffect(int id) { return ResPath::GetEffectUiAnimPath(id).name; }

// The parts tested here belong to the bar itself, so a single icon row is enough for the build.
// Each test puts the model into a state, asks the bar to update through a call, a flush or an
// attribute change, and then reads the bar's nodes.
class IconbarRoadTest : public IconbarHost {
 protected:
  IconbarRoadTest() { Build(IconRows({IconRow("top2", "A", 1)})); }
  // The legend road's twelve chapters recorded, the first `passed` of them taken, and its icon bit on.
  void SetChapters(int passed) {
    // The current chapter is the first one not taken: passed = 10 marks 1 to 10, which leaves 11
    // as current. Old records are cleared first so that a lower number can follow a higher one.
    LegendRoadData& d = *LegendRoadCtrl::Instance->data;
    d.info.clear();
    for (int c = 1; c <= LegendRoadData::kChapterCount; ++c) {
      MsgLegendRoadChapter r;
      r.chapter = c;
      r.isGetReward = c <= passed ? 1 : 0;
      d.info[c] = r;
    }
    // The written value has only the legend road's bit set, whatever the attribute held before.
    // The 64-bit one keeps the shift valid for bit numbers above 30.
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG,
                                     int64_t{1} << static_cast<int>(FunctionIconFlag::LegendaryRoad));
  }
};

TEST_F(IconbarRoadTest, LegendRoadPastChapterNineWaitsForItsOpenServerDay) {
  Config.LegendRoadFiveOpenDay = 5;
  SetOpenDays(3);
  Window(ViewName::LegendRoad);
  SetChapters(10);  // chapter 11
  bar().OnClickLegendRoad();
  RunFrames(2);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::LegendRoad));
  const std::vector<std::string> hints = Hints(SystemHint::Strip);
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.back(), "开服第5天开启");
  SetChapters(8);  // chapter 9
  // The entry has to be visible before it can be tapped, so its visibility is worked out again
  // after the chapters change. Day 3 is still before day 5, but chapter 9 is not held back by it.
  bar().setChangeProfIconVisible();
  TapNode(bar().GetLegendRoadEntry());
  RunFrames(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::LegendRoad));
  // Closed so that the last check can only be met by the click that follows.
  Window(ViewName::LegendRoad)->Close();
  SetChapters(10);
  // The open day itself already counts: day 5 against a limit of 5 lets chapter 11 open.
  SetOpenDays(5);
  bar().OnClickLegendRoad();
  RunFrames(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::LegendRoad));
}

TEST_F(IconbarRoadTest, LegendRoadChaptersChangeTheirLooks) {
  struct Case {
    int chapter;
    int chapter_effect, figure_effect;
    bool figure, monster;
    float scale;
  };
  // The last case: all twelve taken, the current chapter stays 12.
  for (Case c : {Case{1, 261, 876, false, true, 1}, Case{4, 260, 870, true, false, 1}, Case{10, 267, 531, true, false, 0.25f},
                 Case{13, 267, 531, true, false, 0.25f}}) {
    // Taking one chapter fewer makes c.chapter the current one. For 13 all twelve are taken, and
    // the looks must equal those of case 10.
    SetChapters(c.chapter - 1);
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_change_prof_task", ViewValue::Map({{"curTaskNum", 1}}));
    RunFrames(2);
    EXPECT_EQ(EffectOf(bar().GetLegendChapterEffect()), IconbarRoadEffect(c.chapter_effect)) << c.chapter;
    EXPECT_EQ(EffectOf(bar().GetLegendFigureEffect()), IconbarRoadEffect(c.figure_effect)) << c.chapter;
    // Chapter 1 shows the monster in place of the figure; the figure's effect and scale are still
    // set while it is hidden.
    EXPECT_EQ(bar().GetLegendFigureEffect()->isVisible(), c.figure) << c.chapter;
    EXPECT_EQ(bar().GetLegendMonster()->isVisible(), c.monster) << c.chapter;
    EXPECT_FLOAT_EQ(bar().GetLegendFigureEffect()->getScale(), c.scale) << c.chapter;
  }
}

TEST_F(IconbarRoadTest, LegendRoadShowsWhileOpenOffTheCrossServerAndNotSimplified) {
  Node* entry = bar().GetLegendRoadEntry();
  EXPECT_FALSE(entry->isVisible()) << "not open yet";
  SetChapters(0);
  bar().setChangeProfIconVisible();
  EXPECT_TRUE(entry->isVisible());
  bar().SetChangeProfressionVisible(false);
  EXPECT_FALSE(entry->isVisible());
  // The road's own controller asks again when the level changes.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  EXPECT_TRUE(entry->isVisible());
  // The same call switches the simplified HUD on and then off again, so the entry must come back
  // after the second one.
  view().OnClickJingjian();
  EXPECT_FALSE(entry->isVisible());
  view().OnClickJingjian();
  EXPECT_TRUE(entry->isVisible());
  user().plat_server_id = 10002;
  bar().setChangeProfIconVisible();
  EXPECT_FALSE(entry->isVisible());
  user().plat_server_id = 1;
  bar().hideChangeProfIcon();
  EXPECT_FALSE(entry->isVisible());
  // Only chapter 3 (the profession change) untaken: nothing left to show.
  SetChapters(12);
  // Chapter 3 is made untaken after the other eleven are taken. The icon bit is still on, so the
  // entry is hidden because of the chapters alone.
  LegendRoadCtrl::Instance->data->info[3].isGetReward = 0;
  bar().setChangeProfIconVisible();
  EXPECT_FALSE(entry->isVisible());
}

// The strip grows by 0.67 for each percent, so 50 gives 33.5 and puts the head at 47 + 33.5 =
// 80.5. The cases 15 and 95 show the head while 10 and 96 do not, and its position is kept right
// even when hidden.
TEST_F(IconbarRoadTest, AwakenProgressFillsTheStripAndShowsItsHeadInTheMiddle) {
  ProfessionAwakenCtrl::Instance->data->is_open = true;
  struct Case {
    int percent;
    float width;
    bool head;
  };
  for (Case c : {Case{10, 6.7f, false}, Case{15, 10.05f, true}, Case{50, 33.5f, true}, Case{95, 63.65f, true},
                 Case{96, 64.32f, false}}) {
    ProfessionAwakenCtrl::Instance->data->task_percent = c.percent;
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_prof_awaken_task");
    RunFrames(2);
    EXPECT_NEAR(bar().GetProfClip()->getContentSize().width, c.width, 1e-3) << c.percent;
    EXPECT_EQ(bar().GetProfHead()->isVisible(), c.head) << c.percent;
    EXPECT_NEAR(bar().GetProfHead()->getPositionX(), 47 + c.width, 1e-3) << c.percent;
    EXPECT_TRUE(bar().GetProfAwakenEntry()->isVisible());
  }
  view().OnClickJingjian();
  EXPECT_TRUE(bar().GetProfAwakenEntry()->isVisible()) << "the simplified HUD does not hide it";
  view().OnClickJingjian();
  ProfessionAwakenCtrl::Instance->data->is_open = false;
  // Changing the model does not by itself update the strip here; this call makes the bar read
  // is_open again.
  bar().SetProfAwakenVisible();
  EXPECT_FALSE(bar().GetProfAwakenEntry()->isVisible());
}

TEST_F(IconbarRoadTest, ThePreviewPanelShowsTheNextFeatureAndItsLevel) {
  auto cfg = std::make_shared<FuncOpenAwardCfg>();
  cfg->openLv = {0, 1};
  // Each row gives the opening level, the name and the icon number. Features are counted from 1,
  // so feature 2 is the row with level 320 and icon_71.
  cfg->funcList = {{200, "坐骑", "70"}, {320, "神装", "71"}};
  FuncOpenPreviewData::SetConfig(cfg);
  FuncOpenPreviewData& data = *FuncOpenPreviewData::Instance;
  data.OnSetCurrId(2);  // both features seen: no preview tip pops up over the HUD
  Node* panel = bar().GetFreePanel();
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 299);
  EXPECT_FALSE(panel->isVisible()) << "no state yet";
  // A 2 marks an award as taken, so the first feature is done and the second is current. The flags
  // go in before SetIsOpen, because that call already announces the current feature.
  data.SetFlag({2, 1});
  data.SetIsOpen(1);  // the first state tells the listeners the current feature: 2
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(dynamic_cast<ImageView*>(bar().GetFreeIcon())->getTexturePath(), ResPath::GetMainui("icon_71"));
  EXPECT_TRUE(bar().GetFreeRedDot()->isVisible());
  // The text node is fetched once and read again after later level changes, so the bar has to
  // update this node and not replace it.
  auto* txt = dynamic_cast<RichText*>(bar().GetFreeLevelText());
  ASSERT_EQ(txt->getElements().size(), 1u);
  EXPECT_EQ(txt->getElements()[0].text, "320级开启");
  EXPECT_EQ(txt->getElements()[0].color, (Color3B{255, 88, 9}));
  // From level 300 it shows only while the top area is folded.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
  EXPECT_FALSE(panel->isVisible());
  bar().OnClickArrow();
  EXPECT_TRUE(panel->isVisible());
  bar().OnClickArrow();
  EXPECT_FALSE(panel->isVisible());
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 330);
  // The top area stays folded from here on. At level 330 that is what allows the panel to show, so
  // each time it is hidden below there is another reason.
  bar().OnClickArrow();
  EXPECT_EQ(txt->getElements()[0].text, "320级已开启");
  EXPECT_EQ(txt->getElements()[0].color, (Color3B{255, 247, 216}));
  // Every award taken: hidden whatever else holds; the controller's state 0 hides it too.
  data.SetFlag({2, 2});
  // SetFlag is followed by OnStart, which makes the panel take up the new flags.
  data.OnStart();
  EXPECT_FALSE(panel->isVisible());
  // One untaken award is enough to bring the panel back, even when it is the first feature's and
  // the later one is taken.
  data.SetFlag({1, 2});
  data.OnStart();
  EXPECT_TRUE(panel->isVisible());
  // Despite the method's name, false is the value that hides the panel.
  ctrl().setFreePanelHide(false);
  EXPECT_FALSE(panel->isVisible());
  // A feature id without a row hides the panel.
  bar().ChangOpenFuncState(9);
  EXPECT_FALSE(panel->isVisible());
  // A valid feature id shows the panel again, also after the hide from the controller above.
  bar().ChangOpenFuncState(1);
  EXPECT_TRUE(panel->isVisible());
  // A click opens the preview list.
  Window(ViewName::FuncOpenPreList);
  TapNode(panel);
  RunFrames(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::FuncOpenPreList));
}

}  // namespace
