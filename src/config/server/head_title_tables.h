#pragma once
// Rank head titles (rank/headTitle): one returned-table module per title, "headTitle" followed by
// the title id, each a list holding the title's one row: how the title is won and the attributes
// it grants. Fetched on demand through ConfigManager::GetServerConfig and dropped when idle; no
// client feature reads them yet.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "config/core/table_list.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
// Followed by the title id (returned-table modules).
inline constexpr std::string_view kHeadTitlePrefix = "rank/headTitle/headTitle";
}  // namespace server_path

// The titles that have a module.
inline constexpr int32_t kHeadTitleIds[] = {0, 1, 2, 3, 4, 9, 26, 29, 30};

struct HeadTitleRow {
  int32_t titleType = 0;  // 1 won by reaching a count, 0 the others
  int32_t titleId = 0;
  int32_t rankId = 0;
  int32_t minRank = 0;
  int32_t maxRank = 0;
  std::string desc;  // how it is won (markup); "$value$" stands for the count
  int32_t paramType = 0;
  int32_t param1 = 0;  // the count to reach
  int32_t param2 = 0;
  AttrList staitcAttrs;  // spelt as exported
  FIELDS(titleType, titleId, rankId, minRank, maxRank, desc, paramType, param1, param2, staitcAttrs)
};
using HeadTitleTable = TableList<HeadTitleRow>;  // the title's row is the first

// The path below the server root of a title's module.
std::string HeadTitlePath(int32_t title_id);
// A title's row through ConfigManager::Instance; null without a module or a row.
std::shared_ptr<const HeadTitleTable> GetHeadTitleConfig(int32_t title_id);

void RegisterHeadTitleTables(ModuleRegistry& registry);
