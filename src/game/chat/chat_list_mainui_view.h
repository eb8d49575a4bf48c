#pragma once
// ChatListMainUIView: the chat window's message list (one per channel tab), over
// ChatItemMainUIRender. ChatListView: the plain list over ChatItemRender. Both keep the list
// logic of ChatListBase.
#include "game/chat/chat_item_mainui_render.h"
#include "game/chat/chat_item_render.h"
#include "game/chat/chat_list_base.h"

class ChatListMainUIView : public ChatListBase<ChatItemMainUIRender> {};

class ChatListView : public ChatListBase<ChatItemRender> {};
