#pragma once
// CommonRank: the ranking window of the scene panels: the player's rank and target line, five
// column titles and the rows, each with its place, name, score and reward cells. Made with no
// view name it is reached only through its owner (the common scene panel keeps one for its
// rankings); CommonRank2 is the same window under a view name of its own.
//
// Names are players' texts: they are drawn as plain labels, never as markup.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"

class ListView;

// One ranking row.
struct CommonRankRow {
  int64_t rank = 0;
  std::string name;
  int64_t score = 0;
  std::vector<AwardEntry> awards;
};

class CommonRank : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "common_rank_ui_cfg";
  static constexpr int kRowItem = 2;  // the row's item layout
  static constexpr int kColumns = 5;

  explicit CommonRank(std::string view_name = "");
  ~CommonRank() override;

  // My place; 0 (or below) shows "not ranked".
  void SetRankMyRankingTitle(int64_t rank);
  // The target line: the title followed by the value.
  void SetRankMyTargetTitle(const std::string& title, int64_t value);
  // The column titles, first to fifth; missing ones are blank.
  void SetRankNameTitle(std::vector<std::string> titles);
  // The rows in order. With `ranked` the rows carry their own places (the server's ranking);
  // without it a row's place is its position in the list.
  void SetRankDataList(std::vector<CommonRankRow> rows, bool ranked = false);
  // The view type of the ranking shown (the holy-land ranking names its scene type); kept for
  // the ranking's owner, the window draws the same for every type.
  void SetModifyRankingView(int view_type) { modify_view_type_ = view_type; }
  int GetModifyRankingView() const { return modify_view_type_; }

  // What the window shows (drawn from these at each flush).
  const std::vector<CommonRankRow>& rows() const { return rows_; }
  int64_t my_rank() const { return my_rank_; }
  int64_t target_value() const { return target_value_; }
  const std::vector<std::string>& name_titles() const { return name_titles_; }
  ListView* rank_list() const { return rank_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

  // Keeps the rows (with their places) for the next draw.
  void StoreRows(std::vector<CommonRankRow> rows, bool ranked);
  // The texts of the two title lines, made at each draw from what was set.
  std::string MyRankText() const;
  virtual std::string MyTargetText() const;

  int64_t my_rank_ = 0;
  std::string target_title_;
  int64_t target_value_ = 0;

 private:
  std::vector<std::string> name_titles_;
  std::vector<CommonRankRow> rows_;
  int modify_view_type_ = 0;
  std::unique_ptr<ListView> rank_list_;
};
