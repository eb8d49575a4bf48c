#pragma once
// The warehouse tab both hunts share (the treasure hunt's and the rune hunt's): a paged grid of
// slots on the layout's cell list and the page toggles under it.
#include <functional>
#include <memory>

class BaseGrid;
class BaseRender;
class RadioButton;
class XuiBaseView;

struct ExploreWarehouseCells {
  int cell_count = 0;
  int col = 0;
  int row = 0;
  std::function<std::unique_ptr<BaseRender>()> render;    // a slot's cell
  std::function<void(BaseRender*, int)> on_double_click;  // a slot's double click
};

// Builds the grid once (a row of slots at once, the rest a few a frame) and the page toggles once
// ("toggle_radio1" .. of the loaded tab, one a page of col × row slots), a toggle turning the grid's page and the grid's own turns
// moving the toggle.
void BuildExploreWarehouse(XuiBaseView& view, std::unique_ptr<BaseGrid>& grid, std::unique_ptr<RadioButton>& radio,
                           const ExploreWarehouseCells& cells);
