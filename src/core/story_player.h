#pragma once
// The cut-scene story state: whether a story of the story table is playing. The guide
// controller makes the one player; before that there is none and nothing counts as playing.
// (The story table's record type already holds the name `Story`.)
//
// Tasks start stories through TaskStart: the story trigger table names a task's story and
// where the role walks when it ends. The table's reader fills task_stories; until then no task
// has a story.
#include <functional>
#include <optional>
#include <unordered_map>

#include "base/singleton.h"
#include "runtime/models/move_cache.h"

class StoryPlayer : public Singleton<StoryPlayer> {
 public:
  StoryPlayer();
  ~StoryPlayer();
  StoryPlayer(const StoryPlayer&) = delete;
  StoryPlayer& operator=(const StoryPlayer&) = delete;

  // False (nothing changes) while a story plays or for an id the story table does not know.
  bool StartStory(int story_id);
  // Ends the story; a task's story then runs its end function and walks to its end place.
  void EndStory();

  // Where the role walks when a task's story ends, and what it does there (the monster id).
  struct EndPath {
    int scene_id = 0;
    int x = 0;
    int y = 0;
    int id = 0;
  };
  struct TaskStory {
    int story_id = 0;
    std::optional<EndPath> end_path;
    std::optional<MoveEndType> end_type;  // FightByMonsterId when none
  };
  // False and nothing else when the task has no story (or one plays); otherwise auto-battle
  // stops, the story plays and the answer is true. At the story's end: end_fn, then the walk.
  bool TaskStart(int task_id, std::function<void()> end_fn = {});

  // A task was completed: the story that ends it, when the story tables name one (they come
  // with the story feature; until then nothing plays).
  void TaskEnd(int task_id);

  std::unordered_map<int, TaskStory> task_stories;
  // The walk to a place (scene, x, y, range) with MoveCache set; the movement code installs it.
  static inline std::function<void(int scene_id, int x, int y, int range)> MoveToPos;
  bool GetIsStoring() const { return storing_; }
  int GetStoryId() const { return story_id_; }
  // True while the player exists and a story plays.
  static bool IsStoring() { return Instance && Instance->storing_; }

 private:
  bool storing_ = false;
  int story_id_ = 0;
  std::optional<TaskStory> task_story_;
  std::function<void()> end_fn_;
};
