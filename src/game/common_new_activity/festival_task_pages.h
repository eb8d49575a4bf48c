#pragma once
// The task and aim pages of the festival host window:
//
//   LivenessAwardRender     aims with their counts and one reward, claimable once every aim is
//                           met (host views 8, 11 and 19)
//   DailyTaskRender         the transformation festival's two aims with their rewards (view 18)
//   HappyAchievementRender  three aims, the achievement points and the title on show (views 15,
//                           23; view 18 shows its own tips)
//   TaskRewardRender        one reward per full batch of finished tasks, up to a limit (view 18)
//
// Every page draws its record only; claims are requests the server answers with a new record.
// An aim not met leads into the feature where it is done: by a jump text of the text tables run
// through the activities' one jump runner, the map's quick transmission or a window.
#include <memory>
#include <string>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_login_records.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class RichText;
class Title;

// The layout table of these pages and its records.
namespace festival_task_ui {
inline constexpr const char* kTable = "festival_task_ui_cfg";
inline constexpr int kLivenessPage = 1;
inline constexpr int kLivenessAim = 2;
inline constexpr int kDailyTaskPage = 3;
inline constexpr int kDailyTaskAim = 4;
inline constexpr int kHappyAchievementPage = 5;
inline constexpr int kHappyAchievementAim = 6;
inline constexpr int kTaskRewardPage = 7;
}  // namespace festival_task_ui

// A liveness aim's name: the text of its position, filled with its target when the text holds a
// "%d" placeholder, else as written.
std::string LivenessAimName(const std::string& text, int64_t target);
// Runs a jump text of the text tables (group CommonActivityTab, list `key`, entry `position`;
// `position` 0 for a single text); false when there is none or it is empty.
bool RunFestivalJump(const char* key, int position = 0);

// ------------------------------------------------------------------ liveness

class LivenessAwardRender : public FestivalPage<LivenessPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~LivenessAwardRender() override { DeleteMe(); }
  ListView* GetAims() const { return aims_.get(); }
  ListView* GetRewards() const { return rewards_.get(); }
  void OnClickGet();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> aims_, rewards_;
};

class CommonAmisSelectRender : public BaseRender {
 public:
  void OnClickGo();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// ------------------------------------------------------------------ aim rows with a link

// The rows of the daily task and happy achievement pages: the count line, and either the go-to
// link or the finished mark.
class FestivalAimRow : public BaseRender {
 public:
  ~FestivalAimRow() override;
  RichText* GetLink() const { return link_; }
  virtual void OnClickLink() = 0;

 protected:
  // The list of count texts by aim position this row reads.
  virtual const char* CountKey() const = 0;
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  const FestivalAim* Aim() const { return data_.AsObject<FestivalAim>(); }

 private:
  RichText* link_ = nullptr;
};

class DailyTaskItemRender : public FestivalAimRow {
 public:
  ~DailyTaskItemRender() override;
  ListView* GetRewards() const { return rewards_.get(); }
  void OnClickLink() override;

 protected:
  const char* CountKey() const override { return "HuaShenTask"; }
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> rewards_;
};

class AimItemRender : public FestivalAimRow {
 public:
  void OnClickLink() override;

 protected:
  const char* CountKey() const override;
};

// ------------------------------------------------------------------ daily task

class DailyTaskRender : public FestivalPage<DailyTaskPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~DailyTaskRender() override { DeleteMe(); }
  ListView* GetAims() const { return aims_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> aims_;
};

// ------------------------------------------------------------------ happy achievement

class HappyAchievementRender : public FestivalPage<HappyAchievementPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~HappyAchievementRender() override;
  ListView* GetAims() const { return aims_.get(); }
  const Title* GetTitle() const { return title_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> aims_;
  std::unique_ptr<Title> title_;
};

// ------------------------------------------------------------------ task reward

class TaskRewardRender : public FestivalPage<TaskRewardPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~TaskRewardRender() override { DeleteMe(); }
  ListView* GetRewards() const { return rewards_.get(); }
  bool IsClaimable() const { return claimable_; }
  // Claimable with a task batch of at least one: a batch of 0 or less offers nothing.
  static bool Claimable(const TaskRewardPageRecord& r);
  void OnClickGet();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> rewards_;
  bool claimable_ = false;  // of the last redraw, which the press acts on
};
