#include "core/story_player.h"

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
}
