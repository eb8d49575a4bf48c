#pragma once
// EffectView: the screen particle flights, on two layers of the UI root just below the guide
// layer: the experience flight (three particles from the screen centre to the HUD's bag button)
// and the target flight (a number of particles from one screen point to another). Every
// particle removes itself 0.5 s after it arrives. Control points come from a seedable source.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/random.h"
#include "platform/scene/geometry.h"
#include "platform/scene/node.h"

class EffectView {
 public:
  static constexpr double kExpFlight = 1.2;
  static constexpr double kTargetFlight = 1.5;
  static constexpr double kRest = 0.5;
  // More particles than this in one target flight are capped (with a log line).
  static constexpr int kMaxTargetCount = 50;

  // One started flight: the particle's start, control and end points.
  struct Flight {
    Vec2 start, control, end;
    double time = 0;
  };

  EffectView();
  ~EffectView();
  EffectView(const EffectView&) = delete;
  EffectView& operator=(const EffectView&) = delete;

  void ShowExpEffect(uint64_t cur_exp, uint64_t max_exp);
  // A missing point, or a count of 0 or less, draws nothing.
  void ShowEffectFromS2E(std::optional<Vec2> start_pos, std::optional<Vec2> end_pos, std::optional<int> count,
                         std::optional<double> speed);

  Node* GetExpLayer() const { return exp_layer_.get(); }
  Node* GetTargetLayer() const { return target_layer_.get(); }
  const std::optional<Vec2>& GetExpStart() const { return exp_start_; }
  // Particles now on the two layers.
  size_t GetParticleCount() const;
  // The last kFlightRecord flights started, oldest first.
  static constexpr size_t kFlightRecord = 200;
  const std::vector<Flight>& GetFlights() const { return flights_; }
  RandomSource& GetRandom() { return random_; }

 private:
  Node* EnsureLayer(NodeRef& layer);
  void Fly(Node* layer, Vec2 start, Vec2 control, Vec2 end, double time);

  NodeRef exp_layer_, target_layer_;
  std::optional<Vec2> exp_start_;
  std::vector<Flight> flights_;
  RandomSource random_;
};
