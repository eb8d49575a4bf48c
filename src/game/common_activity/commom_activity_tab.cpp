/*
 * Hands the singleton base its message for a second construction.
 */
#include "game/common_activity/commom_activity_tab.h"

CommomActivityTab::CommomActivityTab() : Singleton(this, "[CommomActivityTab] Attemp to create a singleton twice !") {}
