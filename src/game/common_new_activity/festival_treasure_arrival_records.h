#pragma once
// The treasure-arrival page's data: its config, the page record its builder makes and the builder
// with its red dot (festival_kinds_treasure_arrival.cpp).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// A prize: the item as a cell shows it and its stock on the server.
struct ZhenBaoPrizeRow {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  std::optional<int32_t> bind;
  int32_t maxCount = 0;
  FIELDS(type, id, count, bind, maxCount)
};
// The prize lists, the hunts of each of the three buttons, the gold one hunt takes and the
// server-wide cap of hunts.
struct ZhenBaoComeConfig {
  std::vector<std::vector<ZhenBaoPrizeRow>> treasureLib;
  std::vector<int32_t> findCountList;
  int64_t needConsumesYB = 0;
  int64_t serverMaxCount = 0;
  FIELDS(treasureLib, findCountList, needConsumesYB, serverMaxCount)
};

// A prize of the flattened lists beside its host view.
struct ZhenBaoPrizeItem {
  ZhenBaoPrizeRow row;
  std::string view_name;
};
struct ZhenBaoComePageRecord {
  int64_t nCurFindCount = 0;
  int64_t nMyHasCount = 0;
  int64_t nMyConsume = 0;
  std::vector<int32_t> tCountList;
  std::vector<std::string> tServerRecord;
  std::vector<int32_t> tMyRecord;
  std::optional<std::vector<ZhenBaoPrizeItem>> tAllServerLibData;  // not in the default record
  std::optional<ZhenBaoComeConfig> tConfig;
};

namespace festival_treasure_arrival {
FestivalPageRecord ZhenBaoCome(const FestivalCall& call, const FestivalZhenBaoComeRecord* r, const ZhenBaoComeConfig* c);
int ZhenBaoComeCount(const FestivalCall& call, const FestivalZhenBaoComeRecord* r, const ZhenBaoComeConfig* c);
}  // namespace festival_treasure_arrival
