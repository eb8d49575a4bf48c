#include "game/chat/chat_list_base.h"

ChatListCore::~ChatListCore() {
  // The widget may outlive this object (its parent owns it): it must not call back into it.
  if (ItemListView* v = GetView()) v->addEventListener(nullptr);
}

ItemListView* ChatListCore::Create(float x, float y, float w, float h) {
  if (view_.get() || own_) return nullptr;
  auto list = XUI::CreateListView(x, y, w, h, ScrollDirection::Vertical);
  list->setGravity(ItemListView::Gravity::CenterHorizontal);
  list->setBounceEnabled(true);
  list->setPadding(kMargin);
  list->setItemsMargin(kItemGap);
  list->setAutoLayout(false);
  list->addEventListener([this](ItemListView* sender, XuiListEventType e, int index) { ListEventCallback(sender, e, index); });
  width = w;
  view_ = NodeRef(list.get());
  own_ = std::move(list);
  return GetView();
}

// A render drawn a step after the refresh (step calculation) grows then: a list that follows
// the newest message (not pressed, not locked) keeps showing it whole.
void ChatListCore::OnItemHeightChange() {
  ItemListView* v = GetView();
  if (!v) return;
  if (!is_pressed && !is_suoping) {
    RefreshJumpToBottom();
    return;
  }
  v->requestDoLayout();
}

void ChatListCore::ListEventCallback(ItemListView* /*sender*/, XuiListEventType event_type, int /*index*/) {
  switch (event_type) {
    case XuiListEventType::Began: is_pressed = true; break;
    case XuiListEventType::Ended:
    case XuiListEventType::Canceled: is_pressed = false; break;
    case XuiListEventType::Refresh: break;
  }
}

void ChatListCore::RefreshJumpToBottom() {
  ItemListView* v = GetView();
  if (!v) return;
  v->doLayout();
  v->jumpToBottom();
}

void ChatListCore::MoveContentDown(float dy) {
  ItemListView* v = GetView();
  if (!v) return;
  Vec2 p = v->getInnerContainerPosition();
  v->setInnerContainerPosition({p.x, p.y - dy});
}
