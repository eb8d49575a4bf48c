// The military window's command-token tab: the four tokens, the selected token's current and
// next attributes and the materials of its next level, the activate or upgrade button, and the
// suit title the four levels lead to with its level and attributes.
//
// The button asks whatever the materials and also at the top level: the server decides.
#include <string>
#include <utility>
#include <vector>

#include "base/log.h"
#include "config/server/military_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common/role_attr_format.h"
#include "game/common/title_display.h"
#include "game/military/military_ctrl.h"
#include "game/military/military_renders.h"
#include "game/military/military_view.h"
#include "game/tips/role_equi_tips_view.h"
#include "game/title/title_data.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Builds the command-token page and redraws it around one selected token. JunLingInit creates the
// title, the cells and the suit digits but draws no data; JunLingOnFlush hands the entries to the
// cells and then picks token 1 or redraws the current choice. Both a pick and a plain flush end in
// FlushJunLing, which reads jun_ling_.select and fills the texts, the button and the suit part.
// JunLingDelete drops the selection with the widgets, so the first flush after a rebuild picks
// token 1 again.
constexpr const char* kJlRoot = "layout_military_jun_ling";
constexpr const char* kMet = "00FF00";
constexpr const char* kShort = "FF0000";
constexpr const char* kNextValueColour = "00FF00";
constexpr float kAttrFont = 18, kSmallFont = 16;
constexpr float kSuitScale = 1.2f;
constexpr float kSuitDigitSpace = -7;
constexpr float kNumberBelowLabel = 8;
constexpr int kCellZ = 10;

// Centred once in JunLingInit, before any text arrives; SetRich centres again after each parse.
const char* const kCentredTexts[] = {"rich_jl_consume", "rich_jl_cur_attr", "rich_jl_next_attr", "rich_jl_max",
                                     "rich_jl_title_attr"};

// The size is a parameter because the cost line shrinks when it has to name two materials.
void SetRich(Node* node, const std::string& text, float size) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, size);
    XUI::RichTextSetCenter(rich);
  }
}

// The records of the role's profession, as the attribute text draws them.
AttrListF ForRole(const AttrList& list) {
  // The profession is looked up once and records meant for another one are dropped, so the result
  // can be shorter than the input or empty.
  const int job = static_cast<int>(RoleAttrFormat::RoleProf());
  AttrListF out;
  for (const AttrEntry& a : list)
    if (a.IsForJob(job)) out.push_back({a.type, static_cast<double>(a.value), a.job});
  return out;
}

// Counts as 0 without the bag model, which makes a material with a positive count show as short.
int64_t Held(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

}  // namespace

MilitaryView::JunLingTab::JunLingTab() = default;
MilitaryView::JunLingTab::~JunLingTab() = default;

// Tokens count from 1, so token 4 reads index 3. Null for a token out of range is accepted by
// OnSelectCellCallBack, which then does nothing.
JunLingItemRender* MilitaryView::GetJunLingCell(int token) const {
  return token >= 1 && token <= static_cast<int>(jun_ling_.cells.size()) ? jun_ling_.cells[static_cast<size_t>(token - 1)].get()
                                                                           : nullptr;
}

// The title, the cells and the digits each have their own guard, so a repeated call keeps the ones
// already built.
void MilitaryView::JunLingInit() {
  JunLingTab& t = jun_ling_;
  Node* page = GetWidget(kJlRoot);
  if (!page) {
    ErrorLog("[MilitaryView] the command-token tab's layout is missing");
    return;
  }
  // 1. and 2.
  for (const char* name : kCentredTexts)
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(GetWidget("btn_jl_handle"), [this] { OnClickJunLingHandler(); });
  // 3. The title, the four cells on their places with the first cell's layout, the suit level.
  if (!t.title) {
    const Rect at = PlaceholderRect("ph_jl_title", Rect(700, 230, 180, 48));
    // The title is placed by its centre: the fallback rectangle of 180 by 48 at 700, 230 puts it
    // at 790, 254.
    t.title = std::make_unique<Title>(page, at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2, kCellZ);
    if (Node* v = t.title->GetView()) v->setScale(kSuitScale);
  }
  if (t.cells.empty()) {
    const std::optional<LayoutRecord> item = ListItemRecord("ph_jun_ling_1");
    for (int k = 1; k <= kJunLingTokens; ++k) {
      auto cell = std::make_unique<JunLingItemRender>();
      if (item) cell->SetUiConfig(*item);
      cell->SetIsUseStepCalc(false);
      // Without placeholders the cells stand 180 apart, at x 40, 220, 400 and 580.
      const Rect at = PlaceholderRect(("ph_jun_ling_" + std::to_string(k)).c_str(), Rect(40.f + 180.f * (k - 1), 280, 160, 180));
      cell->SetPosition(at.origin.x, at.origin.y);
      // The index is the token number that OnSelectCellCallBack reads back, so it has to start at
      // 1.
      cell->SetIndex(k);
      cell->AddTo(page, kCellZ);
      cell->SetClickCallBack([this](BaseRender* r) { OnSelectCellCallBack(dynamic_cast<JunLingItemRender*>(r)); });
      t.cells.push_back(std::move(cell));
    }
  }
  if (!t.num3) {
    t.num3 = std::make_unique<NumberBar>();
    t.num3->SetRootPath(ResPath::GetFUINumberRoot() + "discount_recharge_");
    t.num3->SetGravity(0);
    t.num3->SetSpace(kSuitDigitSpace);
    // The page takes the digits' view while num3 keeps the NumberBar that FlushJunLing later sets
    // the number on.
    Node* bar = page->addChild(t.num3->TakeView(), kCellZ);
    bar->setScale(kSuitScale);
    if (Node* label = GetWidget("img_jl_title_label"))
      bar->setPosition(label->getPositionX(), label->getPositionY() - kNumberBelowLabel - label->getContentSize().height);
  }
}

// Ignores the flush keys and redraws on every call. The automatic pick passes is_auto, so opening
// the tab does not pop up a tip, and it already runs FlushJunLing itself.
void MilitaryView::JunLingOnFlush(const XuiFlushParam& /*param_t*/) {
  JunLingTab& t = jun_ling_;
  if (t.cells.empty()) return;
  // 1. A cell without a record keeps what it showed.
  const std::vector<MilitaryJunLingEntry> none;
  const auto& list = MilitaryData::Instance ? MilitaryData::Instance->GetJunLIngDataList() : none;
  for (size_t k = 0; k < t.cells.size() && k < list.size(); ++k) t.cells[k]->SetData(ViewValue::Object(list[k]));
  // 2.
  if (!t.select) OnSelectCellCallBack(GetJunLingCell(1), true);
  else FlushJunLing();
}

void MilitaryView::OnSelectCellCallBack(JunLingItemRender* cell, bool is_auto) {
  JunLingTab& t = jun_ling_;
  if (!cell) return;
  const int token = cell->GetIndex();
  // 1. and 2.
  for (const auto& c : t.cells) c->SetSelect(c.get() == cell);
  // Has to be taken before select changes, because the tip test below compares the two. The first
  // pick has no earlier selection and counts token 1 as the previous one, so the value is set
  // whenever it is dereferenced.
  t.previous = t.select.value_or(1);
  t.select = token;
  // 3.
  if (!is_auto) {
    const int level = MilitaryData::Instance ? MilitaryData::Instance->GetJunLingLevel(token) : 0;
    const MilitaryJunLingEntry* e = cell->GetEntry();
    // A token at level 0 shows the explaining tip on every click. An activated one shows its item
    // just when it was already selected: going from token 2 to 3 only switches, and a second click
    // on 3 opens the item.
    if (level == 0) {
      RoleEquiTipsView::SetTipContent(kJunLingTipContent);
    } else if (*t.previous == token && e && ItemTipService::Instance) {
      ItemTipService::Instance->OpenItem(ViewValue::Map({{"item_id", e->item_id}, {"num", 1}}), EquipTip::FROM_JUN_LING);
    }
  }
  // 4.
  FlushJunLing();
}

// Does nothing before a token is selected. A missing model reads as level 0, so the page then
// shows the activate image.
void MilitaryView::FlushJunLing() {
  JunLingTab& t = jun_ling_;
  if (!t.select || !Language::Instance) return;
  const int token = *t.select;
  const int level = MilitaryData::Instance ? MilitaryData::Instance->GetJunLingLevel(token) : 0;
  // 1.
  if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_jl_handle")))
    btn->loadTextures(ResPath::GetFButtonImg(level == 0 ? "ji_huo" : "wing_upgrade"));
  // 2. At level 0 level 1's list, every value 0.
  std::string now;
  if (const AttrList* cur = MilitaryData::GetJunLIngAttrCfg(token, level)) now = RoleAttrFormat::FormatAttrContent(ForRole(*cur));
  else if (const AttrList* first = MilitaryData::GetJunLIngAttrCfg(token, 1))
    now = RoleAttrFormat::FormatAttrContent(RoleAttrFormat::SetZeroAttrList(ForRole(*first)));
  SetRich(GetWidget("rich_jl_cur_attr"), now, kAttrFont);
  // 3.
  const AttrList* next = MilitaryData::GetJunLIngAttrCfg(token, level + 1);
  AttrStrColors green = RoleAttrFormat::DefaultAttrStrColors();
  green.value_str_color = kNextValueColour;
  SetRich(GetWidget("rich_jl_next_attr"), next ? RoleAttrFormat::FormatAttrContent(ForRole(*next), green) : "", kAttrFont);
  SetRich(GetWidget("rich_jl_max"), next ? "" : Language::Instance->Text("Circle", "MaxLv"), kAttrFont);
  // 4. and 5. Two rows are written; every row counts for the highlight.
  const MilitaryMaterialList* cost = MilitaryData::GetJunLIngConsume(token, level + 1);
  std::string cost_text;
  // Starts true just when a cost list exists, and one short material turns it off for good. With 5
  // of 5 and 3 of 4 held, the first is drawn in kMet, the second in kShort, and the button gets no
  // effect.
  bool all_held = cost != nullptr;
  if (cost) {
    std::vector<std::pair<const MilitaryMaterial*, int64_t>> rows;
    for (const MilitaryMaterial& m : *cost) {
      const int64_t held = Held(m.id);
      all_held = all_held && held >= m.count;
      // Stores a pointer into the cost list rather than a copy, so rows must not outlive that
      // list.
      rows.emplace_back(&m, held);
    }
    auto colour = [](const std::pair<const MilitaryMaterial*, int64_t>& r) { return r.second < r.first->count ? kShort : kMet; };
    if (rows.size() == 1) {
      cost_text = Language::Instance->Format("Military", "JunLingConsume", rows[0].first->id, colour(rows[0]), rows[0].second,
                                             rows[0].first->count);
    } else if (rows.size() >= 2) {
      cost_text = Language::Instance->Format("Military", "JunLingConsume2", rows[0].first->id, colour(rows[0]), rows[0].second,
                                             rows[0].first->count, rows[1].first->id, colour(rows[1]), rows[1].second,
                                             rows[1].first->count);
    }
  }
  SetRich(GetWidget("rich_jl_consume"), cost_text, cost && cost->size() >= 2 ? kSmallFont : kAttrFont);
  // The effect is the button's only reaction to the materials; it is not disabled when they are
  // short.
  XUI::SetButtonEffect(GetWidget("btn_jl_handle"), cost && all_held);
  // 6.
  const auto [title_id, suit_level] = MilitaryData::Instance ? MilitaryData::Instance->GetJunLIngTitleId() : std::pair<int, int>{0, 0};
  if (t.title) t.title->SetTitleId(title_id);
  if (t.num3) {
    t.num3->SetNumber(suit_level);
    // The digits and their label are shown and hidden by the same test, so neither stands alone at
    // suit level 0.
    if (Node* v = t.num3->GetView()) v->setVisible(suit_level > 0);
  }
  if (Node* label = GetWidget("img_jl_title_label")) label->setVisible(suit_level > 0);
  SetRich(GetWidget("rich_jl_title_attr"), RoleAttrFormat::FormatAttrContent(ForRole(TitleData::GetOneTitleAttr(title_id).first)),
          kSmallFont);
}

// Without a selection nothing is sent.
void MilitaryView::OnClickJunLingHandler() {
  if (jun_ling_.select) MilitaryCtrl::SendCSJunLingReq(1, *jun_ling_.select);
}

// Besides freeing the widgets this clears select and previous, which is what makes JunLingOnFlush
// choose a token again.
void MilitaryView::JunLingDelete() {
  JunLingTab& t = jun_ling_;
  t.cells.clear();
  t.title.reset();
  t.num3.reset();
  t.select.reset();
  t.previous.reset();
}
