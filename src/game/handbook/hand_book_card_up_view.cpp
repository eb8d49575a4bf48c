/*
 * Shows one handbook card with its level stars, attributes, bonuses and the cost of the next
 * level, and sends the upgrade request. LoadCallBack builds the lists and collects the star nodes,
 * then Draw fills the page; later flushes go through Draw again. The card is read from
 * HandBookData at each Draw, and the upgrade click just sends a request, so a new level appears
 * with a later Draw. attr_list_ doubles as the sign that the page is built: Draw does nothing
 * without it, and ReleaseCallBack clears it so that the page can be built again.
 */
#include "game/handbook/hand_book_card_up_view.h"

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/handbook/hand_book_ctrl.h"
#include "game/handbook/hand_book_data.h"
#include "game/handbook/hand_book_renders.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"

namespace {

// Parses first and centres afterwards, once the new content is set; a node that is null or not a
// RichText is skipped.
void UpRich(Node* node, const std::string& text, float size, C3b color, bool centred = false) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size, Color3B{color.r, color.g, color.b});
  if (centred) XUI::RichTextSetCenter(rich);
}

void UpShow(Node* n, bool v) {
  if (n) n->setVisible(v);
}

void UpImage(Node* n, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(n)) img->loadTexture(path);
}

}  // namespace

HandBookCardUpView::HandBookCardUpView() : XuiBaseView(ViewName::HandBookCardUpView) {
  texture_path_list = {"res/xui/f_common.png", "res/xui/handbook.png"};
  config_tab = {{kLayout, kLayoutRow, {0}}};
  SetModal(true);
  is_any_click_close = false;
}

// DeleteMe runs here, while this class's members and overrides still exist; once the base
// destructor starts, virtual calls no longer reach them.
HandBookCardUpView::~HandBookCardUpView() { DeleteMe(); }

// Gives each star's picture name, or an empty string for a star to hide. Up to level 10 the stars
// fill in yellow. Past that all ten show, and a new colour spreads from the first star, with the
// two colours swapping each ten: level 11 is 1 red and 9 yellow, level 23 is 3 yellow and 7 red.
std::array<std::string, HandBookCardUpView::kStars> HandBookCardUpView::StarsOf(int level) {
  std::array<std::string, kStars> out{};
  if (level <= 0) return out;
  if (level <= kStars) {
    for (int i = 0; i < level; ++i) out[static_cast<size_t>(i)] = kYellowStar;
    return out;
  }
  const int t = level / kStars, r = level % kStars;
  const char* own = t % 2 == 1 ? kRedStar : kYellowStar;
  const char* other = t % 2 == 1 ? kYellowStar : kRedStar;
  // A whole ten (r 0) shows all ten in the other colour: 20 ten red, 30 ten yellow.
  for (int i = 0; i < kStars; ++i) out[static_cast<size_t>(i)] = i < r ? own : other;
  return out;
}

BaseCell* HandBookCardUpView::GetCostCell(int i) const {
  return i >= 1 && i <= kCostSlots ? cost_cells_[static_cast<size_t>(i - 1)].get() : nullptr;
}

void HandBookCardUpView::LoadCallBack(int, int) {
  Node* page = GetWidget("layout_hand_book_up");
  // A repeated call returns here; otherwise stars_ would gain its entries twice and the lists
  // would be replaced.
  if (!page || attr_list_) return;
  {
    const Rect r = PlaceholderRect("ph_hand_up_attr_list", Rect(20, 200, 300, 130));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_hand_up_attr_item");
    attr_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<HandBookAttrRender>(); }, item ? &*item : nullptr);
    attr_list_->AddTo(page, 10);
  }
  {
    const Rect r = PlaceholderRect("ph_hand_up_add_list", Rect(20, 120, 300, 80));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_hand_up_add_item");
    add_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<HandAddRender>(); }, item ? &*item : nullptr);
    add_list_->AddTo(page, 10);
  }
  // A missing widget still takes its place, so stars_[k - 1] matches star k in StarsOf.
  for (int k = 1; k <= kStars; ++k) stars_.emplace_back(GetWidget("img_hand_up_star_" + std::to_string(k)));
  XUI::AddClickEventListener(GetWidget("btn_hand_up_help"), [this] { OnClickHelp(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_hand_up_upgrade"), [this] { OnClickUpgrade(); }, true);
  Draw();
}

void HandBookCardUpView::OnFlush(const XuiFlushParam&, int) { Draw(); }

void HandBookCardUpView::OnClickHelp() {
  if (DescTipService::Instance && Language::Instance)
    DescTipService::Instance->SetContent(Language::Instance->TextAt({"HandBook", "TipsDesc"}),
                                         Language::Instance->TextAt({"HandBook", "TipsTitle"}));
}

void HandBookCardUpView::OnClickUpgrade() {
  const HandBookData* model = HandBookData::Instance;
  if (!model || !model->getCardData()) return;
  HandBookCtrl::CSHandBookUpgradeReq(model->getCardData()->type, model->getCardData()->cardIndex);
}

void HandBookCardUpView::Draw() {
  const HandBookData* model = HandBookData::Instance;
  if (!model || !model->getCardData() || !attr_list_) return;
  // Copied, so the whole drawing works from one state of the card.
  const HandBookCardInfo card = *model->getCardData();
  // 1. The card.
  UpImage(GetWidget("img_hand_up_cardbg"), ResPath::GetHandBook("img_cardbg_" + std::to_string(card.quality)));
  UpImage(GetWidget("img_hand_up_card"), ResPath::GetHandBook("img_card_" + std::to_string(card.cardId)));
  UpRich(GetWidget("rich_hand_up_level"), "Lv." + std::to_string(card.level), kFontSize, COLOR3B.OLIVE, true);
  UpRich(GetWidget("rich_hand_up_name"), card.name, kFontSize, COLOR3B.OLIVE, true);
  // 2. The stars.
  const std::array<std::string, kStars> stars = StarsOf(card.level);
  for (size_t i = 0; i < stars_.size() && i < stars.size(); ++i) {
    Node* star = stars_[i].get();
    UpShow(star, !stars[i].empty());
    if (!stars[i].empty()) UpImage(star, ResPath::GetHandBook(stars[i]));
  }
  // 3. The attributes and the next level's gain.
  const AttrShowList now = HandBookData::GetAttrShow(model->GetCardShowAttr(card.type, card.cardIndex, card.level));
  const AttrShowList gain = HandBookData::GetAttrShow(model->GetNextCardShowAttr(card.type, card.cardIndex, card.level));
  std::vector<ViewValue> rows;
  // Attributes and gains are paired by index. With 4 attributes and 2 gains, rows 3 and 4 have no
  // next value.
  for (size_t i = 0; i < now.size(); ++i) {
    HandBookAttrLine line{now[i], std::nullopt};
    if (i < gain.size()) line.next = gain[i];
    rows.push_back(ViewValue::Object(std::move(line)));
  }
  attr_list_->SetDataList(std::move(rows));
  // 4. The bonuses.
  std::vector<ViewValue> adds;
  for (const HandBookAddRow& row : model->GetAddAttrShow(card.type, card.cardIndex, card.level))
    adds.push_back(ViewValue::Object(row));
  if (add_list_) add_list_->SetDataList(std::move(adds));
  // 5. The next level's cost, or the top-level image.
  const std::optional<HandBookCardInfo> next = model->GetCardCfg(card.type, card.cardIndex, card.level + 1);
  // A missing entry for level + 1 means the top level: the cost area gives way to the max image
  // and the cost slots below are left alone.
  UpShow(GetWidget("layout_hand_up_cost"), next.has_value());
  UpShow(GetWidget("img_hand_up_max"), !next.has_value());
  if (!next) return;
  Node* cost_area = GetWidget("layout_hand_up_cost");
  for (int k = 1; k <= kCostSlots; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    Node* text = GetWidget("rich_hand_up_cost_" + std::to_string(k));
    // Slots beyond the consume list are hidden and not destroyed, so a later level with more costs
    // can use them again. Entries past kCostSlots are not shown.
    if (i >= next->row.consume.size()) {
      if (cost_cells_[i]) cost_cells_[i]->SetVisible(false);
      UpShow(text, false);
      continue;
    }
    const ConsumeEntry& c = next->row.consume[i];
    // A cell is built the first time its slot has a cost and kept for later draws.
    if (!cost_cells_[i] && cost_area) {
      const Rect r = PlaceholderRect(("ph_hand_up_cost_" + std::to_string(k)).c_str(), Rect(0, 0, 80, 80));
      cost_cells_[i] = std::make_unique<BaseCell>();
      cost_cells_[i]->SetPosition(r.origin.x, r.origin.y);
      cost_cells_[i]->AddTo(cost_area, 10);
    }
    if (BaseCell* cell = cost_cells_[i].get()) {
      // A currency shows as the item that stands for it.
      const ItemConfigRecord* cfg = ItemData::Instance ? ItemData::Instance->GetItemConfig(c.id, c.type) : nullptr;
      AwardItemCell shown;
      shown.item_id = cfg ? cfg->id : c.id;
      // The held and needed amounts go into the rich text below, not into the cell.
      shown.num = 0;
      cell->SetData(shown);
      cell->SetVisible(true);
    }
    const int64_t held = HandBookData::HeldOf(c);
    // Exactly enough counts as enough: 5 held of 5 takes 0CFF00, 4 held of 5 takes FE1414. The
    // text shows the same pair, as in 4/5.
    const char* colour = held >= c.count ? "0CFF00" : "FE1414";
    UpShow(text, true);
    UpRich(text, "{wordcolor;" + std::string(colour) + ";" + std::to_string(held) + "/" + std::to_string(c.count) + "}",
           kCostFontSize, COLOR3B.WHITE, true);
  }
}

// Drops the lists, cells and star references that belong to the loaded page; a later LoadCallBack
// and Draw make them anew.
void HandBookCardUpView::ReleaseCallBack() {
  attr_list_.reset();
  add_list_.reset();
  for (auto& c : cost_cells_) c.reset();
  stars_.clear();
}
