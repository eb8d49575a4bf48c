#include "game/mail/mail_ctrl.h"

MailCtrl::MailCtrl() : Singleton(this, "[MailCtrl] Attemp to create a singleton twice !") {}
