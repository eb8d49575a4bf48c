// The collection model over the host's small tables and the controller's handlers, routing,
// reminders, activation show and requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_host.h"
#include "platform/host/animate_sprite.h"
#include "platform/host/game_scene.h"
#include "runtime/remind/remind_manager.h"

namespace {

using CollectionModel = CollectionHost;

// The logged line says that PlayUiEffect failed because the window is not open yet. Counting it
// shows how many effects were requested while no window could play them.
constexpr const char* kNotLoaded = "PlayUiEffect 失败，界面还没有打开";

// The one-loop sprites of a sheet at a place in the render group above every window.
int UiUpEffects(const std::string& sheet, Vec2 at) {
  // Position is compared exactly, and children that are not animated sprites are passed over.
  int n = 0;
  for (const auto& child : GameScene::Instance->GetRenderGroup(GRQ_UI_UP)->getChildren())
    if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->GetSheet() == sheet && s->getPosition() == at) ++n;
  return n;
}

// Reduces the skill rows to level and top flag, in list order: first the current level, then the
// next one.
std::vector<std::pair<int, bool>> Rows(const CollectionData& d) {
  std::vector<std::pair<int, bool>> out;
  for (const CollectSuitSkillRow& r : d.GetAttrList()) out.emplace_back(r.level, r.isMaxLevel);
  return out;
}

TEST_F(CollectionModel, SuitRefreshStatesAndTheActivationShow) {
  // The stage is 1136 x 640, so the centre is (568, 320).
  const Vec2 centre(1136 / 2.0f, 640 / 2.0f);
  const std::string sheet = "res/effect_ui/4008.png";
  // A full suit at the first refresh after start is the state, not a completion.
  Wear({1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(data().GetCollectActStatus(), CollectionData::ActStatus::ACTED);
  EXPECT_EQ(UiUpEffects(sheet, centre), 0);
  EXPECT_FALSE(view().IsOpen());
  // One piece off, then back on: the eighth piece after seven is celebrated.
  TakeOff(8);
  EXPECT_EQ(data().GetCollectActStatus(), CollectionData::ActStatus::NOT_ACT);
  EXPECT_EQ(data().GetCollectBagCount(), 7);
  // Another window is opened first so that the closing of windows by the show can be observed.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipmentCompose));
  PutOn(8, 1);
  EXPECT_EQ(data().GetCollectActStatus(), CollectionData::ActStatus::ACTED) << "the show ends in ACTED";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::EquipmentCompose)) << "every window closed";
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CollectionView));
  // The window counts as open before its tab has loaded, so the effect is looked for only after
  // the wait.
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::collect_base_view); }, 5));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::collect_base_view);
  EXPECT_EQ(UiUpEffects(sheet, centre), 1) << "4008 once at the stage's centre above every window";
  // A piece changed for another while the suit stays complete plays nothing more.
  PutOn(3, 2);
  EXPECT_EQ(data().GetCollectActStatus(), CollectionData::ActStatus::ACTED);
  // At most one, not exactly one: the first sprite plays a single loop and may have ended by now,
  // but a second must not appear.
  EXPECT_LE(UiUpEffects(sheet, centre), 1);
}

TEST_F(CollectionModel, TheEighthPieceAsTheFirstChangeIsNotCelebrated) {
  // The slots are empty until the first refresh, so seven worn before it count as none.
  std::map<int, ItemRecord> worn;
  for (int s = 1; s <= 7; ++s) {
    ItemRecord r;
    r.item_id = kPiece(1, s);
    r.series = 100 + s;
    // Slots count from 1 and the equipment grid from itCollectionWeaponPos, hence the - 1. The
    // piece at slot 1 has id 61000 + 100 + 1 = 61101.
    worn[EquipIndex::itCollectionWeaponPos + s - 1] = r;
  }
  // Fills the grid without a bag change, unlike Wear, so the collection model has not looked at it
  // yet. The PutOn below brings the first refresh, which goes from no pieces to eight rather than
  // from seven to eight.
  equip().SetDataList(worn);
  Step(0);
  PutOn(8, 1);
  EXPECT_EQ(data().GetCollectActStatus(), CollectionData::ActStatus::ACTED);
  EXPECT_FALSE(view().IsOpen());
}

TEST_F(CollectionModel, SuitSkillRowsFollowTheLowestLevel) {
  struct Case {
    std::vector<int> levels;
    std::vector<std::pair<int, bool>> rows;
  } cases[] = {
      {{3, 3, 4, 5, 3, 6, 3, 0}, {{0, false}, {1, false}}},            // seven pieces
      {{3, 3, 4, 5, 3, 6, 3, 3}, {{3, false}, {4, false}}},            // the lowest of eight
      {{10, 10, 10, 10, 10, 10, 10, 10}, {{10, false}, {11, true}}},   // ten rows: row 2 past the top
  };
  for (const Case& c : cases) {
    Wear(c.levels);
    EXPECT_EQ(Rows(data()), c.rows);
  }
  // Reads the state left by the last row of the loop, eight pieces of level 10, so it has to stay
  // ahead of the next Wear.
  EXPECT_EQ(data().GetActSuitLevel(), (std::vector<int>(8, 10)));
  // Level 3: condVal 300 / 100 and the last type-4 result of the last entry's first act, / 100.
  EXPECT_EQ(data().GetCollectionSkillParam(3), std::make_pair(3.0, 9.0));
  // Levels 0 and 11 lie just outside the ten suit rows and give zeros.
  EXPECT_EQ(data().GetCollectionSkillParam(0), std::make_pair(0.0, 0.0));
  EXPECT_EQ(data().GetCollectionSkillParam(11), std::make_pair(0.0, 0.0));
  Wear({3, 3, 4, 5, 3, 6, 3, 3});
  // Index 1 is the row of the next level, 4: condVal 400 / 100 = 4 and 300 x 4 / 100 = 12.
  EXPECT_DOUBLE_EQ(data().GetAttrList()[1].percent, 4.0);
  EXPECT_DOUBLE_EQ(data().GetAttrList()[1].value, 12.0);
  // Suit ids start at 234 for level 1, so 236 is level 3. Id 300 has no suit row and gives level
  // 0.
  data().SetMaxSuitIndex(236);
  EXPECT_EQ(data().GetWearMaxLevel(), 3);
  data().SetMaxSuitIndex(300);
  EXPECT_EQ(data().GetWearMaxLevel(), 0);
  // Eight pieces of levels 3 (six of them), 4, 5, 6: life 10 x level each.
  const AttrListF total = data().GetCollectEquipTotalAttr();
  ASSERT_EQ(total.size(), 1u);
  // The pieces' equal attributes are merged into one entry: five pieces of level 3 and one each of
  // 4, 5 and 6 make 10 x 30 = 300.
  EXPECT_DOUBLE_EQ(total[0].value, 10 * (3 * 5 + 4 + 5 + 6));
}

TEST_F(CollectionModel, APieceWithoutASuitRowCountsAsLevelZero) {
  // Takes the installed tables, adds one item and installs them again, so the host's other rows
  // stay in place. The new item gets no suit row.
  BagHost::Tables t = BagHost::Current();
  ItemConfigRecord odd = Row(69001, ItemType::itCollectionEquip, "无套装", 3);
  odd.nGodDemonType = 8;
  t.items[odd.id] = odd;
  BagHost::InstallTables(std::move(t));
  Wear({5, 5, 5, 5, 5, 5, 5, 0});
  ItemRecord r;
  r.item_id = 69001;
  r.series = 77;
  // Goes into the slot that Wear left empty. The grid change alone is followed by a bag notice for
  // the same item, as when a piece leaves the bag to be worn.
  equip().ChangeDataInGrid(r, EquipIndex::itCollectionShoesPos);
  items().NoticeItemChange(ITEM_CHANGE_TYPE::DEL, 69001);
  Step(0);
  Step(0);
  EXPECT_EQ(data().GetCollectSuitList().back().suitId, std::nullopt);
  // Eight slots are filled, but the piece without a suit counts as 0 and is therefore the lowest,
  // so the seven of level 5 give no suit level.
  EXPECT_EQ(Rows(data()), (std::vector<std::pair<int, bool>>{{0, false}, {1, false}}));
}

TEST_F(CollectionModel, DragonSoulRisesPlayTheirEffectsAfterTheFirstInfo) {
  ClearLog();
  // Soul 2 arrives at 3, soul 5 at 1 and soul 6 at 10. With nothing earlier to compare with, none
  // of these counts as a rise.
  Inject(SCGragonSoulInfo{{0, 3, 0, 0, 1, 10}});
  EXPECT_EQ(LogCount(kNotLoaded), 0u) << "the first info is the state";
  EXPECT_EQ(data().GetActGragonSoulIndex(), std::nullopt);
  // Souls 2 and 5 rise with the window not loaded: two effects asked (not played), act index 5.
  Inject(SCGragonSoulInfo{{0, 4, 0, 0, 2, 10}});
  EXPECT_EQ(LogCount(kNotLoaded), 2u);
  // Both souls rose in one message; the index keeps the later of them in soul order.
  EXPECT_EQ(data().GetActGragonSoulIndex(), 5);
  // On the loaded window: 0 -> 1 plays 901, 3 -> 4 plays 1000, at (450, 450).
  Open();
  Inject(SCGragonSoulInfo{{1, 4, 0, 0, 2, 10}});
  EXPECT_EQ(data().GetActGragonSoulIndex(), 1);
  const GragonSoulRow* top = data().GetSortGragonSoulData(6);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->isMaxLevel);
  EXPECT_EQ(top->consume, std::nullopt);
  const GragonSoulRow* two = data().GetSortGragonSoulData(2);
  ASSERT_NE(two, nullptr);
  ASSERT_TRUE(two->consume);
  // Soul 2 is at level 4, so its next step, 5, costs 50 x (5 - 1) = 200 of material 5307 + 2 - 1 =
  // 5308.
  EXPECT_EQ(two->consume->id, 5308);
  EXPECT_EQ(two->consume->count, 200) << "step 5 of soul 2";
  EXPECT_TRUE(data().GetSortGragonSoulData(3)->attr.empty()) << "level 0 has no attributes";
  // fristAttr is filled even at level 0, where attr is empty.
  EXPECT_EQ(data().GetSortGragonSoulData(3)->fristAttr.size(), 1u);
  // Souls 3 and 4 are still at 0, and one inactive soul is enough to keep the suit at 0.
  EXPECT_EQ(data().GetGragonSoulSuitLevel(), 0);
  // The reminder: soul 6 at its top never counts; soul 3's activation item does.
  SetBag({{5312, 9999}});
  EXPECT_EQ(data().GetGragonSoulItemRemindNum(6), 0);
  EXPECT_EQ(data().GetGragonSoulRemindNum(), 0);
  SetBag({{5303, 1}});
  EXPECT_EQ(data().GetGragonSoulItemRemindNum(3), 1);
  EXPECT_EQ(data().GetGragonSoulRemindNum(), 1);
}

TEST_F(CollectionModel, DragonSoulRiseEffectsOnTheLoadedWindow) {
  // The first info only sets the starting levels, so it must come before the cases or their first
  // row would not count as a rise.
  Inject(SCGragonSoulInfo{{0, 3, 0, 0, 0, 0}});
  Open();
  struct Case {
    std::vector<int32_t> levels;
    const char* sheet;
  } cases[] = {{{1, 3, 0, 0, 0, 0}, "res/effect_ui/901.png"}, {{1, 4, 0, 0, 0, 0}, "res/effect_ui/1000.png"}};
  // The second row keeps soul 1 at 1, so only soul 2's step from 3 to 4 plays there. An activation
  // and a later step use different sheets.
  for (const Case& c : cases) {
    Inject(SCGragonSoulInfo{c.levels});
    AnimateSprite* eff = nullptr;
    // Takes the last match without stopping at the first, as the effect of the row before may
    // still be a child of the window.
    for (const auto& child : view().GetRootNode()->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->getLocalZOrder() == 9999) eff = s;
    ASSERT_NE(eff, nullptr);
    EXPECT_EQ(eff->GetSheet(), c.sheet);
    EXPECT_EQ(eff->getPosition(), Vec2(450, 450));
  }
}

TEST_F(CollectionModel, DragonSoulLookupsAndShop) {
  // Soul items run from 5301 to 5306 for souls 1 to 6. 5307 is already the first material and
  // gives 0, meaning no soul.
  EXPECT_EQ(CollectionData::GetGragonSoulIndexByItemID(5306), 6);
  EXPECT_EQ(CollectionData::GetGragonSoulIndexByItemID(5307), 0);
  EXPECT_EQ(CollectionData::GetGragonSoulItemIDByIndex(2), 5302);
  EXPECT_EQ(CollectionData::GetGragonSoulEffectIndex(5302), 2) << "a function item the table lists";
  // Only the type of 5302 is changed, its id stays, which shows that the effect lookup checks the
  // item's type as well as its number.
  BagHost::Tables t = BagHost::Current();
  t.items[5302].type = ItemType::itCollectionEquip;
  BagHost::InstallTables(std::move(t));
  EXPECT_EQ(CollectionData::GetGragonSoulEffectIndex(5302), 0) << "another item type";
  EXPECT_EQ(CollectionData::GetGragonSoulResId(0), 0);
  EXPECT_EQ(CollectionData::GetGragonSoulResId(2), 801) << "male";
  EXPECT_TRUE(CollectionData::IsGragonSoulMaterials(5310));
  EXPECT_FALSE(CollectionData::IsGragonSoulMaterials(5301));

  // A status without position 3: no exchanges there, all of maxCount left.
  SetBag({{5309, 40}});
  Inject(SCGrangonSoulExchange{{1, 2}});
  const auto& shop = data().GetSortExchangeData();
  ASSERT_EQ(shop.size(), 3u);
  // Positions 1 and 2 were exchanged once and twice. With a limit of 2 each, 1 and 0 remain, and
  // untouched position 3 keeps its full 2.
  EXPECT_EQ(shop.at(1).leftNum, 1);
  EXPECT_EQ(shop.at(2).leftNum, 0);
  EXPECT_EQ(shop.at(3).exchangeNum, 0);
  EXPECT_EQ(shop.at(3).leftNum, 2);
  ASSERT_EQ(data().GetExchMaterialData().size(), 2u);
  EXPECT_EQ(data().GetExchMaterialData()[0].count, 40);
  // A material that is not in the bag keeps its row with count 0 instead of dropping out of the
  // list.
  EXPECT_EQ(data().GetExchMaterialData()[1].count, 0);

  // The extra skill line: the last matching row; a profession without a row shows 0.
  EXPECT_EQ(data().GetExtraSkillAttr(2).value_str, Language::Instance->Format("Collection", "GragonSoulSkillDesc", 7.0));
  EXPECT_EQ(data().GetExtraSkillAttr(2).type_str, Language::Instance->Text("Collection", "GragonSoulJob1"));
  // Only the profession changes here; the skill line must still be produced, with 0 as its value.
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 3);
  EXPECT_EQ(data().GetExtraSkillAttr(2).value_str, Language::Instance->Format("Collection", "GragonSoulSkillDesc", 0.0));
}

TEST_F(CollectionModel, AppearanceAndExchangeMessagesReachTheirModels) {
  Inject(SCGrangonSoulAppearInfo{{1, 0}});
  // The appearance list is kept by the equipment model, not by the collection model.
  EXPECT_EQ(equip().GetCurUserMondelType(), (std::vector<int32_t>{1, 0}));
  flushes().clear();
  Inject(SCEquipCollectionInfo{});
  Inject(SCGragonSoulInfo{{1, 2, 3, 4, 5, 6, 7, 8}});
  EXPECT_EQ(data().GetSortGragonSoulList().size(), 6u) << "entries past the six souls are not read";
}

TEST_F(CollectionModel, IdentifyTreasureLookups) {
  // An id that no treasure lists falls back to treasure 1, position 1, so the result alone does
  // not show that the lookup failed.
  EXPECT_EQ(CollectionData::GetTreasureIndexByItemID(99999), std::make_pair(1, 1));
  EXPECT_EQ(CollectionData::GetTreasureIndexByItemID(kShared), std::make_pair(3, 6)) << "the higher treasure";
  EXPECT_EQ(CollectionData::GetTreasureIndexByItemID(kTreasureItem(2, 3)), std::make_pair(2, 3));
  EXPECT_EQ(CollectionData::GetTreasureItemIDByIndex(2, 3), kTreasureItem(2, 3));
  EXPECT_EQ(CollectionData::GetTreasurePosMaxLevel(1, 1), 5);
  // The table has three treasures, so a fourth has top level 0.
  EXPECT_EQ(CollectionData::GetTreasurePosMaxLevel(4, 1), 0);
  EXPECT_EQ(CollectionData::GetTreasureConsume(1, 2).count, 1) << "level 1 when none is given";
  EXPECT_EQ(CollectionData::GetTreasureConsume(1, 2, 6).id, 0) << "past the top: an empty record";
  EXPECT_EQ(CollectionData::GetTreasureModelID(2), 4102);

  struct Case {
    int level;
    std::optional<int> cur, next;
  } cases[] = {{0, std::nullopt, 2}, {1, std::nullopt, std::nullopt}, {5, 4, 6}, {7, 6, std::nullopt}, {4, 4, 6}};
  for (const Case& c : cases) {
    auto [cur, next] = data().GetSuitConfigData(c.level);
    EXPECT_EQ(cur ? std::optional<int>(cur->nSuitLevel) : std::nullopt, c.cur) << c.level;
    EXPECT_EQ(next ? std::optional<int>(next->nSuitLevel) : std::nullopt, c.next) << c.level;
  }
}

TEST_F(CollectionModel, TreasureInfoRowsRemindersAndEffects) {
  SCIdentifyTreasureInfo info;
  info.nModelIndex = 2;
  // Treasure 1 gets the levels 5, 0, 2, 1, 1, 1 at its six positions. The other treasures send one
  // position each, so their remaining positions have no record.
  info.tTreasureLevelList = {{{5}, {0}, {2}, {1}, {1}, {1}}, {{0}}, {{3}}, {{9}}};  // a fourth treasure the table lacks
  Inject(info);
  EXPECT_EQ(data().GetTreasureModelIndex(), 2);
  EXPECT_TRUE(data().GetTreasureData(1)[0].isMaxLevel);
  EXPECT_FALSE(data().GetTreasureData(1)[1].isMaxLevel);
  EXPECT_EQ(data().GetTreasureLevelByIndex(4, 1).level, 9) << "stored though no row draws it";
  // The lowest position decides, and position 2 is at 0.
  EXPECT_EQ(data().GetTreasureSuitLevel(), 0);
  // Counts positions at the given level or above: 5, 2, 1, 1 and 1 qualify, the 0 does not.
  EXPECT_EQ(data().GetSuitNumByLevel(1), 5);
  EXPECT_EQ(data().GetTreasureSuitLevelList().front().level, 0);
  EXPECT_EQ(data().GetBagTreasureAttr(1, 2, false).front().value, 10 + 2) << "level 0 shows level 1";
  // The value is 10 x level + position. Position 3 is at level 2, giving 23; with the flag set the
  // level 1 value, 13, is returned instead.
  EXPECT_EQ(data().GetBagTreasureAttr(1, 3, false).front().value, 20 + 3);
  EXPECT_EQ(data().GetBagTreasureAttr(1, 3, true).front().value, 10 + 3);
  EXPECT_TRUE(data().GetBagTreasureAttr(2, 4, false).empty()) << "no record";

  // IdentifyTreasure1 counts treasure 1 alone.
  RemindManager& rm = reminds();
  SetBag({{kTreasureItem(2, 1), 5}});
  // The info is sent again after each bag change so that the reminder is counted against the new
  // contents.
  Inject(info);
  EXPECT_EQ(rm.GetRemind(RemindName::IdentifyTreasure1), 0) << "treasure 2's item";
  // Treasure 2's position 1 is at 0 and its first level costs one item, so the five held are
  // enough.
  EXPECT_EQ(data().GetTreasureRemindNum(2), 1);
  SetBag({{kTreasureItem(1, 1), 99}});
  Inject(info);
  EXPECT_EQ(rm.GetRemind(RemindName::IdentifyTreasure1), 0) << "position 1 is at its top";
  SetBag({{kTreasureItem(1, 2), 1}});
  Inject(info);
  // Position 2 is at level 0 and needs 1 x item 2712, which the bag now holds exactly.
  EXPECT_EQ(rm.GetRemind(RemindName::IdentifyTreasure1), 1);
  EXPECT_EQ(data().GetTreasurePosRemindNum(1, 2), 1);
  EXPECT_EQ(data().GetTreasurePosRemindNum(1, 1), 0) << "an empty consume";

  // A rise plays its effect (asked of the unloaded window here).
  ClearLog();
  // Two positions rise, 0 to 1 and 2 to 3, while the rest keep their levels, so exactly two
  // effects are requested.
  info.tTreasureLevelList[0][1].level = 1;
  info.tTreasureLevelList[0][2].level = 3;
  Inject(info);
  EXPECT_EQ(LogCount(kNotLoaded), 2u);
}

TEST_F(CollectionModel, BagChangesRouteByItemKind) {
  Inject(SCGragonSoulInfo{{0, 0, 0, 0, 0, 0}});
  RemindManager& rm = reminds();
  SetBag({{5301, 1}});
  Step(0);
  Step(0);
  EXPECT_EQ(rm.GetRemind(RemindName::GragonSoulView), 0) << "a soul item is no material: not recounted";
  // No 5307 is in the bag; the notice only triggers the recount, which then finds the 5301 put
  // there earlier and needed to activate soul 1.
  items().NoticeItemChange(ITEM_CHANGE_TYPE::ADD, 5307);
  Step(0);
  Step(0);
  EXPECT_EQ(rm.GetRemind(RemindName::GragonSoulView), 1) << "a material's change recounts";
  // The full list only redraws the suit tab: the slots stay as the last refresh left them.
  Wear({2, 2, 2, 2, 2, 2, 2, 2});
  // Empties the grid behind the model's back. Had the LIST notice refreshed the slots, the count
  // below would be 0 instead of 8.
  equip().SetDataList({});
  items().NoticeItemChange(ITEM_CHANGE_TYPE::LIST);
  Step(0);
  Step(0);
  EXPECT_EQ(data().GetCollectBagCount(), 8);
  // A reminder name the controller does not handle counts as 0.
  EXPECT_EQ(ctrl().GetRemindNum("Other"), 0);
}

TEST_F(CollectionModel, RequestsCarryTheirFields) {
  ClearSent();
  CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::UPGRADE, 3);
  CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::APPREARANCE, 2, true);
  CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::EXCHANGE_INFO);
  CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::EXCHANGE, 5);
  CollectionCtrl::SendCSReqIdentifyTreasure(CollectionData::Tr_OpType::INFO);
  CollectionCtrl::SendCSReqIdentifyTreasure(CollectionData::Tr_OpType::UPGRADE, 2, 4);
  CollectionCtrl::SendCSReqIdentifyTreasure(CollectionData::Tr_OpType::CARRY, 3);
  ArtifactCtrl::SendArtifactReq(1, 2);
  ArtifactCtrl::SendArtifactReq(2, 1);
  ArtifactCtrl::ReqSgFaBaoUpLevel(3, 1);
  Step(0);
  const auto souls = Sent<CSGragonSoulReq>();
  ASSERT_EQ(souls.size(), 4u);
  struct Soul {
    int type, index;
    bool show;
  } want_souls[] = {{1, 3, false}, {2, 2, true}, {3, 0, false}, {4, 5, false}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(souls[i].nType, want_souls[i].type) << i;
    EXPECT_EQ(souls[i].nIndex, want_souls[i].index) << i;
    EXPECT_EQ(souls[i].bIsShow, want_souls[i].show) << i;
  }
  const auto tr = Sent<CSReqIdentifyTreasure>();
  ASSERT_EQ(tr.size(), 3u);
  // The same holds here: INFO sends zeros for both parameters, and CARRY, given only the treasure,
  // sends 0 as the second.
  EXPECT_EQ(std::make_tuple(tr[0].nType, tr[0].nParam1, tr[0].nParam2), std::make_tuple(0, 0, 0));
  EXPECT_EQ(std::make_tuple(tr[1].nType, tr[1].nParam1, tr[1].nParam2), std::make_tuple(1, 2, 4));
  EXPECT_EQ(std::make_tuple(tr[2].nType, tr[2].nParam1, tr[2].nParam2), std::make_tuple(2, 3, 0));
  const auto art = Sent<CSArtifactReq>();
  ASSERT_EQ(art.size(), 2u);
  EXPECT_EQ(std::make_pair(art[0].onType, art[0].index), std::make_pair(1, 2));
  EXPECT_EQ(std::make_pair(art[1].onType, art[1].index), std::make_pair(2, 1));
  // The level-up travels in a message of its own, which is why only two CSArtifactReq were counted
  // above.
  const auto fb = Sent<CSSgFaBaoReq>();
  ASSERT_EQ(fb.size(), 1u);
  EXPECT_EQ(std::make_pair(fb[0].pageIndex, fb[0].itemIndex), std::make_pair(3, 1));
}

}  // namespace
