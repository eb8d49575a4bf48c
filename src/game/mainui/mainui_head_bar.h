#pragma once
// MainuiHeadBar: the HUD part in the upper left (the main role's head, level, power, HP bar,
// attack mode, VIP and offer entries, target heads). Created third. Here it holds the head
// layer with the head button, the head-click callback and the notch placement; the bars,
// entries and target heads come with the combat HUD and fill the operations declared below.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/mainui/mainui_part.h"

class Node;

class MainuiHeadBar : public MainuiPart {
 public:
  static constexpr float kHeadSize = 100;

  explicit MainuiHeadBar(MainuiView* view);
  ~MainuiHeadBar() override;

  void Init(MainuiMultiLayout& root) override;
  // The role head layer at the left notch offset.
  void RefreshAdaptNotchPos(bool is_normal_view) override;

  // Called with no arguments when the player clicks the role's head.
  virtual void SetClickHeadCallback(std::function<void()> callback) { click_head_ = std::move(callback); }
  virtual void SetAttackMode(int /*mode*/) {}
  virtual void UpdateGuideIconPos() {}
  virtual void OnRefreshChargeFirst() {}
  virtual void UpdateReliveRingCDLabel(int /*cd_time*/) {}
  virtual void SetFubenShieldVisibleTwo(bool /*is_visible*/) {}
  virtual void SetFubenShieldVisibleThree(bool /*is_visible*/) {}
  virtual void HeadbarRemindGroupChange(const std::string& /*group_name*/, int /*num*/) {}
  virtual void SetMainRoleCapability(uint64_t /*power*/) {}
  virtual void SetMainRoleLevel(int64_t /*level*/) {}
  virtual void SetMainRoleHp(int64_t /*hp*/, int64_t /*max_hp*/) {}
  virtual void SetMainRoleNg(int64_t /*value*/, int64_t /*max*/) {}
  virtual void UpdateMainRoleAvatar() {}
  virtual void SetMonthCardVisible(bool /*is_visible*/, bool /*isAction*/) {}
  virtual void flushVip() {}
  virtual void SetMainRoleName(const std::string& /*name*/) {}
  virtual void SetMainRoleMp(int64_t /*mp*/, int64_t /*max_mp*/) {}
  virtual void SetBossLayoutVisible(bool /*visible*/) {}
  // The main role's head background (the view hands it to guides).
  virtual Node* GetMainRoleBtn() const;
  virtual std::pair<Node*, bool> OnGetUiNode(const std::string& /*node_name*/) { return {nullptr, false}; }

 protected:
  void OnClickHead();

  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> mt_layout_head_;
  std::function<void()> click_head_;
};
