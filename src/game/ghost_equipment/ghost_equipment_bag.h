#pragma once
// GhostEquipmentBag: the ghost-equipment bag (view name GhostEquipmentBag), made once by
// GhostEquipmentCtrl and opened by the infuse tab's bag button. A paged grid of as many cells as
// the bag has, six by five a page, showing the bag's ghost pieces and the four further items in
// bag order; a filled cell opens its item tip. It follows every change of the bag and of the
// worn pieces while it is loaded, and sends nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/models/callback_list.h"

class BaseGrid;
class BaseRender;
class EquipData;
class ItemData;
class RadioButton;

class GhostEquipmentBag : public XuiBaseView {
 public:
  static constexpr int kCols = 6;
  static constexpr int kRows = 5;
  static constexpr int kGridZ = 100;

  GhostEquipmentBag();
  ~GhostEquipmentBag() override;

  BaseGrid* GetGrid() const { return bag_grid.get(); }
  void FlushGrid();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  void OnClickCell(BaseRender* cell);
  void RemoveCallbacks();

  std::unique_ptr<BaseGrid> bag_grid;
  std::unique_ptr<RadioButton> bag_radio;
  // The two change callbacks, one each whatever the number of loads.
  EquipData* worn_owner_ = nullptr;
  CallbackHandle equipconfig_change_callback{};
  ItemData* item_owner_ = nullptr;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>)>>
      item_change_call_back;
};
