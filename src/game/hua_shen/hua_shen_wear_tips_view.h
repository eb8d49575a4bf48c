#pragma once
// HuaShenWearTipsView: the pop-up of the element avatar's worn slots, opened by HuaShenCtrl when
// a piece is worn while the avatar window is closed (no view name). The flush "EquipDataChange"
// {index = slot} marks that slot's cell with the quality effect and clears every other mark.
// Each opening from closed counts three seconds down on a one-second timer and the pop-up then
// closes itself; a further piece while it is open moves the mark without restarting the count.
// A slot whose placeholder ("ph_equip_ti_cell_" + slot) the layout lacks has no cell.
#include <map>
#include <memory>

#include "game/common/xui_base_view.h"
#include "game/golden_body/golden_body_tips_view.h"

class HuaShenWearTipsView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "hua_shen_ui_cfg";
  static constexpr int kCountdown = 3;
  static constexpr int kMarkEffect = 38;
  static constexpr int kCellZ = 203;
  static inline HuaShenWearTipsView* Instance = nullptr;

  HuaShenWearTipsView();
  ~HuaShenWearTipsView() override;

  int GetRemainTime() const { return remain_time; }
  // The cell of a slot; null before the first load or for a slot without a placeholder.
  GoldenBodyTipsCell* GetCell(int slot) const;
  size_t GetCellCount() const { return cells_.size(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FillCells();
  void OnTick();
  void ChangeSlot(int slot);

  std::map<int, std::unique_ptr<GoldenBodyTipsCell>> cells_;  // slot -> cell
  QuestHandle timer_ = 0;
  int remain_time = 0;
};
