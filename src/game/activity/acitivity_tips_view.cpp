#include "game/activity/acitivity_tips_view.h"

#include "game/activity/activity_ctrl.h"

AcitivityTipsView::AcitivityTipsView() : XuiBaseView(ViewName::AcitivityTipsView) {}

AcitivityTipsView::~AcitivityTipsView() { DeleteMe(); }
