// The official post window's seal tab: the seal groups, the chosen group's five slots with their
// fitting seals, power, summed attributes and suit, its fight state and the count of fighting
// groups; and the tab's rows (guan_wei_seal_rows.h).
#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_views.h"
#include "game/bag/equip_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/common_struct.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/guan_wei/guan_wei_data.h"
#include "game/guan_wei/guan_wei_seal_rows.h"
#include "game/guan_wei/guan_wei_view.h"
#include "game/other/other_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kSealRoot = "layout_guanyin";

Color3B GyColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// The cast covers both a missing widget and one that is not a rich text; either way nothing is
// drawn.
void GyRich(Node* node, const std::string& text, float size, C3b color, bool centred = false) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size, GyColor(color));
  if (centred) XUI::RichTextSetCenter(rich);
}

void GyShow(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

std::string GyText(const char* key) { return Language::Instance ? Language::Instance->Text("GuanWei", key) : ""; }

GuanWeiData* GyModel() { return GuanWeiData::Instance; }

// Wraps each item as an object of type T. A row reads it back with AsObject, which must name the
// same T, or the row gets null and draws nothing.
template <class T>
std::vector<ViewValue> GyRows(std::vector<T> items) {
  std::vector<ViewValue> out;
  out.reserve(items.size());
  for (T& i : items) out.push_back(ViewValue::Object(std::move(i)));
  return out;
}

}  // namespace

// ================================================================================ rows

namespace guan_wei {

Node* SealRowBase::Widget(const std::string& name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

// Label and value get a colour each: "Attack" and "120" give "{wordcolor;FFBE5C;Attack:}
// {wordcolor;FFF7D8;120}".
std::string SealAttrRowText(const std::string& type_str, const std::string& value_str) {
  return FormatText("{wordcolor;FFBE5C;%s:} {wordcolor;FFF7D8;%s}", type_str, value_str);
}

void GuanYinCellRender::CreateChild() {
  SealRowBase::CreateChild();
  // A render made while selected draws its highlight at once.
  if (IsSelect()) CreateSelectEffect();
}

// Builds the highlight once, sized to the row, and takes its visibility from the current
// selection. Later changes only toggle it in OnSelectChange. Before the row is created it does
// nothing, and CreateChild calls it again for a row already selected.
void GuanYinCellRender::CreateSelectEffect() {
  if (highlight_.get()) return;
  Node* v = GetView();
  if (!v || !IsCreated()) return;
  const Size s = v->getContentSize();
  auto img = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetGuanWei("guanyin_selecteddd"));
  if (!img) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  img->setContentSize(s);
  img->setAnchorPoint({0.5f, 0.5f});
  img->setVisible(IsSelect());
  highlight_ = NodeRef(v->addChild(std::move(img), kSelectZ));
}

void GuanYinCellRender::OnSelectChange(bool is_select) {
  if (Node* h = highlight_.get()) h->setVisible(is_select);
}

void GuanYinCellRender::OnFlush() {
  const GuanWeiGroupRow* row = data_.AsObject<GuanWeiGroupRow>();
  if (!row) return;
  if (auto* icon = dynamic_cast<ImageView*>(Widget("img_gy_icon"))) {
    icon->loadTexture(ResPath::GetGuanWei("guanyin_in00" + std::to_string(row->index)));
    icon->setScale(kIconScale);
  }
  GyRich(Widget("rich_gy_name"), FormatText("{wordcolor;ffdf3c;%s}", row->name), kFontSize, COLOR3B.WHITE);
  // The mark is hidden first, so a missing model, an absent list or an index out of range leaves
  // it off rather than showing the state of an earlier drawing.
  Node* red = Widget("img_gy_red");
  GyShow(red, false);
  const GuanWeiData* m = GyModel();
  if (!m) return;
  const auto& reds = m->getRedList();
  // Group indexes start at 1 and the vector at 0: group 3 reads entry 2. One positive value among
  // the group's slots is enough to show the mark.
  if (reds && row->index >= 1 && static_cast<size_t>(row->index) <= reds->size()) {
    const auto& five = (*reds)[static_cast<size_t>(row->index - 1)];
    GyShow(red, std::any_of(five.begin(), five.end(), [](int v) { return v > 0; }));
  }
}

void GuanYinTaoSuitRender::OnFlush() {
  const GuanWeiSuitAttr* rec = data_.AsObject<GuanWeiSuitAttr>();
  if (!rec) return;
  // The count is not part of the row's data: OnClickGYItem stores it in the controller before it
  // fills this list. Four fitting seals leave the icon grey, five light it.
  const bool active = GuanWeiCtrl::Instance && GuanWeiCtrl::Instance->isJihuo >= kSuitCount;
  if (auto* icon = dynamic_cast<ImageView*>(Widget("img_suit_icon"))) {
    icon->loadTexture(ResPath::GetXianjian("xj_skill_" + std::to_string(rec->index)));
    icon->setGray(!active);
  }
  // An active row writes a blank, which replaces the locked text a former drawing may have left.
  const std::string text = active ? " " : FormatText("{wordcolor;FFBE5C;%s}", GyText("jihuo"));
  GyRich(Widget("rich_suit_jihuo"), text, kFontSize, COLOR3B.COLOR_FFDF3C, true);
}

void TaoSuitRender::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  if (!row) return;
  GyRich(Widget("rich_suit_detail"), SealAttrRowText(row->type_str, row->value_str), kFontSize, COLOR3B.COLOR_FFDF3C);
}

void GuanYinAttrItemRender::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  if (!row) return;
  GyRich(Widget("rich_gy_attr"), SealAttrRowText(row->type_str, row->value_str), kFontSize, COLOR3B.COLOR_FFDF3C);
}

}  // namespace guan_wei

// ================================================================================ seal tab

Node* GuanWeiView::GyWidget(const std::string& name) const { return GetWidget(std::string(kSealRoot) + "." + name); }

// Slots count from 1. Before the page is built, and after its release, the vector is empty and
// every index gives null.
BaseCell* GuanWeiView::GetSealCell(int i) const {
  if (i < 1 || static_cast<size_t>(i) > seal_.cells.size()) return nullptr;
  return seal_.cells[static_cast<size_t>(i - 1)].get();
}

void GuanWeiView::InitGuanYinAll() {
  Node* page = GetWidget(kSealRoot);
  // The built flag is set only after the page is found, so a call without a page can be repeated,
  // while a second call on a built page adds no second set of widgets.
  if (!page || seal_.built) return;
  SealTab& t = seal_;
  t.built = true;
  // 1.
  curIndex = 1;
  suitLayoutVisible = false;
  // Places a list at its layout placeholder, or in a 100 by 100 box when there is none, with the
  // row layout if the layout has one. The caller owns the returned list; without a parent it is
  // created but attached to nothing.
  auto list = [&](const char* ph, const char* row, ScrollDirection dir, ListView::RenderFactory factory, float interval,
                  Node* parent) -> std::unique_ptr<ListView> {
    const Rect r = PlaceholderRect(ph, Rect(0, 0, 100, 100));
    const std::optional<LayoutRecord> item = ListItemRecord(row);
    auto l = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, dir, std::move(factory),
                              item ? &*item : nullptr);
    l->SetItemsInterval(interval);
    l->SetJumpDirection(ListView::Top);
    if (parent) l->AddTo(parent, kListZ);
    return l;
  };
  // 2. The groups, filled once.
  t.group_list = list("ph_gy_group_list", "ph_gy_group_cell", ScrollDirection::Vertical,
                      [] { return std::make_unique<guan_wei::GuanYinCellRender>(); }, kGroupInterval, page);
  // This callback is the way into the page's drawing: a player's choice and flushGuanYin's
  // SelectIndex both lead through it to OnClickGYItem.
  t.group_list->SetSelectCallBack([this](BaseRender*, int index) { OnClickGYItem(index); });
  if (GuanWeiData* m = GyModel()) t.group_list->SetDataList(GyRows(m->getLeftListData()));
  // 3. The power digits.
  t.power = std::make_unique<NumberBar>();
  t.power->SetRootPath(ResPath::GetGuanWei("guanyin_num"));
  t.power->SetGravity(0);
  t.power->SetSpace(kSealPowerSpace);
  // The node passes to the page, while the NumberBar stays in seal_.power so that later draws can
  // set its number.
  if (auto v = t.power->TakeView()) {
    const Rect r = PlaceholderRect("ph_gy_power", Rect(0, 0, 0, 0));
    v->setPosition(r.origin.x, r.origin.y);
    page->addChild(std::move(v), kListZ);
  }
  // 4. The summed attributes.
  t.attr_list = list("ph_gy_attr_list", "ph_gy_attr_cell", ScrollDirection::Vertical,
                     [] { return std::make_unique<guan_wei::GuanYinAttrItemRender>(); }, kSealAttrInterval, page);
  // 5. The five slots.
  for (int i = 1; i <= GuanWeiData::kGroupSize; ++i) {
    auto cell = std::make_unique<BaseCell>();
    cell->SetIndex(i);
    // The cell's own tips are off because a click has three outcomes here, chosen in
    // SelectGuanYinEquipCellHandler.
    cell->SetIsShowTips(false);
    cell->SetTipsFrom(EquipTip::FROM_GUANYIN);
    cell->SetSkinStyle({.bg = ResPath::GetGuanWei("guanyin_kuangjiaa")});
    const Rect r = PlaceholderRect(("ph_gy_cell_" + std::to_string(i)).c_str(), Rect(0, 0, 0, 0));
    cell->SetPosition(r.origin.x, r.origin.y);
    cell->SetClickCallBack([this, i](BaseRender*) { SelectGuanYinEquipCellHandler(i); });
    cell->AddTo(page, kListZ);
    if (Layout* v = cell->GetView()) {
      const Size s = v->getContentSize();
      auto add = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("btn_add"));
      add->setAnchorPoint({0.5f, 0.5f});
      // OnClickGYItem finds the plus sign by this name to show it on empty slots, so the two
      // strings must stay equal.
      add->setName("btn_add");
      v->addChild(std::move(add), 5);
    }
    // Cells and dots grow together: slot i has its cell and its dot at i - 1 in both vectors, and
    // OnClickGYItem indexes the dots on that basis.
    t.cells.push_back(std::move(cell));
    t.dots.emplace_back();
  }
  // 6. The suit detail layer above the other panels, hidden; a click beside its list hides it.
  Node* suit_layer = GyWidget("layout_suit");
  if (suit_layer) {
    suit_layer->setVisible(false);
    // The lists sit at 100, so 150 puts the layer above them.
    suit_layer->setLocalZOrder(kListZ + 50);
    // The mask starts at -2000 on both axes and is 4000 wide and high, reaching 2000 each way from
    // the layer's origin. Its order of -1 keeps it behind the layer's other children, so it does
    // not cover the detail list.
    auto mask = XUI::CreateLayout(-kMaskReach, -kMaskReach, 2 * kMaskReach, 2 * kMaskReach);
    mask->setName("layout_suit_mask");
    t.mask = NodeRef(suit_layer->addChild(std::move(mask), -1));
    XUI::AddClickEventListener(t.mask.get(), [this] { OnClickSuitVisible(); });
  }
  XUI::AddClickEventListener(GyWidget("btn_all_takeoff"), [this] { OnClickTakeOffAll(); }, true);
  // Both buttons share one handler, as reqFight works out from the group's state whether to start
  // or stop.
  XUI::AddClickEventListener(GyWidget("btn_fight"), [this] { reqFight(); }, true);
  XUI::AddClickEventListener(GyWidget("btn_cancel_fight"), [this] { reqFight(); }, true);
  XUI::AddClickEventListener(GyWidget("btn_top"), [this] { OnClickScrollBtn(1); }, true);
  XUI::AddClickEventListener(GyWidget("btn_down"), [this] { OnClickScrollBtn(2); }, true);
  XUI::AddClickEventListener(GyWidget("btn_gy_tip"), [this] { OpenTips(); }, true);
  // 7. The suit icons.
  t.suit_list = list("ph_gy_suit_list", "ph_gy_suit_icon", ScrollDirection::Horizontal,
                     [] { return std::make_unique<guan_wei::GuanYinTaoSuitRender>(); }, kSuitInterval, page);
  // Opens or closes the detail layer, then fills its list with the clicked attribute's rows. The
  // detail list is built after this callback is set, hence the check. A selection without a render
  // or a suit record changes nothing.
  t.suit_list->SetSelectCallBack([this](BaseRender* render, int) {
    const GuanWeiSuitAttr* rec = render ? render->GetData().AsObject<GuanWeiSuitAttr>() : nullptr;
    if (!rec) return;
    OnClickSuitVisible();
    if (seal_.suit_detail_list) seal_.suit_detail_list->SetDataList(GyRows(GuanWeiData::formatSuitAttr(*rec)));
    // An icon has no chosen state: the next click on it toggles the layer again.
    if (seal_.suit_list) seal_.suit_list->CancelSelect();
  });
  // 8. The suit detail list inside its layer.
  t.suit_detail_list = list("ph_suit_detail_list", "ph_suit_detail_cell", ScrollDirection::Vertical,
                            [] { return std::make_unique<guan_wei::TaoSuitRender>(); }, kSuitDetailInterval, suit_layer);
  // 9.
  flushGuanYin();
}

// Draws nothing itself: it selects the current group's row, and the list's callback fills the
// panels through OnClickGYItem. With an empty list the count is 0, so no row is selected.
void GuanWeiView::flushGuanYin() {
  if (seal_.group_list && curIndex >= 1 && curIndex <= seal_.group_list->GetCount()) seal_.group_list->SelectIndex(curIndex);
}

// Fills the page for one group: checks the lock, redraws the slots while collecting the worn
// seals, then derives power, suit, attributes and fight state from them and from the model. Both
// the lists and the buttons then work on curIndex.
void GuanWeiView::OnClickGYItem(std::optional<int> index) {
  GuanWeiData* m = GyModel();
  if (!index || !m) return;
  const int group = *index;
  // 2. A locked group: only the hint; the panels keep the group drawn before.
  if (m->getGuanWeiLevel() < m->getOpenGuanYinLevel(group)) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(FormatText(GyText("GuanWeiLv"), m->getOpenGuanYinLevel(group)));
    return;
  }
  // 3. The five slots.
  curIndex = group;
  int fitting = 0;
  std::vector<SiShengEquip> worn;
  for (int i = 1; i <= GuanWeiData::kGroupSize; ++i) {
    BaseCell* cell = GetSealCell(i);
    if (!cell) continue;
    // The model addresses seals by one slot number across groups, so the pair of group and
    // position is converted first.
    const int slot = GuanWeiData::GetGuanYinEquipIndexPos(group, i);
    const std::optional<SiShengEquip> seal = m->getEquipFromCaoWei(slot);
    const bool better = m->GetGuanYinBetterEquip(group, i);
    Node* stage = GyWidget("text_slot" + std::to_string(i));
    if (auto* lbl = dynamic_cast<Label*>(stage)) {
      // The text is set for each slot but hidden again below; only an empty slot shows it.
      const std::optional<int> jie = m->getJieByCaoWei(slot);
      lbl->setString(jie ? std::to_string(*jie) + "阶" : "");
    }
    GyShow(stage, false);
    Layout* v = cell->GetView();
    Node* add = v ? v->getChildByName("btn_add") : nullptr;
    GyShow(add, false);
    NodeRef& dot = seal_.dots[static_cast<size_t>(i - 1)];
    // The old dot is removed before a new one may be made; otherwise each redraw would stack
    // another effect on the cell, and a slot with no better seal left would keep its dot.
    if (dot) {
      CommonFunc::RemonveRemindEffect(dot.get());
      dot = NodeRef();
    }
    if (seal) {
      cell->SetData(*seal);
      worn.push_back(*seal);
      ++fitting;
    } else {
      cell->ClearData();
      GyShow(add, true);
      GyShow(stage, true);
    }
    // Independent of whether the slot is filled: a worn seal can have a better one in the bag, and
    // so can an empty slot.
    if (better && v) dot = NodeRef(CommonFunc::CreateRemindEffect(v, kSealDotZ, kSealDotX, kSealDotY));
  }
  // 4-7.
  if (GuanWeiCtrl::Instance) GuanWeiCtrl::Instance->isJihuo = fitting;
  // Power and attributes are computed from the seals collected above, so empty slots add nothing
  // to them.
  if (seal_.power) seal_.power->SetNumber(GuanWeiData::countCurPower(worn));
  // The suit rows read the controller's isJihuo while drawing, so the new count has to be stored
  // before this list gets its data; in the other order the icons could show the former group's
  // state.
  if (seal_.suit_list) seal_.suit_list->SetDataList(GyRows(m->getCurSuit(group)));
  if (seal_.attr_list) seal_.attr_list->SetDataList(GyRows(GuanWeiData::GetGuanYinAttrShow(group, worn)));
  // 8. The fight and stop buttons.
  const bool fighting = m->getCurFightState(group) == 1;
  GyShow(GyWidget("btn_fight"), !fighting);
  GyShow(GyWidget("btn_cancel_fight"), fighting);
  // 9. The fighting groups against the most that may fight.
  if (auto* lbl = dynamic_cast<Label*>(GyWidget("text_fight_num"))) {
    // Counts the flags equal to 1: flags 1, 0, 1 with a limit of 3 show "2/3".
    const auto& flags = m->getFightFlagState();
    const auto count = std::count(flags.begin(), flags.end(), 1);
    lbl->setString(std::to_string(count) + "/" + std::to_string(m->getMaxCanFight()));
  }
  // 10.
  if (auto* img = dynamic_cast<ImageView*>(GyWidget("img_gy_middle")))
    img->loadTexture(ResPath::GetGuanWei("guanyin_in00" + std::to_string(group)));
}

// A click does one of three things, tried in order: a filled slot opens the item's tip, an empty
// one with a better seal in the bag opens the bag, and otherwise the road view opens for that
// slot.
void GuanWeiView::SelectGuanYinEquipCellHandler(int i) {
  GuanWeiData* m = GyModel();
  BaseCell* cell = GetSealCell(i);
  if (!m || !cell) return;
  const int slot = GuanWeiData::GetGuanYinEquipIndexPos(curIndex, i);
  // An item id of 0 means the cell is empty. The test reads the cell, so it follows what was last
  // drawn.
  if (const int item_id = cell->GetCellItem().item_id; item_id != 0) {
    ItemRecord record;
    record.item_id = item_id;
    record.num = 1;
    if (ItemTipService::Instance) ItemTipService::Instance->OpenItem(ViewValue::Object(record), EquipTip::FROM_GUANYIN);
    return;
  }
  if (m->GetGuanYinBetterEquip(curIndex, i)) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Bag);
    return;
  }
  // The road is looked up by the slot number across groups, not by the position 1 to 5; without
  // the text table it is 0.
  const int road = Language::Instance ? static_cast<int>(Language::Instance->IntAt({"GuanWei", "RoadConfig", slot})) : 0;
  // The second argument is the slot counted from 1: the first seal slot gives 1, the one seven
  // places after it gives 8.
  if (OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(road, slot - EquipGuanWeiTypeIndex::itOfficialPost1Pos1 + 1);
}

void GuanWeiView::reqFight() {
  const GuanWeiData* m = GyModel();
  // Sends the opposite of the current state: 1 asks to stop, anything else asks to fight. Nothing
  // is redrawn here; the buttons change when the group is next drawn from the model.
  if (!m) return;
  // The server judges the count of fighting groups.
  GuanWeiCtrl::SendFightReq(curIndex, m->getCurFightState(curIndex) != 1);
}

void GuanWeiView::OnClickTakeOffAll() { GuanWeiCtrl::SendTakeOffAllEquipReq(curIndex); }

// 1 goes to the top and any other value to the bottom; the buttons pass 1 and 2.
void GuanWeiView::OnClickScrollBtn(int direction) {
  if (!seal_.group_list) return;
  if (direction == 1) seal_.group_list->JumpToTop();
  else seal_.group_list->JumpToBottom();
}

void GuanWeiView::OpenTips() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(GyText("TipsDesc"), GyText("TipsTitle"));
}

// Flips the flag and makes the layer follow it. The suit icons and the mask both call this, so the
// flag must match what is shown; for that reason build and release set it to false.
void GuanWeiView::OnClickSuitVisible() {
  suitLayoutVisible = !suitLayoutVisible;
  GyShow(GyWidget("layout_suit"), suitLayoutVisible);
}

// Drops what InitGuanYinAll made and puts the state back to its start. Clearing the built flag is
// what lets the next load build the page again; with it left set, the page would stay without
// lists and cells. The next opening starts at group 1 with the detail layer closed.
void GuanWeiView::releaseGunYin() {
  SealTab& t = seal_;
  t.group_list.reset();
  t.power.reset();
  t.attr_list.reset();
  t.suit_list.reset();
  t.suit_detail_list.reset();
  t.cells.clear();
  t.dots.clear();
  t.mask = NodeRef();
  t.built = false;
  suitLayoutVisible = false;
  curIndex = 1;
}
