#pragma once
// MainUiIconbar: the HUD part with the feature icons (the function panel, the top area under
// the fold arrow, the mail corner, the button groups). Created second. Here it holds the
// function panel, which the layout swap slides in and out; the icons, their reminders and the
// fold come with the icon bar and fill the operations declared below.
#include <memory>
#include <string>
#include <utility>

#include "game/mainui/mainui_part.h"

class MainUiIcon;
class Node;

class MainUiIconbar : public MainuiPart {
 public:
  // The function panel ("top1"): off the right edge until the function layout shows it.
  static constexpr Size kFuncPanelSize{500, 358};
  static constexpr float kFuncPanelY = -15;
  static constexpr int kFuncPanelZ = 99;

  explicit MainUiIconbar(MainuiView* view);
  ~MainUiIconbar() override;

  void Init(MainuiMultiLayout& root) override;

  // Stops the function panel's running actions and returns it.
  virtual MainuiMultiLayout* GetNeedAnimUiLayout();
  virtual void UpdateIconPos() {}
  virtual void IconbarRemindGroupChange(const std::string& /*group_name*/, int /*num*/) {}
  virtual void OnPassiveChangeState(bool /*is_show*/) {}
  virtual void SetIconEffects() {}
  virtual void updateChangeProfTaskNum() {}
  virtual void updateProfAwakenTask() {}
  virtual void ShowIconBar() {}
  virtual void SetFubenShieldVisible(bool /*is_visible*/) {}
  virtual void OnSetIconVisible(bool /*is_visible*/) {}
  virtual void SetFubenShieldVisibleTwo(bool /*is_visible*/) {}
  virtual void SetFubenShieldVisibleThree(bool /*is_visible*/) {}
  virtual void SetMapLayoutVisble(bool /*is_visible*/) {}
  virtual void SetFreePanelVisible(bool /*is_visible*/) {}
  virtual void SetExpFbIconVis(bool /*is_visible*/) {}
  virtual std::pair<Node*, bool> OnGetUiNode(const std::string& /*node_name*/) { return {nullptr, false}; }
  // The icon whose row has that picture, or its texture layer with want_node; null when none.
  virtual Node* GetFunIconByName(const std::string& /*res*/, bool /*want_node*/) { return nullptr; }
  virtual MainUiIcon* GetDailyActivityIcon() { return nullptr; }
  virtual MainUiIcon* GetTop2IconByViewName(const std::string& /*view_name*/) { return nullptr; }

  MainuiMultiLayout* func_layout() const { return func_layout_.get(); }

 protected:
  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> func_layout_;
};
