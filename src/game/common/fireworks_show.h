#pragma once
// FireworksShow: the fireworks show over the screen, which the festival controller and the
// New-Year fireworks both play: twelve bursts, one after another, at twelve of sixteen spots
// round a point above the screen's centre, on the UI layer. Burst i (from 1) plays effect
// 75 + ((i - 1) mod 5), shows i x 0.16 s after the start and goes 3 s later; the timing runs as
// actions on each burst's own node.
//
// Each owner holds its own show, so the two never block each other; a show is refused (never
// queued) while skill effects are hidden or while the owner's show is busy. When the busy flag
// clears is the owner's choice: at the first burst's removal (3.16 s) or at the last's (4.92 s).
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "base/random.h"
#include "platform/scene/node.h"

// Where a show plays: the stage's size and the adder of a node to the stage's UI root at a
// z-order (which is also its tag). The owner hands in the render core's.
struct FireworksStage {
  Size size;
  std::function<Node*(std::unique_ptr<Node> node, int zorder)> add_ui;
};

class FireworksShow {
 public:
  static constexpr int kSpots = 16;
  static constexpr int kBursts = 12;
  // A burst shows this long after the start, per burst number (from 1) ...
  static constexpr double kBurstStep = 0.16;
  // ... and goes this long after it showed.
  static constexpr double kBurstLife = 3;
  static constexpr int kFirstEffect = 75;
  static constexpr int kEffects = 5;
  // The spots stand round this point: half the stage's size plus this offset.
  static constexpr float kBaseX = 100, kBaseY = 360;
  // The spots, as offsets from that point.
  static constexpr std::array<std::pair<float, float>, kSpots> kSpotOffsets = {{
      {-480, -200}, {-510, -500}, {-500, -400}, {-300, -300}, {-100, -200}, {100, -400}, {300, -250}, {-200, -200},
      {200, -350}, {-400, -300}, {0, -320}, {-300, -500}, {-250, -550}, {150, -150}, {100, -550}, {320, -500},
  }};

  enum class BusyUntil { FirstBurstGone, LastBurstGone };

  explicit FireworksShow(BusyUntil until) : until_(until) {}
  FireworksShow(const FireworksShow&) = delete;
  FireworksShow& operator=(const FireworksShow&) = delete;

  // Plays the show on `stage`; false when it is refused (skill effects hidden, the show busy, no
  // UI layer).
  bool Play(const FireworksStage& stage);
  bool IsBusy() const { return busy_; }
  // The busy flag's length from the start.
  double BusyTime() const;
  // The spot choice; tests seed it.
  RandomSource& random() { return random_; }

 private:
  BusyUntil until_;
  bool busy_ = false;
  RandomSource random_;
  // Lets a burst's action tell whether the show that started it still exists.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
