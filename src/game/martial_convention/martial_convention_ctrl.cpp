#include "game/martial_convention/martial_convention_ctrl.h"

#include "base/log.h"

MartialConventionCtrl::MartialConventionCtrl()
    : Singleton(this, "[MartialConventionCtrl] Attemp to create a singleton twice !") {}

void MartialConventionCtrl::SetMatchIndex(int index) {
  data->SetMatchIndex(index);
  // The bracket tab and the wait overlay that show the flag come with the tournament window.
  Log("[MartialConventionCtrl] match flag ", index);
}
