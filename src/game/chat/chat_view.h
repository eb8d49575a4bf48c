#pragma once
// ChatView: the chat window. Here its list refresher, which the HUD chat bar's preview uses too.
#include <vector>

#include "game/chat/chat_data.h"

class ChatListMainUIView2;

class ChatView {
 public:
  // Gives the list the messages (one row each). With unread_num above 0 and below the number of
  // messages, rows move from the front to the end first so they are reused for the newest
  // messages; with the lock off and the list not pressed it jumps to the bottom; with is_change
  // and two rows or more the content moves down by the last row's height and the gap.
  static void UpdateContentListView(ChatListMainUIView2* list_view, const std::vector<MsgInfoPtr>* msg_list,
                                    int unread_num, bool is_change);
};
