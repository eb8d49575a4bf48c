#pragma once
// ExpJadeView: the extraction window of an experience jade. It shows the jade, its uses left
// today, the stored experience and up to four extraction options; the extract button sends the
// jade's use request with the selected option, or tells the player what the option lacks.
//
// Whoever opens it hands it the jade's record (SetCellData); it keeps the record and the
// selected option until it is released.
#include <memory>
#include <optional>
#include <string>

#include "game/common/common_struct.h"
#include "game/common/xui_base_view.h"

class BaseCell;

class ExpJadeView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "exp_jade_ui_cfg";
  static constexpr int kOptionCount = 4;

  ExpJadeView();
  ~ExpJadeView() override;

  // The jade to show; the window refreshes at once when it is open.
  void SetCellData(const ItemRecord& record);
  // The option's toggle, as a click on its line selects it (1 to 4).
  void SelectOption(int index);
  // The extract button.
  void OnClickExtract();

  std::optional<ItemRecord> cell_data;
  int exp_ball_radio_select_index = 1;

  BaseCell* GetCell() const { return cell_.get(); }
  // The option whose toggle is on (1 to 4).
  int GetRadioSelect() const { return radio_select_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void Refresh();
  // The radio group: exactly one toggle is on. A change stores the option while a jade is held.
  void SetRadio(int index);

  std::unique_ptr<BaseCell> cell_;
  int radio_select_ = 1;
};
