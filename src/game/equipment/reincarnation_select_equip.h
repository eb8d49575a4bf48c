#pragma once
// ReincarnationSelectEquip: the popup that picks one bag equipment of a given type and circle as
// the equipment of a reincarnation compose and hands its record to the window that opened it.
// The owner sets the type and circle and itself, opens the popup and flushes it; each flush lists
// the candidates again from the bag. A washed piece is confirmed first. The owner is held
// weakly: one that is gone by the confirm receives nothing, and after a confirm the owner must be
// set again.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/common/common_struct.h"
#include "runtime/ui/base_render.h"

class Alert;
class BaseGrid;
class RadioButton;

namespace ViewName {
inline constexpr const char* ReincarnationSelectEquip = "ReincarnationSelectEquip";
}  // namespace ViewName

// What a window that opens the picker offers: it receives the chosen bag record.
class ReincarnationSelectOwner {
 public:
  virtual ~ReincarnationSelectOwner() = default;
  virtual void SetSelectItemData(const ItemRecord& record) = 0;
};

// A candidate: its item cell (no clicks or tip of its own) and its name in the item's colour.
class ReincarnationSelectEquipRander : public BaseRender {
 public:
  Node* name() const { return name_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<BaseCell> cell_;
  NodeRef name_;
};

class ReincarnationSelectEquip : public XuiBaseView {
 public:
  static constexpr int kCols = 4, kRows = 2, ReincarnatEQMaxPage = 2;
  static constexpr int kCells = kCols * kRows * ReincarnatEQMaxPage;

  ReincarnationSelectEquip();
  ~ReincarnationSelectEquip() override;

  void setEquipTypeAndLevel(int equip_type, int equip_circle);
  void setOwnerObj(std::weak_ptr<ReincarnationSelectOwner> owner) { owner_Obj = std::move(owner); }
  // The matching bag records in the bag's equipment order.
  std::vector<ItemRecord> GetNeedShowEquipData() const;
  // A piece's circle: the value of its first minimum-circle condition, 0 without one.
  static int CircleOf(int item_id);
  void SelectEquipRadioHandler(int page);
  void OnClickBtn();

  int GetEquipType() const { return equip_type; }
  int GetEquipCircle() const { return equip_circle; }
  BaseGrid* GetGrid() const { return grid_.get(); }
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void UpdateItemBagShow();
  void HandOver(const ItemRecord& record);
  int equip_type = 0;
  int equip_circle = 0;
  std::weak_ptr<ReincarnationSelectOwner> owner_Obj;
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<RadioButton> radio_;
  std::unique_ptr<Alert> alert_;
};
