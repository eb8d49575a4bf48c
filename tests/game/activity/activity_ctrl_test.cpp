// The daily activity controller over the real HUD icon: the HUD check's table, the countdowns
// through the start and the end of an activity, the red dot and its periodic recount, the
// special icons, the activity-opened notice and the controller's end.
#include <gtest/gtest.h>

#include "activity_host.h"
#include "game/activity/acitivity_tips_view.h"
#include "protocol/activity_msg.h"
#include "protocol/map_msg.h"
#include "platform/scene/rich_text.h"
#include "game/guide/fun_open_checks.h"
#include "game/scene/scene.h"

using namespace activity_test;

namespace {

const Color3B kRed{255, 48, 44};
const Color3B kGreen{28, 242, 28};

class ActivityCtrlTest : public ActivityHost {
 protected:
  // The escort-like activity 4 (image 53) from 11:30 to 12:00 every day.
  void EscortTable(bool close_time, bool no_open_info = false) {
    StdActivityRow a = Act(4, {{0, {W("11", "30", "12", "00")}}});
    a.isShowCloseTime = close_time;
    a.isNotShowOpenInfo = no_open_info;
    SetTable({a, Act(1, {{0, {W("09", "00", "09", "30")}}})});
  }
  void Check() { act().CheckActivityChange(); }
};

// The ten rows of the check, each from a state a first check at `setup` left (with the stored
// activity forgotten before the second check when it is to count as changed).
TEST_F(ActivityCtrlTest, TheCheckActsByChangeStateSecondsAndTimer) {
  struct Case {
    const char* row;
    bool close_time;
    int setup_m, setup_s;  // the first check's minute and second of 11 h; -1: none
    bool forget;           // the second check sees a change
    bool stop_timer;       // the open text stopped the setup's timer
    int test_m, test_s;
    std::string image;
    bool flag;
    std::string text;
    bool timer;
  };
  const Case cases[] = {
      {"yes 1: open text", false, -1, 0, true, false, 40, 0, "53", true, "活动进行中", false},
      {"yes 1 with seconds: close countdown", true, -1, 0, true, false, 40, 0, "53", true, "20:00后结束", true},
      {"yes 0 value, no timer: start countdown", true, -1, 0, true, false, 28, 0, "53", true, "02:00后开启", true},
      {"yes 0 value, timer: nothing", true, 40, 0, true, false, 28, 0, "53", true, "20:00后结束", true},
      {"yes 0 none: reset", true, -1, 0, true, false, 20, 0, "43", false, "", false},
      {"no 1, timer: open text stops it", false, 29, 59, false, false, 30, 0, "53", true, "活动进行中", false},
      {"no 1 with seconds, timer: the start timer runs on", true, 29, 59, false, false, 30, 0, "53", true, "00:01后开启", true},
      {"no 1 with seconds, no timer: close countdown", true, 45, 0, false, true, 46, 0, "53", true, "14:00后结束", true},
      {"no 1, no timer: nothing", false, 40, 0, false, false, 41, 0, "53", true, "活动进行中", false},
      {"no 0 value, no timer: start countdown", true, 20, 0, false, false, 26, 0, "53", true, "04:00后开启", true},
      {"no 0 value, timer: nothing", true, 26, 0, false, false, 27, 0, "53", true, "04:00后开启", true},
      {"no 0 none, timer: reset", true, 26, 0, false, false, 20, 0, "43", false, "", false},
      {"no 0 none, no timer: nothing", true, 20, 0, false, false, 21, 0, "43", false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EscortTable(c.close_time);
    MakeCtrl();
    if (c.setup_m >= 0) {
      At(1, 11, c.setup_m, c.setup_s);
      Check();
      if (c.stop_timer) act().ChangeActivityIconOpenTxt(std::nullopt);
    }
    if (c.forget) ActivityData::ClearCurActivity();
    At(1, 11, c.test_m, c.test_s);
    Check();
    EXPECT_EQ(Image(), Icon(c.image));
    EXPECT_EQ(act().IsShowActivityIcon(), c.flag);
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(act().IsCountDownRunning(), c.timer);
    DropCtrl();
    ActivityData::ClearCurActivity();
    daily().SetIconPath(Icon("0"));
    daily().SetTimeTxt("-");
  }
}

// Through a start: five minutes of red countdown, then the open text at once for an activity
// without a close countdown; with one, the start timer runs on, empties the text at its next tick,
// and the next check starts the green countdown, whose last value is 1.
TEST_F(ActivityCtrlTest, ThroughTheStartAndTheEnd) {
  for (bool close_time : {false, true}) {
    SCOPED_TRACE(close_time ? "with a close countdown" : "with the open text");
    EscortTable(close_time);
    MakeCtrl();
    const size_t relays = Relays();
    At(1, 11, 25, 0);
    Check();
    RunFrames(2);
    EXPECT_EQ(Image(), Icon("53"));
    EXPECT_EQ(Text(), "05:00后开启");
    EXPECT_EQ(TextColour(), kRed);
    EXPECT_EQ(daily().GetTimeStr()->getFontSize(), ActivityCtrl::kTimeTxtSize);
    EXPECT_EQ(daily().GetTimeStr()->getPosition(), Vec2(30, -5));
    EXPECT_EQ(Relays(), relays + 1) << "the flag turned true: one re-lay";
    EXPECT_TRUE(daily().IsVisible());
    for (int i = 0; i < 299; ++i) Tick();
    EXPECT_EQ(Text(), "00:01后开启");
    Tick();  // 11:30:00: the countdown reads 0 and the check runs again
    if (!close_time) {
      EXPECT_EQ(Text(), "活动进行中");
      EXPECT_EQ(TextColour(), kGreen);
      EXPECT_FALSE(act().IsCountDownRunning());
    } else {
      EXPECT_EQ(Text(), "00:00后开启");
      EXPECT_TRUE(act().IsCountDownRunning()) << "the start-mode timer runs on";
      Tick();
      EXPECT_EQ(Text(), "");
      EXPECT_FALSE(act().IsCountDownRunning());
      Check();
      EXPECT_EQ(Text(), "29:59后结束");
      EXPECT_EQ(TextColour(), kGreen);
      At(1, 11, 59, 58);
      Tick();
      EXPECT_EQ(Text(), "00:01后结束");
      Tick();
      EXPECT_EQ(Text(), "") << "the end empties the text";
      EXPECT_FALSE(act().IsCountDownRunning());
      EXPECT_TRUE(act().IsShowActivityIcon()) << "no check ran";
    }
    EXPECT_EQ(Relays(), relays + 1);
    DropCtrl();
    ActivityData::ClearCurActivity();
  }
}

// An activity without open info or close countdown: at its start second the icon is reset, the
// check does not run itself again inside that second, and the timer stops at its next tick.
TEST_F(ActivityCtrlTest, AnActivityWithoutOpenInfoResetsTheIconAtItsStart) {
  EscortTable(false, true);
  MakeCtrl();
  At(1, 11, 29, 58);
  Check();
  EXPECT_TRUE(act().IsShowActivityIcon());
  Tick();
  Tick();  // 11:30:00
  EXPECT_EQ(Image(), Icon("43"));
  EXPECT_FALSE(act().IsShowActivityIcon());
  EXPECT_EQ(Text(), "00:00后开启") << "the redraw made inside the check stands";
  EXPECT_TRUE(act().IsCountDownRunning());
  Tick();
  EXPECT_FALSE(act().IsCountDownRunning());
  EXPECT_EQ(Text(), "");
  RunFrames(2);
  EXPECT_FALSE(daily().IsVisible()) << "the HUD hides it";
}

TEST_F(ActivityCtrlTest, NoClockNoCommonRowAndTheImageTable) {
  EscortTable(true);
  MakeCtrl();
  TimeService::Instance->SyncServerTime(9999);
  Check();
  EXPECT_FALSE(ActivityData::_curActStateCfg) << "before the server's clock nothing is looked at";
  EXPECT_FALSE(act().IsShowActivityIcon());

  // No common row today: the icon is reset and the stored activity stays.
  At(1, 11, 28);
  Check();
  ASSERT_TRUE(act().IsShowActivityIcon());
  SetTable({Act(1, {{2, {W("09", "00", "09", "30")}}})});
  Check();
  EXPECT_EQ(Image(), Icon("43"));
  EXPECT_FALSE(act().IsShowActivityIcon());
  EXPECT_EQ(Text(), "");
  EXPECT_FALSE(act().IsCountDownRunning());
  ASSERT_TRUE(ActivityData::_curActStateCfg);
  EXPECT_EQ(ActivityData::_curActStateCfg->type, 4);

  const std::pair<int32_t, const char*> images[] = {
      {1, "54"},   {3, "56"},   {4, "53"},   {7, "21"},   {9, "259"},  {10, "55"},  {11, "293"}, {12, "60"},
      {13, "70"},  {14, "82"},  {15, "169"}, {16, "110"}, {17, "122"}, {18, "126"}, {19, "121"}, {20, "290"},
      {21, "291"}, {23, "168"}, {24, "166"}, {25, "173"}, {26, "232"}, {27, "233"}, {2, "43"},   {9001, "43"},
  };
  for (const auto& [id, image] : images) EXPECT_EQ(ActivityCtrl::GetActivityIcon(id), image) << id;
  EXPECT_EQ(ActivityCtrl::GetActivityIcon(std::nullopt), "43");
}

TEST_F(ActivityCtrlTest, TheRedDotAndItsRecount) {
  StdActivityRow shown = Act(4, {{0, {W("11", "30", "12", "00")}}});
  StdActivityRow hidden = Act(5, {{0, {W("13", "00", "13", "30")}}});
  hidden.isNotShowOpenInfo = true;
  StdActivityRow always = Act(7, {{2, {W("15", "00", "15", "30")}}});
  always.isShowAll = 1;
  SetTable({shown, hidden, always});
  MakeCtrl();
  struct Case {
    int weekday, h, m;
    int num;
  } cases[] = {{1, 11, 40, 1}, {1, 13, 10, 0}, {1, 15, 10, 0}, {2, 15, 10, 1}, {1, 12, 10, 0}};
  for (const Case& c : cases) {
    At(c.weekday, c.h, c.m);
    EXPECT_EQ(act().GetActivityRemindNum(RemindName::DailyActivity), c.num) << c.weekday << " " << c.h << ":" << c.m;
  }
  // The reminder manager recounts it within 15 s, and the count reaches the HUD icon's group.
  At(1, 11, 28);
  Tick(1);
  EXPECT_FALSE(act().IsShowActivityIcon());
  Tick(15);
  EXPECT_TRUE(act().IsShowActivityIcon()) << "the recount ran the check";
  At(1, 11, 40);
  Tick(15);
  EXPECT_EQ(reminds().GetRemind(RemindName::DailyActivity), 1);
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::ActivityGroup), 1);

  // Gone: its countdown timer stops and a recount reaches nothing.
  act().ChangeActivityIconOpenTxt(std::nullopt);
  act().ShowCountDown(false);
  ASSERT_TRUE(act().IsCountDownRunning());
  DropCtrl();
  EXPECT_EQ(ActivityCtrl::Instance, nullptr);
  const std::string text = Text();
  reminds().DoRemind(RemindName::DailyActivity);
  Tick(15);
  Tick(1);
  EXPECT_EQ(Text(), text) << "nothing redraws the icon";
}

// A special activity with a morning and an evening window: its HUD icon takes the running image
// in each window and its usual one between them and after; with no special rows it gets its
// usual image back.
TEST_F(ActivityCtrlTest, SpecialIconsChangeAtTheirWindows) {
  StdActivityRow special = Act(10001, {{0, {W("12", "00", "13", "00"), W("19", "00", "20", "00")}}});
  special.sViewName = "WeekendActivityView";
  special.NewRes = 320;
  special.OldRes = 319;
  SetTable({special, Act(4, {{0, {W("11", "30", "12", "00")}}})});
  MakeCtrl();
  MainUiIcon* icon = ctrl().GetTop2IconByViewName("WeekendActivityView");
  ASSERT_NE(icon, nullptr);
  const std::string before = icon->GetIconImg()->getTexturePath();
  struct Case {
    int h, m;
    const char* image;  // nullptr: unchanged since the last check
  } cases[] = {{11, 0, nullptr}, {12, 0, "320"}, {12, 30, nullptr}, {13, 0, nullptr}, {13, 1, "319"},
               {19, 30, "320"},  {20, 1, "319"}, {21, 0, nullptr}};
  std::string last = before;
  for (const Case& c : cases) {
    At(1, c.h, c.m);
    icon->SetIconPath(last);
    act().CheckActivityChange();
    const std::string now = icon->GetIconImg()->getTexturePath();
    EXPECT_EQ(now, c.image ? Icon(c.image) : last) << c.h << ":" << c.m;
    last = now;
  }
  At(1, 12, 10);
  act().CheckActivityChange();
  EXPECT_EQ(icon->GetIconImg()->getTexturePath(), Icon("320"));
  EXPECT_TRUE(act().isChangeMainIconList[10001]);
  // Not listed today any more: no special rows.
  StdActivityRow later = special;
  later.limitOpenServerDay = 999;
  SetTable({later, Act(4, {{0, {W("11", "30", "12", "00")}}})});
  act().CheckActivityChange();
  EXPECT_EQ(icon->GetIconImg()->getTexturePath(), Icon("319"));
  EXPECT_TRUE(act().isChangeMainIconList.empty());

  // A special activity whose view has no HUD icon, or whose record lacks its images, is skipped.
  special.sViewName = "NoSuchView";
  StdActivityRow broken = special;
  broken.sViewName = "WeekendActivityView";
  broken.NewRes.reset();
  for (const StdActivityRow& row : {special, broken}) {
    SetTable({row});
    act().isChangeMainIconList.clear();
    icon->SetIconPath(before);
    act().CheckActivityChange();
    EXPECT_EQ(icon->GetIconImg()->getTexturePath(), before);
    EXPECT_FALSE(act().isChangeMainIconList[10001]);
  }
}

TEST_F(ActivityCtrlTest, TheActivityOpenedNoticeOpensTheTipsPopup) {
  EscortTable(true);
  MakeCtrl();
  EXPECT_TRUE(ViewManager::Instance->GetView(ViewName::Activity));
  EXPECT_TRUE(ViewManager::Instance->GetView(ViewName::ActOpenRemind));
  SCActivityCallBack msg;
  msg.nIsOpenId = 17;
  Inject(msg);
  RunFrames(3);
  EXPECT_EQ(act().GetTipsView()->GetData(), 17);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::AcitivityTipsView));
  ViewManager::Instance->Close(ViewName::AcitivityTipsView);
  msg.nIsOpenId = 0;
  Inject(msg);
  RunFrames(3);
  EXPECT_EQ(act().GetTipsView()->GetData(), 0);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::AcitivityTipsView)) << "an empty record still opens";
}

// ---- the tips popup and the open-remind panel ----

class ActivityPopups : public ActivityCtrlTest {
 protected:
  void SetUp() override {
    StdActivityRow escort = Act(4, {{0, {W("11", "30", "12", "00")}}});
    escort.Delivery = "moveto,92,2";
    StdActivityRow funcs = Act(12, {{0, {W("20", "00", "21", "00")}}});
    funcs.Delivery = "jumpFunc,GuildActivity";
    StdActivityRow link = Act(5, {{0, {W("20", "00", "21", "00")}}});
    link.Delivery = "OpenView,2,7";  // the boss window's tab 2, with a param
    SetTable({escort, funcs, link});
    MakeCtrl();
  }
  AcitivityTipsView& tips() { return *act().GetTipsView(); }
  void Notice(int32_t id) {
    SCActivityCallBack msg;
    msg.nIsOpenId = id;
    Inject(msg);
    RunFrames(3);
  }
  std::string IconPath() { return dynamic_cast<ImageView*>(tips().GetWidget("img_act_icon"))->getTexturePath(); }
  std::string TipsText() {
    std::string out;
    for (const auto& e : dynamic_cast<RichText*>(tips().GetWidget("rich_act_tips"))->getElements()) out += e.text;
    return out;
  }
};

TEST_F(ActivityPopups, TheTipsShowTheLastNoticedActivity) {
  Notice(4);
  ASSERT_TRUE(tips().IsOpen());
  EXPECT_EQ(IconPath(), ResPath::GetFMainui("icon_53"));
  EXPECT_EQ(TipsText(), "运送镖车已开启，快去参加吧！");
  ViewManager::Instance->Close(ViewName::AcitivityTipsView);
  RunFrames(2);
  EXPECT_EQ(tips().GetData(), 0) << "closing forgets the id";
  Tick(2);  // reopened within the release time: the loaded nodes show the new activity
  Notice(10);
  EXPECT_EQ(IconPath(), ResPath::GetFMainui("icon_55"));
  EXPECT_EQ(TipsText(), "阵营战已开启，快去参加吧！");
  // An id without an icon or a tips entry: icon 43 and no text.
  ViewManager::Instance->Close(ViewName::AcitivityTipsView);
  Notice(777);
  EXPECT_EQ(IconPath(), ResPath::GetFMainui("icon_43"));
  EXPECT_EQ(TipsText(), "");
  // A negative id closes it, open or not.
  Notice(-1);
  EXPECT_FALSE(tips().IsOpen());
  Notice(-1);
  EXPECT_FALSE(tips().IsOpen());
}

TEST_F(ActivityPopups, JoinRunsTheCommandThePopupsWay) {
  // Cancel closes and sends nothing.
  Notice(4);
  TapNode(tips().GetWidget("btn_act_cancel"));
  EXPECT_FALSE(tips().IsOpen());
  EXPECT_TRUE(sink().Sent<CSCommonTelePort>().empty());
  // The escort's join teleports to its NPC and closes.
  Notice(4);
  TapNode(tips().GetWidget("btn_act_join"));
  ASSERT_EQ(sink().Sent<CSCommonTelePort>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSCommonTelePort>()[0].param_value_1, 92);
  EXPECT_FALSE(tips().IsOpen());
  // A named join operation is not run from the popup; the popup still closes.
  int called = 0;
  ActivityData::JumpFuncRegistration reg = ActivityData::RegisterJumpFunc("GuildActivity", [&] { ++called; });
  Notice(12);
  TapNode(tips().GetWidget("btn_act_join"));
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(tips().IsOpen());
  // An open link's param goes to tab 0 of the linked window.
  HudTestWindow* boss = Window(ViewName::Boss);
  Notice(5);
  TapNode(tips().GetWidget("btn_act_join"));
  RunFrames(2);
  EXPECT_TRUE(boss->IsOpen());
  bool flushed = false;
  for (const auto& [param, tab] : boss->flushes)
    if (auto it = param.find("param"); it != param.end()) {
      flushed = true;
      EXPECT_EQ(tab, 0);
      EXPECT_EQ(it->second, ViewValue::List({7}));
    }
  EXPECT_TRUE(flushed);
  // Without a record of the activity, join does nothing and the popup stays.
  Notice(777);
  TapNode(tips().GetWidget("btn_act_join"));
  EXPECT_TRUE(tips().IsOpen());
}

TEST_F(ActivityPopups, TheOpenRemindPanelSitsTopRightAndOpensTheWindow) {
  for (int width : {1136, 1280}) {
    SCOPED_TRACE(width);
    SetStageSize(width, 640);
    DropCtrl();
    MakeCtrl();
    ViewManager::Instance->Open(ViewName::ActOpenRemind);
    RunFrames(3);
    XuiBaseView* remind = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::ActOpenRemind));
    ASSERT_NE(remind, nullptr);
    ASSERT_TRUE(remind->IsOpen());
    Node* panel = remind->GetWidget("layout_act_remind");
    ASSERT_NE(panel, nullptr);
    const Vec2 top_left = panel->convertToWorldSpace(Vec2(0, panel->getContentSize().height));
    EXPECT_NEAR(top_left.x, width - 258.f, 0.5f);
    EXPECT_NEAR(top_left.y, 640 - 130.f, 0.5f);
    EXPECT_NE(panel->getChildByName("act_remind_effect"), nullptr);
    act().mainui_act_icon_show = true;  // the gate lets the activity window open
    TapNode(panel);
    RunFrames(3);
    EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Activity));
    ViewManager::Instance->Close(ViewName::Activity);
    ViewManager::Instance->Close(ViewName::ActOpenRemind);
    RunFrames(2);
  }
}

TEST_F(ActivityPopups, TheGateKeepsTheOpenRemindPanelShutInDungeons) {
  UseSceneEntry();
  Scene::Instance->ChangeScene(1, 0, "");
  ASSERT_TRUE(fun_open_checks::Ask(ViewName::ActOpenRemind, std::nullopt));
  EXPECT_TRUE(fun_open_checks::Ask(ViewName::ActOpenRemind, std::nullopt)->allowed);
  Scene::Instance->ChangeScene(2, 5, "");
  EXPECT_FALSE(fun_open_checks::Ask(ViewName::ActOpenRemind, std::nullopt)->allowed);
}

}  // namespace
