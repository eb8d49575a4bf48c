// The lantern celebration's window: the tab bar with its hidden toggles and red dots, the common
// top area and the remaining time, the release of every tab; and the draw tab's cost line, its
// ten-draw toggle, the draws it sends or refuses and the popup's two buttons.
#include <gtest/gtest.h>

#include <regex>

#include "config/text/text_tables.h"
#include "game/common/reward_states.h"
#include "game/common/tips_reward_view.h"
#include "lantern_host.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

class LanternWindow : public LanternHost {
 protected:
  void OpenAt(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::CelebrateLanternView, tab);
    RunFrames(4);
    ASSERT_TRUE(window().IsOpen());
  }
  std::string Rich(const char* name) {
    auto* r = dynamic_cast<RichText*>(window().GetWidget(name));
    std::string out;
    if (r)
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  void Tap(const char* name) {
    Node* n = window().GetWidget(name);
    ASSERT_NE(n, nullptr) << name;
    ASSERT_TRUE(XUI::SimulateClick(n)) << name;
    RunFrames(2);
  }
  std::vector<int> VisibleToggles() {
    std::vector<int> out;
    for (int t = 1; t <= CelebrateLanternView::kTabs; ++t)
      if (Node* n = window().GetTabToggle(t); n && n->isVisible()) out.push_back(t);
    return out;
  }
  void SetFestiveValue(int64_t v) {
    Info(kDraw, {{kDraw, Raw(LanternTurnTableRecord{.xi_qi_zhi = v})}});
    sink().ClearSent();
  }
  int Notices() {
    int n = 0;
    for (const auto& [kind, text] : TakeHints()) n += text == Language::Instance->Text("CommonActivityTab", "LanternCountTips");
    return n;
  }
  using Sent = std::vector<std::array<int32_t, 3>>;
  // A table text without its colour marks, as the rich text shows it.
  static std::string Plain(const std::string& text) {
    return std::regex_replace(text, std::regex(R"(\{wordcolor;[0-9a-fA-F]{6};([^}]*)\})"), "$1");
  }
};

TEST_F(LanternWindow, OpeningShowsTheLoginTabFiveTogglesAndTheDotsLastReported) {
  Info(0, {{kLogin, Raw(LanternLoginRecord{.nStatus = GameEnum::COMMON_SERVER_UNRECEIVED})},
           {kRecharge, Raw(LanternRechargeRecord{.total_recharge = 0, .flag_list = {0}})},
           {kDraw, Raw(LanternTurnTableRecord{.surplusCount = 3})}});
  OpenAt();
  EXPECT_EQ(window().GetShowIndex(), TabIndex::celebrate_lantern_login);
  using namespace TabIndex;
  EXPECT_EQ(VisibleToggles(), (std::vector<int>{celebrate_lantern_login, celebrate_lantern_moon_food,
                                                celebrate_lantern_today_recharge, celebrate_lantern_flower,
                                                celebrate_lantern_flower_shop}));
  ScrollTabbar* bar = window().GetTabbar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GetRemindByIndex(celebrate_lantern_login));
  EXPECT_FALSE(bar->GetRemindByIndex(celebrate_lantern_today_recharge)) << "100 not reached";
  EXPECT_TRUE(bar->GetRemindByIndex(celebrate_lantern_flower));
  // The top area: the login tab's tip, left-aligned.
  auto* tips = dynamic_cast<Label*>(window().GetWidget("lab_common_tips"));
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->getString(), Language::Instance->TextAt({"CelebrateLantern", "ActivTips", celebrate_lantern_login}));

  // Another feature's reminder leaves the dots as they are; the login claimed clears its own.
  RemindManager::Instance->SetRemindGroup("OtherGroup", {"OtherRemind"});
  RemindManager::Instance->RegisterCheckRemind([](const std::string&) { return 4; }, "OtherRemind");
  RemindManager::Instance->DoRemind("OtherRemind");
  RunFrames(2);
  EXPECT_TRUE(bar->GetRemindByIndex(celebrate_lantern_login));
  EXPECT_TRUE(bar->GetRemindByIndex(celebrate_lantern_flower));
  EXPECT_EQ(window().GetRemindTemp(), (std::map<int, int>{{celebrate_lantern_login, 1}, {celebrate_lantern_flower, 1}}));
  Info(kLogin, {{kLogin, Raw(LanternLoginRecord{.nStatus = 1})}});
  EXPECT_FALSE(bar->GetRemindByIndex(celebrate_lantern_login));
  RemindManager::Instance->UnRegisterCheckRemind("OtherRemind");
}

TEST_F(LanternWindow, ATabWhoseToggleIsHiddenOpensByItsIndex) {
  for (int tab : {TabIndex::celebrate_lantern_model_show, TabIndex::celebrate_lantern_limit_shop}) {
    OpenAt(tab);
    EXPECT_EQ(window().GetShowIndex(), tab);
    EXPECT_EQ(window().GetTabToggle(tab), nullptr) << "its toggle stays hidden";
    window().Close();
    RunFrames(2);
  }
}

TEST_F(LanternWindow, TheRemainingTimeCountsDownAndAsksForTheIconsOnceAtZero) {
  // SmallConfig's end, 2027-02-15 20:00:00 at UTC+8.
  constexpr int64_t end = 1802692800;
  // 1 day, 1 hour, 1 minute and 2 seconds before the end.
  TimeService::Instance->SyncServerTime(static_cast<double>(end) - (86400 + 3600 + 60 + 2));
  State(1);
  hud().flushes.clear();
  OpenAt();
  ASSERT_EQ(window().GetRemainTime(), 86400 + 3600 + 60 + 2);
  Advance(1);
  EXPECT_EQ(Rich("rich_common_remTime"), Language::Instance->Format("Common", "ActivityOpenLab", 1, 1, 1, 1));
  // Past 0 the HUD is asked once; the window stays open until the server closes it.
  window().Close();
  RunFrames(1);
  OpenAt();  // reopened before the release: the count runs on
  Advance(86400 + 3600 + 60 + 5, 1);
  EXPECT_EQ(HudFlushes("icon_pos"), 1);
  EXPECT_TRUE(window().IsOpen());
}

TEST_F(LanternWindow, AWindowOfWhichOnlyTheLoginTabWasShownReleasesEveryTab) {
  OpenAt();
  window().Close();
  Advance(XuiBaseView::kReleaseDelay + 1);
  EXPECT_EQ(window().GetTabbar(), nullptr);
  EXPECT_EQ(window().GetLanternGrid(), nullptr);
  // Built again from nothing, with the dots kept by the window object.
  OpenAt(TabIndex::celebrate_lantern_flower);
  EXPECT_NE(window().GetLanternGrid(), nullptr);
}

TEST_F(LanternWindow, TheDrawTabDrawsItsCostRulesAndGrid) {
  SetFestiveValue(25);
  OpenAt(TabIndex::celebrate_lantern_flower);
  const std::string tab = "CommonActivityTab";
  EXPECT_EQ(Rich("rich_consume_num"), Language::Instance->Format(tab, "LanternConsume", 25, 10));
  EXPECT_EQ(Rich("rich_lantern_tips"), Plain(Language::Instance->Format(tab, "LanternTitle1", 98, 100, 328, 350, 648, 700)));
  BaseGrid* grid = window().GetLanternGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellCount(), 9) << "a 3 x 3 grid that also draws empty cells";
  EXPECT_TRUE(grid->GetCell(8)->GetView() && grid->GetCell(8)->GetView()->isVisible());
  // The toggle on, then a flush: the cost of ten stays.
  Tap("btn_setting_tentimes");
  EXPECT_TRUE(window().IsTenDraw());
  EXPECT_TRUE(window().GetWidget("img_hook")->isVisible());
  SetFestiveValue(30);
  RunFrames(2);
  EXPECT_EQ(Rich("rich_consume_num"), Language::Instance->Format(tab, "LanternConsume", 30, 100));
  EXPECT_EQ(window().GetLanternGrid(), grid) << "made once per build";
}

TEST_F(LanternWindow, ADrawIsSentInPairsOnlyWhenTheFestiveValueAffordsIt) {
  struct Case {
    int64_t value;
    bool ten;
    Sent sent;  // empty: refused with the notice
  };
  const Case cases[] = {
      {25, false, {{kDraw, 1, 1}, {kDraw, 2, 1}}},      // 2.5 draws
      {25, true, {}},                                    // not ten
      {100, true, {{kDraw, 1, 10}, {kDraw, 2, 10}}},    // exactly ten
      {9, false, {}},                                    // 0.9 of a draw
      {0, false, {}},
  };
  OpenAt(TabIndex::celebrate_lantern_flower);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + (c.ten ? " ten" : " one"));
    SetFestiveValue(c.value);
    if (window().IsTenDraw() != c.ten) Tap("btn_setting_tentimes");
    TakeHints();
    Tap("btn_lantern");
    EXPECT_EQ(Requests(), c.sent);
    EXPECT_EQ(Notices(), c.sent.empty() ? 1 : 0);
  }
}

TEST_F(LanternWindow, ThePopupsButtonsTestTheValueAtTheirPress) {
  OpenAt(TabIndex::celebrate_lantern_flower);
  Tap("btn_setting_tentimes");  // the tab's toggle plays no part in the popup
  Info(kDraw, {{kDraw, Raw(LanternTurnTableRecord{.xi_qi_zhi = 25, .awardString = "3", .type = 1})}});
  TipsRewardView* popup = window().GetRewardPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetTipsTitle(), Language::Instance->Text("CommonActivityTab", "AwardTitle"));
  sink().ClearSent();
  popup->ClickTen();
  RunFrames(1);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Notices(), 1);
  popup->ClickOne();
  RunFrames(1);
  EXPECT_EQ(Requests(), (Sent{{kDraw, 1, 1}, {kDraw, 2, 1}}));
  // With nothing left both buttons refuse.
  SetFestiveValue(0);
  Info(kDraw, {{kDraw, Raw(LanternTurnTableRecord{.xi_qi_zhi = 0, .awardString = "3", .type = 1})}});
  sink().ClearSent();
  TakeHints();
  popup->ClickOne();
  popup->ClickTen();
  RunFrames(1);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Notices(), 2);
}

TEST_F(LanternWindow, ADrawCostingNothingIsNeverAffordable) {
  LanternFestivalCfg c = SmallConfig();
  c.RechargeTurntableCfg.onceValue = 0;
  model().SetConfig(std::make_shared<const LanternFestivalCfg>(c));
  OpenAt(TabIndex::celebrate_lantern_flower);
  SetFestiveValue(500);
  Tap("btn_lantern");
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Notices(), 1);
}

}  // namespace
