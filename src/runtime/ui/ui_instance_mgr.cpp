/*
 * Puts overlays on the scene's GRQ_UI_UP render group: countdowns, a looping reward bar and reward
 * effects flying to an icon; it also hangs highlight effects on widgets. A countdown lives in a
 * map entry under its name, which owns the digits, the frame handle and the timer, so erasing the
 * entry ends all three together. The reward bar and the flying effects belong to the scene and are
 * reached through weak handles, because the layer may go while they run. Without a scene the
 * overlays are not created.
 */
#include "runtime/ui/ui_instance_mgr.h"

#include <cmath>
#include <memory>

#include "base/log.h"
#include "platform/host/game_scene.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr const char* kCircleEffect = "__guide_circle_effect";
constexpr const char* kRectEffect = "__guide_rect_effect";

Node* UpLayer() { return GameScene::Instance ? GameScene::Instance->GetRenderGroup(GRQ_UI_UP) : nullptr; }

void AddEffect(Node* node, const char* name, const char* sheet) {
  // The child's name marks the highlight as present, which keeps it to one per widget and lets
  // DelEffect find it again.
  if (!node || node->getChildByName(name)) return;
  const Size s = node->getContentSize();
  auto eff = AnimateSprite::create(sheet, name);
  eff->setName(name);
  eff->setPosition(s.width / 2, s.height / 2);
  node->addChild(std::move(eff), 100);
}
void DelEffect(Node* node, const char* name) {
  if (!node) return;
  if (Node* e = node->getChildByName(name)) e->removeFromParent();
}
}  // namespace

UiInstanceMgr::UiInstanceMgr() : Singleton(this, "[UiInstanceMgr] Attemp to create a singleton twice !") {}

UiInstanceMgr::~UiInstanceMgr() {
  // Erasing the entries runs their destructors, which take digits and frames off the screen and
  // drop the timers that call back into this object.
  countdowns_.clear();
  CloseRewardBar();
}

namespace {

// An interface effect played once (the sheet and animation of the game's interface effects:
// "res/effect_ui/<id>.png", "effect_ui_<id>"; the game's path builder lies above this layer).
std::unique_ptr<AnimateSprite> EffectOnce(int effect_id) {
  const std::string id = std::to_string(effect_id);
  auto eff = AnimateSprite::create();
  eff->SetAnimation("res/effect_ui/" + id + ".png", "effect_ui_" + id, 1);
  return eff;
}

}  // namespace

void UiInstanceMgr::ShowEffectAnimFlyToMainPlace(int fly_effect_id, int arrive_effect_id, const std::string& hud_view,
                                                 const std::string& icon_node_name) {
  Node* layer = UpLayer();
  Node* icon = ViewManager::Instance ? ViewManager::Instance->GetUiNode(hud_view, icon_node_name).first : nullptr;
  if (!layer || !icon || !Director::Instance) return;
  const Size screen = Director::Instance->GetWinSize();
  const Size is = icon->getContentSize();
  // The icon and the layer sit in different branches of the scene, so the icon's centre goes
  // through world coordinates to become a point of the layer.
  const Vec2 to = layer->convertToNodeSpace(icon->convertToWorldSpace({is.width / 2, is.height / 2}));
  auto fly = EffectOnce(fly_effect_id);
  fly->setPosition(screen.width / 2, screen.height / 2);
  Node* node = layer->addChild(std::move(fly), 30);
  ++fly_to_main_played_;
  // The steps run in order: move, start the arrival effect, remove the flying node. The arrival
  // effect is therefore a child of the layer and not of the node about to go. The layer is held
  // weakly because it may be gone when the move ends.
  node->runAction(Sequence::make(MoveTo::create(kFlyToMainSeconds, to), CallFunc::create([layer = NodeRef(layer), to, arrive_effect_id] {
                                   if (Node* l = layer.get()) {
                                     auto arrive = EffectOnce(arrive_effect_id);
                                     arrive->setPosition(to);
                                     Node* a = l->addChild(std::move(arrive), 30);
                                     // The arrival effect plays once but is removed by this timed
                                     // action, 0.8 seconds after it starts.
                                     a->runAction(Sequence::make(DelayTime::create(kFlyToMainSeconds), RemoveSelf::create()));
                                   }
                                 }),
                                 RemoveSelf::create()));
}

void UiInstanceMgr::CreateOneCountdownView(const std::string& name, int seconds, Vec2 pos,
                                           const std::string& image_set, std::function<void()> on_end,
                                           std::unique_ptr<Node> frame, Vec2 digits_pos,
                                           std::unique_ptr<NumberBar> digits) {
  // Comes before the checks, so a call with zero seconds still takes down a running countdown of
  // that name.
  RemoveCountdownView(name);
  Node* layer = UpLayer();
  if (!layer || seconds <= 0) return;
  if (!digits) digits = std::make_unique<NumberBar>();
  digits->SetRootPath(image_set);
  digits->SetGravity(1);
  digits->SetNumber(seconds);
  // The node goes into the scene while the NumberBar stays in the map entry and goes on changing
  // the number shown.
  auto view = digits->TakeView();
  NodeRef frame_ref;
  if (frame) {
    view->setPosition(digits_pos);
    frame->addChild(std::move(view), 1);
    // The frame takes over the screen position and the name; the digits inside it are placed
    // relative to it.
    frame->setPosition(pos);
    frame->setName(name);
    frame_ref = NodeRef(layer->addChild(std::move(frame), 20));
  } else {
    view->setPosition(pos);
    view->setName(name);
    layer->addChild(std::move(view), 20);
  }
  Countdown& c = countdowns_[name];
  c.digits = std::move(digits);
  c.frame = frame_ref;
  c.left = seconds;
  c.on_end = std::move(on_end);
  // One tick a second, as many as there are seconds. The quest sits in the entry, so removing or
  // replacing the countdown also stops its ticks.
  c.quest = ScopedQuest(GlobalTimerQuest::AddTimesTimer([this, name] { Tick(name); }, 1, seconds));
}

void UiInstanceMgr::Tick(const std::string& name) {
  auto it = countdowns_.find(name);
  if (it == countdowns_.end()) return;
  Countdown& c = it->second;
  // Started at 3, the view shows 3, then 2 and 1 after the first two ticks; the third brings
  // `left` to 0 and ends the countdown.
  if (--c.left > 0) {
    // The callback must leave this countdown in place, since `c` and its digits are used again
    // right after it.
    if (c.on_tick) c.on_tick(c.left, *c.digits);
    c.digits->SetNumber(c.left);
    return;
  }
  // Moved out first because the erase destroys the entry, and called last so that `on_end` may
  // start a new countdown under the same name. Neither `c` nor `it` may be used past the erase.
  auto on_end = std::move(c.on_end);
  countdowns_.erase(it);  // the NumberBar takes its digits off the screen
  if (on_end) on_end();
}

void UiInstanceMgr::RemoveCountdownView(const std::string& name) { countdowns_.erase(name); }

void UiInstanceMgr::SetCountdownTick(const std::string& name, std::function<void(int, NumberBar&)> on_tick) {
  // The callback belongs to the running countdown; one created later under the same name starts
  // without it.
  if (auto it = countdowns_.find(name); it != countdowns_.end()) it->second.on_tick = std::move(on_tick);
}

NumberBar* UiInstanceMgr::GetCountdownDigits(const std::string& name) const {
  auto it = countdowns_.find(name);
  return it == countdowns_.end() ? nullptr : it->second.digits.get();
}

Node* UiInstanceMgr::GetCountdownFrame(const std::string& name) const {
  auto it = countdowns_.find(name);
  return it == countdowns_.end() ? nullptr : it->second.frame.get();
}

bool UiInstanceMgr::HasCountdownView(const std::string& name) const { return countdowns_.count(name) > 0; }

int UiInstanceMgr::GetCountdownLeft(const std::string& name) const {
  auto it = countdowns_.find(name);
  return it == countdowns_.end() ? -1 : it->second.left;
}

void UiInstanceMgr::OpenRewardBar(double seconds) {
  CloseRewardBar();
  Node* layer = UpLayer();
  if (!layer || seconds <= 0 || !Director::Instance) return;
  const Size screen = Director::Instance->GetWinSize();
  // The x is that of the left edge: on a screen 960 wide it is 330, which centres the bar of 300.
  auto bar = XUI::CreateLoadingBar(screen.width / 2 - 150, 120, "res/xui/mainui/reward_bar.png", 0);
  bar->setContentSize(Size(300, 16));
  bar->setName("reward_bar");
  LoadingBar* b = layer->addChild(std::move(bar), 15);
  reward_bar_ = b;
  NodeRef ref(b);
  // Held by shared pointer so that copies of the scheduled function all advance the same time.
  auto elapsed = std::make_shared<double>(0);
  // The fill runs 0..100 over the period, then starts again; the schedule ends with the bar.
  Director::Instance->GetScheduler().schedule(
      [ref, elapsed, seconds](double dt) {
        auto* l = ref.as<LoadingBar>();
        if (!l) return;
        *elapsed = std::fmod(*elapsed + dt, seconds);
        // With a period of 4 seconds, 3.9 plus a step of 0.2 wraps to 0.1 and the bar shows 2.5
        // percent; the overshoot is carried into the next round.
        l->setPercent(static_cast<float>(*elapsed / seconds * 100));
      },
      0, b);
}

void UiInstanceMgr::CloseRewardBar() {
  if (Node* n = reward_bar_.get()) n->removeFromParent();
  reward_bar_.reset();
}

void UiInstanceMgr::AddCircleEffect(Node* node) { AddEffect(node, kCircleEffect, "res/effect/ui/guide_circle.png"); }
void UiInstanceMgr::DelCircleEffect(Node* node) { DelEffect(node, kCircleEffect); }
void UiInstanceMgr::AddRectEffect(Node* node) { AddEffect(node, kRectEffect, "res/effect/ui/guide_rect.png"); }
void UiInstanceMgr::DelRectEffect(Node* node) { DelEffect(node, kRectEffect); }

void UiInstanceMgr::OpenCustomMenu(const std::vector<int>& entries, const ViewValue& record) {
  if (menu_opener_)
    menu_opener_(entries, record);
  else
    DebugLog("UiInstanceMgr: no custom menu installed");
}
