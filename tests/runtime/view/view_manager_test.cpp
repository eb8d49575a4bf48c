/*
 * Checks the window manager against fakes that log each request instead of drawing anything. The
 * tests register fakes under names, open, flush and close them through the manager, then compare
 * the logs, the flags and the manager's own answers. The fakes also call back through
 * ViewManager::Instance to raise and lower the hide count, so the fixture's manager has to be the
 * one Instance points to. Gate functions given to the manager decide what may open or show, and
 * several tests change a captured variable to alter the gate's answer midway.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/event_types.h"
#include "runtime/view/view_manager.h"
#include "support/test_host.h"

namespace {

// A window that records what the manager asks of it.
class FakeView : public BaseView {
 public:
  // With hide_main_ui set, the fake raises the manager's hide count while it is open.
  explicit FakeView(std::string name, bool hide_main_ui = false) : name_(std::move(name)), hide_(hide_main_ui) {}
  // The order matters: the count is raised first, so the visibility test below already sees this
  // window as the excluded one. The event and on_open come last, when IsOpen() is already true.
  void Open(std::optional<int> tab) override {
    // Logs tab and param in one entry, such as "Open:3:from_hud". A missing tab is written "def",
    // and a param that is no text adds nothing after the last colon. The param is the one
    // SetViewParam stored before.
    calls.push_back("Open:" + (tab ? std::to_string(*tab) : std::string("def")) + ":" + param.AsString());
    // Counted only on the step from closed to open; a reopen would otherwise add a second count
    // that the single decrement in Close could not take back.
    if (!open_ && hide_) ViewManager::Instance->IncHideMainuiCount(name_);
    open_ = true;
    root_visible = ViewManager::Instance->hideMainUICount() <= 0 || always_show ||
                   ViewManager::Instance->excludeViewName() == name_;
    GlobalEventSystem::Fire(MainUIEventType::VIEW_OFF, name_, true);
    if (on_open) on_open();
  }
  // The count drops only if the window was open, so closing twice keeps it paired. on_close runs
  // last, when the window already reads as closed, and may open other windows.
  void Close() override {
    calls.push_back("Close");
    if (open_ && hide_) ViewManager::Instance->DecHideMainuiCount();
    open_ = false;
    root_visible = false;
    if (on_close) on_close();
  }
  bool IsOpen() const override { return open_; }
  // Merges values under the same tab and key, so two flushes of {a: 1} and {b: 2} leave one map
  // holding both.
  void Flush(int tab, const std::string& key, const ViewValue& value) override {
    flushes[tab][key].MergeFrom(value);
  }
  void SetViewParam(const ViewValue& p) override {
    calls.push_back("SetViewParam");
    param = p;
  }
  // The address of marker stands for a node so that tests can compare pointers. It is no real Node
  // and must not be dereferenced.
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override {
    return {node_name == "btn_ok" ? reinterpret_cast<Node*>(&marker) : nullptr, true};
  }
  std::string GetViewName() const override { return name_; }
  bool IsHideMainUI() const override { return hide_; }
  bool IsAllwaysShowUI() const override { return always_show; }
  void SetRootNodeVisible(bool v) override { root_visible = v; }
  bool IsKeepOnCloseAll() const override { return keep; }

  std::vector<std::string> calls;
  // Tab index, then flush key, then the merged value.
  std::map<int, std::map<std::string, ViewValue>> flushes;
  ViewValue param;
  bool root_visible = false;
  bool always_show = false;
  bool keep = false;
  int marker = 0;
  std::function<void()> on_open, on_close;

 private:
  std::string name_;
  bool hide_;
  bool open_ = false;
};

class FakeTabbar : public FunTabbar {
 public:
  std::vector<int> GetFunTabIndexes() const override { return {1, 2, 3}; }
  // Stores the last visibility per tab; a tab missing from the map was not set since the map was
  // last cleared.
  void SetToggleVisible(int tab, bool v) override { visible[tab] = v; }
  std::map<int, bool> visible;
};

// Members are destroyed in reverse order, so the fakes go while vm still exists.
class ViewManagerTest : public TestHost {
 protected:
  // Each fake has its own heap allocation, so the returned reference stays valid when later calls
  // make the vector grow.
  FakeView& Add(const std::string& name, bool hide_main_ui = false) {
    views_.push_back(std::make_unique<FakeView>(name, hide_main_ui));
    vm.RegisterView(views_.back().get(), name);
    return *views_.back();
  }
  ViewManager vm;
  std::vector<std::unique_ptr<FakeView>> views_;
};

TEST_F(ViewManagerTest, OpenSetsTheParamThenOpensAtTheTab) {
  FakeView& bag = Add("Bag");
  EXPECT_TRUE(vm.Open("Bag", 3, "from_hud"));
  // The param has to arrive before Open, since a window reads it while opening.
  EXPECT_EQ(bag.calls, (std::vector<std::string>{"SetViewParam", "Open:3:from_hud"}));
  EXPECT_TRUE(vm.IsOpen("Bag"));
  vm.Open("Bag");  // no tab: the window's default; no param: nil
  // The second open replaces "from_hud" with nil, which reads as empty text: a param does not
  // outlive its open.
  EXPECT_EQ(bag.calls.back(), "Open:def:");
  vm.Close("Bag");
  EXPECT_FALSE(vm.IsOpen("Bag"));

  EXPECT_FALSE(vm.Open("Nowhere", 1));
  EXPECT_TRUE(LogHas("ViewManager:Open view not registered: Nowhere"));
  EXPECT_FALSE(vm.IsOpen("Nowhere"));
  vm.Close("Nowhere");  // nothing to close, nothing breaks
}

TEST_F(ViewManagerTest, TheCheckerGatesOpeningAndAnswersCanShowUi) {
  FakeView& boss = Add("Boss");
  std::vector<std::string> asked;
  // Logs each question as name, tab and purpose. A missing tab is written "-" and compares unequal
  // to 2, so it is allowed.
  vm.RegisterCheckFunOpen([&](const std::string& v, std::optional<int> tab, bool is_open) {
    asked.push_back(v + ":" + (tab ? std::to_string(*tab) : "-") + (is_open ? ":open" : ":test"));
    if (tab == 2) return CanShowResult{false, "等级不足"};
    return CanShowResult{};
  });
  EXPECT_FALSE(vm.Open("Boss", 2));
  EXPECT_TRUE(boss.calls.empty());  // refused: neither the param nor the open reached it
  EXPECT_TRUE(vm.Open("Boss", 1));

  const CanShowResult r = vm.CanShowUi("Boss", 2);
  EXPECT_FALSE(r.allowed);
  EXPECT_EQ(r.reason, "等级不足");
  EXPECT_TRUE(vm.CanShowUi("Boss").allowed);
  // Open asks with is_open true and CanShowUi with false. The refused attempt on tab 2 is listed
  // too, as the gate is asked before the window hears anything.
  EXPECT_EQ(asked, (std::vector<std::string>{"Boss:2:open", "Boss:1:open", "Boss:2:test", "Boss:-:test"}));

  // A model without a window of its own: allowed, the checker is not asked.
  asked.clear();
  EXPECT_TRUE(vm.CanShowUi("").allowed);
  EXPECT_TRUE(asked.empty());
}

TEST_F(ViewManagerTest, FlushViewRoutesToTheWindowWithDefaults) {
  FakeView& bag = Add("Bag");
  // With the name alone, the flush goes to tab 0 under the key "all" with the value {"all"}.
  vm.FlushView("Bag");
  vm.FlushView("Bag", 0, "remind", ViewValue::Map({{"a", 1}}));
  vm.FlushView("Bag", 0, "remind", ViewValue::Map({{"b", 2}}));
  // A list of tabs hands the same value to each of them, here 3 and 5.
  vm.FlushView("Bag", {3, 5}, "jump", ViewValue::List({3, 5}));
  EXPECT_EQ(bag.flushes[0]["all"], ViewValue::List({"all"}));
  EXPECT_EQ(bag.flushes[0]["remind"], ViewValue::Map({{"a", 1}, {"b", 2}}));
  EXPECT_EQ(bag.flushes[3]["jump"], ViewValue::List({3, 5}));
  EXPECT_EQ(bag.flushes[5]["jump"], ViewValue::List({3, 5}));
  vm.FlushView("NeverBuilt", 0, "icon_pos");  // silently nothing
}

TEST_F(ViewManagerTest, ViewIdsOpenTheirWindowAtItsTabThroughTheGateAndHandItTheValue) {
  FakeView& boss = Add("Boss");
  // Three cases: an id with a tab, an id without one, and an id whose window name is not
  // registered.
  vm.RegisterViewId(7, "Boss", 2);
  vm.RegisterViewId(8, "Boss");
  vm.RegisterViewId(9, "Gone");
  bool refuse = false;
  vm.RegisterCheckFunOpen([&](const std::string&, std::optional<int>, bool) {
    return refuse ? CanShowResult{false, "未开启"} : CanShowResult{};
  });

  // Opens Boss at tab 2 and then flushes the value to that same tab, so the value is found under
  // flushes[2].
  EXPECT_TRUE(vm.OpenViewByViewId(7, "select_index", ViewValue::Map({{"selectIndex", 3}})));
  EXPECT_EQ(boss.calls.back(), "Open:2:");
  EXPECT_EQ(boss.flushes[2]["select_index"], ViewValue::Map({{"selectIndex", 3}}));
  EXPECT_TRUE(vm.OpenViewByViewId(8));
  EXPECT_EQ(boss.calls.back(), "Open:def:");

  // Refused by the gate, unknown or naming no window: nothing opens and nothing is flushed.
  refuse = true;
  // Cleared, with the call count noted below, so that the final checks cover only the three
  // failing opens.
  boss.flushes.clear();
  const size_t calls = boss.calls.size();
  EXPECT_FALSE(vm.OpenViewByViewId(7, "select_index", ViewValue::Map({{"selectIndex", 1}})));
  refuse = false;
  EXPECT_FALSE(vm.OpenViewByViewId(0, "select_index", ViewValue::Map({{"selectIndex", 1}})));
  EXPECT_TRUE(LogHas("no window has the view id 0"));
  EXPECT_FALSE(vm.OpenViewByViewId(9, "select_index", ViewValue::Map({{"selectIndex", 1}})));
  EXPECT_EQ(boss.calls.size(), calls);
  EXPECT_TRUE(boss.flushes.empty());
}

TEST_F(ViewManagerTest, HideCountHidesOtherOpenWindowsUntilTheLastHiderCloses) {
  FakeView& hud = Add("MainUi");
  FakeView& tip = Add("Tip");
  tip.always_show = true;
  FakeView& story = Add("StoryDialog", /*hide_main_ui=*/true);
  FakeView& talk = Add("NpcTalk", /*hide_main_ui=*/true);
  vm.Open("MainUi");
  vm.Open("Tip");
  ASSERT_TRUE(hud.root_visible);

  // Raising the count to 1 hides the HUD at once. The tip stays because it is always shown, and
  // the dialog because it is the excluded name.
  vm.Open("StoryDialog");
  EXPECT_EQ(vm.hideMainUICount(), 1);
  EXPECT_EQ(vm.excludeViewName(), "StoryDialog");
  EXPECT_FALSE(hud.root_visible);
  EXPECT_TRUE(tip.root_visible);
  EXPECT_TRUE(story.root_visible);

  // A window opened while the count is raised is open but not shown.
  FakeView& bag = Add("Bag");
  // The fake works this out itself: the count is 1, Bag is not always shown and the excluded name
  // is StoryDialog.
  vm.Open("Bag");
  EXPECT_TRUE(bag.IsOpen());
  EXPECT_FALSE(bag.root_visible);

  // A second hider takes the front; closing it gives the front back to the first.
  vm.Open("NpcTalk");
  EXPECT_EQ(vm.hideMainUICount(), 2);
  EXPECT_FALSE(story.root_visible);
  EXPECT_TRUE(talk.root_visible);
  // The count falls from 2 to 1, so the HUD remains hidden while the earlier hider is shown again.
  vm.Close("NpcTalk");
  EXPECT_EQ(vm.excludeViewName(), "StoryDialog");
  EXPECT_TRUE(story.root_visible);
  EXPECT_FALSE(hud.root_visible);

  // At count 0 the hidden windows return, including Bag, which had not been visible since it was
  // opened.
  vm.Close("StoryDialog");
  EXPECT_EQ(vm.hideMainUICount(), 0);
  EXPECT_EQ(vm.excludeViewName(), "");
  EXPECT_TRUE(hud.root_visible);
  EXPECT_TRUE(bag.root_visible);

  // An unpaired decrement is refused: the next hider must still hide the HUD.
  vm.DecHideMainuiCount();
  EXPECT_EQ(vm.hideMainUICount(), 0);
  EXPECT_TRUE(LogHas("DecHideMainuiCount called while the count is 0"));
  // Had the count gone to -1, this open would bring it only to 0 and leave the HUD visible.
  vm.Open("StoryDialog");
  EXPECT_FALSE(hud.root_visible);
}

TEST_F(ViewManagerTest, CloseAllViewKeepsTheExceptedAndTheKeptWindows) {
  FakeView& hud = Add("MainUi");
  hud.keep = true;
  FakeView& left = Add("FuBenLeftView");
  FakeView& bag = Add("Bag");
  FakeView& role = Add("Role");
  // Closing the bag opens the role window's popup: the sweep must not trip over it.
  FakeView& popup = Add("RolePopup");
  // Opening a window from inside a close changes the manager's open windows in the middle of the
  // sweep.
  bag.on_close = [&] { vm.Open("RolePopup"); };
  for (const char* n : {"MainUi", "FuBenLeftView", "Bag", "Role"}) vm.Open(n);

  vm.CloseAllView({"FuBenLeftView"});
  EXPECT_TRUE(hud.IsOpen());
  EXPECT_TRUE(left.IsOpen());
  EXPECT_FALSE(bag.IsOpen());
  EXPECT_FALSE(role.IsOpen());
  EXPECT_TRUE(popup.IsOpen());  // opened during the sweep, after the list was made

  // Only the popup is excepted this time, so the left view, spared by the first sweep, closes. The
  // HUD survives both sweeps through its keep flag.
  vm.CloseAllViewInGuide("RolePopup");
  EXPECT_TRUE(popup.IsOpen());
  EXPECT_FALSE(left.IsOpen());
  EXPECT_TRUE(hud.IsOpen());
}

TEST_F(ViewManagerTest, OpenListFollowsOpeningOrderAndClosing) {
  Add("A");
  Add("B");
  Add("C");
  vm.Open("B");
  vm.Open("A");
  vm.Open("C");
  vm.Close("A");
  vm.Open("B");  // reopening an open window brings it last
  // Traced: B, A, C after the opens; B, C once A closes; C, B once B is opened again.
  EXPECT_EQ(vm.GetOpenViewList(), (std::vector<std::string>{"C", "B"}));
}

// One window registered under several names shows under the one it was opened under.
class ManyNamedView : public FakeView {
 public:
  ManyNamedView() : FakeView("") {}
  // Called before SetViewParam and Open, so the window knows which name it appears under by the
  // time it opens.
  void SetOpenName(const std::string& name) override {
    calls.push_back("SetOpenName:" + name);
    shown = name;
  }
  // Ties the manager's per-name answers to the current name; the base fake does not override this.
  bool IsShownAs(const std::string& name) const override { return name == shown; }
  std::string shown;
};

TEST_F(ViewManagerTest, AWindowOfSeveralNamesIsOpenAndClosedOnlyUnderTheNameItShows) {
  ManyNamedView festival;
  // One object under three names: GetView finds it by each of them, whichever one it shows.
  for (const char* n : {"Festival4", "Festival7", "Festival15"}) vm.RegisterView(&festival, n);
  FakeView& bag = Add("Bag");
  EXPECT_TRUE(vm.Open("Festival4", 2));
  EXPECT_EQ(festival.calls, (std::vector<std::string>{"SetOpenName:Festival4", "SetViewParam", "Open:2:"}));
  EXPECT_EQ(vm.GetView("Festival15"), &festival);
  EXPECT_TRUE(vm.IsOpen("Festival4"));
  EXPECT_FALSE(vm.IsOpen("Festival15"));
  // A feature closing "its" name while the window shows another leaves it open.
  vm.Close("Festival15");
  EXPECT_TRUE(festival.IsOpen());
  // The node exists in the window, but a lookup under a name it does not show finds nothing.
  EXPECT_EQ(vm.GetUiNode("Festival15", "btn_ok").first, nullptr);
  EXPECT_NE(vm.GetUiNode("Festival4", "btn_ok").first, nullptr);
  vm.Open("Bag");
  EXPECT_EQ(vm.GetOpenViewList(), (std::vector<std::string>{"Festival4", "Bag"}));
  // Keeping the shown name keeps the window; its other names do not close it.
  vm.CloseAllView({"Festival4"});
  EXPECT_TRUE(festival.IsOpen());
  EXPECT_FALSE(bag.IsOpen());
  // Opening under another name renames the window that is already open, so Festival4 stops
  // counting as open without a Close.
  vm.Open("Festival7");
  EXPECT_TRUE(vm.IsOpen("Festival7"));
  EXPECT_FALSE(vm.IsOpen("Festival4"));
  vm.Close("Festival7");
  EXPECT_FALSE(festival.IsOpen());
}

TEST_F(ViewManagerTest, RegistrationsDieWithTheirWindowAndTabbar) {
  auto view = std::make_unique<FakeView>("Mail");
  vm.RegisterView(view.get(), "Mail");
  vm.RegisterView(view.get(), "MailAlias");
  // Unregistering with another window leaves the name alone.
  FakeView other("Mail");
  // The window passed in must be the registered one. Comparing the name alone would let a stale
  // owner remove its successor's registration.
  vm.UnRegisterView("Mail", &other);
  EXPECT_EQ(vm.GetView("Mail"), view.get());
  // Destroying the window clears both of its names, with no UnRegisterView call.
  view.reset();
  EXPECT_EQ(vm.GetView("Mail"), nullptr);
  EXPECT_EQ(vm.GetView("MailAlias"), nullptr);
  vm.FlushView("Mail");  // no dangling call
  EXPECT_FALSE(vm.Open("Mail"));

  auto bar = std::make_unique<FakeTabbar>();
  vm.RegsiterTabFunUi("Equipment", bar.get());
  bar.reset();
  vm.SetFunOpenTabVisible("Equipment", 2, 1);  // the bar is gone: nothing is called
}

TEST_F(ViewManagerTest, RegisteredTabbarsHideTheTabsTheGateRefuses) {
  int level = 10;
  vm.RegisterCheckFunOpen([&](const std::string&, std::optional<int> tab, bool) {
    // At level 10 tab 1 passes while 2 and 3 are refused; at level 20 tab 2 passes as well, and
    // tab 3 stays refused.
    return CanShowResult{!(tab == 2 && level < 20) && tab != 3, ""};
  });
  FakeTabbar bar;
  vm.RegsiterTabFunUi("Equipment", &bar);
  // Registering applies the gate to each listed tab at once, without waiting for
  // SetFunOpenTabVisible.
  EXPECT_EQ(bar.visible, (std::map<int, bool>{{1, true}, {2, false}, {3, false}}));

  level = 20;
  // The gate is asked again and reads level by reference, so tab 2 now shows.
  vm.SetFunOpenTabVisible("Equipment", 2, static_cast<int>(FunOpenTabType::Vis));
  EXPECT_TRUE(bar.visible[2]);
  // Enable-only tabs are shown whatever the gate says; the click is checked later.
  vm.SetFunOpenTabVisible("Equipment", 3, static_cast<int>(FunOpenTabType::Enable));
  EXPECT_TRUE(bar.visible[3]);

  vm.UnRegsiterTabFunUi("Equipment");
  // Emptied so that a call reaching the bar after unregistering would leave an entry.
  bar.visible.clear();
  vm.SetFunOpenTabVisible("Equipment", 2, 1);
  EXPECT_TRUE(bar.visible.empty());
}

TEST_F(ViewManagerTest, GuideLookupsAnswerOnlyForOpenWindows) {
  FakeView& bag = Add("Bag");
  // The fake would return its marker for btn_ok even when closed, so the empty answer comes from
  // the manager's own open check.
  EXPECT_EQ(vm.GetUiNode("Bag", "btn_ok"), (std::pair<Node*, bool>{nullptr, false}));
  vm.Open("Bag");
  auto [node, is_next] = vm.GetUiNode("Bag", "btn_ok");
  EXPECT_EQ(node, reinterpret_cast<Node*>(&bag.marker));
  EXPECT_TRUE(is_next);
  EXPECT_EQ(vm.GetUiNode("Nowhere", "btn_ok").first, nullptr);
  // The fake has no list lookup of its own, so this is the default answer for an open window.
  EXPECT_EQ(vm.GetUiListNode("Bag", "taskList", 1001), (std::pair<Node*, bool>{nullptr, false}));
}

}  // namespace
