// MergeServerView, the login gift page: the merged day's rewards and the claim button.
#include <algorithm>

#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kClaimEffect = 54;

// Null while there is no controller.
MergeServerData* LoginModel() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

}  // namespace

// The list is made before the flush that fills it. The page first draws the state already stored,
// and only then is the login section asked for.
void MergeServerView::InitLoginView() {
  if (!login_list_) login_list_ = MakeAwardList(GetWidget("layout_login_award"), "ph_login_award_list");
  FlushLoginView();
  if (MergeServerCtrl::Instance && CombineActConfig)
    MergeServerCtrl::Instance->OnCSCombineActInfo(CombineActConfig->LoginGift);
}

// The press only sends the claim. The button's look changes when FlushLoginView next runs with a
// new flag.
void MergeServerView::InitLoginEvent() {
  XUI::AddClickEventListener(
      GetWidget("btn_login_draw"),
      [] {
        if (MergeServerCtrl::Instance && CombineActConfig)
          MergeServerCtrl::Instance->OnCSReqCombineAct(CombineActConfig->LoginGift, 0);
      },
      true);
}

void MergeServerView::FlushLoginView() {
  MergeServerData* m = LoginModel();
  if (!m) return;
  // The rewards of the merged day the claim is for; the first day's when that day has none.
  if (std::shared_ptr<const CombineActLib> lib = m->GetMergeCfg()) {
    // Days count from 1, so day 0, before any merge, is raised to 1. With seven rows, day 9 finds
    // none and the next line falls back to row 1.
    const AwardList* rows = Nth(lib->loginGift, std::max(1, m->GetMergeServerDay()));
    if (!rows) rows = Nth(lib->loginGift, 1);
    if (rows) FillAwardList(login_list_.get(), "ph_login_award_list", *rows);
  }
  Node* btn = GetWidget("btn_login_draw");
  if (!btn) return;
  // Only CanDrawFlag lights the button. The other two flags share one look: no effect, the
  // YiLingQu title and a disabled button.
  const bool can = m->GetLoginGiftFetchFlag() == MergeDrawFlag::CanDrawFlag;
  XUI::SetButtonEffect(btn, can, kClaimEffect);
  if (auto* b = dynamic_cast<Button*>(btn))
    b->setTitleText(Language::Instance ? Language::Instance->Text("Common", can ? "LingQuJiangLi" : "YiLingQu") : "");
  XUI::SetButtonEnabled(btn, can);
}

// InitLoginView makes the list again once it is gone.
void MergeServerView::ReleaseLoginData() { login_list_.reset(); }
