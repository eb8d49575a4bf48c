/*
 * Records each call as one log line and one count.
 */
#include "game/rune/rune_ctrl.h"

#include "base/log.h"

namespace RuneCtrl {
void SendHuaSheAnnex() {
  Log("[RuneCtrl] SendHuaSheAnnex");
  ++hua_she_annex_sent;
}
}  // namespace RuneCtrl
