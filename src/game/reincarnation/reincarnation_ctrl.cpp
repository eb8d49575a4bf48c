/*
 * Builds the rebirth controller and counts world-boss messages without reading their contents.
 */
#include "game/reincarnation/reincarnation_ctrl.h"

ReincarnationCtrl::ReincarnationCtrl() : Singleton(this, "[ReincarnationCtrl] Attemp to create a singleton twice !") {}

void ReincarnationCtrl::OnSCZSBossInfo(const SCWorldBossInfo&) { ++zs_boss_infos_received; }
