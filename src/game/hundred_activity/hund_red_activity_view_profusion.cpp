// HundRedActivityView, the bundle shop page (tab 6): a strip of the bundles the server's record
// lists, each at the step it is sold at (greyed and marked sold out past its last step), and
// below it the selected bundle's awards, background and buy button. A purchase goes through the
// bundle shop's paid-request gate, so a double tap buys once; the server moves the bundle on.
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/hundred_activity/hund_red_activity_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

// Gap between neighbouring bundles in the strip; the award cells below use their own, narrower
// gap.
constexpr float kBundleSpace = 8;
constexpr float kBundleAwardSpace = 6;
constexpr int kProfusionListZ = 10;

// Looks a named part up in the row's layout. A missing part gives nullptr, which passes through
// the dynamic_casts in OnFlush as nullptr, so a layout without that part just skips it.
Node* BundlePart(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it != r.node_t_list.end() ? it->second.get() : nullptr;
}

// The painting numbers do not follow the bundle number (3 gives 08, 4 gives 04), so they are
// listed one by one. Any n outside 1 to 4 gets the last painting, just as ProfusionBgName sends
// the same n to its default background.
std::string BundlePainting(int n) {
  const char* name = n == 1   ? "P_operate_profusion_06"
                     : n == 2 ? "P_operate_profusion_07"
                     : n == 3 ? "P_operate_profusion_08"
                     : n == 4 ? "P_operate_profusion_04"
                              : "P_operate_profusion_01";
  return ResPath::GetBigPainting(name);
}

// The steps of bundle `n` (from 1); none for a bundle the table lacks.
const std::vector<HundredGiftStep>* BundleSteps(const std::vector<std::vector<HundredGiftStep>>& shop, int n) {
  // n is tested for at least 1 before the cast, since a negative n would turn into a huge size_t.
  // With five bundles n = 5 reads shop[4] and n = 6 gives nullptr. The result points into shop, so
  // the caller has to keep that vector alive while using it.
  return n >= 1 && static_cast<size_t>(n) <= shop.size() ? &shop[static_cast<size_t>(n) - 1] : nullptr;
}

}  // namespace

// ---- HundRedActProfusionRender

HundRedActProfusionRender::HundRedActProfusionRender() = default;
HundRedActProfusionRender::~HundRedActProfusionRender() = default;

void HundRedActProfusionRender::CreateChild() { BaseRender::CreateChild(); }

// Draws one bundle of the strip. The row's index is the bundle number and its data is the step the
// record gives, so the cells have to be handed over in bundle order. Everything a previous flush
// may have set is put back first, because the early return further down would otherwise leave
// another bundle's grey, mark or prices on show.
void HundRedActProfusionRender::OnFlush() {
  const auto* step = data_.AsObject<Step>();
  if (!step) return;
  const int n = GetIndex();
  auto* painting = dynamic_cast<ImageView*>(BundlePart(*this, "img_profusion_painting"));
  if (painting) {
    painting->loadTexture(BundlePainting(n));
    painting->setGray(false);
  }
  Node* sold_out = BundlePart(*this, "img_profusion_sold_out");
  if (sold_out) sold_out->setVisible(false);
  auto* old_price = dynamic_cast<Label*>(BundlePart(*this, "lbl_old_price"));
  auto* new_price = dynamic_cast<Label*>(BundlePart(*this, "lbl_new_price"));
  if (old_price) old_price->setString("");
  if (new_price) new_price->setString("");
  // A local copy: steps and s below both point into it, so it has to live until the end of the
  // function.
  const auto shop = HundRedActivityData::GetHundRedActCfg()->giftShop;
  const std::vector<HundredGiftStep>* steps = BundleSteps(shop, n);
  // A bundle the table lacks, or one without a step, shows its painting alone.
  if (!steps || steps->empty() || step->value <= 0) return;
  // Steps count from 1. With three steps, a value of 3 shows the third step's prices at full
  // colour; a value of 4 is past the end, so it is drawn back to step 3, greyed and marked sold
  // out, still with the third step's prices.
  size_t at = static_cast<size_t>(step->value);
  if (at > steps->size()) {
    at = steps->size();
    if (painting) painting->setGray(true);
    if (sold_out) sold_out->setVisible(true);
  }
  const HundredGiftStep& s = (*steps)[at - 1];
  // Without the language table both prices stay blank from the reset above.
  if (Language::Instance) {
    if (old_price) old_price->setString(Language::Instance->Format("HundRedAct", "PackListOldPrice", s.originalYb));
    if (new_price) new_price->setString(Language::Instance->Format("HundRedAct", "PackListNewPrice", s.needYb));
  }
}

// ---- the page

std::string HundRedActivityView::ProfusionBgName(int n) {
  // Background image name for the selected bundle. Bundles from 5 on, and any number below 1,
  // share the default.
  switch (n) {
    case 1: return "040";
    case 2: return "041";
    case 3: return "042";
    case 4: return "037";
    default: return "033";
  }
}

// Builds the strip, the award list and the buy button's handler. The strip doubles as the "already
// built" mark: while it exists a second call returns before adding another click listener, and
// ReleaseProfusionCallBackStone clears it so that the next load builds again.
void HundRedActivityView::InitProfusionStoneWindow() {
  Node* page = GetWidget("layout_hundred_color_gift");
  if (!page || profusion_list_) return;
  XUI::AddClickEventListener(
      GetWidget("btn_profusion_buy"),
      [] {
        // The selection is read from the model when the button is clicked, not when the handler is
        // made, so the purchase is for the bundle chosen last.
        HundRedActivityCtrl* ctrl = HundRedActivityCtrl::Instance;
        if (ctrl) ctrl->SendGiftShopBuy(ctrl->data->GetProfusionSelectIndex());
      },
      true);
  const Rect r = PlaceholderRect("ph_profusion_list", Rect(20, 200, 740, 200));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_profusion_item");
  profusion_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                     [] { return std::make_unique<HundRedActProfusionRender>(); }, item ? &*item : nullptr);
  profusion_list_->SetItemsInterval(kBundleSpace);
  // The index goes into the model first, because FlushProfusionBottom reads the selection back
  // from there and would otherwise draw the previous bundle.
  profusion_list_->SetSelectCallBack([this](BaseRender* /*render*/, int index) {
    if (HundRedActivityCtrl::Instance) HundRedActivityCtrl::Instance->data->setProfusionSelectIndex(index);
    FlushProfusionBottom();
  });
  profusion_list_->AddTo(page, kProfusionListZ);
  const Rect a = PlaceholderRect("ph_profusion_award_list", Rect(40, 20, 480, 90));
  profusion_award_list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Horizontal,
                                           [] { return std::make_unique<CommonCell>(); });
  profusion_award_list_->SetItemsInterval(kBundleAwardSpace);
  profusion_award_list_->AddTo(page, kProfusionListZ);
}

// Refills the strip from the record's step values, one cell for each value in the same order, then
// brings the lower half up to date.
void HundRedActivityView::FlushProfusionStone() {
  HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  if (!profusion_list_ || !m) return;
  std::vector<ViewValue> cells;
  for (int32_t value : m->GetProfusionBugList()) cells.push_back(ViewValue::Object(HundRedActProfusionRender::Step{value}));
  // Taken before the cells are moved into the list; afterwards the vector can no longer be relied
  // on to tell whether it held anything.
  const bool any = !cells.empty();
  profusion_list_->SetDataList(std::move(cells));
  // With the first bundle selected the strip's own selection is set to it, and the lower half
  // relies on the select callback for its redraw. With another selection, or an empty strip, the
  // lower half is redrawn directly.
  if (any && m->GetProfusionSelectIndex() == 1) profusion_list_->SelectIndex(1);
  else FlushProfusionBottom();
}

// Draws the awards, background and buy button of the selected bundle. It takes the selection and
// the step from the model rather than from the strip, so it can run from the select callback as
// well as from a flush.
void HundRedActivityView::FlushProfusionBottom() {
  HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  if (!m) return;
  const int n = m->GetProfusionSelectIndex();
  const std::vector<int32_t> values = m->GetProfusionBugList();
  // A selection outside the record, or a step that is not positive, becomes 0. The range test
  // comes first so that values is not read out of bounds.
  size_t step = n >= 1 && static_cast<size_t>(n) <= values.size() && values[static_cast<size_t>(n) - 1] > 0
                    ? static_cast<size_t>(values[static_cast<size_t>(n) - 1])
                    : 0;
  const auto shop = m->GetProfusionBugFlagList();
  const std::vector<HundredGiftStep>* steps = BundleSteps(shop, n);
  // A bundle the table lacks counts as having no steps, so any positive step is past its end and
  // the button is disabled.
  const size_t count = steps ? steps->size() : 0;
  bool enabled = true;
  // Past the last step the button goes off but the last step's awards stay on show: with three
  // steps, 4 becomes 3 and awards of index 2 are drawn.
  if (step > count) {
    step = count;
    enabled = false;
  }
  // Set before the return below, so the button follows the record even when nothing else is
  // redrawn.
  XUI::SetButtonEnabled(GetWidget("btn_profusion_buy"), enabled);
  // A step of 0 leaves the awards and the background as they were.
  if (step == 0 || !steps) return;
  if (profusion_award_list_) profusion_award_list_->SetDataList(AwardCells((*steps)[step - 1].awards, false));
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_profusion_index")))
    img->loadTexture(ResPath::GetOperateTwo(ProfusionBgName(n)));
}

// Drops both lists, which also lets InitProfusionStoneWindow build them anew.
void HundRedActivityView::ReleaseProfusionCallBackStone() {
  profusion_list_.reset();
  profusion_award_list_.reset();
}
