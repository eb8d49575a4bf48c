#pragma once
// VipLimitView: the two-button prompt under ViewName::VIPLimit. A flush with the key "param" and
// a VipLimitParam object sets its two lines and its buttons; a button closes the prompt and then
// runs its action, if it has one. Without a record the prompt shows nothing but its frame.
#include <functional>
#include <string>

#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* VIPLimit = "VIPLimit";
}  // namespace ViewName

struct VipLimitParam {
  std::string txt1, txt2;
  std::string btnTxtL, btnTxtR;
  std::function<void()> btnEventL, btnEventR;
};

class VipLimitView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "vip_limit_ui_cfg";
  VipLimitView();
  ~VipLimitView() override;
  const VipLimitParam& GetParam() const { return param_; }
  void OnClickButton(bool left);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  void Draw();
  VipLimitParam param_;
};
