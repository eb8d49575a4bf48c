#pragma once
// MainuiSmallParts: the HUD part with the experience bar, the joystick, the be-attacked icons
// and the top-right scene corner. Created fourth. Here it holds the experience bar's place and
// the notch placement; the rest comes with the combat HUD and fills the operations below.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/mainui/mainui_part.h"

class MainuiSmallParts : public MainuiPart {
 public:
  static constexpr float kExpBarHeight = 6;

  explicit MainuiSmallParts(MainuiView* view);
  ~MainuiSmallParts() override;

  void Init(MainuiMultiLayout& root) override;
  // The left layer at the left notch offset.
  void RefreshAdaptNotchPos(bool is_normal_view) override;

  virtual void FlushSceneAreaInfo() {}
  virtual void isShowMultiGuajiIcon() {}
  virtual void SetExpProgValue(int64_t /*cur_exp*/, int64_t /*max_exp*/) {}
  virtual void SetJoyStickVisible(bool /*visible*/) {}
  virtual void SetShieldingDescIconVisble(bool /*visible*/) {}
  virtual void ChangeSceneName(const std::string& /*name*/) {}
  // The joystick knob to that screen point, or back to its rest position.
  virtual void SetJoyStickPos(std::optional<Vec2> /*pos*/) {}
  // With both positions, the scene joystick from init_pos toward pos; with either missing,
  // the fixed joystick again.
  virtual void ShowSceneJoystick(std::optional<Vec2> /*init_pos*/, std::optional<Vec2> /*pos*/) {}
  virtual void VisibleBtnBack(bool /*visible*/) {}

 protected:
  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> mt_layout_left_;
};
