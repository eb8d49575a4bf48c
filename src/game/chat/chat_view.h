#pragma once
// ChatView: the chat window. Here its list refresher, which the HUD chat bar's preview uses too.
#include <vector>

#include "game/chat/chat_data.h"

class ChatListCore;

class ChatView {
 public:
  // Gives the list the messages (one render each). With unread_num above 0 and below the number
  // of messages, renders move from the front to the end first so they are reused for the newest
  // messages; then the lock (is_change) is set and the list refreshed; with is_change and two
  // renders or more the content moves down by the last render's height and the gap.
  static void UpdateContentListView(ChatListCore* list_view, const std::vector<MsgInfoPtr>* msg_list,
                                    int unread_num, bool is_change);
};
