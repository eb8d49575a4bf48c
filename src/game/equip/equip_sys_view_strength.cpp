// The refinement window's strengthen tab: the group bar (a circle group only once the role has
// that circle), the group's position rows with their levels and dots, the selected position's
// two level numbers, attributes and costs, the strengthen button with its glow, the appearance
// toggle, the suit summary that opens the master popup, the requirement text and the group's
// model effect. The levels, costs and suit steps are the refinement model's.
//
// A group without position entries empties the details and the button sends nothing until a
// group with positions is shown, so no request mixes a new group with an old position.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/role/role_info_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kGroupBarSpace = 5;
constexpr float kPosRowGap = 7;
constexpr float kSysStrengthAttrRowGap = 5;
// Negative, so neighbouring digit pictures overlap slightly.
constexpr float kSysStrengthLevelDigitSpace = -5;
constexpr float kSuitFontSize = 14;
constexpr float kCondFontSize = 18;
constexpr double kSuitFillSeconds = 1.5;
constexpr double kModelFrameSeconds = 0.2;
constexpr int kSysStrengthScrollTopPlaces = 5;
// Numbers of the layout records from which RowLayout copies the position row and the attribute
// row.
constexpr int kRowLayout = 14, kAttrRowLayout = 15;

// Null until the controller and its data exist. The methods below fetch it afresh and return early
// or use defaults without it.
EquipSysData* Model() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }
// Reads the controller's group, which OnVertiTabChangeHandler sets together with the tab's own
// index. No controller, or a group of 0 or less, counts as group 1.
int CurrentGroup() { return EquipSysCtrl::Instance && EquipSysCtrl::Instance->curZhuang > 0 ? EquipSysCtrl::Instance->curZhuang : 1; }

template <class... A>
std::string EquipSysFormat(const char* key, const A&... args) {
  // Without the language table the text is empty, so labels go blank and no key is shown.
  return Language::Instance ? Language::Instance->Format("EquipSys", key, args...) : "";
}

void SetRich(Node* node, const std::string& text, float size, bool centre) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size);
  if (centre) XUI::RichTextSetCenter(rich);
}

// Whether the position's next level is paid for by the bag (never at the top level).
bool NextLevelAffordable(int group, int pos) {
  // A position without a cost list counts as not affordable, as does a missing model. Both the row
  // dots and the button's choice of place rest on this answer.
  EquipSysData* m = Model();
  const ConsumeList* costs = m ? m->getCurStrengthLvNeedConsumes(group, pos) : nullptr;
  return costs && EquipSysData::BagCovers(*costs);
}

// The position's name and empty-slot icon: from Language.EquipTypeName[type][pos] (or the type's
// single name); the first type's first name and slot 1's icon without an entry.
std::pair<std::string, int> PositionNameAndIcon(int item_type, int pos) {
  if (Language::Instance) {
    // Three steps. If the type's entry is itself a text, that name serves for all its positions.
    // Otherwise the entry of the position is used. If neither exists, name [1][1] comes back with
    // the icon of slot 1, so name and icon still match.
    if (TextNode::Ptr t = Language::Instance->FindAt({"EquipTypeName", item_type})) {
      if (t->IsText()) return {t->text(), EquipData::GetEquipBg(pos)};
      if (TextNode::Ptr n = Language::Instance->FindAt({"EquipTypeName", item_type, pos}); n && n->IsText())
        return {n->text(), EquipData::GetEquipBg(pos)};
    }
    return {Language::Instance->TextAt({"EquipTypeName", 1, 1}), EquipData::GetEquipBg(1)};
  }
  return {"", EquipData::GetEquipBg(1)};
}

// The strengthen tab's position row: the position's empty-slot picture (never the worn item),
// its name, its level and its dot. Drawing writes the dot into the window's flags.
class ItemCellRender : public BaseRender {
 public:
  // The view pointer is borrowed. The rows belong to a list that the view owns and drops in
  // ReleaseStrength.
  explicit ItemCellRender(EquipSysView* view) : view_(view) { SetSelectEffectImage(ResPath::GetStrengthPath("select_qh")); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* v = GetView();
    if (!v) return;
    cell_ = std::make_unique<BaseCell>();
    // The cell is just a picture of the position, so it must not open an item tip.
    cell_->SetIsShowTips(false);
    auto ph = ph_list.find("ph_cell");
    cell_->SetPosition(ph != ph_list.end() ? ph->second.origin.x : 0, ph != ph_list.end() ? ph->second.origin.y : 0);
    cell_->AddTo(v, 1);
  }
  void OnFlush() override {
    const RefinePos* p = data_.AsObject<RefinePos>();
    EquipSysData* m = Model();
    // Also covers rows drawn before the model exists: they keep their old look and write no flag.
    if (!p || !m) return;
    const int pos = EquipSysData::PositionOf(*p), group = CurrentGroup();
    const StrengthPosRecord* rec = m->getCurStrengthLv(group, pos);
    // A position without a record has not been strengthened yet and shows as level 0.
    const int level = rec ? rec->strengthen_level : 0;
    const auto [name, icon] = PositionNameAndIcon(p->type, pos);
    if (auto* t = dynamic_cast<Label*>(node_t_list["text_name"].get())) t->setString(name);
    if (cell_) {
      // Cleared first, so no item stays in a reused row, then given the slot picture. An icon of 0
      // or less gives an empty path.
      cell_->ClearData();
      cell_->SetCellBg(icon > 0 ? ResPath::GetItem(icon) : std::string());
    }
    if (auto* t = dynamic_cast<Label*>(node_t_list["text_strengthen_lv"].get())) {
      t->setString(EquipSysFormat("StrengthUp", level));
      const C4b c = COLOR4B.COLOR_00FF06;
      t->setTextColor(Color4B{c.r, c.g, c.b, c.a});
    }
    const bool dot = NextLevelAffordable(group, pos);
    if (Node* d = node_t_list["img_reddot"].get()) d->setVisible(dot);
    // Flags are indexed by the position's number, counting from 1, so index 0 stays unused. Number
    // 5 needs six flags, and the list grows before the write if it is shorter. OnClickStrengthBtn
    // reads these flags to pick a place.
    if (view_ && p->qianghuaId >= 1) {
      if (view_->curZhuang_RedList.size() <= static_cast<size_t>(p->qianghuaId))
        view_->curZhuang_RedList.resize(static_cast<size_t>(p->qianghuaId) + 1, false);
      view_->curZhuang_RedList[static_cast<size_t>(p->qianghuaId)] = dot;
    }
  }

 private:
  EquipSysView* view_;
  std::unique_ptr<BaseCell> cell_;
};

// A cost as the cost cells read it.
struct CostCell {
  int id = 0;
  int count = 0;
  int bind = 0;
};

// The two keys are what the attribute cells look up, so they must stay as the cells expect them.
ViewValue AttrRow(const AttrShowRow& r) { return ViewValue::Map({{"type_str", r.type_str}, {"value_str", r.value_str}}); }

}  // namespace

std::vector<ViewValue> EquipSysView::AttrPairRows(const AttrShowPairs& pairs) {
  std::vector<ViewValue> rows;
  for (const RefineAttrPair& a : pairs) {
    ViewValue v = ViewValue::Map({{"attr", AttrRow(a.attr)}});
    // The key is left out when there is no next value, so a cell can tell "no next level" from an
    // empty one. The demonizing tab builds its rows through this method as well.
    if (a.next_attr) v.Set(std::string("next_attr"), AttrRow(*a.next_attr));
    rows.push_back(std::move(v));
  }
  return rows;
}

LayoutRecord EquipSysView::RowLayout(int record, const XuiPhList& phs, const char* size_ph) {
  LayoutRecord row;
  const LayoutTablePtr table = UiLayoutTables::Get("equip_sys_ui_cfg");
  // Without the table or the record the row starts from defaults. Kind and size are set afterwards
  // in either case, the size just if the placeholder exists.
  if (const LayoutRecord* r = table ? table->Get(record) : nullptr) row = *r;
  row.kind = "layout";
  // The placeholder's size replaces the one in the record, since the record describes the whole
  // layout and not one row of it.
  if (auto it = phs.find(size_ph); it != phs.end()) {
    row.w = it->second.size.width;
    row.h = it->second.size.height;
  }
  return row;
}

// ---------------------------------------------------------------------------------- load

void EquipSysView::InitStrength() {
  RunStep("InitStrength");
  if (!suit_prog_)
    if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog_suit"))) {
      suit_prog_ = std::make_unique<ProgressBar>();
      suit_prog_->SetView(bar);
      // Set before any percentage, so that changes made later in FlushStrengthMaster use this
      // duration.
      suit_prog_->SetTotalTime(kSuitFillSeconds);
      suit_prog_->SetPercent(0);
    }
  // Both number bars are built together, so testing the first is enough. They stay null if the
  // level layout is missing.
  if (Node* level = GetWidget("layout_level"); level && !cur_lv_num_) {
    auto make = [&](const char* ph_name) {
      auto bar = std::make_unique<NumberBar>();
      bar->SetRootPath(ResPath::GetUINumber("strengthqh"));
      bar->SetGravity(1);
      bar->SetSpace(kSysStrengthLevelDigitSpace);
      // The view goes into the layout, while the bar object stays with the tab so that it can
      // change the digits.
      Node* v = level->addChild(bar->TakeView());
      if (auto ph = ph_list.find(ph_name); ph != ph_list.end() && v) v->setPosition(ph->second.origin);
      return bar;
    };
    cur_lv_num_ = make("ph_cur_level");
    next_lv_num_ = make("ph_next_level");
  }
  XUI::AddClickEventListener(GetWidget("btn_show_appearance"), [this] { OnClickToggle(); });
  XUI::AddClickEventListener(GetWidget("layout_master_suit"), [this] { OnShowStrengthMasterBtn(); });
}

void EquipSysView::initVertiTabbar() {
  Node* parent = GetWidget("layout_equip_sys");
  auto ph = ph_list.find("ph_equip_type_list");
  if (!verti_bar_ && parent && ph != ph_list.end()) {
    const size_t groups = Language::Instance ? Language::Instance->CountAt({"EquipSys", "EquipTypeGroup"}) : 0;
    std::vector<std::string> backgrounds;
    std::vector<std::pair<std::string, std::string>> images;
    // At least one group is built even when the language table lists none, so the bar is not left
    // without buttons. The pictures are numbered by group, but the background is group 1's for all
    // of them.
    for (size_t i = 1; i <= std::max<size_t>(groups, 1); ++i) {
      const std::string name = "zhuang_qh_" + std::to_string(i);
      images.emplace_back(ResPath::GetStrengthPath(name + "_normal"), ResPath::GetStrengthPath(name + "_select"));
      backgrounds.push_back(ResPath::GetStrengthPath("zhuang_qh_1_normal"));
    }
    verti_bar_ = std::make_unique<Tabbar>();
    // The bar starts at the placeholder's upper edge: origin y 100 and height 400 give 500.
    verti_bar_->CreateWithPathList(parent, ph->second.origin.x, ph->second.origin.y + ph->second.size.height,
                                   [this](int g) { OnVertiTabChangeHandler(g); }, backgrounds, true, images,
                                   Language::Instance ? Language::Instance->ListAt({"EquipSys", "EquipTypeGroup"}) : std::vector<std::string>{});
    verti_bar_->SetSpaceInterval(kGroupBarSpace);
  }
  verti_index = 1;
  if (verti_bar_) verti_bar_->ChangeToIndex(1);
  // Called directly so that the first group is loaded even when the bar could not be built.
  OnVertiTabChangeHandler(1);
}

// ---------------------------------------------------------------------------------- group

void EquipSysView::OnVertiTabChangeHandler(int group) {
  if (group >= RoleInfoView::TYPE::ZS2 && group <= RoleInfoView::TYPE::ZS4) {
    // Taken before the index changes, so the callback can put the bar back on the group that is
    // still shown.
    const int previous = verti_index;
    // Groups ZS2 to ZS4 ask for a circle equal to their distance from ZS1. If the check fails,
    // nothing below runs: group, rows and details stay as they were.
    if (!TipsCtrl::ShowCircleEquipLimitTips(group - RoleInfoView::TYPE::ZS1, [this, previous] {
          if (verti_bar_) verti_bar_->ChangeToIndex(previous);
        }))
      return;
  }
  verti_index = group;
  // The tab's index and the controller's group must change together and before the refresh. The
  // rows and OnClickItem read the controller's group, the refresh reads the index.
  if (EquipSysCtrl::Instance) EquipSysCtrl::Instance->curZhuang = group;
  Node* parent = GetWidget("layout_equip_sys");
  // The list is built at the first group change and reused for later groups, which just replace
  // its data.
  if (!pos_list_ && parent) {
    if (auto ph = ph_list.find("ph_equip_slot_list"); ph != ph_list.end()) {
      const LayoutRecord row = RowLayout(kRowLayout, ph_list, "ph_equip_slot_cell");
      const Rect r = ph->second;
      pos_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [this] { return std::make_unique<ItemCellRender>(this); }, &row);
      pos_list_->SetItemsInterval(kPosRowGap);
      pos_list_->SetJumpDirection(ListView::Top);
      pos_list_->SetSelectCallBack([this](BaseRender* r, int place) { OnClickItem(r, place); });
      pos_list_->AddTo(parent, 1);
    }
  }
  EquipSysData* m = Model();
  equiplist = m ? m->initCurZhuangEquiplist(group) : std::vector<RefinePos>{};
  // One more flag than positions, because places count from 1: 7 positions give 8 flags, with
  // index 0 unused. Starting from false removes the flags of the previous group.
  curZhuang_RedList.assign(equiplist.size() + 1, false);
  FlushZBStrengthView();
  if (Node* cond = GetWidget("rich_show_cond")) SetRich(cond, EquipSysFormat("bottomDes", m ? m->getCurDesLv(group) : 0), kCondFontSize, false);
  // Comes after the index has changed, since the model's effect is looked up by it.
  PlayModelEffect();
}

std::vector<ViewValue> EquipSysView::PositionRows() const {
  std::vector<ViewValue> rows;
  for (const RefinePos& p : equiplist) rows.push_back(ViewValue::Object(p));
  return rows;
}

void EquipSysView::FlushZBStrengthView() {
  EquipSysData* m = Model();
  if (!m) return;
  // Read again on each refresh, so the method also serves after a level has changed and not just
  // after a group change.
  equiplist = m->initCurZhuangEquiplist(verti_index);
  if (equiplist.empty()) {
    if (pos_list_) pos_list_->SetDataList({});
    // Clears the position that the button would send, so an empty group cannot reuse the last one.
    ClearPositionDetails();
  } else {
    // Every place's flag, also of rows the list has not drawn yet.
    curZhuang_RedList.assign(equiplist.size() + 1, false);
    // Numbers outside the flag list are passed over, so a position with an odd number cannot write
    // past its end.
    for (const RefinePos& p : equiplist)
      if (p.qianghuaId >= 1 && static_cast<size_t>(p.qianghuaId) < curZhuang_RedList.size())
        curZhuang_RedList[static_cast<size_t>(p.qianghuaId)] = NextLevelAffordable(verti_index, EquipSysData::PositionOf(p));
    // This fills the list that the next line reads, so the order matters. The first entry gives
    // the place to show, and with no entry it is place 1.
    m->CaculateCurRedList(verti_index, equiplist);
    const std::vector<StrengthRed>& cheapest = m->GetMinItemFromRedList();
    const int place = cheapest.empty() ? 1 : cheapest.front().qianghuaId;
    // The rows go in before the selection, because SelectPlace compares the place with the list's
    // count.
    if (pos_list_) pos_list_->SetDataList(PositionRows());
    SelectPlace(place);
    ScrollToPlace(place);
    // Skipped for a group without positions. The suit summary below is refreshed in both cases.
    ApplyToggleState();
  }
  FlushStrengthMaster();
}

void EquipSysView::SelectPlace(int place) {
  // With a list the selection goes through it, so the highlight moves and its select callback is
  // OnClickItem. Without one the details are filled directly. A place below 1 or past the end does
  // nothing.
  if (pos_list_ && place >= 1 && place <= pos_list_->GetCount()) pos_list_->SelectIndex(place);
  else if (place >= 1 && place <= static_cast<int>(equiplist.size())) OnClickItem(nullptr, place);
}

void EquipSysView::ScrollToPlace(int place) {
  if (!pos_list_) return;
  // Place 5 still leaves the list at its top, place 6 scrolls to itself.
  if (place <= kSysStrengthScrollTopPlaces) pos_list_->JumpToTop();
  else pos_list_->JumpToIndex(place);
}

void EquipSysView::ClearPositionDetails() {
  sel_item = 0;
  caowei = 0;
  curLv = 0;
  // OnClickStrengthBtn takes 0 as "nothing to send", so this is what stops a request for the old
  // position.
  filtCaowei = 0;
  if (cur_lv_num_) cur_lv_num_->SetText("");
  if (next_lv_num_) next_lv_num_->SetText("");
  for (const char* name : {"layout_equip_sys.img_1", "layout_equip_sys.img_next_plus"})
    if (Node* n = GetWidget(name)) n->setVisible(false);
  if (attr_list_) attr_list_->SetDataList({});
  if (consume_list_) consume_list_->SetDataList({});
  XUI::SetButtonEffect(GetWidget("btn_strengthen"), false);
}

// ---------------------------------------------------------------------------------- position

void EquipSysView::OnClickItem(BaseRender* /*row*/, int place) {
  EquipSysData* m = Model();
  // The place counts from 1. Without a model or with a place outside the list, the earlier
  // selection stays whole.
  if (!m || place < 1 || place > static_cast<int>(equiplist.size())) return;
  sel_item = place;
  const int pos = EquipSysData::PositionOf(equiplist[static_cast<size_t>(place - 1)]);
  const int group = CurrentGroup();
  const StrengthPosRecord* rec = m->getCurStrengthLv(group, pos);
  const int level = rec ? rec->strengthen_level : 0;
  caowei = pos;
  // The group is stored with the position, and the button sends this pair. Taking both here keeps
  // them from the same selection.
  curZhuang = group;
  curLv = level;
  // A position without a request number gets 0, and the button then stays silent.
  filtCaowei = m->filtCfg(group, pos).value_or(0);
  // Levels.
  const int top = m->GetBuWeiMaxLv(group, pos).value_or(0);
  // An unknown top counts as 0, so there is no next level. With a top of 10, level 9 shows 10 as
  // next, while level 10 hides the next number and both pictures.
  const bool has_next = level < top;
  if (cur_lv_num_) cur_lv_num_->SetNumber(level);
  if (next_lv_num_) {
    next_lv_num_->SetText(has_next ? std::to_string(level + 1) : "");
    if (Node* v = next_lv_num_->GetView()) v->setVisible(has_next);
  }
  for (const char* name : {"layout_equip_sys.img_1", "layout_equip_sys.img_next_plus"})
    if (Node* n = GetWidget(name)) n->setVisible(has_next);
  // Attributes.
  Node* parent = GetWidget("layout_equip_sys");
  // Built at the first selection and kept for the later ones. If the placeholder is missing, the
  // rest of the details still work.
  if (!attr_list_ && parent)
    if (auto ph = ph_list.find("ph_attr_list"); ph != ph_list.end()) {
      const LayoutRecord row = RowLayout(kAttrRowLayout, ph_list, "ph_attr_cell");
      const Rect r = ph->second;
      attr_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<AttrCellequipequip>(); }, &row);
      attr_list_->SetItemsInterval(kSysStrengthAttrRowGap);
      attr_list_->SetJumpDirection(ListView::Top);
      attr_list_->AddTo(parent, 1);
    }
  if (attr_list_) {
    // Rows carry the values now and, where there is a next level, the values then.
    attr_list_->SetDataList(AttrPairRows(m->GetStrengthAttrShow(group, pos, level)));
  }
  // Costs, placed by their count.
  Node* consume_parent = GetWidget("layout_equip_sys.layout_consume");
  auto cph = ph_list.find("ph_consume_list");
  if (!consume_list_ && consume_parent && cph != ph_list.end()) {
    LayoutRecord cell;
    cell.kind = "layout";
    // The standard cell size holds until the slot placeholder, if present, gives its own.
    cell.w = cell.h = BaseCell::kSize;
    if (auto it = ph_list.find("ph_slot"); it != ph_list.end()) {
      cell.w = it->second.size.width;
      cell.h = it->second.size.height;
    }
    const Rect r = cph->second;
    consume_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                     [] { return std::make_unique<CommonSmallCell>(); }, &cell);
    consume_list_->AddTo(consume_parent, 1);
    // Registered before the first costs are handed over below, so the cells can read id, count and
    // binding.
    BaseCell::RegisterItemType<CostCell>();
  }
  const auto [costs, levels] = m->GetConsumeShow(group, pos, level);
  (void)levels;
  std::vector<ViewValue> cells;
  // A missing cost row leaves the list empty, which clears the cells of the last position. A cost
  // without a binding entry counts as 0.
  if (costs)
    for (const ConsumeEntry& c : *costs) cells.push_back(ViewValue::Object(CostCell{c.id, c.count, c.bind.value_or(0)}));
  if (consume_list_ && cph != ph_list.end()) {
    const size_t n = cells.size();
    if (n >= 1 && n <= 3) {
      // Centred under the placeholder: n cells side by side.
      const float width = static_cast<float>(n) * consume_list_->GetItemSize().width;
      const Rect r = cph->second;
      // Half the free width goes to the left. Three cells of 80 in a row of 300 leave 60, so the
      // list starts 30 in. With no cells or more than three it is not moved.
      if (Node* v = consume_list_->GetView()) v->setPositionX(r.origin.x + (r.size.width - width) / 2);
    }
    // The count was read earlier because the move empties the local list.
    consume_list_->SetDataList(std::move(cells));
  }
  // The button.
  if (!strength_button_bound_)
    strength_button_bound_ = XUI::AddClickEventListener(GetWidget("btn_strengthen"), [this] { OnClickStrengthBtn(); });
  // The level test comes first, so costs shown at the top level do not light the button.
  XUI::SetButtonEffect(GetWidget("btn_strengthen"), has_next && costs && EquipSysData::BagCovers(*costs));
}

void EquipSysView::OnClickStrengthBtn() {
  // Both values are 0 or empty after ClearPositionDetails, so a group without positions ends here.
  if (equiplist.empty() || filtCaowei == 0) return;
  const size_t sel = static_cast<size_t>(sel_item);
  if (sel < curZhuang_RedList.size() && curZhuang_RedList[sel]) {
    EquipSysCtrl::sendCmd(curZhuang, filtCaowei);
    return;
  }
  // The selected position is not affordable, so the click moves to the first one that is and sends
  // nothing. A second click then strengthens it. With place 1 selected and flags set for 3 and 4,
  // place 3 is chosen.
  for (size_t place = 1; place < curZhuang_RedList.size(); ++place)
    if (curZhuang_RedList[place]) {
      SelectPlace(static_cast<int>(place));
      return;
    }
  // With no affordable position at all, the request goes out for the selected one.
  EquipSysCtrl::sendCmd(curZhuang, filtCaowei);
}

// Sends the group on show. The tick is not changed here: ApplyToggleState draws it from the role's
// attribute.
void EquipSysView::OnClickToggle() { EquipSysCtrl::sendType2Cmd(verti_index); }

void EquipSysView::OnShowStrengthMasterBtn() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::StrengthMaster);
}

// The toggle stands once the group's positions all reach the appearance level; its tick shows
// while the role wears the group's appearance.
void EquipSysView::ApplyToggleState() {
  EquipSysData* m = Model();
  const bool met = m && m->getCurZhuangAll_Jie(verti_index);
  if (Node* toggle = GetWidget("layout_toggle")) toggle->setVisible(met);
  const int64_t worn = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL) : 0;
  // The tick needs the group's level condition as well as a match, so it cannot show while the
  // toggle itself is hidden.
  if (Node* tick = GetWidget("img_click")) tick->setVisible(met && m && worn == m->getCurModelConfig(verti_index));
}

void EquipSysView::PlayModelEffect() {
  EquipSysData* m = Model();
  Node* parent = GetWidget("layout_equip_sys");
  if (!m || !parent) return;
  const int id = m->getCurModelId(verti_index);
  // One sprite is made and reused for all groups. It is centred on the placeholder, or left at its
  // default position without one.
  if (!model_effect_) {
    auto sprite = AnimateSprite::create();
    if (auto ph = ph_list.find("ph_model"); ph != ph_list.end())
      sprite->setPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
    model_effect_ = parent->addChild(std::move(sprite), 2);
  }
  auto* sprite = model_effect_.as<AnimateSprite>();
  // The same effect that is still running is left alone, so a refresh does not restart it. Another
  // id, or an effect that has stopped, starts anew.
  if (!sprite || (id == model_effect_id_ && sprite->IsPlaying())) return;
  model_effect_id_ = id;
  const AnimRes res = ResPath::GetEffectUiAnimPath(id);
  sprite->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, kModelFrameSeconds);
  // Counts real starts, since calls that leave the effect running return above.
  ++model_effect_plays_;
}

// ---------------------------------------------------------------------------------- suit

void EquipSysView::FlushStrengthMaster() {
  // Turned off before the early return, so a missing model leaves no old dot behind.
  if (Node* dot = GetWidget("img_master_red")) dot->setVisible(false);
  EquipSysData* m = Model();
  if (!m) return;
  const int g = verti_index;
  const std::optional<EquipSysData::NextSuit> next = m->GetNextActiveSuitLv(g);
  std::string first, second;
  double percent = 0;
  // Before the group's suit state has arrived there is no step to show.
  if (next && (next->next || next->current)) {
    // The next step is shown while there is one. After the last, the current step takes its place,
    // so the summary does not go blank.
    const EquipStrongSuitRow* step = next->next ? next->next : next->current;
    // The dot needs a step still to come whose level the group has already reached: a step at 20
    // with a suit level of 20 or more.
    if (next->next && step->strengLv <= m->GetSuitLv(g))
      if (Node* dot = GetWidget("img_master_red")) dot->setVisible(true);
    first = EquipSysFormat("AllPlus", step->strengLv);
    const int64_t full = Language::Instance ? Language::Instance->IntAt({"EquipSys", "AllEquip"}, 10) : 10;
    // Positions that reached the step's level against the full count, which is 10 unless the
    // language table says otherwise: 7 of 10 give 70. A full count of 0 or less gives 0 and avoids
    // the division.
    percent = full > 0 ? static_cast<double>(m->GetSuitLvNum(g, step->strengLv)) / static_cast<double>(full) * 100 : 0;
    second = Language::Instance ? Language::Instance->TextAt({"EquipSys", "XCircleDesc", g, next->step}) : "";
  }
  // Runs without a step too, so the texts are emptied and the bar goes to 0 instead of keeping the
  // last group's state.
  SetRich(GetWidget("rich_cur_strength"), first, kSuitFontSize, true);
  SetRich(GetWidget("rich_master_esc"), second, kSuitFontSize, true);
  if (suit_prog_) suit_prog_->SetPercent(static_cast<float>(percent), true);
}

void EquipSysView::updateInnerRedPoint() {
  EquipSysData* m = Model();
  if (!verti_bar_ || !m) return;
  // Touches just the groups listed in the model's map, so a group missing from it keeps the dot it
  // has.
  for (const auto& [group, red] : m->in_Verti_Red) verti_bar_->SetRemindByIndex(group, red);
}

// ---------------------------------------------------------------------------------- release

void EquipSysView::ReleaseStrength() {
  // The parts built on demand test for null before building, so they must be reset here for the
  // next layout to get its own.
  verti_bar_.reset();
  pos_list_.reset();
  attr_list_.reset();
  consume_list_.reset();
  cur_lv_num_.reset();
  next_lv_num_.reset();
  suit_prog_.reset();
  model_effect_.reset();
  // Goes back to 0 together with the sprite, so the id does not claim an effect that no longer
  // exists.
  model_effect_id_ = 0;
  strength_button_bound_ = false;
  // The indexes return to their first values and the position data goes, so a reopened tab starts
  // at group 1 with no selection left from before.
  verti_index = 1;
  sel_item = 0;
  hori_index = 1;
  equiplist.clear();
  curZhuang_RedList.clear();
}
