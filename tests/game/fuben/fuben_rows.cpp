// The dungeon tests' table readers (see fuben_rows.h): the table reader instantiated once for
// these tables, apart from the dungeon host so that neither file carries both.
#include "fuben_rows.h"

#include "support/table_rows.h"

namespace fuben_stage {

FuBenTable FubenRows(const std::string& json) { return RowsFromJson<FuBenTable>(json); }
GodBeastBossTable GodBeastRows(const std::string& json) { return RowsFromJson<GodBeastBossTable>(json); }
AwardItemTable AwardRows(const std::string& json) { return RowsFromJson<AwardItemTable>(json); }

}  // namespace fuben_stage
