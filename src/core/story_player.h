#pragma once
// StoryPlayer (the game's `Story`; the story table's record type already holds that name):
// plays the short cut-scenes of the story table. A story is a list of lines shown one at a time
// in the story dialog; a movie also places monster sprites in the scene and, before each line,
// cuts or pans the camera to the line's subject (the player or one of those sprites), one screen
// width a second. A line may play a one-shot effect at the player. The player also shakes the
// screen (four offset tables, one step per frame when its step time has passed).
//
// Stories start by id or through the story trigger tables: a task's start or end, a monster's
// death, a dungeon's end or a scene's entry. A trigger switches automatic battle off for the
// story and (all but the task start) on again after it, tells the server when a monster-death
// or scene-entry story starts and ends, and may walk the role to a spot when the story is over.
// A trigger whose story cannot start (one plays already, or the story does not exist) does
// nothing but what it does without a row: automatic battle and the server are left alone and
// nobody waits for an end that never comes.
//
// The guide controller makes the one player and its dialog. While a story plays, IsStoring is
// true: scene drawing, the task tracker and the combat numbers hold back.
//
// The player sits below the features it uses; they install what it asks of them (Services:
// the main role's stop, the dungeon controller's story notice, the guide start) and the dialog.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/tables/story_table.h"
#include "platform/scene/geometry.h"
#include "platform/scene/node.h"
#include "runtime/runner.h"
#include "runtime/timer_quest.h"

class AnimateSprite;
struct StoryTriggerRow;

// What the player needs of the story dialog.
class StoryDialogApi {
 public:
  virtual ~StoryDialogApi() = default;
  virtual bool IsOpen() const = 0;
  virtual void Open() = 0;
  // Shows the line; without a line the dialog closes and calls its end callback.
  virtual void DoDialog(const StoryLine* line) = 0;
  // Hides or shows the dialog's content; hidden content shows nothing and takes no taps.
  virtual void SetShowRoot(bool show) = 0;
  // The click or the countdown of a line.
  virtual void SetNextCallBack(std::function<void()> fn) = 0;
  // The skip button or the end of the lines.
  virtual void SetEndCallBack(std::function<void()> fn) = 0;
};

// The kinds of story the server hears about (storyType of the dungeon story notice).
namespace StorType {
inline constexpr int monsterDieType = 1;
inline constexpr int entSceneType = 2;
}  // namespace StorType

class StoryPlayer : public RunObj, public Singleton<StoryPlayer> {
 public:
  static constexpr int kRunnerPriority = 16;
  static constexpr double kDefaultShakeStep = 0.05;

  struct Services {
    std::function<void()> stop_main_role;
    std::function<void(int story_type, int oper_type, int param)> story_oper_req;
    std::function<void(int guide_id)> start_guide;
  };
  static inline Services services;

  StoryPlayer();
  ~StoryPlayer() override;
  StoryPlayer(const StoryPlayer&) = delete;
  StoryPlayer& operator=(const StoryPlayer&) = delete;

  // The dialog the lines go to (null: none); it gets EndStory as its end callback.
  void SetDialog(StoryDialogApi* dialog);
  StoryDialogApi* GetDialog() const { return dialog_; }

  // Plays the story. Ignored (false, the callback never called) while a story plays or for an
  // id without a story.
  bool StartStory(int story_id, std::function<void()> end_call = {});
  // The dialog's end: the story is over; the registered calls, then the end callback run.
  void EndStory();
  // While a story plays, ends it as the skip button does.
  void StopStory();
  // Runs once at the end of the current story.
  void RegisterCall(std::function<void()> fn);
  bool GetIsStoring() const { return is_storing; }
  int GetStoryId() const { return story_id_; }
  // True while the player exists and a story plays.
  static bool IsStoring() { return Instance && Instance->is_storing; }

  // The trigger entries. TaskStart, TaskEnd and EnterScene answer whether the story plays;
  // FubenEnd answers false after calling end_call at once when no story plays.
  bool TaskStart(int task_id, std::function<void()> end_call = {});
  bool TaskEnd(int task_id, std::function<void()> end_call = {});
  void MonsterDie(int monster_id);
  bool FubenEnd(int fuben_id, std::function<void()> end_call = {});
  bool EnterScene(int scene_id, std::function<void()> end_call = {});
  // Starts the row's guide when it names one.
  void StartStoryGuide(const StoryTriggerRow& row);

  // A screen shake with offset table 1 to 4; ignored while one runs.
  void ActShake(int table, std::optional<int> step_ms = std::nullopt);
  bool IsShaking() const { return shaking_; }
  // The offsets of a shake table (empty for a number without one).
  static const std::vector<Vec2>& ShakeTable(int table);
  // An effect sprite at a tile in the scene-object group; null for effect 0 or without a scene.
  // A finite effect goes once it has played.
  AnimateSprite* ActBornEffect(int x, int y, int effect_id, std::optional<int> loops = std::nullopt,
                               std::optional<double> frame_time = std::nullopt,
                               std::optional<float> scale = std::nullopt);

  void Update(double now_time, double elapse_time) override;

  // The movie's sprites, in target order (for tests and drawing checks).
  std::vector<Node*> GetMovieSprites() const;
  bool IsPanning() const { return move_timer != 0; }
  int GetNextLineIndex() const { return chatId; }

 private:
  // The line step and the movie step.
  void NextShow();
  void ShowMovies();
  void InitMovies(const Story& story);
  void DoStoryEffect(const StoryLine& line);
  void SetCameraCenter(Vec2 p);
  void StopPan();
  const StoryLine* LineAt(int index) const;
  void Walk(const std::vector<int32_t>& path, int end_type);
  void EndShake();

  StoryDialogApi* dialog_ = nullptr;
  bool is_storing = false;
  int story_id_ = 0;
  // Counts the stories started: a stop ends only the story it was asked for, not one that the
  // stopped story's end callback started.
  uint64_t started_ = 0;
  std::shared_ptr<const StoryList> stories_;  // keeps the playing story's table alive
  const Story* stroyCfg = nullptr;
  int chatId = 1;
  std::function<void()> storyEndCall;
  std::vector<std::function<void()>> funCallAry;
  struct Target {
    NodeRef sprite;
    Vec2 pos;
  };
  std::vector<Target> targetAry;
  QuestHandle move_timer = 0;
  std::optional<Vec2> oldPos;
  Vec2 toPos;

  bool shaking_ = false;
  int cur_shake_step = 1;
  double shake_frequency = kDefaultShakeStep;
  int shake_strength = 1;
  Vec2 shake_center;
  double prve_shake_time = 0;
};
