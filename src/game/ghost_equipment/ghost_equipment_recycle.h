#pragma once
// The beast-soul equipment's NPC panels, made once by GhostEquipmentCtrl and kept for the run.
//
// GhostEquipmentRecycle (view name GhostEquipmentRecycle): the beast-soul equipment in the bag by
// recycle level, one button per level 1 .. 8 (GhostEquipmentCycleRender) with its count, and the
// money and exchange points that recycling everything yields; a link opens the exchange shop.
// It redraws from the bag: the server takes the recycled items out and the bag listener redraws.
// Whatever NPC line opens it does so by its view name.
//
// GhostEquipmentExChange (view name GhostEquipmentExChange): the rows of MonsterSoulSysConfig's
// ItemMarket (GhostEquipmentExChangeRender) with their price in points and the purchases left;
// it asks for the bought counts and the points held once per load of its layout and redraws on
// every SCBeastSoulExchangeInfo (the controller flushes it). Neither panel checks points or
// counts: the server decides.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/common_npc_panel/npc_panel_parts.h"
#include "runtime/ui/base_render.h"

class GridScroll;

// A recycle button: data the recycle level (an int).
class GhostEquipmentCycleRender : public BaseRender {
 public:
  int GetCount() const { return count_; }
  void OnClickRecycle();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  int count_ = 0;
  std::vector<int64_t> series_;
};

class GhostEquipmentRecycle : public XuiBaseView {
 public:
  static constexpr float kFontSize = 18;
  GhostEquipmentRecycle();
  ~GhostEquipmentRecycle() override;
  void OnClickRecycleAll();
  GridScroll* GetCycleList() const { return cycle_list_.get(); }
  bool IsWatchingBag() const { return bag_watch_.IsWatching(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  void OnBagChange(int change_type, std::optional<int> item_id);

  std::unique_ptr<GridScroll> cycle_list_;
  NpcBagWatch bag_watch_;
};

// A market row: data a MonsterSoulMarketRow.
class GhostEquipmentExChangeRender : public BaseRender {
 public:
  NpcAwardCell* GetCell() const { return cell_.get(); }
  // One of this row, by the row's index (the client tests no points).
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  std::unique_ptr<NpcAwardCell> cell_;
};

class GhostEquipmentExChange : public XuiBaseView {
 public:
  static constexpr float kPointFont = 20;
  GhostEquipmentExChange();
  ~GhostEquipmentExChange() override;
  GridScroll* GetExchangeList() const { return exchange_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FillRows();
  std::unique_ptr<GridScroll> exchange_list_;
};
