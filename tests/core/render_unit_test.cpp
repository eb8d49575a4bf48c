/*
 * Checks the conversions between tiles and pixels, then the stage: its set-up, its sprite and
 * effect factories and its input events. The conversions need no host; most other tests start from
 * CoreHost, whose stage is already set up, and one uses a bare RenderUnit to see the state before
 * that. Simulated input is observed through EventLog callbacks.
 */
#include <cmath>

#include "config/core/config_global.h"
#include "core/core_consts.h"
#include "core_host.h"
#include "platform/scene/widgets.h"

namespace {
const double W = Config.SCENE_TILE_WIDTH;
const double H = Config.SCENE_TILE_HEIGHT;
}  // namespace

using StageTest = CoreHost;

TEST(StageConversions, TilesAndWorldPixels) {
  struct Case {
    const char* what;
    std::pair<double, double> got, want;
  };
  // The XY functions round down to a whole tile, and LogicToWorldXY then gives that tile's centre:
  // 2.7 becomes tile 2 and 2.5 * W. Tile -0.5 becomes -1 and so -0.5 * W, where cutting towards
  // zero would give 0.5 * W. The Ex functions neither round nor add half a tile.
  const Case cases[] = {
      {"fraction -> centre of its tile", RenderUnit::LogicToWorldXY(2.7, 0), {2.5 * W, 0.5 * H}},
      {"negative fraction rounds down", RenderUnit::LogicToWorldXY(-0.5, 0), {-0.5 * W, 0.5 * H}},
      {"tile corner -> next tile", RenderUnit::WorldToLogicXY(W, H), {1, 1}},
      {"just below the edge", RenderUnit::WorldToLogicXY(W - 0.01, 0), {0, 0}},
      {"negative world x", RenderUnit::WorldToLogicXY(-1, 0), {-1, 0}},
      {"Ex is the lower corner", RenderUnit::LogicToWorldEx(3, 2), {3 * W, 2 * H}},
      {"Ex keeps fractions", RenderUnit::WorldToLogicEx(W * 1.5, H / 4), {1.5, 0.25}},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.got.first, c.want.first) << c.what;
    EXPECT_DOUBLE_EQ(c.got.second, c.want.second) << c.what;
  }
  for (int c = -3; c < 6; ++c)
    for (int r = -2; r < 4; ++r) {
      // A tile's centre must lead back to the same tile, also for negative columns and rows.
      auto [x, y] = RenderUnit::LogicToWorldXY(c, r);
      EXPECT_EQ(RenderUnit::WorldToLogicXY(x, y), (std::pair<double, double>(c, r)));
    }
}

TEST_F(StageTest, SetUpOnceWithUiRootThenInputLayer) {
  Node* root = stage().GetUiRoot();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(stage().GetEventLayer(), nullptr);
  EXPECT_EQ(root->getParent(), scene().GetRenderGroup(GRQ_UI));
  EXPECT_EQ(stage().GetEventLayer()->getParent(), scene().GetRenderGroup(GRQ_UI));
  EXPECT_TRUE(LogHas("RenderUnit:InitAsMainStage"));
  // CoreHost has already set the stage up, so this second call must keep the same root and log
  // nothing more.
  stage().InitAsMainStage();
  EXPECT_EQ(stage().GetUiRoot(), root);
  EXPECT_EQ(LogCount("RenderUnit:InitAsMainStage"), 1u);
  EXPECT_EQ(stage().GetWidth(), screen_w());
  EXPECT_EQ(GlobalData::screen_h, screen_h());

  Node* n = stage().AddUi(Node::create(), 7, 9);
  EXPECT_EQ(n->getParent(), root);
  EXPECT_EQ(n->getLocalZOrder(), 7);
  EXPECT_EQ(n->getTag(), 9);
}

using StageBeforeSetUp = PlatformTestHost;

TEST_F(StageBeforeSetUp, AddUiAndAccelerometerWait) {
  RenderUnit stage;
  EXPECT_EQ(stage.AddUi(Node::create(), 1), nullptr);
  EXPECT_TRUE(LogHas("AddUi before the stage is set up"));
  // Before the set-up the switch is not obeyed: the flag still reads true after being set to
  // false.
  stage.SetAccelerometerEnabled(false);
  EXPECT_TRUE(stage.IsAccelerometerEnabled());
}

TEST_F(StageTest, AnimSpriteLoopsAndCallbacks) {
  AnimateSprite::DeclareAnimation("res/effect/1.png", "a", 2, {10, 10});
  struct Case {
    // Counts below 10 are kept as given; 10 and above, or no count, become MAX_LOOPS.
    std::optional<int> loops;
    int want;
  } cases[] = {{9, 9}, {10, COMMON_CONSTS::MAX_LOOPS}, {200, COMMON_CONSTS::MAX_LOOPS}, {std::nullopt, COMMON_CONSTS::MAX_LOOPS}};
  for (const Case& c : cases) {
    EXPECT_EQ(RenderUnit::CreateAnimSprite("res/effect/1.png", "a", std::nullopt, c.loops)->GetLoops(), c.want);
    // The UI effect factory counts its loops the same way.
    EffectArgs args;
    args.loops = c.loops;
    EXPECT_EQ(RenderUnit::CreateEffect(7, args)->GetLoops(), c.want);
  }

  // Nine loops of two frames at 0.1 s end after 1.8 s, with one stop call.
  int stops = 0, updates = 0;
  auto s = RenderUnit::CreateAnimSprite("res/effect/1.png", "a", 0.1, 9, std::nullopt, [&] { ++stops; },
                                        [&] { ++updates; });
  scene().GetRenderGroup(GRQ_SCENE_OBJ)->addChild(std::move(s));
  Advance(1.7);
  EXPECT_EQ(stops, 0);
  EXPECT_GT(updates, 10);
  Advance(0.2);
  EXPECT_EQ(stops, 1);
  Advance(1);
  EXPECT_EQ(stops, 1);
}

TEST_F(StageTest, EffectIsCentredOnItsParentUnlessPlaced) {
  Node* parent = stage().AddUi(Node::create(), 1);
  parent->setContentSize({100, 40});
  AnimateSprite* a = RenderUnit::CreateEffect(7, parent);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getPosition(), Vec2(50, 20));
  // The z-order defaults to 100 and is used as the tag too, which is why the effect placed with
  // zorder 3 has tag 3.
  EXPECT_EQ(a->getLocalZOrder(), 100);
  EXPECT_EQ(a->getTag(), 100);
  EXPECT_EQ(a->GetSheet(), "res/effect_ui/7.png");
  EXPECT_EQ(a->GetAnimName(), "effect_ui_7");

  EffectArgs only_x;
  only_x.x = 5;
  // A position counts only when both x and y are given. With x alone the effect stays at the
  // centre of the 100 by 40 parent.
  EXPECT_EQ(RenderUnit::CreateEffect(7, parent, only_x)->getPosition(), Vec2(50, 20));
  EffectArgs placed;
  placed.x = 5;
  placed.y = 6;
  placed.zorder = 3;
  placed.scale = 2;
  AnimateSprite* p = RenderUnit::CreateEffect(7, parent, placed);
  EXPECT_EQ(p->getPosition(), Vec2(5, 6));
  EXPECT_EQ(p->getTag(), 3);
  EXPECT_EQ(p->getScale(), 2);

  // Without an effect id a sprite is still made and attached, but it plays nothing, so callers get
  // a usable pointer.
  AnimateSprite* empty = RenderUnit::CreateEffect(std::nullopt, parent);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->IsPlaying());
  EXPECT_EQ(empty->getParent(), parent);

  EXPECT_EQ(RenderUnit::CreateEffect(7, nullptr), nullptr);
  EXPECT_TRUE(LogHas("CreateEffect without a parent"));
}

TEST_F(StageTest, AnimateCallbackRunsTheFrameAfterTheEnd) {
  AnimateSprite::DeclareAnimation("res/effect/2.png", "b", 1, {10, 10});
  auto s = RenderUnit::CreateAnimSprite("res/effect/2.png", "b", 0.1, 1);
  int calls = 0;
  // Set before the sprite is moved into the group, since s is empty afterwards. The single 0.1 s
  // frame ends within the Advance below, yet the callback is not run until a later frame.
  RenderUnit::SetAnimateCallback(s.get(), [&] { ++calls; });
  scene().GetRenderGroup(GRQ_SCENE_OBJ)->addChild(std::move(s));
  Advance(0.1);
  EXPECT_EQ(calls, 0);
  RunFrames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(StageTest, AccelerometerOffAfterSetUpThenEveryTenthOfASecond) {
  EventLog log;
  int samples = 0;
  log.On(LayerEventType::ACCELEROMETER, [&](double x, double, double) {
    ++samples;
    EXPECT_EQ(x, 0.5);
  });
  Accelerate(0.5, 0, 1);
  EXPECT_FALSE(stage().IsAccelerometerEnabled());
  Advance(1);
  EXPECT_EQ(samples, 0);
  stage().SetAccelerometerEnabled(true);
  // Enabling twice must not sample twice. One second at a sample per tenth gives about 10, with
  // one either way allowed for the timing; a doubled schedule would give about 20 and break the
  // upper bound.
  stage().SetAccelerometerEnabled(true);
  Advance(1, 0.05);
  EXPECT_GE(samples, 9);
  EXPECT_LE(samples, 11);
}

TEST_F(StageTest, KeyReleaseOnlyAndOnce) {
  EventLog log;
  std::vector<int> keys;
  log.On(LayerEventType::KEYBOARD_RELEASED, [&](int k) { keys.push_back(k); });
  KeyPress(KeyCode::KEY_BACK);
  EXPECT_TRUE(keys.empty());
  KeyRelease(KeyCode::KEY_BACK);
  EXPECT_EQ(keys, std::vector<int>{KeyCode::KEY_BACK});
}

TEST_F(StageTest, LayerGetsOnlyTouchesNoWidgetTook) {
  EventLog log;
  auto note = [&](const char* what) {
    return [&log, what](Touch* t, TouchEvent*) { log.seen.push_back(std::string(what) + std::to_string(t->id)); };
  };
  log.On(LayerEventType::TOUCH_BEGAN, note("began"));
  log.On(LayerEventType::TOUCH_MOVED, note("moved"));
  log.On(LayerEventType::TOUCH_ENDED, note("ended"));
  log.On(LayerEventType::TOUCH_CANCELLED, note("cancelled"));
  int clicks = 0;
  auto b = Button::create("btn_106");
  b->setContentSize({100, 40});
  b->setPosition(200, 200);
  Button* button = static_cast<Button*>(stage().AddUi(std::move(b), 1));
  button->addClickEventListener([&](Widget*) { ++clicks; });

  // The tap hits the middle of the button, which takes the touch, so the layer hears nothing of
  // it.
  Tap(200, 200);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.seen.empty());

  TouchDown(600, 300, 3);
  TouchMove(610, 300, 3);
  TouchUp(620, 300, 3);
  // Touch 4 is cancelled instead of lifted and must report only that, just as touch 3 reported
  // only its end.
  TouchDown(600, 300, 4);
  TouchCancel(600, 300, 4);
  EXPECT_EQ(log.seen, (std::vector<std::string>{"began3", "moved3", "ended3", "began4", "cancelled4"}));
}
