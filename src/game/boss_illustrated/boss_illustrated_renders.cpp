// The renders the boss card manual's windows share: the group row, the slot card, the bag card
// and the three attribute rows.
#include <string>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/boss_illustrated/boss_illustrated_view.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "config/server/advance_monster_equip_table.h"
#include "game/mainui/mainui_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kTextSize = 16;
constexpr float kBagHighlight = 60;
constexpr float kRemindSize = 22;

// Gives null for a name the layout lacks. A dynamic_cast of null is null too, so the drawing code
// skips a widget that is absent or of another type with a single test.
Node* Named(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

Color4B Rgba(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }

// Formats a text of the manual's language section; the result is empty while there is no Language
// instance.
template <class... A>
std::string ManualFormat(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("BossIllustrated", key, args...) : std::string();
}

}  // namespace

// The manual's image folder.
std::string BossIllustratedImage(const std::string& name) { return "res/xui/f_bossillustrate/" + name + ".png"; }

// Draws a slot's quality frame, boss head, level and name into the widgets; the head stays as
// it is for a boss without a head row.
void DrawBossCard(const XuiNodeList& nodes, const BossIllustratedCard& card, int boss_id) {
  const bool locked = !card.nLevel && !card.nExp;
  if (auto* q = dynamic_cast<ImageView*>(Named(nodes, "img_quality"))) {
    // The frame image is chosen by quality, so a card of quality 3 loads img_quality_3.
    q->loadTexture(BossIllustratedImage("img_quality_" + std::to_string(BossIllustratedData::CardQuality(card.itemId))));
    // Set on each draw, locked or not, so a widget that was grey loses the grey once its slot is
    // activated.
    q->setGray(locked);
  }
  if (auto* head = dynamic_cast<ImageView*>(Named(nodes, "img_ui"))) {
    // The head rows name their monster; its head image carries the monster's number.
    const AdvanceMonsterEquipRow* row = MainuiData::Instance ? MainuiData::Instance->GetMonsterHeadCfg(boss_id) : nullptr;
    if (row) head->loadTexture(ResPath::GetRoleHead("boss_" + std::to_string(row->id)));
    head->setGray(locked);
  }
  if (Node* title = Named(nodes, "img_level_title")) title->setGray(locked);
  if (auto* level = dynamic_cast<Label*>(Named(nodes, "txt_level"))) {
    // A locked card has no level and is shown as level 1, in grey.
    level->setString(std::to_string(card.nLevel.value_or(1)));
    level->setTextColor(locked ? Rgba(COLOR3B.GRAY) : Rgba(COLOR3B.COLOR_FFF7D8));
  }
  if (auto* name = dynamic_cast<RichText*>(Named(nodes, "rich_name"))) {
    RichTextUtil::ParseRichText(name, ItemData::Instance ? ItemData::Instance->GetItemName(card.itemId) : std::string(), kTextSize);
    XUI::RichTextSetCenter(name);
  }
}

// ---- BossGroupRender ----

void BossGroupRender::OnFlush() {
  // The row's index is used directly as the group number, so the list has to place each group at
  // the index equal to its number.
  const int group = GetIndex();
  BossIllustratedData* d = BossIllustratedData::Instance;
  if (!d) return;
  // Holds total, activated and locked counts. The bar shows activated over total, so 3 of 8 gives
  // 37.5 percent; a group with no slots, as before the first info message, shows 0 and avoids a
  // division by zero.
  const std::array<int, 3> num = d->GetEachGroupNum(group);
  if (auto* bar = dynamic_cast<LoadingBar*>(Named(node_t_list, "pro_group_percent")))
    bar->setPercent(num[0] > 0 ? static_cast<float>(num[1]) / static_cast<float>(num[0]) * 100.0f : 0.0f);
  if (auto* text = dynamic_cast<Label*>(Named(node_t_list, "txt_percent_num")))
    text->setString(ManualFormat("PrePrecent", num[1], num[0]));
  if (auto* title = dynamic_cast<ImageView*>(Named(node_t_list, "img_head_icon")))
    title->loadTexture(BossIllustratedImage("img_boss_title_" + std::to_string(group)));
  // One marked slot anywhere in the group is enough to light the row's dot.
  if (Node* dot = Named(node_t_list, "remind_flag")) dot->setVisible(show_remind && !d->GetIsRemind(group).empty());
}

void BossGroupRender::CreateSelectEffect() {
  Layout* v = GetView();
  if (!v) return;
  auto img = Scale9Sprite::create(ResPath::GetFCommon("seclect_cell_3"));
  const Size s = v->getContentSize();
  img->setContentSize(s);
  // The highlight is placed by its centre.
  img->setPosition(s.width / 2, s.height / 2);
  img->setName("select_effect");
  // The view takes ownership here, so size, position and name have to be set before the move.
  v->addChild(std::move(img), 5);
}

// ---- BossIllustratedRender ----

void BossIllustratedRender::OnFlush() {
  // Without a card the widgets keep what they last showed. Without the data model the card is
  // still drawn, only its dot is hidden.
  const BossIllustratedCard* card = Card();
  BossIllustratedData* d = BossIllustratedData::Instance;
  if (!card) return;
  DrawBossCard(node_t_list, *card, card->bossId);
  if (Node* dot = Named(node_t_list, "remind_flag")) dot->setVisible(show_remind && d && d->GetIsRemind(card->Group, card->index));
}

// ---- SelectItemBagRender ----

SelectItemBagRender::SelectItemBagRender() { SetTipsFrom(EquipTip::FROM_BOSS_ILLUSTRATED); }

// Adds the red dot once, hidden; FlushCallBack then only switches its visibility for the item in
// the cell.
void SelectItemBagRender::CreateChild() {
  BaseCell::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto dot = ImageView::create(ResPath::GetFCommon("remind_bg_1"));
  dot->setContentSize(Size(kRemindSize, kRemindSize));
  const Size s = v->getContentSize();
  // Set in from the far corner by half the dot's size, so the dot stays inside the cell: a width
  // of 80 puts its centre at 69.
  dot->setPosition(s.width - kRemindSize / 2, s.height - kRemindSize / 2);
  dot->setVisible(false);
  remind_ = NodeRef(v->addChild(std::move(dot), 30));
}

void SelectItemBagRender::FlushCallBack() {
  const BossIllustratedData* d = BossIllustratedData::Instance;
  // The mark is kept per item id, so cells holding the same item show the same dot. An empty cell
  // has no positive id and hides it.
  if (Node* dot = remind_.get()) dot->setVisible(d && GetCellItem().item_id > 0 && d->GetIsShowRemindCell(GetCellItem().item_id));
}

void SelectItemBagRender::OnClick() {
  // The tip learns whether the card's slot is activated: its experience, or nothing while locked.
  const int item_id = GetCellItem().item_id;
  if (IsShowTips() && item_id > 0 && ItemTipService::Instance) {
    ViewValue param = ViewValue::EmptyTable();
    if (const BossIllustratedData* d = BossIllustratedData::Instance) {
      if (const BossManualSlotRow* slot = d->GetIllustratedPosDataByID(item_id)) {
        std::optional<BossIllustratedCard> rec = d->GetEachGroupConfing(slot->Group, slot->index);
        // Tests whether experience is present, not whether it is above zero, so an activated card
        // with 0 experience still passes the parameter and differs from a locked one.
        if (rec && rec->nExp) param.Set(std::string("nType"), ViewValue(*rec->nExp));
      }
    }
    ItemTipService::Instance->OpenItem(GetData(), GetTipsFrom(), param);
  }
  // Runs whether or not a tip was opened, so the base click handling also covers empty cells.
  BaseRender::OnClick();
}

void SelectItemBagRender::CreateSelectEffect() {
  Layout* v = GetView();
  if (!v) return;
  auto img = Scale9Sprite::create(ResPath::GetCommon("img9_120"));
  // A fixed square, unlike the group row's highlight, which takes the size of its view.
  img->setContentSize(Size(kBagHighlight, kBagHighlight));
  const Size s = v->getContentSize();
  // Placed by its centre: centred on the cell.
  img->setPosition(s.width / 2, s.height / 2);
  img->setName("select_effect");
  v->addChild(std::move(img), 5);
}

// ---- attribute rows ----

namespace {

// Accepts two kinds of row data: a plain AttrShowRow, drawn without the rise arrow, and a
// ShownAttr from GetAttrIsShow, which brings its own row and mark. Any other data leaves the
// widgets unchanged.
void DrawAttrRow(const XuiNodeList& nodes, const ViewValue& data, bool second_colour, bool centre) {
  const AttrShowRow* row = data.AsObject<AttrShowRow>();
  bool rise = false;
  if (const auto* shown = data.AsObject<BossIllustratedData::ShownAttr>()) {
    row = &shown->row;
    rise = shown->b_show;
  }
  if (!row) return;
  if (auto* rich = dynamic_cast<RichText*>(Named(nodes, "rich_attr_text"))) {
    RichTextUtil::ParseRichText(rich, ManualFormat(second_colour ? "Attr_Two" : "Attr", row->type_str, row->value_str), kTextSize);
    if (centre) XUI::RichTextSetCenter(rich);
  }
  // Set on each draw, so a row reused for a value that does not rise drops the earlier arrow.
  if (Node* up = Named(nodes, "img_up")) up->setVisible(rise);
}

}  // namespace

// Takes only a plain AttrShowRow and writes to rich_total_text; a ShownAttr would not be drawn by
// this render.
void AttrItemRender::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  if (!row) return;
  if (auto* rich = dynamic_cast<RichText*>(Named(node_t_list, "rich_total_text")))
    RichTextUtil::ParseRichText(rich, ManualFormat("Attr", row->type_str, row->value_str), kTextSize);
}

// Differs from the centred version below only in leaving the text's alignment alone;
// second_colour_ selects the Attr_Two text in both.
void AttrItemTipsRender::OnFlush() { DrawAttrRow(node_t_list, data_, second_colour_, false); }

void AttrItemCenterTipsRender::OnFlush() { DrawAttrRow(node_t_list, data_, second_colour_, true); }
