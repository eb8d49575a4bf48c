#pragma once
// GuildHelpConfirm: a call row's confirmation popup (no view name; made by the row on its first
// help click). The text shows centred, the OK caption on its button (none for the common
// confirm word, whose image carries it), and a reward cell; both texts are kept and applied
// again on every redraw, and an empty one leaves the last in place. OK hands the kept data to
// the OK function and closes the popup.
#include <functional>
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "game/guild_help/guild_help_data.h"

class BaseCell;

class GuildHelpConfirm : public XuiBaseView {
 public:
  static constexpr int kRow = 2;
  using OkFn = std::function<void(const ViewValue& data)>;

  GuildHelpConfirm();
  ~GuildHelpConfirm() override;

  void SetLableString(const std::string& text);
  void SetOkString(const std::string& text);
  void SetOkFunc(OkFn fn) { ok_func_ = std::move(fn); }
  void SetData(ViewValue data) { data_ = std::move(data); }
  void SetReward(const GuildHelpReward& reward);
  void OnClickOk();

  const std::string& GetLableString() const { return label_; }
  const std::string& GetOkString() const { return ok_string_; }
  BaseCell* GetRewardCell() const { return cell_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Apply();

  std::string label_, ok_string_;
  OkFn ok_func_;
  ViewValue data_;
  GuildHelpReward reward_;
  std::unique_ptr<BaseCell> cell_;
};
