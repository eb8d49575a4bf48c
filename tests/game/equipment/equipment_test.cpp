// The workshop's spine: its slot numberings and their conversions, the worn-equipment services
// it reads, who makes and owns its model, and the controller's reactions to bag, worn and role
// changes (flushes of the workshop window's tabs, reminder recounts, EQUIP_COMPOSE, the
// decompose screens' refresh).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "equipment_host.h"
#include "game/bag/equip_data.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/equipment_slots.h"
#include "platform/host/animate_sprite.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"

namespace {

// ---------------------------------------------------------------------------------- slot maps

TEST(EquipmentSlots, StrengthenSlotsToWornSlotsAndBack) {
  // Three inputs give -1: the two just outside 0 to 10, and the decoration, which has no worn
  // counterpart. The other ten slots pair one to one with worn positions.
  const std::map<int, int> worn = {{-1, -1},
                                   {STRENGTH_INDEX::Weapon, EquipIndex::Weapon},
                                   {STRENGTH_INDEX::Dress, EquipIndex::Dress},
                                   {STRENGTH_INDEX::Helmet, EquipIndex::Helmet},
                                   {STRENGTH_INDEX::Necklace, EquipIndex::Necklace},
                                   {STRENGTH_INDEX::Decoration, -1},
                                   {STRENGTH_INDEX::Bracelet, EquipIndex::Bracelet},
                                   {STRENGTH_INDEX::BraceletR, EquipIndex::BraceletR},
                                   {STRENGTH_INDEX::Ring, EquipIndex::Ring},
                                   {STRENGTH_INDEX::RingR, EquipIndex::RingR},
                                   {STRENGTH_INDEX::Girdle, EquipIndex::Girdle},
                                   {STRENGTH_INDEX::Shoes, EquipIndex::Shoes},
                                   {11, -1}};
  for (const auto& [slot, pos] : worn) {
    EXPECT_EQ(EquipmentData::GetEquipIndex(slot), pos) << "slot " << slot;
    // The way back is checked just for real positions. Three different slots share -1, so -1
    // cannot lead back to one of them.
    if (pos >= 0) {
      EXPECT_EQ(EquipmentData::GetStrengthIndex(pos), slot) << "worn " << pos;
    }
  }
  // Worn slots outside the ten: the first slot of the second set, a pet, a fly-heaven slot.
  for (int pos : {-1, int(EquipIndex::Weapon1), int(EquipIndex::itPetEquip1), int(EquipIndex::FeiShengEquipPosBegin)}) {
    // A worn position of another family must yield -1 and not a neighbouring slot, or a pet or
    // fly-heaven piece would be read as one of the ten strengthened ones.
    EXPECT_EQ(EquipmentData::GetStrengthIndex(pos), -1) << pos;
    EXPECT_FALSE(EquipmentData::IsStrengthEquip(pos)) << pos;
  }
  EXPECT_TRUE(EquipmentData::IsStrengthEquip(EquipIndex::Shoes));
  // The list holds the decoration alone, the same slot that the map above sends to -1.
  EXPECT_EQ(EquipmentData::CancelEquipIndex.size(), 1u);
  EXPECT_EQ(EquipmentData::CancelEquipIndex[0], STRENGTH_INDEX::Decoration);
  EXPECT_TRUE(EquipmentData::GetNameList().empty());
}

// The numberings differ in their first value: strengthen slots and gem locations start at 0, while
// stone, zhuling, soul and refine numbers start at 1. So 0 is the weapon as a slot but out of
// range as a stone index, and 11 is out of range as a slot but the shoes as a soul position.
TEST(EquipmentSlots, EveryNumberingConvertsOnlyItsOwnRange) {
  struct Case {
    const char* what;
    // A plain function pointer lets conversions in both directions share one table, as they all
    // take an int and return an int.
    int (*convert)(int);
    int in, out;
  } cases[] = {
      {"stone index of the weapon", EquipSlot::StoneIndexOfSlot, STRENGTH_INDEX::Weapon, STONE_EQUIP_INDEX::Weapon},
      {"stone index of the shoes", EquipSlot::StoneIndexOfSlot, STRENGTH_INDEX::Shoes, STONE_EQUIP_INDEX::Shoes},
      {"stone index below", EquipSlot::StoneIndexOfSlot, -1, -1},
      {"stone index above", EquipSlot::StoneIndexOfSlot, 11, -1},
      {"slot of stone index 5", EquipSlot::SlotOfStoneIndex, STONE_EQUIP_INDEX::Decoration, STRENGTH_INDEX::Decoration},
      {"slot of stone index 0", EquipSlot::SlotOfStoneIndex, 0, -1},
      {"slot of stone index 12", EquipSlot::SlotOfStoneIndex, 12, -1},
      {"zhuling of the girdle", EquipSlot::ZhulingIndexOfSlot, STRENGTH_INDEX::Girdle, ZHULING_INDEX::Girdle},
      {"slot of zhuling 11", EquipSlot::SlotOfZhulingIndex, ZHULING_INDEX::ZhuLinghCount, STRENGTH_INDEX::Shoes},
      {"slot of zhuling 0", EquipSlot::SlotOfZhulingIndex, 0, -1},
      {"soul position of the weapon", EquipSlot::SoulPosOfSlot, STRENGTH_INDEX::Weapon, 1},
      {"slot of soul position 11", EquipSlot::SlotOfSoulPos, 11, STRENGTH_INDEX::Shoes},
      {"slot of soul position 12", EquipSlot::SlotOfSoulPos, 12, -1},
      {"gem location of the ring", EquipSlot::GemLocationOfSlot, STRENGTH_INDEX::Ring, STRENGTH_INDEX::Ring},
      {"slot of gem location 11", EquipSlot::SlotOfGemLocation, 11, -1},
      {"refine position of the rebirth weapon", EquipSlot::RefinePosOfWornSlot, EquipIndex::itRebirthWeaponPos, 1},
      {"refine position of the rebirth shoes", EquipSlot::RefinePosOfWornSlot, EquipIndex::itRebirthShoesPos, 10},
      {"refine position of a plain weapon", EquipSlot::RefinePosOfWornSlot, EquipIndex::Weapon, -1},
      {"worn slot of refine position 10", EquipSlot::WornSlotOfRefinePos, 10, EquipIndex::itRebirthShoesPos},
      {"worn slot of refine position 0", EquipSlot::WornSlotOfRefinePos, 0, -1},
      {"worn slot of refine position 11", EquipSlot::WornSlotOfRefinePos, 11, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << c.what;
}

// ---------------------------------------------------------------------------------- worn services

class WornServices : public EquipmentHost {};

TEST_F(WornServices, SlotsByTypeAndHand) {
  // hand is 0 for left and 1 for right and matters just for paired pieces: both weapon rows give
  // the same slot. sub tells the pieces of a general equipment type apart (1 weapon, 5 bracelet, 6
  // ring); the fly-heaven and rebirth types already name the piece, so their rows pass 0.
  struct Case {
    const char* what;
    int type, hand, sub, slot;
  } cases[] = {
      {"bracelet, left hand", ItemType::itBaseEquip, 0, 5, EquipIndex::Bracelet},
      {"bracelet, right hand", ItemType::itBaseEquip, 1, 5, EquipIndex::BraceletR},
      {"ring of the third set, right hand", ItemType::itNormalEquip2, 1, 6, EquipIndex::RingR2},
      {"weapon, left hand", ItemType::itBaseEquip, 0, 1, EquipIndex::Weapon},
      {"weapon, right hand: the same slot", ItemType::itBaseEquip, 1, 1, EquipIndex::Weapon},
      {"fly-heaven weapon", ItemType::itFlyHeavenWeapon, 0, 0, EquipIndex::FeiShengEquipPosBegin},
      {"fly-heaven shoes, right hand", ItemType::itFlyHeavenShoes, 1, 0, EquipIndex::FeiShengEquipPosEnd},
      {"rebirth weapon", ItemType::itRebirthWeapon, 0, 0, EquipIndex::itRebirthWeaponPos},
      {"rebirth ring, left hand", ItemType::itRebirthRing, 0, 0, EquipIndex::itRebirthRingPos},
      {"rebirth ring, right hand", ItemType::itRebirthRing, 1, 0, EquipIndex::itRebirthRingRPos},
      {"rebirth shoes", ItemType::itRebirthShoes, 0, 0, EquipIndex::itRebirthShoesPos},
  };
  for (const Case& c : cases) EXPECT_EQ(EquipData::GetEquipIndexByType(c.type, c.hand, c.sub), c.slot) << c.what;
  // The members name what SlotOf gives the pieces, and the ranges do not touch another family.
  for (int t = ItemType::itFlyHeavenWeapon; t <= ItemType::itFlyHeavenShoes; ++t)
    EXPECT_EQ(EquipData::SlotOf(t, 0), EquipIndex::FeiShengEquipPosBegin + t - ItemType::itFlyHeavenWeapon);
  EXPECT_GT(EquipIndex::FeiShengEquipPosBegin, EquipIndex::itGodField3Pos10);
  // Ten consecutive rebirth positions match the refine positions 1 to 10, so the offset from the
  // rebirth weapon plus 1 is the refine position.
  EXPECT_EQ(EquipIndex::itRebirthShoesPos - EquipIndex::itRebirthWeaponPos + 1, 10);
  // The twin rule of the wear flow: the second rebirth ring goes to the right hand.
  ItemRecord a = Rec(kRebirthRing, 1, 0, 31), b = Rec(kRebirthRing, 1, 0, 32);
  // The order counts: series 31 is put on first and takes a ring slot, so series 32, a ring of the
  // same item id, has to go to the other hand.
  equip().ChangeDataInGrid(a);
  equip().ChangeDataInGrid(b);
  // Both lookups return pointers, so this compares identity: the record found by series is the
  // very one stored in the right-hand slot, not an equal copy.
  EXPECT_EQ(equip().GetEquipBySeries(32), equip().GetGridData(EquipIndex::itRebirthRingRPos));
  // Ride slots start at 1 for the armor, so a piece's slot is its type's distance from the armor
  // type plus 1.
  EXPECT_EQ(RideEquipIndex::itRideEquipShoe, ItemType::itRideEquipShoe - ItemType::itRideEquipArmor + 1);
  // The callback takes an optional argument. Both forms are called just to show that they return;
  // no result is checked.
  equip().ZhuLingChangeCallback();
  equip().ZhuLingChangeCallback(3);
}

TEST_F(WornServices, TheElevenStrengthenSlotsReadTheWornPieces) {
  // Every plain slot 0..9 worn, each with its own series.
  std::map<int, ItemRecord> list;
  // The series encodes the position, so a record read back tells which slot it came from: 100 for
  // the weapon at 0, 109 for the shoes at 9.
  for (int pos = EquipIndex::Weapon; pos <= EquipIndex::Shoes; ++pos) list[pos] = Rec(11011, 1, 0, 100 + pos);
  // Series 200 lies outside 100 to 109, so a conversion that ran on into the second set would show
  // up as a wrong series.
  list[EquipIndex::Weapon1] = Rec(11011, 1, 0, 200);  // the second set's weapon
  equip().SetDataList(list);
  // The bound is inclusive because StrengthCount is itself a slot that can be read, not one past
  // the last.
  for (int slot = STRENGTH_INDEX::Weapon; slot <= STRENGTH_INDEX::StrengthCount; ++slot) {
    const ItemRecord* r = equip().GetGridData(EquipmentData::GetEquipIndex(slot));
    // The decoration converts to -1, and GetGridData must answer that with null rather than with
    // some neighbouring piece.
    if (slot == STRENGTH_INDEX::Decoration) {
      EXPECT_EQ(r, nullptr) << "the decoration reads nothing";
      continue;
    }
    // An ASSERT, because the next line dereferences the record and must not run on null.
    ASSERT_NE(r, nullptr) << slot;
    EXPECT_EQ(r->series, 100 + EquipmentData::GetEquipIndex(slot)) << slot;
  }
  // The shoes' slot is not the next set's weapon.
  EXPECT_EQ(equip().GetGridData(EquipmentData::GetEquipIndex(STRENGTH_INDEX::Shoes))->series, 100 + EquipIndex::Shoes);
}

// ---------------------------------------------------------------------------------- ownership

class WorkshopOwnership : public EquipmentHost {};

// The block sets the controller's lifetime: the model has to appear with its constructor and be
// gone once its destructor has run at the closing brace.
TEST_F(WorkshopOwnership, TheRefinementControllerMakesAndDestroysTheOneModel) {
  EXPECT_EQ(EquipmentData::Instance, nullptr);
  {
    EquipSysCtrl sys;
    ASSERT_NE(EquipmentData::Instance, nullptr);
    EXPECT_EQ(sys.GetEquipmentData(), EquipmentData::Instance);
    // A fresh model starts with the decompose filter on ALL, before anything has been selected.
    EXPECT_EQ(EquipmentData::Instance->GetSeclectDecomposeType(), EQUIP_DECOMPOSE_TYPE::ALL);
    // A second model is refused with the model's text; the first stays.
    EquipmentData* first = EquipmentData::Instance;
    // The constructor throws, so the object never comes into being and its destructor does not
    // run. Instance therefore still points to the first model afterwards.
    EXPECT_THROW(EquipmentData second, SingletonTwice);
    EXPECT_TRUE(LogHas("[EquipmentData] Attemp to create a singleton twice !"));
    EXPECT_EQ(EquipmentData::Instance, first);
  }
  EXPECT_EQ(EquipmentData::Instance, nullptr);
}

TEST_F(WorkshopOwnership, ReactionsWithoutTheModelLogOnceAndDoNothing) {
  // Declared before the two recorders that write to it, so it is destroyed after them.
  std::vector<FlushEntry> log;
  RecordingView workshop(ViewName::Equipment, log);
  RecordingView mounts(ViewName::Mounts, log);
  // With a decompose screen open, the reply and key reactions would have something to flush. If it
  // were closed, an empty log would say nothing about the missing model.
  mounts.open = true;
  int compose = 0;
  ScopedEvent on_compose{GlobalEventSystem::Bind(OtherEventType::EQUIP_COMPOSE, [&] { ++compose; })};
  EquipmentCtrl ctrl;  // made before the model, as at start-up
  EXPECT_THROW(EquipmentCtrl again, SingletonTwice);
  EXPECT_TRUE(LogHas("[EquipmentCtrl]:Attempt to create singleton twice!"));
  EXPECT_EQ(EquipmentCtrl::Instance, &ctrl);

  // From here each source the controller listens to is triggered once or more: role attributes,
  // the other attributes, worn pieces, the bag, a decompose reply and key input.
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 5);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 100);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL, 2);
  equip().ChangeDataInGrid(Rec(kBracelet, 1, 0, 7));
  ctrl.OnBagChange(ITEM_CHANGE_TYPE::LIST, kSoulItem, 0, 1, 0);
  ctrl.OnDecomposeReply(1);
  ctrl.OnOnKeyInputEquipmentCtrl();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(compose, 0);
  // One line for all the calls above together: the notice is given once per controller, not once
  // per reaction.
  EXPECT_EQ(LogCount("before the workshop model exists"), 1u);
}

// ---------------------------------------------------------------------------------- controller

class WorkshopCtrl : public EquipmentHost {
 protected:
  WorkshopCtrl() {
    // The model has to exist before any reaction runs, since without it the reactions return early
    // and the recorders would stay empty.
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    // After the controller: the recorders take the two counters over from the model's.
    reminds().RegisterCheckRemind([this](const std::string& n) { return ++recounts[n], 0; }, RemindName::EquipmentSoul);
    // The comma expression counts the call under the reminder's name and then returns 0, so the
    // reminder itself reports nothing to show.
    reminds().RegisterCheckRemind([this](const std::string& n) { return ++recounts[n], 0; }, RemindName::EquipmentRebuild);
    // After the controller: the rebirth recorder takes the name over from the controller's window.
    for (const char* name : {ViewName::LunHui, ViewName::GodEquip, ViewName::Mounts, ViewName::WingNew,
                             ViewName::GragonSoulDecomposeView, ViewName::Military, ViewName::RuneDecomposeView,
                             ViewName::PetsView})
      screens_.push_back(std::make_unique<RecordingView>(name, log));
    // Registered last, so flushes aimed at the workshop window land in the log instead of in the
    // controller's real view.
    workshop_ = std::make_unique<RecordingView>(ViewName::Equipment, log);  // in place of the controller's window
  }
  // The controller goes first, while the model and the recorders it may still reach are alive.
  // Resetting is harmless when a test has already destroyed the controller itself.
  ~WorkshopCtrl() override {
    ctrl_.reset();
    model_.reset();
  }
  RecordingView& Screen(const char* name) {
    for (auto& s : screens_)
      if (s->GetViewName() == name) return *s;
    // An unknown name stops the test at once. This also happens for a screen that a test has
    // removed from the list.
    throw std::logic_error(name);
  }
  // The flushes of the workshop window since the last call.
  std::vector<std::pair<int, std::string>> TakeWorkshop() {
    std::vector<std::pair<int, std::string>> out;
    // Flushes of other screens are left out here and then dropped by the clear, so a test that
    // needs them has to read log directly.
    for (const auto& [view, tab, key] : log)
      if (view == ViewName::Equipment) out.emplace_back(tab, key);
    // Emptying the log makes each call report just what happened since the previous one, which
    // lets a loop compare case by case.
    log.clear();
    return out;
  }

  // The recorders write here, so it stands before them: members are destroyed in reverse order and
  // the log outlives them.
  std::vector<FlushEntry> log;
  // Kept apart from screens_ so that a test can drop this recorder alone and put the real window
  // in its place.
  std::unique_ptr<RecordingView> workshop_;
  std::map<std::string, int> recounts;
  std::vector<std::unique_ptr<RecordingView>> screens_;
  // Declared before the controller, so even without the explicit resets it would be destroyed
  // after it.
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

using Flushes = std::vector<std::pair<int, std::string>>;

// Three flushes follow any bag change. A soul item adds a fourth for the soul tab and one soul
// recount; an id without config or no id at all counts as not a soul.
TEST_F(WorkshopCtrl, BagChangesFlushTheirTabsAndOnlyASoulTouchesTheSoulTab) {
  const Flushes common = {{TabIndex::equipment_compose, "all"},
                          {TabIndex::equipment_wraithstone, "all"},
                          {TabIndex::equipment_washstone, "wash_bag_change"}};
  Flushes soul = common;
  soul.emplace_back(TabIndex::equipment_soul, "soul_bag_change");
  struct Case {
    const char* what;
    // Empty when the change concerns the whole list and so names no single item.
    std::optional<int> item_id;
    Flushes flushes;
    int soul_recounts;
  } cases[] = {
      {"a soul item", kSoulItem, soul, 1},
      {"an ordinary item", 561, common, 0},
      {"an item without config", 4444, common, 0},
      {"a whole list without an item id", std::nullopt, common, 0},
  };
  for (const Case& c : cases) {
    recounts.clear();
    ctrl_->OnBagChange(ITEM_CHANGE_TYPE::LIST, c.item_id, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(TakeWorkshop(), c.flushes) << c.what;
    // Reading a missing name through the brackets creates it with 0, so a counter that was never
    // called compares equal to 0.
    EXPECT_EQ(recounts[RemindName::EquipmentSoul], c.soul_recounts) << c.what;
  }
  // The bag's own notification reaches the reaction on the next frame.
  items().AddOneItem(Rec(kSoulItem, 1, 0, 900));
  // The bag gathers its changes and reports them on the next frame; without this step the log
  // would still be empty.
  Step(kFrameSeconds);
  EXPECT_EQ(TakeWorkshop(), soul);
}

// No Step is needed here: unlike the bag, the worn list notifies within the call itself.
TEST_F(WorkshopCtrl, WornChangesFlushThreeTabLessIndexes) {
  equip().ChangeDataInGrid(Rec(kBracelet, 1, 0, 7));
  EXPECT_EQ(TakeWorkshop(), (Flushes{{TabIndex::equipment_compose, "all"},
                                     {TabIndex::equipment_appraisal, "equipment_change"},
                                     {TabIndex::equipment_washstone, "all"}}));
}

TEST_F(WorkshopCtrl, RoleAttributesFlushTheirTabsAndTheLevelFiresComposeOnce) {
  int compose = 0;
  ScopedEvent on_compose{GlobalEventSystem::Bind(OtherEventType::EQUIP_COMPOSE, [&] { ++compose; })};
  struct Case {
    const char* what;
    OBJ_ATTR key;
    Flushes flushes;
    int compose;
  } cases[] = {
      {"coin", OBJ_ATTR::ACTOR_COIN, {{TabIndex::equipment_qianghua, "all"}}, 0},
      {"bind coin", OBJ_ATTR::ACTOR_BIND_COIN, {{TabIndex::equipment_qianghua, "all"}}, 0},
      {"level, no window open", OBJ_ATTR::CREATURE_LEVEL, {}, 1},
      {"appearance word", OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL, {{TabIndex::equipment_yuling, "all"}}, 0},
      {"another key", OBJ_ATTR::ACTOR_SEX, {}, 0},
  };
  // Incremented before each use, so the cases set 11 to 15. Each is a new number, so no case
  // depends on writing a value the role might already hold.
  int64_t v = 10;
  for (const Case& c : cases) {
    // Reset per case, so the expected number is what this one attribute fired and not a running
    // total.
    compose = 0;
    role().SetAttr(c.key, ++v);
    EXPECT_EQ(TakeWorkshop(), c.flushes) << c.what;
    EXPECT_EQ(compose, c.compose) << c.what;
  }
}

// The one-shot effects played on a window's root.
int Effects(const XuiBaseView& view) {
  // An effect is recognised as an animated sprite directly under the root with z-order 9999; other
  // children are not counted. A window that is not built has no root and gives 0.
  int n = 0;
  if (Node* root = view.GetRootNode())
    for (const auto& child : root->getChildren())
      if (dynamic_cast<AnimateSprite*>(child.get()) && child->getLocalZOrder() == 9999) ++n;
  return n;
}

// The recount total is never cleared in this test, so it runs on through both halves: chips 1,
// level 2, then chips 3 and level 4 on the built window.
TEST_F(WorkshopCtrl, RebuildChangesResortFlushRecountAndTheLevelPlaysOnABuiltWindow) {
  const Flushes rebuild = {{TabIndex::equipment_rebuild, "all"}};
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP, 3);
  EXPECT_EQ(TakeWorkshop(), rebuild);
  EXPECT_EQ(recounts[RemindName::EquipmentRebuild], 1);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL, 1);  // not built yet: no effect, no error
  EXPECT_EQ(TakeWorkshop(), rebuild);
  EXPECT_EQ(recounts[RemindName::EquipmentRebuild], 2);
  EXPECT_FALSE(LogHas("PlayUiEffect"));

  // The controller's own window, built: the level plays the effect on it, the chips do not.
  workshop_.reset();
  EquipmentView& view = *ctrl_->GetView();
  // The recorder had taken the name, so the controller's view has to be registered again before
  // the reactions can find it.
  ViewManager::Instance->RegisterView(&view, ViewName::Equipment);
  EXPECT_EQ(Effects(view), 0);
  // With asynchronous loading off, the root exists as soon as Open returns, which the assertion
  // below relies on.
  view.is_async_load = false;
  view.Open();
  ASSERT_NE(view.GetRootNode(), nullptr);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP, 4);
  EXPECT_EQ(Effects(view), 0) << "chips play nothing";
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL, 2);
  EXPECT_EQ(Effects(view), 1);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG, 1);  // another key
  // Still 4: the unrelated attribute just above must not cause a recount.
  EXPECT_EQ(recounts[RemindName::EquipmentRebuild], 4);
  EXPECT_FALSE(LogHas("PlayUiEffect"));
}

// The screens are opened as pets, rebirth, mounts but flushed as rebirth, mounts, pets: the order
// is the controller's own, not that of opening. The five closed screens get nothing.
TEST_F(WorkshopCtrl, DecomposeRefreshesWalkOnlyOpenScreensInOrder) {
  Screen(ViewName::PetsView).open = true;
  Screen(ViewName::LunHui).open = true;
  Screen(ViewName::Mounts).open = true;
  ctrl_->OnInputEquipmentCtrl(Rec(11011, 1, 0, 5));
  EXPECT_EQ(log, (std::vector<FlushEntry>{{ViewName::LunHui, TabIndex::equipment_lunhui_ronglian, "all"},
                                          {ViewName::Mounts, TabIndex::mounts_decompose_view, "all"},
                                          {ViewName::PetsView, TabIndex::pets_fenjie_view, "all"}}));
  log.clear();
  ctrl_->OnOutputEquipmentCtrl(Rec(11011, 1, 0, 5));
  ctrl_->OnOnKeyInputEquipmentCtrl();
  // Two reactions times three open screens.
  EXPECT_EQ(log.size(), 6u);
  // An unregistered screen name is skipped like a closed one.
  screens_.erase(screens_.begin());  // the rebirth window goes
  log.clear();
  ctrl_->OnInputEquipmentCtrl(Rec(11011, 1, 0, 5));
  // Mounts and pets remain; the walk goes on past the missing rebirth window instead of ending
  // there.
  EXPECT_EQ(log.size(), 2u);
}

// Just a positive reply counts as a result; 0 and -1 leave the screens alone. Mounts have a
// strengthen page and get two flushes, while the military window gets one for its decompose page.
TEST_F(WorkshopCtrl, ADecomposeReplyAlsoRedrawsTheStrengthenPagesAfterTheirDecomposePages) {
  Screen(ViewName::Mounts).open = true;
  Screen(ViewName::Military).open = true;
  ctrl_->OnDecomposeReply(0);
  ctrl_->OnDecomposeReply(-1);
  EXPECT_TRUE(log.empty());
  ctrl_->OnDecomposeReply(1);
  EXPECT_EQ(log, (std::vector<FlushEntry>{{ViewName::Mounts, TabIndex::mounts_decompose_view, "all"},
                                          {ViewName::Mounts, TabIndex::mounts_qianghua_view, "flsuh_qianghua"},
                                          {ViewName::Military, TabIndex::military_decompose, "all"}}));
  log.clear();
  Screen(ViewName::WingNew).open = true;
  ctrl_->OnDecomposeReply(2);
  // Mounts take entries 0 and 1, so the wings, which come between mounts and military, start at 2.
  EXPECT_EQ(log[2], (FlushEntry{ViewName::WingNew, TabIndex::wing_decompose_view, "all"}));
  EXPECT_EQ(log[3], (FlushEntry{ViewName::WingNew, TabIndex::wing_qianghua_view, "flsuh_qianghua"}));
}

// The two wash calls flush the same tab with the same key and still appear twice, since flushes
// are recorded one by one and not merged.
TEST_F(WorkshopCtrl, OtherFeaturesFlushTheirTabs) {
  ctrl_->FluseEquipView();
  ctrl_->FluseFeiShengUpgradeFaild();
  ctrl_->SetWashChangeEquip(Rec(11011, 1, 0, 5));
  ctrl_->SetWashChangeEquipWearOff(Rec(11011, 1, 0, 5), ViewValue());
  EXPECT_EQ(TakeWorkshop(), (Flushes{{TabIndex::equipment_wraithstone, "UpdateEquipView"},
                                     {TabIndex::equipment_qianghua, "feisheng_fail"},
                                     {TabIndex::equipment_wash_change, "all"},
                                     {TabIndex::equipment_wash_change, "all"}}));
  EXPECT_NE(ctrl_->GetAppraisalEquipAffirmAlert(), nullptr);
}

TEST_F(WorkshopCtrl, TheDestructorUndoesEveryBinding) {
  // Counted while the controller is alive. It holds one listener on each list, so each count must
  // fall by exactly one; a larger drop would mean it removed someone else's.
  const size_t bag_listeners = items().DataChangeCallbackCount();
  const size_t worn_listeners = equip().DataChangeCallbackCount();
  ctrl_.reset();
  EXPECT_EQ(items().DataChangeCallbackCount(), bag_listeners - 1);
  EXPECT_EQ(equip().DataChangeCallbackCount(), worn_listeners - 1);
  int compose = 0;
  ScopedEvent on_compose{GlobalEventSystem::Bind(OtherEventType::EQUIP_COMPOSE, [&] { ++compose; })};
  // The same triggers as in the tests above, now with the model alive but no controller. Anything
  // recorded would come from a binding left behind.
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 50);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL, 5);
  equip().ChangeDataInGrid(Rec(kBracelet, 1, 0, 7));
  items().AddOneItem(Rec(kSoulItem, 1, 0, 901));
  // The bag reports on the next frame, so the checks below mean something for it only after this
  // step.
  Step(kFrameSeconds);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(compose, 0);
  // The counting callbacks are still registered and add a name when first called, so an empty map
  // shows that neither recount was asked for.
  EXPECT_TRUE(recounts.empty());
}

}  // namespace
