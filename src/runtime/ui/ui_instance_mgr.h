#pragma once
// UiInstanceMgr: screen overlays that belong to no window: named countdowns, the HUD reward
// bar, guide highlights on widgets and the shared custom menu.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "platform/scene/node.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_value.h"

class UiInstanceMgr : public Singleton<UiInstanceMgr> {
 public:
  UiInstanceMgr();
  ~UiInstanceMgr();
  UiInstanceMgr(const UiInstanceMgr&) = delete;
  UiInstanceMgr& operator=(const UiInstanceMgr&) = delete;

  // A countdown of whole seconds at a screen point, drawn with the digit images of
  // `image_set` (NumberBar); it removes itself at 0 and then calls `on_end`. A countdown of
  // the same name is replaced. With a frame (a background and its words), the frame stands at
  // `pos` and the digits sit inside it at `digits_pos`; both go together. `digits`, when given,
  // is the digit label the countdown counts on (its image set becomes `image_set`).
  void CreateOneCountdownView(const std::string& name, int seconds, Vec2 pos, const std::string& image_set,
                              std::function<void()> on_end = nullptr, std::unique_ptr<Node> frame = nullptr,
                              Vec2 digits_pos = {}, std::unique_ptr<NumberBar> digits = nullptr);
  // Called at each tick that leaves seconds to show, with those seconds and the digits, before
  // they are drawn; nothing for a name that does not run.
  void SetCountdownTick(const std::string& name, std::function<void(int left, NumberBar& digits)> on_tick);
  // The countdown's digits, or null.
  NumberBar* GetCountdownDigits(const std::string& name) const;
  // The countdown's frame, or null (none, or no such countdown).
  Node* GetCountdownFrame(const std::string& name) const;
  void RemoveCountdownView(const std::string& name);
  bool HasCountdownView(const std::string& name) const;
  // Seconds left shown, or -1.
  int GetCountdownLeft(const std::string& name) const;

  // The reward bar of the HUD: a bar filling over `seconds`, again and again, until closed.
  void OpenRewardBar(double seconds);
  void CloseRewardBar();
  bool IsRewardBarOpen() const { return reward_bar_.get() != nullptr; }

  // Guide highlights: one circle or rectangle effect per widget.
  void AddCircleEffect(Node* node);
  void DelCircleEffect(Node* node);
  void AddRectEffect(Node* node);
  void DelRectEffect(Node* node);

  // A reward flying to a HUD icon: the interface effect `fly_effect_id` plays once at the
  // screen's centre while it moves to the icon that `icon_node_name` names in the HUD window
  // `hud_view` (its OnGetUiNode answer), and on arrival `arrive_effect_id` plays there once.
  // Nothing while the HUD has no such icon. Counted in fly_to_main_played.
  static constexpr double kFlyToMainSeconds = 0.8;
  void ShowEffectAnimFlyToMainPlace(int fly_effect_id, int arrive_effect_id, const std::string& hud_view,
                                    const std::string& icon_node_name);
  int fly_to_main_played() const { return fly_to_main_played_; }

  // The shared custom menu (the social feature installs the window that shows it).
  using MenuOpener = std::function<void(const std::vector<int>& entries, const ViewValue& record)>;
  void SetCustomMenuOpener(MenuOpener opener) { menu_opener_ = std::move(opener); }
  void OpenCustomMenu(const std::vector<int>& entries, const ViewValue& record);

 private:
  struct Countdown {
    Countdown() = default;
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;
    ~Countdown() {
      digits.reset();
      if (Node* f = frame.get()) f->removeFromParent();
    }
    std::unique_ptr<NumberBar> digits;
    NodeRef frame;
    int left = 0;
    std::function<void()> on_end;
    std::function<void(int, NumberBar&)> on_tick;
    ScopedQuest quest;
  };
  void Tick(const std::string& name);
  std::map<std::string, Countdown> countdowns_;
  NodeRef reward_bar_;
  MenuOpener menu_opener_;
  int fly_to_main_played_ = 0;
};
