#pragma once
// EscortView: the cart escort window (ViewName::Escort, the name of the HUD's escort icon). Five
// cart rows by quality, each with its first reward ("5000经验"), the qualities above the current
// cart greyed; the current cart is selected and its picture fills the background. Below: the
// escorts left today and the two refresh costs, each green or red by what the role holds. The
// buttons (rules, normal refresh, refresh to the best cart, start) are never disabled: whether
// the player can pay is the server's decision. Any click on the backdrop closes the window.
#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* Escort = "EscortView";
}  // namespace ViewName

class EscortView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "escortnew_ui_cfg";
  static constexpr int kCarts = 5;
  static constexpr float kInfoFontSize = 16;

  EscortView();
  ~EscortView() override;

  // Redraws from the model; nothing before the layout has loaded.
  void OnFlushData();
  // The start button: at once inside a double-reward window (or once the player asked not to be
  // asked again), else through the model's start confirmation.
  void OnClickStart();
  // The selected cart quality; 0 before the first draw after a release.
  int GetSelectIndex() const { return select_index_; }
  Node* GetTimesText() const { return times_.get(); }
  Node* GetConsumeText(int which) const { return which == 1 ? consume1_.get() : consume2_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SetSelect(int quality);
  Node* InfoText(NodeRef& ref, const char* ph_name, const char* node_name);

  int select_index_ = 0;
  NodeRef times_, consume1_, consume2_;
};
