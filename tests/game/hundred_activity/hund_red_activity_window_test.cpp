// The hundred-server window headless with the real controller, model and window: the opening
// tab and the requests of the tab shows, the tab dots recorded while closed, the countdown and
// what restarts it, the login and surprise buttons in each claim state, and the treasure page's
// way to the treasure hunt window.
#include <gtest/gtest.h>

#include "hund_red_activity_host.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "support/sent_fields.h"
#include "runtime/ui/progress_bar.h"

namespace {

class HundRedWindow : public HundRedHost {
 protected:
  HundRedWindow() : explore_(std::make_unique<RecordingWindow>(ViewName::Explore)) {
    Push(State(1, static_cast<int64_t>(kNow) + 3 * 86400));
  }
  ~HundRedWindow() override { explore_.reset(); }

  // Opens the window (at `tab`) and waits for that tab's widget.
  bool OpenAt(std::optional<int> tab, const char* widget) {
    ViewManager::Instance->Open(ViewName::HundRedActivityView, tab);
    for (int i = 0; i < 30 && !w().GetWidget(widget); ++i) RunFrames(1);
    RunFrames(3);
    return w().IsOpen() && w().GetWidget(widget);
  }
  void ShowTab(int tab, const char* widget) {
    w().ChangeToIndex(tab);
    for (int i = 0; i < 30 && !w().GetWidget(widget); ++i) RunFrames(1);
    RunFrames(3);
  }
  void Release() {
    w().Close();
    Step(XuiBaseView::kReleaseDelay + 1);
    RunFrames(2);
  }
  Button* Btn(const char* name) { return dynamic_cast<Button*>(w().GetWidget(name)); }
  std::string Text(const char* name) {
    auto* l = dynamic_cast<Label*>(w().GetWidget(name));
    return l ? l->getString() : "";
  }
  std::string TimeLine() {
    auto* r = dynamic_cast<RichText*>(w().GetWidget("rich_common_remTime"));
    std::string out;
    if (r)
      for (const auto& e : r->getElements()) out += e.text;
    return out;
  }
  static std::string Lang(const char* key) { return Language::Instance->Text("Common", key); }
  static SCHunRedActInfo Login(std::optional<int32_t> can) {
    SCHunRedActInfo msg;
    msg.actType = kLogin;
    msg.data_list.LoginGiftType = HunRedLoginGiftRecord{can};
    return msg;
  }

  std::unique_ptr<RecordingWindow> explore_;
};

TEST_F(HundRedWindow, OpeningShowsTheLoginTabAndOnlyTheFourRecordTabsAsk) {
  sink().ClearSent();
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  EXPECT_EQ(w().GetShowIndex(), TabIndex::hundred_act_login_reward);
  ASSERT_EQ(sink().Sent<CSReqHunRedActInfo>().size(), 1u);
  EXPECT_EQ(SentLastFields<CSReqHunRedActInfo>(sink()), (nlohmann::json{{"actType", kLogin}}));
  ASSERT_NE(w().GetTabbar(), nullptr);
  EXPECT_EQ(w().GetTabbar()->GetRadioButton().GetCount(), HundRedActivityView::kTabs);
  EXPECT_EQ(Text("lab_common_tips"), Language::Instance->List("HundRedAct", "ActivTips")[0]);

  const std::pair<int, int> asking[] = {{TabIndex::hundred_act_surprise_gift, kSurprise},
                                        {TabIndex::hundred_act_continue_charge, kConRecharge},
                                        {TabIndex::hundred_act_consume_rank, kRank}};
  for (auto [tab, type] : asking) {
    sink().ClearSent();
    ShowTab(tab, "layout_hundred_common");
    EXPECT_EQ(SentLastFields<CSReqHunRedActInfo>(sink()), (nlohmann::json{{"actType", type}})) << tab;
  }
  for (int tab : {TabIndex::hundred_act_fashion_mall, TabIndex::hundred_act_color_gift,
                  TabIndex::hundred_act_collect_boss, TabIndex::hundred_act_treasure, TabIndex::hundred_act_gold_pig}) {
    sink().ClearSent();
    ShowTab(tab, "layout_hundred_common");
    EXPECT_EQ(w().GetShowIndex(), tab);
    EXPECT_TRUE(sink().Sent<CSReqHunRedActInfo>().empty()) << tab;
  }
  EXPECT_EQ(Text("lab_common_tips"), Language::Instance->List("HundRedAct", "ActivTips")[8]);
}

TEST_F(HundRedWindow, ADotCountedWhileClosedStandsOnItsTabAtTheNextOpening) {
  EXPECT_FALSE(w().IsOpen());
  SetBag({{kNeedA, 1}, {kNeedB, 3}});
  RunFrames(2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::HundRedActBossJiZi), 2);
  EXPECT_EQ(w().GetRemindTemp().at(TabIndex::hundred_act_collect_boss), 2);
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  EXPECT_TRUE(w().GetTabbar()->GetRemindByIndex(TabIndex::hundred_act_collect_boss));
  EXPECT_FALSE(w().GetTabbar()->GetRemindByIndex(TabIndex::hundred_act_surprise_gift));
  SetBag({});
  RunFrames(3);
  EXPECT_FALSE(w().GetTabbar()->GetRemindByIndex(TabIndex::hundred_act_collect_boss)) << "removed at 0";
}

TEST_F(HundRedWindow, TheCountdownIsTakenOncePerLoadAndNeverClosesTheWindow) {
  Push(State(1, static_cast<int64_t>(kNow) + 3));
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  const int64_t at_load = w().GetRemainTimeCount();
  EXPECT_LE(at_load, 3);
  Step(1);
  EXPECT_EQ(w().GetRemainTimeCount(), at_load - 1);
  Step(1);
  EXPECT_EQ(w().GetRemainTimeCount(), at_load - 2);
  EXPECT_NE(TimeLine().find(std::to_string(at_load - 2)), std::string::npos) << TimeLine();
  // A state with a later end while loaded leaves the count.
  Push(State(1, static_cast<int64_t>(kNow) + 500));
  Step(1);
  EXPECT_EQ(w().GetRemainTimeCount(), at_load - 3);
  // At 0 and below: the HUD re-lays its icons every second; the window stays.
  while (w().GetRemainTimeCount() > 0) Step(1);
  const int before = HudFlushes("icon_pos");
  Step(1);
  RunFrames(1);
  Step(1);
  RunFrames(1);
  EXPECT_EQ(HudFlushes("icon_pos"), before + 2);
  EXPECT_TRUE(w().IsOpen());
  // Released and reopened: the count starts again from the model's end.
  Release();
  EXPECT_EQ(w().GetTabbar(), nullptr);
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  EXPECT_GT(w().GetRemainTimeCount(), 400);
}

TEST_F(HundRedWindow, TheLoginButtonFollowsTheClaimState) {
  ASSERT_TRUE(OpenAt(std::nullopt, "btn_getAward"));
  ASSERT_NE(w().GetLoginList(), nullptr);
  EXPECT_EQ(w().GetLoginList()->GetCount(), 1);
  struct Case {
    std::optional<int32_t> can;
    bool enabled;
  };
  for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{std::nullopt, true}}) {
    Push(Login(c.can));
    RunFrames(2);
    Button* b = Btn("btn_getAward");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->isEnabled(), c.enabled) << c.can.value_or(-1);
    EXPECT_EQ(b->getTitleText(), Lang(c.enabled ? "LingQuJiangLi" : "YiLingQu")) << c.can.value_or(-1);
    ASSERT_NE(w().GetLoginEffect(), nullptr);
    EXPECT_EQ(w().GetLoginEffect()->isVisible(), c.enabled) << c.can.value_or(-1);
  }
  sink().ClearSent();
  w().OnClickLoginAward();
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", kLogin}, {"index", 0}, {"grade", 0}}));
}

TEST_F(HundRedWindow, TheSurpriseButtonAlwaysSendsAndReadsTheClaimableCount) {
  ASSERT_TRUE(OpenAt(TabIndex::hundred_act_surprise_gift, "btn_getGift"));
  EXPECT_EQ(Text("lbl_can_get_time"), "0");
  EXPECT_EQ(Btn("btn_getGift")->getTitleText(), Lang("WoYaoChongZhi"));
  EXPECT_TRUE(Btn("btn_getGift")->isEnabled());
  ASSERT_NE(w().GetSurpriseEffect(), nullptr);
  EXPECT_FALSE(w().GetSurpriseEffect()->isVisible());
  ASSERT_NE(w().GetSurpriseNumber(), nullptr);
  EXPECT_EQ(w().GetSurpriseNumber()->GetText(), "100");
  sink().ClearSent();
  w().OnClickSurpriseGift();
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", kSurprise}, {"index", 0}, {"grade", 0}}));

  SCHunRedActInfo msg;
  msg.actType = kSurprise;
  msg.data_list.SurprisedGiftType = HunRedSurprisedGiftRecord{250};
  Push(msg);
  RunFrames(2);
  EXPECT_EQ(Text("lbl_can_get_time"), "2");
  EXPECT_EQ(Btn("btn_getGift")->getTitleText(), Lang("YiJianLingQu"));
  EXPECT_TRUE(w().GetSurpriseEffect()->isVisible());
}

TEST_F(HundRedWindow, TheTreasurePageOpensTheTreasureHuntOverTheWindow) {
  ASSERT_TRUE(OpenAt(TabIndex::hundred_act_treasure, "btn_treasure"));
  BaseGrid* grid = w().GetTreasureGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellCount(), HundRedActivityView::kTreasureCells);
  EXPECT_EQ(grid->GetSelectIndex(), 0);
  w().OnClickTreasure();
  ASSERT_EQ(explore_->opened_tabs.size(), 1u);
  EXPECT_FALSE(explore_->opened_tabs[0]) << "its default tab";
  EXPECT_TRUE(w().IsOpen());
  // A later flush leaves the grid as it was built.
  w().Flush(TabIndex::hundred_act_treasure, "all");
  RunFrames(2);
  EXPECT_EQ(w().GetTreasureGrid(), grid);

  ShowTab(TabIndex::hundred_act_gold_pig, "layout_hundred_gold_pig");
  ASSERT_NE(w().GetGoldPigList(), nullptr);
  EXPECT_EQ(w().GetGoldPigList()->GetCount(), 1);
}

}  // namespace
