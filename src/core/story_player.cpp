#include "core/story_player.h"

#include <utility>

#include "base/log.h"
#include "config/tables/story_table.h"

StoryPlayer::StoryPlayer() : Singleton(this, "[Story] Attemp to create a singleton twice !") {}

StoryPlayer::~StoryPlayer() = default;

bool StoryPlayer::StartStory(int story_id) {
  if (storing_) return false;
  std::shared_ptr<const StoryList> list = STORY_LIST;
  if (!list || !list->count(story_id)) return false;
  storing_ = true;
  story_id_ = story_id;
  return true;
}

void StoryPlayer::EndStory() {
  storing_ = false;
  story_id_ = 0;
  // Taken out first: the end function may start the next story.
  std::optional<TaskStory> done = std::exchange(task_story_, std::nullopt);
  std::function<void()> end_fn = std::exchange(end_fn_, nullptr);
  if (!done) return;
  if (end_fn) end_fn();
  if (!done->end_path) return;
  const EndPath& p = *done->end_path;
  MoveCache::param1 = p.id;
  MoveCache::end_type = done->end_type.value_or(MoveEndType::FightByMonsterId);
  if (MoveToPos) MoveToPos(p.scene_id, p.x, p.y, 1);
}

bool StoryPlayer::TaskStart(int task_id, std::function<void()> end_fn) {
  auto it = task_stories.find(task_id);
  if (it == task_stories.end()) return false;
  const GuajiType before = GuajiCache::guaji_type;
  GuajiCache::guaji_type = GuajiType::None;
  if (!StartStory(it->second.story_id)) {
    GuajiCache::guaji_type = before;
    return false;
  }
  task_story_ = it->second;
  end_fn_ = std::move(end_fn);
  return true;
}

void StoryPlayer::TaskEnd(int /*task_id*/) {}
