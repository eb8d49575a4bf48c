#pragma once
// TafangResultView: the tower-defence dungeon's result (experience gained and missed). Made on first use
// by FubenCtrl, without a view name; it keeps the record it is handed until it closes.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include <cstdint>
#include <optional>

#include "game/common/xui_base_view.h"

class TafangResultView : public XuiBaseView {
 public:
  TafangResultView();
  ~TafangResultView() override;

  // param_1 the experience gained in the run, param_2 the experience missed.
  struct Record {
    int64_t param_1 = 0;
    int64_t param_2 = 0;
  };
  void SetData(const Record& record) { record_ = record; }
  const std::optional<Record>& GetData() const { return record_; }

 private:
  void CloseCallBack() override { record_.reset(); }

  std::optional<Record> record_;
};
