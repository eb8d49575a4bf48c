// The experience bubble activity on a headless stage: the item popups' host with the render
// stage and its core scene, the scene model, an area table of four areas (the second without a
// marker, the fourth of a multiple without an effect), a walk that records where it is sent and
// the real controller.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/scene_activity_tables.h"
#include "core/render_unit.h"
#include "game/bubble_point/bubble_point_ctrl.h"
#include "game/bubble_point/bubble_point_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/host/game_scene.h"
#include "protocol/bubble_point_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "support/scoped_table.h"

namespace {

// Exercises the activity through scene changes and injected server messages, then reads back what
// it leaves on the ground layer and in the recorded walks. The fixture installs the area table and
// the walk before it builds the controller. Tests enter a scene through Load, which fires the
// loading event itself. Server orders are injected into the sink and show up as walks after a few
// frames, while the teleport rule is a static question put against the current scene.
constexpr int kBubbleScene = 192, kHome = 2;

AddExpActTable Areas() {
  AddExpActTable t;
  t.activeSceneId = kBubbleScene;
  t.activeRange = {AddExpArea{{10, 12}, 5, 1, true}, AddExpArea{{20, 22}, 5, 2, false}, AddExpArea{{30, 32}, 5, 2, true},
                   AddExpArea{{40, 42}, 5, 9, true}};
  t.ClientShow = {31, 32};
  return t;
}

// Takes over the static Instance for its own lifetime and clears it again, so a walk the
// controller orders ends up in the list. The last argument of MoveToPos is dropped, so no test can
// check it.
class RecordingWalk : public GuajiOperate {
 public:
  RecordingWalk() { Instance = this; }
  ~RecordingWalk() override { Instance = nullptr; }
  void SetGuajiType(GuajiType) override {}
  void MoveToPos(int scene_id, int x, int y, int range, int) override { walks.push_back({scene_id, x, y, range}); }
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
  std::vector<std::array<int, 4>> walks;
};

class BubblePoint : public ItemWindowHost {
 protected:
  BubblePoint() : areas_(AddExpActConfig, Areas()) {
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    scene_.ChangeScene(kHome, 0, "城");
    ctrl_ = std::make_unique<BubblePointCtrl>();
  }
  // The controller goes before the stage its view draws on; the walk, the scene and the table are
  // members and outlive both.
  ~BubblePoint() override {
    ctrl_.reset();
    stage_.reset();
  }
  BubblePointView& view() { return *ctrl_->GetView(); }
  void Load(int scene_id) {
    scene_.ChangeScene(scene_id, 0, "场景");
    GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
    RunFrames(3);
  }
  Node* Ground() { return GameScene::Instance->GetRenderGroup(GRQ_SHADOW); }

  ScopedTable<TableGlobal<AddExpActTable>, AddExpActTable> areas_;
  std::unique_ptr<RenderUnit> stage_;
  Scene scene_;
  RecordingWalk walk_;
  std::unique_ptr<BubblePointCtrl> ctrl_;
};

TEST_F(BubblePoint, TheActivitySceneMarksItsAreasOnTheGroundByTheirPositionsAndTheReleaseRemovesThem) {
  const size_t ground_before = Ground()->getChildrenCount();
  Load(kBubbleScene);
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoaded(); }, 5));
  const auto& markers = view().GetMarkers();
  const AddExpActTable areas = Areas();
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers.count(2), 0u) << "the second area shows no marker";
  for (int pos : {1, 3, 4}) {
    SCOPED_TRACE(pos);
    Node* m = markers.at(pos).get();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getParent(), Ground());
    // Marker keys count from 1 and table rows from 0: marker 3 belongs to activeRange[2], at {30,
    // 32}.
    const AddExpArea& area = areas.activeRange[pos - 1];
    EXPECT_EQ(m->getPosition(), RenderUnit::LogicToWorld(Vec2(area.pos[0], area.pos[1])));
  }
  auto* with = dynamic_cast<AnimateSprite*>(markers.at(3).get());
  auto* without = dynamic_cast<AnimateSprite*>(markers.at(4).get());
  ASSERT_TRUE(with && without);
  EXPECT_FALSE(with->GetSheet().empty());
  EXPECT_TRUE(without->GetSheet().empty()) << "a multiple without an effect gets an empty sprite";
  EXPECT_EQ(Ground()->getChildrenCount(), ground_before + 3);

  Load(kHome);
  EXPECT_FALSE(view().IsOpen());
  // Leaving the scene closes the view at once, but the markers are checked only after the release
  // delay has passed, hence the extra second on the clock.
  Advance(XuiBaseView::kReleaseDelay + 1);
  EXPECT_TRUE(view().GetMarkers().empty());
  EXPECT_EQ(Ground()->getChildrenCount(), ground_before);
}

TEST_F(BubblePoint, TheServersAreaOrderWalksThereWithRangeZeroAlsoInAnotherScene) {
  sink().Inject(SCGoToExpBubblePointArea{kBubbleScene, 30, 32});
  // The current scene is still kHome, so both orders name another scene and must be passed on
  // unchanged, in order of arrival.
  sink().Inject(SCGoToExpBubblePointArea{5, 7, 9});
  RunFrames(2);
  EXPECT_EQ(walk_.walks, (std::vector<std::array<int, 4>>{{kBubbleScene, 30, 32, 0}, {5, 7, 9, 0}}));
}

TEST_F(BubblePoint, OnlyTheOneTeleportIsRefusedAndOnlyFromTheOneScene) {
  struct Case {
    int here, scene, npc;
    bool can;
  };
  // The first row is the refused combination; each later row changes just one of its three values,
  // which is enough to allow the teleport.
  const Case cases[] = {{193, 3, 24, false}, {kHome, 3, 24, true}, {193, 3, 25, true}, {193, 4, 24, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.here * 1000 + c.npc);
    scene_.ChangeScene(c.here, 0, "场景");
    EXPECT_EQ(BubblePointCtrl::IsCanFlyToScene(c.scene, c.npc), c.can);
  }
}

TEST_F(BubblePoint, ASecondControllerIsRefused) {
  // Emptying the log first makes the count of one belong to this construction alone.
  ClearLog();
  EXPECT_THROW(BubblePointCtrl second, SingletonTwice);
  EXPECT_EQ(LogCount("[BubblePointCtrl] attempt to create singleton twice!"), 1u);
}

}  // namespace
