/*
 * Spins a node so that it comes to rest at a slot's angle, and times the wait for an answer. Both
 * turn functions measure from where the node stands and share one animation. They differ only in
 * whether the starting angle's fraction is dropped.
 */
#include "game/common/draw_road.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/log.h"
#include "base/settings.h"
#include "platform/scene/actions.h"
#include "platform/scene/node.h"

namespace draw_road {

// Five full turns (1800), then back to 0, then on to the slot, counted from 1. From 90.7 with slot
// 3 and step 30: 1800 + 270 + 60 = 2130, which ends at 60.7.
double TurnDegrees(float rotation, int slot, float step, float offset) {
  double r = std::fmod(std::floor(static_cast<double>(rotation)), 360.0);
  if (r < 0) r += 360.0;
  return 1800.0 + (360.0 - r) + static_cast<double>(step) * (slot - 1) + static_cast<double>(offset);
}

// Keeps the fraction: the same start turns 2129.3 and ends at exactly 60.
double TurnDegreesExact(float rotation, int slot, float step, float offset) {
  double r = std::fmod(static_cast<double>(rotation), 360.0);
  if (r < 0) r += 360.0;
  return 1800.0 + (360.0 - r) + static_cast<double>(step) * (slot - 1) + static_cast<double>(offset);
}

}  // namespace draw_road

namespace {

// Rotates the node by `degrees` in five seconds, cubic in and out (rate 3), then calls on_end.
void RunTurn(Node* node, double degrees, std::function<void()> on_end) {
  node->runAction(Sequence::make(
      Ease::create(RotateBy::create(draw_road::kTurnSeconds, static_cast<float>(degrees)), EaseKind::InOut, 3),
      CallFunc::create([fn = std::move(on_end)] {
        // Calling an empty std::function would throw.
        if (fn) fn();
      })));
}

}  // namespace

std::optional<double> TurnPointer(Node* node, int slot, float step, std::function<void()> on_end, float offset) {
  if (!node) return std::nullopt;
  // Stopped before the angle is read, or a running turn would add to the new one; its end callback
  // is dropped too.
  node->stopAllActions();
  const double degrees = draw_road::TurnDegrees(node->getRotation(), slot, step, offset);
  RunTurn(node, degrees, std::move(on_end));
  return degrees;
}

std::optional<double> TurnPointerExact(Node* node, int slot, float step, std::function<void()> on_end, float offset) {
  if (!node) return std::nullopt;
  node->stopAllActions();
  const double degrees = draw_road::TurnDegreesExact(node->getRotation(), slot, step, offset);
  RunTurn(node, degrees, std::move(on_end));
  return degrees;
}

double AnswerWait::TimeoutSeconds() { return Settings::GetSeconds("festival_answer_timeout", 10); }

void AnswerWait::Start(std::string what, std::function<void()> give_up) {
  quest_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [what = std::move(what), give_up = std::move(give_up)] {
        ErrorLog("[AnswerWait] no answer to ", what, " within ", TimeoutSeconds(), " s; back to idle");
        if (give_up) give_up();
      },
      TimeoutSeconds()));
}
