/*
 * Turns operation view 34's server table into one plain struct for the windows and requests.
 * ReadNewYearFireworkCfg finds the table through its host view, takes the two type numbers and
 * then reads two JSON lists through typed readers. Whatever is missing keeps its default, so
 * callers always get a struct they can use.
 */
#include "game/bright_firework/bright_firework_data.h"

#include <memory>

#include <simdjson.h>

#include "base/log.h"
#include "config/core/table_reader.h"
#include "config/server/act_server_table.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/ot_host_views.h"

namespace {

// The purchase's rows: a firework's price and the item shown.
struct FireworkBuyRow {
  std::vector<AwardEntry> consumes;
  AwardList awards;
  FIELDS(consumes, awards)
};
using FireworkBuyList = std::vector<FireworkBuyRow>;
// The ranking's tiers, by rank type: the fireworks ranking is the first.
using FireworkRankList = std::vector<std::vector<FireworkRankTier>>;

template <class List>
std::shared_ptr<const void> ReadFireworkList(std::string_view json, std::string& error) {
  List rows;
  // simdjson may read past the end of its input, so the text is copied into a padded buffer first.
  simdjson::padded_string text(json);
  if (!table_reader::ReadText(text, rows, error)) return nullptr;
  return std::make_shared<const List>(std::move(rows));
}

template <class List>
const List* FireworkList(const std::shared_ptr<const ActServerTable>& table, const char* key) {
  // The raw pointer returned below relies on the table keeping the list, so callers must hold the
  // table while they use it.
  ActServerTable::ListRead read = table->ReadList(key, &ReadFireworkList<List>);
  if (read.error) ErrorLog("fireworks list refused: ", table->name(), " list ", key, ": ", *read.error);
  return static_cast<const List*>(read.value.get());
}

}  // namespace

NewYearFireworkCfg ReadNewYearFireworkCfg() {
  NewYearFireworkCfg cfg;
  const OtHostView* host = FindOtHostView(ViewName::CommonNewActivityView34);
  // Holding this shared pointer to the end keeps the table alive while the lists are copied into
  // cfg.
  const std::shared_ptr<const ActServerTable> table = host && host->table ? host->table() : nullptr;
  if (!table) return cfg;
  cfg.buyFireworkType = table->TypeKey("buyFireworkType");
  cfg.fireworkRankType = table->TypeKey("fireworkRankType");
  // Only the first row and its first entries count: a first consume of 50 gives price 50, whatever
  // follows it.
  if (const FireworkBuyList* buy = FireworkList<FireworkBuyList>(table, "buyFireworkCfg"); buy && !buy->empty()) {
    const FireworkBuyRow& first = buy->front();
    if (!first.consumes.empty()) cfg.price = first.consumes.front().count;
    if (!first.awards.empty()) cfg.item = first.awards.front();
  }
  if (const FireworkRankList* rank = FireworkList<FireworkRankList>(table, "fireworkRankCfg"); rank && !rank->empty())
    cfg.tiers = rank->front();
  return cfg;
}
