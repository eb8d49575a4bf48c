#pragma once
// TafangResultView: the tower-defence dungeon's result (experience gained and missed). Made on first use
// by FubenCtrl, without a view name; it keeps the record it is handed until it closes.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include <optional>

#include "game/common/xui_base_view.h"
#include "game/fuben/fuben_data.h"

class TafangResultView : public XuiBaseView {
 public:
  TafangResultView();
  ~TafangResultView() override;

  void SetData(const TafangResultRecord& record) { record_ = record; }
  const std::optional<TafangResultRecord>& GetData() const { return record_; }

 private:
  void CloseCallBack() override { record_.reset(); }

  std::optional<TafangResultRecord> record_;
};
