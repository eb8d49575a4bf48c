/*
 * Draws one suit tier at a time and refills the page from the model each time the tier changes.
 * LoadCallBack makes the tab and, through BuildTab, the digits, the attribute list and the slot
 * cells; later flushes only fill what was built. cur_Jie is the state the page hangs on: the
 * arrows move it and then redraw, and a slot click uses it to find the equipment position.
 * FlushDefendSwordView also sets rideID and img_gou, which clickToggleEvent relies on, so a flush
 * of a full tier has to come before a toggle click has meaning.
 */
#include "game/defend_sword/defend_sword_view.h"

#include <string>
#include <utility>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_views.h"
#include "game/bag/equip_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/defend_sword/defend_sword_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kAttrFont = 16, kNameDownFont = 18;
// The tab stands right of the page, its top just under the frame's top bar (y 530) and its close
// button.
constexpr float kTabbarX = 860, kTabbarY = 478, kTabSpace = 2;
constexpr int kSlotZ = 5, kMarkZ = 10;
constexpr int kSwitchOff = 1;  // the appearance id that takes the flying sword's off

// Null while the controller doesn't exist, so each caller checks the result before using it.
DefendSwordData* Model() { return DefendSwordCtrl::Instance ? DefendSwordCtrl::Instance->data.get() : nullptr; }

Color4B ToColor(const C4b& c) { return Color4B{c.r, c.g, c.b, c.a}; }

// A missing widget or one that isn't a Label is skipped: dynamic_cast gives null for both, so
// callers can pass GetWidget's result unchecked.
void SetText(Node* n, const std::string& text, const C4b& color) {
  if (auto* l = dynamic_cast<Label*>(n)) {
    l->setString(text);
    l->setTextColor(ToColor(color));
  }
}

// Accepts null because a slot without a placeholder in the layout has no "+" or dot node.
void SetShown(Node* n, bool on) {
  if (n) n->setVisible(on);
}

}  // namespace

// ---- an attribute row ----

void DefendSwordAttrItemRender::CreateChild() {
  // The base call comes first, then the text is laid over the row with 4 units free on the left
  // and right: a row 300 wide gets a text 292 wide. The row's size must be set before this runs,
  // which the list's factory in BuildTab does.
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = GetContentSize();
  rich_ = v->addChild(XUI::CreateRichText(4, 0, s.width - 8, s.height), 1);
}

// The row's data must hold an AttrShowRow, as FlushDefendSwordView packs it; other data leaves the
// text as it was. type_str and value_str fill the two %s of kRowFormat in that order.
void DefendSwordAttrItemRender::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  auto* rich = rich_.as<RichText>();
  if (!row || !rich) return;
  RichTextUtil::ParseRichText(rich, FormatText(kRowFormat, row->type_str, row->value_str), kAttrFont);
}

// ---- the window ----

DefendSwordView::DefendSwordView() : XuiBaseView(ViewName::DefendSwordView) {
  def_index = TabIndex::defend_sword_view;
  texture_path_list = {"res/xui/f_role.png",      "res/xui/title.png",    "res/xui/f_compose.png",
                       "res/xui/four_inages.png", "res/xui/artifact.png", "res/xui/newStrength.png"};
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"common_new_ui_cfg", 1, {TabIndex::defend_sword_view}},
                {"common_new_ui_cfg", 2, {TabIndex::defend_sword_view}},
                {"defend_sword_ui_cfg", 1, {TabIndex::defend_sword_view}}};
  titlePath = ResPath::GetArtifactPath("title_artifact");
}

// DeleteMe is called here and not left to the base destructor, because virtual calls made during
// this destructor still reach this class's overrides and the members still exist.
DefendSwordView::~DefendSwordView() { DeleteMe(); }

void DefendSwordView::LoadCallBack(int, int loaded_times) {
  // Every load of the layouts starts at tier 1.
  cur_Jie = 1;
  // The tab is made on the first load only, and the null check keeps a second one from being
  // created over it. The click callback captures this, so the tab must not outlive the window;
  // ReleaseCallBack drops it.
  if (loaded_times == 1 && !tabbar_) {
    if (Node* root = GetRootNode()) {
      tabbar_ = std::make_unique<Tabbar>();
      tabbar_->SetSpaceInterval(kTabSpace);
      tabbar_->CreateWithPathList(
          root, kTabbarX, kTabbarY, [this](int index) { ChangeToIndex(index); }, {ResPath::GetTabbarBtn("btn_001")}, false,
          {{ResPath::GetTabbar("equipment_tab_1_normal"), ResPath::GetTabbar("equipment_tab_1_select")}});
      // The base class gets a plain pointer while tabbar_ keeps ownership, so the two have to be
      // cleared together.
      tabbar = tabbar_.get();
      if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::DefendSwordView, tabbar_.get());
    }
  }
  if (GetWidget("layout_defend_sword")) BuildTab();
}

void DefendSwordView::BuildTab() {
  // The first slot's cell marks the page as built, so a repeated load doesn't add a second set of
  // nodes and click listeners.
  if (cells_[0]) return;
  Node* area = GetWidget("layout_defend_sword");
  // The tier number in the four-symbols digits.
  if (auto ph = ph_list.find("ph_num"); ph != ph_list.end()) {
    num_ = std::make_unique<NumberBar>();
    std::string root = ResPath::GetFourInages("img_num_");
    // The getter returns a full image path, but NumberBar needs the part before the digit, so the
    // last four characters, the file ending, are cut off.
    root.resize(root.size() - 4);  // the digits' own names follow the prefix
    num_->SetRootPath(root);
    num_->SetGravity(1);
    if (Node* view = num_->GetView()) {
      const Rect at = ph->second;
      // Places the digits at the centre of the placeholder: one at x 100 with width 60 puts them
      // at x 130.
      view->setPosition({at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2});
      // TakeView hands the node over to the area, while num_ stays alive as the object that later
      // receives SetNumber.
      area->addChild(num_->TakeView(), kSlotZ);
    }
  }
  if (auto ph = ph_list.find("ph_attr_list"); ph != ph_list.end()) {
    const Rect at = ph->second;
    // The width is captured by value because the list keeps the factory for making rows later,
    // when the local rectangle is gone.
    attr_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical, [w = at.size.width] {
      auto r = std::make_unique<DefendSwordAttrItemRender>();
      r->SetContentSize(Size(w, 26));
      return r;
    });
    if (ScrollView* view = attr_list_->GetView()) view->setAnchorPoint({0, 0});
    attr_list_->SetJumpDirection(ListView::Top);
    attr_list_->AddTo(area, kSlotZ);
  }
  for (int slot = 1; slot <= DefendSwordData::EQUIP_SLOT_NUM; ++slot) {
    auto ph = ph_list.find("ph_cell_" + std::to_string(slot));
    // A slot missing from the layout leaves its entries in cells_, adds_ and dots_ empty, which is
    // why the flush checks each cell before using it.
    if (ph == ph_list.end()) continue;
    const Rect at = ph->second;
    auto cell = std::make_unique<BaseCell>();
    cell->SetIndex(slot);
    cell->SetPosition(at.origin.x, at.origin.y);
    cell->AddTo(area, kSlotZ);
    cell->SetCellBg(ResPath::GetFourInages("img_equip_bg"));
    cell->SetTipsFrom(EquipTip::FROM_DEFENDSWORD);
    cell->SetIsShowTips(false);  // the slot's click decides: the tip, the bag or the road
    // slot is captured by value so each cell reports its own number, counted from 1; the arrays
    // are indexed with slot - 1.
    cell->SetClickCallBack([this, slot](BaseRender*) { SelectDefendSwordEquipCellHandler(slot); });
    cell->Flush();
    if (Layout* v = cell->GetView()) {
      const Size s = v->getContentSize();
      auto add = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("btn_add"));
      add->setAnchorPoint({0.5f, 0.5f});
      add->setVisible(false);
      // The cell's view owns the image and adds_ only refers to it, so the flush can show or hide
      // it without searching the tree.
      adds_[slot - 1] = v->addChild(std::move(add), kMarkZ);
      auto dot = XUI::CreateImageView(s.width - 12, s.height - 12, ResPath::GetCommon("img_remind"));
      dot->setVisible(false);
      dots_[slot - 1] = v->addChild(std::move(dot), kMarkZ);
    }
    cells_[slot - 1] = std::move(cell);
  }
  // Sets the arrows for the starting tier; after this they change only when a page is turned.
  setBtnsState();
  if (Node* left = GetWidget("btn_left")) {
    left->setRotation(180);
    XUI::AddClickEventListener(left, [this] { prePage(); }, true);
  }
  if (Node* right = GetWidget("btn_right")) XUI::AddClickEventListener(right, [this] { nextPage(); }, true);
  if (Node* toggle = GetWidget("layout_toggle")) {
    if (auto* w = dynamic_cast<Widget*>(toggle)) w->setTouchEnabled(true);
    XUI::AddClickEventListener(toggle, [this] { clickToggleEvent(); });
  }
}

void DefendSwordView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // The "all" key is required: OnFlush ignores a flush without it.
  Flush(index, "all");
}

void DefendSwordView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (index == TabIndex::defend_sword_view && param_t.count("all")) FlushDefendSwordView();
}

void DefendSwordView::FlushDefendSwordView() {
  DefendSwordData* model = Model();
  if (!model || !GetWidget("layout_defend_sword")) return;
  const SuitRow* row = model->TierRow(cur_Jie);
  // filled has one entry per slot, with 1 for a worn piece, and count is how many slots are
  // filled; count decides the suit line and the switch below.
  const auto [filled, count] = model->getCurJieEquip(cur_Jie);

  // Suit line and piece names.
  SetText(GetWidget("lbl_suit_name"), row ? row->name : std::string(), COLOR4B.COLOR_0CFF00);
  SetText(GetWidget("lbl_suit_count"), "(" + std::to_string(count) + "/8)", COLOR4B.COLOR_0CFF00);
  const std::vector<std::string> names = model->getCurEquipName(cur_Jie);
  for (int k = 1; k <= DefendSwordData::EQUIP_SLOT_NUM; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    // Slots count from 1 and the vectors from 0. The size checks let a short or empty answer from
    // the model show as an unfilled, unnamed piece.
    const bool on = i < filled.size() && filled[i] == 1;
    SetText(GetWidget(("text_sword" + std::to_string(k)).c_str()), i < names.size() ? names[i] : std::string(),
            on ? COLOR4B.COLOR_0CFF00 : COLOR4B.BLACK);
  }

  // Attributes.
  if (attr_list_) {
    // Each row is wrapped as an AttrShowRow object, the exact type
    // DefendSwordAttrItemRender::OnFlush asks for; another type would leave the rows blank.
    std::vector<ViewValue> rows;
    for (AttrShowRow& r : model->GetDefendSwordAttrShow(cur_Jie)) rows.push_back(ViewValue::Object(std::move(r)));
    attr_list_->SetDataList(std::move(rows));
  }

  // The tier and its description.
  if (num_) num_->SetNumber(cur_Jie);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_name_down"))) {
    const C3b c = COLOR3B.COLOR_FFDF3C;
    RichTextUtil::ParseRichText(rich, model->getRightDownName(cur_Jie), kNameDownFont, Color3B{c.r, c.g, c.b});
  }

  // Slots: the worn piece, then the "+" and the dot where the bag holds a better one.
  for (int slot = 1; slot <= DefendSwordData::EQUIP_SLOT_NUM; ++slot) {
    BaseCell* cell = cells_[slot - 1].get();
    if (!cell) continue;
    const ItemRecord* worn =
        EquipData::Instance ? EquipData::Instance->GetGridData(DefendSwordData::GetDefendSwordEquipIndexPos(cur_Jie, slot)) : nullptr;
    if (worn) cell->SetData(*worn);
    else cell->ClearData();
    // Both marks are hidden first so that nothing carries over from another tier. An empty slot
    // with a fitting bag piece then gets the "+" and the dot, a worn piece with a better one in
    // the bag gets the dot alone, and otherwise both stay hidden.
    SetShown(adds_[slot - 1].get(), false);
    SetShown(dots_[slot - 1].get(), false);
    if (model->GetDefendSwordBetterEquip(cur_Jie, slot)) {
      SetShown(dots_[slot - 1].get(), true);
      if (!worn) SetShown(adds_[slot - 1].get(), true);
    }
  }

  // The appearance switch: only with all eight filled; its mark follows the role's default ride.
  SetShown(GetWidget("layout_toggle"), true);
  SetShown(GetWidget("img_gougou"), true);
  SetShown(GetWidget("img_black_di"), true);
  if (count == DefendSwordData::EQUIP_SLOT_NUM) {
    // rideID is refreshed only for a full tier. With fewer pieces it keeps its earlier value, and
    // the hidden toggle is what keeps clickToggleEvent from sending it.
    rideID = model->RideConfigId(cur_Jie);
    const int64_t shown = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE) : 0;
    // The test for 0 matters: a tier without a ride and a role without one would both give 0, and
    // the equal values would tick the switch.
    img_gou = rideID != 0 && shown == rideID;
    SetShown(GetWidget("img_gougou"), img_gou);
  } else {
    SetShown(GetWidget("layout_toggle"), false);
  }
}

void DefendSwordView::prePage() {
  if (cur_Jie <= 1) return;
  --cur_Jie;
  setBtnsState();
  FlushDefendSwordView();
}

// Stops at the model's tier count and does nothing without a model. With three tiers, a call at
// tier 2 moves to 3 and a call at tier 3 changes nothing.
void DefendSwordView::nextPage() {
  DefendSwordData* model = Model();
  if (!model || cur_Jie >= model->TierCount()) return;
  ++cur_Jie;
  setBtnsState();
  FlushDefendSwordView();
}

// With three tiers, tier 1 shows only the right arrow, tier 2 both and tier 3 only the left. Call
// it after changing cur_Jie, since it reads the new value.
void DefendSwordView::setBtnsState() {
  DefendSwordData* model = Model();
  const int tiers = model ? model->TierCount() : 0;
  SetShown(GetWidget("btn_left"), cur_Jie > 1);
  // Tier 1 hides the left arrow only; otherwise the last tier hides the right one.
  SetShown(GetWidget("btn_right"), cur_Jie == 1 || cur_Jie < tiers);
}

void DefendSwordView::clickToggleEvent() {
  Node* toggle = GetWidget("layout_toggle");
  // Visibility stands for "all eight filled", the condition under which the flush set rideID for
  // this tier.
  if (!toggle || !toggle->isVisible()) return;
  // img_gou flips at once so that a second click asks for the opposite, but the drawn mark isn't
  // touched here. The next flush sets both again from the role's attribute, so a request that had
  // no effect is corrected there.
  if (img_gou) {
    img_gou = false;
    DefendSwordCtrl::ReqChangeSkin(kSwitchOff);
  } else {
    img_gou = true;
    DefendSwordCtrl::ReqChangeSkin(rideID);
  }
}

// The choice goes in order: a worn piece opens its tip, an empty slot with a fitting piece in the
// bag opens the bag, and an empty slot with nothing to wear opens the window of ways to get one.
void DefendSwordView::SelectDefendSwordEquipCellHandler(int slot) {
  DefendSwordData* model = Model();
  if (!model) return;
  const int pos = DefendSwordData::GetDefendSwordEquipIndexPos(cur_Jie, slot);
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(pos) : nullptr;
  if (worn) {
    if (TipsCtrl::Instance) TipsCtrl::Instance->OpenItem(ViewValue::Object(*worn), EquipTip::FROM_DEFENDSWORD);
    return;
  }
  if (model->GetDefendSwordBetterEquip(cur_Jie, slot)) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Bag);
    return;
  }
  int road = 0;
  // The fallback of -1 tells a missing entry apart from a configured 0; a missing one is logged
  // and then treated as 0.
  if (Language::Instance) road = static_cast<int>(Language::Instance->IntAt({"DefendSword", "RoadConfig", std::to_string(pos)}, -1));
  if (road < 0) {
    DebugLog("[DefendSwordView] no road for position ", pos);
    road = 0;
  }
  // The second argument is the position counted from 1 across all tiers, not the slot within this
  // tier: itYuJian1Pos1 itself gives 1 and the position after it gives 2.
  if (OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(road, pos - EquipIndex::itYuJian1Pos1 + 1);
}

// Drops everything built on load. Clearing cells_ matters most, because BuildTab takes a filled
// first cell to mean that the page exists. The base's tabbar pointer is cleared before its owner
// is reset so it never dangles.
void DefendSwordView::ReleaseCallBack() {
  tabbar = nullptr;
  tabbar_.reset();
  num_.reset();
  for (auto& c : cells_) c.reset();
  for (auto& n : adds_) n.reset();
  for (auto& n : dots_) n.reset();
  attr_list_.reset();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::DefendSwordView);
}
