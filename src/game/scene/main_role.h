#pragma once
// The main role as it stands in the world: a scene object of the scene's object layer (kind
// MainRole, its id the role's object id) drawn like every WorldObj, with the standing body of
// its profession and sex and its name above it, at its tile.
//
// It walks: DoMoveOperate finds a path on the current tile map and walks it at kMoveSpeed tiles
// a second, one tile at a time; each tile it steps on is reported to the server (CSObjMove), is
// written into the main role's record and recentres the camera. MAIN_ROLE_MOVE_START goes out
// when a walk starts, MAIN_ROLE_MOVE_END when it ends or is stopped; on arrival the walk's
// callback runs (after the end event).
//
// Ours rather than the system's: the speed, the path search over the whole map (no range), the
// arrival range as the square distance of TileDistance, a walk to the tile it stands on arriving
// on the next frame, IsInLastTimeAttack as "an attack request waits for its answer, at most 1 s"
// and the flags that stand in for riding double, escort and the auto-battle effects.
//
// The scene owns it (Scene::AddObj); its drawing leaves the screen with it.
#include <functional>
#include <string>
#include <vector>

#include "game/scene/world_obj.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"

class MainRole : public WorldObj {
 public:
  static constexpr int kDefaultDir = 4;  // facing the player
  static constexpr double kMoveSpeed = 6;  // tiles per second

  explicit MainRole(const MainRoleVo& vo);
  ~MainRole() override = default;

  // Stands on tile (x, y): the drawing, the role's record and the camera follow; a tile other
  // than the last one announced (or a new scene) fires MAIN_ROLE_POS_CHANGE.
  void SetLogicPos(int x, int y) override;
  // Announces the tile it stands on unless that tile of this scene was the last announced.
  void NotifyPosChange();
  // Shows the body of this profession and sex.
  void SetBody(int prof, int sex);

  // Walks towards (x, y) until within `range` tiles of it. False, and nothing starts, when the
  // role is dead, there is no map, or no path leads there (a blocked or outside goal).
  bool DoMoveOperate(int x, int y, int range, std::function<void()> on_arrive, bool = false);
  void StopMove(bool = false, bool = false);
  // The server shows an attack of the role. The role stops before it attacks, so one shown while
  // it walks answers an attack made before the walk began (the answer travelled while the walk
  // started): the walk goes on, or it would end without its end event or arrival and leave the
  // automatic battle waiting for it.
  void DoAttack(int skill_id, int skill_level, int sound_id) override;
  // The automatic main task's teleport for a task: next to the task's NPC in scene_id, by the
  // map's teleport to an NPC (the server moves the role). Nothing when the task or its NPC is
  // unknown or the scene is not above 0.
  void MainTaskTelport(int task_id, int scene_id);
  // Walks towards the tile under a screen point, as a tap on the ground there would.
  bool DoMoveByClick(Vec2 screen_point);
  // One frame of the walk (the scene controller calls it).
  void UpdateMove(double elapse_time);
  const std::vector<std::pair<int, int>>& GetMovePath() const { return path_; }
  // The walk's remaining points in world pixels (tile centres), and the index in that list of
  // the point the role walks to: the list holds only what is still ahead, so always 0.
  std::vector<std::pair<double, double>> GetPathPosList() const;
  size_t GetPathPosIndex() const { return 0; }

  bool IsInLastTimeAttack() const;
  bool IsCanNotUseSkill() const { return can_not_use_skill; }
  bool GetIsPassengerState() const { return passenger_state; }
  bool GetIsCarrierState() const { return carrier_state; }

  void PlayAutoGuajiEffect();
  void StopAutoGuajiEffect();
  bool IsAutoGuajiEffect() const { return auto_guaji_effect_; }
  void PlayAutoFindPathEffect(bool = true) { find_path_effect_ = true; }
  void StopAutoFindPathEffect() { find_path_effect_ = false; }
  bool IsAutoFindPathEffect() const { return find_path_effect_; }
  // Plays a UI effect on the role `loops` times; the last one and the count are kept.
  void AddEffectCallbackFunc(int effect_id, int loops);
  int last_ui_effect_id = 0;
  int ui_effect_count = 0;
  void StartEscort() { escort_ = true; }
  void StopEscort() { escort_ = false; }
  // Resumes the escort walk that StopEscort paused.
  void ContinueEscort() { escort_ = true; }
  bool IsEscort() const { return escort_; }
  // A guild-help call of the role is running.
  bool IsGuildHelping() const { return guild_helping; }
  bool guild_helping = false;
  // Forgets the last reported tile, so the next step is reported again.
  void ClearCheckPostion() { reported_ = {-1, -1}; }

  AutoType auto_type = AutoType::None;
  int m_nPerformSkillId = 0;
  double m_nSkillWaitingTime = 0;  // frame clock
  // The frame-clock time of the main role's own last attack (the attack clock).
  double GetLaskAtkTime() const;
  bool can_not_use_skill = false;
  bool passenger_state = false;
  bool carrier_state = false;

  // The body without equipment: one model per profession and sex.
  static int BodyResId(int prof, int sex) { return 100 + prof * 10 + sex; }
  static AnimRes BodyAnim(int prof, int sex) {
    return ResPath::GetRoleAnimPath(BodyResId(prof, sex), kStandAction, kDefaultDir);
  }

 protected:
  AnimRes BodyAnimOf(std::string_view action) const override;
  int64_t BodyResKey() const override { return BodyResId(prof_, sex_); }

 private:
  void Report(int dir);
  void EndWalk(bool arrived);

  int prof_ = 0, sex_ = 0;
  std::vector<std::pair<int, int>> path_;  // tiles still to step on
  double progress_ = 0;                    // tiles walked towards path_.front()
  std::function<void()> on_arrive_;
  std::pair<int, int> reported_{-1, -1};
  struct PosMark {
    int scene_id = -1, x = 0, y = 0;
    bool operator==(const PosMark&) const = default;
  };
  PosMark announced_;
  bool auto_guaji_effect_ = false;
  bool find_path_effect_ = false;
  bool escort_ = false;
};
