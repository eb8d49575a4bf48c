// The features around the bosses on the headless stage with the message sink and the test's
// clock: the bounty reminders and the NPC teleport, the first-kill and first-drop pages of the
// growth gift window, and the treasure-map dig window. Shipped layouts and texts; small tables
// of the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/boss_first_kill_table.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/treasure_map_drop_table.h"
#include "config/server/treasure_map_table.h"
#include "game/boss_kill_activity/boss_kill_activity_ctrl.h"
#include "game/boss_offer/boss_offer_ctrl.h"
#include "game/boss_reward/boss_reward_ctrl.h"
#include "game/dig_gold/dig_gold_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_near.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/bag_msg.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "support/sink_net.h"

namespace {

// Drives the bounty, first-kill and dig features through their real controllers, with a sink in
// place of the server. Each derived fixture puts its small tables into the global configuration
// pointers, then creates its controllers, and its helpers inject messages or open the window and
// step the frames needed before anything is read. Checks look at the models, the shown widgets and
// the requests left in the sink. The derived destructors drop the controllers first, and the base
// then clears the tables.
class SideFeatures : public EquipmentHost {
 protected:
  SideFeatures() {
    net_.Connect();
    Step(0);
    // With this answer no opening condition can refuse a window, so the tests need no role level
    // or task to open one.
    ViewManager::Instance->RegisterCheckFunOpen(
        [](const std::string&, std::optional<int>, bool) { return CanShowResult{true, ""}; });
    // Whatever connecting sent is dropped, so the tests can count requests from zero.
    net_.sink().ClearSent();
  }
  ~SideFeatures() override {
    BossRewardConfig.reset();
    BossFirstKillConfig.reset();
    TreasureMapCfg.reset();
    TreasureMapDropCfg.reset();
  }
  // A missing row or name gives null, which TextOf and Shows both accept, so a wrong name fails as
  // a readable mismatch and not as a crash.
  static Node* Child(BaseRender* r, const char* name) {
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  static std::string TextOf(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  static bool Shows(Node* n) { return n && n->isVisible(); }
  std::vector<std::string> Hints() {
    std::vector<std::string> out;
    for (const auto& [kind, text] : SystemHint::Instance->GetHistory()) out.push_back(text);
    return out;
  }
  // As a base member the sink outlives the controllers owned by the derived fixtures.
  SinkNet net_;
};

// ------------------------------------------------------------------------------ bounty

class Bounty : public SideFeatures {
 protected:
  Bounty() {
    reward_ = std::make_unique<BossRewardCtrl>();
    offer_ = std::make_unique<BossOfferCtrl>();
  }
  ~Bounty() override {
    offer_.reset();
    reward_.reset();
  }
  static MsgBossRewardPage Page(std::vector<int> killed, int award_flag) {
    MsgBossRewardPage p;
    int id = 1;
    for (int k : killed) p.boss_states.push_back({id++, k});
    p.award_flag = award_flag;
    return p;
  }
  void Receive(std::vector<MsgBossRewardPage> pages, int finish = 0) {
    SCGetBossRewardResponse msg;
    msg.boss_reward_list = std::move(pages);
    msg.finish_count = finish;
    net_.sink().Inject(msg);
    Step(0);
  }
  // k counts groups from 1 while the name array starts at 0. A k of 0 would wrap round and read
  // outside the array, so callers stay within 1 to 12.
  static int Remind(size_t k) { return RemindManager::Instance->GetRemind(RemindName::BossReward[k - 1]); }
  std::unique_ptr<BossRewardCtrl> reward_;
  std::unique_ptr<BossOfferCtrl> offer_;
};

// A group raises its reminder when it has bosses, they are all dead and its flag is 1. Each of the
// other groups in the message breaks just one of these conditions.
TEST_F(Bounty, OnlyAClaimableGroupWithBossesCounts) {
  for (size_t k = 1; k <= 12; ++k) EXPECT_EQ(Remind(k), 0) << "before any message, group " << k;
  // 1 all killed, flag 0; 2 claimed; 3 claimable; 4 claimable without bosses; 5 a boss alive.
  Receive({Page({1, 1}, 0), Page({1, 1}, 2), Page({1, 1}, 1), Page({}, 1), Page({0, 1}, 0)});
  const std::vector<int> expected = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (size_t k = 1; k <= 12; ++k) EXPECT_EQ(Remind(k), expected[k - 1]) << "group " << k;
  // A new list recounts: group 3 claimed now.
  Receive({Page({1, 1}, 0), Page({1, 1}, 2), Page({1, 1}, 2)});
  EXPECT_EQ(Remind(3), 0);
}

TEST_F(Bounty, GroupsFromTheThirteenthHaveNoReminder) {
  // Twelve claimed groups keep the named reminders at 0, so the claimable thirteenth is the one
  // that could raise something.
  std::vector<MsgBossRewardPage> pages(12, Page({1}, 2));
  pages.push_back(Page({1}, 1));
  Receive(pages);
  for (size_t k = 1; k <= 12; ++k) EXPECT_EQ(Remind(k), 0) << k;
  // A name outside the twelve is answered with 0, although its group is claimable.
  EXPECT_EQ(reward_->data->GetBossRewardRemind("BossReward13"), 0);
  EXPECT_EQ(reward_->data->GetBossRewardList().size(), 13u) << "the group is stored all the same";
}

TEST_F(Bounty, OneMessageFillsBothModelsThenTellsOnceAndFlushesTheTreasurePage) {
  std::vector<std::pair<size_t, size_t>> seen;
  // Both sizes are taken inside the handler. A single {2, 2} shows that the event came once and
  // that neither model was still empty when it did.
  EventHandle h = GlobalEventSystem::Bind(OtherEventType::BOUNTY_BOSS_INFO_CHANGE, [&] {
    seen.emplace_back(BossRewardData::Instance->GetBossRewardList().size(), BossOfferData::Instance->GetBossRewardList().size());
  });
  Receive({Page({1}, 1), Page({0}, 0)}, 1);
  GlobalEventSystem::UnBind(h);
  EXPECT_EQ(seen, (std::vector<std::pair<size_t, size_t>>{{2, 2}})) << "once, after both stores";
  EXPECT_EQ(reward_->data->GetFinishCount(), 1);
  ASSERT_FALSE(reward_->view->flushes().empty());
  EXPECT_EQ(reward_->view->flushes().back().first, TabIndex::boss_boss_reward);
  // The finish test counts the configured groups.
  EXPECT_TRUE(reward_->data->IsBossRewardFinish()) << "no table: 1 >= 0 groups";
  // With three configured groups, the finish count of 1 received above is no longer enough.
  BossRewardConfig = std::make_shared<const BossRewardConfigTable>(BossRewardConfigTable{{{}, {}, {}}});
  EXPECT_FALSE(reward_->data->IsBossRewardFinish());
  // The list holds one group but the count is 3, and 3 >= 3 finishes. The length of the received
  // list plays no part.
  Receive({Page({1}, 2)}, 3);
  EXPECT_TRUE(reward_->data->IsBossRewardFinish());
}

TEST_F(Bounty, TheNearListsMarkFollowsTheLastMessage) {
  // Group 1 names boss 1 in scene 5, where a boss monster 1 stands.
  BossRewardConfig = std::make_shared<const BossRewardConfigTable>(
      BossRewardConfigTable{{BossRewardPageCfg{{BossRewardBossCfg{1, 5}}}}});
  // A scene is made only when none exists yet, and this pointer then owns it. Otherwise the
  // existing one is borrowed and must be left as it was found.
  std::unique_ptr<Scene> scene;
  if (!Scene::Instance) scene = std::make_unique<Scene>();
  // The scene must be 5, as the configured boss is named together with its scene.
  Scene::Instance->ChangeScene(5, 0, "");
  SceneObjVo vo;
  vo.obj_id = 9001;
  vo.monster_id = 1;
  vo.entity_type = EntityType::Boss;
  vo.name = "甲";
  SceneObj* boss = Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::Monster, vo));
  // The same object is asked before and after each message, so an answer fixed at construction
  // would fail here.
  MainuiNear near(nullptr);
  EXPECT_FALSE(near.isRewardBoss(*boss)) << "before any message";
  Receive({Page({0}, 0)});
  EXPECT_TRUE(near.isRewardBoss(*boss)) << "alive in its group";
  Receive({Page({1}, 1)});
  EXPECT_FALSE(near.isRewardBoss(*boss)) << "killed";
  // The scene owns the monster and may outlive the test, so it is taken out by its object id. The
  // boss pointer must not be used after this.
  Scene::Instance->DeleteObj(9001);
}

TEST_F(Bounty, TheNpcTeleportAndTheClaimGoOut) {
  reward_->SendTransmitNpc(3, 0);
  reward_->SendTransmitNpc(12, 40);
  BossRewardCtrl::SendGetBossRewardReq(4);
  const auto tp = net_.sink().Sent<CSCommonTelePort>();
  ASSERT_EQ(tp.size(), 2u);
  // The two arguments travel as the first and second parameter in that order, the third stays 0,
  // and the transmit type is 7.
  EXPECT_EQ(tp[0].transmit_type, 7);
  EXPECT_EQ(tp[0].param_value_1, 3);
  EXPECT_EQ(tp[0].param_value_2, 0);
  EXPECT_EQ(tp[0].param_value_3, 0);
  EXPECT_EQ(tp[1].param_value_1, 12);
  EXPECT_EQ(tp[1].param_value_2, 40);
  ASSERT_EQ(net_.sink().Sent<CSGetBossRewardAwardReq>().size(), 1u);
  EXPECT_EQ(net_.sink().Sent<CSGetBossRewardAwardReq>()[0].boss_type, 4);
  EXPECT_EQ(BossRewardData::GetMosterCfg(-1), nullptr);
}

// ------------------------------------------------------------------------------ first kill

class FirstKill : public SideFeatures {
 protected:
  static constexpr int kBossA = 601, kBossB = 602, kItemA = 630, kItemB = 561, kNoConfigItem = 99999;
  // A kill row holds the order index, the scene, the number of places and the awards; a drop row
  // has no scene. Item 630 has index 1 and item 561 index 2, so a list sorted by item id would
  // come out in the wrong order. The controller is created after the table is in place.
  FirstKill() {
    BossFirstKillTable t;
    t.BossInfo[kBossB] = BossFirstKillRow{2, 1, 2, Awards(5)};
    t.BossInfo[kBossA] = BossFirstKillRow{1, 9999, 1, Awards(2)};
    t.FirstDrop[kItemA] = BossFirstDropRow{1, 2, Awards(1)};
    t.FirstDrop[kItemB] = BossFirstDropRow{2, 1, Awards(3)};
    t.FirstDrop[kNoConfigItem] = BossFirstDropRow{3, 3, Awards(1)};
    BossFirstKillConfig = std::make_shared<const BossFirstKillTable>(std::move(t));
    ctrl_ = std::make_unique<BossKillActivityCtrl>();
  }
  ~FirstKill() override { ctrl_.reset(); }
  // Ids run on from 46001, one piece each: Awards(2) gives 46001 and 46002.
  static AwardList Awards(int n) {
    AwardList out;
    for (int i = 0; i < n; ++i) {
      AwardEntry a;
      a.id = 46001 + i;
      a.count = 1;
      out.push_back(a);
    }
    return out;
  }
  OpenServiceTreasureView& view() { return *ctrl_->view; }
  // The page must be both the shown one and loaded before its widgets can be looked up. A failed
  // ASSERT leaves only this helper, and the test itself runs on.
  void Open(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::OpenserviceGrowUpGift, tab));
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == tab && view().IsLoadedIndex(tab); }, 5));
    Step(kFrameSeconds);
  }
  // The message, then the frames of its handler and of the window's flush.
  void Kills(std::map<int32_t, std::vector<std::string>> data) {
    SCBossFirstKillInfo m;
    m.player_data = std::move(data);
    net_.sink().Inject(m);
    for (int i = 0; i < 3; ++i) Step(kFrameSeconds);
  }
  void Drops(std::map<int32_t, std::vector<std::string>> data) {
    SCBossFirstBurstInfo m;
    m.player_data = std::move(data);
    net_.sink().Inject(m);
    for (int i = 0; i < 3; ++i) Step(kFrameSeconds);
  }
  // Returns the ids in the order of the list's rows, so a comparison checks the sorting as well as
  // the contents.
  std::vector<int> Keys(ListView* list) {
    std::vector<int> out;
    for (const ViewValue& v : list->GetDataList()) out.push_back(static_cast<int>(v.AsInt()));
    return out;
  }
  std::unique_ptr<BossKillActivityCtrl> ctrl_;
};

TEST_F(FirstKill, TheListsFollowTheIndexAndTheNamesTheirKind) {
  const BossKillActivityData& d = *ctrl_->data;
  EXPECT_EQ(d.GetDataList(TabIndex::boss_first_kill), (std::vector<int>{kBossA, kBossB}));
  EXPECT_EQ(d.GetDataList(TabIndex::boss_first_burst), (std::vector<int>{kItemA, kItemB, kNoConfigItem}));
  EXPECT_EQ(d.GetDataName(TabIndex::boss_first_kill, kBossA), (std::pair<std::string, std::string>{"个人首领601", "FF3C3C"}));
  const ItemConfigRecord* item = ItemData::Config(kItemA);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(d.GetDataName(TabIndex::boss_first_burst, kItemA), (std::pair<std::string, std::string>{item->name, item->color}));
  EXPECT_EQ(d.GetDataName(TabIndex::boss_first_burst, kNoConfigItem).first, "");
  // Before any message there is no entry for the boss, and the answer is null, not an empty list
  // of names.
  EXPECT_EQ(d.GetDataPlayerInfo(TabIndex::boss_first_kill, kBossA), nullptr);
  // Without a table both lists are empty.
  ctrl_.reset();
  // The reference d pointed into the controller reset just above and is dead from here on, hence
  // the separate model below.
  BossFirstKillConfig.reset();
  BossKillActivityData empty;
  EXPECT_TRUE(empty.GetDataList(TabIndex::boss_first_kill).empty());
  EXPECT_TRUE(empty.GetDataList(TabIndex::boss_first_burst).empty());
}

TEST_F(FirstKill, ThePagesShowPlacesNamesAndAlternatingBackgrounds) {
  Open(TabIndex::boss_first_kill);
  // Opening the page asks for its data by itself: type 1 for first kills, and type 2 for first
  // drops further down.
  ASSERT_EQ(net_.sink().Sent<CSKillBossActivityReq>().size(), 1u);
  EXPECT_EQ(net_.sink().Sent<CSKillBossActivityReq>()[0].bType, 1);
  // Boss A has one place and three takers (one of them an unknown key elsewhere); boss B none.
  Kills({{kBossA, {"甲", "<b>乙</b>", ""}}, {777, {"丙"}}});
  ListView* kills = view().GetKillList();
  ASSERT_NE(kills, nullptr);
  EXPECT_EQ(Keys(kills), (std::vector<int>{kBossA, kBossB}));
  BaseRender* a = kills->GetItemAt(1);
  BaseRender* b = kills->GetItemAt(2);
  EXPECT_EQ(TextOf(Child(a, "txt_name")), "个人首领601");
  // One place less three takers is -2. The number is not held at 0, and the taker with an empty
  // name counts too.
  EXPECT_EQ(TextOf(Child(a, "txt_num")), "-2") << "more takers than places";
  EXPECT_EQ(TextOf(Child(a, "txt_num_4")), "") << "a scene without a configuration";
  EXPECT_EQ(TextOf(Child(a, "txt_status")), "");
  EXPECT_EQ(TextOf(Child(b, "txt_num")), "2");
  EXPECT_EQ(TextOf(Child(b, "txt_status")), "尚无人领取");
  auto background = [&](BaseRender* r) {
    auto* img = dynamic_cast<ImageView*>(Child(r, "img_bg"));
    return img ? img->getTexturePath() : "<none>";
  };
  // Rows alternate by position: the first and second use treasure_14 and treasure_13 here,
  // treasure_16 and treasure_15 on the drop page.
  const std::string odd_kill = background(a), even_kill = background(b);
  EXPECT_NE(odd_kill.find("treasure_14"), std::string::npos);
  EXPECT_NE(even_kill.find("treasure_13"), std::string::npos);
  EXPECT_FALSE(Shows(view().GetWidget("layout_qh_auto_hook"))) << "no filter on the first-kill page";
  EXPECT_TRUE(Shows(view().GetWidget("layout_ye_1")));
  EXPECT_FALSE(Shows(view().GetWidget("layout_ye_2")));
  // The filter never touches the first-kill page.
  view().b_screen = true;
  // Boss A has -2 places left, so it would vanish from this list if the filter applied.
  view().UpdateRankInfo(TabIndex::boss_first_kill);
  EXPECT_EQ(Keys(kills), (std::vector<int>{kBossA, kBossB}));
  // Both pages belong to the same view, and the drop page is expected to start unfiltered with its
  // hook image hidden.
  view().b_screen = false;

  view().ChangeToIndex(TabIndex::boss_first_burst);
  ASSERT_TRUE(RunUntil([&] {
    return view().GetShowIndex() == TabIndex::boss_first_burst && view().IsLoadedIndex(TabIndex::boss_first_burst);
  }, 5));
  Step(kFrameSeconds);
  // The sink still holds the first page's request, so the newest one is looked at.
  EXPECT_EQ(net_.sink().Sent<CSKillBossActivityReq>().back().bType, 2);
  // Item 561 has one place and now one taker, leaving 0. It is the row the filter removes below,
  // while 630 with 2 places and 99999 with 3 stay.
  Drops({{kItemB, {"丁"}}});
  ListView* drops = view().GetDropList();
  ASSERT_NE(drops, nullptr);
  EXPECT_EQ(Keys(drops), (std::vector<int>{kItemA, kItemB, kNoConfigItem}));
  EXPECT_NE(background(drops->GetItemAt(1)).find("treasure_16"), std::string::npos);
  EXPECT_NE(background(drops->GetItemAt(2)).find("treasure_15"), std::string::npos);
  EXPECT_EQ(TextOf(Child(drops->GetItemAt(3), "txt_name")), "") << "an item without a configuration";
  EXPECT_TRUE(Shows(view().GetWidget("layout_qh_auto_hook")));
  EXPECT_FALSE(Shows(view().GetWidget("img_hook")));
  // The first page's list still exists after the change of tab and is merely hidden.
  EXPECT_FALSE(Shows(kills->GetView()));
  // The filter hides exactly the entries without a place left.
  view().OnClickScreen();
  EXPECT_EQ(Keys(drops), (std::vector<int>{kItemA, kNoConfigItem}));
  EXPECT_TRUE(Shows(view().GetWidget("img_hook")));
  view().OnClickScreen();
  EXPECT_EQ(Keys(drops), (std::vector<int>{kItemA, kItemB, kNoConfigItem}));
  EXPECT_EQ(OpenServiceTreasureView::selectIndex, TabIndex::boss_first_burst);
}

TEST_F(FirstKill, TakersAreDrawnAsPlainLabels) {
  Open(TabIndex::boss_first_kill);
  // The first name looks like colour markup and the second is empty. Both take a place: 2 - 2
  // leaves the 0 checked at the end.
  Kills({{kBossB, {"{color;ff0000;假}", ""}}});
  BaseRender* b = view().GetKillList()->GetItemAt(2);
  ASSERT_NE(b, nullptr);
  std::vector<std::string> shown;
  // The labels of the takers are not looked up by name, so the whole row is searched. The lambda
  // calls itself, which is why it is held in a std::function.
  std::function<void(Node*)> walk = [&](Node* n) {
    if (auto* l = dynamic_cast<Label*>(n)) shown.push_back(l->getString());
    for (const auto& c : n->getChildren()) walk(c.get());
  };
  walk(b->GetView());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "{color;ff0000;假}"), shown.end()) << "the markup is shown as text";
  EXPECT_NE(std::find(shown.begin(), shown.end(), ""), shown.end()) << "an empty name, an empty label";
  EXPECT_EQ(TextOf(Child(b, "txt_num")), "0");
}

// ------------------------------------------------------------------------------ dig

class Dig : public SideFeatures {
 protected:
  static constexpr int kMap = 310, kFallback = 308;
  // Map 310 has two awards and 308 has one, so the length of an award list tells which map it
  // belongs to. The main UI model is created before the controller and dropped after it, as the
  // digs left depend on its use count.
  Dig() {
    TreasureMapTable t;
    t.treasureHuntTimes = 3;
    t.vipAddHuntTimes = {2};  // VIP 1 adds two digs
    t.NormalFuben[kFallback] = TreasureNormalFubenRow{86};
    TreasureMapCfg = std::make_shared<const TreasureMapTable>(std::move(t));
    TreasureMapDropTable drops;
    AwardEntry a;
    a.id = 46001;
    a.count = 1;
    drops.DropItem[kFallback] = TreasureDropRow{{a}};
    a.id = 46002;
    drops.DropItem[kMap] = TreasureDropRow{{a, a}};
    TreasureMapDropCfg = std::make_shared<const TreasureMapDropTable>(std::move(drops));
    mainui_ = std::make_unique<MainuiData>();
    ctrl_ = std::make_unique<DigGoldCtrl>();
  }
  ~Dig() override {
    ctrl_.reset();
    mainui_.reset();
  }
  DigGoldView& view() { return *ctrl_->view; }
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::DigGoldView));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().GetAwardList(); }, 5));
    Step(kFrameSeconds);
  }
  std::unique_ptr<MainuiData> mainui_;
  std::unique_ptr<DigGoldCtrl> ctrl_;
};

// Any 310 in the bag wins over 308, and the count is that of the chosen map alone: two of 310
// beside five of 308 give 2. An empty bag still names 308, with count 0, so the window has a map
// and awards to show.
TEST_F(Dig, TheMapIs310UntilNoneIsLeftThen308) {
  const DigGoldData& d = *ctrl_->data;
  struct Case {
    std::vector<std::pair<int, int>> bag;
    int item, count, index;
    size_t awards;
  } cases[] = {
      {{{kMap, 2}, {kFallback, 5}}, kMap, 2, 2, 2},
      {{{kFallback, 5}}, kFallback, 5, 1, 1},
      {{}, kFallback, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SetBag(c.bag);
    const DigGoldData::GoldData g = d.GetGoldData();
    EXPECT_EQ(g.item_id, c.item);
    EXPECT_EQ(g.count, c.count);
    EXPECT_EQ(g.index, c.index);
    ASSERT_NE(d.GetCfg(), nullptr);
    EXPECT_EQ(d.GetCfg()->size(), c.awards);
  }
  // The dungeon comes from the normal row of map 308.
  EXPECT_EQ(DigGoldData::GetFubenId(), 86);
  // A second model is refused and the first stays.
  EXPECT_THROW({ DigGoldData second; }, SingletonTwice);
  // The refused second model must not have replaced or cleared the shared pointer on its way out.
  EXPECT_EQ(DigGoldData::Instance, ctrl_->data.get());
}

// The total is 3, and VIP 1 raises it to 3 + 2 = 5. Four uses then leave 1, while five uses
// without VIP would give -2 and are shown as 0.
TEST_F(Dig, DigsLeftAreTheHudsTotalLessTheUsesNeverBelowZero) {
  struct Case {
    int vip, used, left;
  } cases[] = {{0, 0, 3}, {0, 2, 1}, {1, 4, 1}, {1, 5, 0}, {0, 5, 0}};
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, c.vip);
    mainui_->SetMibaoUseCount(c.used);
    EXPECT_EQ(ctrl_->data->GetLeftWaBaoTimes(), c.left) << "vip " << c.vip << " used " << c.used;
  }
}

TEST_F(Dig, GoUsesOneMapAndClosesOrTellsAndStays) {
  SetBag({{kMap, 1}, {kFallback, 1}});
  // One use of the basic three leaves the 2 that the window shows.
  mainui_->SetMibaoUseCount(1);
  Open();
  ASSERT_NE(view().GetNumber(), nullptr);
  EXPECT_EQ(view().GetNumber()->GetText(), "2");
  ASSERT_NE(view().GetItemCell(), nullptr);
  EXPECT_EQ(view().GetItemCell()->GetCellItem().item_id, kMap);
  EXPECT_EQ(view().GetAwardList()->GetCount(), 2);
  view().OnClickGo();
  Step(kFrameSeconds);
  const auto used = net_.sink().Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  // The request names the bag entry by its series and not by the item id, and asks for a single
  // piece.
  EXPECT_EQ(used[0].series, 501) << "the first bag item of 310";
  EXPECT_EQ(used[0].num, 1);
  EXPECT_FALSE(view().IsOpen());

  SetBag({});
  Open();
  EXPECT_EQ(view().GetItemCell()->GetCellItem().item_id, kFallback);
  EXPECT_EQ(view().GetAwardList()->GetCount(), 1) << "308's awards with none in the bag";
  view().OnClickGo();
  Step(kFrameSeconds);
  // The sink was not cleared in between, so a total of still 1 means that the second click sent
  // nothing.
  EXPECT_EQ(net_.sink().Sent<CSUseItemReq>().size(), 1u);
  // With no map to use the window stays open and the player gets a hint, which is the latest in
  // the history.
  EXPECT_TRUE(view().IsOpen());
  const auto hints = Hints();
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.back(), "寻宝积分不足");
}

}  // namespace
