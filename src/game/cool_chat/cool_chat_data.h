#pragma once
// CoolChatData: the chat decorations' model (so far its red dots): a head frame or chat bubble
// shows one when the bag holds what its next level costs and it is not at its top level.
#include <map>

#include "base/singleton.h"

class CoolChatData : public Singleton<CoolChatData> {
 public:
  CoolChatData();
  ~CoolChatData();
  CoolChatData(const CoolChatData&) = delete;
  CoolChatData& operator=(const CoolChatData&) = delete;

  // Recomputes every frame's and bubble's red dot and recounts both reminders.
  void SetCoolChatRedList();
  // Levels by entry index (from 1); the server's messages fill them.
  void SetHeadLevel(int index, int level) { head_level_[index] = level; }
  void SetBubbleLevel(int index, int level) { bubble_level_[index] = level; }
  bool HeadRed(int index) const { return head_red_.count(index) && head_red_.at(index); }
  bool BubbleRed(int index) const { return bubble_red_.count(index) && bubble_red_.at(index); }

 private:
  std::map<int, int> head_level_, bubble_level_;
  std::map<int, bool> head_red_, bubble_red_;
};
