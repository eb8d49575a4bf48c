#pragma once
// HolyAwakenCtrl: the holy awakening. It owns the event window (view name HolyAwakenView, opened
// from its HUD icon "21") and the model, counts the red dot RemindName::HolyAwaken and handles
// the state the server pushes whenever the contribution moves: the model keeps it; an open event
// flushes the window, a closed one closes it; the HUD re-lays its icons; the red dot is recounted.
//
// A state with login_open 1 opens the window by itself, once per entry into the world (the
// server sends it again with every move of the contribution, also just after the player closed
// the window) and only for a role that meets the function row's level (circle and level, as the
// gate reads it); no function row opens nothing. The controller sends no request of its own: a
// step is claimed through the profession awakening's request.
#include <memory>

#include "game/common/base_controller.h"
#include "game/holy_awaken/holy_awaken_data.h"

struct SCHolyAwakenInfo;
class HolyAwakenView;

namespace RemindName {
inline constexpr const char* HolyAwaken = "HolyAwaken";
}  // namespace RemindName
namespace RemindGroupName {
// The remind group of the event's HUD icon (its icon row names it).
inline constexpr const char* HolyAwakenGroup = "HolyAwakenGroup";
}  // namespace RemindGroupName

class HolyAwakenCtrl : public BaseController, public Singleton<HolyAwakenCtrl> {
 public:
  HolyAwakenCtrl();
  ~HolyAwakenCtrl() override;

  void OnHolyAwakenInfo(const SCHolyAwakenInfo& msg);
  int GetRemind(const std::string& remind_name) const;
  // Whether the role meets the level of the event's function row (false without the row).
  static bool MeetsLoginOpenLevel();

  HolyAwakenView* GetView() const { return view.get(); }

  std::unique_ptr<HolyAwakenView> view;
  std::unique_ptr<HolyAwakenData> data;

 private:
  // The window opened by itself since the last entry into the world.
  bool login_opened_ = false;
};
