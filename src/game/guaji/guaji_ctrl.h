#pragma once
// GuajiCtrl: the main role's automatic battle and its walks that end in an action.
//
// Its frame step (Runner, priority 4) keeps the role's buffs up, releases a skill that waits for
// the role to stand, and, while an auto-battle mode is on (GuajiType), picks up drops, waits for
// drop and death pauses, hands the automatic main task its turn, chooses a target by mode, hands
// it to the skill model (SkillData::OnSelectAtkObj, which comes back here to DoAttackTarget) and
// roams the map when nothing is in sight. It keeps the selected target (GuajiCache) in step with
// the selection and object events.
//
// Walking to act (guaji_move.cpp): a caller fills the end action into MoveCache and calls
// MoveToPos or MoveToObj; the role walks into range (through scene doors for another scene,
// following a moving target) and the end action runs on arrival. The queued attack (AtkCache,
// filled by FightCtrl::DoAtkOperate) is carried out the same way: the attack step walks into the
// skill's range and the Fight end action sends the request.
//
// The skill choice of the automatic attack is in guaji_skill.cpp. The features this controller
// reads itself (the HUD's task clicks, the boss results) reach it as GuajiOperate.
//
// Ours rather than the system's: the random source (GuajiRandom, seedable); the delayed arrival
// after a scene entry also serves pending position orders (so a task walk that ends at a door
// still talks or fights); directions on tiles are GameMath's with the tile rows flipped (rows
// grow downwards); a roam candidate is reachable when a path to it stays within kRoamReach tiles
// of the anchor (one flood fill per roam step instead of a path search per candidate, so a roam
// step stays well inside one frame).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "runtime/models/move_cache.h"
#include "runtime/runner.h"
#include "runtime/timer_quest.h"

class SceneObj;
class MainRole;
struct GuajiConfig;
struct TaskVo;

class GuajiCtrl : public BaseController, public Singleton<GuajiCtrl>, public RunObj, public GuajiOperate {
 public:
  static constexpr double kUpkeepInterval = 0.5;
  static constexpr double kPickPause = 0.17;
  static constexpr double kRoamGiveUp = 5;
  static constexpr double kDelayArrive = 0.5;
  static constexpr double kDelayPickUp = 1;
  static constexpr double kPickRepeat = 2;
  static constexpr int kBossScene = 35;
  static constexpr int kNoSkillScene = 184;
  static constexpr int kMultiGuajiSkill = 34;
  static constexpr int kRoamTries = 81;
  static constexpr int kRoamReach = 25;  // the longest roam, in tiles

  using Singleton<GuajiCtrl>::Instance;

  GuajiCtrl();
  ~GuajiCtrl() override;

  // ---- the loop ----
  void SetGuajiType(GuajiType guaji_type) override;
  bool IsInMonsterDieDelay() const override;
  void SetMonsterDieDelayTime(double seconds);
  SceneObj* SelectAtkTarget(bool can_select_role, std::optional<int> distance_limit = std::nullopt,
                            std::optional<int> range_type = std::nullopt);
  SceneObj* SelectCommonAtkTarget(bool can_select_role) override { return SelectAtkTarget(can_select_role); }
  void CancelSelect();
  void OnReliveClearGuajiDate();
  void OnGuaJiSpecialFb();
  bool SelectAtkTargetBySkillId(int skill_id);
  static bool CanAutoPick();
  static bool CanAutoBoss();
  void Update(double now_time, double elapse_time) override;
  // Selection handling (BE_SELECT); the loop's own pick-up passes "auto_pickup".
  void OnSelectObj(SceneObj* obj, const std::string& select_type);

  // ---- walking to act ----
  void MoveToPos(int scene_id, int x, int y, int range = 0, int offset_range = 0) override;
  void MoveToObj(SceneObj* target_obj, int range = 1, int offset_range = 1);
  void FlyByIndex(int index);
  void ClearAllOperate(bool is_change_scene = false) override;
  bool CanMoveTo() const;
  static bool CheckRange(int x, int y, int range, std::optional<int> range_type = std::nullopt);
  static int GetMainRoleDir(int x, int y);
  bool CheckMainRoleIsDead();
  void ClearCheckPostion();
  void UpdateAtk(double now_time);
  bool CheckHasUseSelfSkill();
  void OnOperate();

  // ---- the skill choice ----
  static std::pair<bool, int> CanAutoUseSkill(int skill_id);
  static bool CanNotUseSkillScene();
  int GetCanUseBuffSkill(const std::vector<std::vector<int32_t>>& list);
  int GetTargetAroundMonsterCount(SceneObj* target, int tx, int ty, int dir) const;
  static void DoAttackTarget(SceneObj* target);
  static bool IsMultiTarget(int x, int y, int range);
  // One roam step from the anchor, its count raised before each try (the loop starts it at 1).
  void NoTargetAutoMode(int count);
  // Candidates the last roam step tested.
  int roam_candidates = 0;

  // Tile steps of the eight directions (rows grow downwards).
  static std::pair<int, int> TileStep(int dir);
  static int TileDir(int dx, int dy);

  // State (start values as the loop begins).
  double last_update_time = 0;
  double gj_pick_time = 0;
  double nMonsterDieDelayTime = 0;
  std::vector<std::pair<int, int>> path_pos_list;
  int path_pos_index = 0;
  std::optional<int> buff_skill_one = 0;  // cleared to nothing by the first summon check
  std::optional<std::pair<int, int>> gj_auto_info;
  double gj_auto_time = 0;
  int gj_auto_info_dir = 1;
  int rand_limit = 15;
  // The tables read (the shipped ones; tests may set their own).
  std::shared_ptr<const GuajiConfig> guaji_cfg;

 private:
  void Upkeep(bool& end_step);
  void UpdateGuaji(double now_time);
  bool RoamReachable(int x, int y);
  void OnObjCreate(SceneObj* obj);
  void OnObjGone(SceneObj* obj, bool deleted);
  void OnMainRoleDead();
  // Arrival machinery.
  void MoveToScenePos(int scene_id, int x, int y);
  void MoveHelper(int x, int y, int range);
  void OnArrive();
  void AfterArrive();
  void OnSceneEntry();
  void DelayArrive();
  void OnMoveEnd();
  void OnMoveStart();
  void TalkToNpc(int64_t obj_id);
  MainRole* Role() const;

  std::vector<uint8_t> roam_reach_;
  std::vector<int> roam_queue_;
  bool roam_reach_ready_ = false;
  ScopedQuest delay_arrive_;
  ScopedQuest delay_pick_;
};

// The skill for an automatic attack on target: (skill id, range, range type); 0 plain attack.
std::tuple<int, int, int> GetGuaJiSkillByTarget(SceneObj* target);
