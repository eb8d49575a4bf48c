#pragma once
// Dungeon tables from JSON text, read with the client's table reader (a failed read fails the
// test). The reader is compiled once for them, in fuben_rows.cpp, so the test files that use
// them do not instantiate it.
#include <string>

#include "config/server/boss_scene_tables.h"
#include "config/server/fuben_table.h"
#include "config/tables/item_tables.h"

namespace fuben_stage {

FuBenTable FubenRows(const std::string& json);
GodBeastBossTable GodBeastRows(const std::string& json);
AwardItemTable AwardRows(const std::string& json);

}  // namespace fuben_stage
