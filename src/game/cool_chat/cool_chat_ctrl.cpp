#include "game/cool_chat/cool_chat_ctrl.h"

#include "game/cool_chat/cool_chat_data.h"

CoolChatCtrl::CoolChatCtrl()
    : Singleton(this, "[CoolChatCtrl] Attemp to create a singleton twice !"), data_(std::make_unique<CoolChatData>()) {}

CoolChatCtrl::~CoolChatCtrl() = default;
