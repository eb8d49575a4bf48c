#pragma once
// MainuiSkillBar: the HUD part in the lower right corner (skill wheel, common attack, fight and
// feature buttons). Created first, so that its second layer exists when the chat bar puts the
// layout-swap button into it. Here it holds its layers and what the HUD's own rules drive (the
// slide of the layout swap, the notch placement, the two visibility flushes); the wheel, the
// cells and the buttons come with the combat HUD and fill the operations declared below.
#include <memory>
#include <string>
#include <utility>

#include "game/mainui/mainui_part.h"
#include "platform/scene/node.h"
#include "protocol/mainui_msg.h"

class MainuiSkillBar : public MainuiPart {
 public:
  // Pixels beyond the right edge at which the bar waits while the function layout shows.
  static constexpr int CLICK_MOVE_OFF = 500;
  static constexpr float kMainY = 8;
  static constexpr float kSecondY = 11;
  static constexpr int kMainZ = 10;
  static constexpr int kSecondZ = 9;
  static constexpr float kCommonCellSize = 170;

  explicit MainuiSkillBar(MainuiView* view);
  ~MainuiSkillBar() override;

  void Init(MainuiMultiLayout& root) override;
  // Both layers to the right edge less the right notch offset in the normal layout, else
  // CLICK_MOVE_OFF beyond it.
  void RefreshAdaptNotchPos(bool is_normal_view) override;

  // Stops the main layer's running actions and returns it (the layout swap slides it).
  virtual MainuiMultiLayout* GetNeedAnimUiLayout();
  virtual int GetClickOff() const { return CLICK_MOVE_OFF; }
  virtual void SetVisible(bool visible);         // the main layer
  virtual void SetSkillOtherBar(bool visible);   // the second layer

  virtual void ActAutoFightRemindEffect() {}
  virtual void CancelAutoFightRemindEffect() {}
  virtual void OnClickAutoFight() {}
  virtual void UpdateXinfaSkill() {}
  virtual void FlushRideState() {}
  virtual void FlushTransfromState() {}
  // sceneId 0 hides the dig panel.
  virtual void SetUseTreasureMapInfo(const TreasureMapInfo& /*info*/) {}
  virtual void StartUseTreasureMap() {}
  virtual void FlushBossBounty() {}
  virtual void UpdateHeJiSkillIconState() {}
  virtual void UpdateGiftTip() {}
  virtual void HandleSkillSilence(bool /*is_silence*/) {}
  // Guide nodes: "AutoFightBtn" the auto-battle button, "SkillIcon" the common attack button's
  // texture layer; any other name none.
  virtual std::pair<Node*, bool> OnGetUiNode(const std::string& node_name);
  virtual void SetFubenShieldVisibleTwo(bool /*is_visible*/) {}
  virtual void OnSceneChangeComplete() {}
  virtual void SkillRemindGroupChange(const std::string& /*group_name*/, int /*num*/) {}

  MainuiMultiLayout* mt_layout_skill() const { return mt_layout_skill_.get(); }
  MainuiMultiLayout* shelter_layout() const { return shelter_layout_.get(); }

 protected:
  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> mt_layout_skill_;
  std::unique_ptr<MainuiMultiLayout> shelter_layout_;
  std::unique_ptr<MainuiMultiLayout> common_layout_;  // the common attack button
  NodeRef auto_fight_btn_;
};
