#include "game/map/map_view.h"

#include "config/tables/client_tables.h"
#include "config/tables/map_config_table.h"
#include "config/text/text_tables.h"
#include "config/core/table_list.h"
#include "core/map_data.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/map/map_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "runtime/view/view_manager.h"

MapView::MapView() : XuiBaseView(ViewName::Map) {}

MapView::~MapView() = default;

void MapView::ReleaseCallBack() {
  if (MapData::Instance) {
    MapData::Instance->SaveClickLayoutPostion(0, 0, 0);
    MapData::Instance->SetIsUseRandomTram(false);
  }
}

void MapView::OnClickTransmitBtn(std::optional<int> index, std::optional<int> nType) {
  if (!index) return;
  auto cfg = GetMapConfig();
  if (!cfg) return;
  const QuickTransmissionRow* row =
      Nth(nType == 2 ? cfg->QuickTransmissionTwo : cfg->QuickTransmission, *index);
  if (!row) return;
  switch (row->transmi_type) {
    case MapTransmiType::transmi_npc:
    case MapTransmiType::transmi_act:
      MapCtrl::FlyTo(RowTransmissionType(*cfg, *row), row->npc_id.value_or(0), row->scene_id.value_or(0), 0);
      if (ViewManager::Instance) {
        ViewManager::Instance->Close(ViewName::Map);
        ViewManager::Instance->Close(ViewName::ServerRevelryAct);
      }
      return;
    case MapTransmiType::random_transmi:
    case MapTransmiType::transmi_TP: {
      ItemData* items = ItemData::Instance;
      if (!items || items->GetItemNumInBagById(row->user_item_id) <= 0) {
        if (SysMsgCtrl::Instance && Language::Instance)
          SysMsgCtrl::Instance->ErrorRemind(Language::Instance->Text("Map", "TransmitFail"));
        return;
      }
      // The bag list is keyed by grid index, so the first stack found is the lowest grid.
      for (const auto& [grid, item] : items->GetBagItemDataList()) {
        if (!item || item->item_id != row->user_item_id) continue;
        BagCtrl::SendUseItem(item->series, 0, 1);
        if (row->transmi_type == MapTransmiType::random_transmi && MapData::Instance)
          MapData::Instance->SetIsUseRandomTram(true);
        return;
      }
      return;
    }
    default:
      return;  // logged when the table loaded
  }
}
