/*
 * Shows the carts, the runs left and the refresh costs, and sends the player's refresh and start
 * requests. LoadCallBack wires the buttons and the fixed reward labels; everything that changes is
 * redrawn by OnFlushData, which the controller also calls after server messages and bag or gold
 * changes. The view stores only the selected quality and references to its three text nodes, and
 * reads the rest from the model. Starting a run goes through a confirmation unless it is a
 * double-reward time or the player has ticked it away.
 */
#include "game/escort/escort_view.h"

#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/escort/escort_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

std::string EscortViewTxt(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

// Null while the controller does not exist or has already dropped its model, so each caller checks
// it.
EscortData* Model() { return EscortCtrl::Instance ? EscortCtrl::Instance->data.get() : nullptr; }

// "5000经验": the cart's first reward, its count followed by the item's name.
std::string CartAwardText(int quality) {
  const AwardList* awards = EscortData::GetEscortItmeDataCfg(quality);
  if (!awards || awards->empty()) return {};
  const AwardEntry& first = awards->front();
  const ItemConfigRecord* item = ItemData::Config(first.id, first.type);
  return std::to_string(first.count) + (item ? item->name : std::string());
}

}  // namespace

EscortView::EscortView() : XuiBaseView(ViewName::Escort) {
  texture_path_list = {"res/xui/f_escortnew.png", "res/xui/title.png"};
  titlePath = ResPath::GetFTitle("escort_title");
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {"common_new_ui_cfg", 2, {0}}, {kLayoutName, 1, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

// The controller calls DeleteMe itself before freeing the window, so on that path it runs a second
// time here.
EscortView::~EscortView() { DeleteMe(); }

void EscortView::LoadCallBack(int /*index*/, int loaded_times) {
  // Listeners and reward labels are set up on the first load only; later calls just redraw.
  if (loaded_times == 1) {
    auto bind = [this](const char* name, std::function<void()> fn) {
      if (Node* n = GetWidget(name)) XUI::AddClickEventListener(n, std::move(fn), true);
    };
    bind("btn_rule", [] {
      if (DescTipService::Instance)
        DescTipService::Instance->SetContent(EscortViewTxt({"Escort", "DetailContent"}), EscortViewTxt({"Escort", "TipTitle"}));
    });
    bind("btn_max_refresh", [] { EscortCtrl::OnCSEscortReq(EscortData::EscortReq::RefreshEscort, EscortData::RefreshType::MaxLevel); });
    bind("btn_refresh", [] { EscortCtrl::OnCSEscortReq(EscortData::EscortReq::RefreshEscort, EscortData::RefreshType::Normal); });
    bind("btn_start_escort", [this] { OnClickStart(); });
    // The rewards come from the table and do not depend on server messages, so they are written
    // here and left out of OnFlushData.
    for (int q = 1; q <= kCarts; ++q)
      if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_cart_award_" + std::to_string(q))))
        label->setString(CartAwardText(q));
  }
  OnFlushData();
}

void EscortView::OpenCallBack() { OnFlushData(); }

void EscortView::ReleaseCallBack() {
  // 0 means nothing is selected, and the start button then falls back to the model's quality. The
  // references are dropped so that InfoText makes new nodes after the next load.
  select_index_ = 0;
  times_ = NodeRef();
  consume1_ = NodeRef();
  consume2_ = NodeRef();
}

// Makes the text node on first use at its placeholder's rectangle and returns the same node
// afterwards. It gives null when the panel or the placeholder is missing, and the draw step then
// skips that text.
Node* EscortView::InfoText(NodeRef& ref, const char* ph_name, const char* node_name) {
  if (Node* n = ref.get()) return n;
  Node* panel = GetWidget("layout_escort");
  auto ph = ph_list.find(ph_name);
  if (!panel || ph == ph_list.end()) return nullptr;
  const Rect r = ph->second;
  auto text = XUI::CreateRichText(r.origin.x, r.origin.y, r.size.width, r.size.height);
  text->setName(node_name);
  ref = NodeRef(panel->addChild(std::move(text), 5));
  return ref.get();
}

void EscortView::OnFlushData() {
  EscortData* data = Model();
  // Redraws can be asked for before the layout is loaded, for example from OpenCallBack, so they
  // do nothing until its widgets exist.
  if (!data || !IsLoadedIndex(0) || !GetWidget("layout_escort")) return;
  const C3b c = COLOR3B.COLOR_FFF7D8;
  const Color3B colour{c.r, c.g, c.b};
  auto draw = [&](Node* node, const std::string& markup, bool centred) {
    auto* rich = dynamic_cast<RichText*>(node);
    if (!rich) return;
    RichTextUtil::ParseRichText(rich, markup, kInfoFontSize, colour);
    if (centred) XUI::RichTextSetCenter(rich);
  };
  const int left = data->escort_remain_count > 0 ? data->escort_remain_count : 0;
  draw(InfoText(times_, "ph_escort_times", "rich_escort_times"),
       Language::Instance ? Language::Instance->FormatAt({"Escort", "EscortTimes"}, left) : std::string(), false);
  draw(InfoText(consume1_, "ph_consume_1", "rich_consume_1"), data->GetNormalRefreshConsumeStr(), true);
  draw(InfoText(consume2_, "ph_consume_2", "rich_consume_2"), data->GetMaxLevelRefreshConsumeStr(), true);
  for (int q = 1; q <= kCarts; ++q)
    if (Node* row = GetWidget("layout_cart_" + std::to_string(q))) row->setGray(q > data->escortIdx);
  SetSelect(data->GetSelectQuality());
}

void EscortView::SetSelect(int quality) {
  // Remembered because both OnClickStart and the confirmation callback read it to choose the cart
  // to send.
  select_index_ = quality;
  for (int q = 1; q <= kCarts; ++q)
    if (Node* mark = GetWidget("img_cart_select_" + std::to_string(q))) mark->setVisible(q == quality);
  // The quality follows a fixed "0" in the name, so 3 loads "escortnew_bg_03". This relies on a
  // single digit, which the clamp to 1 to 5 ensures.
  if (auto* bg = dynamic_cast<ImageView*>(GetWidget("img_escort_bg")))
    bg->loadTexture(ResPath::GetFBigPainting("escortnew_bg_0" + std::to_string(quality)));
}

void EscortView::OnClickStart() {
  EscortData* data = Model();
  if (!data) return;
  const int quality = select_index_ > 0 ? select_index_ : data->GetSelectQuality();
  // Looks at the pointer instead of calling GetStartAlert, so the dialog is not created merely to
  // read its tick.
  const bool asked_not_to_ask = data->view_pop_alert && data->view_pop_alert->GetIsNolongerTips();
  if (data->IsDoubleEscortTime() || asked_not_to_ask) {
    EscortCtrl::StartEscortingReq(quality);
    return;
  }
  Alert& alert = data->GetStartAlert();
  alert.SetLableString(EscortViewTxt({"Escort", "ConfirmDlgContent"}));
  alert.SetOkString(EscortViewTxt({"Common", "Confirm"}));
  alert.SetCancelString(EscortViewTxt({"Common", "Cancel"}));
  alert.SetShowCheckBox(true);
  // The quality selected when the player confirms, which a refresh may have changed meanwhile.
  alert.SetOkFunc([] {
    // The dialog belongs to the model, not to this window, so the callback captures nothing and
    // looks up the model and the view when it runs. If the view has been released meanwhile, its
    // index is 0 and the model's quality is used.
    EscortData* model = Model();
    if (!model || !EscortCtrl::Instance) return;
    const EscortView* view = EscortCtrl::Instance->GetView();
    const int selected = view && view->GetSelectIndex() > 0 ? view->GetSelectIndex() : model->GetSelectQuality();
    EscortCtrl::StartEscortingReq(selected);
  });
  alert.SetCancelFunc(nullptr);
  if (!alert.IsOpen()) alert.Open();
}
