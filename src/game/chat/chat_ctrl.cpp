#include "game/chat/chat_ctrl.h"

ChatCtrl::ChatCtrl() : Singleton(this, "ChatCtrl") {}
