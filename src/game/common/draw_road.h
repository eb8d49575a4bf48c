#pragma once
// The pieces of the draw road that every draw page shares:
//
// TurnPointer: turns a wheel's pointer to a won slot. It stops the node's running actions,
// reads its rotation r modulo 360, rounded down (a negative angle reads as its positive
// remainder: -20 reads as 340), and rotates it by 1800 + (360 - r) + step x (slot - 1) degrees
// in five seconds with cubic ease in and out, then calls `on_end`. So the pointer makes more
// than five full turns and comes to rest at step x (slot - 1) degrees from its zero position:
// the eight-slot wheels pass a step of 45, the ten-slot ones 36. An offset adds its degrees to
// the resting angle (0 by default): the five-slot red packet rests half a slot before each edge.
//
// AnswerWait: a page that waits for the server's answer (a collect, a draw result) gives up
// after the setting "festival_answer_timeout" (10 s) and goes back to idle: a request that gets
// no answer must not leave a page that can no longer draw. Start arms it (again, from the
// start, when it is armed), Stop ends it when the answer came; on the time-out it logs a
// developer line naming what was awaited and calls the page's give-up step.
#include <functional>
#include <optional>
#include <string>

#include "runtime/timer_quest.h"

class Node;

namespace draw_road {
inline constexpr double kTurnSeconds = 5;
inline constexpr float kEightSlotStep = 45;
inline constexpr float kTenSlotStep = 36;
// The turn in degrees from a pointer at `rotation` to `slot`.
double TurnDegrees(float rotation, int slot, float step, float offset = 0);
}  // namespace draw_road

// Turns `node` as above; the degrees it turns, or nothing (and no call of `on_end`) without a
// node.
std::optional<double> TurnPointer(Node* node, int slot, float step, std::function<void()> on_end, float offset = 0);
// The same turn from the pointer's exact rotation modulo 360, not rounded down: a pointer that
// rests between whole degrees (22.5, the middle of an eight-slot wheel's first slot) ends on the
// middle of the won slot, not half a degree past it.
namespace draw_road {
double TurnDegreesExact(float rotation, int slot, float step, float offset = 0);
}  // namespace draw_road
std::optional<double> TurnPointerExact(Node* node, int slot, float step, std::function<void()> on_end, float offset = 0);

class AnswerWait {
 public:
  // The setting's seconds (10 without a positive number).
  static double TimeoutSeconds();

  // `what` names the awaited answer in the log line; `give_up` returns the page to idle.
  void Start(std::string what, std::function<void()> give_up);
  void Stop() { quest_.Reset(); }
  bool IsWaiting() const { return quest_.pending(); }

 private:
  ScopedQuest quest_;
};
