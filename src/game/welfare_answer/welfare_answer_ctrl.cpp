/*
 * Constructs the controller, passing Singleton the instance and a double-creation message.
 */
#include "game/welfare_answer/welfare_answer_ctrl.h"

WelfareAnswerCtrl::WelfareAnswerCtrl() : Singleton(this, "[WelfareAnswerCtrl] Attemp to create a singleton twice !") {}
