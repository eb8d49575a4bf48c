// The companion window's joint-skill suit tab. Its page is a placeholder layout until the feature
// comes; its build, redraw (which takes the delivered keys) and release have nothing to do yet,
// and it has no equipment slots for a worn item to land on.
#include "game/mars/mars_view.h"

void MarsView::InitHeJiView() {}
void MarsView::OnFlushHeJiView(const XuiFlushParam& /*param_t*/) {}
void MarsView::ReleaseHeJiView() {}
Node* MarsView::GetHeJiWearWidget(int /*slot*/) const { return nullptr; }
