#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common_npc_panel/common_recycle_view.h"
#include "game/common_npc_panel/common_shop_recycle_data.h"
#include "game/mars/mars_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayoutTable = "feisheng_ui_cfg";
constexpr int kLayoutRecord = 2;
constexpr int kListZ = 10;
constexpr int kColumns = 2;
constexpr float kPriceFont = 16;

Color3B ToColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }

CommonShopRecycleData* Data() { return CommonShopRecycleData::Instance; }

Node* Child(BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

// What the award cell shows of an award record.
struct ExChangeAward {
  int id = 0;
  int64_t count = 0;
  int bind = 0;
};

// The row's award cell: it tells its row once it has drawn, so the row names what it shows.
class ExChangeAwardCell : public BaseCell {
 public:
  explicit ExChangeAwardCell(CommonExChangeRender* row) : row_(row) {}

 protected:
  void CreateSelectEffect() override {}
  void FlushCallBack() override {
    if (row_) row_->FlushItemName();
  }

 private:
  CommonExChangeRender* row_;
};

}  // namespace

// ---------------------------------------------------------------------------------- an exchange row

void CommonExChangeRender::CreateChild() {
  BaseRender::CreateChild();
  cell_ = std::make_unique<ExChangeAwardCell>(this);
  cell_->SetIsShowTips(true);
  if (auto ph = ph_list.find("ph_cell"); ph != ph_list.end()) cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
  if (Layout* v = GetView()) cell_->AddTo(v, kListZ);
  XUI::AddClickEventListener(Child(*this, "btn_time_limit_buy"), [this] { OnClickBuy(); });
}

void CommonExChangeRender::OnFlush() {
  const auto* row = data_.AsObject<LifeStoneMarketRow>();
  if (!row) return;
  if (cell_) {
    if (!row->award.empty())
      cell_->SetData(ExChangeAward{row->award.front().id, row->award.front().count, row->award.front().bind.value_or(0)});
    else
      cell_->ClearData();
  }
  if (auto* price = dynamic_cast<RichText*>(Child(*this, "rich_need_point")))
    RichTextUtil::ParseRichText(price, std::to_string(row->needPoint), kPriceFont, ToColor(COLOR3B.COLOR_27EE18));
  auto* left_text = dynamic_cast<Label*>(Child(*this, "lbl_left_count"));
  if (left_text) left_text->setString("");
  Node* buy = Child(*this, "btn_time_limit_buy");
  const std::optional<int> left = Data() ? Data()->GetZhanlingShopLeft(*row) : std::nullopt;
  if (!left) {
    XUI::SetButtonEnabled(buy, true);
    return;
  }
  const bool sold_out = *left <= 0;
  if (left_text && Language::Instance)
    left_text->setString(sold_out ? Language::Instance->Format("FeiShengInfo", "LeftFashionCount1", 0)
                                  : Language::Instance->Format("FeiShengInfo", "LeftFashionCount2", *left));
  XUI::SetButtonEnabled(buy, !sold_out);
}

void CommonExChangeRender::FlushItemName() {
  auto* name = dynamic_cast<Label*>(Child(*this, "lbl_item_name"));
  if (!name || !cell_) return;
  const ItemConfigRecord* cfg = ItemData::Config(cell_->GetCellItem().item_id);
  if (!cfg) {
    name->setString("");
    return;
  }
  name->setString(cfg->name);
  const C3b c = Str2C3b(cfg->color);
  name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  name->enableOutline(Color4B{0, 0, 0, 255}, 1);
}

void CommonExChangeRender::OnClickBuy() {
  const auto* row = data_.AsObject<LifeStoneMarketRow>();
  if (row) MarsCtrl::SendWarriorSpiritOperate(4, row->index);
}

// ---------------------------------------------------------------------------------- the panel

CommonExChange::CommonExChange() : XuiBaseView(ViewName::CommonExChange) {
  texture_path_list = {"res/xui/f_operate_two.png", "res/xui/title.png", "res/xui/f_npc_dialog.png"};
  config_tab = {{kLayoutTable, kLayoutRecord, {TabIndex::view_feisheng_dan}}};
  def_index = TabIndex::view_feisheng_dan;
  titlePathIndex = {{TabIndex::view_feisheng_dan, ResPath::GetFTitle("cross_title")}};
  SetModal(true);
  is_any_click_close = true;
}

CommonExChange::~CommonExChange() { DeleteMe(); }

void CommonExChange::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times <= 1) {
    MarsCtrl::SendWarriorSpiritOperate(5, 0);
    if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title"))) title->loadTexture(ResPath::GetFNpcDialog("npc_163_1"));
  }
  if (!exchange_list_) {
    auto ph = ph_list.find("ph_exchange_list");
    Node* page = GetWidget("layout_common_exchange");
    if (ph == ph_list.end() || !page) {
      // The points are still shown.
      ErrorLog("[CommonExChange] the panel's layout lacks its row list");
      FlushRows();
      return;
    }
    const LayoutTablePtr table = UiLayoutTables::Get(kLayoutTable);
    const LayoutRecord* record = table ? table->Get(kLayoutRecord) : nullptr;
    const LayoutRecord* row = record ? FindLayoutRecord(*record, "ph_exchange_item") : nullptr;
    const Rect r = ph->second;
    exchange_list_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kColumns,
                                        [] { return std::make_unique<CommonExChangeRender>(); }, row);
    exchange_list_->AddTo(page, kListZ);
  }
  FlushRows();
  exchange_list_->JumpToTop();
}

void CommonExChange::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  // The rows when the grid exists, the points always.
  ++flushes_;
  FlushRows();
}

void CommonExChange::FlushRows() {
  std::vector<ViewValue> rows;
  if (const std::vector<LifeStoneMarketRow>* market = CommonShopRecycleData::GetZhanlingShopConfig())
    for (const LifeStoneMarketRow& r : *market) rows.push_back(ViewValue::Object(r));
  if (exchange_list_) exchange_list_->SetDataList(std::move(rows));
  if (auto* points = dynamic_cast<RichText*>(GetWidget("rich_has_count")))
    RichTextUtil::ParseRichText(points, std::to_string(Data() ? Data()->GetZhanlingShopPoint() : 0), kPointFont,
                                ToColor(COLOR3B.COLOR_FFDF3C));
}

void CommonExChange::ReleaseCallBack() { exchange_list_.reset(); }
