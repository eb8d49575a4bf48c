#include "game/clientcmd/client_cmd_ctrl.h"

ClientCmdCtrl::ClientCmdCtrl() : Singleton(this, "ClientCmdCtrl") {}
