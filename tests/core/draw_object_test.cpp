/*
 * Drives a DrawObj on the headless stage and checks the sprites, core nodes and animation reports
 * that result. Each test asks for layers by group and layer number, changes a state of the object
 * such as visibility, scale or colour, and moves time forward with Advance where an animation or a
 * slide has to run. The fixture is also the object's owner, so the main animation's events arrive
 * in its report list. The global allocation operators are replaced for this whole test program,
 * which lets one test count allocations while an animation is replayed.
 */
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "config/tables/story_table.h"
#include "core/draw_object.h"
#include "core/story_player.h"
#include "core_host.h"

// The replacement pair below is malloc / free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts allocations while armed, to show that re-playing an unchanged animation allocates nothing.
namespace {
// Allocations are counted only while this is set. Atomic, because the replaced operators serve
// every thread of the program.
std::atomic<bool> g_count_allocs{false};
std::atomic<long> g_allocs{0};
}  // namespace
// Every form is replaced, so each allocation and its release go through the same pair (a
// sanitizer's own forms would otherwise meet ours).
namespace {
// Counts if armed, then allocates, and returns null on failure for the forms that must not throw.
// Zero bytes become one, so that a null result can only mean failure. aligned_alloc is given a
// size that is a multiple of the alignment: 40 bytes at alignment 32 become (40 + 31) / 32 * 32 =
// 64. Ordinary alignments go to malloc, which already meets them.
void* CountedAlloc(std::size_t n, std::size_t align = 0) {
  if (g_count_allocs) ++g_allocs;
  if (n == 0) n = 1;
  if (align > alignof(std::max_align_t)) return std::aligned_alloc(align, (n + align - 1) / align * align);
  return std::malloc(n);
}
// The throwing forms may not return null, so a failed allocation becomes bad_alloc here.
void* CountedAllocOrThrow(std::size_t n, std::size_t align = 0) {
  if (void* p = CountedAlloc(n, align)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t n) { return CountedAllocOrThrow(n); }
void* operator new[](std::size_t n) { return CountedAllocOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void* operator new(std::size_t n, std::align_val_t a) { return CountedAllocOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return CountedAllocOrThrow(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return CountedAlloc(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return CountedAlloc(n, static_cast<std::size_t>(a));
}
// free takes memory from both malloc and aligned_alloc, so the release forms can ignore the size
// and alignment they are given.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

// One callback as received. The sprite is null when the report came from a hidden object that made
// no sprite.
struct Report {
  AnimateSprite* sprite;
  AnimateEventType kind;
};

// The order of the parts matters: the CoreHost base sets up the stage before obj is built, and obj
// is destroyed before the stage. reports is declared before obj and so outlives it, which keeps
// the list valid for any callback while obj is being destroyed.
class DrawObjTest : public CoreHost, public DrawObjOwner {
 public:
  void OnMainAnimateCallback(AnimateSprite* s, AnimateEventType kind, int) override { reports.push_back({s, kind}); }
  size_t Stops() const {
    size_t n = 0;
    // The comparison adds 1 for each Stop and 0 for any other kind.
    for (auto& r : reports) n += r.kind == AnimateEventType::Stop;
    return n;
  }
  // No loop count means an endless animation. An empty sheet is passed on with an empty animation
  // name, which the object takes as a request to stop the layer.
  AnimateSprite* Play(int group, int layer, std::optional<int> loops = std::nullopt, std::string_view sheet = "res/role/1/stand_0.png") {
    LayerAnimOptions o;
    o.loops = loops;
    return obj.ChangeLayerResFrameAnim(group, layer, sheet, sheet.empty() ? "" : "stand", o);
  }
  Node* Core(int group) { return obj.GetCoreNode(group); }

  std::vector<Report> reports;
  DrawObj obj{this};
};

namespace LT = InnerLayerType;

TEST_F(DrawObjTest, HiddenFiniteMainReportsItsEndLaterAndCreatesNothing) {
  obj.SetVisible(false);
  // Hidden, so no sprite is made. The owner must still hear that a finite animation ended, and
  // gets that report about half a second later: not yet at 0.45, but by 0.55.
  EXPECT_EQ(Play(GRQ_SCENE_OBJ, LT::Main, 1), nullptr);
  EXPECT_EQ(Core(GRQ_SCENE_OBJ)->getChildrenCount(), 0u);
  Advance(0.45);
  EXPECT_TRUE(reports.empty());
  Advance(0.1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].sprite, nullptr);
  EXPECT_EQ(reports[0].kind, AnimateEventType::Stop);

  // Endless: no report.
  reports.clear();
  Play(GRQ_SCENE_OBJ, LT::Main);
  Advance(1);
  EXPECT_TRUE(reports.empty());

  // A second request within the half second cancels the first report and starts its own.
  Play(GRQ_SCENE_OBJ, LT::Main, 1);
  Advance(0.3);
  // The first request would have reported at 0.5. After the next step 0.6 has passed since it, but
  // only 0.3 since this one, so the list is still empty. At 0.55 after this request exactly one
  // report has arrived, and its two loops have not made the wait longer.
  Play(GRQ_SCENE_OBJ, LT::Main, 2);
  Advance(0.3);
  EXPECT_TRUE(reports.empty());
  Advance(0.25);
  EXPECT_EQ(reports.size(), 1u);
  Play(GRQ_SCENE_OBJ, LT::Main, 1);
  // An endless request also cancels the pending report, so the count stays at 1.
  Play(GRQ_SCENE_OBJ, LT::Main);
  Advance(1);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(DrawObjTest, VisibleMainForwardsItsEventsAndIsCreatedOnce) {
  // Declares the size the object will report: the 40 is the height that GetHeight returns further
  // down.
  AnimateSprite::DeclareAnimation("res/role/1/stand_0.png", "stand", 2, {20, 40});
  AnimateSprite* main = Play(GRQ_SCENE_OBJ, LT::Main, 1);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(obj.GetMainAnimation(), main);
  EXPECT_EQ(main->getLocalZOrder(), LT::Main);
  // The layer number serves as both z-order and tag.
  EXPECT_EQ(main->getTag(), LT::Main);
  Advance(0.5);
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front().kind, AnimateEventType::Start);
  EXPECT_EQ(Stops(), 1u);
  EXPECT_EQ(reports.back().sprite, main);
  // Asking for the layer again reuses its sprite and adds no second child.
  EXPECT_EQ(Play(GRQ_SCENE_OBJ, LT::Main), main);
  EXPECT_EQ(Core(GRQ_SCENE_OBJ)->getChildrenCount(), 1u);
  EXPECT_FLOAT_EQ(obj.GetHeight(), 40);
  obj.SetHeightOffset(5);
  EXPECT_FLOAT_EQ(obj.GetHeight(), 45);
}

TEST_F(DrawObjTest, ShowingReplaysTheLastRequestOfEveryLayer) {
  AnimateSprite* main = Play(GRQ_SCENE_OBJ, LT::Main);
  AnimateSprite* weapon = Play(GRQ_SCENE_OBJ, LT::Weapon);
  obj.SetVisible(false);
  EXPECT_FALSE(main->isVisible());
  EXPECT_FALSE(main->IsPlaying());
  // While hidden, requests are only remembered. The sprite keeps its old sheet until the object is
  // shown again.
  Play(GRQ_SCENE_OBJ, LT::Main, std::nullopt, "res/role/1/run_0.png");
  Play(GRQ_SCENE_OBJ, LT::Weapon, std::nullopt, "");
  Play(GRQ_SCENE_OBJ, LT::Wing);  // first asked for while hidden
  // Still the old sheet, so the request for "run" has not touched the sprite yet.
  EXPECT_EQ(main->GetSheet(), "res/role/1/stand_0.png");
  obj.SetVisible(true);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->IsPlaying());
  EXPECT_EQ(main->GetSheet(), "res/role/1/run_0.png");
  EXPECT_FALSE(weapon->IsPlaying());  // replayed as a stop
  Node* wing = obj.GetLayerNode(GRQ_SCENE_OBJ, LT::Wing);
  ASSERT_NE(wing, nullptr);
  EXPECT_TRUE(static_cast<AnimateSprite*>(wing)->IsPlaying());
}

TEST_F(DrawObjTest, WhichLayersFollowTheObjectsVisibility) {
  auto story_list = std::make_shared<StoryList>();
  (*story_list)[7] = Story{};
  auto saved = STORY_LIST;
  // STORY_LIST is shared by the whole program, so the old list is kept and put back at the end of
  // the test.
  STORY_LIST = story_list;
  StoryPlayer story;

  obj.SetVisible(false);
  // Outside a cut-scene a hidden object still makes its name, title, ring and shadow-group layers.
  for (auto [group, layer] : {std::pair{GRQ_SCENE_OBJ, LT::Name}, {GRQ_SCENE_OBJ, LT::Title},
                              {GRQ_SCENE_OBJ, LT::Select}, {GRQ_SHADOW, 3}})
    EXPECT_NE(Play(group, layer), nullptr) << group << "/" << layer;
  Node* name = obj.GetLayerNode(GRQ_SCENE_OBJ, LT::Name);
  obj.SetVisible(true);
  obj.SetVisible(false);
  EXPECT_TRUE(name->isVisible());

  // Story 8 is not in the list. Story 7 starts once, and a second start is refused while it is
  // running.
  EXPECT_FALSE(story.StartStory(8));
  ASSERT_TRUE(story.StartStory(7));
  EXPECT_FALSE(story.StartStory(7));
  obj.SetVisible(true);
  obj.SetVisible(false);
  // During a cut-scene the name layer does follow the object and is hidden with it.
  EXPECT_FALSE(name->isVisible());
  // A title request on the hidden object now returns null, where the same layer was made before
  // the story began.
  EXPECT_EQ(Play(GRQ_SCENE_OBJ, LT::Title, 1), nullptr);
  story.EndStory();
  EXPECT_FALSE(story.GetIsStoring());
  STORY_LIST = saved;
}

TEST_F(DrawObjTest, ShadowGroupIgnoresSetVisibleButNotSetAllVisible) {
  auto shadow = Sprite::create();
  Node* s = obj.AttachNode(std::move(shadow), Vec2(0, -4), GRQ_SHADOW, LT::Shadow, true);
  // A node attached at this group and layer is what GetShadowSprite returns.
  ASSERT_EQ(obj.GetShadowSprite(), s);
  EXPECT_EQ(s->getPosition(), Vec2(0, -4));
  Play(GRQ_SHADOW, 2);
  obj.SetVisible(false);
  EXPECT_TRUE(Core(GRQ_SHADOW)->isVisible());
  EXPECT_TRUE(s->isVisible());
  // This call reaches the shadow group as well, hiding both its core node and the attached sprite.
  obj.SetAllVisible(false);
  EXPECT_FALSE(Core(GRQ_SHADOW)->isVisible());
  EXPECT_FALSE(s->isVisible());
}

TEST_F(DrawObjTest, ColourReachesOnlyBodyLayers) {
  const Color3B red{255, 0, 0};
  struct Case {
    int group, layer;
    // The tinted range is 40 to 60, both ends included, so 39 and 61 test its edges. The same
    // middle number, 50, stays untinted in other groups.
    bool tinted;
  } cases[] = {{GRQ_SCENE_OBJ, 39, false},          {GRQ_SCENE_OBJ, 40, true},
               {GRQ_SCENE_OBJ, 60, true},           {GRQ_SCENE_OBJ, 61, false},
               {GRQ_SCENE_OBJ, LT::BodyEffect, false}, {GRQ_SHADOW, 50, false},
               {GRQ_SCENE_OBJ + 1, 50, false}};
  for (const Case& c : cases) Play(c.group, c.layer);
  obj.SetColor(red);
  for (const Case& c : cases)
    EXPECT_EQ(obj.GetLayerNode(c.group, c.layer)->getColor() == red, c.tinted) << c.group << "/" << c.layer;
  // A layer made later takes the colour at creation.
  EXPECT_EQ(Play(GRQ_SCENE_OBJ, 45)->getColor(), red);
  EXPECT_EQ(Play(GRQ_SCENE_OBJ, 38)->getColor(), kWhite3B);
}

TEST_F(DrawObjTest, ScaleOfLayersAndCoreNodes) {
  obj.SetScale(2);
  LayerAnimOptions half;
  half.layer_scale = 0.5f;
  AnimateSprite* wing = obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, LT::Wing, "res/wing.png", "w", half);
  // At creation the layer takes the object's scale times its own: 2 * 0.5 = 1.
  EXPECT_FLOAT_EQ(wing->getScale(), 1);
  AnimateSprite* name = Play(GRQ_SCENE_OBJ, LT::Name);
  EXPECT_FLOAT_EQ(name->getScale(), 1);
  obj.SetScale(2);
  // A later SetScale writes the object's scale straight to the layer, so the 0.5 from creation no
  // longer counts.
  EXPECT_FLOAT_EQ(wing->getScale(), 2);
  EXPECT_FLOAT_EQ(name->getScale(), 1);
  // The second argument includes the name layer, which otherwise stays at 1.
  obj.SetScale(3, true);
  EXPECT_FLOAT_EQ(name->getScale(), 3);
  // Other groups: the core node carries the object's scale, the layer only its own.
  AnimateSprite* ground = obj.ChangeLayerResFrameAnim(GRQ_SHADOW, 2, "res/g.png", "g", half);
  EXPECT_FLOAT_EQ(Core(GRQ_SHADOW)->getScale(), 3);
  // The two multiply when drawn, 3 * 0.5 = 1.5. Giving the layer the object's scale as well would
  // apply it twice.
  EXPECT_FLOAT_EQ(ground->getScale(), 0.5f);
}

TEST_F(DrawObjTest, PositionDepthAndHeightOffset) {
  Play(GRQ_SCENE_OBJ, LT::Main);
  Node* shadow = obj.AttachNode(Sprite::create(), std::nullopt, GRQ_SHADOW, LT::Shadow, true);
  obj.SetZorderOffest(5);
  obj.SetPos(10, 300);
  // The depth is the offset minus y, 5 - 300 = -295, so objects lower on the screen are drawn in
  // front.
  EXPECT_EQ(obj.GetLocalZOrder(), -295);
  EXPECT_EQ(Core(GRQ_SCENE_OBJ)->getLocalZOrder(), -295);
  EXPECT_EQ(Core(GRQ_SHADOW)->getPosition(), Vec2(10, 300));
  obj.SetHeightOffset(10);
  // A new offset replaces the last one: the layer ends at 25, not 35.
  obj.SetHeightOffset(25);
  EXPECT_FLOAT_EQ(obj.GetLayerNode(GRQ_SCENE_OBJ, LT::Main)->getPositionY(), 25);
  EXPECT_FLOAT_EQ(shadow->getPositionY(), 0);
  // A layer made after the change starts at the current offset.
  EXPECT_FLOAT_EQ(Play(GRQ_SCENE_OBJ, LT::Weapon)->getPositionY(), 25);
}

TEST_F(DrawObjTest, DeadMoveSlidesEveryCoreNode) {
  // Eight directions in steps of 45 degrees, 200 long. The values look rounded down to hundredths,
  // so 141.421 gives 141.42 but -141.421 gives -141.43, and direction 4 has x = -0.01 instead of
  // 0. The tolerance of 1e-4 is tight enough to tell these apart.
  const Vec2 want[8] = {{0, 200},         {141.42f, 141.42f},  {200, 0},  {141.42f, -141.43f},
                        {-0.01f, -200},  {-141.43f, -141.43f}, {-200, 0}, {-141.43f, 141.42f}};
  for (int d = 0; d < 8; ++d) {
    EXPECT_NEAR(DrawObj::DeadMoveOffset(d).x, want[d].x, 1e-4) << d;
    EXPECT_NEAR(DrawObj::DeadMoveOffset(d).y, want[d].y, 1e-4) << d;
  }
  Play(GRQ_SCENE_OBJ, LT::Main);
  Play(GRQ_SHADOW, 2);
  obj.SetPos(100, 100);
  // A walk of 100 units a second that the dead move has to end. If it kept running, x would be
  // some 20 units further on after the 0.2 seconds below.
  Core(GRQ_SCENE_OBJ)->runAction(MoveBy::create(5, {500, 0}));
  Step(0.01);
  Vec2 start = Core(GRQ_SCENE_OBJ)->getPosition();
  obj.SetDeadMove(4);
  Advance(0.2);
  EXPECT_NEAR(Core(GRQ_SCENE_OBJ)->getPositionX(), start.x - 0.01f, 1e-3);
  EXPECT_NEAR(Core(GRQ_SCENE_OBJ)->getPositionY(), start.y - 200, 1e-3);
  // The shadow's core node slides too: 100 - 200 = -100.
  EXPECT_NEAR(Core(GRQ_SHADOW)->getPositionY(), -100, 1e-3);
  Advance(1);
  // A second later x has not moved, so neither the slide nor the old walk is still going.
  EXPECT_NEAR(Core(GRQ_SCENE_OBJ)->getPositionX(), start.x - 0.01f, 1e-3);
}

TEST_F(DrawObjTest, OpacityGreyAndFrameTimeReachSavedLayers) {
  AnimateSprite* main = Play(GRQ_SCENE_OBJ, LT::Main);
  AnimateSprite* aura = Play(GRQ_SCENE_OBJ + 1, LT::AutoEffect);
  obj.SetOpacity(100);
  EXPECT_EQ(main->getOpacity(), 100);
  EXPECT_EQ(aura->getOpacity(), 255);
  // Sets a value behind the object's back. If the next call applied its opacity again, the 7 would
  // be lost.
  main->setOpacity(7);
  obj.SetOpacity(100);  // unchanged: nothing applied
  EXPECT_EQ(main->getOpacity(), 7);

  auto mount = Node::create();
  // Grey is applied to the mount's body sprite, found by its tag, and not to the node that holds
  // it.
  Node* body = mount->addChild(Sprite::create(), 0, MountBody::SpriteTag);
  Node* m = obj.AttachNode(std::move(mount), std::nullopt, GRQ_SCENE_OBJ, LT::Mount, true);
  obj.MakeGray(true);
  EXPECT_TRUE(main->isGray());
  EXPECT_TRUE(body->isGray());
  EXPECT_FALSE(m->isGray());
  obj.SetAllFrameInterval(0.05);
  EXPECT_DOUBLE_EQ(main->GetFrameTime(), 0.05);
}

TEST_F(DrawObjTest, ReplayingAnUnchangedAnimationAllocatesNothing) {
  const std::string sheet = "res/role/100001/stand_4.png";
  const std::string anim = "role_100001_stand_4";
  LayerAnimOptions o;
  o.x = 0;
  o.y = 0;
  obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, LT::Main, sheet, anim, o);
  // Two plays before counting, so that creating the sprite and any first-time growth of storage
  // are already paid for.
  obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, LT::Main, sheet, anim, o);
  g_allocs = 0;
  g_count_allocs = true;
  for (int i = 0; i < 10; ++i) obj.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, LT::Main, sheet, anim, o);
  // Disarmed before the check, because the test library may allocate for itself.
  g_count_allocs = false;
  EXPECT_EQ(g_allocs, 0);
}

TEST_F(DrawObjTest, DestructionTakesEveryLayerOffTheScreen) {
  auto other = std::make_unique<DrawObj>(this);
  other->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, LT::Main, "res/a.png", "a");
  other->SetVisible(false);
  LayerAnimOptions once;
  once.loops = 1;
  // Leaves an end report pending on a hidden object, so that the destructor has something to
  // cancel.
  other->ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, LT::Main, "res/a.png", "a", once);
  size_t before = scene().GetRenderGroup(GRQ_SCENE_OBJ)->getChildrenCount();
  other.reset();
  // Only the destroyed object's core node leaves the group. The fixture's own obj stays.
  EXPECT_EQ(scene().GetRenderGroup(GRQ_SCENE_OBJ)->getChildrenCount(), before - 1);
  Advance(1);
  EXPECT_TRUE(reports.empty());  // the pending end report went with it
}
