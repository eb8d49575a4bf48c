/*
 * Extends the common ranking window with a score line and with rows delivered as flush parameters.
 * A flush carrying "rank_data" replaces the stored rows first, and the base class then draws them.
 * The base's draw also calls the overridden MyTargetText, which prefers the score once one has
 * been set.
 */
#include "game/ranking_list/common_rank2.h"

#include "config/text/text_tables.h"
#include "game/common/common_func.h"

CommonRank2::CommonRank2(std::string view_name) : CommonRank(std::move(view_name)) {}

void CommonRank2::SetRankMyRankingTitle(int64_t rank, const MyScore& score) {
  // Stored before the base setter runs, because that setter asks for the flush that draws the
  // score.
  my_hurt_ = score.myHurt;
  SetRankMyRankingTitle(rank);
}

std::string CommonRank2::MyTargetText() const {
  // A score of 0 still counts as set, since the test is whether the optional holds a value; the
  // one-argument setter does not clear it.
  if (!my_hurt_) return CommonRank::MyTargetText();
  const std::string value = CommonFunc::GetNumStr(*my_hurt_, true);
  const std::string text = Language::Instance ? Language::Instance->Format("RankingList", "MyScoreTitle", value) : "";
  return text.empty() ? value : text;
}

CommonRankRow CommonRank2::RowFromValue(const ViewValue& row) {
  CommonRankRow r;
  r.rank = row[int64_t{1}].AsInt();
  r.name = row[int64_t{2}].AsString();
  r.score = row[int64_t{3}].AsInt();
  if (const auto* awards = row["awards"].AsObject<std::vector<AwardEntry>>()) r.awards = *awards;
  return r;
}

void CommonRank2::OnFlush(const XuiFlushParam& param, int index) {
  if (auto it = param.find("rank_data"); it != param.end()) {
    const ViewValue& data = it->second["data"];
    std::vector<CommonRankRow> rows;
    rows.reserve(data.Size());
    for (const auto& [key, row] : data.Entries()) rows.push_back(RowFromValue(row));
    // StoreRows is used instead of SetRankDataList, which would ask for another flush from within
    // this one. True keeps the places the rows carry.
    StoreRows(std::move(rows), true);
  }
  CommonRank::OnFlush(param, index);
}
