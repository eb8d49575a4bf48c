// The workshop window on the headless stage: the real controller makes it, the shipped layouts
// build it, the model is fed directly and the requests go to a message sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/server/yu_ling_equip_table.h"
#include "equipment_host.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/tabbar.h"
#include "support/sink_net.h"

namespace {

// Runs the equipment window as a whole. The fixture connects a message sink, then builds the
// message controller, the model and the equipment controller, and gives the role a circle and
// level. A test opens the window through ViewManager, waits until the shown tab is built, and then
// reads widgets, the per-tab delivery record and the messages sent. A flush is a request that a
// later frame delivers, so a Step(0) stands between the call and the check of its effect. The
// whole fixture works on one view, owned by the controller, which outlives closing and releasing
// the window's nodes.
class WorkshopWindow : public EquipmentHost {
 protected:
  WorkshopWindow() {
    net_.Connect();
    Step(0);
    YuLingEquipTable yuling;
    // Circle 6 and level 80 are the two marks of the imbue tab; both count as reached at equality.
    yuling.openlevel = {6, 80};
    YuLingEquipConfig = std::make_shared<const YuLingEquipTable>(std::move(yuling));
    DropSysMsgService();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    // Above both marks, 6 and 80, so a test starts with the imbue tab allowed unless it lowers the
    // role itself.
    Role(10, 85);
  }
  // Undoes the constructor in reverse. The imbue table is a global, so it is cleared by hand, and
  // only after the controller and model are gone.
  ~WorkshopWindow() override {
    ctrl_.reset();
    model_.reset();
    sys_msg_.reset();
    YuLingEquipConfig.reset();
  }

  EquipmentView& view() { return *ctrl_->GetView(); }
  // The bar exists only between the window's build and its release; outside that span GetTabbar()
  // is null and this must not be called.
  Tabbar& bar() { return *view().GetTabbar(); }
  void Role(int circle, int level) {
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
  }
  // Opens through the window manager and runs frames until the shown tab is built and flushed.
  void OpenAt(std::optional<int> tab) {
    // A failed ASSERT here returns from OpenAt only. The calling test runs on, so its later
    // failures may merely follow from this one.
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, tab));
    // Tabs are built over several frames, so loading is polled with a limit instead of being
    // expected after one step.
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    // One more frame delivers the flush that was waiting for the tab to be built.
    Step(0);
  }
  // A tab without a record counts as 0, which covers a tab that got no delivery yet as well as a
  // released window.
  int Deliveries(int tab) {
    const EquipmentView::TabDelivery* d = view().GetTabDelivery(tab);
    return d ? d->count : 0;
  }
  std::vector<std::string> LastKeys(int tab) {
    const EquipmentView::TabDelivery* d = view().GetTabDelivery(tab);
    return d ? d->keys : std::vector<std::string>{};
  }
  // A hidden tab is reported as a null toggle, so the pointer itself answers the question.
  bool ToggleShown(int tab) { return bar().GetToggleByIndex(tab).first != nullptr; }
  // The one-shot effect sprites on the window's root.
  std::vector<AnimateSprite*> Effects() {
    // Found by sprite type and local z-order 9999 together, so other children of the root are left
    // out. The pointers are borrowed from the root and go stale once an effect is replaced. Before
    // the build there is no root and the list is empty.
    std::vector<AnimateSprite*> out;
    if (Node* root = view().GetRootNode())
      for (const auto& child : root->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && child->getLocalZOrder() == 9999) out.push_back(s);
    return out;
  }
  // Empty when no replace request is in the sink; clear the sink first to tie the answer to one
  // action.
  std::optional<CSEquipAppraisalAttrReplace> LastReplace() {
    return net_.sink().SentLast<CSEquipAppraisalAttrReplace>();
  }

  // Declared first and so destroyed last: the sink outlives the controllers that send through it.
  SinkNet net_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

TEST_F(WorkshopWindow, OpeningWithoutATabShowsTheStrengthenTabUnderItsBarAndTitle) {
  // The controller has registered its view by the time it is constructed, before anything is
  // opened.
  ASSERT_EQ(ViewManager::Instance->GetView(ViewName::Equipment), &view());
  OpenAt(std::nullopt);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::equipment_qianghua);
  EXPECT_TRUE(view().IsModal());
  EXPECT_EQ(view().background_opacity, 76);
  EXPECT_NE(view().GetWidget("layout_qianghua"), nullptr);
  ASSERT_NE(view().titleImg.as<ImageView>(), nullptr);
  EXPECT_EQ(view().titleImg.as<ImageView>()->getTexturePath(), ResPath::GetFTitle("qianghua_title"));
  // Opening and building are answered by one delivery; a higher count would mean the tab was drawn
  // more than once.
  EXPECT_EQ(Deliveries(TabIndex::equipment_qianghua), 1);

  // Eleven toggles from (870, 528) down, under the frame's top bar, addressed by the tabs' numbers in the bar's order: the six
  // equipment tabs (the keys' order, never their size, places them: strengthen 2 before temper 4
  // before gems 3), then the five panel tabs.
  ASSERT_NE(view().GetTabbar(), nullptr);
  EXPECT_EQ(bar().GetView()->getPosition(), Vec2(870, 528));
  EXPECT_EQ(bar().GetFunTabIndexes(),
            (std::vector<int>{TabIndex::equipment_qianghua, TabIndex::equipment_cuilian, TabIndex::equipment_yuling,
                              TabIndex::equipment_wraithstone, TabIndex::equipment_soul, TabIndex::equipment_rebuild,
                              TabIndex::equipment_appraisal, TabIndex::equipment_washstone,
                              TabIndex::equipment_wash_change, TabIndex::equipment_stone,
                              TabIndex::equipment_set_stone}));
  // Held by reference and read again after the tab change below, where the same entry has to show
  // its new picture.
  const auto& toggles = bar().GetRadioButton().GetToggleList();
  ASSERT_EQ(toggles.size(), 11u);
  for (size_t k = 0; k < toggles.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(toggles[k].view.as<Button>()->getNormalTexturePath(), ResPath::GetTabbarBtn("btn_001"));
    // The picture number is the place in the bar, not the tab's own number: k = 0 gives
    // equipment_tab_1. Only the first entry has the selected picture, because the strengthen tab
    // is open.
    const std::string n = "equipment_tab_" + std::to_string(k + 1);
    EXPECT_EQ(toggles[k].image.as<ImageView>()->getTexturePath(),
              ResPath::GetFTabbar(n + (k == 0 ? "_select" : "_normal")));
  }
  EXPECT_EQ(bar().GetCurSelectIndex(), TabIndex::equipment_qianghua);
  EXPECT_EQ(ViewManager::Instance->GetTabFunUi(ViewName::Equipment), view().GetTabbar());

  // A press on the fourth button shows the gem tab, its title and its selected picture.
  TapNode(toggles[3].view.get());
  // The gem tab is built when it is first shown, so the press has to be followed by another wait.
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::equipment_wraithstone); }, 5));
  Step(0);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::equipment_wraithstone);
  EXPECT_EQ(bar().GetCurSelectIndex(), TabIndex::equipment_wraithstone);
  EXPECT_EQ(toggles[3].image.as<ImageView>()->getTexturePath(), ResPath::GetFTabbar("equipment_tab_4_select"));
  EXPECT_EQ(view().titleImg.as<ImageView>()->getTexturePath(), ResPath::GetFTitle("wraithstone_title"));
}

// Changes the role while the window stays open and reads the toggle after a delivery, so the tab
// must be able to disappear and come back on the same bar.
TEST_F(WorkshopWindow, TheImbueTabShowsOnlyWhileCircleAndLevelEachReachTheirMark) {
  struct Case {
    // The marks are tested separately: 6/80 meets both exactly, 7/79 fails on level despite the
    // higher circle, and 5/100 fails on circle despite the higher level. 10/85 comes last to bring
    // the hidden tab back.
    int circle, level;
    bool shown;
  } cases[] = {{6, 80, true}, {7, 79, false}, {5, 100, false}, {10, 85, true}};
  OpenAt(TabIndex::equipment_qianghua);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.circle << "/" << c.level);
    Role(c.circle, c.level);
    // The bar is brought up to date by a delivery to the shown tab, which this requests and the
    // next step runs.
    view().Flush(TabIndex::equipment_qianghua, "all");
    Step(0);
    EXPECT_EQ(ToggleShown(TabIndex::equipment_yuling), c.shown);
  }
  // A missing table shows no imbue tab.
  YuLingEquipConfig.reset();
  EXPECT_FALSE(EquipmentData::IsShowYuLing());
}

TEST_F(WorkshopWindow, TabDotsFollowTheThreeRemindersAlsoFromCountsReceivedWhileClosed) {
  // The name is wrapped in std::string so that the event carries a string object and not a bare
  // character pointer.
  auto fire = [](const char* name, int num) { GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(name), num); };
  fire(RemindName::WraithstoneView, 3);  // before the first build
  fire(RemindName::EquipmentRebuild, 0);
  // A reminder that belongs to none of the window's tabs; it must leave no entry in the map below,
  // while a known one with count 0 does get its entry.
  fire("BagGroup", 5);
  EXPECT_EQ(view().GetRemindTemp(),
            (std::map<int, int>{{TabIndex::equipment_wraithstone, 3}, {TabIndex::equipment_rebuild, 0}}));
  OpenAt(TabIndex::equipment_qianghua);
  EXPECT_TRUE(bar().GetRemindByIndex(TabIndex::equipment_wraithstone));
  EXPECT_FALSE(bar().GetRemindByIndex(TabIndex::equipment_rebuild));
  EXPECT_FALSE(bar().GetRemindByIndex(TabIndex::equipment_qianghua));
  const auto& toggles = bar().GetRadioButton().GetToggleList();
  EXPECT_EQ(toggles[3].remind.as<ImageView>()->getTexturePath(), ResPath::GetFCommon("remind_bg_1"));

  // While open: the count is drawn by the next delivery.
  fire(RemindName::EquipmentSoul, 2);
  fire(RemindName::WraithstoneView, 0);
  Step(0);
  EXPECT_TRUE(bar().GetRemindByIndex(TabIndex::equipment_soul));
  EXPECT_FALSE(bar().GetRemindByIndex(TabIndex::equipment_wraithstone));

  // Closed: it waits for the first delivery after the window opens again.
  view().Close();
  fire(RemindName::EquipmentRebuild, 1);
  Step(0);
  // The window is closed but not yet released, so the bar still exists and shows the dot as it was
  // last drawn.
  EXPECT_FALSE(bar().GetRemindByIndex(TabIndex::equipment_rebuild));
  OpenAt(TabIndex::equipment_qianghua);
  // The tab is still built from before, so the test requests a full delivery itself instead of
  // relying on the reopening to cause one.
  view().Flush(TabIndex::equipment_qianghua, "all");
  Step(0);
  EXPECT_TRUE(bar().GetRemindByIndex(TabIndex::equipment_rebuild));

  // The counts survive a release and are drawn by the next build.
  view().Close();
  Advance(EquipmentView::kReleaseDelay + 0.1);
  ASSERT_EQ(view().GetTabbar(), nullptr);
  OpenAt(TabIndex::equipment_qianghua);
  // One count came in while the window was open and the other while it was closed. Both must be
  // kept by the view, since the old bar went with the release.
  EXPECT_TRUE(bar().GetRemindByIndex(TabIndex::equipment_soul));
  EXPECT_TRUE(bar().GetRemindByIndex(TabIndex::equipment_rebuild));
}

// Checks the gate in front of a tab: its own keys are held back unless "all" comes with them, and
// requests made before the same frame are merged into one delivery.
TEST_F(WorkshopWindow, ATabsOwnKeysReachItOnlyWithAll) {
  OpenAt(TabIndex::equipment_wraithstone);
  // Showing the gem tab hides layout_ly005 and asks for the equipment view together with "all".
  EXPECT_FALSE(view().GetWidget("layout_ly005")->isVisible());
  EXPECT_EQ(LastKeys(TabIndex::equipment_wraithstone), (std::vector<std::string>{"UpdateEquipView", "all"}));
  // Later checks compare with this count, so they don't depend on how many deliveries the opening
  // needed.
  const int before = Deliveries(TabIndex::equipment_wraithstone);

  ctrl_->FluseEquipView();  // "UpdateEquipView" alone
  Step(0);
  EXPECT_EQ(Deliveries(TabIndex::equipment_wraithstone), before);
  ctrl_->FluseEquipView();
  // Supplies the "all" that the call before it lacks. The two requests reach the tab as one
  // delivery with both keys, so the count rises by one and not by two.
  ctrl_->OnFlushStone();
  Step(0);
  EXPECT_EQ(Deliveries(TabIndex::equipment_wraithstone), before + 1);
  EXPECT_EQ(LastKeys(TabIndex::equipment_wraithstone), (std::vector<std::string>{"UpdateEquipView", "all"}));

  // Unknown keys and index 0 change nothing; a flush of another tab waits for that tab.
  view().Flush(TabIndex::equipment_wraithstone, "no_such_key");
  view().Flush(0, "all");
  // The soul tab is not shown, so its request stays pending and its count remains 0 after the
  // frame.
  view().Flush(TabIndex::equipment_soul, "all");
  Step(0);
  EXPECT_EQ(Deliveries(TabIndex::equipment_wraithstone), before + 1);
  EXPECT_EQ(Deliveries(TabIndex::equipment_soul), 0);
}

// Follows a server message through the sink, the controller's handler and the flush to the open
// tab, which takes two frames.
TEST_F(WorkshopWindow, ATemperFailureFloatsOverTheTemperButtonAndRedrawsInOneDelivery) {
  OpenAt(TabIndex::equipment_cuilian);
  Node* button = view().GetWidget("btn_cl_streng");
  ASSERT_NE(button, nullptr);
  const int before = Deliveries(TabIndex::equipment_cuilian);
  SCEquipCuiLianResult fail;
  // Result 0 is the failure.
  fail.result = 0;
  net_.sink().Inject(fail);
  Step(0);  // decoded and handled
  Step(0);  // delivered
  EXPECT_EQ(Deliveries(TabIndex::equipment_cuilian), before + 1);
  EXPECT_EQ(LastKeys(TabIndex::equipment_cuilian), (std::vector<std::string>{"all", "cuilian_fail"}));
  std::vector<const Label*> floats;
  // Matched by text, because the button may carry labels of its own. Exactly one match is wanted:
  // two would mean the failure was handled twice.
  for (const auto& child : button->getChildren())
    if (auto* l = dynamic_cast<const Label*>(child.get()); l && l->getString() == "淬炼失败") floats.push_back(l);
  ASSERT_EQ(floats.size(), 1u);
  EXPECT_EQ(floats[0]->getPosition(), Vec2(80, 30));
}

// Runs the close handler once per case on the same window. The question needs both a pending value
// and a washed equipment; OK sends the request and keeps the window open, cancel sends it and
// closes.
TEST_F(WorkshopWindow, ClosingAsksAboutPendingWashValuesOnlyForAWashedEquipment) {
  ItemRecord washed;
  washed.item_id = kBracelet;
  washed.series = 4242;
  // None means that no question is expected, not that a question is left unanswered.
  enum class Answer { None, Ok, Cancel };
  struct Case {
    const char* what;
    std::map<int, int64_t> pending;
    bool has_equipment;
    Answer answer;
    // OK sends 2 and cancel sends 1; nullopt means that closing must send nothing.
    std::optional<int> op_type;  // the replace request sent
    bool stays_open;
  } cases[] = {
      {"nothing pending", {}, true, Answer::None, std::nullopt, false},
      {"line 3 pending, OK takes the values", {{3, 77}}, true, Answer::Ok, 2, true},
      {"line 3 pending, cancel gives them up", {{3, 77}}, true, Answer::Cancel, 1, false},
      {"a pending 0 is a decision too", {{1, 0}}, true, Answer::Cancel, 1, false},
      {"pending without a washed equipment", {{2, 5}}, false, Answer::None, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before may have left, as the model and the view are shared by all the
    // cases.
    model_->SetTempAppraisalAttrVal({});
    view().wash_.cur_wash_equip_data.reset();
    OpenAt(TabIndex::equipment_qianghua);
    // Set after the opening, so the values are in place when the close handler looks at them.
    model_->SetTempAppraisalAttrVal(c.pending);
    if (c.has_equipment) view().wash_.cur_wash_equip_data = washed;
    net_.sink().ClearSent();
    view().OnCloseHandler();
    Step(0);
    // The alert object can outlive its question. In the last case one still exists from the
    // cancelled case before it, so IsOpen() has to be asked as well as the pointer.
    Alert* alert = view().GetAddAlert();
    const bool asked = alert && alert->IsOpen();
    EXPECT_EQ(asked, c.answer != Answer::None);
    if (asked) {
      EXPECT_TRUE(view().IsOpen());
      Step(0);
      Node* btn = alert->GetWidget(c.answer == Answer::Ok ? "btn_alert_ok" : "btn_alert_cancel");
      ASSERT_NE(btn, nullptr);
      TapNode(btn);
      Step(0);
    }
    const auto sent = LastReplace();
    EXPECT_EQ(sent.has_value(), c.op_type.has_value());
    // Checks both sides before dereferencing: a mismatch has already been reported above, and an
    // empty optional must not be read.
    if (sent && c.op_type) {
      EXPECT_EQ(sent->opType, *c.op_type);
      EXPECT_EQ(sent->equip_series, washed.series);
    }
    EXPECT_EQ(view().IsOpen(), c.stays_open);
    if (c.answer == Answer::Cancel) {
      EXPECT_TRUE(model_->GetTempAppraisalAttrVal().empty());
    }
    // Only the OK case gets here with the window open. It uses Close() directly, since the close
    // handler could put the question again.
    if (view().IsOpen()) view().Close();
    Step(0);
  }
}

TEST_F(WorkshopWindow, TheBackgroundTouchRunsTheCloseHandler) {
  OpenAt(TabIndex::equipment_qianghua);
  model_->SetTempAppraisalAttrVal({{2, 9}});
  ItemRecord washed;
  washed.series = 5;
  view().wash_.cur_wash_equip_data = washed;
  // A point near the stage's corner, used to hit the background and not the window's own widgets.
  Tap(2, 2);
  Step(0);
  EXPECT_TRUE(view().IsOpen()) << "the warning keeps it open";
  ASSERT_NE(view().GetAddAlert(), nullptr);
  EXPECT_TRUE(view().GetAddAlert()->IsOpen());
}

TEST_F(WorkshopWindow, TheOneShotEffectPlaysOnlyOnABuiltWindowAndANewOneReplacesTheOld) {
  // The window has no root yet, so this effect has nowhere to go; it must be dropped, not kept for
  // the build that follows.
  view().SetShowPlayEff(907, 450, 420);
  EXPECT_FALSE(LogHas("PlayUiEffect"));
  OpenAt(TabIndex::equipment_qianghua);
  EXPECT_TRUE(Effects().empty());
  view().SetShowPlayEff(907, 450, 420);
  // No frame runs between the two calls, so the first sprite must be removed within this one. The
  // id gives the sheet and animation name, and the other two numbers give the position.
  view().SetShowPlayEff(1000, 290, 400);
  const std::vector<AnimateSprite*> effects = Effects();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->GetSheet(), "res/effect_ui/1000.png");
  EXPECT_EQ(effects[0]->GetAnimName(), "effect_ui_1000");
  EXPECT_EQ(effects[0]->getPosition(), Vec2(290, 400));
  EXPECT_FALSE(LogHas("PlayUiEffect"));
}

TEST_F(WorkshopWindow, AReopeningWithinFiveSecondsKeepsTheTabsAndTheReleaseDropsBarAndGate) {
  OpenAt(TabIndex::equipment_cuilian);
  // Kept only to compare addresses after the early reopening. It dangles once the window is
  // released, so it must not be used after that.
  Tabbar* first_bar = view().GetTabbar();
  const int before = Deliveries(TabIndex::equipment_cuilian);
  // A running auto-strengthen must not outlast the window; closing clears the flag at once,
  // without waiting for the release.
  view().qianghua_.auto_strengthen = true;
  view().Close();
  EXPECT_FALSE(view().qianghua_.auto_strengthen);
  // The default-built message counts as a failure. It is passed straight to the handler, so no
  // frame is needed to decode it.
  ctrl_->OnEquipCuiLianResult(SCEquipCuiLianResult{});  // a failure while closed waits
  Advance(EquipmentView::kReleaseDelay - 1);
  OpenAt(TabIndex::equipment_cuilian);
  EXPECT_EQ(view().GetTabbar(), first_bar);
  // The failure held back while closed arrives with the reopening in a single delivery, so the
  // count grows by one.
  EXPECT_EQ(Deliveries(TabIndex::equipment_cuilian), before + 1);
  EXPECT_EQ(LastKeys(TabIndex::equipment_cuilian), (std::vector<std::string>{"all", "cuilian_fail"}));

  // The guide lookup: nothing while the strengthen tab has not been built (its cells are).
  EXPECT_EQ(view().OnGetUiNode(NodeName::QianghuaWeapon).first, nullptr);

  view().Close();
  // The delay starts again at this second close. Once it has passed, the nodes, the bar, its
  // registration, the cells and the delivery records are gone, while the view object remains
  // usable.
  Advance(EquipmentView::kReleaseDelay + 0.1);
  EXPECT_EQ(view().GetTabbar(), nullptr);
  EXPECT_EQ(view().GetRootNode(), nullptr);
  EXPECT_EQ(ViewManager::Instance->GetTabFunUi(ViewName::Equipment), nullptr);
  EXPECT_TRUE(view().qianghua_.qianghua_cells.empty());
  EXPECT_EQ(view().GetTabDelivery(TabIndex::equipment_cuilian), nullptr);
}

}  // namespace
