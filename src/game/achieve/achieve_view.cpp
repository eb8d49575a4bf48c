#include "game/achieve/achieve_view.h"

AchieveView::AchieveView() : XuiBaseView(ViewName::Achieve) {}

AchieveView::~AchieveView() { DeleteMe(); }

AchieveHintView::AchieveHintView() : XuiBaseView(ViewName::AchieveHint) {}

AchieveHintView::~AchieveHintView() { DeleteMe(); }
