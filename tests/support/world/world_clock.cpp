/*
 * Turns a time of day into an offset from the machine's clock, hands it to the devserver, then
 * runs frames with both clocks moving.
 */
#include "support/world/world_clock.h"

#include <chrono>
#include <cmath>
#include <string>

#include "game/time/time_ctrl.h"
#include "runtime/time_service.h"
#include "support/world/world_fixture.h"

bool SetServerClockAt(WorldFixture& world, int64_t seconds_of_day) {
  using namespace std::chrono;
  const int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  const int64_t target =
      static_cast<int64_t>(TimeService::Instance->ServerDayStart(static_cast<double>(now))) + seconds_of_day;
  // The offset may be negative: 16:30 asked for at 20:00 sends -12600.
  if (world.Control("/dev/time?offset=" + std::to_string(target - now)).rfind("ok", 0) != 0) return false;
  return world.RunUntil([&] {
    return std::abs(TimeService::Instance->ServerSecondsOfDay(TimeCtrl::GetServerTime()) - seconds_of_day) <= 2;
  });
}
