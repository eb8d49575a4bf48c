#pragma once
// The consumption and recharge ranking pages of the festival host window: the first place with
// its head, ranks 2 and 3 as rows, the fourth place's block, and the player's panel with the
// participation reward, claimed once by every player who reaches its threshold.
//
//   ConsumeRankRender        the consumption ranking (host view 6)
//   TotalRechargeRankRender  the recharge ranking, its twin, with a link to the recharge store
//
// The page draws its record only: the ranks come placed, the claim is a request the server
// answers with a new record.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/festival_rank_records.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"

// What tells the twins apart.
struct RankPageTexts {
  int page_type;
  const char* hint_key;  // GiftSend: a vacant rank's and the fourth place's hint
  const char* need_key;  // OpenServiceAcitivity: the participation threshold
};

// A row of rank 2 or 3.
class FestivalRankRow : public BaseRender {
 public:
  struct Row {
    int rank = 0;
    int64_t need = 0;
    std::vector<AwardEntry> award;
    std::optional<std::string> name;  // none: the rank is vacant
  };
  explicit FestivalRankRow(const char* hint_key) : hint_key_(hint_key) {}
  ~FestivalRankRow() override;
  static constexpr float kCellGap = 5;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  const char* hint_key_;
  int bg_rank_ = 0;
  std::unique_ptr<ListView> awards_;
};
class CommConsumeRankRender : public FestivalRankRow {
 public:
  CommConsumeRankRender() : FestivalRankRow("RankHint") {}
};
class CommTotalRechargeRankRender : public FestivalRankRow {
 public:
  CommTotalRechargeRankRender() : FestivalRankRow("RechargeRankHint") {}
};

class FestivalRankPage : public FestivalPage<RankPageRecord> {
 public:
  FestivalRankPage(std::string_view view_name, int page_type, int tab_index, const std::vector<FestivalLayoutRow>& layout_rows,
                   RankPageTexts texts)
      : FestivalPage(view_name, page_type, tab_index, layout_rows), texts_(texts) {}
  ~FestivalRankPage() override;
  static constexpr int kHighlightEffect = 30;
  static constexpr double kHighlightFrame = 0.17;
  static constexpr float kFirstCellGap = 3;

  ListView* GetFirstAwards() const { return first_awards_.get(); }
  ListView* GetRankList() const { return rank_list_.get(); }
  ListView* GetFourAwards() const { return four_awards_.get(); }
  BaseCell* GetRewardCell() const { return reward_cell_.get(); }
  AnimateSprite* GetHighlight() const { return highlight_.as<AnimateSprite>(); }
  Node* GetReceivedMark() const { return received_mark_.get(); }
  void OnClickgetChargeReward();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;
  virtual std::unique_ptr<BaseRender> MakeRow() const = 0;

 private:
  void FlushFirst(const RankPageRecord& r);
  void FlushPanel(const RankPageRecord& r);
  RankPageTexts texts_;
  std::unique_ptr<ListView> first_awards_, rank_list_, four_awards_;
  std::unique_ptr<BaseCell> reward_cell_;
  NodeRef highlight_;
  NodeRef received_mark_;
};

class ConsumeRankRender : public FestivalRankPage {
 public:
  ConsumeRankRender(std::string_view view_name, int page_type, int tab_index, const std::vector<FestivalLayoutRow>& layout_rows);

 protected:
  std::unique_ptr<BaseRender> MakeRow() const override { return std::make_unique<CommConsumeRankRender>(); }
};

class TotalRechargeRankRender : public FestivalRankPage {
 public:
  TotalRechargeRankRender(std::string_view view_name, int page_type, int tab_index, const std::vector<FestivalLayoutRow>& layout_rows);
  RichText* GetPayLink() const { return pay_link_.as<RichText>(); }

 protected:
  void InitView() override;
  std::unique_ptr<BaseRender> MakeRow() const override { return std::make_unique<CommTotalRechargeRankRender>(); }

 private:
  NodeRef pay_link_;
};
