#pragma once
// TreasureGiftView: the treasure-hunt milestones of one sub-activity — the player's hunt count,
// a bar over the milestones and a strip of milestone cells (TreasureGiftListView), each with its
// first award, the hunts it needs and a claim button; the go button opens the first hunt window
// the player may open.
//
// A milestone is reachable when its row carries no state (or state 0) and the count reaches its
// target; taken when the server's flag of its index is 1. The button is live only while
// reachable and stands while the row has state 0 and is not taken; a taken milestone shows the
// taken mark. The claim sends (index, 1).
#include <cstdint>
#include <memory>
#include <string>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

struct OtRewardRow;

// What one milestone cell draws: its config row, the hunts made and the row's taken flag.
struct OtMilestoneCell {
  const OtRewardRow* cfg = nullptr;
  int64_t num = 0;
  bool taken = false;
  std::string viewname;
  int32_t act_type = 0;
  // The row's state (0 when absent), and the two rules of the button.
  int32_t State() const;
  bool Reachable() const;
};

class TreasureGiftView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr int kListZ = 150;
  static constexpr float kCountFontSize = 18;
  static constexpr float kTimeFontSize = 16;
  static constexpr int kRowLayout = 62;
  ListView* GetList() const { return list_.get(); }
  ProgressBar* GetBar() const { return bar_.get(); }
  void Update() override;
  static void GoTreasure();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ProgressBar> bar_;
};

class TreasureGiftListView : public BaseRender {
 public:
  static constexpr int kCellZ = 100;
  static constexpr float kButtonScale = 0.8f;
  ~TreasureGiftListView() override;
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickGet();
  std::unique_ptr<BaseCell> cell_;
};
