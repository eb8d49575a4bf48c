#pragma once
// GragonSoulDecomposeView (view name GragonSoulDecomposeView, one tab collect_decompose_view):
// dragon-soul equipment chosen from the bag and broken into materials. Made once by
// CollectionCtrl and opened by the dragon-soul tab's decompose link. It is a screen over the
// workshop's one shared decompose selection: every load sets the shared kind to
// ALL_GRAGON_SOUL (which empties the selection) and the page to 1, the workshop redraws it
// (FlushView) when a record goes in or out, and its buttons ask the workshop controller.
//
// GragonSoulMaterialsReader: its preview cell ("max", or "min~max" for a range).
#include <memory>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/decompose_materials_reader.h"

class DecomposeScreen;

using GragonSoulMaterialsReader = DecomposeMaterialsReader;

class GragonSoulDecomposeView : public XuiBaseView {
 public:
  static constexpr int kMaterialCells = 6;
  // Kind-list entry i stands for decompose kind i + kKindOffset.
  static constexpr int kKindOffset = 18;

  GragonSoulDecomposeView();
  ~GragonSoulDecomposeView() override;

  DecomposeScreen* GetScreen() const { return screen_.get(); }
  void OnSelectKind(int entry);
  void OnClickRules();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<DecomposeScreen> screen_;
};
