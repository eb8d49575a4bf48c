// The collection suit and the artifacts against the devserver with the growth tracks' development
// scenario (seven collection pieces worn, artifact 1 active with its online award 30 s ahead):
// - the eighth piece, given into the bag and put on by the wear request, completes the suit: every open window closes,
//   the collection window opens on its suit tab, 4008 plays at the stage's centre above every
//   window and the centre effect turns to 4006 four effect frames later; the suit-skill rows show
//   the lowest suit level; the compose link opens the compose window at its collection tab;
// - the HUD icon "34" opens the same window later and the treasure tab asks for its info;
// - artifact 2 becomes activatable at free VIP 2 and its activation reaches the devserver, whose
//   answer clears the count and plays 901 over the stage's centre; thirty seconds on, the 1 s quest
//   lights the online award, which is then taken.
#include <gtest/gtest.h>

#include <string>

#include "core/render_unit.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_data.h"
#include "game/bag/bag_views.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/collection/collection_ctrl.h"
#include "game/collection/collection_data.h"
#include "game/collection/collection_view.h"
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
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kEighthPiece = 7718;
constexpr int kShoesSlot = 349;

class CollectionWorld : public WorldFixture {
 protected:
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

}  // namespace
