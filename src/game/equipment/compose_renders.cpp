/*
 * Turns the recipe tree into accordion rows and a chosen recipe into a panel of demand slots, a
 * product cell and compose buttons. A chosen recipe row reports itself to its host;
 * ShowComposePanel takes a row's data, expands the recipe through ComposeDemandList and hands one
 * demand to each slot. The slots count what the player owns and flush themselves when the bag or
 * the coins change. Remind flags travel the other way, from recipe rows up through their parent
 * rows. The buttons' requests leave through SendCompose.
 */
#include "game/equipment/compose_renders.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/format.h"
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/event_types.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kComposeTabs = 12;

// What a cell shows of a demand or product: an item by id, count and bind.
struct ComposeCellItem {
  int id = 0;
  int64_t count = 0;
  int bind = 0;
};

// Gives two lower-case digits per channel without a leading mark, so 255, 223, 60 becomes
// "ffdf3c"; six digits and the terminator fit the buffer.
std::string Hex(C3b c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

Color3B Rgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

// A null node or one that is not rich text is skipped, so callers can pass the result of Find
// unchecked. Centring is applied again after each parse.
void SetRich(Node* node, const std::string& text, float size, Color3B color = kWhite3B) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size, color);
  XUI::RichTextSetCenter(rich);
}

Node* Find(const XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

// Matches the whole name against the numbers 1 to 12: "EQCOMPOSE12" passes, while "EQCOMPOSE" and
// "EQCOMPOSE13" do not.
bool IsComposeRemind(const std::string& name) {
  if (!name.starts_with("EQCOMPOSE")) return false;
  for (int t = 1; t <= kComposeTabs; ++t)
    if (name == "EQCOMPOSE" + std::to_string(t)) return true;
  return false;
}

// Half of the space left over on each axis goes before the cell, so a placeholder 20 wider than
// the cell shifts it by 10. Without the placeholder the position is left alone, but the cell is
// still added to the parent.
void CentreCellOn(BaseCell& cell, const XuiPhList& phs, const char* ph, Node* parent, int z) {
  cell.SetUiConfig(LayoutRecord{});
  cell.SetContentSize(Size(BaseCell::kSize, BaseCell::kSize));
  if (auto it = phs.find(ph); it != phs.end()) {
    const Rect& r = it->second;
    cell.SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2, r.origin.y + (r.size.height - BaseCell::kSize) / 2);
  }
  cell.AddTo(parent, z);
}

}  // namespace

std::string ComposeColoredName(int item_id, const std::string& name) {
  // Without item data, an id or a config there is no colour to look up, and the plain name is
  // returned.
  if (!ItemData::Instance || !item_id || !ItemData::Config(item_id)) return name;
  const std::string color = Hex(ItemData::Instance->GetItemColor(item_id));
  return Language::Instance ? Language::Instance->Format("Equipment", "NameColor", color, name) : name;
}

// ---------------------------------------------------------------------------------- trees and demand lists

std::vector<AccordionNode> ComposeAccordionTree(const std::vector<ComposeNode>& tree) {
  std::vector<AccordionNode> out;
  out.reserve(tree.size());
  for (const ComposeNode& n : tree) {
    AccordionNode a;
    ComposeRowData row;
    row.node = n;
    // The row keeps the node's own fields but not its subtree, which would otherwise be copied
    // again at every level. The recursion below therefore reads the children from n, not from
    // row.node.
    row.node.child.clear();
    a.data = ViewValue::Object(std::move(row));
    a.child = ComposeAccordionTree(n.child);
    out.push_back(std::move(a));
  }
  return out;
}

std::vector<ComposeDemand> ComposeDemandList(const ComposeRowData& recipe_row) {
  std::vector<ComposeDemand> out;
  if (!recipe_row.node.recipe) return out;
  const ComposeRecipe& r = *recipe_row.node.recipe;
  const int32_t icon = recipe_row.node.groupShowIcon.value_or(0);
  // A present consume list wins over consumes even when it is empty, because the optional is
  // tested and not its size.
  const std::optional<ComposeEntryList>& consume = r.consume ? r.consume : r.consumes;
  // Both helpers dereference an optional, so they may be called only after that optional has been
  // checked.
  auto item_lvl = [&] { return ComposeDemandItemLvl{*r.itemLvl, icon, std::nullopt}; };
  auto equip_ids = [&] { return ComposeDemandEquipIds{*r.equipIdList, r.needEquipCount.value_or(0), icon, std::nullopt}; };
  // With a consume list, equipment ids and the level range come first and the entries follow: an
  // id list plus two entries fills three slots. Without one, a single demand is made, from the
  // first present of level range, id list and ghost equipment. The order decides which slot shows
  // what.
  if (consume) {
    if (r.equipIdList) out.emplace_back(equip_ids());
    if (r.itemLvl) out.emplace_back(item_lvl());
    for (const ComposeEntry& e : *consume) out.emplace_back(e);
  } else if (r.itemLvl) {
    out.emplace_back(item_lvl());
  } else if (r.equipIdList) {
    out.emplace_back(equip_ids());
  } else if (r.godDemConsumes) {
    out.emplace_back(ComposeDemandGodDem{*r.godDemConsumes, r.clientShowIcon.value_or(0)});
  }
  return out;
}

// ---------------------------------------------------------------------------------- counts

ComposeDemandCount CountComposeDemand(const ComposeDemand& entry) {
  ComposeDemandCount c;
  if (const auto* lvl = std::get_if<ComposeDemandItemLvl>(&entry)) {
    // The third number of the range is the count needed, so {80, 90, 3} asks for three pieces; a
    // shorter list asks for none.
    c.needed = lvl->itemLvl.size() >= 3 ? lvl->itemLvl[2] : 0;
    c.owned = EquipmentData::getEQCountByLevel(lvl->itemLvl);
    c.item_id = lvl->id;
    c.bind = lvl->bind.value_or(0);
  } else if (const auto* god = std::get_if<ComposeDemandGodDem>(&entry)) {
    c.needed = god->godDemConsumes.count;
    c.owned = EquipmentData::GetGhostEQCount(god->godDemConsumes);
    c.item_id = god->id;
    c.bind = god->godDemConsumes.bind.value_or(0);
  } else if (const auto* ids = std::get_if<ComposeDemandEquipIds>(&entry)) {
    c.needed = ids->needEquipCount;
    c.owned = EquipmentData::getEQCountByRange(ids->equipIdList);
    c.item_id = ids->id;
    c.bind = ids->bind.value_or(0);
  } else if (const auto* e = std::get_if<ComposeEntry>(&entry)) {
    c.needed = e->count;
    c.award_type = e->type;
    c.bind = e->bind.value_or(0);
    // An entry with id 0 names a currency or other award by its type. It is counted by type and
    // shown through the type's virtual item, and the money type also switches the slot to short
    // number forms.
    c.is_money = e->id == 0 && e->type == tagAwardType::qatMoney;
    if (ItemData::Instance)
      c.owned = e->id == 0 ? ItemData::Instance->GetItemNumInBagById(0, e->type) : ItemData::Instance->GetItemNumInBagById(e->id);
    c.item_id = e->id == 0 ? ItemData::GetVirtualItemId(e->type).value_or(0) : e->id;
  }
  // The worn copy of the shown item counts; a shown item without config adds nothing.
  const int shown = std::holds_alternative<ComposeEntry>(entry) ? std::get<ComposeEntry>(entry).id : c.item_id;
  c.owned += EquipmentData::GetEquipFromBodyToCompose(shown, c.award_type);
  return c;
}

bool ComposeDemandConcerns(const ComposeDemand& entry, std::optional<int> changed_item) {
  if (!changed_item) return true;  // the whole bag changed
  if (const auto* e = std::get_if<ComposeEntry>(&entry)) return changed_item && e->id == *changed_item;
  if (const auto* lvl = std::get_if<ComposeDemandItemLvl>(&entry)) {
    // An item without config has no level to place in the range.
    if (lvl->itemLvl.size() < 2 || !ItemData::Config(*changed_item)) return false;
    const int lo = lvl->itemLvl[0], hi = lvl->itemLvl[1];
    const ItemLevel need = ItemData::GetItemLevel(*changed_item);
    // Circles are held in the thousands of the bounds, so a range of 2000 to 4000 accepts circles
    // 2 to 4. An item with a circle is judged by that alone and its level is not looked at.
    if (need.circle > 0) return need.circle >= lo / 1000 && need.circle <= hi / 1000;
    return need.level >= lo && need.level <= hi;
  }
  if (const auto* ids = std::get_if<ComposeDemandEquipIds>(&entry))
    return changed_item && std::find(ids->equipIdList.begin(), ids->equipIdList.end(), *changed_item) != ids->equipIdList.end();
  return true;  // ghost equipment: every change
}

// ---------------------------------------------------------------------------------- rows

ComposeAccordionItemRender::ComposeAccordionItemRender(ComposeRowHost* host) : host_(host) {
  if (GlobalEventSystem::Instance)
    remind_bind_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { ComposeChangeRemind(name, num); }));
  if (EquipData::Instance) {
    // The instance is remembered with its handle so that the destructor can tell whether the same
    // object is still there to unsubscribe from.
    worn_owner_ = EquipData::Instance;
    worn_handle_ = worn_owner_->NotifyDataChangeCallBack([this](int, int64_t, int) { EquipmentDataChangeCallback(); });
  }
}

ComposeAccordionItemRender::~ComposeAccordionItemRender() {
  need_cell_.reset();
  remind_bind_ = ScopedEvent();
  // Unsubscribing happens only while the remembered object is still the current instance; after a
  // teardown or replacement the stored pointer is compared but not dereferenced.
  if (worn_owner_ && worn_owner_ == EquipData::Instance) worn_owner_->UnNotifyDataChangeCallBack(worn_handle_);
  temp_remind_.clear();
  cur_remind_ = 0;
}

void ComposeAccordionItemRender::CreateChild() {
  AccordionCustomItemRender::CreateChild();
  if (Node* name = Find(node_t_list, "rich_node")) XUI::RichTextSetCenter(dynamic_cast<RichText*>(name));
}

bool ComposeAccordionItemRender::IsRecipeRow() const {
  const ComposeRowData* d = RowData();
  return IsLastChild() || (d && d->isLast);
}

bool ComposeAccordionItemRender::ArrowShown() const {
  auto it = node_t_list.find("img_jian_tou");
  return it != node_t_list.end() && it->second && it->second->isVisible();
}

void ComposeAccordionItemRender::OnFlush() {
  const ComposeRowData* d = RowData();
  if (!d) {
    if (need_cell_) need_cell_->ClearData();
    return;
  }
  const bool page = host_ && host_->IsComposePage();
  if (page) {
    if (d->data_list_index > 0) SetListIndex(d->data_list_index);
    // On the compose page a leaf that is not a recipe, such as a group with nothing under it, is
    // hidden. Its remind is still updated before returning, so its parent's sum stays right.
    if (IsLastChild() && !d->isLast) {
      SetSelfHidden(true);
      UpdateRemind();
      return;
    }
    // Marking the row as last child sends it into the recipe branch below, whatever the accordion
    // had set.
    if (d->isLast) SetLastChild(true);
  }
  if (IsLastChild()) {
    // The cell is made on the first flush that needs it and reused later, so group rows carry
    // none.
    if (!need_cell_) {
      need_cell_ = std::make_unique<BaseCell>();
      need_cell_->SetIsShowTips(false);
      CentreCellOn(*need_cell_, ph_list, "ph_item_cell", GetView(), 5);
    }
    const ComposeEntry* product = d->node.recipe ? d->node.recipe->Product() : nullptr;
    if (product) need_cell_->SetData(ComposeCellItem{product->id, product->count, product->bind.value_or(0)});
    else need_cell_->ClearData();
    if (Node* arrow = Find(node_t_list, "img_jian_tou")) arrow->setVisible(false);
    SetRich(Find(node_t_list, "rich_node"), ComposeColoredName(d->node.id, d->node.name), kNameSizeLeaf);
  } else {
    WriteName(IsSelect());
  }
  UpdateRemind();
  ApplySelectStyle(IsSelect());
}

void ComposeAccordionItemRender::WriteName(bool selected) {
  const ComposeRowData* d = RowData();
  if (!d) return;
  const C3b c = selected ? COLOR3B.COLOR_FFDF3C : COLOR3B.COLOR_E4C1A0;
  SetRich(Find(node_t_list, "rich_node"), d->node.name, nLayer == 1 ? kNameSizeFirst : kNameSizeInner, Rgb(c));
}

void ComposeAccordionItemRender::UpdateRemind() {
  const ComposeRowData* d = RowData();
  if (!d || !IsRecipeRow()) return;
  Node* arrow = Find(node_t_list, "img_jian_tou");
  // The arrow starts hidden and comes back only when the recipe has a remind and its item beats
  // the worn one. This runs before the unchanged-flag exit below, since a change of worn equipment
  // can alter the arrow while the flag stays the same.
  if (arrow) arrow->setVisible(false);
  const int tab = host_ ? host_->CurComposeTab() : 0;
  const int flag = EquipmentData::Instance ? EquipmentData::Instance->GetComposeRemindNumByIndex(tab, GetListIndex()) : 0;
  if (arrow && flag > 0 && EquipData::Instance && d->node.id) {
    ItemRecord only_id;
    only_id.item_id = d->node.id;
    arrow->setVisible(EquipData::Instance->GetIsBetterEquip(only_id).better);
  }
  // An unchanged flag ends here, which spares the parents a new sum on every flush.
  if (flag == cur_remind_) return;
  SetRemind(flag > 0, GetWidth() - 40, GetHeight() - 17);
  if (auto* parent = dynamic_cast<ComposeAccordionItemRender*>(GetParent())) parent->ChildRemind(GetListIndex(), flag);
  cur_remind_ = flag;
}

void ComposeAccordionItemRender::ChildRemind(int child_id, int count) {
  // The child's last count is replaced, not added to. With children 1 and 2 both at 1 the sum is
  // 2; when child 1 reports 0 it drops to 1 and the mark stays. Siblings need distinct list
  // indexes, or they would overwrite each other.
  temp_remind_[child_id] = count;
  int sum = 0;
  for (const auto& [id, n] : temp_remind_) sum += n;
  SetRemind(sum > 0);
  if (auto* parent = dynamic_cast<ComposeAccordionItemRender*>(GetParent())) parent->ChildRemind(GetListIndex(), sum);
}

// The number in the event is ignored; UpdateRemind reads the flag for this row's own tab and
// index.
void ComposeAccordionItemRender::ComposeChangeRemind(const std::string& remind_name, int /*num*/) {
  if (IsComposeRemind(remind_name)) UpdateRemind();
}

void ComposeAccordionItemRender::ApplySelectStyle(bool selected) {
  Node* bg = Find(node_t_list, "img9_item");
  if (!bg) return;
  const std::string name = std::string(nLayer == 1 ? "btn_015" : "btn_016") + (selected ? "_select" : "_normal");
  if (auto* img = dynamic_cast<ImageView*>(bg)) {
    // The size is saved and put back because loading a texture can resize the image to the
    // picture's own size.
    const Size keep = img->getContentSize();
    img->loadTexture(ResPath::GetTabbarBtn(name));
    img->setContentSize(keep);
  }
  WriteName(selected);
}

void ComposeAccordionItemRender::CreateSelectEffect() {
  // Group rows get no mark; OnSelectChange finds it by name and copes with its absence.
  if (!IsRecipeRow()) return;
  Layout* v = GetView();
  if (!v) return;
  auto mark = XUI::CreateImageView(GetWidth() / 2 - 5, GetHeight() / 2, ResPath::GetFEquipment("hecheng_select"));
  mark->setAnchorPoint({0.5f, 0.5f});
  mark->setName("hecheng_select");
  v->addChild(std::move(mark), 99);
}

void ComposeAccordionItemRender::OnSelectChange(bool is_select) {
  if (Node* mark = GetView() ? GetView()->getChildByName("hecheng_select") : nullptr) mark->setVisible(is_select);
  ApplySelectStyle(is_select);
  // The host hears only of a recipe row being selected, not of deselection or of group rows
  // opening.
  if (is_select && IsRecipeRow() && host_ && host_->IsComposePage()) host_->OnComposeRowChosen(this);
}

// ---------------------------------------------------------------------------------- slots

ComposeDemandRender::ComposeDemandRender() = default;

ComposeDemandRender::~ComposeDemandRender() {
  need_cell_.reset();
  if (bag_owner_ && bag_owner_ == ItemData::Instance) bag_owner_->UnNotifyDataChangeCallBack(bag_handle_);
  if (role_owner_ && role_owner_ == RoleData::Instance) role_owner_->UnNotifyAttrChange(role_handle_);
}

void ComposeDemandRender::SetDemand(std::optional<ComposeDemand> entry) {
  // No entry becomes an empty value, which the flush shows as a locked slot with no item and no
  // number.
  SetData(entry ? ViewValue::Object(std::move(*entry)) : ViewValue());
}

void ComposeDemandRender::CreateChild() {
  BaseRender::CreateChild();
  need_cell_ = std::make_unique<BaseCell>();
  CentreCellOn(*need_cell_, ph_list, "ph_need_cell", GetView(), 10);
  // The lock of a slot without a demand lies on the slot's cell, not under it.
  if (Node* lock = Find(node_t_list, "img_lock")) lock->setLocalZOrder(11);
  // The owner checks keep a second CreateChild from subscribing twice, and a data object that does
  // not exist yet is simply skipped.
  if (!bag_owner_ && ItemData::Instance) {
    bag_owner_ = ItemData::Instance;
    bag_fn_ = std::make_shared<ItemData::ChangeFn>(
        [this](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          OnItemDataChangeCallback(type, id);
        });
    bag_handle_ = bag_owner_->NotifyDataChangeCallBack(bag_fn_);
  }
  if (!role_owner_ && RoleData::Instance) {
    role_owner_ = RoleData::Instance;
    role_handle_ = role_owner_->NotifyAttrChange([this](OBJ_ATTR key, int64_t, int64_t) { RoleDataChangeCallback(static_cast<int>(key)); });
  }
}

void ComposeDemandRender::OnFlush() {
  ++flushes_;
  Node* lock = Find(node_t_list, "img_lock");
  const ComposeDemand* entry = Demand();
  if (!entry) {
    if (need_cell_) need_cell_->ClearData();
    SetRich(Find(node_t_list, "rich_need_num"), "", kNumSize);
    if (lock) lock->setVisible(true);
    return;
  }
  const ComposeDemandCount c = CountComposeDemand(*entry);
  if (need_cell_) {
    // The count goes in as 0 because the owned and needed numbers are written in the text below. A
    // demand without an item to show clears the cell but still gets its numbers.
    if (c.item_id) need_cell_->SetData(ComposeCellItem{c.item_id, 0, c.bind});
    else need_cell_->ClearData();
  }
  const std::string owned = c.is_money ? CommonFunc::GetNumStr(c.owned, true) : std::to_string(c.owned);
  const std::string needed = c.is_money ? CommonFunc::GetNumStr(c.needed, true) : std::to_string(c.needed);
  std::string text;
  if (Language::Instance) {
    // The formats take counts; the short money forms go in as texts through the same places.
    const char* key = c.owned < c.needed ? "NeedMaterial4" : "NeedMaterial3";
    if (!c.is_money) {
      text = Language::Instance->Format("Equipment", key, std::string(), c.owned, c.needed);
    } else if (TextNode::Ptr n = Language::Instance->FindAt({"Equipment", key}); n && n->IsText()) {
      std::string tmpl = n->text();
      // Each %d becomes a %s of the same length, so the search can go on from the same place and
      // still ends: "%d/%d" turns into "%s/%s".
      for (size_t at = tmpl.find("%d"); at != std::string::npos; at = tmpl.find("%d", at)) tmpl.replace(at, 2, "%s");
      text = FormatText(tmpl, std::string(), owned, needed);
    }
  }
  SetRich(Find(node_t_list, "rich_need_num"), text, kNumSize);
  if (lock) lock->setVisible(false);
}

void ComposeDemandRender::OnItemDataChangeCallback(int /*change_type*/, std::optional<int> item_id) {
  const ComposeDemand* entry = Demand();
  if (entry && ComposeDemandConcerns(*entry, item_id)) Flush();
}

void ComposeDemandRender::RoleDataChangeCallback(int key) {
  // A coin change flushes any slot that has data, whatever kind of demand it holds.
  if (HasData() && key == static_cast<int>(OBJ_ATTR::ACTOR_COIN)) Flush();
}

// ---------------------------------------------------------------------------------- panel

void ShowComposePanel(const ComposePanelWidgets& w, const ComposeRowData* d, const float pos_x[3]) {
  // This points into the caller's row data, so it is valid only as long as d is. A null row or one
  // without a recipe empties the product, the name and the buttons.
  const ComposeRecipe* r = d && d->node.recipe ? &*d->node.recipe : nullptr;
  if (w.cell) {
    const ComposeEntry* product = r ? r->Product() : nullptr;
    if (product) w.cell->SetData(ComposeCellItem{product->id, product->count, product->bind.value_or(0)});
    else w.cell->ClearData();
  }
  const std::vector<ComposeDemand> demands = d ? ComposeDemandList(*d) : std::vector<ComposeDemand>{};
  // Slots past the end of the list are set to no demand, so nothing stays from the previous
  // recipe: three demands in five cells lock the last two. Demands beyond the cell count are not
  // shown.
  if (w.grid)
    for (int k = 0; k < w.grid->GetCellCount(); ++k)
      if (auto* slot = dynamic_cast<ComposeDemandRender*>(w.grid->GetCell(k)))
        slot->SetDemand(k < static_cast<int>(demands.size()) ? std::optional<ComposeDemand>(demands[static_cast<size_t>(k)])
                                                             : std::nullopt);
  SetRich(w.name, r ? ComposeColoredName(d->node.id, d->node.name) : std::string(), kComposeNameSize);
  auto place = [](Button* b, bool shown, float x, const char* image) {
    if (!b) return;
    b->setVisible(shown);
    if (!shown) return;
    b->setPositionX(x);
    if (auto* img = dynamic_cast<ImageView*>(b->getChildByName("btn_img"))) {
      const Size keep = img->getContentSize();
      img->loadTexture(ResPath::GetFButtonImg(image));
      img->setContentSize(keep);
    }
  };
  // A double recipe puts the all button at pos_x[0] and the single one at pos_x[2]; otherwise the
  // single button stands alone at pos_x[1].
  const bool two = r && r->isDouble.value_or(0) > 0;
  place(w.all, two, pos_x[0], "066");
  place(w.one, r != nullptr, two ? pos_x[2] : pos_x[1], "065");
}

void TurnComposeDividers(Node* divider_3, Node* divider_4) {
  for (Node* img : {divider_3, divider_4}) {
    if (!img) continue;
    // Moving by half the size makes up for the anchor going from the corner to the centre, so the
    // picture turns in place: 100 by 20 at (10, 30) moves to (60, 40). A second call would shift
    // it again, so this runs once per node.
    img->setPosition(img->getPosition() + Vec2(img->getContentSize().width / 2, img->getContentSize().height / 2));
    img->setAnchorPoint({0.5f, 0.5f});
    img->setRotation(180);
  }
}

void PrepareComposeButtons(Button* one, Button* all) {
  for (Button* b : {one, all}) {
    if (!b) continue;
    b->setPressedActionEnabled(true, 1.01f);
    b->setVisible(false);
    // The name doubles as the guard against a second picture and as the key by which
    // ShowComposePanel swaps the texture, keeping the size set here.
    if (b->getChildByName("btn_img")) continue;
    const Size s = b->getContentSize();
    auto img = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFButtonImg("065"));
    img->setAnchorPoint({0.5f, 0.5f});
    img->setContentSize(Size(s.width - 40, s.height - 20));
    img->setName("btn_img");
    b->addChild(std::move(img), 1);
  }
}

void SendCompose(const ComposeRowData& recipe, int count) {
  // Every request passes this check, so a zero from the keypad sends nothing.
  if (!recipe.node.recipe || count <= 0) return;
  EquipmentCtrl::SendCommonCompose(recipe.node.nType, recipe.node.suitIndex, recipe.node.recipe->posIndex, count);
}

void ComposeSeveral(const ComposeRowData& recipe, std::unique_ptr<NumKeypad>& pad) {
  if (!recipe.node.recipe) return;
  const ComposeRecipe& r = *recipe.node.recipe;
  if (r.isDouble.value_or(0) <= 0) return;
  const std::optional<ComposeEntryList>& list = r.consume ? r.consume : r.consumes;
  const int can = list ? EquipmentData::GetMinComposeCountByConsumesList(*list) : 0;
  // With at most one possible, a count of 0 or no list included, there is nothing to choose and a
  // single request goes out without the keypad.
  if (can <= 1) {
    SendCompose(recipe, 1);
    return;
  }
  if (!pad) pad = std::make_unique<NumKeypad>();
  // The recipe is captured by value because the keypad stays open after this call returns. The
  // callback is set each time, so a reused pad sends for the current recipe, and large input is
  // capped before it is narrowed to int.
  pad->SetOkCallBack([recipe](int64_t n) { SendCompose(recipe, static_cast<int>(std::min<int64_t>(n, INT32_MAX))); });
  pad->SetText(can);
  pad->SetMaxValue(can);
  pad->Open();
}
