#include "game/explore/explore_warehouse.h"

#include <string>

#include "game/bag/bag_view.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/tabbar.h"

void BuildExploreWarehouse(XuiBaseView& view, std::unique_ptr<BaseGrid>& grid, std::unique_ptr<RadioButton>& radio,
                           const ExploreWarehouseSpec& spec) {
  Node* panel = view.GetWidget("layout_bag");
  auto ph = view.ph_list.find("ph_bag_cell_list");
  if (panel && ph != view.ph_list.end() && !grid && spec.col > 0 && spec.row > 0) {
    grid = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = spec.cell_count;
    p.col = spec.col;
    p.row = spec.row;
    p.w = ph->second.size.width / spec.col;
    p.h = ph->second.size.height / spec.row;
    p.is_show_tips = false;
    // The slots are made a row at a time and drawn a few a frame (the step pool), so 520 slots
    // never stall one frame.
    p.cells_per_step = spec.col;
    p.itemRender = spec.render;
    grid->CreateCells(p);
    grid->SetGridName(GRID_TYPE_BAG);
    grid->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
    grid->SetDoubleClickCallBack(spec.on_double_click);
  }
  if (!radio) {
    radio = std::make_unique<RadioButton>();
    for (int page = 1; page <= spec.pages; ++page) {
      const std::string name = "toggle_radio" + std::to_string(page);
      auto* btn = dynamic_cast<Button*>(view.GetWidget("layout_bag." + name));
      if (!btn) btn = dynamic_cast<Button*>(view.GetWidget(name));
      if (!btn) continue;
      radio->AddToggle(btn, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    }
    // Both belong to the window: the toggle turns whatever grid the window holds then.
    radio->SetSelectCallBack([&grid](int page) {
      if (grid) grid->ChangeToPage(page);
    });
  }
  if (grid) grid->SetRadioBtn(radio.get());
}
