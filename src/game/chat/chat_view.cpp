#include "game/chat/chat_view.h"

#include "game/chat/chat_list_mainui_view2.h"

void ChatView::UpdateContentListView(ChatListMainUIView2* list_view, const std::vector<MsgInfoPtr>* msg_list,
                                     int unread_num, bool is_change) {
  if (!list_view || !msg_list) return;
  const int msgs = static_cast<int>(msg_list->size());
  if (unread_num > 0 && unread_num < msgs) list_view->MoveFrontToLast(unread_num - (msgs - list_view->GetCount()));
  list_view->SetIsSuoping(is_change);
  list_view->SetDataList(*msg_list);
  if (!is_change && !list_view->IsPressed()) list_view->RefreshJumpToBottom();
  if (is_change && list_view->GetCount() >= 2) {
    const ChatItemMainUIRender2* last = list_view->GetItemAt(list_view->GetCount() - 1);
    list_view->MoveContentDown((last ? last->GetHeight() : 0) + ChatListMainUIView2::kItemGap);
  }
}
