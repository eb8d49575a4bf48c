#include "game/achieve/liveness/liveness_view.h"

#include "game/common/view_def.h"

LivenessView::LivenessView() : XuiBaseView(ViewName::Liveness) {}

LivenessView::~LivenessView() { DeleteMe(); }

LivenessPrizeView::LivenessPrizeView() : XuiBaseView("") {}

LivenessPrizeView::~LivenessPrizeView() { DeleteMe(); }

ExperimentTipsView::ExperimentTipsView() : XuiBaseView(ViewName::ExperimentTipsView) {}

ExperimentTipsView::~ExperimentTipsView() { DeleteMe(); }
