// The military rank shop: the window with its grade strip, rank bar and currency slots, and the
// goods row with its purchase.
#include "game/military/military_rank_shop_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/server/military_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/military/military_ctrl.h"
#include "game/military/military_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayout = "cross_king_battle_2_ui_cfg";
constexpr int kLayoutRecord = 2;
constexpr const char* kShort = "FF0000";
constexpr const char* kEnough = "00FF00";
constexpr int kGradeOne = 1, kGradeTwo = 2;
constexpr float kPriceFont = 18;
constexpr Size kGradeToggle{130, 52};

std::string MilitaryShopText(const char* key) { return Language::Instance ? Language::Instance->Text("Military", key) : ""; }

int ShopGrade() { return MilitaryData::Instance ? MilitaryData::Instance->GetShopCurGrade() : kGradeOne; }
int64_t OtherAttr(OTHER_OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetOtherAttr(key) : 0; }
int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// The item an award or price row shows: the item itself, or the display item of its currency.
int ShownItem(int32_t type, int32_t id) {
  if (type == tagAwardType::qatEquipment) return id;
  // A currency is found by its type and the id plays no part. Without a display item the result is
  // 0, on which SetIcon hides the image and the row clears its cell.
  return ItemData::GetVirtualItemId(type).value_or(0);
}

// The goods of a row on a grade: the first award on grade 1, the profession's on grade 2.
const AwardEntry* Goods(const MilitaryShopRow& row, int grade) {
  // Professions count from 1, so profession 3 takes award 2. A profession of 0 gives -1, which the
  // cast turns into a huge index, and the bounds test below then answers null.
  const size_t at = grade == kGradeTwo ? static_cast<size_t>(MilitaryData::GetProf() - 1) : 0;
  return at < row.awards.size() ? &row.awards[at] : nullptr;
}

// What a row's price is compared with: the military service on grade 1, the bag count of the
// price item on grade 2.
int64_t Holding(const ConsumeEntry& price, int grade) {
  // Only grade 2 looks at the price's id; on grade 1 every price is held against the same role
  // attribute.
  if (grade == kGradeTwo) return BagCount(price.id);
  return OtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_SEVICE);
}

void SetLabel(Node* node, const std::string& text) {
  // The cast gives null both for a missing node and for one of another type, so a layout without
  // the widget is simply skipped.
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}
void SetRich(Node* node, const std::string& text, float font_size) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, font_size);
}
// An item's icon at half size on an image of the layout; hidden for an item without a config.
void SetIcon(Node* node, int item_id) {
  auto* image = dynamic_cast<ImageView*>(node);
  if (!image) return;
  const ItemConfigRecord* cfg = item_id > 0 ? ItemData::Config(item_id) : nullptr;
  // Visibility is set before the early return: a row that is reused for an item without a config
  // would otherwise go on showing the previous icon.
  image->setVisible(cfg != nullptr);
  if (!cfg) return;
  image->loadTexture(ResPath::GetItem(cfg->icon));
  image->setScale(MilitaryRankShopView::kIconScale);
}

}  // namespace

// ---------------------------------------------------------------------------------- the row

MilitaryShopItemRender::MilitaryShopItemRender() = default;
// Defined here and not in the header, where NumKeypad is only forward declared: destroying the
// unique_ptr needs the complete type.
MilitaryShopItemRender::~MilitaryShopItemRender() = default;

Node* MilitaryShopItemRender::GetWidget(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void MilitaryShopItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto ph = ph_list.find("ph_shop_cell");
  // The layout's placeholder decides where the cell sits; the fixed rectangle is used only when
  // the layout has none of that name.
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 50, BaseCell::kSize, BaseCell::kSize);
  Node* holder = v->addChild(XUI::CreateLayout(at.origin.x, at.origin.y, at.size.width, at.size.height), 1);
  cell_ = std::make_unique<BaseCell>();
  cell_->AddTo(holder);
  cell_->SetCellBg(ResPath::GetFCommon("item_002"));
  cell_->Flush();
  XUI::AddClickEventListener(GetWidget("btn_buy"), [this] { OnClickBuy(); }, true);
}

int MilitaryShopItemRender::GetLeftCount() const {
  const MilitaryShopRow* row = data_.AsObject<MilitaryShopRow>();
  if (!row || !MilitaryData::Instance) return 0;
  const auto& bought = MilitaryData::Instance->GetMilitaryShopList();
  auto it = bought.find(row->posIdx);
  // A position missing from the purchase list counts as nothing bought. With a maximum of 5, two
  // bought leave 3, and seven bought leave 0 rather than -2.
  return std::max(0, row->maxCount - (it == bought.end() ? 0 : it->second));
}

void MilitaryShopItemRender::OnFlush() {
  const MilitaryShopRow* row = data_.AsObject<MilitaryShopRow>();
  if (!row) return;
  // The grade is not part of the row but is read from the model at draw time, so the model has to
  // hold the new grade before the rows of that grade are handed to the list.
  const int grade = ShopGrade();
  // 1. The goods, and once the cell has drawn, their name and the price's currency icon.
  const AwardEntry* goods = Goods(*row, grade);
  const int goods_item = goods ? ShownItem(goods->type, goods->id) : 0;
  const ItemConfigRecord* goods_cfg = goods_item > 0 ? ItemData::Config(goods_item) : nullptr;
  if (cell_) {
    // ClearData matters because a render is given other rows over time: without it the cell would
    // keep the goods of the row before.
    if (goods_cfg) cell_->SetData(AwardItemCell{goods_item, goods->count});
    else cell_->ClearData();
  }
  SetLabel(GetWidget("lbl_item_name"), goods_cfg ? goods_cfg->name : "");
  const ConsumeEntry* price = row->consumes.empty() ? nullptr : &row->consumes.front();
  SetIcon(GetWidget("img_price_icon"), price ? ShownItem(price->type, price->id) : 0);
  // 2. The price, red while the holding is short of it. A row without a price has none to show.
  if (price) {
    // Holding exactly the price is enough: for a price of 100, 99 shows red and 100 shows green.
    const char* colour = Holding(*price, grade) < price->count ? kShort : kEnough;
    SetRich(GetWidget("rich_price"), Language::Instance ? Language::Instance->Format("Military", "NewPrice", colour, price->count) : "",
            kPriceFont);
  } else {
    SetRich(GetWidget("rich_price"), "", kPriceFont);
  }
  // 3. Purchases left; the button takes taps only while some are left and there is a price.
  const int left = GetLeftCount();
  SetLabel(GetWidget("lbl_left_times"), Language::Instance ? Language::Instance->Format("Military", "EscortTimes", left) : "");
  Node* button = GetWidget("btn_buy");
  // These are the same two conditions that OnClickBuy tests. Neither the rank nor the amount held
  // disables the button.
  XUI::SetButtonEnabled(button, left > 0 && price != nullptr);
  // 4. The rank needed, red below it (the button stays as it is: the server decides).
  const int64_t level = OtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_LEVEL);
  SetRich(GetWidget("rich_need_level"),
          Language::Instance ? Language::Instance->Format("Military", "LimitLevel", level < row->NeedLevel ? kShort : kEnough, row->NeedLevel)
                             : "",
          kPriceFont);
  // 5. The button's face by grade.
  if (auto* b = dynamic_cast<Button*>(button)) {
    b->loadTextures(ResPath::GetFButtonImg(grade == kGradeTwo ? "duihuan" : "005"));
    b->setTitleText("");
  }
}

void MilitaryShopItemRender::OnClickBuy() {
  const MilitaryShopRow* row = data_.AsObject<MilitaryShopRow>();
  if (!row || row->consumes.empty()) return;
  // Counted again at the tap, since the purchase list may have changed after the row was last
  // drawn.
  const int left = GetLeftCount();
  if (left <= 0) return;
  const int pos = row->posIdx;
  // With 10 left a tap buys one straight away; with 11 left it opens the pad, where the player
  // enters how many.
  if (left < kKeypadFrom) {
    MilitaryCtrl::SendCSMilitaryAllReq(3, pos, 0, 1);
    return;
  }
  // Made on the first need and then reused by this render, which is why the callback, the maximum
  // and the text are all set anew before each opening.
  if (!keypad_) keypad_ = std::make_unique<NumKeypad>();
  // The row the pad was opened for: a redraw may hand this render another row before the OK.
  keypad_->SetOkCallBack([pos](int64_t n) {
    // A confirmed 0 sends nothing. The upper limit is the number of purchases left when the pad
    // was opened.
    if (n > 0) MilitaryCtrl::SendCSMilitaryAllReq(3, pos, 0, static_cast<int>(n));
  });
  keypad_->SetMaxValue(left);
  keypad_->SetText(0);
  keypad_->Open();
}

// ---------------------------------------------------------------------------------- the window

MilitaryRankShopView::MilitaryRankShopView() : XuiBaseView(ViewName::MilitaryRankShop) {
  is_modal = true;
  is_any_click_close = true;
  def_index = 1;
  texture_path_list = {"res/xui/f_military.png"};
  config_tab = {{kLayout, kLayoutRecord, {0}}};
}

// Called while this class is still whole: once the base destructor runs, a virtual call no longer
// reaches this class's ReleaseCallBack, and the grid, tab bar and progress bar are already
// destroyed.
MilitaryRankShopView::~MilitaryRankShopView() { DeleteMe(); }

void MilitaryRankShopView::Flush(int index, const std::string& key, const ViewValue& value) {
  ++flushes_;
  XuiBaseView::Flush(index, key, value);
}

// The position in the list is the slot on screen: the first item goes to slot 1. FlushMoney hides
// the slots past the end, so at most kMoneySlots items can be shown. On grade 1 the item only
// lends its icon and tip, as the amount comes from a role attribute.
std::vector<int> MilitaryRankShopView::MoneyItems(int grade) {
  if (grade == kGradeOne) return {7539};
  if (grade == kGradeTwo) return {7660, 7661, 7662};
  return {};
}

Node* MilitaryRankShopView::GetGradeToggle(int grade) const {
  // A toggle that is not visible is treated as absent, so callers cannot get hold of a tab the
  // player could not tap.
  return tabbar_ && tabbar_->IsToggleVisible(grade) ? tabbar_->GetToggle(grade) : nullptr;
}

void MilitaryRankShopView::LoadCallBack(int /*index*/, int loaded_times) {
  // Only the first load builds the widgets and asks the server; later calls would create a second
  // tab bar and grid and send the request again.
  if (loaded_times != 1) return;
  Node* root = GetWidget("layout_military_rank_shop");
  if (!root) return;
  // 1.
  MilitaryCtrl::SendCSMilitaryAllReq(1);
  // 2. The grade strip.
  const Rect strip = PlaceholderRect("ph_shop_tabbar", Rect(30, 474, 260, 52));
  std::vector<TabbarTwo::TitleImages> titles;
  for (int g : {kGradeOne, kGradeTwo}) {
    // Grade 2 gives the image names military_shop_2_normal and military_shop_2_select, in the
    // order of the grades passed to SetTabIndexes below.
    const std::string n = "military_shop_" + std::to_string(g) + "_";
    titles.push_back({ResPath::GetFTabbar(n + "normal"), ResPath::GetFTabbar(n + "select")});
  }
  tabbar_ = std::make_unique<TabbarTwo>();
  tabbar_->SetStandInToggleSize(kGradeToggle);
  tabbar_->Create(root, strip.origin.x, strip.origin.y, [this](int grade) { ChangeGrade(grade); },
                  {ResPath::GetTabbarBtn("btn_023")}, titles);
  tabbar_->SetTabIndexes({kGradeOne, kGradeTwo});
  tabbar_->SetSpaceInterval(0);
  // Matches the value cur_grade has after construction and after a release, so the strip and the
  // window start on the same grade.
  tabbar_->ChangeToIndex(kGradeOne);
  // 3. The rows.
  const Rect list = PlaceholderRect("ph_shop_list", Rect(30, 92, 820, 366));
  std::optional<LayoutRecord> item = ListItemRecord("ph_shop_item");
  // The height in the layout record is replaced by kRowHeight before the grid gets the record.
  // Without a record the grid is given null.
  if (item) item->h = kRowHeight;
  grid_ = GridScroll::Create(list.origin.x, list.origin.y, list.size.width, list.size.height, kColumns,
                             [] { return std::make_unique<MilitaryShopItemRender>(); }, item ? &*item : nullptr);
  grid_->AddTo(root, 10);
  // 4. The rank bar.
  progress_ = std::make_unique<ProgressBar>();
  progress_->SetView(dynamic_cast<LoadingBar*>(GetWidget("prog_military")));
  progress_->SetTotalTime(kBarTime);
  // Starts empty; the bar gets its real value from FlushRank on the next "all" flush.
  progress_->SetPercent(0);
  // 5. The rules button and the currency slots' tips.
  XUI::AddClickEventListener(GetWidget("btn_military_rule"), [this] { OnClickRule(); }, true);
  // The slot is captured by value, so each listener keeps its own number after the loop has moved
  // on.
  for (int slot = 1; slot <= kMoneySlots; ++slot)
    XUI::AddClickEventListener(GetWidget("img_money_" + std::to_string(slot)), [this, slot] { OnClickMoney(slot); });
  // 6.
  if (Node* rank = GetWidget("layout_rank_info")) rank->setVisible(true);
  if (Node* desc = GetWidget("layout_shop_desc")) desc->setVisible(false);
}

void MilitaryRankShopView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  if (!param_t.count("all")) return;
  // Going through ChangeGrade with the current grade redraws everything that depends on it. On the
  // first draw cur_old_grade is 0, which counts as a change and starts the list at the top; later
  // redraws keep the scroll position.
  ChangeGrade(cur_grade);
  FlushRank();
}

void MilitaryRankShopView::ReleaseCallBack() {
  grid_.reset();
  tabbar_.reset();
  progress_.reset();
  cur_grade = kGradeOne;
  // Back to 0, which is no grade, so the first draw after a reload starts at the top again. The
  // model's grade is left as it is until that draw sets it.
  cur_old_grade = 0;
}

void MilitaryRankShopView::ChangeGrade(int grade) {
  // Any other number is dropped before a member changes, so cur_grade holds 1 or 2 at all times.
  if (grade != kGradeOne && grade != kGradeTwo) return;
  cur_grade = grade;
  // Must come before the rows are set: each row asks the model for the grade when it picks its
  // goods, its price check and its button face.
  if (MilitaryData::Instance) MilitaryData::Instance->SetShopCurGrade(grade);
  if (tabbar_) tabbar_->ChangeToIndex(grade);
  if (grid_) {
    std::vector<ViewValue> rows;
    for (const MilitaryShopRow& r : MilitaryData::GetShopConfig(grade)) rows.push_back(ViewValue::Object(r));
    // Compared before cur_old_grade is updated below: going from 1 to 2 jumps to the top, while
    // drawing 2 again keeps the place.
    grid_->SetJumpDirection(grade != cur_old_grade ? ListView::Top : ListView::Keep);
    grid_->SetDataList(std::move(rows));
  }
  cur_old_grade = grade;
  FlushMoney();
}

void MilitaryRankShopView::FlushMoney() {
  const std::vector<int> items = MoneyItems(cur_grade);
  for (int slot = 1; slot <= kMoneySlots; ++slot) {
    const std::string k = std::to_string(slot);
    // Grade 1 has one currency, so slots 2 and 3 are hidden; grade 2 fills all three.
    const bool shown = static_cast<size_t>(slot) <= items.size();
    if (Node* area = GetWidget("layout_money_" + k)) area->setVisible(shown);
    if (!shown) continue;
    const int item_id = items[static_cast<size_t>(slot - 1)];
    SetIcon(GetWidget("img_money_" + k), item_id);
    const int64_t amount = cur_grade == kGradeOne ? OtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_SEVICE) : BagCount(item_id);
    if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_money_" + k))) {
      label->setString(Language::Instance ? Language::Instance->Format("CrossKingBattle", "HonorValue", amount) : "");
      label->setFontSize(kMoneyFont);
    }
  }
  // The note appears only beside a single currency, which means on grade 1.
  if (Node* note = GetWidget("lbl_shop_note")) note->setVisible(items.size() < 2);
}

void MilitaryRankShopView::FlushRank() {
  const int64_t level = OtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_LEVEL);
  // The bar runs on another attribute than the prices: the shop compares those with
  // ACTOR_MILITARY_SEVICE, which FlushMoney shows as the amount held.
  const int64_t service = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TOTAL_MILITARY_SEVICE) : 0;
  const int64_t next = MilitaryData::GetMilitaryMaxCount(static_cast<int>(level));
  // 0 means that no rank lies above this one, so the test picks the full bar and also keeps the
  // division below from having a zero divisor.
  if (next > 0) {
    // Progress is measured from zero, not from the start of the current rank: 250 of 1000 gives
    // 25. The division is done in double, since int64_t operands would cut the fraction to 0.
    if (progress_) progress_->SetPercent(static_cast<float>(static_cast<double>(service) / static_cast<double>(next) * 100.0), true);
    SetLabel(GetWidget("lbl_military_value"), std::to_string(service) + "/" + std::to_string(next));
  } else {
    if (progress_) progress_->SetPercent(100, true);
    SetLabel(GetWidget("lbl_military_value"), "max");
  }
  SetLabel(GetWidget("lbl_military_level"), std::to_string(level));
  SetLabel(GetWidget("lbl_military_name"),
           Language::Instance ? Language::Instance->TextAt({"Military", "MilitaryNames", level}) : "");
}

void MilitaryRankShopView::OnClickRule() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(MilitaryShopText("MilitaryDetail"), MilitaryShopText("MilitaryTitle"));
}

void MilitaryRankShopView::OnClickMoney(int slot) {
  const std::vector<int> items = MoneyItems(cur_grade);
  // The listeners stay on all slots whatever the grade, so a slot the current grade does not use
  // is turned away here.
  if (slot < 1 || static_cast<size_t>(slot) > items.size() || !ItemTipService::Instance) return;
  const int item_id = items[static_cast<size_t>(slot - 1)];
  // An item without a config opens no tip, just as SetIcon shows no icon for it.
  if (!ItemData::Config(item_id)) return;
  ItemTipService::Instance->OpenItem(ViewValue::Map({{"item_id", item_id}, {"num", 1}, {"is_bind", 0}}), EquipTip::FROM_NORMAL);
}
