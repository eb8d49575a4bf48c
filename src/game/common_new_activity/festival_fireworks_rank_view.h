#pragma once
// The buyers' ranking popups of the fireworks ceremony and the river lamp.
//
//   FireworksRankView   a window listing the ranks with their holders or their entry condition
//                       and their rewards, the player's own texts and own rank; closes on any tap
//   FireworksRankRender a rank row: the rank, the holder (a label) or the condition, the rewards
//   FireworksBaseCell   a reward cell of a row, drawn at 0.8, without highlight
//   RiverLampRankView   the river lamp's ranking: fed the lamp's ranking config and the server's
//                       record at each tap, its rows made of the config's rows and the names
//   HdRankRender        a river lamp rank row: its position, the name or the least count
//
// The popups draw what their page hands them; they send nothing.
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/common_new_activity/festival_fireworks_records.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

namespace ViewName {
// The festival fireworks ceremony's buyers' ranking.
inline constexpr const char* FireworksRankView = "FireworksRankView";
}  // namespace ViewName

// Drawn at kScale: a row's strip is that part of a cell high, which the list fits its cells to.
class FireworksBaseCell : public BaseCell {
 public:
  static constexpr float kScale = 0.8f;

 protected:
  void CreateSelectEffect() override {}
};

class FireworksRankRender : public BaseRender {
 public:
  static constexpr float kCellGap = 3;
  ~FireworksRankRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  // The row's rewards, converted for the player.
  void FlushAwards(const std::vector<AwardEntry>& awards);

 private:
  std::unique_ptr<ListView> awards_;
};

class HdRankRender : public FireworksRankRender {
 protected:
  void OnFlush() override;
};

class FireworksRankView : public XuiBaseView {
 public:
  static constexpr float kRowGap = 2;
  // Registered under `view_name`; "" registers nothing.
  explicit FireworksRankView(std::string view_name = "");
  ~FireworksRankView() override;

  // Each stores its value and flushes the window.
  void SetRankDataList(std::vector<FireworksRankRow> rows);
  void SetRankMyRankingTitle(int my_rank);
  void SetRankMyTargetTitle(std::vector<std::string> texts);

  ListView* GetRankList() const { return rank_list_.get(); }
  int GetMyRank() const { return my_rank_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;
  // The rank list over the layout's list area, with rows of the class's own row.
  virtual void CreateRankList();
  virtual std::unique_ptr<BaseRender> MakeRow() const { return std::make_unique<FireworksRankRender>(); }
  void ShowRows(const std::vector<FireworksRankRow>& rows);
  void ShowOwnTexts(const std::vector<std::string>& texts);
  // The own rank's number while above 0, the not-ranked text otherwise.
  void ShowOwnRank(int rank);

  std::unique_ptr<ListView> rank_list_;
  std::vector<FireworksRankRow> rank_rows_;
  int my_rank_ = 0;
  std::vector<std::string> my_title_info_;
};

class RiverLampRankView : public FireworksRankView {
 public:
  RiverLampRankView() : FireworksRankView("") {}
  // Keeps the record and copies the ranking rows, each with the name at its position of the
  // record's list (empty when there is none); does not flush.
  void SetData(const std::vector<RiverLampRankAward>& rank_awards, const FestivalRiverLampRecord& act_data);
  const std::vector<FireworksRankRow>& GetRows() const { return rank_rows_; }

 protected:
  void CreateRankList() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  std::unique_ptr<BaseRender> MakeRow() const override { return std::make_unique<HdRankRender>(); }

 private:
  FestivalRiverLampRecord act_data_;
};
