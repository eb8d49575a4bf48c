#include "game/equip_star/equip_star_data.h"

#include "config/server/equip_star_tables.h"

namespace {
EquipStarData::WornSource& Source() {
  static EquipStarData::WornSource source;
  return source;
}
}  // namespace

void EquipStarData::SetWornSource(WornSource source) { Source() = std::move(source); }

int64_t EquipStarData::GetEquipStarByType() const { return Source() ? ::GetEquipStarByType(Source()()) : 0; }
