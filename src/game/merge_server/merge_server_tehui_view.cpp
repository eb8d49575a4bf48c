/*
 * Shows one discount offer at a time and sends the request to buy it. Loading and flushing end in
 * the same two redraws, for the items and for the prices, and both fetch the offer afresh from the
 * shared model, so a new purchase index takes effect with the next flush. The countdown runs apart
 * from this: it is seeded from the model when the timer starts, changed by the tick alone and
 * cleared on release.
 */
#include "game/merge_server/merge_server_tehui_view.h"

#include <string>
#include <vector>

#include "config/server/combine_act_tables.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kTeHuiFontSize = 20;
// Gap between neighbouring item cells in the list.
constexpr float kTeHuiCellSpace = 6;

MergeServerData* TeHuiModel() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

// A missing node or one that isn't rich text is passed over without effect.
void TeHuiRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kTeHuiFontSize);
}

// A copy of the offer on sale now (the library is not kept): the row after the bought ones, the
// last once all are bought, none before a row or without offers.
std::optional<CombineTeHuiOffer> CurrentOffer() {
  const MergeServerData* m = TeHuiModel();
  std::shared_ptr<const CombineActLib> lib = m ? m->GetMergeCfg() : nullptr;
  // A library can only come from a model, so m is known to be set wherever lib is.
  const CombineTeHuiOffer* offer = lib ? CombineTeHuiOfferOf(*lib, m->GetMergeServerTehuiIndex()) : nullptr;
  // The copy is made while lib still holds the library; a pointer returned instead could outlive
  // it.
  return offer ? std::optional<CombineTeHuiOffer>(*offer) : std::nullopt;
}

}  // namespace

MergeServerTeHuiView::MergeServerTeHuiView() : XuiBaseView(ViewName::MergeServerTeHuiView) {
  config_tab = {{kLayout, 1, {0}}, {kLayout, 2, {0}}};
  texture_path_list = {"res/xui/title.png"};
  titlePath = ResPath::GetMergeServer("mergeTitle");
  is_any_click_close = true;
}

// DeleteMe is called here because virtual calls made from this body still reach this class's
// overrides; from the base destructor they no longer would.
MergeServerTeHuiView::~MergeServerTeHuiView() { DeleteMe(); }

void MergeServerTeHuiView::LoadCallBack(int, int loaded_times) {
  if (MergeServerCtrl::Instance && CombineActConfig)
    MergeServerCtrl::Instance->OnCSReqCombineAct(CombineActConfig->TeHuiShop,
                                                 static_cast<int32_t>(MergeServerTeHuiOperType::ReqData), 0);
  if (loaded_times <= 1) {
    XUI::AddClickEventListener(GetWidget("btn_buy_btn"), [this] { OnClickBuyBtn(); }, true);
    // A timer already running is left alone, so a repeated first load neither doubles the
    // countdown's speed nor resets it.
    if (!timer_.pending()) {
      const MergeServerData* m = TeHuiModel();
      remain_time = m ? m->GetRemainTime() : 0;
      timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1));
      // Drawn at once rather than empty until the first tick.
      if (remain_time > 0) UpdateTime();
    }
  }
  UpdateDiscountListView();
  UpdateLabView();
}

void MergeServerTeHuiView::OnFlush(const XuiFlushParam&, int) {
  UpdateDiscountListView();
  UpdateLabView();
}

// The timer's callback holds this, so it must not outlast the window's contents. The empty quest
// also makes pending() false, which lets the next first load read the time again.
void MergeServerTeHuiView::ReleaseCallBack() {
  offer_list_.reset();
  timer_ = ScopedQuest();
  remain_time = 0;
}

// Counts down before drawing: from 2 the text goes to 1, and from 1 the value reaches 0 and the
// text isn't touched, so it ends on one second. The value goes on falling below 0 and each further
// tick takes the second branch.
void MergeServerTeHuiView::Tick() {
  --remain_time;
  if (remain_time > 0) {
    UpdateTime();
  } else if (ViewManager::Instance) {
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  }
}

void MergeServerTeHuiView::UpdateTime() {
  if (!Language::Instance) return;
  // Splits the seconds into days, hours, minutes and seconds: 90061 becomes 1, 1, 1 and 1.
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(remain_time);
  TeHuiRich(GetWidget("rich_tehui_time"), Language::Instance->Format("MergeServer", "teHuiShopTime", t.day, t.hour, t.min, t.s));
}

void MergeServerTeHuiView::UpdateDiscountListView() {
  // Built on the first call that finds the panel. Until then the method returns early, so
  // offer_list_ is set whenever the data is handed over below.
  if (!offer_list_) {
    Node* panel = GetWidget("layout_tehui_shop");
    if (!panel) return;
    const Rect r = PlaceholderRect("ph_tehui_list", Rect(40, 140, 480, 90));
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    offer_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                   [] { return std::make_unique<CommonCell>(); });
    offer_list_->SetItemsInterval(kTeHuiCellSpace);
    offer_list_->SetCentred(true);
    offer_list_->AddTo(panel, 10);
  }
  // Starts empty, so without an offer the list is cleared rather than left with old items.
  std::vector<ViewValue> cells;
  if (std::optional<CombineTeHuiOffer> offer = CurrentOffer())
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(offer->award)) cells.push_back(ViewValue::Object(a));
  offer_list_->SetDataList(std::move(cells));
}

// Without an offer both prices are written as 0.
void MergeServerTeHuiView::UpdateLabView() {
  if (!Language::Instance) return;
  const std::optional<CombineTeHuiOffer> offer = CurrentOffer();
  TeHuiRich(GetWidget("rich_old_price"), Language::Instance->Format("MergeServer", "OldPrice", offer ? offer->oldPrice : 0));
  TeHuiRich(GetWidget("rich_new_price"), Language::Instance->Format("MergeServer", "NewPrice", offer ? offer->price : 0));
}

void MergeServerTeHuiView::OnClickBuyBtn() {
  const MergeServerData* m = TeHuiModel();
  std::shared_ptr<const CombineActLib> lib = m ? m->GetMergeCfg() : nullptr;
  // The offer on display can't serve as this test: after the last purchase CurrentOffer still
  // returns the last row. The index is therefore checked against the library before anything is
  // sent.
  if (!lib || !CombineTeHuiShopOpen(*lib, m->GetMergeServerTehuiIndex())) return;
  if (MergeServerCtrl::Instance && CombineActConfig)
    MergeServerCtrl::Instance->SendPaidCombineAct(CombineActConfig->TeHuiShop,
                                                  static_cast<int32_t>(MergeServerTeHuiOperType::BuyTehui), 0);
}
