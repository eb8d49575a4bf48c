// The magic-key treasures' controller and model over the host's small tables: the three info
// messages with the rise effect, the purchase offer by both roads, the display request, the role
// and bag reactions, the reminders and the requests.
#include <gtest/gtest.h>

#include <string>

#include "magic_weapon_host.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"

namespace {

using MagicWeaponModel = MagicWeaponHost;

// A gift of 0 is an unbought tower; the tests use both 1 and 2 for a bought one.
SCMagicWeaponInfo Tower(int level, int expe = 0, int gift = 0) {
  SCMagicWeaponInfo m;
  m.magic_weapon_level = level;
  m.magic_weapon_expe = expe;
  m.magic_weapon_gift_flag = gift;
  return m;
}
// The last argument is the treasure on display, 0 for none.
SCMagicLightInfo Light(int level, int expe = 0, int show = 0) {
  SCMagicLightInfo m;
  m.magic_light_level = level;
  m.magic_light_expe = expe;
  m.magic_show_magic_type = show;
  return m;
}
SCMagicThreeInfo Three(int level, int expe = 0) {
  SCMagicThreeInfo m;
  m.magic_three_level = level;
  m.magic_three_expe = expe;
  return m;
}

// The effect depends on the level the model held before the message, so the cases build on each
// other: 2 is stored while closed, 2 again is equal, 1 is below, and 3 is a rise from 1.
// Reordering them changes what each one proves.
TEST_F(MagicWeaponModel, TheTowerRisesWithItsEffectOnlyWhileTheWindowIsOpen) {
  Inject(Tower(2, 30));
  EXPECT_EQ(treasure().EffectSheet(), "") << "closed: nothing plays";
  OpenTreasure();
  struct Case {
    const char* what;
    int level;
    bool plays;
  } cases[] = {{"equal", 2, false}, {"below", 1, false}, {"above", 3, true}};
  for (const Case& c : cases) {
    // Without this a sheet left by an earlier case would pass for a new effect.
    treasure().ForgetEffect();
    treasure().flushes.clear();
    Inject(Tower(c.level));
    EXPECT_EQ(treasure().EffectSheet(), c.plays ? "res/effect_ui/1000.png" : "") << c.what;
    EXPECT_EQ(data().GetMagicWeaponLevel(), c.level) << c.what;
    // The tower tab is redrawn on every info, whether or not the level rose.
    EXPECT_NE(std::find(treasure().flushes.begin(), treasure().flushes.end(),
                        std::make_pair(TabIndex::magic_tawer_view, std::string("all"))),
              treasure().flushes.end())
        << c.what;
  }
  EXPECT_EQ(treasure().EffectPos(), Vec2(MagicWeaponCtrl::kEffectX, MagicWeaponCtrl::kEffectY));
}

TEST_F(MagicWeaponModel, TheGiftFlagClosesTheOfferAndSwapsTheWindows) {
  // Circle 1 level 60 meets the tower's openLv: the offer opens on an unbought tower's info.
  SetCircleLevel(1, 60);
  Inject(Tower(0));
  EXPECT_TRUE(data().GetIsOpenBuy());
  // Read after the first info, because that one may have re-laid the HUD already and the count
  // never goes back.
  const int icon_pos = IconPosFlushes();

  // Bought with the purchase window open: it closes and the treasure window opens on the tower.
  buy().open = true;
  // The flag is 2 here, so the purchase is recognised by a value other than 1 too.
  Inject(Tower(1, 0, 2));
  EXPECT_FALSE(data().GetIsOpenBuy());
  EXPECT_FALSE(buy().open);
  ASSERT_TRUE(RunUntil([&] { return treasure().IsOpen(); }, 5));
  EXPECT_EQ(treasure().GetShowIndex(), TabIndex::magic_tawer_view);
  EXPECT_GT(IconPosFlushes(), icon_pos) << "the HUD re-lays its icons";

  // With the purchase window closed only the flag goes.
  treasure().Close();
  Step(0);
  // The info above already ended the offer. It is put back by hand, or the check below would hold
  // without the message doing anything.
  data().SetActState(1);
  Inject(Tower(1, 0, 2));
  EXPECT_FALSE(data().GetIsOpenBuy());
  EXPECT_FALSE(treasure().IsOpen());
}

// Two roads lead to the offer and they differ on purpose in this test: the tower info compares
// circle and level with openLv {1, 60}, a level change only the level. At circle 0 and level 60
// the level change opens the offer and the info does not.
TEST_F(MagicWeaponModel, TheOfferOpensByTheInfoOnCircleAndLevelButByALevelChangeOnTheLevelAlone) {
  struct Case {
    const char* what;
    int circle, level;
    bool by_info, by_level;
  } cases[] = {
      {"both met", 1, 60, true, true},
      {"circle short", 0, 60, false, true},
      {"level short", 1, 59, false, false},
  };
  for (const Case& c : cases) {
    // Starting from level 1 makes the write below a real change, 1 to 60 or 59.
    SetCircleLevel(c.circle, 1);
    data().SetActState(0);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    EXPECT_EQ(data().GetIsOpenBuy(), c.by_level) << c.what << " (level change)";
    // The level change has opened the offer in the first two cases, so it is closed again to see
    // the info's answer alone.
    data().SetActState(0);
    Inject(Tower(0));
    EXPECT_EQ(data().GetIsOpenBuy(), c.by_info) << c.what << " (tower info)";
    if (!c.by_info) {
      // The tower info leaves an open offer open when the role misses the rule.
      data().SetActState(1);
      // An info that finds the rule unmet does not open the offer, but it does not close one
      // either; only a purchase does that here.
      Inject(Tower(0));
      EXPECT_TRUE(data().GetIsOpenBuy()) << c.what;
    }
  }
  // A level change closes the offer once the tower is bought.
  Inject(Tower(1, 0, 1));
  data().SetActState(1);
  // Level 90 is well past the required 60, so it is the gift flag that closes the offer.
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 90);
  EXPECT_FALSE(data().GetIsOpenBuy());
}

// A display request stays pending until the next info arrives. That info clears it and redraws the
// tab that asked, where an info with nothing pending redraws its own tab.
TEST_F(MagicWeaponModel, ADisplayRequestIsAnsweredByTheNextInfoOnItsOwnTab) {
  bool last = false;
  int fired = 0;
  // Declared after the two locals it captures by reference, so it is destroyed before them.
  ScopedEvent ev(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_FABAO_CHANGE, [&](bool none) {
    last = none;
    ++fired;
  }));
  OpenTreasure();
  // Asked from the third treasure's tab: the tab decides param1, 3 here, while the request still
  // goes out under type 2.
  ctrl().ReqDisplay(TabIndex::magic_three_view);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].mg_type, 2) << "always the light";
  EXPECT_EQ(Sent()[0].op_type, MagicWeaponCtrl::REQ_DISPLAY);
  EXPECT_EQ(Sent()[0].param1, 3);
  EXPECT_EQ(ctrl().GetCurOpType(), 5);

  // A light info, yet the flush lands on the third tab, because that is where the request came
  // from.
  Inject(Light(1, 0, 3));
  EXPECT_EQ(ctrl().GetCurOpType(), 0);
  EXPECT_EQ(data().GetShowMagicType(), 3);
  ASSERT_EQ(treasure().flushes.size(), 1u);
  EXPECT_EQ(treasure().flushes[0], std::make_pair(TabIndex::magic_three_view, std::string("all"))) << "the asking tab";
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(last) << "a treasure is displayed";

  treasure().flushes.clear();
  Inject(Light(1, 0, 0));
  ASSERT_EQ(treasure().flushes.size(), 1u);
  EXPECT_EQ(treasure().flushes[0].first, TabIndex::magic_light_view) << "nothing pending: its own tab";
  EXPECT_TRUE(last) << "nothing displayed";
  treasure().flushes.clear();
  Inject(Three(1));
  ASSERT_EQ(treasure().flushes.size(), 1u);
  EXPECT_EQ(treasure().flushes[0].first, TabIndex::magic_three_view);
  // One event for each of the three infos. The third's message has no display field, so it reports
  // what the light's last info left: nothing shown.
  EXPECT_EQ(fired, 3);
  EXPECT_TRUE(last);
}

TEST_F(MagicWeaponModel, RoleAndBagReactions) {
  // The tower's level is known before the window opens, so no effect of its own is mixed into the
  // cases below.
  Inject(Tower(1, 10));
  OpenTreasure();
  // The light's and the third's levels as attributes: 901 on an activation, 1000 on a rise.
  struct Case {
    OBJ_ATTR key;
    int value;
    const char* sheet;
  } cases[] = {{OBJ_ATTR::PROP_ACTOR_ICE_LAMP_LEVEL, 1, "res/effect_ui/901.png"},
               {OBJ_ATTR::PROP_ACTOR_ICE_LAMP_LEVEL, 2, "res/effect_ui/1000.png"},
               {OBJ_ATTR::PROP_ACTOR_MAGIC_THREE_LEVEL, 1, "res/effect_ui/901.png"}};
  // Each case starts from the level the one before left: the light goes 0 to 1, an activation,
  // then 1 to 2, a rise; the third goes 0 to 1.
  for (const Case& c : cases) {
    treasure().ForgetEffect();
    role().SetAttr(c.key, c.value);
    EXPECT_EQ(treasure().EffectSheet(), c.sheet) << static_cast<int>(c.key) << "=" << c.value;
  }
  treasure().flushes.clear();
  role().SetAttr(OBJ_ATTR::PROP_ACTOR_DOUBLE_DROP_RATE, 1000);
  // Compared without a step in between, so the flush has to happen inside the attribute change
  // itself.
  EXPECT_EQ(treasure().flushes, (std::vector<std::pair<int, std::string>>{{TabIndex::magic_tawer_view, "all"}}));

  // Only the tower's upgrade item brings "FlushConsume" (each tab receives it when shown).
  treasure().flushes.clear();
  SetBag({{kLightItem, 1}});
  // The bag is filled before the notice, so a recount set off by it finds the item.
  items().NoticeItemChange(ITEM_CHANGE_TYPE::ADD, kLightItem);
  // The same two frames the tower's item gets below, so a missing flush is not merely a late one.
  Step(0);
  Step(0);
  for (const auto& f : treasure().flushes) EXPECT_NE(f.second, "FlushConsume");
  SetBag({{kTowerItem, 1}});
  items().NoticeItemChange(ITEM_CHANGE_TYPE::ADD, kTowerItem);
  Step(0);
  Step(0);
  EXPECT_NE(std::find(treasure().flushes.begin(), treasure().flushes.end(),
                      std::make_pair(TabIndex::magic_tawer_view, std::string("FlushConsume"))),
            treasure().flushes.end());
  // The bar stands at 10 of 100, and until it is full a single upgrade item is enough.
  EXPECT_EQ(reminds().GetRemind(RemindName::MagicTawer), 1) << "recounted: one upgrade item";

  // A new day redraws the tower tab while the window is open.
  treasure().flushes.clear();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(treasure().flushes, (std::vector<std::pair<int, std::string>>{{TabIndex::magic_tawer_view, "all"}}));
}

// The rates are stored in hundredths: 2000 reads as 20, 1250 as 12.5 and 1234 as 12.34. The text
// forms keep two decimals, and a level without a row gives a bare "0" with no unit.
TEST_F(MagicWeaponModel, TableValues) {
  Inject(Tower(2, 0));
  Inject(Light(1));
  Inject(Three(1));
  EXPECT_DOUBLE_EQ(data().GetDoubleDrop(), 20);
  EXPECT_EQ(data().GetNewDayCostExp(), 20);
  EXPECT_EQ(data().GetCurrentConsumes().id, kTowerItem);
  // The advance from level 2 takes 2 * 2.
  EXPECT_EQ(data().GetCurrentConsumes().count, 4);
  EXPECT_EQ(MagicWeaponData::GetMagicDefuffPercent(1), "12.50%");
  EXPECT_EQ(MagicWeaponData::GetMagicDefuffPercent(2), "0.05%");
  EXPECT_EQ(MagicWeaponData::GetMagicDefuffPercent(9), "0") << "no row";
  EXPECT_EQ(MagicWeaponData::GetMagicDefuffTime(1), "5秒");
  EXPECT_EQ(MagicWeaponData::GetMagicDefuffTime(0), "0");
  EXPECT_DOUBLE_EQ(data().GetCurMagicDebuff(), 12.5);
  EXPECT_DOUBLE_EQ(data().GetCurMagicThreeBuff(), 12.34);
  Inject(Tower(3, 0));
  EXPECT_EQ(data().GetCurrentConsumes().count, 0) << "the top level takes nothing";
  EXPECT_TRUE(data().IsMaxMagicWeaponLv());

  // By tab, with the defaults of another index.
  EXPECT_EQ(MagicWeaponData::GetWuqiResId(), 10000);
  // Tabs count up from 10000, so tab 3 gives 10002; an index outside the tabs falls back to the
  // first.
  EXPECT_EQ(MagicWeaponData::GetWuqiResId(3), 10002);
  EXPECT_EQ(MagicWeaponData::GetWuqiResId(7), 10000);
  EXPECT_EQ(MagicWeaponData::GetWuqiNamePath(2), "res/xui/f_magic_weapon/img_magic_name_2.png");
  EXPECT_EQ(MagicWeaponData::GetWuqiNamePath(4), "");
  EXPECT_EQ(MagicWeaponData::GetMagicConsumeItemID(2), kLightItem);
  EXPECT_EQ(MagicWeaponData::GetMagicConsumeItemID(0), 0);
  EXPECT_EQ(data().GetCurMaxExp(3), 40);
  EXPECT_FALSE(data().GetIsMaxMagicLevel(9));

  // Without the light's table it counts as at its top, with nothing to show.
  IceLampSysConfig.reset();
  EXPECT_TRUE(data().IsMaxMagicLightLv());
  EXPECT_EQ(MagicWeaponData::GetMagicLightActLvl(), 0);
  EXPECT_EQ(data().GetMagicLightRemindNum(), 0);
  EXPECT_TRUE(MagicWeaponData::GetMagicLightAttr(1).empty());
  EXPECT_EQ(MagicWeaponData::GetMagicDefuffPercent(1), "0");
}

// Before open-server day 3 an unactivated tower asks only for its item; from that day it asks only
// for circle and level, and the item no longer counts. An active tower wants one upgrade item
// while its bar fills, and the advance's own cost once it is full, 2 at level 1. A full light bar
// needs no item.
TEST_F(MagicWeaponModel, TheThreeReminders) {
  struct Case {
    const char* what;
    int day, circle, level;
    // The plain names are levels and the exp fields are how full the bar is, against bars of 100
    // for the tower and 50 for the light at level 1. The third's bar is always empty.
    int tower, tower_exp, light, light_exp, three;
    std::vector<std::pair<int, int>> bag;
    int want_tower, want_light, want_three;
  } cases[] = {
      {"tower 0 a day early, no item", 2, 1, 60, 0, 0, 0, 0, 0, {}, 0, 0, 0},
      {"tower 0 a day early, its item", 2, 0, 1, 0, 0, 0, 0, 0, {{kActItem, 1}}, 1, 0, 0},
      {"tower 0 on the day: circle and level", 3, 1, 60, 0, 0, 0, 0, 0, {}, 1, 0, 0},
      {"tower 0 on the day, level short", 3, 1, 59, 0, 0, 0, 0, 0, {{kActItem, 1}}, 0, 0, 0},
      {"bar not full: one upgrade item", 3, 0, 1, 1, 10, 0, 0, 0, {{kTowerItem, 1}}, 1, 0, 0},
      {"bar not full: none", 3, 0, 1, 1, 10, 0, 0, 0, {}, 0, 0, 0},
      {"bar full: the advance's 2", 3, 0, 1, 1, 100, 0, 0, 0, {{kTowerItem, 1}}, 0, 0, 0},
      {"bar full: 2 of them", 3, 0, 1, 1, 100, 0, 0, 0, {{kTowerItem, 2}}, 1, 0, 0},
      {"the top level, items in the bag (the light now opens)", 3, 1, 99, 3, 300, 0, 0, 0, {{kTowerItem, 9}}, 0, 1, 0},
      {"light gate: tower 2 and level 70", 3, 0, 70, 2, 0, 0, 0, 0, {}, 0, 1, 0},
      {"light gate: tower short", 3, 0, 70, 1, 0, 0, 0, 0, {}, 0, 0, 0},
      {"light gate: level short", 3, 0, 69, 2, 0, 0, 0, 0, {}, 0, 0, 0},
      {"light bar full, no item", 3, 0, 70, 2, 0, 1, 50, 0, {}, 0, 1, 0},
      {"third gate: light 1, level 80", 3, 0, 80, 2, 0, 1, 0, 0, {}, 0, 0, 1},
      {"third at its top", 3, 0, 80, 2, 0, 1, 0, 2, {{kThreeItem, 5}}, 0, 0, 0},
  };
  // Every pass overwrites the day, the role, the bag and all three treasures, so no case inherits
  // from the one before.
  for (const Case& c : cases) {
    SetOpenServerDay(c.day);
    SetCircleLevel(c.circle, c.level);
    SetBag(c.bag);
    // The tower counts as bought throughout, which keeps the purchase offer out of these cases.
    Inject(Tower(c.tower, c.tower_exp, 1));
    Inject(Light(c.light, c.light_exp));
    Inject(Three(c.three));
    // Recounted by hand once everything is set, so the result does not hang on which change
    // triggers a recount.
    for (const char* n : {RemindName::MagicTawer, RemindName::MagicLight, RemindName::MagicThree}) reminds().DoRemind(n);
    EXPECT_EQ(reminds().GetRemind(RemindName::MagicTawer), c.want_tower) << c.what;
    EXPECT_EQ(reminds().GetRemind(RemindName::MagicLight), c.want_light) << c.what;
    EXPECT_EQ(reminds().GetRemind(RemindName::MagicThree), c.want_three) << c.what;
  }
  // Without the tables every count is 0.
  MagicKeySysConfig.reset();
  IceLampSysConfig.reset();
  MagicThreeSysConfig.reset();
  EXPECT_EQ(data().GetMagicWeaponRemindNum() + data().GetMagicLightRemindNum() + data().GetMagicThreeRemindNum(), 0);
}

TEST_F(MagicWeaponModel, TheRequestCarriesItsThreeFields) {
  struct Case {
    int mg, op;
    // Left out, it is sent as 0.
    std::optional<int> param;
    int want_param;
  } cases[] = {{1, 0, std::nullopt, 0}, {2, 1, std::nullopt, 0}, {3, 2, std::nullopt, 0},
               {1, 3, std::nullopt, 0}, {2, 4, std::nullopt, 0}, {2, 5, 1, 1}};
  for (const Case& c : cases) {
    ClearSent();
    // Static, and it touches only the message: the op 5 sent last leaves no pending request in the
    // controller, as the 0 read below shows. ReqDisplay is what records one.
    MagicWeaponCtrl::ReqMagicWeaponUpgrade(c.mg, c.op, c.param);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].mg_type, c.mg);
    EXPECT_EQ(Sent()[0].op_type, c.op);
    EXPECT_EQ(Sent()[0].param1, c.want_param);
  }
  // The controller's life: its fields start at 1 and 0; a second controller is refused.
  EXPECT_EQ(ctrl().GetCurIndex(), 1);
  EXPECT_EQ(ctrl().GetCurOpType(), 0);
  // The host's controller is still alive here, which is what makes the second one throw.
  EXPECT_THROW(MagicWeaponCtrl{}, SingletonTwice);
}

}  // namespace
