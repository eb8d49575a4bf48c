#pragma once
// StrengthResultView: the challenge dungeon's result (levels cleared, the reward item). Made on first use
// by FubenCtrl, without a view name; it keeps the record it is handed until it closes.
// The success and failure titles are built hidden.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include <optional>

#include "game/common/xui_base_view.h"
#include "game/fuben/fuben_data.h"

class StrengthResultView : public XuiBaseView {
 public:
  StrengthResultView();
  ~StrengthResultView() override;

  void SetData(const StrengthResultRecord& record) { record_ = record; }
  const std::optional<StrengthResultRecord>& GetData() const { return record_; }

 private:
  void CloseCallBack() override { record_.reset(); }

  std::optional<StrengthResultRecord> record_;
};
