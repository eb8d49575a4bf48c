#include "game/activity/activity_view.h"

#include "game/common/view_def.h"

ActivityView::ActivityView() : XuiBaseView(ViewName::Activity) {}

ActivityView::~ActivityView() { DeleteMe(); }
