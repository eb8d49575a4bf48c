// The new-item popups: the intake and the two queues, the quick-equip show rules, confirm and
// countdown (the quick-use, special-use and compose popups are in new_item_popups_test.cpp).
#include <gtest/gtest.h>

#include "config/tables/story_table.h"
#include "core/story_player.h"
#include "new_item_host.h"
#include "game/zhuang_sheng/zhuang_sheng_data.h"
#include "runtime/models/scene.h"

namespace {

// The queue is served from the front, one series a frame, once a second has passed since the last
// arrival. With the weapon fourth, the queue shrinks 9, 8, 7, 6 and stops there, because an open
// popup holds the rest.
TEST_F(NewItemTest, ABurstIsCheckedASecondAfterItsLastItemThenOneSeriesAFrame) {
  // Nine items nobody is offered and, fourth, a better weapon.
  Better(ni::kWeapon);
  for (int64_t s = 1; s <= 10; ++s) AddItem(s == 4 ? ni::kWeapon : ni::kOtherProf, s);
  ASSERT_EQ(guide->tOpenEquipViewInfoList.size(), 10u);
  // Taken after the last AddItem, since the one-second wait counts from the latest arrival and not
  // from the first.
  const double last = Now();
  Advance(0.9);
  EXPECT_EQ(guide->tOpenEquipViewInfoList.size(), 10u) << "nothing before a second has passed";
  // Stops on the first frame at or past the second; that frame has already taken series 1, so the
  // loop below starts at nine.
  EXPECT_TRUE(RunUntil([&] { return Now() >= last + 1; }));
  for (size_t left = 9; left >= 6 && !popup().IsOpen(); --left) {
    EXPECT_EQ(guide->tOpenEquipViewInfoList.size(), left);
    Step(kFrameSeconds);
  }
  ASSERT_TRUE(popup().IsOpen());
  EXPECT_EQ(popup().GetRecord().series, 4);
  Advance(0.5);
  EXPECT_EQ(guide->tOpenEquipViewInfoList.size(), 6u) << "the rest wait while the popup shows";
  popup().Close();
  // Six series are left and none of them is offered, so seven frames are enough to drain them. The
  // delay then returns to 0, which marks that no check is pending.
  RunFrames(7);
  EXPECT_TRUE(guide->tOpenEquipViewInfoList.empty());
  EXPECT_EQ(guide->nDelayOpenEquipViewTime, 0);
}

// While the popup shows, new equipment goes to a map keyed by item id instead of the queue. A
// second helmet therefore overwrites the first, series 21 replacing 20, and only the latest is
// examined at the close.
TEST_F(NewItemTest, ALaterRecordOfAParkedItemReplacesTheEarlierAndIsExaminedAtTheClose) {
  Better(ni::kWeapon);
  Better(ni::kHelmet);
  Offer(ni::kWeapon, 1);
  ASSERT_TRUE(popup().IsOpen());
  AddItem(ni::kHelmet, 20);
  AddItem(ni::kHelmet, 21);
  EXPECT_EQ(guide->new_equip_cfg, (std::map<int, int64_t>{{ni::kHelmet, 21}}));
  EXPECT_TRUE(guide->tOpenEquipViewInfoList.empty());
  popup().Close();
  ASSERT_TRUE(popup().IsOpen()) << "the parked helmet opens the popup at once";
  EXPECT_EQ(popup().GetRecord().series, 21);
  EXPECT_TRUE(guide->new_equip_cfg.empty());
}

// A level rise can make equipment already in the bag wearable, so the bag is queued again. Two
// rises in a row must not queue a series twice, and a parked item is skipped because the close
// will examine it anyway.
TEST_F(NewItemTest, ALevelRiseQueuesTheBagsEquipmentOnceAndNeverAParkedOne) {
  Better(ni::kWeapon);
  Offer(ni::kWeapon, 1);
  AddItem(ni::kHelmet, 2);  // parked while the popup shows
  AddItem(ni::kCommon, 3);
  // Drops what the intake itself queued, so everything found below was added by the level rises.
  guide->tOpenEquipViewInfoList.clear();
  role_data->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 6);
  role_data->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 7);
  EXPECT_EQ(guide->tOpenEquipViewInfoList, (std::vector<int64_t>{1})) << "equipment only, once, the parked helmet not";
  // The rise starts the same one-second wait as an arriving item.
  EXPECT_NEAR(guide->nDelayOpenEquipViewTime, Now() + 1, 1e-9);
}

// Some bag changes must not lead to an offer. A piece just taken off would otherwise be offered
// straight back to the player who removed it.
TEST_F(NewItemTest, WhatTheIntakeLeavesAlone) {
  AddItem(ni::kWeapon, 1, 1, ItemGetType::TakeOffItem);
  EXPECT_TRUE(guide->tOpenEquipViewInfoList.empty()) << "a piece taken off into the bag";
  RemoveItem(1);
  EXPECT_TRUE(guide->tOpenEquipViewInfoList.empty()) << "a deletion";
  AddItem(777, 2);  // no config
  EXPECT_TRUE(guide->tOpenEquipViewInfoList.empty());
  EXPECT_EQ(guide->new_equip_cfg.count(777), 1u) << "parked, then dropped when examined";
  // An item that left the bag before its check is dropped.
  Better(ni::kWeapon);
  AddItem(ni::kWeapon, 3);
  RemoveItem(3);
  // Long enough for the one-second wait to end and the check to run, so the empty queue shows that
  // the series was taken out and dropped, not that it is still waiting.
  Advance(1.2);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_TRUE(guide->tOpenEquipViewInfoList.empty());
}

// An open NPC dialog stops the serving of both queues but not the intake, so items keep collecting
// behind it.
TEST_F(NewItemTest, TheNpcDialogHoldsBothQueuesUntilItCloses) {
  FakeWindow npc(ViewName::NpcDialog);
  npc.Open(std::nullopt);
  Better(ni::kWeapon);
  AddItem(ni::kWeapon, 1);
  AddItem(ni::kMaterial, 2, 5);
  ASSERT_EQ(guide->tOpenComposeEquipViewInfoList.size(), 1u);
  // Well past the one-second wait, so from here on only the dialog holds the queues back.
  Advance(2);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_FALSE(compose().IsOpen());
  // The material stands in both queues: as an ordinary item here and as a compose candidate in the
  // other.
  EXPECT_EQ(guide->tOpenEquipViewInfoList.size(), 2u) << "every item with a config is queued";
  npc.Close();
  // The wait ran out during the dialog, so a single frame is enough to open both popups; closing
  // the dialog does not start a new wait.
  Step(kFrameSeconds);
  EXPECT_TRUE(popup().IsOpen());
  EXPECT_TRUE(compose().IsOpen());
}

// A running story holds the queues in the same way as the NPC dialog, and both popups open on the
// first frame after its end.
TEST_F(NewItemTest, AStoryHoldsTheQueuesUntilItEnds) {
  StoryLine line;
  line.action = "一";
  STORY_LIST = std::make_shared<const StoryList>(StoryList{{7, Story{{line}, false, {}}}});
  ASSERT_TRUE(StoryPlayer::Instance->StartStory(7));
  Better(ni::kWeapon);
  AddItem(ni::kWeapon, 1);
  AddItem(ni::kMaterial, 2, 5);
  Advance(2);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_FALSE(compose().IsOpen());
  StoryPlayer::Instance->EndStory();
  Step(kFrameSeconds);
  EXPECT_TRUE(popup().IsOpen());
  EXPECT_TRUE(compose().IsOpen());
  // STORY_LIST is global, so it is cleared here to keep story 7 out of the tests that follow.
  STORY_LIST.reset();
}

// Items in GetItemUseItem are handled as they arrive, without a popup. A book sends a skill
// request instead of a use request, and a book that cannot be learnt sends neither and leaves a
// hint.
TEST_F(NewItemTest, ItemsUsedOnObtainAndSkillBooksByProfession) {
  struct Case {
    const char* what;
    int item;
    std::vector<int> learnt;
    size_t uses;
    const char* hint;
  };
  Config.GetItemUseItem = {{ni::kBookOther, true}, {ni::kBookFree, true}, {ni::kBookNothing, true}, {ni::kCommon, true}};
  // kBookNothing is listed for use on obtain but has no skill here, which is what leads to the
  // SkillBook hint.
  Config.SkillBoolConfig = {{ni::kBookOther, 201}, {ni::kBookFree, 101}};
  int64_t series = 100;
  for (const Case& c : {Case{"another profession's book", ni::kBookOther, {}, 0, "ProfErr"},
                        Case{"a book of every profession", ni::kBookFree, {101}, 0, nullptr},
                        Case{"a book that teaches nothing", ni::kBookNothing, {}, 0, "SkillBook"},
                        Case{"any other item is used", ni::kCommon, {}, 1, nullptr}}) {
    sink().ClearSent();
    // The hint history grows over the whole test, so its length is noted per case; otherwise a
    // hint left by an earlier case could satisfy the check.
    const size_t hints_before = hints->GetHistory().size();
    AddItem(c.item, ++series);
    std::vector<int> learnt;
    for (const CSUpSkillReq& r : sink().Sent<CSUpSkillReq>()) learnt.push_back(r.skill_id);
    EXPECT_EQ(learnt, c.learnt) << c.what;
    ASSERT_EQ(Count<CSUseItemReq>(), c.uses) << c.what;
    if (c.uses) {
      EXPECT_EQ(sink().Sent<CSUseItemReq>().back().series, series) << c.what;
    }
    if (c.hint) {
      ASSERT_GT(hints->GetHistory().size(), hints_before) << c.what;
      EXPECT_EQ(hints->GetHistory().back().second, (*Language::Instance).Text("Tip", c.hint)) << c.what;
    }
  }
}

// The recipe needs five, and a worn copy counts as one of them: four in the bag are too few, but
// four plus the worn one make a candidate.
TEST_F(NewItemTest, ComposeCandidatesCountAWornCopy) {
  struct Case {
    const char* what;
    int64_t in_bag;
    bool worn;
    bool candidate;
  };
  // The NPC dialog holds the queue, so the candidates stay in it.
  FakeWindow npc(ViewName::NpcDialog);
  npc.Open(std::nullopt);
  int64_t series = 0;
  for (const Case& c : {Case{"four in the bag", 4, false, false}, Case{"five in the bag", 5, false, true},
                        Case{"four and a worn copy", 4, true, true}}) {
    guide->tOpenComposeEquipViewInfoList.clear();
    // Loops over a copy of the bag list, because RemoveItem changes the real one and could
    // invalidate the iterator.
    for (const auto& [cell, rec] : std::map<int, ItemPtr>(ItemData::Instance->GetBagItemDataList())) RemoveItem(rec->series);
    equip->SetDataList({});
    if (c.worn) {
      ItemRecord w;
      w.item_id = ni::kMaterial;
      w.series = 5000;
      equip->ChangeDataInGrid(w, 5000);
    }
    AddItem(ni::kMaterial, ++series, c.in_bag);
    EXPECT_EQ(guide->tOpenComposeEquipViewInfoList.size(), c.candidate ? 1u : 0u) << c.what;
  }
  // Better equipment is never a compose candidate.
  guide->tOpenComposeEquipViewInfoList.clear();
  // The same five pieces that made a candidate above no longer do once the item is better than the
  // worn one: wearing it goes before using it up.
  Better(ni::kMaterial);
  AddItem(ni::kMaterial, ++series, 5);
  EXPECT_TRUE(guide->tOpenComposeEquipViewInfoList.empty());
}

// While the compose window is open the guide's frame step returns early, so the work after that
// point, seen here through nCheckValid, waits until the window closes.
TEST_F(NewItemTest, AnOpenComposeWindowEndsTheFrameStep) {
  compose().SetData(std::nullopt, nullptr, ShowComposeRow{ni::kMaterial, 4, ni::kProduct, 5, 1, 2});
  ASSERT_TRUE(compose().IsOpen());
  // With the flag off, only the open window itself can stop the step, which shows that the step
  // looks at the window and not just at its own flag.
  guide->compose_equip_view_open = false;
  guide->nCheckValid = true;
  Step(kFrameSeconds);
  EXPECT_TRUE(guide->nCheckValid) << "the asset check waits";
  compose().Close();
  Step(kFrameSeconds);
  EXPECT_FALSE(guide->nCheckValid);
}

// Each case offers one item and checks whether the popup opens, and if so whether it offers to use
// the item or to equip it. The setups are not undone, so the order of the cases matters: the wing
// switch stays on, and the drug's buff added in one case is removed by the next.
TEST_F(NewItemTest, TheShowRulesAndTheLastGate) {
  struct Case {
    const char* what;
    int item;
    std::function<void()> setup;
    bool shown;
    bool use_offer;
  };
  // Marks an item as number one in the better-equipment answer. That keeps it from being shown,
  // although the same item was offered a few cases earlier for its profession.
  auto number_one = [this](int item) {
    BetterEquipResult r;
    r.number_one = true;
    equip->answers[item] = r;
  };
  const Case cases[] = {
      {"ride equipment not open", ni::kRide, [&] { Better(ni::kRide); }, false, false},
      {"wing equipment not open", ni::kWing, [&] { Better(ni::kWing); }, false, false},
      {"wing equipment open", ni::kWing, [&] { Better(ni::kWing); wings->wing_equip_open = true; }, true, false},
      {"rebirth use", ni::kRebirth, [&] { Better(ni::kRebirth); ZhuanshengData::use_items[ni::kRebirth] = 1; }, false, false},
      {"better equipment", ni::kWeapon, [&] { Better(ni::kWeapon, ni::kWornWeapon); }, true, false},
      {"not better equipment", ni::kHelmet, [&] { equip->answers[ni::kHelmet] = {}; }, false, false},
      {"a soul stone", ni::kSoulStone, [] {}, true, true},
      {"the common table", ni::kCommon, [] {}, true, true},
      {"the role's profession", ni::kProfItem, [] {}, true, true},
      {"the profession of the use table", ni::kOtherProf, [] { Config.AutoUseItem = {{ni::kOtherProf, 1}}; }, true, true},
      {"another profession", ni::kOtherProf, [] { Config.AutoUseItem = {}; }, false, false},
      {"the number 1", ni::kProfItem, [&] { number_one(ni::kProfItem); }, false, false},
      {"the drug under its buff", ni::kDrug, [&] { role()->AddBuff(BuffVo{1, 1, BLOOD_RETURNING}); }, false, false},
      {"the drug without it", ni::kDrug, [&] { role()->DelBuff(1, BLOOD_RETURNING); }, true, true},
      {"a skill book of no profession", ni::kBookFree, [] {}, true, true},
      {"VIP switch off", ni::kCommon, [&] { vip->vip_data->key_equip_off = {ni::kCommon}; }, false, false},
      {"four images refused", ni::kFourImages, [&] {
         Better(ni::kFourImages);
         // Refuses only the four-images window and lets every other window through, so the cases
         // that follow are not affected by this gate.
         views->RegisterCheckFunOpen([](const std::string& name, std::optional<int>, bool) {
           return CanShowResult{name != ViewName::FourInagesView, ""};
         });
       }, false, false},
      {"three countries refused", ni::kThree, [&] { Better(ni::kThree); }, false, false},
      {"three countries open", ni::kThree, [&] { Better(ni::kThree); three->data->is_open = true; }, true, false},
  };
  int64_t series = 0;
  for (const Case& c : cases) {
    ClosePopups();
    c.setup();
    Offer(c.item, ++series);
    // The guide's flag and the window are checked separately, because the guide relies on the flag
    // and the two must not drift apart.
    EXPECT_EQ(guide->key_equip_view_open, c.shown) << c.what;
    EXPECT_EQ(popup().IsOpen(), c.shown) << c.what;
    if (c.shown) {
      EXPECT_EQ(popup().IsUseOffer(), c.use_offer) << c.what;
    }
  }
}

// The confirm picks its request by the kind of item. Each case compares the counts of all eight
// messages at once, so it also proves that no other request went out beside the expected one.
TEST_F(NewItemTest, TheConfirmByKind) {
  FakeWindow wraith(ViewName::WraithEquipView);
  FakeWindow collection(ViewName::SecretCollectionView);
  // Lets every window open, so a case without a request is caused by its own rule and not by the
  // open check.
  views->RegisterCheckFunOpen([](const std::string&, std::optional<int>, bool) { return CanShowResult{}; });
  struct Sent {
    size_t hunshi = 0, use = 0, ride = 0, sword = 0, three = 0, secret = 0, fit = 0, shield = 0;
    bool operator==(const Sent&) const = default;
  };
  auto sent = [this] {
    return Sent{Count<CSAddWingHunshiReq>(), Count<CSUseItemReq>(), Count<CSTakeOnRideEquip>(), Count<CSXianjianEquipOn>(),
                Count<CSThreeCountriesReq>(), Count<CSSecretCollectionReq>(), Count<CSFitOutEquip>(),
                Count<CSGmTuLongEquipReq>()};
  };
  struct Case {
    const char* what;
    int item;
    std::function<void()> setup;
    Sent expect;
  };
  const Case cases[] = {
      {"soul stone", ni::kSoulStone, [] {}, {.hunshi = 1}},
      {"the common table", ni::kCommon, [] {}, {.use = 1}},
      {"the use table", ni::kOtherProf, [] { Config.AutoUseItem = {{ni::kOtherProf, 2}}; }, {.use = 1}},
      {"ride equipment", ni::kRide, [] {}, {.ride = 1}},
      {"flying sword", ni::kSword, [] {}, {.sword = 1}},
      {"three countries refused", ni::kThree, [&] { three->data->is_open = false; }, {}},
      {"three countries", ni::kThree, [&] { three->data->is_open = true; }, {.three = 1}},
      {"secret collection, nothing worn", ni::kSecret, [] {}, {.secret = 1}},
      {"secret collection, a piece worn there", ni::kSecret, [&] {
         // A piece already worn in slot 3 holds back the request that the case before sent for the
         // same item.
         secret->data->worn[{1, 3}] = ItemRecord{};
       }, {}},
      {"plain equipment", ni::kWeapon, [] {}, {.fit = 1}},
      {"god shield", ni::kShield, [] {}, {.fit = 1, .shield = 1}},
      {"gem", ni::kGem, [] {}, {.fit = 1}},
      {"a gift of the common table", ni::kGift, [] {}, {}},
  };
  int64_t series = 0;
  for (const Case& c : cases) {
    ClosePopups();
    c.setup();
    // Keeps the item out of the queues, so the only popup is the one the next lines open; the
    // record must be in the bag, because the confirm looks for it there.
    AddQuiet(c.item, ++series);
    sink().ClearSent();
    popup().SetData(*ItemData::Instance->GetItemInBagBySeries(series), nullptr, std::nullopt, false);
    popup().OnClickEquip();
    EXPECT_EQ(sent(), c.expect) << c.what;
    EXPECT_FALSE(popup().IsOpen()) << c.what;
  }
  // The gift is the last case, so its id is still the one the bag controller holds. It sent no
  // request because the player has to choose first.
  EXPECT_EQ(bag->item_gift_id(), ni::kGift) << "the gift opens the chooser";
  EXPECT_TRUE(wraith.IsOpen()) << "the gem opens the wraith-stone tab";
  EXPECT_EQ(wraith.opened_tab, TabIndex::Find("WraitStone"));
  EXPECT_TRUE(collection.IsOpen());
  // A piece that left the bag before the confirm closes without a request.
  ClosePopups();
  AddQuiet(ni::kWeapon, 500);
  popup().SetData(*ItemData::Instance->GetItemInBagBySeries(500), nullptr, std::nullopt, false);
  // The popup was filled while the piece was still in the bag, so the confirm has to look in the
  // bag again and not trust the record it was given.
  RemoveItem(500);
  sink().ClearSent();
  popup().OnClickEquip();
  EXPECT_EQ(sent(), Sent{});
  EXPECT_FALSE(popup().IsOpen());
}

// Opening a window does not replace the request: for an item with an open id the confirm does
// both.
TEST_F(NewItemTest, AnOpenIdOpensItsWindowBesideTheRequest) {
  FakeWindow sword_view("XianjianView");
  // Ties id 55 to the window's name, which lets the confirm get from a number to a window.
  views->RegisterViewId(55, "XianjianView");
  AddQuiet(ni::kSword, 1);
  popup().SetData(*ItemData::Instance->GetItemInBagBySeries(1), nullptr, std::nullopt, false);
  popup().OnClickEquip();
  EXPECT_TRUE(sword_view.IsOpen());
  EXPECT_EQ(Count<CSXianjianEquipOn>(), 1u);
}

// Left alone for five seconds, the popup acts by itself: it equips better equipment and uses items
// that the use table allows, but closes a soul stone unused even though a click would send it.
TEST_F(NewItemTest, TheQuickEquipCountdownAndWhatItDoesAtZero) {
  Better(ni::kWeapon);
  Offer(ni::kWeapon, 1);
  ASSERT_TRUE(popup().IsOpen());
  // The weapon's 10-20 attack at ten power a point: (10 + 20) * 10 = 300, with nothing to
  // subtract.
  EXPECT_EQ(popup().GetPowerGain(), 300) << "no compared config: the whole power";
  auto* count = dynamic_cast<Label*>(popup().GetWidget("lbl_count_down"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), (*Language::Instance).Format("KeyUseItem", "CountDown", 5));
  // Half a second is left and the label still reads 1, so the remaining time is rounded up and 0
  // does not appear early.
  Advance(4.5);
  EXPECT_EQ(count->getString(), (*Language::Instance).Format("KeyUseItem", "CountDown", 1));
  EXPECT_EQ(Count<CSFitOutEquip>(), 0u);
  Advance(0.6);
  ASSERT_EQ(Count<CSFitOutEquip>(), 1u);
  EXPECT_EQ(sink().Sent<CSFitOutEquip>()[0].series, 1);
  EXPECT_FALSE(popup().IsOpen());

  struct Case {
    const char* what;
    int item;
    std::function<void()> setup;
    size_t uses;
    size_t hunshi;
  };
  // Lists the drug for automatic use, so in the cases below only the buff decides whether it is
  // used.
  Config.AutoUseItem = {{ni::kDrug, 1}};
  const Case cases[] = {
      {"a soul stone left alone closes unused", ni::kSoulStone, [] {}, 0, 0},
      {"the drug under its buff is not used", ni::kDrug, [&] { role()->AddBuff(BuffVo{1, 1, BLOOD_RETURNING}); }, 0, 0},
      {"the drug without it is used", ni::kDrug, [&] { role()->DelBuff(1, BLOOD_RETURNING); }, 1, 0},
  };
  int64_t series = 10;
  for (const Case& c : cases) {
    ClosePopups();
    c.setup();
    AddQuiet(c.item, ++series);
    // The item's own config is passed as the compared one and the last argument marks a use offer,
    // for which the power gain is 0 whatever is compared.
    popup().SetData(*ItemData::Instance->GetItemInBagBySeries(series), ItemData::Config(c.item), std::nullopt, true);
    EXPECT_EQ(popup().GetPowerGain(), 0) << c.what << ": a use offer gains nothing";
    Advance(5.1);
    EXPECT_FALSE(popup().IsOpen()) << c.what;
    EXPECT_EQ(Count<CSUseItemReq>(), c.uses) << c.what;
    EXPECT_EQ(Count<CSAddWingHunshiReq>(), c.hunshi) << c.what;
  }
  // Measured against the worn piece: (10 + 20) * 10 - (5 + 8) * 10.
  ClosePopups();
  Better(ni::kWeapon, ni::kWornWeapon);
  Offer(ni::kWeapon, 40);
  EXPECT_EQ(popup().GetPowerGain(), 170);
}

// After this choice, an item that would have opened the popup is used at once without one. The
// choice lives in the guide controller and is not kept beyond it.
TEST_F(NewItemTest, NoTipsUsesTheItemWithoutAWindowForTheRestOfTheRun) {
  Offer(ni::kCommon, 1);
  ASSERT_TRUE(popup().IsOpen());
  popup().OnClickNoTips();
  popup().Close();
  sink().ClearSent();
  Offer(ni::kCommon, 2);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_FALSE(guide->key_equip_view_open);
  // Without a popup there is no countdown either: the request for series 2 is already out, with no
  // time advanced by the test.
  ASSERT_EQ(Count<CSUseItemReq>(), 1u);
  EXPECT_EQ(sink().Sent<CSUseItemReq>()[0].series, 2);
  // A restart begins without the choice.
  guide->GetKeyEquipView()->Close();
  // Destroys the old controller before the new one is built; assigning directly would construct
  // the second while the first is still alive.
  guide.reset();
  guide = std::make_unique<GuideCtrl>();
  Step(kFrameSeconds);
  // Series 2 is still in the bag, since no answer from the server removed it, so the new
  // controller can examine the same record and shows the popup again.
  guide->CheckKeyEquipViewOpen(2);
  EXPECT_TRUE(popup().IsOpen());
}

}  // namespace
