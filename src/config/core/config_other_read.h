/*
 * Tells every including file which instantiations of table_reader::Read already exist elsewhere,
 * so that a call links to the one compiled copy instead of generating its own. Each extern line
 * pairs with a line of the same type in the source file named above its group, and the two must
 * change together. An extern line without its partner typically ends in an unresolved symbol at
 * link time. A type left out here still compiles, but is built again in each file that reads it.
 */
#pragma once
// The readers of the tuning values' member types (config_other.cpp reads the struct itself): each
// is compiled once, in config_other_read.cpp or config_other_read_2.cpp, so that no one file
// builds the reading of every member.
#include <cstdint>
#include <string>
#include <vector>

#include "config/core/config_other.h"
#include "config/core/table_reader.h"
#include "config/core/vip_boss_fail_icon.h"

namespace table_reader {

// config_other_read.cpp
extern template bool Read(od::value& v, KeyedRows<int32_t, std::vector<int32_t>>& out, Failure& f);
extern template bool Read(od::value& v, config_other::OtherValues& out, Failure& f);
extern template bool Read(od::value& v, config_other::IntMap& out, Failure& f);
extern template bool Read(od::value& v, config_other::Flags& out, Failure& f);
extern template bool Read(od::value& v, config_other::TextMap& out, Failure& f);
extern template bool Read(od::value& v, config_other::SideKeys& out, Failure& f);
// The value type is part of the instantiation: a map from text to int32_t would need its own pair
// of lines.
extern template bool Read(od::value& v, KeyedRows<std::string, bool>& out, Failure& f);
extern template bool Read(od::value& v, config_other::ShortCut& out, Failure& f);
// Nothing in this type belongs to config_other, so any file that includes this header and reads a
// list of int32_t links to this copy too.
extern template bool Read(od::value& v, std::vector<int32_t>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<std::string, config_other::DailyEffect>& out, Failure& f);
extern template bool Read(od::value& v, config_other::CircleLevel& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::TaskEvent>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::ClientTask>& out, Failure& f);
extern template bool Read(od::value& v, config_other::AchieveHint& out, Failure& f);
extern template bool Read(od::value& v, config_other::ItemOpenLimits& out, Failure& f);
// Separate from the reader of a single Flags above: an extern line covers exactly the type it
// names, not containers of it.
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::Flags>& out, Failure& f);
// config_other_read_2.cpp
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::VipFree>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::LevelDay>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::MustBuyPage>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::MustBuyTip>& out, Failure& f);
extern template bool Read(od::value& v, config_other::Period& out, Failure& f);
// A vector finds its rows by position and may hold equal ones, while a sealed KeyedRows has one
// row for each key.
extern template bool Read(od::value& v, std::vector<config_other::ItemRecord>& out, Failure& f);
extern template bool Read(od::value& v, config_other::StrangerChat& out, Failure& f);
extern template bool Read(od::value& v, config_other::EquipRoads& out, Failure& f);
extern template bool Read(od::value& v, config_other::Placements& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::PairPlacement>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::RuneSuitEffect>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::MarAppearance>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::InnerRes>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, config_other::Point>& out, Failure& f);
extern template bool Read(od::value& v, KeyedRows<int32_t, std::vector<double>>& out, Failure& f);
// This row type is named without config_other, and vip_boss_fail_icon.h is included above for it.
extern template bool Read(od::value& v, std::vector<VipBossFailIconRow>& out, Failure& f);

}  // namespace table_reader
