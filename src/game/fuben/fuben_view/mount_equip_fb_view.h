#pragma once
// MountEquipFBView: the dice board of the mount-equipment dungeon. The player picks one of three
// regions (PointRender) and throws; the server throws the die and keeps the count, and each of
// its reports (the flush "Point" with SCMountEquipFbDiceInfo) redraws the throws left, the cost
// of the next throw and the hit and miss rewards, and plays the roll of a new face. The roll
// shows random faces every 0.1 s, the true face at tick 20 and ends at tick 26 with the hit or
// miss notice and the end report to the server. While it runs the board takes no touches and a
// click outside does not close the window; a release stops it without the end report.
//
// A report past the rows of the table draws the last row; a last row without cost hides the
// cost once every throw is used.
#include <memory>
#include <optional>
#include <random>

#include "game/common/xui_base_view.h"
#include "protocol/fuben_msg.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class ListView;

// A region of the board (data 1 to 3): it draws nothing of its own; its highlight is shifted
// right by 6, 3 and 0 for regions 1, 2 and 3.
class PointRender : public BaseRender {
 protected:
  void CreateSelectEffect() override;
};

class MountEquipFBView : public XuiBaseView {
 public:
  static constexpr double kRollTick = 0.1;
  static constexpr int kFaceShownAt = 20;
  static constexpr int kRollEndsAt = 26;
  static constexpr const char* kCostColour = "28ee18";
  static constexpr const char* kNoneLeftColour = "ff3c3c";

  MountEquipFBView();
  ~MountEquipFBView() override;

  void OnClickThrow();
  // A click outside closes the board, except while a roll runs.
  void OnCloseHandler() override;
  void SelectRegion(int region);
  // The roll's random faces come from this source; tests seed it.
  void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

  int GetRegion() const { return region_; }
  bool IsRolling() const { return rolling_; }
  int GetRollTick() const { return roll_count_; }
  int GetShownFace() const { return shown_face_; }
  const std::optional<SCMountEquipFbDiceInfo>& GetReport() const { return report_; }
  ListView* GetStrip() const { return strip_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  void StartRoll(int face);
  void RollTick();
  void StepRoll();
  void SetBoardTouch(bool on);

  std::optional<SCMountEquipFbDiceInfo> report_;
  int region_ = 1;
  bool rolling_ = false;
  int roll_count_ = 0;
  int roll_face_ = 0;
  double roll_start_ = 0;
  int shown_face_ = 0;
  ScopedQuest roll_tick_;
  std::mt19937 random_{std::random_device{}()};
  std::unique_ptr<ListView> strip_;
};
