#pragma once
// BeAttackIcon: the HUD icon of a player who attacks the main role: the attacker's portrait in
// a 70 x 70 touch layout, a pulsing badge in its bottom-right corner and a looping effect above.
// MainuiSmallParts makes at most one (mainui_small_parts_be_atk.cpp).
#include <cstdint>
#include <memory>

#include "platform/scene/node.h"
#include "platform/scene/widgets.h"

class BeAttackIcon {
 public:
  static constexpr float kSize = 70;
  static constexpr int kEffect = 3046;
  static constexpr float kPortraitScale = 0.96f;
  static constexpr float kBadgeScale = 0.5f, kBadgePulse = 0.6f;
  static constexpr double kPulseTime = 0.3;
  static constexpr float kEffectScale = 1.2f;

  BeAttackIcon();
  ~BeAttackIcon();
  BeAttackIcon(const BeAttackIcon&) = delete;
  BeAttackIcon& operator=(const BeAttackIcon&) = delete;

  void SetData(int64_t role_id, int prof);
  int64_t GetRoleId() const { return role_id; }
  // The view until it is placed (TakeView), then the weak handle's node.
  Layout* GetView() const { return view_.as<Layout>(); }
  std::unique_ptr<Layout> TakeView() { return std::move(own_); }
  Node* GetPortrait() const { return portrait_.get(); }
  Node* GetBadge() const { return badge_.get(); }
  Node* GetEffect() const { return effect_.get(); }

 private:
  int64_t role_id = 0;
  std::unique_ptr<Layout> own_;
  NodeRef view_, bg_, portrait_, badge_, effect_;
};
