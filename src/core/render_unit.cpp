/*
 * Takes over the core scene as the main stage, turns raw input into global events, converts
 * between tile, world and screen coordinates and builds animated sprites. InitAsMainStage has to
 * come first: it takes the scene, reads the view size, creates the two layers at that size and
 * then registers the listeners on the event layer. Until then AddUi refuses nodes and the screen
 * conversions return their input. The tile conversions need only the configured tile size.
 */
#include "core/render_unit.h"

#include <cmath>

#include "base/log.h"
#include "config/core/config_global.h"
#include "core/core_consts.h"
#include "core/gamemap_helper.h"
#include "game/common/res_path_anim.h"
#include "platform/scene/director.h"
#include "runtime/event_types.h"
#include "runtime/timer_quest.h"
#include "runtime/view/view_manager.h"

namespace {
// The input layer's touch listener comes after every handler attached to a node.
constexpr int kTouchPriority = 127;
constexpr double kAccelerometerInterval = 0.1;
constexpr int kDefaultEffectZ = 100;

// A missing count and one at or above MAX_LOOPS both mean MAX_LOOPS; smaller values, 0 and below
// included, pass unchanged.
int EffectLoops(std::optional<int> loops) {
  if (!loops || *loops >= COMMON_CONSTS::MAX_LOOPS) return COMMON_CONSTS::MAX_LOOPS;
  return *loops;
}
double TileW() { return Config.SCENE_TILE_WIDTH; }
double TileH() { return Config.SCENE_TILE_HEIGHT; }
}  // namespace

RenderUnit::RenderUnit() {
  if (HandleRenderUnit) ErrorLog("[RenderUnit] Attemp to create a singleton twice !");
  HandleRenderUnit = this;
}

RenderUnit::~RenderUnit() {
  // The touch listener has a fixed priority and no node, unlike the other two, so it must be taken
  // out by hand.
  if (touch_listener_ && Director::Instance) Director::Instance->GetEventDispatcher().removeEventListener(touch_listener_);
  if (Node* n = ui_root_.get()) n->removeFromParent();
  if (Node* n = event_layer_.get()) n->removeFromParent();
  core_scene_ = nullptr;
  if (HandleRenderUnit == this) HandleRenderUnit = nullptr;
}

void RenderUnit::InitAsMainStage() {
  // A repeated call does nothing; after a failure core_scene_ is still null, so a later call tries
  // again.
  if (core_scene_) return;
  Log("RenderUnit:InitAsMainStage");
  if (ViewManager::Instance) {
    ViewManager::Instance->Close("MainLoader");
    ViewManager::Instance->Close("MainProber");
  }
  core_scene_ = GameScene::Instance;
  if (!core_scene_) {
    ErrorLog("[RenderUnit] no core scene to take over");
    return;
  }
  core_scene_->removeAllChildren();
  UpdateViewSize();
  auto root = Node::create();
  root->setName("ui_root");
  root->setContentSize(view_size_);
  ui_root_ = core_scene_->AddToRenderGroup(std::move(root), GRQ_UI);
  auto layer = Node::create();
  layer->setName("event_layer");
  layer->setContentSize(view_size_);
  event_layer_ = core_scene_->AddToRenderGroup(std::move(layer), GRQ_UI);
  RegisterInput();
}

void RenderUnit::RegisterInput() {
  if (!Director::Instance) return;
  EventDispatcher& d = Director::Instance->GetEventDispatcher();
  Node* layer = event_layer_.get();

  EventListenerKeyboard keys;
  keys.onKeyReleased = [](int code) { GlobalEventSystem::Fire(LayerEventType::KEYBOARD_RELEASED, code); };
  d.addKeyboardListener(std::move(keys), layer);

  EventListenerTouchOneByOne touch;
  touch.swallowTouches = true;
  touch.onTouchBegan = [](Touch& t, TouchEvent& e) {
    GlobalEventSystem::Fire(LayerEventType::TOUCH_BEGAN, &t, &e);
    // Claims the touch, which is what lets its moved, ended and cancelled events follow.
    return true;
  };
  touch.onTouchMoved = [](Touch& t, TouchEvent& e) { GlobalEventSystem::Fire(LayerEventType::TOUCH_MOVED, &t, &e); };
  touch.onTouchEnded = [](Touch& t, TouchEvent& e) { GlobalEventSystem::Fire(LayerEventType::TOUCH_ENDED, &t, &e); };
  touch.onTouchCancelled = [](Touch& t, TouchEvent& e) {
    GlobalEventSystem::Fire(LayerEventType::TOUCH_CANCELLED, &t, &e);
  };
  touch_listener_ = d.addTouchListenerWithFixedPriority(std::move(touch), kTouchPriority);

  d.SetAccelerometerInterval(kAccelerometerInterval);
  EventListenerAcceleration accel;
  // The sample's time stamp is not passed on.
  accel.onAcceleration = [](const Acceleration& a) {
    GlobalEventSystem::Fire(LayerEventType::ACCELEROMETER, a.x, a.y, a.z);
  };
  d.addAccelerationListener(std::move(accel), layer);
  SetAccelerometerEnabled(false);
}

// Takes ownership of the node even on failure: without a root it is destroyed on return.
Node* RenderUnit::AddUi(std::unique_ptr<Node> node, int zorder, std::optional<int> tag) {
  Node* root = ui_root_.get();
  if (!node) return nullptr;
  if (!root) {
    ErrorLog("[RenderUnit] AddUi before the stage is set up");
    return nullptr;
  }
  return root->addChild(std::move(node), zorder, tag ? *tag : Node::kKeep);
}

void RenderUnit::UpdateWorldSize() {
  // Without a scene the last world size stays, while the logic sizes fall to 0 without a map.
  if (core_scene_) world_size_ = core_scene_->GetWorldSize();
  GameMap* map = HandleGameMapHandler ? HandleGameMapHandler->GetGameMap() : nullptr;
  logic_w_ = map ? map->GetLogicWidth() : 0;
  logic_h_ = map ? map->GetLogicHeight() : 0;
}

void RenderUnit::UpdateViewSize() {
  if (Director::Instance) view_size_ = Director::Instance->GetWinSize();
  GlobalData::screen_w = view_size_.width;
  GlobalData::screen_h = view_size_.height;
}

void RenderUnit::SetAccelerometerEnabled(bool on) {
  // The flag changes only when the dispatcher can be told, so a call made too early is not
  // remembered.
  if (on == accelerometer_ || !event_layer_ || !Director::Instance) return;
  accelerometer_ = on;
  Director::Instance->GetEventDispatcher().SetAccelerometerEnabled(on);
}

std::pair<double, double> RenderUnit::LogicToWorldXY(double x, double y) {
  // Any point in a tile gives the tile's centre: with a tile width of 60, both 3 and 3.7 give 3 *
  // 60 + 30 = 210.
  return {std::floor(x) * TileW() + TileW() / 2, std::floor(y) * TileH() + TileH() / 2};
}
std::pair<double, double> RenderUnit::WorldToLogicXY(double x, double y) {
  // Floor, not a cast, keeps negative positions in the right tile: at width 60, 210 gives tile 3
  // and -10 gives tile -1, where a cast would give 0.
  return {std::floor(x / TileW()), std::floor(y / TileH())};
}
// The Ex pair keeps the fraction: at width 60, 3.5 becomes 210 and turns back into 3.5.
std::pair<double, double> RenderUnit::LogicToWorldEx(double x, double y) { return {x * TileW(), y * TileH()}; }
std::pair<double, double> RenderUnit::WorldToLogicEx(double x, double y) { return {x / TileW(), y / TileH()}; }
Vec2 RenderUnit::LogicToWorld(Vec2 p) {
  auto [x, y] = LogicToWorldXY(p.x, p.y);
  return Vec2(static_cast<float>(x), static_cast<float>(y));
}
Vec2 RenderUnit::WorldToLogic(Vec2 p) {
  auto [x, y] = WorldToLogicXY(p.x, p.y);
  return Vec2(static_cast<float>(x), static_cast<float>(y));
}

Vec2 RenderUnit::ScreenToWorld(Vec2 p) const { return core_scene_ ? core_scene_->ScreenToWorld(p) : p; }
Vec2 RenderUnit::WorldToScreen(Vec2 p) const { return core_scene_ ? core_scene_->WorldToScreen(p) : p; }

std::unique_ptr<AnimateSprite> RenderUnit::CreateAnimSprite(std::string_view sheet, std::string_view anim,
                                                            std::optional<double> frame_time,
                                                            std::optional<int> loops, std::optional<bool> flip,
                                                            std::function<void()> on_stop,
                                                            std::function<void()> on_update) {
  auto s = AnimateSprite::create(sheet, anim, EffectLoops(loops), frame_time.value_or(FrameTime::Effect),
                                 flip.value_or(false));
  if (on_stop || on_update) {
    s->SetEventListener([on_stop = std::move(on_stop), on_update = std::move(on_update)](
                            AnimateSprite*, AnimateEventType kind, int) {
      if (kind == AnimateEventType::Stop && on_stop) on_stop();
      else if (kind == AnimateEventType::Update && on_update) on_update();
    });
  }
  return s;
}

std::unique_ptr<AnimateSprite> RenderUnit::MakeEffect(std::optional<int> effect_id, const EffectArgs& args) {
  std::unique_ptr<AnimateSprite> s;
  if (effect_id) {
    AnimRes res = ResPath::GetEffectUiAnimPath(*effect_id);
    s = AnimateSprite::create(res.path, res.name, EffectLoops(args.loops), args.frame_time.value_or(FrameTime::Effect),
                              false);
  } else {
    // Without an id the sprite starts empty, and the loops and frame time in args go unused.
    s = AnimateSprite::create();
  }
  if (args.on_stop) {
    s->SetEventListener([on_stop = args.on_stop](AnimateSprite*, AnimateEventType kind, int) {
      if (kind == AnimateEventType::Stop) on_stop();
    });
  }
  if (args.scale) s->setScale(*args.scale);
  if (args.rotation) s->setRotation(*args.rotation);
  return s;
}

AnimateSprite* RenderUnit::CreateEffect(std::optional<int> effect_id, Node* parent, const EffectArgs& args) {
  if (!parent) {
    ErrorLog("[RenderUnit] CreateEffect without a parent");
    return nullptr;
  }
  auto s = MakeEffect(effect_id, args);
  int z = args.zorder.value_or(kDefaultEffectZ);
  float x, y;
  // Both coordinates are needed; x alone is ignored and the effect goes to the centre, (100, 50)
  // in a parent of 200 by 100.
  if (args.x && args.y) {
    x = *args.x;
    y = *args.y;
  } else {
    x = parent->getContentSize().width / 2;
    y = parent->getContentSize().height / 2;
  }
  s->setPosition(x, y);
  // z serves as draw order and as tag, so effects at the same order under one parent share a tag.
  return parent->addChild(std::move(s), z, z);
}

std::unique_ptr<AnimateSprite> RenderUnit::CreateEffect(std::optional<int> effect_id, const EffectArgs& args) {
  auto s = MakeEffect(effect_id, args);
  // There is no parent to centre in, so without both coordinates the position is left alone;
  // args.zorder is not used here either.
  if (args.x && args.y) s->setPosition(*args.x, *args.y);
  return s;
}

void RenderUnit::SetAnimateCallback(AnimateSprite* sprite, std::function<void()> callback) {
  if (!sprite || !callback) return;
  sprite->SetEndCallback([callback = std::move(callback)](AnimateSprite*) {
    // Handed to the timer quest with a delay of 0 rather than called directly from the sprite's
    // end event; without a timer quest it is dropped.
    if (GlobalTimerQuest::Instance) GlobalTimerQuest::AddDelayTimer(callback, 0);
  });
}
