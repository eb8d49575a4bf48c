#pragma once
// The workshop window's gem tab state (equipment_view_wraithstone.cpp): the eleven position
// renders, the eight hole cells with their texts and dots, the selection, the paged gem bag with
// its own bag listener, the compose link and the gold-upgrade confirmation. The selection lasts
// while the window lives (also across tab switches); each build starts at the weapon.
#include <map>
#include <memory>

#include "game/bag/item_data.h"
#include "platform/scene/node.h"

class Alert;
class BaseGrid;
class RadioButton;
class StoneBaseCell;
class WraithStoneRender;

struct WraithStoneTab {
  WraithStoneTab();
  ~WraithStoneTab();
  WraithStoneTab(const WraithStoneTab&) = delete;
  WraithStoneTab& operator=(const WraithStoneTab&) = delete;

  struct Hole {
    std::unique_ptr<StoneBaseCell> cell;
    NodeRef rich_node;    // the name line
    NodeRef rich_node_2;  // the second line: attributes, or the opening level of a closed hole
    NodeRef img_node;     // the red dot of an upgradable open hole
    NodeRef text_bg;
  };
  std::map<int, std::unique_ptr<WraithStoneRender>> equip_cell_list;  // position -> render
  std::map<int, Hole> wraithstone_cell_list;                           // hole -> cell
  int equip_select_index = 1;     // the selected position (STONE_EQUIP_INDEX)
  int equip_operation_index = 0;  // the same, from 0: the `location` of requests
  std::unique_ptr<BaseGrid> scroll_bag;
  std::unique_ptr<RadioButton> bag_radio;
  std::unique_ptr<Alert> upgrade_alert;
  std::shared_ptr<ItemData::ChangeFn> update_shop_callback2;  // the bag listener
  NodeRef btn_compose;
  int bag_redraws = 0;  // redraws of the gem bag since the tab was built
};
