// The boss offer window and the bounty guide panel on the headless stage: the real controllers
// make both, the shipped layouts and texts build them, a bounty table of three groups fills
// them, and the requests go to a message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/core/config_global.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/relive_tables.h"
#include "config/tables/further_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/boss_bounty/boss_bounty_ctrl.h"
#include "game/boss_offer/boss_offer_ctrl.h"
#include "game/boss_offer/boss_offer_render.h"
#include "game/common/common_func.h"
#include "game/guide/fun_open_checks.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/primordial_gift/primordial_gift_ctrl.h"
#include "game/treasure_store/treasure_store_ctrl.h"
#include "game/vip/vip_limit_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/models/task_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/xui.h"
#include "support/sink_net.h"

namespace {

// Monsters of the shipped monster table (their models) named in the fixture's StdMonster.
constexpr int kBossA = 235, kBossB = 495, kBossC = 755, kNoMonster = 99999;
// kCoin is given no job at all and kForAll is given job 0. Both must reach everyone, so the first
// group's row holds one of each beside the two awards bound to a profession.
constexpr int kCoin = 46001, kForAll = 46002, kForProf1 = 46003, kForProf2 = 46004;

AwardEntry Award(int id, std::optional<int> job) {
  AwardEntry a;
  a.id = id;
  a.count = 1;
  a.job = job;
  return a;
}

// Each pair is a boss id and its killed mark, 1 or 0. The flag is 0 for not yet claimable, 1 for
// claimable and 2 for claimed. Nothing ties the flag to the marks, so a test can build a group
// with every boss killed and the flag still 0.
MsgBossRewardPage Group(std::vector<std::pair<int, int>> bosses, int flag) {
  MsgBossRewardPage p;
  for (auto [id, killed] : bosses) p.boss_states.push_back({id, killed});
  p.award_flag = flag;
  return p;
}

// Holds the real controllers on a sink network that records what they send and injects what the
// server would answer. A test pushes groups, opens the window, then reads widgets or sent
// messages. The config has three rows, of which the first names two bosses and has the awards
// bound to a profession.
class OfferHost : public EquipmentHost {
 protected:
  // The tables, the network and the open check are in place before the first controller is made,
  // so a controller finds them whether it reads them at once or later.
  OfferHost() {
    RegisterFurtherTables(registry_);
    net_.Connect();
    Step(0);
    // The gate answers from the feature checks (the offer's own IsOpen among them).
    ViewManager::Instance->RegisterCheckFunOpen([](const std::string& v, std::optional<int> tab, bool) {
      // Ask gives an empty answer for a view without a check of its own, and that counts as
      // allowed. A window is refused here just when its check says no.
      return fun_open_checks::Ask(v, tab).value_or(CanShowResult{true, ""});
    });
    BossRewardConfigTable t;
    BossRewardPageCfg g1;
    g1.awards = {Award(kCoin, std::nullopt), Award(kForAll, 0), Award(kForProf1, 1), Award(kForProf2, 2)};
    // This row names two bosses while the rows of groups 2 and 3 name none. A record of four
    // bosses is therefore cut to two cards in group 1, but a record of three shows three cards in
    // group 2.
    g1.bossInfo = {{kBossA, 1}, {kBossB, 1}};
    BossRewardPageCfg g2;
    g2.awards = {Award(kCoin, std::nullopt)};
    // Three rows and no more, so that a record with a fourth group has a page without a row.
    BossRewardPageCfg g3 = g2;
    t.bossList = {g1, g2, g3};
    BossRewardConfig = std::make_shared<const BossRewardConfigTable>(std::move(t));
    KeyedRows<int32_t, StdMonsterRow> monsters;
    // The first element is spelled as std::pair because the braces after it take their type from
    // it. The third name is long on purpose, since the bounty panel picks its layout by name
    // length. kNoMonster gets no row, which lets a test reach the missing-monster path.
    for (auto [id, name] : {std::pair{kBossA, "赤炎"}, {kBossB, "玄冰"}, {kBossC, "一个名字很长很长的首领"}}) {
      StdMonsterRow r;
      r.name = name;
      monsters[id] = r;
    }
    StdMonster = std::make_shared<const KeyedRows<int32_t, StdMonsterRow>>(std::move(monsters));
    // Task 1001 keeps the offer available after the bounty is finished, and
    // AFinishedBountyWithoutItsTaskStaysClosed gives the role that same id.
    Config.BossBountyOpenTask = {{1001, true}};
    boss_ = std::make_unique<BossCtrl>();
    bounty_ = std::make_unique<BossBountyCtrl>();
    offer_ = std::make_unique<BossOfferCtrl>();
    gift_ = std::make_unique<PrimordialGiftCtrl>();
    gift_->icon_open = true;
    store_ = std::make_unique<TreasureStoreCtrl>();
    Step(0);
    // Drops whatever was sent during set-up, so that a test counts its own messages alone.
    net_.sink().ClearSent();
  }
  // The controllers go in the reverse of the order they were made and before the tables they may
  // read. The network and the task data are members, so they are destroyed after this body. The
  // config globals are emptied so that nothing carries over to the next test.
  ~OfferHost() override {
    store_.reset();
    gift_.reset();
    offer_.reset();
    bounty_.reset();
    boss_.reset();
    BossRewardConfig.reset();
    StdMonster.reset();
    Config.BossBountyOpenTask = {};
  }

  // Delivers the groups the way a server message arrives. Step(0) handles the message without
  // letting time pass, so a test that reads redrawn widgets runs one more frame with
  // Step(kFrameSeconds).
  void Push(std::vector<MsgBossRewardPage> groups) {
    SCGetBossRewardResponse m;
    m.boss_reward_list = std::move(groups);
    m.finish_count = 0;
    net_.sink().Inject(m);
    Step(0);
  }
  BossOfferView& offer() { return *offer_->view; }
  // Loading takes several frames, so this waits until the window is loaded and its boss list
  // exists, then runs a frame for the drawing. A failed ASSERT leaves this helper but not the test
  // that called it, so later errors in the same test may be mere consequences.
  void OpenOffer(const ViewValue& param = ViewValue("")) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BossOffer, 1, param));
    ASSERT_TRUE(RunUntil([&] { return offer().IsLoaded() && offer().GetBossList(); }, 5));
    Step(kFrameSeconds);
  }
  // Reads the list's data and not its cells, so the answer is right straight after DrawPage
  // without another frame. An entry of another type is skipped and shows up as a missing id.
  std::vector<int> AwardIds() {
    std::vector<int> ids;
    for (const ViewValue& v : offer().GetAwardList()->GetDataList())
      if (const auto* a = v.AsObject<CommonFunc::AwardData>()) ids.push_back(a->id);
    return ids;
  }
  // A missing widget reads as not shown, so the name has to match the layout exactly for a
  // negative check to mean something.
  bool Shown(const char* name) {
    Node* n = offer().GetWidget(name);
    return n && n->isVisible();
  }
  // Answers false too for a node that is not a Widget, since such a node has no enabled state.
  bool Enabled(const char* name) {
    auto* w = dynamic_cast<Widget*>(offer().GetWidget(name));
    return w && w->isEnabled();
  }
  std::vector<CSGetBossRewardAwardReq> Claims() { return net_.sink().Sent<CSGetBossRewardAwardReq>(); }

  // Declared before the controllers, so the network and the task data are built first and
  // destroyed last.
  SinkNet net_;
  TaskData tasks_;
  std::unique_ptr<BossCtrl> boss_;
  std::unique_ptr<BossBountyCtrl> bounty_;
  std::unique_ptr<BossOfferCtrl> offer_;
  std::unique_ptr<PrimordialGiftCtrl> gift_;
  std::unique_ptr<TreasureStoreCtrl> store_;
};

using BossOfferWindow = OfferHost;

// Profession 1 gets the award without a job, the one with job 0 and the one with job 1. Profession
// 3 matches neither bound award and is left with the two for everyone.
TEST_F(BossOfferWindow, AwardsWithoutAJobGoToEveryoneTheOthersToTheirProfession) {
  Push({Group({{kBossA, 1}, {kBossB, 0}}, 0)});
  struct Case {
    int prof;
    std::vector<int> want;
  } cases[] = {{1, {kCoin, kForAll, kForProf1}}, {2, {kCoin, kForAll, kForProf2}}, {3, {kCoin, kForAll}}};
  OpenOffer();
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, c.prof);
    // The window stays open between the cases, so the page is drawn by hand after the profession
    // changes.
    offer().DrawPage();
    EXPECT_EQ(AwardIds(), c.want) << "profession " << c.prof;
  }
}

// Without a number the page is the first group whose flag is not 2, or the last group when all are
// claimed. A number is clamped to the groups received: 7 with two groups gives 2, and -2 gives 1.
// An empty list still gives page 1.
TEST_F(BossOfferWindow, ThePageIsTheProgressOrANumberGivenOnceWithinTheGroups) {
  struct Case {
    const char* name;
    std::vector<MsgBossRewardPage> groups;
    ViewValue param;
    int want;
  } cases[] = {
      {"empty list", {}, ViewValue(""), 1},
      {"first unclaimed", {Group({{kBossA, 1}}, 2), Group({{kBossB, 0}}, 0), Group({{kBossA, 0}}, 0)}, ViewValue(""), 2},
      {"all claimed: the last", {Group({{kBossA, 1}}, 2), Group({{kBossB, 1}}, 2)}, ViewValue(""), 2},
      {"a number", {Group({{kBossA, 0}}, 0), Group({{kBossB, 0}}, 0), Group({{kBossA, 0}}, 0)}, ViewValue(3), 3},
      {"past the list", {Group({{kBossA, 0}}, 0), Group({{kBossB, 0}}, 0)}, ViewValue(7), 2},
      {"below 1", {Group({{kBossA, 0}}, 0)}, ViewValue(-2), 1},
  };
  for (const Case& c : cases) {
    Push(c.groups);
    // Set anew for each case because ChoosePage uses the number up. Were it kept, the next choice
    // would go back to the same page instead of following the progress.
    offer().SetViewParam(c.param);
    offer().ChoosePage();
    EXPECT_EQ(offer().GetPage(), c.want) << c.name;
    // The page is held by the window and by the data model, and the two must agree after each
    // choice.
    EXPECT_EQ(BossOfferData::Instance->GetCurIndex(), c.want) << c.name;
    EXPECT_FALSE(offer().view_param.IsNumber()) << c.name << ": used once";
  }
}

// Both bosses are killed in each case and just the flag changes, which shows that the look depends
// on the flag and not on the marks. With flag 2 the button is hidden, yet its image is still the
// claim image, because only flag 0 uses the other one.
TEST_F(BossOfferWindow, TheButtonStampAndCellsFollowTheAwardFlag) {
  struct Case {
    int flag;
    bool button, effect, stamp, grey;
    const char* image;
  } cases[] = {{0, true, false, false, false, "res/xui/button_img/046.png"},
               {1, true, true, false, false, "res/xui/button_img/frombossget.png"},
               {2, false, false, true, true, "res/xui/button_img/frombossget.png"}};
  Push({Group({{kBossA, 1}, {kBossB, 1}}, 0)});
  OpenOffer();
  for (const Case& c : cases) {
    // Pushed into a window that is already open, so this checks that a redraw undoes the previous
    // state, such as the effect left from flag 1.
    Push({Group({{kBossA, 1}, {kBossB, 1}}, c.flag)});
    Step(kFrameSeconds);
    EXPECT_EQ(Shown("btn_get"), c.button) << c.flag;
    EXPECT_EQ(XUI::HasButtonEffect(offer().GetWidget("btn_get")), c.effect) << c.flag;
    EXPECT_EQ(Shown("img_stamp"), c.stamp) << c.flag;
    auto* img = dynamic_cast<ImageView*>(offer().GetWidget("img_get"));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->getTexturePath(), c.image) << c.flag;
    // Without this an empty list would pass the grey check below, as the loop would have nothing
    // to test.
    ASSERT_FALSE(offer().GetAwardList()->GetAllItems().empty());
    // The grey may sit on the cell's view or on its icon, and either one counts.
    for (BaseRender* r : offer().GetAwardList()->GetAllItems())
      EXPECT_EQ(r->GetView()->isGray() || static_cast<BaseCell*>(r)->icon()->isGray(), c.grey) << c.flag;
  }
}

TEST_F(BossOfferWindow, BossCardsNameMarkAndRefuseKilledBosses) {
  // Group 1's row names two bosses: a record of four shows the first two.
  Push({Group({{kBossA, 1}, {kBossB, 0}, {kBossC, 0}, {kBossC, 0}}, 0)});
  OpenOffer();
  EXPECT_EQ(offer().GetBossList()->GetCount(), 2);
  // Group 1 is claimed now, so the page choice moves to group 2. Its row names no bosses, which
  // lets all three records become cards: one killed, one without a monster row and one alive.
  Push({Group({{kBossA, 1}, {kBossB, 1}}, 2), Group({{kBossA, 1}, {kNoMonster, 0}, {kBossB, 0}}, 0)});
  Step(kFrameSeconds);
  offer().ChoosePage();
  ASSERT_EQ(offer().GetPage(), 2);
  ListView* cards = offer().GetBossList();
  ASSERT_EQ(cards->GetCount(), 3);
  // List items are counted from 1, so name(1) is the first card.
  auto name = [&](int i) { return static_cast<Label*>(cards->GetItemAt(i)->node_t_list["lbl_boss_name"].get())->getString(); };
  EXPECT_EQ(name(1), "赤炎");
  // The fallback text for an id without a monster row. The card stays in the list, so the cards
  // after it keep their positions.
  EXPECT_EQ(name(2), "错误");
  EXPECT_TRUE(cards->GetItemAt(1)->node_t_list["img_killed"].get()->isVisible());
  EXPECT_FALSE(cards->GetItemAt(3)->node_t_list["img_killed"].get()->isVisible());
  auto* title = static_cast<ImageView*>(cards->GetItemAt(1)->node_t_list["img_boss_title"].get());
  EXPECT_EQ(title->getTexturePath(), "res/xui/boss_offer/boss_offer_art2.png");
  // Each card holds a small list of its own with the model cell at position 1. The casts are
  // unchecked, so the indices must point at cards of this window.
  auto model = [&](int i) {
    BaseRender* cell = static_cast<BossInfoRender*>(cards->GetItemAt(i))->GetModelList()->GetItemAt(1);
    return static_cast<BossCell*>(cell)->GetModel();
  };
  // The model is chosen by the resid of the monster row, which need not equal the boss id.
  EXPECT_EQ(model(3)->GetModelId(), BossData::GetMonsterCfg(kBossB)->resid);
  EXPECT_TRUE(model(1)->GetAnimNode()->isGray()) << "killed: greyed";
  EXPECT_FALSE(model(2)->GetAnimNode() && model(2)->GetAnimNode()->isVisible()) << "no monster row: no model";
  XUI::SimulateClick(cards->GetItemAt(1)->GetView());
  // A selection of 0 means that no card is selected, as the items begin at 1.
  EXPECT_EQ(cards->GetSelectIndex(), 0) << "a killed card takes no selection";
  XUI::SimulateClick(cards->GetItemAt(3)->GetView());
  EXPECT_EQ(cards->GetSelectIndex(), 3);
}

// OnClickGet has three outcomes: it claims when every boss of the page is killed, does nothing
// when one is alive and no card is selected, and otherwise leads to the selected boss.
TEST_F(BossOfferWindow, TheButtonClaimsAKilledGroupOrGoesToTheSelectedBoss) {
  // All killed with flag 0: the claim for the page all the same.
  Push({Group({{kBossA, 1}, {kBossB, 1}}, 0), Group({{kBossA, 0}, {kBossB, 0}}, 0)});
  OpenOffer();
  offer().OnClickGet();
  ASSERT_EQ(Claims().size(), 1u);
  // The request's boss_type carries the page number, here 1, and not a boss id.
  EXPECT_EQ(Claims()[0].boss_type, 1);
  // The answer redraws group 1 claimed, then the page choice moves on to group 2.
  Push({Group({{kBossA, 1}, {kBossB, 1}}, 2), Group({{kBossA, 0}, {kBossB, 0}}, 0)});
  Step(kFrameSeconds);
  EXPECT_EQ(offer().GetPage(), 2);
  // The answer must clear the sent mark, or the window would go on waiting for a claim that is
  // already settled.
  EXPECT_FALSE(offer().IsClaimSent());
  // A boss alive and no card selected: nothing.
  net_.sink().ClearSent();
  offer().OnClickGet();
  EXPECT_TRUE(Claims().empty());
  EXPECT_TRUE(offer().IsOpen());
  // A selected card: the offer closes and the boss window opens at the boss's jump.
  offer().GetBossList()->SelectIndex(2);
  // Card 2 of group 2 is kBossB, so the jump is worked out for that id.
  offer().OnClickGet();
  EXPECT_FALSE(offer().IsOpen());
  // The expected place comes from the boss model's own rules, so this checks the hand-over between
  // the windows and not where the boss lives.
  const BossJump jump = boss_->data->GetJump(kBossB, std::nullopt);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Boss));
  EXPECT_EQ(boss_->view->view_param.AsInt(), jump.position);
}

TEST_F(BossOfferWindow, AfterTheLastClaimTheLastGroupShowsClaimedAndTheArrowsKeepToTheBounds) {
  // The first two groups are claimed, so the window opens on page 3, the first one whose flag is
  // not 2.
  Push({Group({{kBossA, 1}}, 2), Group({{kBossB, 1}}, 2), Group({{kBossA, 1}}, 0)});
  OpenOffer();
  EXPECT_EQ(offer().GetPage(), 3);
  offer().OnClickGet();
  // Now nothing is left to claim, and the page choice falls back to the last group, so the page
  // stays 3 and shows the stamp.
  Push({Group({{kBossA, 1}}, 2), Group({{kBossB, 1}}, 2), Group({{kBossA, 1}}, 2)});
  Step(kFrameSeconds);
  EXPECT_EQ(offer().GetPage(), 3);
  EXPECT_TRUE(Shown("img_stamp"));
  EXPECT_FALSE(Shown("btn_get"));
  EXPECT_TRUE(Enabled("btn_left"));
  EXPECT_FALSE(Enabled("btn_right"));
  // Calls the handler directly although the right arrow is disabled, so the page limit itself is
  // tested and not the button state.
  offer().OnClickArrow(1);
  Step(kFrameSeconds);
  EXPECT_EQ(offer().GetPage(), 3) << "no page past the last";
  offer().OnClickArrow(-1);
  // Two steps back from 3 give 1, the lower bound, where the enabled arrow changes sides.
  offer().OnClickArrow(-1);
  Step(kFrameSeconds);
  EXPECT_EQ(offer().GetPage(), 1);
  EXPECT_FALSE(Enabled("btn_left"));
  EXPECT_TRUE(Enabled("btn_right"));
}

TEST_F(BossOfferWindow, APageWithoutARowOrARecordKeepsWhatItCan) {
  // Group 4 has no row: the drawing of group 3 stays; group 2 has a row but no record.
  Push({Group({{kBossA, 1}}, 2), Group({{kBossB, 1}}, 2), Group({{kBossA, 1}}, 2), Group({{kBossA, 0}}, 0)});
  OpenOffer();
  // The page follows the groups received and not the rows of the config, so it can be 4 with three
  // rows.
  EXPECT_EQ(offer().GetPage(), 4);
  EXPECT_TRUE(offer().GetAwardList()->GetDataList().empty()) << "nothing drawn";
  Push({Group({{kBossA, 1}}, 2)});
  // Group 2 has a config row, but one record was received, so the requested 2 becomes min(2, 1) =
  // 1.
  offer().SetViewParam(ViewValue(2));
  offer().ChoosePage();
  EXPECT_EQ(offer().GetPage(), 1) << "clamped to the one record";
  offer().OnClickArrow(1);
  EXPECT_EQ(offer().GetPage(), 1);
}

TEST_F(BossOfferWindow, ThePurchaseButtonHidesOnceBoughtAndOpensTheGift) {
  Push({Group({{kBossA, 0}}, 0)});
  OpenOffer();
  EXPECT_TRUE(Shown("btn_buy"));
  EXPECT_FALSE(Shown("img_buy_flag"));
  offer().OnClickBuy();
  EXPECT_FALSE(offer().IsOpen());
  EXPECT_TRUE(gift_->view->IsOpen());
  // Marks the gift as bought, after which the reopened offer must show the flag in place of the
  // button.
  gift_->data->SetBuyDataByIndex(1, 1);
  OpenOffer();
  offer().DrawPage();
  EXPECT_FALSE(Shown("btn_buy"));
  EXPECT_TRUE(Shown("img_buy_flag"));
}

// ------------------------------------------------------------------------------ bounty panel

class BountyPanel : public OfferHost {
 protected:
  // The base constructor has already made the windows. This adds what the panel's opening rules
  // look at: the player's server id, the current scene and the list of scenes where the panel
  // stays shut, with 565 in it.
  BountyPanel() {
    vo_ = std::make_unique<GameVoManager>();
    cross_ = std::make_unique<LoginCrossCtrl>();
    vip_ = std::make_unique<VipLimitView>();
    scene_ = std::make_unique<Scene>();
    scene_->ChangeScene(1, 0, "新手村");
    Config.NoAutoShowBountyScene = {{565, true}};
    Config.BossRewardJump = {{1, 1}};
  }
  // Runs before the base destructor, so these helpers are gone by the time the base takes down its
  // controllers and tables.
  ~BountyPanel() override {
    scene_.reset();
    vip_.reset();
    cross_.reset();
    vo_.reset();
  }
  BossBountyView& panel() { return *bounty_->view; }
  // The scene is changed before the event is fired, so that a listener asking for the current
  // scene already gets the new one.
  void SceneChange(int scene) {
    scene_->ChangeScene(scene, 0, "");
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, scene, 0, 0);
    Step(kFrameSeconds);
  }
  // Where no opening is expected this waits out the whole limit of 2, so a panel that opens some
  // frames late is caught as well.
  bool PanelOpens() {
    return RunUntil([&] { return panel().IsOpen() && panel().IsLoaded() && panel().GetList(1); }, 2);
  }
  std::unique_ptr<GameVoManager> vo_;
  std::unique_ptr<LoginCrossCtrl> cross_;
  std::unique_ptr<VipLimitView> vip_;
  std::unique_ptr<Scene> scene_;
};

// Each later case differs from the plain one in a single point, so a failure names the condition
// that broke.
TEST_F(BountyPanel, TheSceneChangeOpensItUnlessAStopConditionHolds) {
  Push({Group({{kBossA, 1}, {kBossB, 0}}, 0)});
  // A push with an unfinished group opens the panel by itself, so it has to be closed before the
  // scene change can be tested.
  panel().Close();
  struct Case {
    const char* name;
    int scene;
    int server;
    bool no_hint;
    bool opens;
  } cases[] = {{"plain", 1, 1, false, true},
               {"listed scene", 565, 1, false, false},
               {"cross server", 1, 10001, false, false},
               {"no hint", 1, 1, true, false}};
  for (const Case& c : cases) {
    panel().Close();
    Step(kFrameSeconds);
    // Server id 10001 counts as a cross server and 1 does not. The id is written for each case, so
    // the case after it starts from an ordinary server again.
    vo_->GetUserVo().plat_server_id = c.server;
    bounty_->data->SetState(c.no_hint);
    SceneChange(c.scene);
    EXPECT_EQ(PanelOpens(), c.opens) << c.name;
  }
  // The HUD icon still opens it with the flag set.
  panel().Close();
  // The flag is still set from the last case. It stops the automatic opening but not an explicit
  // request.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BossBountyView));
  EXPECT_TRUE(PanelOpens());
}

// No group is pushed, and an empty list counts as finished, so the offer is refused until the role
// holds task 1001.
TEST_F(BountyPanel, AFinishedBountyWithoutItsTaskStaysClosed) {
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::BossOffer).allowed) << "no list: finished";
  SceneChange(1);
  EXPECT_FALSE(PanelOpens());
  TaskVo task;
  task.task_id = 1001;
  tasks_.SetTaskList({task});
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::BossOffer).allowed) << "the task keeps it open";
}

// Form 2 is used when there are two rows and the first name is long; a single long name or a long
// second name keeps form 1. Killed bosses keep their row while the group is unfinished. A
// completed group has no rows, and its link shows until the award is claimed.
TEST_F(BountyPanel, TheFormTheListAndTheLink) {
  struct Case {
    const char* name;
    std::vector<MsgBossRewardPage> groups;
    int form;
    int rows;
    bool link;
  } cases[] = {
      {"one long name", {Group({{kBossC, 0}}, 0)}, 1, 1, false},
      {"two, the first long", {Group({{kBossC, 0}, {kBossA, 1}}, 0)}, 2, 2, false},
      {"two, the first short", {Group({{kBossA, 0}, {kBossC, 1}}, 0)}, 1, 2, false},
      {"complete, unclaimed", {Group({{kBossA, 1}, {kBossB, 1}}, 1)}, 1, 0, true},
      {"all claimed", {Group({{kBossA, 1}}, 2)}, 1, 0, false},
  };
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BossBountyView));
  ASSERT_TRUE(PanelOpens());
  // One open panel serves the cases in turn, so the change from form 2 back to form 1 is tested
  // too.
  for (const Case& c : cases) {
    Push(c.groups);
    Step(kFrameSeconds);
    EXPECT_EQ(panel().GetForm(), c.form) << c.name;
    EXPECT_EQ(panel().GetList(c.form)->GetCount(), c.rows) << c.name;
    EXPECT_TRUE(panel().GetWidget("layout_" + std::to_string(c.form))->isVisible()) << c.name;
    // The forms are 1 and 2, so 3 minus the current form is the other layout, which must be
    // hidden.
    EXPECT_FALSE(panel().GetWidget("layout_" + std::to_string(3 - c.form))->isVisible()) << c.name;
    EXPECT_EQ(panel().GetWidget("layout_get_reward")->isVisible(), c.link) << c.name;
  }
  // The link opens the offer window.
  Push({Group({{kBossA, 1}, {kBossB, 1}}, 1)});
  Step(kFrameSeconds);
  EXPECT_TRUE(XUI::SimulateClick(panel().GetWidget("layout_get_reward")));
  EXPECT_TRUE(offer().IsOpen());
}

TEST_F(BountyPanel, RowsSayGoOrKilledAndTheCheckBoxKeepsTheFlag) {
  Push({Group({{kBossA, 1}, {kBossB, 0}}, 0)});
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BossBountyView));
  ASSERT_TRUE(PanelOpens());
  Step(kFrameSeconds);
  // Counted from the end of the fixture's set-up. It must be one request even though both the push
  // and the Open call ask for the panel.
  EXPECT_EQ(net_.sink().Sent<CSMapBossInfoReq>().size(), 1u) << "opening asks for the positions";
  // The rich text is split into elements, so their texts are joined before comparing.
  auto text = [&](int row) {
    std::string out;
    auto* rich = static_cast<RichText*>(panel().GetList(1)->GetItemAt(row)->node_t_list["rich_go"].get());
    for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  };
  EXPECT_EQ(text(1), "已击杀");
  EXPECT_EQ(text(2), "立即前往");
  EXPECT_FALSE(panel().GetWidget("img_tick")->isVisible());
  panel().OnClickNoHint();
  EXPECT_TRUE(bounty_->data->GetState());
  EXPECT_TRUE(panel().GetWidget("img_tick")->isVisible());
  panel().Close();
  // Checked after Close because that is the moment the flag is passed on.
  EXPECT_TRUE(store_->data()->getState()) << "closing hands the flag to the treasure store";
}

TEST_F(BountyPanel, ABossWithoutAPositionOffersTheBossWindow) {
  Push({Group({{kBossA, 0}}, 0)});
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BossBountyView));
  ASSERT_TRUE(PanelOpens());
  // No answer with map positions was injected, so the search finds none for this boss and turns to
  // the dialog.
  panel().SearchBoss(kBossA);
  Step(kFrameSeconds);
  ASSERT_TRUE(vip_->IsOpen());
  // The dialog may be open before its texts have arrived, so the test waits for the left button's
  // text before reading the rest.
  ASSERT_TRUE(RunUntil([&] { return !vip_->GetParam().btnTxtL.empty(); }, 2));
  EXPECT_EQ(vip_->GetParam().txt1, "首领尚未刷新");
  EXPECT_EQ(vip_->GetParam().btnTxtR, "取消");
  // The right button carries no callback, so cancelling has no further effect, while the left one,
  // clicked below with true, does the jump.
  EXPECT_FALSE(vip_->GetParam().btnEventR);
  vip_->OnClickButton(true);
  EXPECT_FALSE(vip_->IsOpen());
  EXPECT_FALSE(panel().IsOpen());
  const BossJump jump = boss_->data->GetJump(kBossA, 1);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Boss));
  // Read before another frame runs, while the jump still waits in the boss window's pending
  // parameters under the tab it is meant for. tab1 carries the tab and tab2 the position in it.
  auto pending = boss_->view->flush_param_t.find(jump.tab);
  ASSERT_NE(pending, boss_->view->flush_param_t.end());
  ASSERT_TRUE(pending->second.count("jump"));
  EXPECT_EQ(pending->second.at("jump")["tab1"].AsInt(), jump.tab);
  EXPECT_EQ(pending->second.at("jump")["tab2"].AsInt(), jump.position);
}

// Open is not called here, so an opening can come just from the pushed groups. The second push
// leaves group 2 unfinished, and the one row belongs to its single boss.
TEST_F(BountyPanel, ABountyChangeRedrawsAndOpensOnlyWhileUnfinished) {
  Push({Group({{kBossA, 1}}, 2)});
  EXPECT_FALSE(PanelOpens()) << "finished: no opening";
  Push({Group({{kBossA, 1}}, 2), Group({{kBossB, 0}}, 0)});
  EXPECT_TRUE(PanelOpens());
  EXPECT_EQ(panel().GetList(1)->GetCount(), 1);
}

}  // namespace
