#pragma once
// The stage: the one object through which the client reaches the screen. It takes over the
// host's core scene, holds the UI root and the input layer, turns keyboard, touch and
// accelerometer input into LayerEventType events, records the view and map sizes, converts
// between tiles (logic positions), world pixels and screen points, and makes animated sprites
// and interface effects with the client's defaults.
//
// Until InitAsMainStage there is no core scene, UI root or input layer: AddUi and the screen
// conversions do nothing then; the tile conversions and the factories need only the tile size.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/host/animate_sprite.h"
#include "platform/host/game_scene.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"

// Values shared by screen layouts all over the client.
struct GlobalData {
  static inline float screen_w = 0;
  static inline float screen_h = 0;
  // When the main role's last skill or plain attack request went out (frame clock).
  static inline double last_atk_time = 0;
  // The console's "pos": role name boards show the tile after the name.
  static inline bool is_show_role_pos = false;
};

// Optional arguments of RenderUnit::CreateEffect; what is left out takes the factory's default.
struct EffectArgs {
  std::optional<int> zorder;           // 100 (also the tag)
  std::optional<double> frame_time;    // FrameTime::Effect
  std::optional<int> loops;            // endless; 10 or more is endless too
  std::optional<float> x, y;           // both missing or one missing: the parent's centre
  std::function<void()> on_stop;       // called on the Stop event
  std::optional<float> scale;
  std::optional<float> rotation;
};

class RenderUnit {
 public:
  RenderUnit();
  ~RenderUnit();
  RenderUnit(const RenderUnit&) = delete;
  RenderUnit& operator=(const RenderUnit&) = delete;

  // Sets the stage up once; a second call does nothing.
  void InitAsMainStage();
  // The node goes under the UI root; nothing before set-up (logged).
  Node* AddUi(std::unique_ptr<Node> node, int zorder, std::optional<int> tag = std::nullopt);
  GameScene* GetCoreScene() const { return core_scene_; }
  Node* GetUiRoot() const { return ui_root_.get(); }
  Node* GetEventLayer() const { return event_layer_.get(); }

  // After each map load: the world size from the core scene, the tile size from the current map.
  void UpdateWorldSize();
  Size GetWorldSize() const { return world_size_; }
  int GetLogicWidth() const { return logic_w_; }
  int GetLogicHeight() const { return logic_h_; }

  void UpdateViewSize();
  float GetWidth() const { return view_size_.width; }
  float GetHeight() const { return view_size_.height; }
  const Size& GetSize() const { return view_size_; }

  void SetAccelerometerEnabled(bool on);
  bool IsAccelerometerEnabled() const { return accelerometer_; }

  // Tile <-> world. The plain forms give a tile's centre and the tile that holds a point; the
  // Ex forms scale without rounding (for whole tiles, LogicToWorldEx is the tile's lower corner).
  static Vec2 LogicToWorld(Vec2 logic);
  static Vec2 WorldToLogic(Vec2 world);
  static std::pair<double, double> LogicToWorldXY(double x, double y);
  static std::pair<double, double> WorldToLogicXY(double x, double y);
  static std::pair<double, double> LogicToWorldEx(double x, double y);
  static std::pair<double, double> WorldToLogicEx(double x, double y);
  // Through the core scene's camera; the point unchanged before set-up.
  Vec2 ScreenToWorld(Vec2 p) const;
  Vec2 WorldToScreen(Vec2 p) const;

  // An animated sprite attached to nothing that plays at once. on_stop / on_update are called
  // without arguments on the Stop / Update events.
  static std::unique_ptr<AnimateSprite> CreateAnimSprite(std::string_view sheet, std::string_view anim,
                                                         std::optional<double> frame_time = std::nullopt,
                                                         std::optional<int> loops = std::nullopt,
                                                         std::optional<bool> flip = std::nullopt,
                                                         std::function<void()> on_stop = {},
                                                         std::function<void()> on_update = {});
  // An interface effect by id ("res/effect_ui/<id>.png"); without an id an empty sprite that
  // plays nothing. The first form adds it to `parent` (which owns it) and returns it, or
  // nothing without a parent; the second gives it to the caller.
  static AnimateSprite* CreateEffect(std::optional<int> effect_id, Node* parent, const EffectArgs& args = {});
  static std::unique_ptr<AnimateSprite> CreateEffect(std::optional<int> effect_id, const EffectArgs& args = {});
  // Runs `callback` on the frame after the sprite's finite animation ended.
  static void SetAnimateCallback(AnimateSprite* sprite, std::function<void()> callback);

 private:
  static std::unique_ptr<AnimateSprite> MakeEffect(std::optional<int> effect_id, const EffectArgs& args);
  void RegisterInput();

  GameScene* core_scene_ = nullptr;
  Size world_size_;
  int logic_w_ = 0, logic_h_ = 0;
  Size view_size_;
  NodeRef ui_root_;
  NodeRef event_layer_;
  ListenerId touch_listener_ = 0;
  bool accelerometer_ = true;
};

// The stage, set by its constructor.
inline RenderUnit* HandleRenderUnit = nullptr;
