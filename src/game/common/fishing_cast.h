#pragma once
// The fishing pages' cast, shared by the festival fishing page and the operation framework's:
//
// FishingStars: the five stars of a fishing page. The page hands it its stars (the layout nodes
// "img_star_1" to "img_star_5"), whose places at that moment are their homes, the fish's place
// and the burst's parent and place. The star wave runs through the stars once: a tick every
// 0.1 s, star m bouncing at tick m, and at tick 6 (0.6 s after its start) the wave ends and the
// page may cast again. A cast flies the stars into the fish:
//   - ten casts, and star 1 of one cast: into the fish in 0.2 s x k, fade out in 0.2 s, jump to
//     (800, 300) where the burst effect 86 starts unless one still plays, fade in in 0.2 s, fly
//     home in 0.2 s x (5 - k) (star 1 of one cast: to star 5's home), rest 0.2 s: 1.6 s;
//   - stars 2 to 5 of one cast: fly in 0.2 s x k to the home of the star before, rest 0.4 s:
//     1.4 s.
// Star 5's sequence ends the cast: the wave starts again and the page's end step runs (it sends
// the collect). So after one cast the stars have moved one home along, after ten each is home.
// A star missing from the layout is skipped; without star 5 the end runs on a timer of the
// same length.
//
// FishingLogRender: one line of a fishing log ("name|reward text|quality" split in three),
// FishLog with the player's name and the reward escaped, the quality as its colour.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/geometry.h"
#include "platform/scene/node.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

// The requests of a fishing page: (REQ_TURNING, n) casts n times, (REQ_REWARD, n) collects the
// catch of the last cast of n.
struct GoFishingOpType {
  static constexpr int REQ_TURNING = 1;
  static constexpr int REQ_REWARD = 2;
};
// The operation pages' fishing page names the same requests so.
using OTGoFishingOpType = GoFishingOpType;
inline constexpr int STAR_NUM = 5;

class FishingStars {
 public:
  static constexpr double kTick = 0.1;
  static constexpr int kWaveEndTick = 6;
  static constexpr float kBounce = 12;
  // Seconds of one step of the cast.
  static constexpr double kStep = 0.2;
  static constexpr double kOneCastRest = 0.4, kTenCastRest = 0.2;
  static constexpr int kBurstEffect = 86;
  static constexpr double kBurstFrame = 0.1;
  static constexpr float kBurstX = 800, kBurstY = 300;
  static constexpr int kStarZ = 999;

  FishingStars() = default;
  ~FishingStars();
  FishingStars(const FishingStars&) = delete;
  FishingStars& operator=(const FishingStars&) = delete;

  // The page's stars (null for one the layout lacks), raised to kStarZ with their homes kept;
  // the fish's place; the burst's parent and place.
  void Bind(const std::array<Node*, STAR_NUM>& stars, Vec2 fish, Node* burst_parent, Vec2 burst_at);
  // Starts the wave unless one runs; `on_end` runs when it ends (the page's casts open again).
  void StartWave(std::function<void()> on_end);
  bool IsWaving() const { return wave_.pending(); }
  // The cast of n (1 or 10); `on_end` runs when star 5's sequence ends. The seconds it lasts.
  double Play(int n, std::function<void()> on_end);
  // Stops the wave, the cast's timer and the stars' actions.
  void Stop();

  static double CastSeconds(int n) { return n == 10 ? 1.6 : 1.4; }
  Node* Star(int k) const { return k >= 1 && k <= STAR_NUM ? stars_[k - 1].get() : nullptr; }
  Vec2 Home(int k) const { return k >= 1 && k <= STAR_NUM ? homes_[k - 1] : Vec2(); }
  Node* Burst() const { return burst_.get(); }

 private:
  void Bounce(int k);
  void StartBurst();

  std::array<NodeRef, STAR_NUM> stars_;
  std::array<Vec2, STAR_NUM> homes_{};
  Vec2 fish_;
  NodeRef burst_parent_;
  Vec2 burst_at_;
  NodeRef burst_;
  ScopedQuest wave_;
  ScopedQuest end_timer_;
  int tick_ = 0;
  std::function<void()> wave_end_;
};

class FishingLogRender : public BaseRender {
 public:
  static constexpr float kFontSize = 16, kHeight = 26;
  explicit FishingLogRender(float width);
  // The line's markup for a log record (three texts: name, reward text, quality).
  static std::string Line(const std::vector<std::string>& fields);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  float width_;
  NodeRef text_;
};
