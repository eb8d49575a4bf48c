// The mount window host's set-up, compiled once for the mount window's test files (see
// mounts_view_host.h).
#include "mounts_view_host.h"

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common_road/common_road_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace mounts_view {

MountsViewTest::MountsViewTest() {
  ConnectSink();
  // The mount items: the level-up and advance items and the four ride-equipment pieces.
  kept_items_ = StdItems;
  ItemRowTable rows;
  auto row = [&](int id, const char* name, int type) {
    ItemConfigRecord r;
    r.id = id;
    r.name = name;
    r.type = type;
    r.showQuality = 3;
    r.icon = id;
    rows[id] = r;
  };
  row(kUpItem, "坐骑升级丹", 102);
  row(kAdvanceItem, "坐骑进阶丹", 102);
  for (int p = 0; p < 4; ++p) row(3420 + p, "坐骑装备", 90 + p);
  for (int k = 1; k <= 3; ++k) row(3410 + k, "双人坐骑", 129);
  row(kStrengthItem, "马具强化石", 102);
  row(kSoulItem, "注魂石", 102);
  row(kOtherEquip, "翅膀装备", 40);
  StdItems = std::make_shared<const ItemRowTable>(std::move(rows));
  items_ = std::make_unique<ItemData>();
  equips_ = std::make_unique<EquipData>();
  fun_open_ = std::make_unique<FunOpen>();
  BuildHud();
  guide_ = std::make_unique<GuideCtrl>();
  other_ = std::make_unique<OtherCtrl>();
  mounts_ = std::make_unique<MountsCtrl>();
  hint_ = std::make_unique<SystemHint>();
  // The tip controller (its item tip and rules services) before the workshop controller,
  // which gives the decompose origins their put-in and take-out buttons.
  tips_ = std::make_unique<TipsCtrl>();
  equipment_data_ = std::make_unique<EquipmentData>();
  equipment_ = std::make_unique<EquipmentCtrl>();
  // The window opens from level 70 (its function row), its ride equipment from 60 on day 2.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 70);
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  SetOpenDay(1);
}
MountsViewTest::~MountsViewTest() {
  equipment_.reset();
  equipment_data_.reset();
  tips_.reset();
  mounts_.reset();
  hint_.reset();
  other_.reset();
  guide_.reset();
  fun_open_.reset();
  equips_.reset();
  items_.reset();
  StdItems = kept_items_;
}

void MountsViewTest::SetOpenDay(int day) {
  const double now = 1'700'000'000;
  TimeService::Instance->SyncServerTime(now);
  other_->data()->SetOpenServerTime(now - (day - 1) * kDay - 10);
}

int64_t MountsViewTest::Bag(int item_id, int64_t num) {
  ItemRecord r;
  r.item_id = item_id;
  r.num = num;
  r.series = ++series_;
  ItemData::Instance->AddOneItem(r);
  RunFrames(2);
  return r.series;
}

bool MountsViewTest::Glow(const char* name) { return XUI::HasButtonEffect(W(name)); }

bool MountsViewTest::RoadOpen() { return other_->GetCommonRoadView() && other_->GetCommonRoadView()->IsOpen(); }

BaseCell* MountsViewTest::EquipCell(int slot) {
  return view().general_.equip_grid ? dynamic_cast<BaseCell*>(view().general_.equip_grid->GetCell(slot - 1)) : nullptr;
}

}  // namespace mounts_view
