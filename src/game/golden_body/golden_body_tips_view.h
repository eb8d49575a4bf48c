#pragma once
// GoldenBodyTipsView: the pop-up of the golden body's eleven worn positions (view name
// GoldenBodyTips), opened by GoldenBodyCtrl when a piece lands in a golden-body position while
// the golden body window is closed. The flush "EquipDataChange" {position} marks that position's
// cell with the quality effect and clears every other mark; each opening counts three seconds
// down on a one-second timer and the pop-up closes itself at the end (a further change while it
// is open marks the new position without restarting the count).
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

// A worn-position cell of the pop-up with a quality-effect mark.
class GoldenBodyTipsCell : public BaseCell {
 public:
  static constexpr double kEffectFrameTime = 0.17;
  void SetQualityEffect(int effect_id);
  int GetQualityEffect() const { return effect_id_; }

 private:
  NodeRef effect_;
  int effect_id_ = 0;
};

class GoldenBodyTipsView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "golden_body_ui_cfg";
  static constexpr int kCountdown = 3;
  static constexpr int kMarkEffect = 38;
  static constexpr int kCellZ = 203;
  static inline GoldenBodyTipsView* Instance = nullptr;

  GoldenBodyTipsView();
  ~GoldenBodyTipsView() override;

  int GetCountdown() const { return countdown_; }
  // Cell k shows position itGoldBodyWeaponPos + k; null before the first load.
  GoldenBodyTipsCell* GetCell(int k) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FillCells();
  void OnTick();
  void MarkPosition(int position);

  std::vector<std::unique_ptr<GoldenBodyTipsCell>> cells_;
  QuestHandle timer_ = 0;
  int countdown_ = 0;
};
