// The workshop host's set-up, compiled once for every test file that uses it (see
// equipment_host.h).
#include "equipment_host.h"

// Sets up the state the workshop tests share and takes it down again. The constructor registers
// the layouts, then creates the config and role, adds three item rows to the fixture tables,
// installs those and builds the item models over them. The bag can be refilled at any time
// afterwards.
EquipmentHost::EquipmentHost() : registry_(Settings::AssetsDir()) {
  RegisterUiLayoutModules(registry_);
  config_ = std::make_unique<ConfigManager>();
  role_ = std::make_unique<RoleData>();
  role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  role_->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  BagHost::Tables t = BagHost::Fixture();
  ItemConfigRecord soul = Row(kSoulItem, ItemType::itHorvruxes, "魂器", 3);
  t.items[soul.id] = soul;
  ItemConfigRecord bracelet = Row(kBracelet, ItemType::itBaseEquip, "手镯", 2);
  bracelet.nGodDemonType = 5;
  t.items[bracelet.id] = bracelet;
  ItemConfigRecord ring = Row(kRebirthRing, ItemType::itRebirthRing, "轮回戒指", 2);
  t.items[ring.id] = ring;
  BagHost::InstallTables(std::move(t));
  items_ = std::make_unique<ItemData>();
  equip_ = std::make_unique<EquipData>();
  reminds_ = std::make_unique<RemindManager>();
}

EquipmentHost::~EquipmentHost() {
  // These resets run before the members' own destructors, so the item models are gone before the
  // global item tables they were built over.
  reminds_.reset();
  equip_.reset();
  items_.reset();
  role_.reset();
  config_.reset();
  StdItems.reset();
  StdItems2.reset();
  StdItems3.reset();
  tagAwardItemIdDef.reset();
}

void EquipmentHost::SetBag(const std::vector<std::pair<int, int>>& entries) {
  std::vector<ItemRecord> list;
  // Incremented before use, so the first record gets 501 and two entries of the same item stay
  // distinct.
  int64_t series = 500;
  for (auto [id, n] : entries) {
    ItemRecord r;
    r.item_id = id;
    r.num = n;
    r.series = ++series;
    list.push_back(r);
  }
  items_->SetDataList(list);
}
