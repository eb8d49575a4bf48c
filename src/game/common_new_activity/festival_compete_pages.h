#pragma once
// The treasure competition's pages of the festival host window (host view 27): one page class
// for the two ranking pages and the two target pages.
//
//   CommonTzRender  the player's total and a list of rows; the title block of its kind
//   TzItemRender    a ranking row (rank, the server's entry at its position, tips, awards) or a
//                   target row (title, progress, claim button or claimed mark, awards)
//
// The only action is a target row's claim; the server answers with a new record.
#include <memory>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_compete_records.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/festival_rank_records.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class CommonTzRender : public FestivalPage<CompetePageRecord> {
 public:
  using FestivalPage::FestivalPage;
  static constexpr float kRowGap = 3;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class TzItemRender : public BaseRender {
 public:
  static constexpr float kCellGap = 3;
  ~TzItemRender() override;
  // A target row: claimable glowing, claimed hidden with the mark, below target greyed.
  static const FestivalClaimLook& Look();
  ListView* GetAwardList() const { return awards_.get(); }
  void OnCLickDrawBtn();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void FlushRanking(const CompeteItem& row);
  void FlushTarget(const CompeteItem& row);
  std::unique_ptr<ListView> awards_;
};
