/*
 * Draws the three gift pages and their pack rows, and sends the purchases. The staged gift fills a
 * single grid, while the other two pages share the list from MakeList and the drawing in
 * OtGiftPackListRender. They differ in what they put into the list: OtTehuiGiftView stores
 * finished OtPackRow objects, while TeHuiGiftView stores a pack number and its purchase count,
 * which TeHuiGiftItemtRender turns into a row through MergedPackRow. A buy click only sends a
 * request or shows a notice; the display changes with the next flush.
 */
#include "game/common_ot_activity/ot_gift_pack_views.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/combine_act_tables.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_shops.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_data.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kPackGridColumns = 3, kPackGridRows = 2;

// A 3 x 2 grid of award cells over the size of a placeholder, counted from 1, at its place.
std::unique_ptr<BaseGrid> PackGridOn(BaseRender& render, const char* ph, int z, bool tips, int cells_per_step) {
  // Null without the placeholder or the view, so each user of the grid tests it before setting
  // data.
  auto it = render.ph_list.find(ph);
  Layout* root = render.GetView();
  if (it == render.ph_list.end() || !root) return nullptr;
  const Rect r = it->second;
  auto grid = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kPackGridColumns * kPackGridRows;
  p.col = kPackGridColumns;
  p.row = kPackGridRows;
  // The cells divide the placeholder evenly: 300 x 200 gives six cells of 100 x 100.
  p.w = r.size.width / kPackGridColumns;
  p.h = r.size.height / kPackGridRows;
  p.is_show_tips = tips;
  // Must match the first key PackGridData hands out, or the awards would sit one cell off.
  p.start_index = 1;
  p.cells_per_step = cells_per_step;
  p.itemRender = [] { return std::make_unique<ActCell>(); };
  grid->CreateCells(p);
  grid->AddTo(root, r.origin.x, r.origin.y, z);
  return grid;
}

// Keys run from 1 in award order, so three awards become 1, 2 and 3, and no awards give an empty
// map. The values are moved out of the list that AwardValues returned.
std::map<int, ViewValue> PackGridData(const AwardList& awards) {
  std::map<int, ViewValue> out;
  int k = 1;
  for (ViewValue& v : ot_page_parts::AwardValues(awards)) out.emplace(k++, std::move(v));
  return out;
}

std::string PackText(const char* key, int64_t n) {
  return Language::Instance ? Language::Instance->Format("MergeServer", key, n) : "";
}

// The sold-out notice: the common error notice (the one SysMsgCtrl::ErrorRemind shows).
void PackEmptyTip() {
  if (SysMsgService::Instance && Language::Instance)
    SysMsgService::Instance->ErrorRemind(Language::Instance->Text("MergeServer", "GiftEmptyTip"));
}

}  // namespace

// --------------------------------------------------------------------------------- OTLiBaoView

OTLiBaoView::~OTLiBaoView() = default;

void OTLiBaoView::InitView() {
  // The grid fills the placeholder, so it stands centred on it.
  grid_ = PackGridOn(*this, "ph_login_award_list", kGridZ, true, ot_page_parts::kRowsPerFrame);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_goto_cost"), [this] { OnClickBuy(); }, true);
}

void OTLiBaoView::OnFlush() {
  // On the early return nothing is cleared: awards and prices drawn before stay as they are.
  const auto* r = Record<OtGearGiftRecord>();
  if (!r || !r->cfg) return;  // a gear or day without gifts: nothing to draw
  if (grid_) grid_->SetDataList(PackGridData(r->cfg->awards));
  // The button and the bought-out mark follow the same flag in opposite ways, so one of the two
  // shows at a time.
  if (Node* buy = ot_page_parts::NodeOf(*this, "btn_goto_cost")) buy->setVisible(!r->isBuyAll);
  if (Node* mark = ot_page_parts::NodeOf(*this, "txt_ylq")) mark->setVisible(r->isBuyAll);
  if (RichText* old_num = ot_page_parts::Rich(*this, "rich_old_num"))
    RichTextUtil::ParseRichText(old_num, std::to_string(r->cfg->oldPrice));
  if (RichText* now_num = ot_page_parts::Rich(*this, "rich_now_num"))
    RichTextUtil::ParseRichText(now_num, std::to_string(r->cfg->price));
  Update();  // the time left shows at once, not only from the window's next second
}

void OTLiBaoView::Update() {
  RichText* time = ot_page_parts::Rich(*this, "text_1");
  if (!time || !record()) return;
  const auto* e = Entry<OtGearGiftEntry>();
  // The end time is converted first, because the server time is subtracted from it as it stands.
  // The cast then drops the fraction: 3725.8 seconds left becomes 3725, shown as 0 days, 1 hour, 2
  // minutes and 5 seconds.
  const double end = TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(e ? e->endTime.value_or(0) : 0));
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(static_cast<int64_t>(end - TimeCtrl::GetServerTime()));
  RichTextUtil::ParseRichText(
      time, Language::Instance ? Language::Instance->Format("OTActivity", "RemainTime", t.day, t.hour, t.min, t.s) : "",
      kTimeFontSize);
}

void OTLiBaoView::OnClickBuy() {
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 0, 0);
}

void OTLiBaoView::ReleaseCallBack() { grid_.reset(); }

// ----------------------------------------------------------------------------- OtTehuiGiftView

OtTehuiGiftView::~OtTehuiGiftView() = default;

// On failure list_ stays null, which both OnFlush methods and TeHuiGiftView::InitView test. A
// missing row layout is only logged, and the list is still created with a null one.
void OtTehuiGiftView::MakeList(bool merged) {
  auto ph = ph_list.find("ph_gift_pack_list_1");
  if (ph == ph_list.end() || !GetView()) {
    ErrorLog("operation page ", GetUiConfigName(), ": no ph_gift_pack_list_1");
    return;
  }
  const LayoutRecord* row = ot_page_parts::RowLayout(kRowLayout);
  if (!row) ErrorLog("operation page ", GetUiConfigName(), ": no row layout ", kRowLayout);
  const Rect r = ph->second;
  ListView::RenderFactory factory;
  // The row class must fit the data its page sets: TeHuiGiftItemtRender reads the keys "pack" and
  // "bought", OtGiftPackListRender expects an OtPackRow object.
  if (merged) factory = [] { return std::make_unique<TeHuiGiftItemtRender>(); };
  else factory = [] { return std::make_unique<OtGiftPackListRender>(); };
  list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                           std::move(factory), row);
  list_->SetItemsInterval(kRowGap);
  list_->AddTo(GetView(), kListZ);
}

void OtTehuiGiftView::InitView() { MakeList(false); }

void OtTehuiGiftView::OnFlush() {
  const auto* r = Record<OtTehuiRecord>();
  if (!r || !list_) return;
  std::vector<ViewValue> rows;
  for (const OtTehuiItem& item : r->showItem) {
    OtPackRow row;
    row.pack = item.index;
    // An item without a config keeps its row, with an empty award grid.
    if (item.cfg) row.awards = item.cfg->awards;
    row.originalYb = item.originalYb;
    row.yb = item.yb;
    row.left = item.canBuyNum;
    // The row sends its own purchase and has no link to the page, so the request's view name and
    // activity type travel with it.
    row.viewname = item.viewname;
    row.act_type = item.act_type;
    // Row() takes the object out again as an OtPackRow, so the type stored here and the one asked
    // for there must change together.
    rows.push_back(ViewValue::Object(std::move(row)));
  }
  list_->SetDataList(std::move(rows));
}

void OtTehuiGiftView::ReleaseCallBack() { list_.reset(); }

// ------------------------------------------------------------------------------- TeHuiGiftView

TeHuiGiftView::~TeHuiGiftView() = default;

void TeHuiGiftView::InitView() {
  MakeList(true);
  // Without the list the login flag stays as it was and the change event is not bound.
  if (!list_) return;
  // The player has seen the packs: the login reminder goes out.
  if (MergeServerData::Instance) MergeServerData::Instance->SetTehuiGiftLoginFlag(false);
  // Runs after the flag is lowered, so the reminder is worked out from the new state.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MargeServerTehuiGift);
  std::weak_ptr<const char> life = Life();
  // The event system holds this callback apart from the page, hence the weak token. The handle is
  // kept so that ReleaseCallBack can unbind it.
  change_handle_ = GlobalEventSystem::Bind(MergeServerEvent::MERGE_SERVER_TEHUI_CHANGE, [this, life] {
    if (!life.expired()) OnFlush();
  });
}

void TeHuiGiftView::OnFlush() {
  if (!list_ || !MergeServerData::Instance) return;
  const std::vector<int32_t>& bought = MergeServerData::Instance->GetMergeServerTehuiGiftData();
  std::vector<ViewValue> rows;
  // The model's list holds one purchase count per pack, with pack p at index p - 1: {2, 0} gives
  // pack 1 with two purchases and pack 2 with none. The number of rows follows this list, not the
  // pack table.
  for (size_t p = 1; p <= bought.size(); ++p)
    rows.push_back(ViewValue::Map({{"pack", static_cast<int64_t>(p)}, {"bought", bought[p - 1]}}));
  list_->SetDataList(std::move(rows));
}

// The event is unbound before the base method drops the list. The base call is needed because this
// override replaces the one that frees list_.
void TeHuiGiftView::ReleaseCallBack() {
  GlobalEventSystem::UnBind(change_handle_);
  change_handle_ = 0;
  OtTehuiGiftView::ReleaseCallBack();
}

std::optional<OtPackRow> MergedPackRow(int32_t pack, int32_t bought) {
  if (!MergeServerData::Instance || pack < 1) return std::nullopt;
  // Holding the shared pointer keeps the library alive while the references below point into it.
  // The returned row has its own copy of the awards.
  std::shared_ptr<const CombineActLib> lib = MergeServerData::Instance->GetMergeCfg();
  if (!lib || static_cast<size_t>(pack) > lib->TeHuiGiftCfg.size()) return std::nullopt;
  const std::vector<CombineGiftTier>& stages = lib->TeHuiGiftCfg[static_cast<size_t>(pack) - 1];
  const int32_t count = static_cast<int32_t>(stages.size());
  const int32_t done = std::max(0, bought);
  // The stage shown is the one after those bought, or the last when all are. With three stages, 0
  // bought shows stage 1 with 3 left, 2 bought shows stage 3 with 1 left, and 3 bought shows stage
  // 3 with 0 left.
  const int32_t shown = done + 1 > count ? done : done + 1;
  // Catches a pack without stages, where shown comes out as 0, and a count above the table: 4
  // bought of 3 gives 4, which has no stage.
  if (shown < 1 || shown > count) return std::nullopt;
  const CombineGiftTier& stage = stages[static_cast<size_t>(shown) - 1];
  OtPackRow row;
  row.pack = pack;
  row.awards = stage.awards;
  row.originalYb = stage.originalYb.value_or(0);
  row.yb = stage.yb;
  row.left = std::max(0, count - done);
  // viewname and act_type keep their defaults, since this kind of row is bought through
  // MergeServerCtrl, which gets neither.
  row.merged = true;
  return row;
}

// ------------------------------------------------------------------------ OtGiftPackListRender

OtGiftPackListRender::~OtGiftPackListRender() = default;

// The drawing below goes through this virtual method, so a derived row changes where its data
// comes from and keeps the drawing.
const OtPackRow* OtGiftPackListRender::Row() const { return data_.AsObject<OtPackRow>(); }

void OtGiftPackListRender::CreateChild() {
  // The base class goes first, because the grid and the button are looked up in the row's view and
  // placeholders.
  BaseRender::CreateChild();
  grid_ = PackGridOn(*this, "ph_items", kGridZ, true, 0);
  // The listener calls a virtual method, so a merged-server row runs its own purchase from the
  // same button.
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "img_btn_buy"), [this] { OnClickBuy(); }, true);
}

void OtGiftPackListRender::OnFlush() {
  const OtPackRow* row = Row();
  if (!row) return;
  // The pack number picks the pictures: pack 2 loads the names ending in "_2", so each pack number
  // needs its own pair of images.
  if (auto* bg = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_item_bg")))
    bg->loadTexture(ResPath::GetPainting("merge_tehui_item_bg_" + std::to_string(row->pack)));
  if (auto* model = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_model")))
    model->loadTexture(ResPath::GetMergeServer("img_merge_tehui_show_" + std::to_string(row->pack)));
  if (grid_) grid_->SetDataList(PackGridData(row->awards));
  const C3b c = COLOR3B.COLOR_FFF7D8;
  const Color3B colour{c.r, c.g, c.b};
  if (RichText* old_price = ot_page_parts::Rich(*this, "rich_old_price"))
    RichTextUtil::ParseRichText(old_price, Language::Instance ? Language::Instance->Format("MergeServer", "OldPrice", std::to_string(row->originalYb)) : "",
                                kFontSize, colour);
  if (RichText* new_price = ot_page_parts::Rich(*this, "rich_new_price"))
    RichTextUtil::ParseRichText(new_price, PackText("NewPrice", row->yb), kFontSize, colour);
  if (RichText* left = ot_page_parts::Rich(*this, "rich_left_num")) {
    RichTextUtil::ParseRichText(left, PackText("LeftBuyNum", row->left), kFontSize, colour);
    XUI::RichTextSetCenter(left);
  }
  // The grey look is separate from the purchase check: OnClickBuy tests the count itself and
  // answers a click at 0 with the notice.
  if (Node* buy = ot_page_parts::NodeOf(*this, "img_btn_buy")) buy->setGray(row->left <= 0);
}

void OtGiftPackListRender::OnClickBuy() {
  const OtPackRow* row = Row();
  if (!row) return;
  if (row->left <= 0) {
    PackEmptyTip();
    return;
  }
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(row->viewname, row->act_type, row->pack, 0);
}

// ------------------------------------------------------------------------ TeHuiGiftItemtRender

void TeHuiGiftItemtRender::OnFlush() {
  // Must be worked out before the base method runs, because that reads it through Row(). When no
  // stage fits, row_ is empty and the base method returns without drawing.
  row_ = MergedPackRow(static_cast<int32_t>(data_["pack"].AsInt()), static_cast<int32_t>(data_["bought"].AsInt()));
  OtGiftPackListRender::OnFlush();
}

void TeHuiGiftItemtRender::OnClickBuy() {
  const int32_t pack = static_cast<int32_t>(data_["pack"].AsInt());
  // The stages left as the model holds them now, not as the row was drawn.
  const std::vector<int32_t> bought =
      MergeServerData::Instance ? MergeServerData::Instance->GetMergeServerTehuiGiftData() : std::vector<int32_t>{};
  // A pack outside the model's list counts as having no purchases; MergedPackRow then still
  // refuses a pack the table lacks.
  const int32_t done = pack >= 1 && static_cast<size_t>(pack) <= bought.size() ? bought[static_cast<size_t>(pack) - 1] : 0;
  const std::optional<OtPackRow> now = MergedPackRow(pack, done);
  // A row drawn with one purchase left, whose model now says 3 of 3 bought, gets left = 0 here and
  // shows the notice, and no request is sent.
  if (!now || now->left <= 0) {
    PackEmptyTip();
    return;
  }
  // The request takes its activity id from CombineActConfig, so without the controller or that
  // config the click does nothing.
  if (MergeServerCtrl::Instance && CombineActConfig)
    MergeServerCtrl::Instance->OnCSReqCombineAct(CombineActConfig->TeHuiGift, pack, 0);
}
