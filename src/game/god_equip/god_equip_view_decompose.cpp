// The god equipment window's decompose tab: the shared decompose selection's screen for god
// equipment. The workshop's decompose routines redraw it while the window is open; it has no
// widgets yet, so it shows its layout as an empty page.
#include "game/god_equip/god_equip_view.h"

void GodEquipView::InitDecompose() {}

void GodEquipView::FlushDecompose() {}

void GodEquipView::ReleaseDecompose() {}
