// The chat cosmetics' controller and model: the pushes, the requests, the red dots, the entrance
// list and the banner queue, over small tables of our own and the bag fixture.
#include <gtest/gtest.h>

#include "../bag/bag_host.h"
#include "config/server/cool_chat_table.h"
#include "config/tables/login_effect_table.h"
#include "game/bag/item_data.h"
#include "game/common/role_attr_format.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/setting/setting_data.h"
#include "protocol/cool_chat_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "support/net_host.h"
#include "support/text_tables_host.h"

namespace {

// Feeds server pushes to the controller and checks what the model makes of them: levels, shown
// attributes, red dots, the sorted entrance list and the queue of login banners. Small tables with
// regular numbers stand behind it, so an expected value can be worked out from a type and a level.
// Red dots depend on levels from the pushes and on items in the bag, and changes to single items
// take effect a frame later. Banners depend on the shield setting, on the HUD being open and on a
// delay, which the fixture controls through the settings model, two hooks and the clock.
constexpr int kHeadItem = 561;  // both head rows cost it at level 1
constexpr int kBubbleItem = 630;
constexpr int kEffectItem = 34;

// Level l gives 100 * l of attribute 5 and l of attribute 9, so level 2 gives 200 and 2. With an
// item, each level costs one of it; without one the cost list stays empty, which is the case of a
// row that can't be paid for.
CoolChatEntry Row(int active_type, int levels, std::optional<int> item) {
  CoolChatEntry r;
  r.activeType = active_type;
  r.headId = 2;
  for (int l = 1; l <= levels; ++l) {
    r.attr.push_back({AttrEntryF{5, 100.0 * l, {}}, AttrEntryF{9, 1.0 * l, {}}});
    if (item) r.consumes.push_back({ConsumeEntry{0, *item, 1, {}}});
  }
  return r;
}

std::shared_ptr<const CoolChatTable> Table() {
  CoolChatTable t;
  // head row 1: an item row of 3 levels; row 2 a Vip row sharing the item; row 3 without costs
  t.HeadIconConfig = {Row(ActiveType::item, 3, kHeadItem), Row(ActiveType::Vip, 2, kHeadItem),
                      Row(ActiveType::item, 2, std::nullopt)};
  t.BubbleConfig = {Row(ActiveType::item, 2, kBubbleItem)};
  // Three groups, told apart by their conditions. Only 2003 has a scale other than 1, so a lookup
  // that fell back to a default would show.
  EmojiGroup g1, g2, g3;
  g1.emojiIds = {{1001, 1.0}};
  g2.activeCond = 1;
  g2.emojiIds = {{2001, 1.0}, {2003, 0.7}};
  g3.activeCond = 2;
  t.EmojiConfig.Group = {g1, g2, g3};
  t.EmojiConfig.attr = {{AttrEntryF{5, 10, {}}}, {AttrEntryF{5, 20, {}}}};
  t.EmojiConfig.consumes = {{ConsumeEntry{0, 1, 1, {}}}, {ConsumeEntry{0, 1, 2, {}}}};
  return std::make_shared<const CoolChatTable>(std::move(t));
}

// Type t has effect id 500 + t and 2 + t levels, so types 1, 2 and 3 end at levels 3, 4 and 5. A
// level row's key is 1000 * type + level: 3005 is type 3 at level 5, which costs 5 items and gives
// 50 of attribute 5.
std::shared_ptr<const LoginEffectTable> Effects() {
  LoginEffectTable t;
  for (int type = 1; type <= 3; ++type) {
    t.EffectList.push_back({type, 500 + type, 2 + type, ""});
    for (int lv = 1; lv <= 2 + type; ++lv)
      t.LevelConfig.push_back({1000 * type + lv, {LoginEffectCost{0, kEffectItem, lv}}, {LoginEffectAttr{5, 10.0 * lv}}});
  }
  return std::make_shared<const LoginEffectTable>(std::move(t));
}

class CoolChatTest : public NetHost {
 protected:
  static constexpr int64_t kMyId = 77;
  // The tables, the role's id and the connection are in place before the controller is built. The
  // two HUD hooks stand in for the main screen: one answers whether it is open, the other counts
  // the calls to show a banner.
  CoolChatTest() {
    BagHost::InstallTables(BagHost::Fixture());
    CoolChatConfig = Table();
    LoginEffectConfig = Effects();
    items_ = std::make_unique<ItemData>();
    role_.SetAttr(OBJ_ATTR::ENTITY_ID, kMyId);
    role_.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    ConnectSink();
    ctrl_ = std::make_unique<CoolChatCtrl>();
    CoolChatData::hud.IsOpen = [this] { return hud_open; };
    CoolChatData::hud.ShowLoginEffect = [this] { ++show_calls; };
  }
  // The hooks capture this fixture, so they are cleared before anything else goes. The controller
  // then leaves before the bag, and both before the tables.
  ~CoolChatTest() override {
    CoolChatData::hud = {};
    ctrl_.reset();
    items_.reset();
    LoginEffectConfig.reset();
    CoolChatConfig.reset();
    StdItems.reset();
  }
  CoolChatData& data() { return *CoolChatData::Instance; }
  // Delivers a server message and runs one frame, so that its handling is done when the caller
  // checks.
  template <class T>
  void In(const T& msg) {
    sink().Inject(msg);
    Step(kFrameSeconds);
  }
  // Replaces the whole bag, which counts as one list change and not as changes to items. Series
  // run from 1 in the order given, so a test can delete the first item by series 1.
  void Bag(std::vector<std::pair<int, int>> items) {
    std::vector<ItemRecord> list;
    int64_t series = 1;
    for (auto [id, num] : items) {
      ItemRecord r;
      r.item_id = id;
      r.num = num;
      r.series = series++;
      list.push_back(r);
    }
    items_->SetDataList(list);
  }
  // Adds a single record, which is reported as an item change, unlike Bag. The caller picks the
  // series and uses it to delete the record again.
  void AddItem(int id, int num, int64_t series) {
    ItemRecord r;
    r.item_id = id;
    r.num = num;
    r.series = series;
    items_->AddOneItem(r);
  }
  std::vector<int> Order() {
    std::vector<int> out;
    for (const LoginEffectEntry& e : data().GetLoginEffectData()) out.push_back(e.row.effectType);
    return out;
  }

  bool hud_open = true;
  int show_calls = 0;
  TextTablesHost texts_;
  RemindManager reminds_;
  RoleData role_;
  GameVoManager vo_;
  SettingData setting_;
  // Both are made in the constructor's body, once the tables are installed, and released in the
  // destructor before the tables go. The services declared above them outlive both.
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<CoolChatCtrl> ctrl_;
};

TEST_F(CoolChatTest, RequestsGoOutAsAskedAndChangeNothing) {
  CoolChatCtrl::SendCoolChatOperate(4, 1, 2);
  CoolChatCtrl::SendCoolChatOperate(3);
  CoolChatCtrl::CSLoginEffectReq(2);
  auto cool = sink().Sent<CSCoolChatReq>();
  ASSERT_EQ(cool.size(), 2u);
  EXPECT_EQ(std::tie(cool[0].n_type, cool[0].n_parm_1, cool[0].n_parm_2), std::make_tuple(4, 1, 2));
  // Parameters left out are sent as 0.
  EXPECT_EQ(std::tie(cool[1].n_type, cool[1].n_parm_1, cool[1].n_parm_2), std::make_tuple(3, 0, 0));
  auto eff = sink().Sent<CSLoginEffectReq>();
  ASSERT_EQ(eff.size(), 1u);
  EXPECT_EQ(std::tie(eff[0].nType, eff[0].nParam), std::make_tuple(2, 0));
  // A request leaves the model as it was; the state changes with the server's push.
  EXPECT_EQ(data().getCoodChatHeadIndex(), 0);
}

TEST_F(CoolChatTest, TheInfoPushStoresTheStateAndAShortLevelListCountsAsLevelZero) {
  // In order: worn head 2, worn bubble 1, head levels, bubble levels, emoji level 1 and the group
  // bits. The head list has one entry for three rows and the bubble list none, so the rows beyond
  // them read as level 0.
  In(SCCoolChatInfo{2, 1, {3}, {}, 1, 5});
  EXPECT_EQ(data().getCoodChatHeadIndex(), 2);
  EXPECT_EQ(data().getCoolChatBubbleIndex(), 1);
  EXPECT_EQ(data().getHeadIconLevel(1), 3);
  EXPECT_EQ(data().getHeadIconLevel(2), 0);
  EXPECT_EQ(data().getBubbleLevel(1), 0);
  EXPECT_EQ(data().getEmojiLevel(), 1);
  // bits 5: groups 1 and 3
  std::vector<int> open;
  for (int g = 1; g <= 4; ++g) open.push_back(data().getEmojiGroupActiveValue(g));
  EXPECT_EQ(open, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_DOUBLE_EQ(CoolChatData::getEmojiScale(2003), 0.7);
  EXPECT_EQ(CoolChatData::getEmojiConfigGroupCol(), 1);
  // A later push replaces the lists.
  In(SCCoolChatInfo{0, 0, {}, {1}, 0, 0});
  // The level 3 of the first push is gone: an empty list clears the old levels and is not merged
  // with them.
  EXPECT_EQ(data().getHeadIconLevel(1), 0);
  EXPECT_EQ(data().getBubbleLevel(1), 1);
}

TEST_F(CoolChatTest, LookupsOfMissingRowsAndLevelsGiveNothing) {
  EXPECT_EQ(CoolChatData::getHeadIconConfigByIndex(9), nullptr);
  EXPECT_TRUE(CoolChatData::getHeadIconAttr(1, 9).empty());
  EXPECT_EQ(CoolChatData::getHeadIconLevelCost(3, 1), nullptr) << "a row without costs";
  EXPECT_EQ(CoolChatData::getHeadIconLevelCost(1, 4), nullptr);
  EXPECT_EQ(CoolChatData::getHeadIconMaxLevel(9), 0);
  EXPECT_EQ(CoolChatData::getHeadIconMaxLevel(1), 3);
  EXPECT_TRUE(CoolChatData::getDLTXAttr(1, 9).empty());
  EXPECT_EQ(CoolChatData::getDLTXAttr(3, 5).size(), 1u);
  EXPECT_EQ(CoolChatData::GetLoginEffectIdByIndex(2), 502);
  EXPECT_EQ(CoolChatData::GetLoginEffectIdByIndex(4), 0);
  EXPECT_EQ(CoolChatData::getEmojiMaxLevel(), 2);
  ASSERT_TRUE(CoolChatData::GetHeadIconAndBubbleAttr(kBubbleItem));
  // Item 1 is a cost of the emoji levels only, and this lookup covers the head and bubble rows.
  EXPECT_FALSE(CoolChatData::GetHeadIconAndBubbleAttr(1));
}

// Turns shown rows back into plain type and value entries, so the shared formatter can be run on
// the same numbers.
AttrListF SharedRows(const AttrShowList& rows) {
  AttrListF out;
  for (const AttrShowRow& r : rows) out.push_back(AttrEntryF{r.type, r.value, {}});
  return out;
}

TEST_F(CoolChatTest, ShownRowsAtLevelZeroAndAtTheTop) {
  struct Case {
    const char* what;
    int level;
    std::vector<double> cur, next;
  } cases[] = {
      {"level 0: level 1 zeroed, then level 1", 0, {0, 0}, {100, 1}},
      {"level 1", 1, {100, 1}, {200, 2}},
      {"the top: no next rows", 3, {300, 3}, {}},
  };
  auto values = [](const AttrShowList& l) {
    std::vector<double> out;
    for (const AttrShowRow& r : l) out.push_back(r.value);
    return out;
  };
  for (const Case& c : cases) {
    AttrShowPair p = data().getHeadIconAttrShow(1, c.level);
    EXPECT_EQ(values(p.cur), c.cur) << c.what;
    EXPECT_EQ(values(p.next), c.next) << c.what;
    // The rows are the shared attribute rows: names by attribute number, values by the one rule.
    for (const AttrShowList* rows : {&p.cur, &p.next}) {
      // Formats the same numbers with the shared formatter and compares the texts, so the
      // cosmetics can't drift from the way other attributes are written. The size is asserted
      // first because the loop indexes both lists.
      const AttrShowList shared = RoleAttrFormat::FormatRoleAttrStr(SharedRows(*rows));
      ASSERT_EQ(shared.size(), rows->size()) << c.what;
      for (size_t i = 0; i < shared.size(); ++i) {
        EXPECT_EQ((*rows)[i].type_str, shared[i].type_str) << c.what;
        EXPECT_EQ((*rows)[i].value_str, shared[i].value_str) << c.what;
      }
    }
    if (!p.cur.empty()) {
      EXPECT_EQ(p.cur[0].type_str, "生命") << c.what;
    }
  }
  // The emoji level shows no zeroed rows at 0.
  AttrShowPair e0 = data().getEmojiAttrShow(0);
  // Unlike a head row at level 0, which shows its level 1 attributes as zeros.
  EXPECT_TRUE(e0.cur.empty());
  EXPECT_EQ(values(e0.next), std::vector<double>{10});
  EXPECT_TRUE(data().getEmojiAttrShow(2).next.empty());
}

TEST_F(CoolChatTest, RedDotsFollowTheBagAndTheLevels) {
  // Head row 1 at its top, row 2 (Vip) at level 0 with costs, row 3 without costs; the bag
  // holds the shared item: only the Vip row lights.
  Bag({{kHeadItem, 5}});
  In(SCCoolChatInfo{0, 0, {3, 0, 0}, {}, 0, 0});
  // The first argument picks the kind, 1 for head rows and 3 for entrances; the second is the row
  // or type, from 1.
  EXPECT_FALSE(data().GetRedByIndex(1, 1)) << "at the top level";
  EXPECT_TRUE(data().GetRedByIndex(1, 2)) << "a Vip row lights like an item row";
  EXPECT_FALSE(data().GetRedByIndex(1, 3)) << "no costs";
  EXPECT_EQ(reminds_.GetRemind(RemindName::CoolChatHeadIcon), 1);

  // Both head rows share the item: an item change follows only the later row (2), and only
  // once the entrance cost index exists.
  In(SCCoolChatInfo{0, 0, {0, 0, 0}, {}, 0, 0});
  EXPECT_TRUE(data().GetRedByIndex(1, 1));
  Bag({});  // a full list: one LIST change; no entrance index yet, so no flag moves
  EXPECT_TRUE(data().GetRedByIndex(1, 1));
  EXPECT_TRUE(data().GetRedByIndex(1, 2));
  AddItem(kHeadItem, 1, 50);
  // The item comes and goes within one frame and the bag ends empty. A recount would turn the dot
  // off, so a dot still lit proves that none took place.
  items_->DeleteOneItem(50);
  Step(kFrameSeconds);  // the bag reports its changes on the next frame
  EXPECT_TRUE(data().GetRedByIndex(1, 2)) << "before the entrance cost index, changes move no flag";
  // This first entrance message creates the cost index, so the same add and delete below now has
  // an effect.
  In(SCLoginEffectInfo{0, {0, 0, 0}});
  AddItem(kHeadItem, 1, 51);
  items_->DeleteOneItem(51);
  Step(kFrameSeconds);
  EXPECT_TRUE(data().GetRedByIndex(1, 1)) << "row 1 does not follow the shared item";
  EXPECT_FALSE(data().GetRedByIndex(1, 2));
  // The full recount looks at every head row again, which puts out the dot that row 1 kept after
  // its item was gone.
  data().SetCoolChatRedList();
  EXPECT_FALSE(data().GetRedByIndex(1, 1));
  EXPECT_EQ(reminds_.GetRemind(RemindName::CoolChatHeadIcon), 0);
}

TEST_F(CoolChatTest, EntranceFlagsWaitForTheFirstIndexAndCatchUpAtTheNextCount) {
  Bag({{kEffectItem, 5}});
  EXPECT_FALSE(data().GetRedByIndex(3, 1)) << "no entrance message yet";
  // Five items in the bag: type 1 needs 1 for level 1, type 2 needs 4 for level 4, and type 3 has
  // no level after 5.
  In(SCLoginEffectInfo{0, {0, 3, 5}});  // type 3 at its top
  EXPECT_TRUE(data().GetRedByIndex(3, 1));
  EXPECT_TRUE(data().GetRedByIndex(3, 2)) << "level 4 costs 4";
  EXPECT_FALSE(data().GetRedByIndex(3, 3)) << "at the top";
  EXPECT_EQ(reminds_.GetRemind(RemindName::CoolChatDLTX), 1);
  // The change's recount rebuilds every entrance flag from the bag.
  items_->DeleteOneItem(1);
  Step(kFrameSeconds);
  EXPECT_FALSE(data().GetRedByIndex(3, 1));
  EXPECT_FALSE(data().GetRedByIndex(3, 2));
  EXPECT_EQ(reminds_.GetRemind(RemindName::CoolChatDLTX), 0);
}

TEST_F(CoolChatTest, TheEntranceListSortsWornFirstThenHigherLevelThenLowerType) {
  // Type 3 is worn and comes first, then type 2 at level 3, then type 1 at level 0. In the next
  // push nothing is worn, and types 2 and 3 tie at level 3, so the lower type leads.
  In(SCLoginEffectInfo{3, {0, 3, 3}});
  EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1}));
  In(SCLoginEffectInfo{0, {0, 3, 3}});
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1})) << "nothing worn sorts first";
  const LoginEffectEntry& second = data().GetLoginEffectData()[0];
  EXPECT_FALSE(second.isMaxLv);
  ASSERT_TRUE(second.consumes);
  // The first entry is type 2 at level 3 of 4, and its level 4 costs 4.
  EXPECT_EQ(second.consumes->count, 4) << "the next level's cost";
  // The argument is a place in the sorted list and not a type: the order is 2, 3, 1, so place 3 is
  // type 1.
  ASSERT_EQ(data().getDLTXAttrShow(3).cur.size(), 1u) << "type 1 at level 0: zeroed rows";
  EXPECT_EQ(data().getDLTXAttrShow(3).cur[0].value, 0);
  In(SCLoginEffectInfo{0, {3, 0, 0}});
  const LoginEffectEntry& top = data().GetLoginEffectData()[0];
  EXPECT_TRUE(top.isMaxLv);
  ASSERT_TRUE(top.consumes);
  // Type 1 stands at its last level, 3. With no next level to pay for, the entry keeps the cost of
  // the level reached.
  EXPECT_EQ(top.consumes->count, 3) << "the last level's cost at the top";
  EXPECT_TRUE(data().getDLTXAttrShow(1).next.empty());
}

TEST_F(CoolChatTest, TheOwnBannerPlaysOncePerRunWhenEffectsAreShown) {
  setting_.SetCheckBoxState(CHECK_BOX_TYPE::SHIELD_EFFECT, true);
  In(SCLoginEffectInfo{2, {0, 1, 0}});
  EXPECT_EQ(data().LoginEffectCount(), 0u) << "shielded";
  setting_.SetCheckBoxState(CHECK_BOX_TYPE::SHIELD_EFFECT, false);
  // The same message now queues the banner, so a push that came while effects were shielded did
  // not use up the one play.
  In(SCLoginEffectInfo{2, {0, 1, 0}});
  ASSERT_EQ(data().LoginEffectCount(), 1u);
  In(SCLoginEffectInfo{2, {0, 2, 0}});
  EXPECT_EQ(data().LoginEffectCount(), 1u) << "once per run";
  EXPECT_EQ(show_calls, 0);
  // The hook is called after the delay and not when the banner is queued. The record is fetched
  // separately, and fetching it takes it off the queue.
  Advance(CoolChatData::kShowDelay);
  EXPECT_EQ(show_calls, 1);
  std::optional<LoginEffectInfo> rec = data().GaveLoginEffectInfo();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->effectid, 502);
  EXPECT_TRUE(rec->isGetBt);
  EXPECT_EQ(rec->nActorId, kMyId);
  EXPECT_EQ(rec->name, "") << "no main role in the scene";
  EXPECT_FALSE(data().GaveLoginEffectInfo());
}

TEST_F(CoolChatTest, NothingWornSetsTheFlagAndQueuesNoBanner) {
  In(SCLoginEffectInfo{0, {1, 0, 0}});
  EXPECT_TRUE(ctrl_->firstLogin);
  EXPECT_EQ(data().LoginEffectCount(), 0u);
  // Wearing an effect later queues nothing, because the first push has already set the flag. A
  // shielded push, by contrast, leaves the play open.
  In(SCLoginEffectInfo{1, {1, 0, 0}});
  EXPECT_EQ(data().LoginEffectCount(), 0u);
}

TEST_F(CoolChatTest, OtherPlayersBannersWaitWhileTheHudIsClosed) {
  hud_open = false;
  // The fields checked below are the effect type, the player's id, the name and the battle value.
  // The name's markup characters come back unchanged from the queue.
  In(SCLoginOtherEffectInfo{1, 5, "乙<b>", 900, 2, 1});
  In(SCLoginOtherEffectInfo{0, 6, "丙", 0, 0, 0});           // nothing worn
  In(SCLoginOtherEffectInfo{1, kMyId, "我", 0, 0, 0});       // the player's own id
  In(SCLoginOtherEffectInfo{});                              // no fields: nothing worn
  EXPECT_EQ(data().LoginEffectCount(), 1u);
  Advance(3);
  EXPECT_EQ(show_calls, 0) << "the HUD was closed";
  hud_open = true;
  // A banner that arrives with the HUD open starts the showing again. One call is made for the two
  // queued, and the one that waited longest is handed out first.
  In(SCLoginOtherEffectInfo{2, 7, "丁", 100, 1, 0});
  Advance(CoolChatData::kShowDelay);
  EXPECT_EQ(show_calls, 1);
  std::optional<LoginEffectInfo> first = data().GaveLoginEffectInfo();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, "乙<b>");
  EXPECT_EQ(first->battle, 900);
  EXPECT_EQ(first->effectid, 501);
  EXPECT_EQ(data().LoginEffectCount(), 1u);
  // Shielded: none is queued, and the settings' recount empties the queue.
  setting_.SetCheckBoxState(CHECK_BOX_TYPE::SHIELD_EFFECT, true);
  In(SCLoginOtherEffectInfo{2, 8, "戊", 0, 0, 0});
  // Still the one banner left from before. The setting keeps new ones out, but the queue is
  // emptied only by the recount below.
  EXPECT_EQ(data().LoginEffectCount(), 1u);
  ctrl_->OnCalcSettingCheckBoxData();
  EXPECT_EQ(data().LoginEffectCount(), 0u);
}

TEST_F(CoolChatTest, TheCosmeticsGroupSumsTheThreeReminders) {
  Bag({{kBubbleItem, 1}, {kEffectItem, 1}});
  // Head rows 1 and 2 are at their tops and row 3 has no costs, so the head reminder is 0. The
  // bubble at level 0 can be paid for with the one item held.
  In(SCCoolChatInfo{0, 0, {3, 2, 0}, {0}, 0, 0});
  In(SCLoginEffectInfo{0, {0, 0, 0}});
  // Bubbles give 1 and entrances give 1. One item would pay level 1 of any of the three types, yet
  // the entrance reminder counts once and not three times.
  EXPECT_EQ(reminds_.GetRemindGroup("CoolChatGroup"), 2);
}

}  // namespace
