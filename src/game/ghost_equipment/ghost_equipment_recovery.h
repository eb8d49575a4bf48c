#pragma once
// GhostEquipmentRecoveryView: the ghost equipment in the bag that no slot can use, by quality,
// one row per quality (RecoveryInfoRender) with its count, what decomposing it yields and a tick
// box; the recovery button sends one decompose request per ticked quality. Made once by
// GhostEquipmentCtrl and registered as GhostEquipRecoveryView; only the controller's
// OpenRecovery (the slot-group tab's button, the item-source road "RecoveryView") opens it.
// The controller flushes it on every bag or level change that regroups the ghost pieces.
//
// A row's figure is the sum over its items of their own slot group's reward for that quality
// (DecomposeItemConfig.GodDemonEquipDecomposeCfg); it is shown only, the request carries the
// records.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "runtime/ui/base_render.h"

class ListView;

// The qualities whose rows are unticked at every redraw.
inline constexpr int UnDefaultColor[] = {4, 5};

// A row: {index = quality, attr = the row's text, is_select_box = ticked}.
struct RecoveryRow {
  int index = 0;
  std::string attr;
  bool is_select_box = true;
};

class RecoveryInfoRender : public BaseRender {
 public:
  static constexpr float kFontSize = 18;
  // Toggles the tick and records it in the window's rows.
  void OnClickCheck();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class GhostEquipmentRecoveryView : public XuiBaseView {
 public:
  static constexpr float kFontSize = 18;
  GhostEquipmentRecoveryView();
  ~GhostEquipmentRecoveryView() override;

  // Stores the opening index, opens the window and asks for a redraw.
  void SetData(int index);
  int GetIndex() const { return index_; }
  // The reward of decomposing one item of `quality` from slot group `group` (0 when missing).
  static int64_t AwardOf(int group, int quality);
  const std::vector<RecoveryRow>& GetRows() const { return rows_; }
  void SetTick(int quality, bool ticked);
  ListView* GetList() const { return list_.get(); }
  int tabCount() const { return tab_count_; }
  void OnClickRecovery();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();

  int index_ = 0;
  int tab_count_ = 0;
  std::map<int, GhostEquipmentData::RecoverList> recover_;  // quality -> records
  std::vector<RecoveryRow> rows_;
  std::map<int, bool> ticks_;  // quality -> ticked, kept across redraws
  std::unique_ptr<ListView> list_;
};
