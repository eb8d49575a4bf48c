// The screen particle flights: the experience flight to the chat bar's bag button and the
// target flights, on a stage with a UI root.
#include <gtest/gtest.h>

#include <cmath>

#include "chat_bar_host.h"
#include "core/render_unit.h"
#include "game/effect/effect_ctrl.h"
#include "protocol/mainui_msg.h"

namespace {

// Plays both kinds of particle flight through EffectCtrl and its view and checks particle counts,
// curve points and lifetimes. The fixture makes a main stage, publishes it in HandleRenderUnit and
// connects the sink before EffectCtrl is built, so injected messages and direct calls end up in
// the same view. Flights from several calls pile up in one list, and Advance moves the clock until
// the particles are gone.
class Flights : public ChatBarHost {
 protected:
  Flights() {
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    HandleRenderUnit = stage_.get();
    ConnectSink();
    effects_ = std::make_unique<EffectCtrl>();
  }
  // HandleRenderUnit is a global raw pointer to stage_, so it is cleared before the stage is freed
  // and cannot dangle. The controller goes first, while its stage still exists.
  ~Flights() override {
    effects_.reset();
    HandleRenderUnit = nullptr;
    DropHud();
    stage_.reset();
  }
  EffectView& fx() { return *effects_->GetView(); }
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<EffectCtrl> effects_;
};

TEST_F(Flights, EachExperienceMessageSendsThreeParticlesToTheBagButton) {
  BuildHud();
  Inject(SCGetShowExpEffect{5, 0, 100, 0});
  EXPECT_EQ(fx().GetParticleCount(), 3u);
  Inject(SCGetShowExpEffect{0xFFFFFFFF, 1, 0, 2});
  EXPECT_EQ(fx().GetParticleCount(), 6u) << "two flights overlap";
  const Vec2 bag = bar().GetBagButton()->GetTextureNode()->convertToWorldSpace({50, 50});
  ASSERT_EQ(fx().GetFlights().size(), 6u);
  const Vec2 s = *fx().GetExpStart();
  for (size_t i = 0; i < 3; ++i) {
    const EffectView::Flight& f = fx().GetFlights()[i];
    EXPECT_EQ(f.end, bag);
    EXPECT_EQ(f.start, s);
    EXPECT_EQ(f.control.y, s.y - 200);
    EXPECT_DOUBLE_EQ(f.time, EffectView::kExpFlight);
  }
  // The outer two particles bend at least 250 to either side of the start, so the three spread
  // into a fan.
  EXPECT_LE(fx().GetFlights()[0].control.x, s.x - 250);
  EXPECT_GE(fx().GetFlights()[2].control.x, s.x + 250);
  // Halfway the particles are off the straight line; after the flight they rest on the button.
  Advance(0.6);
  const Node* first = fx().GetExpLayer()->getChildren().front().get();
  EXPECT_GT(std::abs(first->getPositionX() - (s.x + bag.x) / 2), 20) << "a curve, not a straight move";
  Advance(0.7);
  ASSERT_EQ(fx().GetParticleCount(), 6u);
  for (const auto& p : fx().GetExpLayer()->getChildren())
    EXPECT_EQ(fx().GetExpLayer()->convertToWorldSpace(p->getPosition()), bag);
  // 0.6 + 0.7 + 0.5 = 1.8 s in total: the particles rest on the button for a while before they are
  // removed.
  Advance(0.5);
  EXPECT_EQ(fx().GetParticleCount(), 0u);
  // The low word comes first: 1 moved up 32 bits plus 0xFFFFFFFF gives 0x1FFFFFFFF.
  EXPECT_EQ(EffectCtrl::merge64(0xFFFFFFFF, 1), 0x1FFFFFFFFull);
}

TEST_F(Flights, WithoutABagButtonTheFlightEndsInTheCorner) {
  fx().ShowExpEffect(0, 0);
  ASSERT_EQ(fx().GetFlights().size(), 3u);
  EXPECT_EQ(fx().GetFlights()[0].end, (Vec2{0, 0}));
}

TEST_F(Flights, TheStartPointIsFixedAtFirstUse) {
  fx().ShowExpEffect(0, 0);
  const Vec2 first = *fx().GetExpStart();
  // The window is resized; the stage's own UI root replaced the host's, so only the director
  // and the stage learn the new size.
  director().SetScreenSize(800, 400);
  stage_->UpdateViewSize();
  ASSERT_EQ(stage_->GetWidth(), 800);
  fx().ShowExpEffect(0, 0);
  EXPECT_EQ(*fx().GetExpStart(), first);
  EXPECT_EQ(fx().GetFlights().back().start, first);
}

TEST_F(Flights, ATargetFlightOfFiveIsGoneAfterTwoSeconds) {
  effects_->ShowTargetEffect(Vec2{770, 163}, Vec2{640, 10}, 5);
  EXPECT_EQ(fx().GetParticleCount(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const EffectView::Flight& f = fx().GetFlights()[i];
    // Control points step 30 to the right per particle: 800, 830 and so on up to 920.
    EXPECT_EQ(f.control.x, 770 + 30.0f * static_cast<float>(i + 1));
    EXPECT_GE(f.control.y, 163 + 50);
    EXPECT_LE(f.control.y, 163 + 250);
    EXPECT_DOUBLE_EQ(f.time, 1.5);
  }
  // The flight itself takes 1.5 s, yet the particles are still there at 1.9 s and gone at 2.1 s.
  Advance(1.9);
  EXPECT_EQ(fx().GetParticleCount(), 5u);
  Advance(0.2);
  EXPECT_EQ(fx().GetParticleCount(), 0u);
}

TEST_F(Flights, ABadTargetFlightDrawsNothingOrIsCapped) {
  effects_->ShowTargetEffect(std::nullopt, Vec2{1, 1}, 3);
  effects_->ShowTargetEffect(Vec2{1, 1}, std::nullopt, 3);
  effects_->ShowTargetEffect(Vec2{1, 1}, Vec2{2, 2}, 0);
  effects_->ShowTargetEffect(Vec2{1, 1}, Vec2{2, 2}, std::nullopt);
  EXPECT_EQ(fx().GetParticleCount(), 0u);
  effects_->ShowTargetEffect(Vec2{1, 1}, Vec2{2, 2}, 100000);
  EXPECT_EQ(fx().GetParticleCount(), static_cast<size_t>(EffectView::kMaxTargetCount));
  EXPECT_TRUE(LogHas("capped"));
}

}  // namespace
