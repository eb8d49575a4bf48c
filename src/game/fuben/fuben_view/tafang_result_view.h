#pragma once
// TafangResultView: the tower-defence dungeon's result: the experience gained in the upper digit
// bar and the experience missed in the lower one (both empty without a record). Its OK leaves the
// dungeon and closes. Made on first use by FubenCtrl, without a view name; it keeps the record it
// is handed (or one a flush carries as "view_data") until it closes.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "game/fuben/fuben_data.h"

class NumberBar;

class TafangResultView : public XuiBaseView {
 public:
  TafangResultView();
  ~TafangResultView() override;

  void SetData(const TafangResultRecord& record) { record_ = record; }
  const std::optional<TafangResultRecord>& GetData() const { return record_; }
  NumberBar* GetGainedBar() const { return gained_.get(); }
  NumberBar* GetMissedBar() const { return missed_.get(); }
  void OnClickOk();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(0); }
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override { record_.reset(); }
  void ReleaseCallBack() override;

 private:
  std::optional<TafangResultRecord> record_;
  std::unique_ptr<NumberBar> gained_, missed_;
};
