// The window base: call order, tabs and rows, open and close modes, flush delivery, release,
// the HUD-hide count and the money bar.
#include <functional>

#include "base/settings.h"
#include "config/core/config_global.h"
#include "game/bag/item_data.h"
#include "game/common/frame_time.h"
#include "game/common/money_type.h"
#include "game/common/res_path_anim.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/timer_quest.h"
#include "runtime/view/view_manager.h"
#include "window_fixture.h"

namespace {

// One row of the call-order table. The history is compared twice, once straight after `act` and
// once after more frames, which separates what a call does at once from what an asynchronous load
// does later. `before` may be null for a window that has never been opened.
struct CallOrderCase {
  const char* name;
  bool async;
  OpenMode mode;
  std::function<void(WindowTest&, RecView&)> before;  // brings the window to the case's state
  std::function<void(RecView&)> act;
  const char* expected;  // immediately after act
  const char* later;     // after a few frames
};

}  // namespace

class XuiBaseViewTest : public WindowTest {};

TEST_F(XuiBaseViewTest, CallOrderOfTheOverridables) {
  const auto open3 = [](RecView& v) { v.Open(3); };
  // Five frames let an asynchronous load finish, so its callbacks fall into the preparation and
  // not into the part that is compared.
  const auto opened_and_loaded = [](WindowTest& t, RecView& v) {
    v.Open(3);
    t.RunFrames(5);
  };
  // The two first opens run the same callbacks in a different order. Synchronously the three load
  // and show calls sit between ChangeLoadCfg and VIEW_OFF(true); asynchronously the open is
  // announced first and they follow in later frames. The second number of LoadCallBack counts the
  // loads since the window was built: (3,1), then (4,2) for another tab.
  const CallOrderCase cases[] = {
      {"first open, asynchronous", true, OpenMode::OpenOnly, nullptr, open3,
       "ChangeLoadCfg VIEW_OFF(true) OpenCallBack", "LoadCallBack(3,1) LoadNodeBack(3) ShowIndexCallBack(3)"},
      {"first open, synchronous", false, OpenMode::OpenOnly, nullptr, open3,
       "ChangeLoadCfg LoadCallBack(3,1) LoadNodeBack(3) ShowIndexCallBack(3) VIEW_OFF(true) OpenCallBack", ""},
      {"reopen of a closed, loaded window", true, OpenMode::OpenOnly,
       [](WindowTest& t, RecView& v) {
         v.Open(3);
         t.RunFrames(5);
         v.Close();
       },
       open3, "ChangeLoadCfg LoadNodeBack(3) ShowIndexCallBack(3) VIEW_OFF(true) OpenCallBack", ""},
      {"open of an open window, same tab", true, OpenMode::OpenOnly, opened_and_loaded, open3, "ChangeLoadCfg", ""},
      {"open of an open window, other tab", false, OpenMode::OpenOnly, opened_and_loaded,
       [](RecView& v) { v.Open(4); }, "ChangeLoadCfg LoadCallBack(4,2) LoadNodeBack(4) ShowIndexCallBack(4)", ""},
      {"open of an open toggle window", true, OpenMode::OpenToggle, opened_and_loaded, open3,
       "ChangeLoadCfg CloseCallBack VIEW_OFF(false)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = MakeTabbedView(c.async);
    v->open_mode = c.mode;
    if (c.before) c.before(*this, *v);
    // Drops what `before` caused, so the first comparison covers `act` alone.
    v->calls.clear();
    c.act(*v);
    EXPECT_EQ(v->TakeCalls(), c.expected);
    RunFrames(5);
    // The earlier TakeCalls emptied the record, so this holds just what the five frames added; an
    // empty string means nothing was left pending.
    EXPECT_EQ(v->TakeCalls(), c.later);
  }
}

TEST_F(XuiBaseViewTest, RowsAreBuiltPerTab) {
  auto v = MakeTabbedView(false);
  v->Open(3);
  ASSERT_TRUE(v->RowNode(0) && v->RowNode(1));
  // RowNode counts rows from 0, so this is the row of tab 4, which is not built until that tab is
  // asked for.
  EXPECT_EQ(v->RowNode(2), nullptr);
  v->ChangeToIndex(4);
  ASSERT_NE(v->RowNode(2), nullptr);
  EXPECT_FALSE(v->RowNode(1)->isVisible());
  EXPECT_TRUE(v->RowNode(0)->isVisible());
  v->calls.clear();
  v->ChangeToIndex(3);
  // There is no LoadCallBack here because tab 3's row is already built; coming back to it runs
  // only the node and show callbacks.
  EXPECT_EQ(v->TakeCalls(), "LoadNodeBack(3) ShowIndexCallBack(3)");
  EXPECT_TRUE(v->RowNode(1)->isVisible());
  EXPECT_FALSE(v->RowNode(2)->isVisible());
  // The content root spans the largest record of all rows.
  EXPECT_EQ(v->GetRootNode()->getContentSize(), Size(500, 400));
}

// What a tab's code makes goes on the tab's page and hides with it: a tabbed window draws its
// current page only.
TEST_F(XuiBaseViewTest, WidgetsOnATabsPageShowAndHideWithIt) {
  auto v = MakeTabbedView(false);
  v->Open(3);
  ASSERT_NE(v->RowNode(1), nullptr);
  EXPECT_EQ(v->GetPageNode(3), v->RowNode(1));
  EXPECT_EQ(v->GetPageNode(4), nullptr) << "tab 4's page is not built yet";
  Node* made = v->GetPageNode(3)->addChild(Label::create("tab 3"));
  v->ChangeToIndex(4);
  EXPECT_EQ(v->GetPageNode(4), v->RowNode(2));
  // Walks from the widget up through its parents, since hiding a page leaves the flags of the
  // widgets on it alone. Testing only made->isVisible() would miss a hidden page.
  auto shown = [](const Node* n) {
    for (; n; n = n->getParent())
      if (!n->isVisible()) return false;
    return true;
  };
  EXPECT_FALSE(shown(made));
  v->ChangeToIndex(3);
  EXPECT_TRUE(shown(made));
  // A row that names every tab of the window is its frame, not a page.
  v->config_tab[1].tabs = {3, 4};
  v->config_tab[2].tabs = {3, 4};
  // Both rows now list tabs 3 and 4, which are all the tabs this window has, so no row is left
  // that could count as tab 3's own page.
  EXPECT_EQ(v->GetPageNode(3), nullptr);
}

TEST_F(XuiBaseViewTest, TabAskedForWhileAnotherLoadsWaits) {
  auto v = MakeTabbedView(true);
  v->Open(3);
  // No frame has run since the open, so tab 3 is still loading when tab 4 is asked for.
  v->ChangeToIndex(4);
  v->calls.clear();
  // Eight frames instead of the usual five, because two loads have to finish one after the other.
  RunFrames(8);
  // Tab 3 is no longer shown: it loads but gets no show callbacks; tab 4 loads right after.
  EXPECT_EQ(v->TakeCalls(), "LoadCallBack(3,1) LoadCallBack(4,2) LoadNodeBack(4) ShowIndexCallBack(4)");
  EXPECT_TRUE(v->IsLoadedIndex(3) && v->IsLoadedIndex(4));
}

TEST_F(XuiBaseViewTest, FourthAndFifthRowValues) {
  for (bool async : {false, true}) {
    SCOPED_TRACE(async ? "async" : "sync");
    auto v = std::make_unique<RecView>();
    v->is_async_load = async;
    // Both rows are built hidden by the false in the fourth place. They differ only in the fifth,
    // so the second row's visibility can come from nowhere else.
    v->config_tab = {{"test_ui_cfg", 1, {0}, false}, {"test_ui_cfg", 2, {3}, false, true}};
    v->Open(3);
    RunFrames(5);
    ASSERT_TRUE(v->RowNode(0) && v->RowNode(1));
    EXPECT_FALSE(v->RowNode(0)->isVisible()) << "false in the fourth place keeps the row hidden";
    EXPECT_TRUE(v->RowNode(1)->isVisible()) << "true in the fifth place shows it once its tab is loaded";
  }
}

// What the tabbed windows of the growth screens rely on: a row built hidden stays hidden over
// every tab change, a closed window changes no tab, and the UI effect plays once on the root's
// one effect sprite, refused with its log line while there is no root.
TEST_F(XuiBaseViewTest, HiddenRowsTabChangesAndTheUiEffect) {
  auto v = std::make_unique<RecView>();
  v->is_async_load = false;
  v->config_tab = {{"test_ui_cfg", 1, {0}, false}, {"test_ui_cfg", 2, {3}}, {"test_ui_cfg", 3, {4}}};
  v->PlayUiEffect(1000, 320, 420);
  EXPECT_TRUE(LogHas("PlayUiEffect 失败，界面还没有打开"));
  EXPECT_FALSE(v->play_eff);
  v->ChangeToIndex(4);
  EXPECT_TRUE(v->calls.empty()) << "a closed window shows no tab";
  EXPECT_EQ(v->RowNode(2), nullptr);

  v->Open(3);
  // The first step to 4 builds a page, while the steps back to 3 and to 4 again reuse built ones.
  // The hidden row has to survive both kinds of change.
  for (int tab : {4, 3, 4}) {
    v->ChangeToIndex(tab);
    ASSERT_NE(v->RowNode(0), nullptr);
    EXPECT_FALSE(v->RowNode(0)->isVisible()) << "tab " << tab;
  }
  // Drops the refusal logged before the open, so the check below concerns only the two calls made
  // with a root present.
  ClearLog();
  v->PlayUiEffect(1000, 320, 420);
  v->PlayUiEffect(901, 10, 20);
  EXPECT_FALSE(LogHas("PlayUiEffect"));
  auto* eff = v->play_eff.as<AnimateSprite>();
  ASSERT_NE(eff, nullptr);
  EXPECT_EQ(eff->getParent(), v->GetRootNode());
  EXPECT_EQ(eff->getLocalZOrder(), 9999);
  EXPECT_EQ(eff->GetSheet(), ResPath::GetEffectUiAnimPath(901).path) << "one sprite, restarted by the next call";
  EXPECT_DOUBLE_EQ(eff->GetFrameTime(), FrameTime::Effect);
}

TEST_F(XuiBaseViewTest, OpenOnlyAndOpenToggle) {
  auto only = MakeTabbedView(false, "Only");
  only->Open();
  // The second Open is the point of both halves: an OpenOnly window stays open without a second
  // OpenCallBack, while a toggle window closes.
  only->Open();
  EXPECT_TRUE(only->IsOpen());
  EXPECT_EQ(std::count(only->calls.begin(), only->calls.end(), "OpenCallBack"), 1);

  auto toggle = MakeTabbedView(false, "Toggle");
  toggle->open_mode = OpenMode::OpenToggle;
  toggle->Open();
  toggle->Open();
  EXPECT_FALSE(toggle->IsOpen());
}

TEST_F(XuiBaseViewTest, ModalBackdropOpacity) {
  auto v = MakeTabbedView(false);
  v->SetModal(true);
  v->Open(3);
  auto* backdrop = dynamic_cast<Layout*>(v->GetRealRootNode());
  ASSERT_NE(backdrop, nullptr);
  // A modal window has two roots: the real root is the backdrop covering the whole stage, and the
  // content root is a different node. Checks on the window as a whole therefore use
  // GetRealRootNode.
  ASSERT_NE(backdrop, v->GetRootNode());
  EXPECT_EQ(backdrop->getBackGroundColorOpacity(), 76);
  EXPECT_EQ(backdrop->getContentSize(), Size(1136, 640));
  v->SetBgOpacity(200);  // too late: the root exists
  // Close keeps the widgets, so the reopened window still has the backdrop made with 76. Only
  // after Release does Open build a new one, which then takes the 200 set earlier.
  v->Close();
  v->Open(3);
  EXPECT_EQ(dynamic_cast<Layout*>(v->GetRealRootNode())->getBackGroundColorOpacity(), 76);
  v->Release();
  v->Open(3);
  EXPECT_EQ(dynamic_cast<Layout*>(v->GetRealRootNode())->getBackGroundColorOpacity(), 200);
}

TEST_F(XuiBaseViewTest, AnyClickCloseAndDefaultCloseButton) {
  auto v = MakeTabbedView(false);
  v->SetIsAnyClickClose(true);
  v->Open(3);
  Tap(5, 5);  // on the backdrop, outside the content
  EXPECT_FALSE(v->IsOpen());
  v->Open(3);
  Node* btn = v->node_t_list.at("btn_close_window").get();
  // (20, 20) is the middle of the 40 by 40 button. Converting it to world space keeps the tap on
  // the button wherever the window is placed on the stage.
  const Vec2 at = btn->convertToWorldSpace(Vec2(20, 20));
  Tap(at.x, at.y);
  EXPECT_FALSE(v->IsOpen());
}

TEST_F(XuiBaseViewTest, AutoReleaseCallBackNamesEachWindowHeldInsideItsWidgetsOnce) {
  auto outer = MakeTabbedView(false, "Outer");
  outer->Open(3);
  auto inner = MakeTabbedView(false, "Inner");
  inner->Open(3);
  // The inner window's root hangs under one of the outer window's widgets, two levels down.
  Node* field = outer->node_t_list.at("layout_two").get();
  Node* holder = field->addChild(Node::create());
  // The real root is moved, not the content root, so the inner window's whole tree now hangs
  // inside the outer one's.
  holder->addChild(inner->GetRealRootNode()->detachFromParent());
  ClearLog();
  outer->AutoReleaseCallBack();
  // The window is named once, next to the outer widget that holds it, even though it sits deeper
  // than a direct child.
  EXPECT_EQ(LogCount("请查看是否调用DeleteMe："), 1u);
  EXPECT_TRUE(LogHas("请查看是否调用DeleteMe：\tOuter\tlayout_two"));
  ClearLog();
  // Seen from the inner window nothing foreign is inside it; hanging under another window's widget
  // is not reported from this side.
  inner->AutoReleaseCallBack();
  EXPECT_FALSE(LogHas("请查看是否调用DeleteMe："));
}

TEST_F(XuiBaseViewTest, HiddenWhileTheHideCountIsRaised) {
  // Raises the count to 1 under a plain name, with no such window existing, so the windows below
  // open into an already hidden state.
  ViewManager::Instance->IncHideMainuiCount("SomeFullScreenView");
  auto plain = MakeTabbedView(false, "Plain");
  plain->Open(3);
  // Being open and being visible are separate: the open succeeds, and only the real root is
  // hidden.
  EXPECT_TRUE(plain->IsOpen());
  EXPECT_FALSE(plain->GetRealRootNode()->isVisible());

  auto always = MakeTabbedView(false, "Always");
  always->isAllwaysShowUI = true;
  always->Open(3);
  EXPECT_TRUE(always->GetRealRootNode()->isVisible());

  auto hider = MakeTabbedView(false, "Hider");
  hider->hideMainUI = true;
  hider->Open(3);
  // One from the name raised at the start plus one from this window makes 2; its close takes back
  // its own share and leaves 1.
  EXPECT_EQ(ViewManager::Instance->hideMainUICount(), 2);
  EXPECT_TRUE(hider->GetRealRootNode()->isVisible()) << "the window that raised the count last stays visible";
  hider->Close();
  EXPECT_EQ(ViewManager::Instance->hideMainUICount(), 1);
  hider->Close();
  EXPECT_EQ(ViewManager::Instance->hideMainUICount(), 1) << "a second close gives back nothing";
}

TEST_F(XuiBaseViewTest, HideCountIsGivenBackWhenTheOpenFailsOrTheWindowIsReleasedOpen) {
  auto broken = std::make_unique<RecView>("Broken");
  broken->hideMainUI = true;
  broken->is_async_load = false;
  // The first row is valid and the second asks for record 9, which the test table lacks. One bad
  // row is enough to fail the whole open, so no root may remain from the good one.
  broken->config_tab = {{"test_ui_cfg", 1, {0}}, {"test_ui_cfg", 9, {0}}};
  broken->Open(1);
  EXPECT_TRUE(LogHas("LoadUiConfig fail 2:"));
  EXPECT_FALSE(broken->IsOpen());
  EXPECT_EQ(broken->GetRootNode(), nullptr);
  EXPECT_EQ(ViewManager::Instance->hideMainUICount(), 0);

  auto released = MakeTabbedView(true, "Released");
  released->hideMainUI = true;
  released->Open(3);
  // No frame has run, so the layouts are still loading, yet the window already holds its share of
  // the count.
  EXPECT_EQ(ViewManager::Instance->hideMainUICount(), 1);
  released->Release();
  EXPECT_FALSE(released->IsOpen());
  EXPECT_EQ(ViewManager::Instance->hideMainUICount(), 0);
  // Release has already given the share back. Another decrement would go below 0, and the log
  // check at the end would find the manager's message about it.
  released->Close();  // nothing left to give back
  EXPECT_EQ(ViewManager::Instance->hideMainUICount(), 0);
  EXPECT_FALSE(LogHas("DecHideMainuiCount called while the count is 0"));
}

TEST_F(XuiBaseViewTest, LayoutRowErrors) {
  const struct {
    XuiLayoutRow row;
    const char* log;
  } cases[] = {
      {{"", 1, {0}}, "LoadUiConfig fail 0: config_tab error"},
      {{"no_such_ui_cfg", 1, {0}}, "LoadUiConfig fail 1:no_such_ui_cfg 1"},
      {{"test_ui_cfg", 7, {0}}, "LoadUiConfig fail 2:test_ui_cfg 7"},
  };
  // In the second and third cases the number after "fail" tells the cause apart: 1 when the table
  // itself is not found, 2 when the table exists but has no such record.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    ClearLog();
    auto v = std::make_unique<RecView>("");
    v->config_tab = {c.row};
    v->Open(0);
    RunFrames(3);
    EXPECT_TRUE(LogHas(c.log));
    EXPECT_FALSE(v->IsOpen());
    // A failed open stops after ChangeLoadCfg: no load callback, no VIEW_OFF and no OpenCallBack,
    // neither at once nor in the three frames that follow.
    EXPECT_EQ(v->TakeCalls(), "ChangeLoadCfg");
  }
}

TEST_F(XuiBaseViewTest, OnGetUiNodeAnswers) {
  auto v = MakeTabbedView(false);
  EXPECT_EQ(v->OnGetUiNode("lbl_two"), std::make_pair(static_cast<Node*>(nullptr), false)) << "closed";
  v->Open(3);
  // Two answers come back, the widget and a flag. The flag is false for a closed window and true
  // for a widget found in an open one.
  auto [node, is_next] = v->OnGetUiNode("lbl_two");
  EXPECT_EQ(node, v->node_t_list.at("lbl_two").get());
  EXPECT_TRUE(is_next);
  EXPECT_EQ(v->OnGetUiNode("no_such_widget").first, nullptr) << "the guide waits";
  // The manager answers through the same lookup.
  EXPECT_EQ(ViewManager::Instance->GetUiNode("RecView", "lbl_two").first, node);
}

TEST_F(XuiBaseViewTest, ReleaseDuringAnAsynchronousLoadCancelsEverything) {
  auto v = MakeTabbedView(true);
  v->texture_path_list = {"res/xui/a.png", "res/xui/b.png"};
  v->Open(3);
  // One pending load for each listed atlas, since no frame has run to complete them.
  EXPECT_EQ(loader().pendingCount(), 2u);
  v->Release();
  EXPECT_EQ(loader().pendingCount(), 0u) << "atlas loads aborted";
  RunFrames(5);
  // Searches for the one name instead of comparing the whole record, because the open and the
  // release leave entries of their own.
  EXPECT_EQ(v->TakeCalls().find("LoadCallBack"), std::string::npos);

  // Released between the atlases and the layout builds: the builds are cancelled.
  auto w = MakeTabbedView(true, "Other");
  w->texture_path_list = {"res/xui/a.png"};
  w->Open(3);
  // Steps one frame at a time and stops as soon as layout builds are queued, which is the short
  // stretch between the two stages of the load. The limit of 10 keeps a change in timing from
  // looping forever, and the assertion after it then fails instead of letting the test pass
  // without reaching that state.
  for (int i = 0; i < 10 && XUI::PendingAsyncCount() == 0; ++i) RunFrames(1);
  ASSERT_GT(XUI::PendingAsyncCount(), 0u);
  w->Release();
  EXPECT_EQ(XUI::PendingAsyncCount(), 0u);
  // The atlas had finished loading by now, so there is nothing to abort; its reference has to be
  // returned instead.
  EXPECT_EQ(loader().getRefCount("res/xui/a.png"), 0) << "the atlas load was given back";
  RunFrames(5);
  EXPECT_EQ(w->TakeCalls().find("LoadCallBack"), std::string::npos);
}

// ---- flushes ----

TEST_F(XuiBaseViewTest, FlushesWithTheSameKeyMerge) {
  auto v = MakeTabbedView(false);
  v->Open(3);
  // Lets deliveries that belong to the open itself go out first; the clear then leaves only what
  // this test sends.
  RunFrames(2);
  v->flushes.clear();
  v->Flush(0, "remind", ViewValue::Map({{"a", 1}}));
  v->Flush(0, "remind", ViewValue::Map({{"b", 2}}));
  RunFrames(1);
  ASSERT_EQ(v->flushes.size(), 1u);
  const auto& [param, index] = v->flushes[0];
  EXPECT_EQ(index, 0);
  ASSERT_EQ(param.size(), 1u) << "no \"all\" without a flush of that key";
  // The two maps are united key by key, so the second flush adds b = 2 without losing a = 1.
  EXPECT_EQ(param.at("remind"), ViewValue::Map({{"a", 1}, {"b", 2}}));
}

TEST_F(XuiBaseViewTest, ThreeFlushesInAFrameAreOneOnFlush) {
  auto v = MakeTabbedView(false);
  v->Open(3);
  RunFrames(2);
  v->flushes.clear();
  v->Flush();
  v->Flush();
  v->Flush();
  EXPECT_TRUE(v->flushes.empty()) << "delivered on the next frame";
  RunFrames(1);
  ASSERT_EQ(v->flushes.size(), 1u);
  EXPECT_EQ(v->flushes[0].second, 0);
  // A flush without arguments goes to index 0 under the key "all". Three of them still give a list
  // with a single entry, not three.
  EXPECT_EQ(v->flushes[0].first, (XuiFlushParam{{"all", ViewValue::List({"all"})}}));
  // Further frames prove that the delivered parameters were taken out of the queue and are not
  // sent again.
  RunFrames(3);
  EXPECT_EQ(v->flushes.size(), 1u);
}

TEST_F(XuiBaseViewTest, FlushesForTabsThatAreNotShown) {
  auto v = MakeTabbedView(false);
  // Tab 5 reuses record 3, so a third tab exists without another layout.
  v->config_tab.push_back({"test_ui_cfg", 3, {5}});
  v->Open(3);
  RunFrames(2);
  v->flushes.clear();
  v->Flush(5, "five");
  // A flush to several tabs is kept for each of them: tab 3 is shown and gets its part on the next
  // frame, while tab 5's part waits beside "five".
  v->Flush(std::vector<int>{3, 5}, "both");
  RunFrames(2);
  ASSERT_EQ(v->flushes.size(), 1u);
  EXPECT_EQ(v->flushes[0].second, 3);
  EXPECT_TRUE(v->flushes[0].first.count("both"));
  // Showing the tab delivers at once, with no frame in between, and both waiting keys arrive in
  // one OnFlush.
  v->ChangeToIndex(5);
  ASSERT_EQ(v->flushes.size(), 2u);
  EXPECT_EQ(v->flushes[1].second, 5);
  EXPECT_EQ(v->flushes[1].first.size(), 2u);  // "five" and "both"
}

TEST_F(XuiBaseViewTest, FlushToAClosedWindowWaitsForTheOpen) {
  auto v = MakeTabbedView(false);
  v->Open(3);
  v->Close();
  RunFrames(1);
  v->flushes.clear();
  // Neither flush is lost or delivered while the window is closed, however many frames pass.
  v->Flush(3, "k");
  v->Flush(0, "z");
  RunFrames(3);
  EXPECT_TRUE(v->flushes.empty());
  // The load is synchronous, so tab 3 is shown, and its waiting flush delivered, inside Open
  // itself. The one for index 0 is not tied to a tab and stays queued.
  v->Open(3);
  ASSERT_EQ(v->flushes.size(), 1u) << "the tab's flushes come with the show";
  EXPECT_EQ(v->flushes[0].second, 3);
  // This flush arms the next delayed delivery, which carries "z" along: one OnFlush from the open
  // plus two now makes three, index 0 ahead of index 3.
  v->Flush(3, "again");
  RunFrames(1);
  ASSERT_EQ(v->flushes.size(), 3u) << "index 0 with the next delayed delivery, first";
  EXPECT_EQ(v->flushes[1].second, 0);
  EXPECT_TRUE(v->flushes[1].first.count("z"));
  EXPECT_EQ(v->flushes[2].second, 3);
}

// ---- close and release ----

TEST_F(XuiBaseViewTest, ReopenWithinAndAfterTheReleaseDelay) {
  auto v = MakeTabbedView(false);
  v->Open(3);
  v->Close();
  // Half a second short of the 5 s release delay, so the reopened window finds its widgets still
  // there.
  Advance(4.5);
  v->calls.clear();
  v->Open(3);
  EXPECT_EQ(v->TakeCalls().find("LoadCallBack"), std::string::npos) << "kept its widgets";
  v->Close();
  // Just past the delay, counted from the second close, so this time the widgets are released.
  Advance(5.1);
  EXPECT_EQ(v->GetRootNode(), nullptr);
  EXPECT_NE(std::find(v->calls.begin(), v->calls.end(), "ReleaseCallBack"), v->calls.end());
  v->calls.clear();
  v->Open(3);
  // Entry 0 is ChangeLoadCfg, so entry 1 shows whether a load followed. The count is 1 again, so a
  // release also restarts the load counter.
  EXPECT_EQ(v->calls.at(1), "LoadCallBack(3,1)");
}

TEST_F(XuiBaseViewTest, DoubleCloseRunsCloseCallBackOnceAndArmsOneRelease) {
  auto v = MakeTabbedView(false);
  v->Open(3);
  v->Close();
  Advance(3);
  v->Close();
  EXPECT_EQ(std::count(v->calls.begin(), v->calls.end(), "CloseCallBack"), 1);
  // 3 + 2.1 = 5.1 s since the first close but only 2.1 s since the second. Had the second close
  // restarted the delay, the root would still exist here.
  Advance(2.1);
  EXPECT_EQ(v->GetRootNode(), nullptr) << "5 s from the first close";
  EXPECT_EQ(std::count(v->calls.begin(), v->calls.end(), "ReleaseCallBack"), 1);
}

TEST_F(XuiBaseViewTest, CloseVisibleKeepsEverything) {
  auto v = MakeTabbedView(false);
  v->close_mode = CloseMode::CloseVisible;
  v->Open(3);
  v->Close();
  // Twice the usual release delay: in this mode a closed window is only made invisible and its
  // widgets are kept.
  Advance(10);
  EXPECT_NE(v->GetRootNode(), nullptr);
  EXPECT_FALSE(v->GetRealRootNode()->isVisible());
}

TEST_F(XuiBaseViewTest, ReleaseAndLoadByViewReleasesSoon) {
  auto v = MakeTabbedView(false);
  v->Open(3);
  v->ReleaseAndLoadByView();
  // Well under the 5 s that an ordinary close waits, so the release must come from this call's own
  // shorter delay.
  Advance(0.6);
  EXPECT_EQ(v->GetRootNode(), nullptr);
  v->calls.clear();
  v->Open(3);
  EXPECT_EQ(v->calls.at(1), "LoadCallBack(3,1)") << "built again from the reloaded table";
}

TEST_F(XuiBaseViewTest, DeletingUnregistersAndReleases) {
  auto v = MakeTabbedView(false);
  v->Open(3);
  Node* real = v->GetRealRootNode();
  ASSERT_NE(real, nullptr);
  // The registration has to be gone as soon as the object is, while the widget count is read two
  // frames later.
  v.reset();
  EXPECT_EQ(ViewManager::Instance->GetView("RecView"), nullptr);
  RunFrames(2);
  EXPECT_EQ(ui().getParent()->getChildrenCount(), 1u) << "only the test's own UI node is left";
}

// ---- money bar ----

TEST_F(XuiBaseViewTest, MoneyBarCellsAndRefresh) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 12);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 345);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE, 6);
  auto v = std::make_unique<RecView>();
  v->is_async_load = false;
  // The row with the money bar belongs to every tab, so the change to tab 4 is a second load that
  // must neither add cells nor register another attribute callback.
  v->config_tab = {{"common_new_ui_cfg", 4, {0}}, {"test_ui_cfg", 2, {3}}, {"test_ui_cfg", 3, {4}}};
  v->showMoneyList = {EMONEYTYPE::MTYUANBAO, EMONEYTYPE::MTCOIN, EMONEYTYPE::SCORE};
  v->goldListOffsetPos = Vec2(0, -8);
  v->Open(3);
  v->ChangeToIndex(4);
  ASSERT_TRUE(v->moneyCellList);
  ASSERT_EQ(v->moneyCellList->size(), 3u);
  // The cells stand 150 apart in the order of showMoneyList: 298, 448, 598.
  const float xs[] = {298, 448, 598};
  const char* texts[] = {"12", "345", "6"};
  for (size_t i = 0; i < 3; ++i) {
    Node* cell = v->moneyCellList->at(i).txt->getParent();
    EXPECT_EQ(cell->getParent(), v->GetRootNode());
    EXPECT_EQ(cell->getPosition(), Vec2(xs[i], 602));
    EXPECT_EQ(cell->getLocalZOrder(), 1001);
    EXPECT_EQ(v->moneyCellList->at(i).txt.as<Label>()->getString(), texts[i]);
  }
  EXPECT_EQ(RoleData::Instance->AttrCallbackCount(), 1u) << "one registration however many tabs load";
  v->Close();
  // The window is closed but not released, so its attribute callback is still registered and
  // updates the cell. Release removes it, and the count drops from 1 to 0.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 1000);
  EXPECT_EQ(v->moneyCellList->at(1).txt.as<Label>()->getString(), "1000") << "a closed, loaded window stays current";
  v->Release();
  EXPECT_EQ(RoleData::Instance->AttrCallbackCount(), 0u);
}

TEST_F(XuiBaseViewTest, ItemNumForItemIdZeroReadsTheCurrencies) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 2);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE, 3);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE, 4);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 5);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 6);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 7);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 8);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CROSS1V1_SHOP_SCORE, 9);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE, 10);
  // Each currency above holds a different amount from 1 to 10, so a kind wired to the wrong
  // attribute shows up as a wrong number. The kinds expected to give 0 have had no amount set
  // here.
  const std::pair<int, int64_t> cases[] = {
      {tagAwardType::qatMoney, 1},          {tagAwardType::qatYuanbao, 2},
      {tagAwardType::qatOfficialPostValue, 3}, {tagAwardType::qatActivityScore, 4},
      {tagAwardType::qatGuildContribution, 5}, {tagAwardType::qatBabyPracticeVal, 6},
      {tagAwardType::qatBabySkillPoint, 7},  {tagAwardType::qatDmkjJifen, 8},
      {tagAwardType::qatHonorPoint, 9},      {tagAwardType::qatElementFire, 10},
      {tagAwardType::qatBindMoney, 0},       {tagAwardType::qatExp, 0},
      {9999, 0},  // a kind the map does not know
  };
  for (const auto& [type, amount] : cases) EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(0, type), amount) << type;
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(0), 0);
  auto stack = [](int64_t num, int is_bind, int64_t series) {
    ItemRecord r;
    r.item_id = 1001;
    r.num = num;
    r.is_bind = is_bind;
    r.series = series;
    return r;
  };
  // Two stacks of one item, 3 unbound and 4 bound. Without a second argument both count, 3 + 4 =
  // 7; with 1 only the bound stack does. For a real item id that argument filters by binding,
  // whereas for id 0 it selects the currency.
  ItemData::Instance->SetDataList({stack(3, 0, 1), stack(4, 1, 2)});
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(1001), 7);
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(1001, 1), 4);
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(2002), 0);
}

TEST_F(XuiBaseViewTest, TitleOfTheCommonFrame) {
  auto v = std::make_unique<RecView>();
  v->config_tab = {{"common_new_ui_cfg", 1, {0}}};
  v->titlePath = "res/xui/title/title_bag.png";
  v->Open(0);
  RunFrames(5);
  ASSERT_TRUE(v->titleImg);
  EXPECT_EQ(v->titleImg->getParent(), v->node_t_list.at("layout_common_top").get());
  EXPECT_EQ(v->titleImg->getPosition(), Vec2(214, 560));

  // A page's widget over the title's place (a tab row that starts under it) hides the title while
  // that page shows; the frame's own close button beside it does not.
  EXPECT_TRUE(v->titleImg->isVisible());
  // The title's position is relative to its own parent, while the button is added to the content
  // root, so the point goes through world space to land on the same spot.
  const Vec2 at = v->GetRootNode()->convertToNodeSpace(
      v->titleImg->getParent()->getNodeToWorldTransform().apply(v->titleImg->getPosition()));
  auto tab = Button::create("res/xui/tabbar/tab_1_normal.png");
  tab->setContentSize(Size(120, 44));
  tab->setPosition(at);
  Node* placed = v->GetRootNode()->addChild(std::move(tab));
  // Showing the current tab again is what makes the window look at the title's surroundings;
  // adding or moving a widget is followed by such a call each time.
  v->ShowIndex(0, true);
  EXPECT_FALSE(v->titleImg->isVisible());
  // The shift is far larger than the 120 by 44 button, so it no longer covers the title.
  placed->setPosition(at + Vec2(400, -200));
  v->ShowIndex(0, true);
  EXPECT_TRUE(v->titleImg->isVisible());

  auto early = std::make_unique<RecView>("Early");
  // This window has never been opened, so there is no frame to hold a title and the call only logs
  // its message.
  early->CreateTopTitle();
  EXPECT_TRUE(LogHas("CreateTopTitle失败,请在loadcallback后创建"));
}

// Side tabs hanging off the common frame's right edge stand in the frame: the frame, its top
// and bottom bars and the window's box widen by the rail's overhang, the window stays centred,
// and a rail inside the frame changes nothing.
TEST_F(XuiBaseViewTest, TheCommonFrameWidensToHoldASideRail) {
  for (const bool hangs : {true, false}) {
    SCOPED_TRACE(hangs ? "a rail off the right edge" : "a rail inside the frame");
    auto v = std::make_unique<RecView>(hangs ? "Rail" : "Inner");
    v->is_async_load = false;
    v->config_tab = {{"common_new_ui_cfg", 1, {0}}};
    v->Open(0);
    Node* root = v->GetRootNode();
    ASSERT_NE(root, nullptr);
    const float width = root->getContentSize().width;
    const Rect before = root->getNodeToWorldTransform().boundsOf(root->getContentSize());
    const float centre = (before.minX() + before.maxX()) / 2;
    auto toggle = Button::create("res/xui/tabbar/side_tab_normal.png");
    toggle->setContentSize(Size(56, 104));
    // With the anchor at the lower left corner, x is the button's left edge, so a button placed at
    // `width` hangs out by exactly its own 56.
    toggle->setAnchorPoint({0, 0});
    // The inner variant starts at width - 120 and ends at width - 64, clear of the right edge.
    toggle->setPosition(hangs ? width : width - 120, 400);
    root->addChild(std::move(toggle));
    v->ShowIndex(0, true);
    // The overhang of 56 plus a margin of 10 widens the frame by 66; a rail that does not hang out
    // adds nothing.
    const float by = hangs ? 56 + 10 : 0;
    EXPECT_FLOAT_EQ(root->getContentSize().width, width + by);
    for (const char* part : {"img9_common_bg", "img_002_up", "img_002_dowm"})
      EXPECT_FLOAT_EQ(v->node_t_list.at(part)->getContentSize().width, width + by) << part;
    const Rect box = root->getNodeToWorldTransform().boundsOf(root->getContentSize());
    // Compared in world space: the box grows by 66, so its left edge has to move 33 to the left
    // for the middle to stay put.
    EXPECT_FLOAT_EQ((box.minX() + box.maxX()) / 2, centre);
    // Shown again, the frame keeps its width.
    v->ShowIndex(0, true);
    EXPECT_FLOAT_EQ(root->getContentSize().width, width + by);
  }
}

TEST_F(XuiBaseViewTest, NotchWindowsArePlacedEachTimeTheyShow) {
  // Overrides the placing step with a counter, so the test sees how often it runs without
  // depending on any position.
  struct NotchView : RecView {
    NotchView() : RecView("Notch") { isAdaptNotch = true; }
    void RefreshAdaptNotchPos() override { ++placed; }
    int placed = 0;
  };
  NotchView notch;
  notch.is_async_load = false;
  // The window has no layout rows at all, and it is still placed once by each open and not by the
  // close.
  notch.Open(0);
  EXPECT_EQ(notch.placed, 1);
  notch.Close();
  EXPECT_EQ(notch.placed, 1);
  notch.Open(0);
  EXPECT_EQ(notch.placed, 2);
  Settings::Set("notch_off_left", "44");
  EXPECT_EQ(GetAdaptNotchUIOff(Config.MainUIOffDir.Left), 44);
  EXPECT_EQ(GetAdaptNotchUIOff(Config.MainUIOffDir.Right), 0);
  // Settings are reached through static calls and are not owned by the window stage, so the value
  // is put back by hand to keep it from affecting other tests.
  Settings::Set("notch_off_left", "0");
}
