#pragma once
// StrengthResultView: the challenge dungeon's result (levels cleared, the reward item). Made on first use
// by FubenCtrl, without a view name; it keeps the record it is handed until it closes.
// The success and failure titles are built hidden.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include <optional>

#include "game/common/xui_base_view.h"

class StrengthResultView : public XuiBaseView {
 public:
  StrengthResultView();
  ~StrengthResultView() override;

  // The result record of a run: result is a STRENFTH_FB_STATE, -1 while there is none.
  struct Record {
    int result = -1;
    int level_num = 0;
    int award_item_id = 0;
    int award_num = 0;
    int award_is_bind = 0;
  };
  void SetData(const Record& record) { record_ = record; }
  const std::optional<Record>& GetData() const { return record_; }

 private:
  void CloseCallBack() override { record_.reset(); }

  std::optional<Record> record_;
};
