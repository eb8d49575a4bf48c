#include "game/activity/activity_open_remind_view.h"

#include "game/common/view_def.h"

ActivityOpenRemindView::ActivityOpenRemindView() : XuiBaseView(ViewName::ActOpenRemind) {}

ActivityOpenRemindView::~ActivityOpenRemindView() { DeleteMe(); }
