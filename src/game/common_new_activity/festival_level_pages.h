#pragma once
// The level and milestone target pages of the festival host window:
//
//   HuaShenLevelRewardRender  level targets, one row each: the transformation level (host view
//                             18) or the baby's level and aptitude level (host view 25)
//   QixiCharmingRender        charm points filling a bar of gift milestones (host view 20)
//   FairylandRender           fairyland kills filling a bar of box milestones, and the way into
//                             the fairyland (host views 25 and 27)
//
// Every page draws its record only; claims and the fairyland entry are requests the server
// answers with a new record. A level row below its target leads to the window where that level
// is raised; a milestone not claimable shows its rewards in the reward preview.
#include <memory>
#include <string>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_level_records.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class AnimateSprite;
class ProgressBar;

// The rune window's tab the transformation level is raised in.
namespace TabIndex {
inline constexpr int rune_com_view = 1;
}  // namespace TabIndex

// The layout table of these pages and its records.
namespace festival_level_ui {
inline constexpr const char* kTable = "festival_level_ui_cfg";
inline constexpr int kLevelPage = 1;
inline constexpr int kLevelRow = 2;
inline constexpr int kCharmPage = 3;
inline constexpr int kCharmCell = 4;
inline constexpr int kFairylandPage = 5;
inline constexpr int kFairylandBox = 6;
}  // namespace festival_level_ui

// ------------------------------------------------------------------ level rewards

class HuaShenLevelRewardRender : public FestivalPage<LevelRewardPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~HuaShenLevelRewardRender() override { DeleteMe(); }
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

// A level target: its level line, its awards, and the claim or the way to raise the level.
class HuaShenItemRender : public BaseRender {
 public:
  ~HuaShenItemRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  void OnClickBtnDraw();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// ------------------------------------------------------------------ charm

class CharmItemRender;

class QixiCharmingRender : public FestivalPage<CharmPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~QixiCharmingRender() override;
  ProgressBar* GetBar() const { return bar_.get(); }
  const std::vector<std::unique_ptr<CharmItemRender>>& GetCells() const { return cells_; }
  // A press on gift `index` (from 1): claims it while claimable, else previews its rewards.
  void OnClickCell(int index);

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  // Makes one cell per gift of the record, again when the record has another number of gifts.
  void BuildCells(const CharmPageRecord& r);
  std::unique_ptr<ProgressBar> bar_;
  std::vector<std::unique_ptr<CharmItemRender>> cells_;
  FestivalShape shape_;
};

// A gift along the charm bar: its points, its heart lit once reached, its glow while claimable
// and its claimed mark.
class CharmItemRender : public BaseRender {
 public:
  static constexpr int kClaimableEffect = 35;
  AnimateSprite* GetEffect() const { return effect_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  AnimateSprite* effect_ = nullptr;
};

// ------------------------------------------------------------------ fairyland

class FairylandItem;

class FairylandRender : public FestivalPage<FairylandPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~FairylandRender() override;
  const std::vector<std::unique_ptr<FairylandItem>>& GetBoxes() const { return boxes_; }
  // The fill picture's horizontal scale (its filled part).
  float GetFill() const;
  void OnClickGo();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  // Makes one box per config row of the record, again when the record has another number.
  void BuildBoxes(const FairylandPageRecord& r);
  std::vector<std::unique_ptr<FairylandItem>> boxes_;
  FestivalShape shape_;
};

// A box along the fairyland bar: the kills it needs, its glow while claimable, its claimed mark.
class FairylandItem : public BaseRender {
 public:
  static constexpr int kClaimableEffect = 35;
  AnimateSprite* GetEffect() const { return effect_; }
  void OnClickBox();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  AnimateSprite* effect_ = nullptr;
};
