// The boss card manual's suit tip and locked-card tip.
#include "game/boss_illustrated/boss_illustrated_tips.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "config/server/advance_monster_equip_table.h"
#include "game/boss_illustrated/boss_illustrated_view.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Fills two small pop-ups: one with a group's suit texts and attributes, the other with a single
// card's level, name, head and attributes. SetData stores what to show and asks for a flush,
// LoadCallBack builds the attribute lists, and OnFlush reads the shared BossIllustratedData and
// writes texts and rows. The computed tiers are not kept between flushes, so a flush starts again
// from the stored type and group, or from the stored card. ReleaseCallBack drops the lists but
// leaves that stored choice in place.
constexpr float kTipTextSize = 16;
constexpr float kTipLineGap = 4;
constexpr int kTipListZ = 20;

std::string TipText(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

template <class... A>
std::string SuitFormat(int type, const char* which, const A&... args) {
  return Language::Instance ? Language::Instance->FormatAt({"BossIllustrated", "SuitTips", type, "suit", which}, args...) : std::string();
}

// A group without a title of its own takes the text of entry 0. With no Language instance both
// lookups give an empty string.
std::string GroupName(int group) {
  std::string name = TipText({"BossIllustrated", "TitleName", group});
  return name.empty() ? TipText({"BossIllustrated", "TitleName", 0}) : name;
}

std::string QualityName(int quality) {
  std::string name = TipText({"BossIllustrated", "Quality", quality});
  return name.empty() ? TipText({"BossIllustrated", "Quality", 0}) : name;
}

// Gives null when the parent node is missing; ShowAttrs accepts that, so a layout without the node
// simply shows no rows. The 300 by 100 rect is the fallback handed to PlaceholderRect.
std::unique_ptr<ListView> TipAttrList(XuiBaseView& view, Node* parent, const char* ph, bool centred) {
  if (!parent) return nullptr;
  const Rect r = view.PlaceholderRect(ph, Rect(0, 0, 300, 100));
  std::optional<LayoutRecord> item = view.ListItemRecord("ph_tip_attr_cell");
  ListView::RenderFactory factory = [centred]() -> std::unique_ptr<BaseRender> {
    if (centred) return std::make_unique<AttrItemCenterTipsRender>();
    return std::make_unique<AttrItemTipsRender>();
  };
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical, factory,
                               item ? &*item : nullptr);
  list->SetItemsInterval(kTipLineGap);
  list->SetMargin(2);
  list->SetJumpDirection(ListView::Top);
  list->AddTo(parent, kTipListZ);
  return list;
}

void ShowAttrs(ListView* list, const AttrListF& attrs) {
  if (!list) return;
  std::vector<ViewValue> rows;
  for (AttrShowRow& row : RoleAttrFormat::FormatRoleAttrStr(attrs)) rows.push_back(ViewValue::Object(std::move(row)));
  list->SetDataList(std::move(rows));
  list->JumpToTop();
}

// A missing node and a node of another type end the same way, since dynamic_cast gives null for
// both, so callers can pass GetWidget's result straight in.
void SetRich(Node* node, const std::string& text) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kTipTextSize);
  XUI::RichTextSetCenter(rich);
}

}  // namespace

// ---- BossSuitTips ----

BossSuitTips::BossSuitTips() : XuiBaseView("BossSuitTips") {
  is_any_click_close = true;
  def_index = 1;
  config_tab = {{BossIllustratedView::kLayout, 6, {0}}};
}

// Virtual calls made during destruction stop at the class being destroyed, so DeleteMe has to run
// here if it is to reach this class's overrides, such as ReleaseCallBack.
BossSuitTips::~BossSuitTips() { DeleteMe(); }

// Both members are set before the flush because OnFlush takes its type and group from them and not
// from the flush parameters.
void BossSuitTips::SetData(int type_, int group_) {
  type = type_;
  group = group_;
  Flush();
}

// Both lists hang on the same node; if it is missing, both pointers stay null and the flush still
// writes the texts.
void BossSuitTips::LoadCallBack(int, int) {
  Node* layout = GetWidget("layout_attr_tip");
  cur_list_ = TipAttrList(*this, layout, "ph_cur_suit_attr", false);
  next_list_ = TipAttrList(*this, layout, "ph_next_suit_attr", false);
}

void BossSuitTips::ShowIndexCallBack(int) { Flush(); }

void BossSuitTips::OnFlush(const XuiFlushParam&, int) {
  const BossIllustratedData* d = BossIllustratedData::Instance;
  if (!d) return;
  const std::string name = GroupName(group);
  std::string reached, next;
  AttrListF reached_attr, next_attr;
  // Any type other than Quality takes the level branch, while the title below is looked up with
  // the type as given.
  if (type == Type::Quality) {
    const BossIllustratedData::QualitySuit q = d->GetGroupQualityAttr(group);
    reached = SuitFormat(2, "enough", name, QualityName(q.cur_quality), q.cur_count, q.cur_need);
    reached_attr = q.cur_attr;
    // An empty next_attr means there is no further tier to show, so the next text and its list
    // stay empty.
    if (!q.next_attr.empty()) {
      // The wording follows the count: 3 cards where 4 are needed picks "no_enough", 4 of 4 picks
      // "enough".
      next = SuitFormat(2, q.next_count < q.next_need ? "no_enough" : "enough", name, QualityName(q.next_quality), q.next_count, q.next_need);
      next_attr = q.next_attr;
    }
  } else {
    const BossIllustratedData::LevelSuit l = d->GetGroupLevelAttr(group);
    reached = SuitFormat(1, "enough", name, l.level_sum, l.cur_need);
    reached_attr = l.cur_attr;
    if (!l.next_attr.empty()) {
      next = SuitFormat(1, l.level_sum < l.next_need ? "no_enough" : "enough", name, l.level_sum, l.next_need);
      next_attr = l.next_attr;
    }
  }
  // No tier reached: the next tier takes the reached tier's place.
  if (reached_attr.empty()) {
    // This throws away the "enough" line formatted above for a tier that has no attributes. If the
    // next tier has none either, next is empty too and both texts end up blank.
    reached = next;
    reached_attr = next_attr;
    // Cleared so that the same tier is not shown a second time in the lower half.
    next.clear();
    next_attr.clear();
  }
  SetRich(GetWidget("rich_attr_title"), TipText({"BossIllustrated", "SuitTips", type, "title"}));
  SetRich(GetWidget("rich_attr_suit"), reached);
  SetRich(GetWidget("rich_next_attr_suit"), next);
  ShowAttrs(cur_list_.get(), reached_attr);
  ShowAttrs(next_list_.get(), next_attr);
}

void BossSuitTips::ReleaseCallBack() {
  cur_list_.reset();
  next_list_.reset();
}

// ---- BossDevourTips ----

BossDevourTips::BossDevourTips() : XuiBaseView("BossDevourTips") {
  is_any_click_close = true;
  def_index = 1;
  texture_path_list = {"res/xui/f_npc_dialog.png"};
  config_tab = {{BossIllustratedView::kLayout, 4, {0}}};
}

BossDevourTips::~BossDevourTips() { DeleteMe(); }

// Keeps its own copy of the card, so the tip goes on showing the level and item it was handed,
// even if the manual's record changes meanwhile.
void BossDevourTips::SetData(const BossIllustratedCard& card) {
  item_ = card;
  Flush();
}

void BossDevourTips::LoadCallBack(int, int) {
  attr_list_ = TipAttrList(*this, GetWidget("layout_boss_popup"), "ph_popup_attr", true);
  XUI::AddClickEventListener(GetWidget("btn_popup_close"), [this] { Close(); }, true);
  // Where the card is obtained: the view registered for the slot's open id (an id nobody
  // registered opens nothing), then the tip closes.
  XUI::AddClickEventListener(GetWidget("btn_upgrade"), [this] {
    const BossIllustratedData* d = BossIllustratedData::Instance;
    const BossManualSlotRow* slot = d && item_ ? d->GetIllustratedPosDataByID(item_->itemId) : nullptr;
    if (slot && ViewManager::Instance) {
      ViewValue value = ViewValue::EmptyTable();
      value.Set(std::string("selectIndex"), ViewValue(slot->selectIndex));
      ViewManager::Instance->OpenViewByViewId(slot->openId, "select_index", value);
    }
    // Runs even when no slot or view manager was found, so a click on the button closes the tip in
    // each case.
    Close();
  }, true);
}

void BossDevourTips::ShowIndexCallBack(int) { Flush(); }

void BossDevourTips::OnFlush(const XuiFlushParam&, int) {
  const BossIllustratedData* d = BossIllustratedData::Instance;
  // Until SetData has supplied a card there is nothing to draw, and the widgets are left as they
  // are.
  if (!item_ || !d) return;
  const BossIllustratedCard& card = *item_;
  // A card without a level counts as level 1, both in the label and in the attribute lookup below.
  const int level = card.nLevel.value_or(1);
  if (auto* l = dynamic_cast<Label*>(GetWidget("txt_level"))) l->setString(std::to_string(level));
  SetRich(GetWidget("rich_name"), ItemData::Instance ? ItemData::Instance->GetItemName(card.itemId) : std::string());
  // The head rows name their monster; its head image carries the monster's number. A boss
  // without a row keeps the image it has.
  const AdvanceMonsterEquipRow* row = MainuiData::Instance ? MainuiData::Instance->GetMonsterHeadCfg(card.bossId) : nullptr;
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_ui")); img && row)
    img->loadTexture(ResPath::GetRoleHead("boss_" + std::to_string(row->id)));
  ShowAttrs(attr_list_.get(), d->GetCurAttr(card.Group, level, card.itemId));
}

// item_ is kept, so a tip loaded again can be filled from the same card.
void BossDevourTips::ReleaseCallBack() { attr_list_.reset(); }
