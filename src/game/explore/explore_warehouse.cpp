#include "game/explore/explore_warehouse.h"

#include <string>

#include "game/bag/bag_view.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/tabbar.h"

void BuildExploreWarehouse(XuiBaseView& view, std::unique_ptr<BaseGrid>& grid, std::unique_ptr<RadioButton>& radio,
                           const ExploreWarehouseCells& cells) {
  Node* panel = view.GetWidget("layout_bag");
  auto ph = view.ph_list.find("ph_bag_cell_list");
  if (panel && ph != view.ph_list.end() && !grid && cells.col > 0 && cells.row > 0) {
    grid = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = cells.cell_count;
    p.col = cells.col;
    p.row = cells.row;
    p.w = ph->second.size.width / cells.col;
    p.h = ph->second.size.height / cells.row;
    p.is_show_tips = false;
    // The slots are made a row at a time and drawn a few a frame (the step pool), so 520 slots
    // never stall one frame.
    p.cells_per_step = cells.col;
    p.itemRender = cells.render;
    grid->CreateCells(p);
    grid->SetGridName(GRID_TYPE_BAG);
    grid->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
    grid->SetDoubleClickCallBack(cells.on_double_click);
  }
  if (!radio) {
    radio = std::make_unique<RadioButton>();
    const int per_page = cells.col * cells.row;
    const int pages = per_page > 0 ? (cells.cell_count + per_page - 1) / per_page : 0;
    for (int page = 1; page <= pages; ++page) {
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
