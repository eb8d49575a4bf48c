// The get-item fly on a headless stage: the icon pops up and shrinks away, the particle trail
// follows the curve to the HUD's bag icon and goes; an item without an icon, a closed HUD or a
// bag icon that went in the meantime make no trail.
#include <gtest/gtest.h>

#include "bag_host.h"
#include "core/render_unit.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_views.h"
#include "game/common/common_struct.h"
#include "platform/host/particle_system.h"
#include "platform/scene/sprite.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/net/protocol_pool.h"
#include "support/platform_host.h"

namespace {

constexpr int kFlyTag = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT;

// The HUD as the fly sees it: open, answering "Bag" with its bag icon.
class HudStandIn : public BaseView {
 public:
  HudStandIn() { ViewManager::Instance->RegisterView(this, ViewName::MainUi); }
  ~HudStandIn() override { ViewManager::Instance->UnRegisterView(ViewName::MainUi, this); }
  void Open(std::optional<int>) override {}
  void Close() override {}
  bool IsOpen() const override { return open; }
  void Flush(int, const std::string&, const ViewValue&) override {}
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string& name) override {
    return {name == ViewName::Bag ? bag_icon.get() : nullptr, false};
  }
  std::string GetViewName() const override { return ViewName::MainUi; }
  void SetRootNodeVisible(bool) override {}
  bool open = true;
  NodeRef bag_icon;
};

class BagFlyTest : public PlatformTestHost {
 protected:
  BagFlyTest() {
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    pool_ = std::make_unique<ProtocolPool>();
    net_ = std::make_unique<GameNet>(std::make_unique<MessageSink>());
    views_ = std::make_unique<ViewManager>();
    role_ = std::make_unique<RoleData>();
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    BagHost::Tables t = BagHost::Fixture();
    t.items[34].icon = 0;  // an item without an icon
    BagHost::InstallTables(std::move(t));
    ctrl_ = std::make_unique<BagCtrl>();
    ctrl_->fly_random().Seed(7);
    hud_ = std::make_unique<HudStandIn>();
    Node* icon = stage_->AddUi(Node::create(), 10);
    icon->setPosition(1000, 40);
    hud_->bag_icon = icon;
  }
  ~BagFlyTest() override {
    hud_.reset();
    ctrl_.reset();
    role_.reset();
    views_.reset();
    net_.reset();
    pool_.reset();
    stage_.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }
  // The fly's nodes on the interface root: the icon sprites and the trails.
  template <class T>
  std::vector<T*> Flying() const {
    std::vector<T*> out;
    for (const auto& c : stage_->GetUiRoot()->getChildren())
      if (auto* n = dynamic_cast<T*>(c.get()); n && n->getTag() == kFlyTag) out.push_back(n);
    return out;
  }
  float W() const { return stage_->GetWidth(); }
  float H() const { return stage_->GetHeight(); }

  TextTablesHost texts_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<ProtocolPool> pool_;
  std::unique_ptr<GameNet> net_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<BagCtrl> ctrl_;
  std::unique_ptr<HudStandIn> hud_;
};

TEST_F(BagFlyTest, TheIconPopsUpThenTheTrailCurvesToTheBagIcon) {
  ASSERT_GT(W(), 0);
  // Started between frames (as the runner starts it), the fly's actions count from the last
  // frame: started right on a frame here, so every time below is exact.
  Step(0.06);
  ctrl_->PlayAnimationOnGetItem(561);
  ctrl_->Update(Now(), 0);
  ASSERT_EQ(Flying<Sprite>().size(), 1u);
  Sprite* icon = Flying<Sprite>()[0];
  NodeRef icon_ref(icon);
  EXPECT_EQ(icon->getTexturePath(), "res/xui/item/561.png");
  EXPECT_EQ(icon->getLocalZOrder(), kFlyTag);
  EXPECT_EQ(icon->getPosition(), Vec2(W() / 2 + 50, H() / 2));
  EXPECT_EQ(icon->getScale(), 0);

  Advance(0.5);
  EXPECT_NEAR(icon->getPositionX(), W() / 2 + 150, 1e-3);
  EXPECT_FLOAT_EQ(icon->getScale(), 1);
  Advance(0.4);  // waited 0.2 s and shrank away in 0.2 s
  EXPECT_FALSE(icon_ref);
  ASSERT_EQ(Flying<ParticleSystem>().size(), 1u);
  ParticleSystem* trail = Flying<ParticleSystem>()[0];
  NodeRef trail_ref(trail);
  EXPECT_EQ(trail->getFile(), "res/particle/exp_particle.plist");
  const Vec2 p0(W() / 2 + 150, H() / 2 - 25);
  EXPECT_EQ(trail->getPosition(), p0);

  // Half way the curve from p0 over p0 and p1 to p2 is at 0.5 p0 + 0.375 p1 + 0.125 p2, which
  // gives back the random control point: a whole-number offset within its bounds.
  const Vec2 p2(1050, 90);
  Advance(0.4);
  const Vec2 mid = trail->getPosition();
  const Vec2 p1 = (mid - p0 * 0.5f - p2 * 0.125f) * (1 / 0.375f);
  const Vec2 offset = p1 - p0;
  EXPECT_GE(offset.x, 150 - 1e-2);
  EXPECT_LE(offset.x, 250 + 1e-2);
  EXPECT_GE(offset.y, -50 - 1e-2);
  EXPECT_LE(offset.y, 250 + 1e-2);
  EXPECT_NEAR(offset.x, std::round(offset.x), 1e-2);
  EXPECT_NEAR(offset.y, std::round(offset.y), 1e-2);
  Advance(0.4);
  EXPECT_NEAR(trail->getPositionX(), p2.x, 1e-3);
  EXPECT_NEAR(trail->getPositionY(), p2.y, 1e-3);
  EXPECT_GT(trail->getParticleCount(), 0u);
  Advance(0.4);  // stays 0.4 s, then goes
  EXPECT_FALSE(trail_ref);
  EXPECT_EQ(ctrl_->flies_started(), 1);
}

TEST_F(BagFlyTest, NoIconOrNoHudMeansNoNodeAndTheNextIdStillWaits) {
  // 34 has no icon and 9999 no config: both spent, without a node, each taking a turn.
  ctrl_->PlayAnimationOnGetItem(34);
  ctrl_->PlayAnimationOnGetItem(9999);
  ctrl_->PlayAnimationOnGetItem(561);
  Step(0.06);
  EXPECT_EQ(ctrl_->animation_item_queue().size(), 2u);
  Step(0.03);
  EXPECT_EQ(ctrl_->animation_item_queue().size(), 2u);
  Step(0.04);
  EXPECT_EQ(ctrl_->animation_item_queue().size(), 1u);
  EXPECT_TRUE(Flying<Sprite>().empty());
  Step(0.07);
  EXPECT_TRUE(ctrl_->animation_item_queue().empty());
  EXPECT_EQ(Flying<Sprite>().size(), 1u);
  EXPECT_EQ(ctrl_->flies_started(), 1);

  // The HUD closed: the id is spent.
  hud_->open = false;
  ctrl_->PlayAnimationOnGetItem(561);
  Step(0.07);
  EXPECT_TRUE(ctrl_->animation_item_queue().empty());
  EXPECT_EQ(ctrl_->flies_started(), 1);
}

TEST_F(BagFlyTest, ABagIconGoneBeforeTheTrailMakesNoTrail) {
  ctrl_->PlayAnimationOnGetItem(561);
  Step(0.06);
  ASSERT_EQ(Flying<Sprite>().size(), 1u);
  hud_->bag_icon->removeFromParent();
  Advance(1.0);
  EXPECT_TRUE(Flying<Sprite>().empty());
  EXPECT_TRUE(Flying<ParticleSystem>().empty());
}

}  // namespace
