// The official post window's seal tab: its layout is loaded with the tab; the seal groups' panels
// come with the seal equipment's own screens.
#include "game/guan_wei/guan_wei_view.h"

void GuanWeiView::InitGuanYinAll() {}

void GuanWeiView::flushGuanYin() {}

void GuanWeiView::releaseGunYin() {}
