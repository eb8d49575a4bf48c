// CrossRanKingView, the login gift page: the gift's awards in two centred rows (rows 1 and 3 of
// the table above, the others below) and the claim button, hidden once claimed.
#include "config/server/cross_gold_rank_table.h"
#include "game/common/common_func.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kLoginCellSpace = 8;
constexpr float kLoginMargin = 2;

std::vector<ViewValue> LoginCells(const AwardList& rows) {
  // The award type is registered before values of it go to the cells. Both rows pass through here,
  // so it runs twice in each refresh.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  std::vector<ViewValue> out;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(rows)) out.push_back(ViewValue::Object(a));
  return out;
}

}  // namespace

// Hides the claimed mark first, since UpdateLoginAwardEffect leaves the widgets alone when there
// is no data. The lists have to be created before the flush, which fills them only if both exist.
void CrossRanKingView::InitLoginView() {
  if (Node* claimed = GetWidget("txt_ylq")) claimed->setVisible(false);
  XUI::AddClickEventListener(GetWidget("btn_login_getAward"), [this] { OnClickAward(); }, true);
  CreateLoginAwardList();
  FlushLoginView();
}

void CrossRanKingView::CreateLoginAwardList() {
  Node* page = GetPageNode(TabIndex::cross_ran_king_login);
  // The upper list alone stands for both in this test, so the two must be created and released
  // together.
  if (!page || login_upper_) return;
  const Rect r = PlaceholderRect("ph_login_award_list", Rect(24, 92, 700, 2 * kCellH));
  const float half = r.size.height / 2;
  auto make = [&](float y) {
    auto list = ListView::Create(r.origin.x, y, r.size.width, half, ScrollDirection::Horizontal,
                                 [] { return std::make_unique<ActCell>(); });
    list->SetItemsInterval(kLoginCellSpace);
    list->SetMargin(kLoginMargin);
    list->SetCentred(true);
    list->AddTo(page, 10);
    return list;
  };
  // The placeholder is cut into two equal strips, the lower one starting at its origin. With the
  // fallback, the lower row sits at y 92 and the upper at 92 + kCellH.
  login_upper_ = make(r.origin.y + half);
  login_lower_ = make(r.origin.y);
}

void CrossRanKingView::FlushLoginView() {
  UpdateLoginAwardList();
  UpdateLoginAwardEffect();
}

void CrossRanKingView::UpdateLoginAwardList() {
  const CrossGoldRankActTable* t = CrossGoldRankActConfig.get();
  if (!t || !login_upper_ || !login_lower_) return;
  const auto [upper, lower] = CarnivalLoginRows(t->LoginCfg);
  login_upper_->SetDataList(LoginCells(upper));
  login_lower_->SetDataList(LoginCells(lower));
}

void CrossRanKingView::UpdateLoginAwardEffect() {
  const CrossRanKingData* m = CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr;
  if (!m) return;
  // Flag 1 swaps the button for the claimed mark, and 0 shows the button with its effect. Any
  // other value shows the button without the effect.
  const int32_t flag = m->GetLoginGiftFetchFlag();
  if (Node* claimed = GetWidget("txt_ylq")) claimed->setVisible(flag == 1);
  if (Node* btn = GetWidget("btn_login_getAward")) {
    btn->setVisible(flag != 1);
    XUI::SetButtonEffect(btn, flag == 0);
  }
}

void CrossRanKingView::OnClickAward() {
  // The button is hidden once claimed; the server decides the rest.
  if (CrossRanKingCtrl::Instance) CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::Login);
}

// Both rows go together: were only the lower one released, CreateLoginAwardList would return early
// and UpdateLoginAwardList would stop filling the page.
void CrossRanKingView::ReleaseLoginView() {
  login_upper_.reset();
  login_lower_.reset();
}
