#pragma once
// RoleProTipsView: the role attribute tip, under ViewName.RoleProTips (layout
// "role_pro_tips_ui_cfg" 1): a title and one rich text of attribute rows. SetContent hands it
// both and opens it (a tip already open redraws); Close closes it. The rows stay until the next
// SetContent.
#include <string>

#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* RoleProTips = "RoleProTips";
}  // namespace ViewName

class RoleProTipsView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "role_pro_tips_ui_cfg";
  static constexpr float kContentFontSize = 18;

  RoleProTipsView();
  ~RoleProTipsView() override;

  void SetContent(const std::string& content, const std::string& title);
  const std::string& GetContent() const { return content_; }
  const std::string& GetTitle() const { return title_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

 private:
  void Draw();
  std::string content_;
  std::string title_;
};
