/*
 * Answers the instance's questions from two sources: the DemonBossConfig tables and the counts and
 * records the server last sent. Table rows are counted from 1 at the interface and turned into
 * vector positions inside, with the bounds checked first. A missing table, record or row gives a
 * neutral answer such as 0, an empty list or empty texts, so callers need no checks of their own.
 */
#include "game/cross_kill_boss/cross_kill_boss_data.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "runtime/models/scene.h"

namespace {

int CurrentScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// Row n (from 1) of an inspire table; nothing past its end.
const DemonBossInspireRow* InspireRow(const std::vector<DemonBossInspireRow>& rows, int n) {
  // In a table of three rows, n = 3 gives the last row and n = 4 gives nullptr, which is how a
  // bought-out inspire shows itself. The pointer leads into the table itself, not to a copy.
  return n >= 1 && static_cast<size_t>(n) <= rows.size() ? &rows[static_cast<size_t>(n - 1)] : nullptr;
}

int SumHurt(const std::vector<DemonBossInspireRow>& rows, int count) {
  int sum = 0;
  // The count is held between 0 and the number of rows before summing. With bonuses 5, 10 and 15,
  // a count of 2 gives 15, a count of 9 gives 30 and a negative count gives 0.
  const size_t n = std::min(rows.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < n; ++i) sum += rows[i].addHurt;
  return sum;
}

}  // namespace

CrossKillBossData::CrossKillBossData() : Singleton(this, "[CrossKillBossData]:Attempt to create singleton twice!") {}

bool CrossKillBossData::IsCrossKillBossFuBen(std::optional<int> scene_id) const {
  const int id = scene_id.value_or(CurrentScene());
  for (const DemonBossRow& row : GetFubenList())
    if (row.sceneId == id) return true;
  return false;
}

// A scene outside the list gives 1, the same as the first layer; IsCrossKillBossFuBen tells the
// two cases apart.
int CrossKillBossData::GetMapLayer() const {
  const int id = CurrentScene();
  const auto& rows = GetFubenList();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].sceneId == id) return static_cast<int>(i) + 1;
  return 1;
}

CrossKillBossData::LeftViewPart CrossKillBossData::GetLeftViewData(int index) const {
  if (!leftViewInfo) return std::monostate{};
  // The pointers lead into the stored record, so the next SetLeftViewData changes what they show;
  // they are for reading at once, not for keeping.
  if (index == 1) return &leftViewInfo->personal;
  return &leftViewInfo->server;
}

const std::vector<DemonBossRow>& CrossKillBossData::GetFubenList() {
  // Static, so that the returned reference stays valid when there is no table.
  static const std::vector<DemonBossRow> kNone;
  return DemonBossConfig ? DemonBossConfig->bossList : kNone;
}

std::pair<int, int> CrossKillBossData::GetInspireCost() const {
  if (!DemonBossConfig) return {0, 0};
  // The next purchase is the row after the last one bought: a gold count of 2 asks for row 3. Past
  // the end InspireRow gives nullptr and the price becomes 0.
  const auto [gold_row, coin_row] = GetInspireIndex();
  const DemonBossInspireRow* gold = InspireRow(DemonBossConfig->zsInspire, gold_row);
  const DemonBossInspireRow* coin = InspireRow(DemonBossConfig->ybInspire, coin_row);
  return {gold ? gold->needCount : 0, coin ? coin->needCount : 0};
}

int CrossKillBossData::GetTotalAttack() const {
  if (!DemonBossConfig) return 0;
  return SumHurt(DemonBossConfig->zsInspire, zsInspireCount) + SumHurt(DemonBossConfig->ybInspire, ybInspireCount);
}

std::pair<std::string, std::string> CrossKillBossData::GetCurInspireDesc() const {
  if (!DemonBossConfig || DemonBossConfig->zsInspire.empty() || !Language::Instance) return {};
  const auto& rows = DemonBossConfig->zsInspire;
  // The smallest of the next row, the cap of 5 and the table's length: with 8 rows a count of 1
  // describes row 2 and a count of 7 describes row 5. The check for an empty table above keeps n
  // at 1 or more, so the index below is valid.
  const int n = std::min({std::max(zsInspireCount, 0) + 1, kInspireDescRows, static_cast<int>(rows.size())});
  const DemonBossInspireRow& row = rows[static_cast<size_t>(n - 1)];
  return {Language::Instance->Format("CrossKillBoss", "GuildGx", row.guildGx),
          Language::Instance->Format("CrossKillBoss", "HurtAdd", row.addHurt)};
}

AwardList CrossKillBossData::GetResultReward() const {
  if (!DemonBossConfig) return {};
  // A missing record and a missing index both fall back to 1: group 2 without a row number reads
  // the first row of the second group.
  const int group = resultViewData ? resultViewData->awardIndex.value_or(1) : 1;
  const int row = resultViewData ? resultViewData->awardSubIndex.value_or(1) : 1;
  const auto& groups = DemonBossConfig->serverConsignAwards;
  // The indexes come from the server's record, so each is checked against the table before use;
  // one out of range gives no awards.
  if (group < 1 || static_cast<size_t>(group) > groups.size()) return {};
  const auto& rows = groups[static_cast<size_t>(group - 1)];
  if (row < 1 || static_cast<size_t>(row) > rows.size()) return {};
  return rows[static_cast<size_t>(row - 1)].awards;
}
