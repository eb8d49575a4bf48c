#pragma once
// ExepLeftView: the practice dungeon's wave panel beside the common side panel. It lists the wave
// packages of the practice dungeon's table, each with its waves and price, in colour while it
// still fits in the purchases left (params[4] of the side-panel record against freeFlushWaves
// and maxBuyFlushWaves) and grey once it does not; the buy button sends the purchase of the row
// the list last reported (0 before any), the server decides. The common panel's add-waves button
// opens it; its arrow, the common panel's collapse, a record of another view type and every
// scene change close it.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;

// A wave package row: its waves, its price and a background in colour or grey; the selection
// highlight (the 9-slice "054" over the background) shows on a buyable row only.
class ExepLeftListRender : public BaseRender {
 public:
  ExepLeftListRender() = default;
  bool IsBuyable() const { return buyable_; }
  Node* GetHighlight() const { return highlight_.get(); }
  Node* GetWidget(const char* name) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  void ShowHighlight();
  NodeRef bg_, name_, ingots_, highlight_;
  bool buyable_ = false;
};

class ExepLeftView : public XuiBaseView {
 public:
  ExepLeftView();
  ~ExepLeftView() override;

  ListView* GetWaveList() const { return wave_list_.get(); }
  // The index the list last reported; none before a report.
  std::optional<int> GetSelectIndex() const { return select_index; }
  // Sends the purchase of the reported row (0 without one).
  void OnClickBuy();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FlushList();
  std::unique_ptr<ListView> wave_list_;
  // Lasts as long as the panel object, across releases.
  std::optional<int> select_index;
};
