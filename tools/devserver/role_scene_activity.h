#pragma once
// A role's dice board, Yuanshu battle, baby-home field and camp flag battle as the devserver
// scripts them, no game rules:
// - the dice board answers the state request with the throws made and a throw with the
//   scripted face while throws are left; the end of a roll is only logged;
// - the Yuanshu scene sends the battle's record on entry and again every few seconds;
// - the baby-home field scene opens its side panel and sends the field; a purchase adds an
//   animal or a fodder, acting on a mature animal takes it away, feeding uses one fodder and
//   brings the animal's maturity earlier;
// - the camp flag scene sends the battle's time and the flags on entry, then a changed score
//   every few seconds; leaving sends the result (the role's move back is the server's).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/camp_flag_msg.h"
#include "protocol/fuben_msg.h"

class RoleSceneActivity {
 public:
  static constexpr int kYuanshuScene = 275;
  static constexpr int kBabyFieldScene = 276;
  static constexpr int kCampFlagScene = 277;
  static constexpr int kDiceThrows = 3;  // the rows of the board's cost table
  static constexpr int kScriptedFace = 3;
  static constexpr double kYuanshuEvery = 5;
  static constexpr double kCampFlagEvery = 3;
  static constexpr int kCampFlagSeconds = 900;
  static constexpr int kYuanshuSeconds = 600;

  // The frames that greet the role in the scene (none for other scenes); mini_now is the
  // server's time in the client's mini-time unit, which the animals' maturities count in.
  std::vector<std::string> EnterFrames(int scene_id, const std::string& role_name, double now, double mini_now);
  // The frames due at `now` while the role stands in the scene.
  std::vector<std::string> Tick(int scene_id, const std::string& role_name, double now);
  // A request of these activities; nothing when the request is not theirs. `leave` is set when
  // the role leaves its scene with the answer.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, double mini_now, bool* leave);

  int dice_count() const { return dice_count_; }

 private:
  std::string YuanshuFrame(const std::string& role_name, double now) const;
  std::string FieldFrame() const;
  std::string ScoreFrame() const;

  int dice_count_ = 0;
  double yuanshu_end_ = 0, yuanshu_sent_ = 0;
  double flag_sent_ = 0;
  int flag_step_ = 0;
  std::vector<MsgBabyFeedRecord> feeds_;
  std::vector<MsgBabyFodderRecord> fodders_;
  bool field_made_ = false;
};
