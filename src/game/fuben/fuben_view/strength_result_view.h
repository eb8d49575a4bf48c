#pragma once
// StrengthResultView: the challenge dungeon's result: the success title only when every level was
// cleared (any other result, none included, shows the failure title), the levels cleared and the
// reward item when it has a count. Made on first use by FubenCtrl, without a view name; it keeps
// the record it is handed (or one a flush carries as "view_data") until it closes.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "game/fuben/fuben_data.h"

class BaseCell;

class StrengthResultView : public XuiBaseView {
 public:
  StrengthResultView();
  ~StrengthResultView() override;

  void SetData(const StrengthResultRecord& record) { record_ = record; }
  const std::optional<StrengthResultRecord>& GetData() const { return record_; }
  BaseCell* GetAwardCell() const { return cell_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(0); }
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override { record_.reset(); }
  void ReleaseCallBack() override;

 private:
  std::optional<StrengthResultRecord> record_;
  std::unique_ptr<BaseCell> cell_;
};
