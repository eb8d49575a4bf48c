#pragma once
// The gem inlay on the headless stage: small gem tables, gem items and two worn pieces in the
// item tables, a worn model fed directly, a settable tower floor, the requests to a sink, the
// workshop model and controller. A test makes the gem controller itself (gems_). Its set-up is
// compiled once, in gem_host.cpp.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "../equipment/equipment_host.h"
#include "config/server/diamond_tables.h"
#include "config/server/strength_index.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/tower_battle/tower_battle_data.h"
#include "game/wraithstone/wraithstone_ctrl.h"
#include "game/wraithstone/wraithstone_data.h"
#include "protocol/wraithstone_msg.h"
#include "runtime/ui/system_hint.h"
#include "support/sink_net.h"
#include "support/sent_fields.h"

namespace gem_host {

// Defence gems of hole 1 (kDef3 needs level 60 or circle 2; kDefTop is a top gem), the late kind
// of hole 8, a gem of no kind, the upgrade material and two worn pieces (with and without
// requirements).
constexpr int kDef1 = 4240, kDef2 = 4241, kDef3 = 4242, kDefTop = 4244;
constexpr int kMo1 = 7682, kMo2 = 7683;
constexpr int kNoKind = 701;
constexpr int kIron = 604;
constexpr int kWorn = 11021, kPlainWorn = 11022;
constexpr int kWeapon = STONE_EQUIP_INDEX::Weapon;  // location 0

ItemConfigRecord Gem(int id, int attr_type, std::optional<std::vector<ItemUseCond>> conds = std::nullopt);
MsgWraithstonPos Pos(int location, std::vector<int32_t> smith, int total_level = 0);
// The eleven positions, empty, with the given records in place.
std::vector<MsgWraithstonPos> Positions(std::map<int, MsgWraithstonPos> records);

class GemHost : public EquipmentHost {
 protected:
  GemHost();
  ~GemHost() override;

  WraithstoneData& data() { return *gems_->data; }
  void Wear(int item_id) { equip().SetDataList({{EquipmentData::GetEquipIndex(0), Rec(item_id, 1, 0, 90001)}}); }
  template <class SC>
  void Deliver(const SC& msg) {
    net_.sink().Inject(msg);
    Step(0);
  }
  void List(std::map<int, MsgWraithstonPos> records);
  void Bag(std::vector<std::pair<int, int64_t>> stacks);
  template <class CS>
  nlohmann::json Last() const {
    return SentLastFields<CS>(net_.sink());
  }
  size_t Sent() const { return net_.sink().sent().size(); }
  std::vector<std::string> Floated() const {
    std::vector<std::string> out;
    for (const auto& [kind, text] : SystemHint::Instance->GetHistory()) out.push_back(text);
    return out;
  }

  TowerBattleData tower_;
  SinkNet net_;
  std::tuple<std::shared_ptr<const DiamondTable>, std::shared_ptr<const KeyedRows<int32_t, DaimondRow>>,
             std::shared_ptr<const KeyedRows<int32_t, DiamondUpgradeRow>>>
      saved_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
  std::unique_ptr<WraithstoneCtrl> gems_;
};

}  // namespace gem_host
