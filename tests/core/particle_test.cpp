/*
 * Drives a ParticleEffectSys and single particles through simulated frames and checks limits,
 * emission, flight and removal. Tests either put particles into the system's free set or call
 * PlayEffect with a config and a play name, which later serves to query or stop that play. Time is
 * moved by Step, RunFrames or Advance before counts are read. Holding the loader separates
 * accepting a play from starting its emitters.
 */
#include <cmath>

#include "core/effect/particle_effect_sys.h"
#include "core_host.h"
#include "runtime/time_service.h"

class ParticleTest : public CoreHost {
 public:
  // A free particle that stays put until killed.
  Particle* AddFree(const std::string& name = "x") {
    auto p = std::make_unique<Particle>();
    p->SetParticleName(name);
    // The free set refuses an id it already holds, so each particle needs a fresh one. The system
    // takes ownership; the returned pointer is only for access.
    p->SetParticleId(sys.NextParticleId());
    return sys.AddFreeParticle(std::move(p));
  }
  const ParticleEffectConfig* Red() { return EffectConfigs::Get(EffectConfigs::Effect_Red_Flower); }

  ParticleEffectSys sys;
};

TEST_F(ParticleTest, FreeParticlesOverTheCapGoAFewPerFrame) {
  struct Case {
    int start;
    // One expected count per frame stepped. Above 200 a frame removes at most 4 particles and
    // stops at the cap: 210 gives 206, 202, then 200, and 201 loses just one.
    std::vector<int> after_frames;
  } cases[] = {{201, {200, 200}}, {210, {206, 202, 200}}, {200, {200}}};
  for (const Case& c : cases) {
    sys.StopAllEffect(true);
    for (int i = 0; i < c.start; ++i) AddFree();
    std::vector<int> got;
    for (size_t f = 0; f < c.after_frames.size(); ++f) {
      Step(TestHost::kFrameSeconds);
      got.push_back(sys.GetFreeParticleCount());
    }
    EXPECT_EQ(got, c.after_frames) << c.start;
    while (sys.GetFreeParticleCount() > 0) {
      // The added particle supplies the shared name x, and the flagged stop removes the particles
      // under that name, this one included, so one pass empties the set.
      Particle* p = AddFree();  // ids never repeat, so the set can be emptied by killing through a stop
      sys.StopEffect(p->GetParticleName(), true);
    }
    Step(TestHost::kFrameSeconds);
  }
}

TEST_F(ParticleTest, FreeSetRefusesRepeatedIds) {
  Particle* a = AddFree();
  auto dup = std::make_unique<Particle>();
  dup->SetParticleId(a->GetParticleId());
  EXPECT_EQ(sys.AddFreeParticle(std::move(dup)), nullptr);
  EXPECT_EQ(sys.AddFreeParticle(nullptr), nullptr);
  EXPECT_EQ(sys.GetFreeParticleCount(), 1);
  sys.RemoveFreeParticle(nullptr);
  EXPECT_EQ(sys.GetFreeParticleCount(), 1);
}

TEST_F(ParticleTest, KindLimitPlacesAreGivenBackAtTheirOwnTimeOut) {
  EXPECT_TRUE(sys.PlayEffect(Red(), "r1"));
  Advance(5);
  EXPECT_TRUE(sys.PlayEffect(Red(), "r2"));
  Advance(5);
  // r1 took a place at 0 s and r2 at 5 s, so at 10 s both places of this kind are taken. Each
  // comes back 20 s after its own play: r1's by 20.1 s, r2's by 25.1 s.
  EXPECT_FALSE(sys.PlayEffect(Red(), "r3"));
  EXPECT_EQ(sys.GetKindCount("Effect_Red_Flower"), 2);
  Advance(10.1);  // 20 s after the first play
  EXPECT_EQ(sys.GetKindCount("Effect_Red_Flower"), 1);
  // Two plays then silence: every place comes back (none stays taken for good).
  Advance(5);
  EXPECT_EQ(sys.GetKindCount("Effect_Red_Flower"), 0);
  EXPECT_TRUE(sys.PlayEffect(Red(), "r4"));
  EXPECT_TRUE(sys.PlayEffect(Red(), "r5"));
}

TEST_F(ParticleTest, OneFlowerWaitsTwelveSecondsOfServerTime) {
  core().time().SyncServerTime(1'700'000'000);
  const ParticleEffectConfig* one = EffectConfigs::Get(EffectConfigs::Effect_One_Flower);
  EXPECT_TRUE(sys.IsOneFlowerTimeLimit(nullptr));
  EXPECT_TRUE(sys.PlayEffect(one, "o1"));
  Advance(11.9);
  // 11.9 s after o1 is still too early. The next 0.1 s completes the 12 s, so the refused o2 has
  // not restarted the wait.
  EXPECT_FALSE(sys.PlayEffect(one, "o2"));
  Advance(0.1);
  EXPECT_TRUE(sys.PlayEffect(one, "o3"));
}

TEST_F(ParticleTest, RefusedPlaysChangeNothing) {
  EXPECT_FALSE(sys.PlayEffect(nullptr, "n"));
  EXPECT_FALSE(sys.PlayEffect(Red(), ""));
  EXPECT_TRUE(LogHas("请指定特效名字，以便可控制停止"));
  EXPECT_EQ(sys.GetKindCount("Effect_Red_Flower"), 0);
  sys.SetIsPingbiFlower(true);
  EXPECT_FALSE(sys.PlayEffect(Red(), "shielded"));
  EXPECT_FALSE(sys.IsPlaying("shielded"));
  sys.SetIsPingbiFlower(false);

  // The stop name is honoured only by a play that passed its checks.
  ParticleEffectConfig plain;
  plain.name = "plain";
  ASSERT_TRUE(sys.PlayEffect(&plain, "a"));
  sys.PlayEffect(Red(), "r1");
  sys.PlayEffect(Red(), "r2");
  // r1 and r2 hold both places, so r3 is refused and a, the play it names to stop, must go on. The
  // accepted play of b stops it.
  EXPECT_FALSE(sys.PlayEffect(Red(), "r3", nullptr, "a"));
  EXPECT_TRUE(sys.IsPlaying("a"));
  EXPECT_TRUE(sys.PlayEffect(&plain, "b", nullptr, "a"));
  EXPECT_FALSE(sys.IsPlaying("a"));
  EXPECT_TRUE(sys.IsPlaying("b"));
}

TEST_F(ParticleTest, StopWithTheFreeFlagRemovesTheEffectsParticlesAtOnce) {
  ParticleEffectConfig plain;
  plain.name = "plain";
  sys.PlayEffect(&plain, "snow");
  AddFree("snow");
  AddFree("snow");
  AddFree("rain");
  sys.StopEffect("snow");
  EXPECT_EQ(sys.GetFreeParticleCount(), 3);
  EXPECT_FALSE(sys.IsPlaying("snow"));
  sys.StopEffect("snow", true);  // not playing any more: its particles still go
  EXPECT_EQ(sys.GetFreeParticleCount(), 1);
}

TEST_F(ParticleTest, EmitsAfterTheSheetsLoadAndNeverAfterAStop) {
  loader().HoldAsync(true);
  ASSERT_TRUE(sys.PlayEffect(Red(), "petals"));
  const auto* emitters = sys.GetEmitters("petals");
  ASSERT_NE(emitters, nullptr);
  ASSERT_EQ(emitters->size(), 1u);
  ParticleEmitter* e = emitters->front().get();
  RunFrames(5);
  EXPECT_FALSE(e->IsEmitting());
  loader().HoldAsync(false);
  RunFrames(30);
  EXPECT_TRUE(e->IsEmitting());
  EXPECT_GT(sys.GetFreeParticleCount(), 0);

  loader().HoldAsync(true);
  ASSERT_TRUE(sys.PlayEffect(Red(), "late"));
  sys.StopEffect("late");
  loader().HoldAsync(false);
  int before = sys.GetFreeParticleCount();
  RunFrames(30);
  // The flagged stop removes particles by name, so a total of 0 also shows that late left none
  // behind.
  sys.StopEffect("petals", true);
  EXPECT_EQ(sys.GetFreeParticleCount(), 0);
  EXPECT_GE(before, 0);

  ParticleEmitter lone;
  // A stop is final for an emitter: a StartEmit that comes after it has no effect.
  lone.StopEmit();
  lone.StartEmit();
  EXPECT_FALSE(lone.IsEmitting());
}

TEST_F(ParticleTest, StoppedPlayStartsNoEmitter) {
  loader().HoldAsync(true);
  ASSERT_TRUE(sys.PlayEffect(Red(), "late"));
  sys.StopEffect("late");
  loader().HoldAsync(false);
  RunFrames(60);
  EXPECT_EQ(sys.GetFreeParticleCount(), 0);
}

TEST_F(ParticleTest, EmissionRectangleFromSizeExpressions) {
  host().SetScreenSize(1280, 720);  // (SetStageSize would touch the ui() node the stage replaced)
  stage().UpdateViewSize();
  EmitterConfig c;
  // The entries are x, y, width and height. Without a node the screen is the base: x is 1280 / 2 =
  // 640, y is 720 plus the offset 0, and the two missing sizes become 1280 and 720.
  c.emit_offest_area = {ParamValue(std::string("screen_w / 2")), ParamValue(0.0)};
  ParticleEmitter e;
  sys.SetEmitterData(e, c, nullptr);
  EXPECT_EQ(e.GetEmitRect(), Rect(640, 720, 1280, 720));
  EXPECT_EQ(e.GetMoveArea(), Rect(0, 0, 1136, 640));  // the world rectangle of construction

  auto place = Node::create();
  place->setContentSize({200, 100});
  // With a node its size is the base: the missing x gives 0, y is 100 - 10 = 90, and the missing
  // height becomes 100. Expressions still read the screen, so the width is 720 - 700 = 20.
  c.emit_offest_area = {std::nullopt, ParamValue(-10.0), ParamValue(std::string("screen_h - 700"))};
  c.p_move_area = Rect(1, 2, 3, 4);
  sys.SetEmitterData(e, c, place.get());
  EXPECT_EQ(e.GetEmitRect(), Rect(0, 90, 20, 100));
  EXPECT_EQ(e.GetMoveArea(), Rect(1, 2, 3, 4));

  EXPECT_DOUBLE_EQ(sys.CalcParamValue(ParamValue(12.5)), 12.5);
  EXPECT_DOUBLE_EQ(sys.CalcParamValue(ParamValue(std::string("screen_w * (1 + 1)"))), 2560);
  EXPECT_DOUBLE_EQ(sys.CalcParamValue(ParamValue(std::string("screen_w /"))), 0);
  EXPECT_TRUE(LogHas("cannot evaluate size expression"));
}

TEST_F(ParticleTest, ParticleLeavesItsAreaByItsDirection) {
  struct Case {
    double speed, start_y;
    Rect area;
    // The edge that ends a flight depends on the direction. From 3 at -2 per frame y goes 1, -1
    // and leaves below 0 on frame 2; from 715 at 3 it goes 718, 721 and leaves above 720 on frame
    // 2.
    int frames_to_end;  // 0: never
  } cases[] = {{-2, 3, Rect(0, 0, 100, 720), 2}, {3, 715, Rect(0, 0, 100, 720), 2}, {0, 5, Rect(0, 0, 100, 720), 0}};
  for (const Case& c : cases) {
    Particle p;
    p.SetIsAutoDestory(false);
    int ends = 0;
    p.SetLiefEndCallback([&](Particle*) { ++ends; });
    p.SetMoveType("liney");
    p.SetMoveSpeed(c.speed);
    p.SetMoveRect(c.area);
    p.AttachTo(scene().GetRenderGroup(GRQ_UI_UP));
    p.Emited(10, static_cast<float>(c.start_y));
    int frame = 0;
    while (ends == 0 && frame < 100) {
      Step(TestHost::kFrameSeconds);
      ++frame;
    }
    // For the case that never ends both sides are 0, so there the count of ends in the next check
    // decides.
    EXPECT_EQ(c.frames_to_end ? frame : 0, c.frames_to_end ? c.frames_to_end : 0) << c.speed;
    EXPECT_EQ(ends, c.frames_to_end ? 1 : 0) << c.speed;
    if (c.frames_to_end) {
      EXPECT_EQ(p.GetSprite()->getParent(), nullptr);  // off the screen, still held
      EXPECT_FALSE(p.IsMoving());
    }
  }
}

TEST_F(ParticleTest, MovePatterns) {
  // The swing follows the height at every step, also when the height stands still.
  struct Case {
    const char* type;
    double speed;
    // Speed is added to y once per step, and fly also adds 5 to x. sinx_line adds 5 * sin(y / 3)
    // to x, using y from before the step: from (10, 20) at speed 2, x becomes about 11.87 using
    // 20, then about 16.21 using 22. An empty type does not move.
    Vec2 after_one, after_two;
  } cases[] = {
      {"liney", 2, {10, 22}, {10, 24}},
      {"fly", 2, {15, 22}, {20, 24}},
      {"sinx_line", 2, {10 + 5 * std::sin(20.0f / 3), 22}, {10 + 5 * std::sin(20.0f / 3) + 5 * std::sin(22.0f / 3), 24}},
      {"sinx_line", 0, {10 + 5 * std::sin(20.0f / 3), 20}, {10 + 10 * std::sin(20.0f / 3), 20}},
      {"", 2, {10, 20}, {10, 20}},
  };
  for (const Case& c : cases) {
    Particle p;
    p.SetIsAutoDestory(false);
    p.SetMoveType(c.type);
    p.SetMoveSpeed(c.speed);
    p.SetMoveRect(Rect(0, 0, 100, 1000));
    p.Emited(10, 20);
    Step(TestHost::kFrameSeconds);
    EXPECT_NEAR(p.GetPosition().x, c.after_one.x, 1e-4) << c.type << " " << c.speed;
    EXPECT_NEAR(p.GetPosition().y, c.after_one.y, 1e-4) << c.type << " " << c.speed;
    Step(TestHost::kFrameSeconds);
    EXPECT_NEAR(p.GetPosition().x, c.after_two.x, 1e-4) << c.type << " " << c.speed;
    EXPECT_NEAR(p.GetPosition().y, c.after_two.y, 1e-4) << c.type << " " << c.speed;
  }
}

TEST_F(ParticleTest, OnlyAnimatedParticlesHaveATenSecondLifeAndItEndsOnce) {
  Particle still;
  still.SetIsAutoDestory(false);
  still.SetTexture("petal#1");
  // With no animation there is no time limit, and with no move type no edge is reached, so this
  // flight goes on.
  still.Emited(0, 500);
  Particle anim;
  anim.SetIsAutoDestory(false);
  int ends = 0;
  anim.SetLiefEndCallback([&](Particle*) { ++ends; });
  anim.SetAnimation("res/ps/a.png", "a", 10);
  anim.SetMoveType("liney");
  anim.SetMoveSpeed(-1);
  anim.SetMoveRect(Rect(0, 0, 100, 1000));
  anim.Emited(0, 900);
  Advance(9.9);
  EXPECT_EQ(ends, 0);
  Advance(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(still.IsInFlight());
  // The ended flight does not move on to a second end at the area's edge.
  Advance(20);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(anim.IsMoving());
  anim.KillForever();
  EXPECT_EQ(ends, 1);
}

TEST_F(ParticleTest, FreeParticleIsDestroyedAfterItsFlight) {
  Particle* p = AddFree("solo");
  p->SetMoveType("liney");
  p->SetMoveSpeed(-5);
  p->SetMoveRect(Rect(0, 0, 10, 10));
  p->AttachTo(scene().GetRenderGroup(GRQ_UI_UP));
  p->Emited(0, 3);
  // The first step takes y from 3 to -2, below the area. Automatic destruction is left on here, so
  // p must not be used after these frames; the checks ask the set and the group instead.
  RunFrames(3);
  EXPECT_EQ(sys.GetFreeParticleCount(), 0);
  EXPECT_EQ(scene().GetRenderGroup(GRQ_UI_UP)->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, SecondSystemIsRefused) {
  // The fixture's sys is already the instance, and the refused constructor must leave Instance
  // pointing at it.
  EXPECT_THROW(ParticleEffectSys second, SingletonTwice);
  EXPECT_TRUE(LogHas("[ParticleEffectSys] attempt to create singleton twice!"));
  EXPECT_EQ(ParticleEffectSys::Instance, &sys);
}
