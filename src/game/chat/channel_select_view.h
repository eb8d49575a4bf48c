#pragma once
// ChannelSelectView: the send-channel picker, a small popup of six channel buttons in one
// column (bottom to top NEAR, WORLD, GUILD, TEAM, PRIVATE, SPEAKER). A choice hands the channel
// to the caller that opened it and closes the popup; any other click closes it without a call.
// Made once by ChatCtrl.
#include <functional>

#include "base/singleton.h"
#include "game/common/xui_base_view.h"

class ChannelSelectView : public XuiBaseView, public Singleton<ChannelSelectView> {
 public:
  static constexpr float kButtonWidth = 110;
  static constexpr float kButtonHeight = 50;
  static constexpr float kButtonSpace = 60;  // between the centres of two buttons
  static constexpr float kMargin = 10;
  // Bottom to top.
  static const int kChannels[6];

  ChannelSelectView();
  ~ChannelSelectView() override;

  // Remembers the caller's callback and opens the popup.
  void OpenSelectChannel(std::function<void(int)> call_back);
  // Calls the remembered callback with the channel once, then closes.
  void Changechannel(int channel);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) override {}
  void CloseCallBack() override;
  void ReleaseCallBack() override {}

 private:
  std::function<void(int)> call_back_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
