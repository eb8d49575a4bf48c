// The story dialog and the welcome window.
#include <gtest/gtest.h>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "core/core_host.h"
#include "game/common/ui_layout_modules.h"
#include "runtime/ui/node_cleaner.h"
#include "game/guide/story_dialog.h"
#include "game/guide/welcome_view.h"
#include "platform/scene/label.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"

namespace {

// The shipped layouts through the configuration loader.
class WindowHost : public CoreHost {
 public:
  // A base class is constructed before the members of a derived fixture, so the layouts are
  // registered before any window below is built.
  WindowHost() : registry(test_paths::AssetsDir()) { RegisterUiLayoutModules(registry); }
  ModuleRegistry registry;
  ConfigManager config;
  NodeCleaner cleaner;
};

class StoryDialogTest : public WindowHost {
 public:
  StoryDialogTest() {
    dialog.SetNextCall([this] { ++nexts; });
    dialog.SetEndCall([this] { ++ends; });
  }
  StoryLine Line(std::string action, std::optional<std::string> actor = std::nullopt,
                 std::optional<double> cd = std::nullopt) {
    StoryLine l;
    l.action = std::move(action);
    l.actor = std::move(actor);
    l.cd_time = cd;
    return l;
  }
  std::string ContinueText() { return dynamic_cast<Label*>(dialog.GetContinueText())->getString(); }
  // The line is handed over by pointer and callers often pass a temporary, so it is valid only
  // during this call. Step(0) runs a frame without letting time pass, which leaves a countdown at
  // its starting value.
  void Draw(const StoryLine& line) {
    if (!dialog.IsOpen()) dialog.Open();
    dialog.DoDialog(&line);
    Step(0);
  }

  // The managers are declared before the dialog, so they exist when it is built and are destroyed
  // after it.
  ViewManager views;
  RoleData role;
  StoryDialog dialog;
  int nexts = 0, ends = 0;
};

TEST_F(StoryDialogTest, TheNameAndSpeechComeFromTheLine) {
  struct Case {
    const char* what;
    std::string action;
    std::optional<std::string> name;
    std::string shown_name, shown_speech;
  };
  // Without a given name, the text before the line break becomes the name and the rest the speech;
  // with no break the whole text serves as both. A given name leaves the text whole, break
  // included.
  for (const Case& c : {Case{"first line names", "勇士\n快去村口", std::nullopt, "勇士", "快去村口"},
                        Case{"no break", "快去村口", std::nullopt, "快去村口", "快去村口"},
                        Case{"a name given", "快去\n村口", "村长", "村长", "快去\n村口"}}) {
    StoryLine l = Line(c.action);
    l.name = c.name;
    Draw(l);
    EXPECT_EQ(dialog.GetShownName(), c.shown_name) << c.what;
    EXPECT_EQ(dialog.GetShownSpeech(), c.shown_speech) << c.what;
  }
}

TEST_F(StoryDialogTest, ThePlayersPortraitFollowsTheSexAndTheSideMirrorsIt) {
  struct Case {
    int sex;
    std::string actor;
    std::string image_end;
    float scale_x;
  };
  // The actor text holds -1 for the player, then the side after "##". Side 1 is mirrored with
  // scale -1 and side 2 keeps scale 1. Sex 0 picks the image ending in 2, while 1 and 2 share the
  // one ending in 3.
  for (const Case& c : {Case{0, "-1##1", "big_1_2.png", -1}, Case{1, "-1##2", "big_1_3.png", 1},
                        Case{2, "-1##1", "big_1_3.png", -1}}) {
    role.SetAttr(OBJ_ATTR::ACTOR_SEX, c.sex);
    Draw(Line("谁\n说话", c.actor));
    auto* p = dynamic_cast<ImageView*>(dialog.GetPortrait());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->getTexturePath().ends_with(c.image_end)) << p->getTexturePath();
    EXPECT_FLOAT_EQ(p->getScaleX(), c.scale_x) << c.actor;
  }
  // The previous case left a portrait showing, so this also proves that a line without an actor
  // hides the old one.
  Draw(Line("旁白"));
  EXPECT_FALSE(dialog.GetPortrait()->isVisible()) << "no actor: no portrait";
}

TEST_F(StoryDialogTest, TheCountdownRunsDownAndThenAdvances) {
  Draw(Line("甲\n乙", std::nullopt, 3));
  EXPECT_TRUE(ContinueText().ends_with("...3"));
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    Advance(1);
    // Taking the last byte is enough because the countdown starts at 3 and stays a single digit.
    seen.push_back(ContinueText().substr(ContinueText().size() - 1));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_EQ(nexts, 1) << "advanced at 0";
  // The callback only counts and supplies no new line, so the finished countdown stays on screen
  // and must not fire again.
  Advance(3);
  EXPECT_EQ(nexts, 1) << "once";
}

TEST_F(StoryDialogTest, TapsWaitWhileTheContentIsHiddenAndSkipEndsOnce) {
  Draw(Line("甲\n乙"));
  dialog.SetShowRoot(false);
  dialog.ClickHandler();
  EXPECT_EQ(nexts, 0);
  dialog.SetShowRoot(true);
  // The total of one after this tap shows that the tap made while hidden was dropped and not kept
  // for later.
  dialog.ClickHandler();
  EXPECT_EQ(nexts, 1);
  EXPECT_EQ(views.hideMainUICount(), 1) << "the HUD is hidden while it is open";
  TapNode(dialog.GetSkipButton());
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(views.hideMainUICount(), 0) << "given back once";
  // The dialog is already closed here. The end callback still runs, but the HUD's hide count must
  // stay at 0 and not be released a second time.
  dialog.DoDialog(nullptr);
  EXPECT_EQ(ends, 2) << "no line: ends as the skip does";
  EXPECT_EQ(views.hideMainUICount(), 0);
}

class WelcomeTest : public WindowHost {
 public:
  ViewManager views;
  WelcomeView welcome;
};

TEST_F(WelcomeTest, LeftAloneItClosesAfterFiveSecondsWithTheClicksCallback) {
  int calls = 0;
  welcome.SetClickCallBack([&] { ++calls; });
  welcome.Open();
  ASSERT_TRUE(RunUntil([&] { return welcome.IsLoaded(); }, 5));
  // Loading is waited for first, so it does not eat into the margin: 4.9 seconds later the window
  // is still open, and 0.2 more pass the five-second limit.
  Advance(4.9);
  EXPECT_TRUE(welcome.IsOpen());
  EXPECT_EQ(calls, 0);
  Advance(0.2);
  EXPECT_FALSE(welcome.IsOpen());
  EXPECT_EQ(calls, 1);
  welcome.Open();
  Step(kFrameSeconds);
  Node* start = welcome.node_t_list["btn_startgame"].get();
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(XUI::HasButtonEffect(start));
  XUI::SimulateClick(start);
  EXPECT_FALSE(welcome.IsOpen());
  EXPECT_EQ(calls, 2) << "a click runs the same callback";
  // Six seconds outlast the five-second timer of the second opening, so a timer left running after
  // the click would have raised the count to 3.
  Advance(6);
  EXPECT_EQ(calls, 2) << "the auto-close was cancelled";
}

}  // namespace
