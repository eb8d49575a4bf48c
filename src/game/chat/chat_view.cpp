#include "game/chat/chat_view.h"

#include "game/chat/chat_list_base.h"

void ChatView::UpdateContentListView(ChatListCore* list_view, const std::vector<MsgInfoPtr>* msg_list,
                                     int unread_num, bool is_change) {
  if (!list_view || !msg_list) return;
  const int msgs = static_cast<int>(msg_list->size());
  if (unread_num > 0 && unread_num < msgs) list_view->MoveFrontToLast(unread_num - (msgs - list_view->GetCount()));
  list_view->SetIsSuoping(is_change);
  list_view->SetDataList(*msg_list);
  if (is_change && list_view->GetCount() >= 2)
    list_view->MoveContentDown(list_view->GetItemHeight(list_view->GetCount()) + ChatListCore::kItemGap);
}
