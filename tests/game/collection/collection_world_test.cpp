// The collection suit and the artifacts against the devserver with the growth tracks' development
// scenario (seven collection pieces worn, artifact 1 active with its online award 30 s ahead):
// - the eighth piece, given into the bag and put on by the wear request, completes the suit: every open window closes,
//   the collection window opens on its suit tab, 4008 plays at the stage's centre above every
//   window and the centre effect turns to 4006 four effect frames later; the suit-skill rows show
//   the lowest suit level; the compose link opens the compose window at its collection tab;
// - the HUD icon "34" opens the same window later and the treasure tab asks for its info;
// - the dragon-soul tab, from the window's tab bar, raises soul 1 with its material given into the
//   bag and its next redraw asks to show the weapon soul's appearance; a tap on
//   inactive soul 3 shows tip 702; the decompose and exchange links open their windows (recorders
//   in their place);
// - the identify-treasure tab raises position 1 of treasure 1 and, once every position is
//   active, carries it: the tick follows the devserver's carried treasure;
// - artifact 2 becomes activatable at free VIP 2 and its activation reaches the devserver, whose
//   answer clears the count and plays 901 over the stage's centre; thirty seconds on, the 1 s quest
//   lights the online award, which is then taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_data.h"
#include "game/bag/bag_views.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/collection/collection_ctrl.h"
#include "game/collection/collection_data.h"
#include "game/collection/collection_tab_rows.h"
#include "game/collection/collection_view.h"
#include "game/collection/gragon_soul_decompose_view.h"
#include "game/collection/gragon_soul_exchange_view.h"
#include "game/equipment/decompose_screen.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/compose_renders.h"
#include "game/role/role_ctrl.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/host/game_scene.h"
#include "platform/net/http_client.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kEighthPiece = 7718;
constexpr int kShoesSlot = 349;
constexpr int kSoul1Material = 5307;
// Treasure 1's materials: position p's is this plus p.
constexpr int kTreasure1Material = 2710;
// The soul item the dragon-soul shop's position 5 gives.
constexpr int kSoulItem5 = 5301;

class CollectionWorld : public WorldFixture {
 protected:
  static int Filled(BaseGrid* grid) {
    int n = 0;
    for (int k = 0; grid && k < grid->GetCellCount(); ++k) n += grid->GetCell(k)->HasData();
    return n;
  }
  static CollectionView& view() { return *CollectionCtrl::Instance->GetView(); }
  static int Sprites(int group, const std::string& sheet, Vec2 at) {
    int n = 0;
    for (const auto& child : GameScene::Instance->GetRenderGroup(group)->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->GetSheet() == sheet && s->getPosition() == at) ++n;
    return n;
  }
  static int UiRootSprites(const std::string& sheet, Vec2 at) {
    int n = 0;
    for (const auto& child : HandleRenderUnit->GetUiRoot()->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->GetSheet() == sheet && s->getPosition() == at) ++n;
    return n;
  }
};

TEST_F(CollectionWorld, TheEighthPieceCompletesTheSuit) {
  ASSERT_TRUE(EnterWorld({.account = "collect1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ItemData& items = *ItemData::Instance;
  ASSERT_TRUE(RunUntil([&] {
    return EquipData::Instance->GetGridData(kShoesSlot - 1) && CollectionData::Instance->HasGragonSoulLevelList();
  }));
  // The eighth piece arrives in the bag (a drop): its bag change is the suit's first refresh, which
  // finds the seven worn pieces.
  ASSERT_EQ(Control("/dev/give?account=collect1&item=" + std::to_string(kEighthPiece)), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return items.GetOneItem(kEighthPiece) && CollectionData::Instance->GetCollectBagCount() == 7; }));
  EXPECT_EQ(CollectionData::Instance->GetCollectActStatus(), CollectionData::ActStatus::NOT_ACT);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Bag));
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::Bag); }));

  // The wear request of the bag's piece: the worn change and the bag's change complete the suit.
  ASSERT_TRUE(Sync());
  RoleCtrl::SendFitOutEquip(items.GetOneItem(kEighthPiece)->series, 0);
  ASSERT_TRUE(RunUntil([] { return CollectionData::Instance->GetCollectActStatus() == CollectionData::ActStatus::ACTED; }));
  EXPECT_EQ(EquipData::Instance->GetGridData(kShoesSlot)->item_id, kEighthPiece);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Bag)) << "every window closed";
  const Vec2 centre(HandleRenderUnit->GetWidth() / 2, HandleRenderUnit->GetHeight() / 2);
  EXPECT_EQ(Sprites(GRQ_UI_UP, "res/effect_ui/4008.png", centre), 1);
  ASSERT_TRUE(RunUntil([] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::collect_base_view); }));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::collect_base_view);
  ASSERT_TRUE(RunUntil([] { return view().GetCenterEffect() && view().GetCenterEffect()->GetModelId() == CollectionView::kActedEffect; }));
  const auto& rows = CollectionData::Instance->GetAttrList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].level, 1) << "the lowest suit level of eight level-1 pieces";
  EXPECT_EQ(rows[1].level, 2);

  // The compose link: the compose window at its collection tab.
  // The compose window's collection tab opens at level 120.
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=collect1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":120}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 120; }));
  Tap(view().GetComposeLink());
  ASSERT_TRUE(RunUntil([] { return ViewManager::Instance->IsOpen(ViewName::EquipmentCompose); }));
  auto* compose = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::EquipmentCompose));
  ASSERT_TRUE(compose);
  EXPECT_EQ(compose->GetShowIndex(), TabIndex::compose_collection);
}

TEST_F(CollectionWorld, TheHudIconOpensTheWindowAndTheTreasureTabAsks) {
  ASSERT_TRUE(EnterWorld({.account = "collect2", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::CollectionView)) << "the HUD icon 34";
  ASSERT_TRUE(RunUntil([] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::collect_base_view); }));
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSReqIdentifyTreasure").size();
  Tap(view().GetTabbar()->GetToggleOfTab(TabIndex::collect_treasure_view)->view.get());
  ASSERT_TRUE(RunUntil([&] { return Received("CSReqIdentifyTreasure").size() == asked + 1; }));
  EXPECT_EQ(Received("CSReqIdentifyTreasure").back()["fields"].value("nType", -1), CollectionData::Tr_OpType::INFO);
  ASSERT_TRUE(RunUntil([] { return CollectionData::Instance->HasTreasureLevelList(); }));
  EXPECT_EQ(CollectionData::Instance->GetTreasureLevelList().size(), 3u);
}

TEST_F(CollectionWorld, AnArtifactIsActivatedAndTheOnlineAwardTaken) {
  ASSERT_TRUE(EnterWorld({.account = "artifact1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(RunUntil([] {
    const auto& flags = ArtifactData::Instance->getArtifactData();
    return flags.count(1) && flags.at(1);
  }));
  RemindManager& rm = *RemindManager::Instance;
  EXPECT_EQ(rm.GetRemind(RemindName::Artifact), 0) << "artifact 1 active, its award 30 s ahead";
  // No message carries the free-VIP level yet: the model is given it and the reminder recounted.
  VipFreeCtrl::Instance->vip_free_data->SetFreeVipLevel(2);
  rm.DoRemind(RemindName::Artifact);
  ASSERT_TRUE(RunUntil([&] { return rm.GetRemind(RemindName::Artifact) == 1; })) << "artifact 2 activatable";

  ASSERT_TRUE(Sync());
  ArtifactCtrl::SendArtifactReq(1, 2);
  ASSERT_TRUE(RunUntil([] { return ArtifactData::Instance->getArtifactData().at(2); }));
  ASSERT_TRUE(RunUntil([&] { return rm.GetRemind(RemindName::Artifact) == 0; }));
  const Vec2 at(HandleRenderUnit->GetWidth() / 2, HandleRenderUnit->GetHeight() / 2 - 200);
  ASSERT_TRUE(RunUntil([&] { return UiRootSprites("res/effect_ui/901.png", at) == 1; })) << "the router's activation effect";

  // Thirty seconds of the clock on, the quest lights the award; taking it clears it.
  Advance(31);
  ASSERT_TRUE(RunUntil([&] { return rm.GetRemind(RemindName::Artifact) == 1; }));
  EXPECT_TRUE(ArtifactData::Instance->isCanGetOnlineAward().can_take);
  ASSERT_TRUE(Sync());
  ArtifactCtrl::SendArtifactReq(2, 1);
  ASSERT_TRUE(RunUntil([] { return ArtifactData::Instance->getAwardRemindCount() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return rm.GetRemind(RemindName::Artifact) == 0; }));
}

TEST_F(CollectionWorld, TheDragonSoulTabActivatesASoulAndShowsItsAppearance) {
  ASSERT_TRUE(EnterWorld({.account = "gragon1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  // Soul 1 stands at level 2; its next step takes 100 of its material.
  ASSERT_EQ(Control("/dev/give?account=gragon1&item=" + std::to_string(kSoul1Material) + "&num=100"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(kSoul1Material) == 100; }));
  ASSERT_TRUE(RunUntil([] { return CollectionData::Instance->HasGragonSoulLevelList(); }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::CollectionView)) << "the HUD icon 34";
  ASSERT_TRUE(RunUntil([] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::collect_base_view); }));
  Tap(view().GetTabbar()->GetToggleOfTab(TabIndex::collect_gragon_soul_view)->view.get());
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::collect_gragon_soul_view) && view().GetSoulCell(1); }));
  ASSERT_TRUE(RunUntil([] { return view().GetSoulTab().gragon_soul_select_index == 1 && view().GetSoulTab().canUpgrage; }))
      << "soul 1 chosen by itself, its material in the bag";

  ASSERT_TRUE(Sync());
  Tap(view().SoulWidget("btn_upgrade"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSGragonSoulReq").size() >= 1; }));
  EXPECT_EQ(Received("CSGragonSoulReq")[0]["fields"].value("nType", -1), CollectionData::OpType::UPGRADE);
  EXPECT_EQ(Received("CSGragonSoulReq")[0]["fields"].value("nIndex", -1), 1);
  ASSERT_TRUE(RunUntil([] { return CollectionData::Instance->GetGragonSoulLevel(1) == 3; }));
  ASSERT_TRUE(RunUntil([&] { return Received("CSGragonSoulReq").size() >= 2; })) << "the redraw asks for the appearance";
  const nlohmann::json appear = Received("CSGragonSoulReq")[1]["fields"];
  EXPECT_EQ(appear.value("nType", -1), CollectionData::OpType::APPREARANCE);
  EXPECT_EQ(appear.value("nIndex", -1), 1);
  EXPECT_TRUE(appear.value("bIsShow", false));
  ASSERT_TRUE(RunUntil([] { return view().SoulBoxChild(1, "img_tick") && view().SoulBoxChild(1, "img_tick")->isVisible(); }))
      << "the devserver's appearance list";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSGragonSoulReq").size(), 2u) << "once";

  Tap(view().GetSoulCell(3)->GetView());
  ASSERT_TRUE(RunUntil([] {
    return DescTipService::Instance->GetContent() == Language::Instance->Text("RoleEquiTips", "702");
  })) << "inactive soul 3";
  // The decompose link: the dragon-soul decompose window on its first kind, nothing chosen (the
  // workshop's filter lists no piece of that kind).
  Tap(view().GetSoulTab().decompose_link.get());
  GragonSoulDecomposeView& decompose = *CollectionCtrl::Instance->GetDecomposeView();
  ASSERT_TRUE(RunUntil([&] {
    return decompose.IsOpen() && decompose.GetScreen() && decompose.GetScreen()->GetChosen();
  }));
  EXPECT_EQ(EquipmentData::Instance->GetSeclectDecomposeType(), static_cast<int>(EQUIP_DECOMPOSE_TYPE::ALL_GRAGON_SOUL));
  EXPECT_TRUE(EquipmentData::Instance->GetComposeEquipemnt().empty());
  EXPECT_EQ(Filled(decompose.GetScreen()->GetChosen()), 0);
  decompose.Close();
  ASSERT_TRUE(RunUntil([&] { return !decompose.IsOpen() && view().IsOpen(); }));

  // The exchange link: the shop asks for its status once; position 5 gives soul item 5301.
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSGragonSoulReq").size();
  Tap(view().GetSoulTab().exchange_link.get());
  GragonSoulExchangeView& shop = *CollectionCtrl::Instance->GetExchangeView();
  ASSERT_TRUE(RunUntil([&] { return shop.IsOpen() && shop.GetGrid(1) && shop.GetGrid(1)->GetCount() == 6; }));
  ASSERT_TRUE(RunUntil([&] { return Received("CSGragonSoulReq").size() == asked + 1; }));
  EXPECT_EQ(Received("CSGragonSoulReq").back()["fields"].value("nType", -1), CollectionData::OpType::EXCHANGE_INFO);
  const int before = static_cast<int>(ItemData::Instance->GetItemNumInBagById(kSoulItem5));
  shop.GetGrid(1)->JumpToIndex(5);
  ASSERT_TRUE(RunUntil([&] { Step(); return shop.GetGrid(1)->GetItemAt(5) != nullptr; }));
  ASSERT_TRUE(Sync());
  Tap(shop.GetGrid(1)->GetItemAt(5)->node_t_list.at("btn_time_limit_buy").get());
  ASSERT_TRUE(RunUntil([&] { return Received("CSGragonSoulReq").size() == asked + 2; }));
  EXPECT_EQ(Received("CSGragonSoulReq").back()["fields"].value("nType", -1), CollectionData::OpType::EXCHANGE);
  EXPECT_EQ(Received("CSGragonSoulReq").back()["fields"].value("nIndex", -1), 5);
  ASSERT_TRUE(RunUntil([&] { return ItemData::Instance->GetItemNumInBagById(kSoulItem5) == before + 1; }));
}

TEST_F(CollectionWorld, TheIdentifyTreasureTabRaisesAndCarriesATreasure) {
  ASSERT_TRUE(EnterWorld({.account = "treasure1", .scenario = test_paths::DevserverScenario("growth_tracks")})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet());
  ViewManager::Instance->Close("BossBountyView");
  // Treasure 1's first level of each position: a position whose cost is missing would answer
  // its tap with the empty-slot tip instead.
  for (int p = 1; p <= 6; ++p)
    ASSERT_EQ(Control("/dev/give?account=treasure1&item=" + std::to_string(kTreasure1Material + p)), "ok 1");
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(kTreasure1Material + 6) == 1; }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::CollectionView)) << "the HUD icon 34";
  ASSERT_TRUE(RunUntil([] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::collect_base_view); }));
  Tap(view().GetTabbar()->GetToggleOfTab(TabIndex::collect_treasure_view)->view.get());
  ASSERT_TRUE(RunUntil([] {
    return view().IsLoadedIndex(TabIndex::collect_treasure_view) && CollectionData::Instance->HasTreasureLevelList() &&
           view().GetTreasureTab().treasure_data.size() == 6;
  }));
  EXPECT_EQ(view().GetTreasureTab().select_pos_index, 1);

  // Carrying asks for every position active: refused while one is at 0.
  ASSERT_TRUE(Sync());
  const size_t before = Received("CSReqIdentifyTreasure").size();
  Tap(view().TreasureWidget("layout_check_view")->getChildByName("btn_carry"));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSReqIdentifyTreasure").size(), before) << "a position at 0";

  for (int p = 1; p <= 6; ++p) {
    Tap(view().GetTreasureCell(p)->GetView());
    ASSERT_TRUE(RunUntil([&] { return view().GetTreasureTab().select_pos_index == p; })) << p;
    ASSERT_TRUE(Sync());
    Tap(view().TreasureWidget("btn_upgrade"));
    ASSERT_TRUE(RunUntil([&] { return CollectionData::Instance->GetTreasureLevelByIndex(1, p).level == 1; })) << p;
  }
  const nlohmann::json raise = Received("CSReqIdentifyTreasure").back()["fields"];
  EXPECT_EQ(raise.value("nType", -1), CollectionData::Tr_OpType::UPGRADE);
  EXPECT_EQ(raise.value("nParam1", -1), 1);
  EXPECT_EQ(raise.value("nParam2", -1), 6);
  ASSERT_TRUE(RunUntil([] { return CollectionData::Instance->GetTreasureSuitLevel() == 1; }));
  ASSERT_TRUE(Sync());
  Tap(view().TreasureWidget("layout_check_view")->getChildByName("btn_carry"));
  ASSERT_TRUE(RunUntil([] { return CollectionData::Instance->GetTreasureModelIndex() == 1; }));
  EXPECT_EQ(Received("CSReqIdentifyTreasure").back()["fields"].value("nType", -1), CollectionData::Tr_OpType::CARRY);
  ASSERT_TRUE(RunUntil([] { return view().CarryTick()->isVisible(); })) << "the devserver's carried treasure";
}

}  // namespace
