#pragma once
// The daily activities over the real HUD icon bar (its daily activity icon and a top icon of the
// special activity), the message layer over a sink, the shipped texts and open links, and a
// StdActivityCfg the test writes, on a server clock in a zone far from the device's. The
// function-opening gate shows the daily activity icon exactly while the controller's flag says
// so, as the shipped gate does. Its set-up is compiled once, in activity_host.cpp.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../mainui/iconbar_host.h"
#include "config/tables/client_tables.h"
#include "game/activity/activity_ctrl.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_icon.h"
#include "platform/scene/widgets.h"

namespace activity_test {

// Far from the device's zone and from the default, so a calendar read in the wrong zone shows.
inline constexpr int kZone = -10 * 3600;
// Monday 2024-01-01 00:00 in that zone.
inline constexpr double kMonday = 1704067200.0 - kZone;

inline ActivityWindow W(const char* h1, const char* m1, const char* h2, const char* m2) { return {h1, m1, h2, m2}; }

// A row listed on the weekdays given (0: every day) with these windows.
StdActivityRow Act(int32_t id, std::vector<std::pair<int32_t, ActivityWindows>> days);

}  // namespace activity_test

class ActivityHost : public IconbarHost {
 public:
  ActivityHost();
  ~ActivityHost() override;

  void SetTable(std::vector<StdActivityRow> rows);
  void MakeCtrl() { act_ = std::make_unique<ActivityCtrl>(); }
  ActivityCtrl& act() { return *act_; }
  void DropCtrl() { act_.reset(); }

  // The server's clock at this weekday (1 Monday .. 7 Sunday) and time of day, on this open-server
  // day and merged-server day (0: never merged).
  void At(int weekday, int h, int m, int s = 0, int open_day = 10, int combine_day = 0);
  // One second of both clocks, one frame.
  void Tick(int seconds = 1) { Step(seconds); }

  MainUiIcon& daily() { return *bar().GetDailyActivityIcon(); }
  std::string Image() const {
    auto* self = const_cast<ActivityHost*>(this);
    return self->daily().GetIconImg()->getTexturePath();
  }
  static std::string Icon(const std::string& n) { return ResPath::GetMainui("icon_" + n); }
  std::string Text() { return daily().GetTimeTxt(); }
  Color3B TextColour() {
    const Color4B c = daily().GetTimeStr()->getTextColor();
    return Color3B{c.r, c.g, c.b};
  }
  // The HUD's re-lays of its icons so far.
  size_t Relays() const { return log.Count("chat.OnRefreshIcon"); }

 private:
  std::unique_ptr<ActivityCtrl> act_;
};
