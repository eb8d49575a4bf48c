#pragma once
// CommonRank2: the ranking window under a view name of its own (FubenCtrl makes it as
// "CommonRank2" for the sky-city kill ranking). Besides CommonRank's operations it takes its
// rows as a flush of key "rank_data" with {data = rows}, each row a table {rank, name, score}
// by position with an entry `awards` (an Object of std::vector<AwardEntry>; none: no rewards).
#include <cstdint>
#include <optional>
#include <string>

#include "game/ranking_list/common_rank.h"

class CommonRank2 : public CommonRank {
 public:
  explicit CommonRank2(std::string view_name);

  using CommonRank::SetRankMyRankingTitle;
  // My place and my score ({myHurt}) on the title line.
  struct MyScore {
    int64_t myHurt = 0;
  };
  void SetRankMyRankingTitle(int64_t rank, const MyScore& score);

  // A row of the "rank_data" form; entries that are missing or of another kind read as 0 / "".
  static CommonRankRow RowFromValue(const ViewValue& row);

 protected:
  void OnFlush(const XuiFlushParam& param, int index) override;
  // My score once the title line names it; else CommonRank's target line.
  std::string MyTargetText() const override;

 private:
  std::optional<int64_t> my_hurt_;
};
