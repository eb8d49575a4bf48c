// The login gift, model showcase and cumulative recharge tabs: a claim button over the day's
// rewards, the player's figure in the showcase's items over its prize strip, and the recharge
// rows with their claims (a row not reached leads to the recharge store).
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kLoginCellGap = 5;
constexpr float kShowCellGap = 10;
constexpr float kChargeRowGap = 3;
// A negative gap moves neighbouring cells closer together, so that a recharge row's awards fit
// beside its button.
constexpr float kChargeCellGap = -5;
constexpr float kChargeCountFontSize = 18;
constexpr float kNeedFontSize = 20;
constexpr int kStripZ = 10;

CelebrateLanternData* TabsModel() { return CelebrateLanternData::Instance; }
// A missing model and a missing table both come back as null, so callers have one pointer to test.
const LanternFestivalCfg* TabsCfg() { return TabsModel() ? TabsModel()->Config() : nullptr; }

// Used by the login gift, the showcase and each recharge row, which differ only in cell type and
// gap. A null page gives a null strip; the callers' "not built yet" checks then let a later call
// try again.
std::unique_ptr<ListView> Strip(Node* page, const Rect& area, ListView::RenderFactory factory, float gap) {
  if (!page) return nullptr;
  RewardStripStyle style;
  style.gap = gap;
  style.spread = false;
  style.z = kStripZ;
  return MakeRewardStrip(page, area, std::move(factory), style);
}

}  // namespace

// ---- login gift

void CelebrateLanternView::InitLoginView() {
  XUI::AddClickEventListener(GetWidget("btn_login_getAward"), [this] { OnClickAward(); }, true);
  if (!login_list_)
    login_list_ = Strip(GetWidget("layout_login"), PlaceholderRect("ph_login_award_list", Rect(160, 170, 600, 100)),
                        [] { return std::make_unique<OperateActTwoCell>(); }, kLoginCellGap);
  FlushLoginView();
}

// Without a table the strip keeps the data it had, but the button is still refreshed.
void CelebrateLanternView::FlushLoginView() {
  const LanternFestivalCfg* c = TabsCfg();
  if (login_list_ && c) login_list_->SetDataList(RewardValues(c->loginGiftCfg.awards));
  UpdateLoginAwardEffect();
}

void CelebrateLanternView::UpdateLoginAwardEffect() {
  Node* btn = GetWidget("btn_login_getAward");
  if (!btn) return;
  // For the login gift the "unreceived" state alone means claimable. The recharge rows use the
  // same constant only for "not claimed yet" and compare the recharged amount separately. With no
  // model the result is false, so the button is disabled and loses its effect.
  const bool can = TabsModel() && TabsModel()->GetLoginRewardState() == GameEnum::COMMON_SERVER_UNRECEIVED;
  XUI::SetButtonEnabled(btn, can);
  XUI::SetButtonEffect(btn, can, festival_looks::kActNowEffect);
}

void CelebrateLanternView::OnClickAward() {
  // Only sends the request. The button keeps its look until UpdateLoginAwardEffect next reads the
  // login state from the model.
  if (const LanternFestivalCfg* c = TabsCfg()) CelebrateLanternCtrl::SendReqDragonBoatUse(c->loginAwardType, 1, 0);
}

void CelebrateLanternView::ReleaseLoginView() { login_list_.reset(); }

// ---- model showcase

void CelebrateLanternView::InitShowRewardView() {
  // Hidden ahead of the table check, so the drum stays out of sight even when there is nothing to
  // show.
  if (Node* drum = GetWidget("btn_show_drum")) drum->setVisible(false);
  const LanternFestivalCfg* c = TabsCfg();
  if (!c) return;
  // The prizes come from the table alone, so they are set once, when the strip is made, and the
  // flush below has nothing to redraw.
  if (!show_list_) {
    show_list_ = Strip(GetWidget("layout_show"), PlaceholderRect("ph_role_box", Rect(480, 60, 420, 90)),
                       [] { return std::make_unique<CommonCell>(); }, kShowCellGap);
    if (show_list_) show_list_->SetDataList(RewardValues(c->clientShow.roleClientShow));
  }
  // Guarded apart from the strip: if only one of the two could be made, the next call makes just
  // the other.
  if (!role_panel_) role_panel_ = CreateRolePanel(c->clientShow, GetWidget("layout_role_point"));
}

void CelebrateLanternView::OnFlushShowReward() {}

// Emptying both pointers is what allows InitShowRewardView to build them again.
void CelebrateLanternView::ReleaseShowRewardCallBack() {
  show_list_.reset();
  role_panel_.reset();
}

// ---- cumulative recharge

void CelebrateLanternView::InitTotalChargeView() {
  Node* page = GetWidget("layout_total_charge");
  // Builds the list at most once until it is released. It stays empty here; FlushTotalChargeView
  // fills it.
  if (total_charge_list_ || !page) return;
  const Rect r = PlaceholderRect("ph_totalCharge_total_award_list", Rect(10, 10, 900, 380));
  // Kept in a local because Create is handed a pointer into it below. With no such record in the
  // layout the pointer is null.
  const std::optional<LayoutRecord> row = ListItemRecord("layout_totalCharge_alone_award_list");
  total_charge_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                        [] { return std::make_unique<GiftTotalChargeInfoListRender>(); },
                                        row ? &*row : nullptr);
  total_charge_list_->SetItemsInterval(kChargeRowGap);
  total_charge_list_->SetJumpDirection(ListView::Top);
  total_charge_list_->AddTo(page, kStripZ);
}

void CelebrateLanternView::FlushTotalChargeView() {
  const LanternFestivalCfg* c = TabsCfg();
  if (!c || !TabsModel()) return;
  if (total_charge_list_) {
    std::vector<ViewValue> rows;
    // Rows go in table order, and that order matters: a row's index is used both to look up its
    // claim flag and as the number sent with its claim.
    for (const LanternRechargeCfgRow& r : c->totalRechargeCfg) rows.push_back(ViewValue::Object(r));
    total_charge_list_->SetDataList(std::move(rows));
  }
  // The cast of a null widget is null too, so one test covers a missing widget and one of another
  // type.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_totalCharge_count")); rich && Language::Instance) {
    RichTextUtil::ParseRichText(
        rich, Language::Instance->Format("OpenServiceAcitivity", "ActTotalChargeCountLab", TabsModel()->GetTotalChargeCount()),
        kChargeCountFontSize);
  }
}

void CelebrateLanternView::ReleaseTotalChargeView() { total_charge_list_.reset(); }

GiftTotalChargeInfoListRender::GiftTotalChargeInfoListRender() = default;
GiftTotalChargeInfoListRender::~GiftTotalChargeInfoListRender() = default;

// The list index counts from 1 and the flags from 0, so row 3 reads flag 2. An index below 1 or
// past the flags received so far, such as row 6 with five flags, counts as not claimed.
int GiftTotalChargeInfoListRender::State() const {
  const CelebrateLanternData* m = CelebrateLanternData::Instance;
  const int i = GetIndex();
  if (!m || i < 1 || static_cast<size_t>(i) > m->GetTotalChargeFlagList().size()) return GameEnum::COMMON_SERVER_UNRECEIVED;
  return m->GetTotalChargeFlagList()[static_cast<size_t>(i) - 1];
}

// The threshold is inclusive: a row needing 500 is claimable at a count of 500 but not at 499. A
// row without data or a model is not claimable.
bool GiftTotalChargeInfoListRender::Claimable() const {
  const auto* row = GetData().AsObject<LanternRechargeCfgRow>();
  const CelebrateLanternData* m = CelebrateLanternData::Instance;
  return row && m && State() == GameEnum::COMMON_SERVER_UNRECEIVED && row->needYB <= m->GetTotalChargeCount();
}

// The base step comes first because the code below looks up the row's nodes and placeholders.
void GiftTotalChargeInfoListRender::CreateChild() {
  BaseRender::CreateChild();
  // Uses find so that an unknown name gives null and adds no empty entry to the map.
  auto node = [this](const char* name) -> Node* {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  };
  // Keeps the mark from showing until OnFlush has worked out the row's state.
  if (Node* mark = node("img_already_draw")) mark->setVisible(false);
  if (!awards_) {
    auto ph = ph_list.find("ph_award_item_list");
    const Rect area = ph == ph_list.end() ? Rect(20, 10, 600, 70) : ph->second;
    awards_ = Strip(GetView(), area, [] { return std::make_unique<BaseCell>(); }, kChargeCellGap);
  }
  XUI::AddClickEventListener(node("btn_draw"), [this] { OnClickBtnDraw(); }, true);
}

void GiftTotalChargeInfoListRender::OnFlush() {
  const auto* row = GetData().AsObject<LanternRechargeCfgRow>();
  // Without row data nothing is touched, and the row keeps its last look.
  if (!row) return;
  auto node = [this](const char* name) -> Node* {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  };
  if (auto* rich = dynamic_cast<RichText*>(node("rich_need_yb")); rich && Language::Instance)
    RichTextUtil::ParseRichText(rich, Language::Instance->Format("CelebrateLantern", "ActTotalChargeNeedCountLab", row->needYB),
                                kNeedFontSize);
  if (awards_) awards_->SetDataList(RewardValues(row->awards));
  if (auto* mark = dynamic_cast<ImageView*>(node("img_already_draw"))) mark->loadTexture(ResPath::GetFCommon("receive"));
  // The shared target-row look: claimable "get" glowing, claimed only the mark, else "046".
  const int state = State() != GameEnum::COMMON_SERVER_UNRECEIVED ? GameEnum::SERVER_ALREADYRECEIVED
                    : Claimable()                                 ? GameEnum::SERVER_CANRECEIVED
                                                                  : GameEnum::SERVER_UNRECEIVED;
  // Claimed is tested first, and any flag other than "unreceived" counts as claimed. For a row
  // needing 300 and not yet claimed, a count of 200 gives the not-reached look and 300 the
  // claimable one.
  ApplyClaimLook(festival_looks::TargetRow(), state, node("btn_draw"), node("img_already_draw"));
}

// The state is worked out again at the click, so a count that changed since the last redraw is
// respected. A claim sends the row's 1-based index with a last argument of 1, where the login gift
// sends 1 and 0. All other cases, a missing table included, open the recharge store.
void GiftTotalChargeInfoListRender::OnClickBtnDraw() {
  const LanternFestivalCfg* c = CelebrateLanternData::Instance ? CelebrateLanternData::Instance->Config() : nullptr;
  if (Claimable() && c) {
    CelebrateLanternCtrl::SendReqDragonBoatUse(c->leijiRechargeType, GetIndex(), 1);
    return;
  }
  CommonFunc::OpenChargeView();
}
