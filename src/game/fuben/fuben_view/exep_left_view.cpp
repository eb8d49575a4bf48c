/*
 * Lists the wave packages of TryPracticeFubenConfig and buys the selected one. FlushList turns
 * each package into a row map with a 1-based index, and a row asks FubenData by that index whether
 * it can be bought, which decides its grey tint and its highlight. The list's selection callback
 * stores the index in select_index, and the buy button sends it. Loading fills the list before
 * selecting row 1, as the row has to exist by then; a later flush sets all rows anew.
 */
#include "game/fuben/fuben_view/exep_left_view.h"

#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kListZ = 50;
constexpr int kBuyType = 2;
constexpr float kRowFont = 18;
constexpr Rect kRowInsets{10, 10, 10, 10};

std::string Txt(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

}  // namespace

// ---- a wave package row ----

Node* ExepLeftListRender::GetWidget(const char* name) const {
  const std::string n(name);
  if (n == "img9_bg") return bg_.get();
  if (n == "lbl_name") return name_.get();
  if (n == "lbl_ingots") return ingots_.get();
  return nullptr;
}

// The z orders leave a gap: background 0, texts 2, and 1 for the highlight that ShowHighlight adds
// between them.
void ExepLeftListRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = GetContentSize();
  auto bg = XUI::CreateImageViewScale9(s.width / 2, s.height / 2, s.width - 4, s.height - 4,
                                       ResPath::GetCommon("img9_121"), kRowInsets);
  bg->setAnchorPoint({0.5f, 0.5f});
  bg_ = v->addChild(std::move(bg), 0);
  auto name = XUI::CreateText(12, s.height / 2, s.width / 2, s.height, TextHAlign::Left, "", kRowFont);
  name->setAnchorPoint({0, 0.5f});
  name_ = v->addChild(std::move(name), 2);
  auto ingots = XUI::CreateText(s.width / 2, s.height / 2, s.width / 2 - 12, s.height, TextHAlign::Right, "", kRowFont);
  ingots->setAnchorPoint({0, 0.5f});
  ingots_ = v->addChild(std::move(ingots), 2);
  // A selection made before the row was built shows now.
  ShowHighlight();
}

void ExepLeftListRender::OnFlush() {
  if (data_.IsNil()) return;
  // The index stored by FlushList wins; the row's own position is the fallback when the map has
  // none.
  const int index = static_cast<int>(data_["index"].AsInt(GetIndex()));
  if (auto* l = name_.as<Label>()) l->setString(FormatText(Txt("Fuben", "ExepWaveNumber"), data_["wavesCount"].AsInt()));
  if (auto* l = ingots_.as<Label>()) l->setString(FormatText(Txt("OperateActivity", "ReChargeText"), data_["price"].AsInt()));
  // Must be set before ShowHighlight, which reads it. Without the model a row counts as not
  // buyable and turns grey.
  buyable_ = FubenData::Instance && FubenData::Instance->IsbuyNum(index);
  if (auto* bg = bg_.as<ImageView>()) bg->setGray(!buyable_);
  ShowHighlight();
}

void ExepLeftListRender::OnSelectChange(bool) { ShowHighlight(); }

// Called after build, flush and selection change, since each can alter the outcome. The frame is
// created the first time it is needed and afterwards only shown or hidden; a selected row that
// cannot be bought shows none. Before the background exists it does nothing, and CreateChild calls
// it again.
void ExepLeftListRender::ShowHighlight() {
  Node* bg = bg_.get();
  const bool show = IsSelect() && buyable_;
  if (!bg) return;
  if (!highlight_ && show) {
    const Size s = bg->getContentSize();
    auto h = XUI::CreateImageViewScale9(bg->getPositionX(), bg->getPositionY(), s.width, s.height,
                                        ResPath::GetCommon("054"), kRowInsets);
    h->setAnchorPoint({0.5f, 0.5f});
    highlight_ = GetView()->addChild(std::move(h), 1);
  }
  if (Node* h = highlight_.get()) h->setVisible(show);
}

// ---- the panel ----

ExepLeftView::ExepLeftView() : XuiBaseView(ViewName::FubenLeftExepView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 4, {0}}};
  zorder = -3;
  can_penetrate = true;
}

ExepLeftView::~ExepLeftView() { DeleteMe(); }

void ExepLeftView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  Node* area = GetWidget("layout_expe_left");
  auto ph = ph_list.find("ph_add_list");
  auto row = ph_list.find("ph_add_item");
  if (area && ph != ph_list.end()) {
    const Rect at = ph->second;
    const Size row_size = row != ph_list.end() ? row->second.size : Size(at.size.width, 44);
    wave_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                  [row_size] {
                                    auto r = std::make_unique<ExepLeftListRender>();
                                    r->SetContentSize(row_size);
                                    return r;
                                  });
    if (ScrollView* view = wave_list_->GetView()) view->setAnchorPoint({0, 0});
    wave_list_->SetItemsInterval(0);
    wave_list_->SetJumpDirection(ListView::Top);
    wave_list_->AddTo(area, kListZ);
    FlushList();
    // Row 1 starts selected; the panel learns a selection only when the list reports one.
    wave_list_->ChangeToIndex(1);
    wave_list_->SetSelectCallBack([this](BaseRender* r, int index) {
      // A reported index above 0 is taken as is; otherwise the row's own index, with 1 as the last
      // resort. Index 0 with row 3 stores 3, index 0 with no row stores 1.
      select_index = index > 0 ? index : (r && r->GetIndex() > 0 ? r->GetIndex() : 1);
    });
  }
  if (Node* buy = GetWidget("btn_buy")) XUI::AddClickEventListener(buy, [this] { OnClickBuy(); });
  if (Node* arrow = GetWidget("img_on_off")) {
    if (auto* w = dynamic_cast<Widget*>(arrow)) w->setTouchEnabled(true);
    // The arrow closes the panel here instead of folding it.
    XUI::AddClickEventListener(arrow, [this] { Close(); }, true);
  }
}

void ExepLeftView::OnFlush(const XuiFlushParam&, int) { FlushList(); }

// Rebuilds the rows in configuration order; with no configuration the list is emptied. The price
// shown is the count of the first cost entry alone, or 0 when there is none: costs of 50 and 20
// show 50.
void ExepLeftView::FlushList() {
  if (!wave_list_) return;
  std::vector<ViewValue> rows;
  if (TryPracticeFubenConfig) {
    int index = 0;
    for (const PracticeWavePack& p : TryPracticeFubenConfig->buyFLushWaves) {
      const int price = p.consum.empty() ? 0 : p.consum.front().count;
      rows.push_back(ViewValue::Map({{"index", ++index}, {"wavesCount", p.wavesCount}, {"price", price}}));
    }
  }
  wave_list_->SetDataList(std::move(rows));
}

// Sends the 1-based package index; 0 goes out as long as the selection callback has stored none.
void ExepLeftView::OnClickBuy() { FubenCtrl::BuyExepMonster(kBuyType, select_index.value_or(0)); }

void ExepLeftView::ReleaseCallBack() { wave_list_.reset(); }
