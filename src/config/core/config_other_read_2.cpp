// The readers of the tuning values' later members: shops, rewards, placements and the fight's
// offsets.
#include "config/core/config_other_read.h"

namespace table_reader {

// The header's extern line for the same type is seen first, and this definition overrides it for
// this file. Taking a line out here means taking out its extern line as well.
template bool Read(od::value& v, KeyedRows<int32_t, config_other::VipFree>& out, Failure& f);
// Integer keys without a gap are indexed directly once sealed: with keys 3, 4, 5, key 5 is at
// place 5 - 3 = 2. With 3, 4, 6 the lookup falls back to halving.
template bool Read(od::value& v, KeyedRows<int32_t, config_other::LevelDay>& out, Failure& f);
template bool Read(od::value& v, KeyedRows<int32_t, config_other::MustBuyPage>& out, Failure& f);
template bool Read(od::value& v, KeyedRows<int32_t, config_other::MustBuyTip>& out, Failure& f);
template bool Read(od::value& v, config_other::Period& out, Failure& f);
template bool Read(od::value& v, std::vector<config_other::ItemRecord>& out, Failure& f);
template bool Read(od::value& v, config_other::StrangerChat& out, Failure& f);
template bool Read(od::value& v, config_other::EquipRoads& out, Failure& f);
template bool Read(od::value& v, config_other::Placements& out, Failure& f);
template bool Read(od::value& v, KeyedRows<int32_t, config_other::PairPlacement>& out, Failure& f);
template bool Read(od::value& v, KeyedRows<int32_t, config_other::RuneSuitEffect>& out, Failure& f);
template bool Read(od::value& v, KeyedRows<int32_t, config_other::MarAppearance>& out, Failure& f);
template bool Read(od::value& v, KeyedRows<int32_t, config_other::InnerRes>& out, Failure& f);
template bool Read(od::value& v, KeyedRows<int32_t, config_other::Point>& out, Failure& f);
// Unrelated to the int32_t lists of the first group: the element type makes it another function.
template bool Read(od::value& v, KeyedRows<int32_t, std::vector<double>>& out, Failure& f);
template bool Read(od::value& v, std::vector<VipBossFailIconRow>& out, Failure& f);

}  // namespace table_reader
