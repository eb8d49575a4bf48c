#pragma once
// The cut-scene story state: whether a story of the story table is playing. The guide
// controller makes the one player; before that there is none and nothing counts as playing.
// (The story table's record type already holds the name `Story`.)
#include "base/singleton.h"
class StoryPlayer : public Singleton<StoryPlayer> {
 public:
  StoryPlayer();
  ~StoryPlayer();
  StoryPlayer(const StoryPlayer&) = delete;
  StoryPlayer& operator=(const StoryPlayer&) = delete;

  // False (nothing changes) while a story plays or for an id the story table does not know.
  bool StartStory(int story_id);
  void EndStory();
  bool GetIsStoring() const { return storing_; }
  int GetStoryId() const { return story_id_; }
  // True while the player exists and a story plays.
  static bool IsStoring() { return Instance && Instance->storing_; }

 private:
  bool storing_ = false;
  int story_id_ = 0;
};
