// The companion window's joint-skill tab: the eight seal slots with their worn pieces (or the
// empty positions with a plus mark while the bag holds a piece that fits), the shown suit with
// its piece count, grade and attribute tiers, the suit art, the joint skill's description, its
// effect and its automatic use.
//
// The tab is drawn at its load and afterwards only by the four flush keys HeJiCtrl sends:
// "cell" (slots and suit), "add" {itemId} (the plus marks), "skill" and "rightUp" (the art).
#include <set>
#include <string>

#include "base/format.h"
#include "base/log.h"
#include "config/core/config_global.h"
#include "config/tables/item_config.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/res_path_ui.h"
#include "game/common/role_attr_format.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/he_ji/he_ji_ctrl.h"
#include "game/mars/mars_heji_render.h"
#include "game/mars/mars_view.h"
#include "game/other/other_ctrl.h"
#include "game/setting/setting_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kPage = "layout_heji";
constexpr const char* kLayoutTable = "role_new_ui_cfg";
constexpr int kHejiLayoutRecord = 9;
constexpr const char* kSlotRecord = "ph_heji_item";
constexpr int kPositions = HeJiData::kPositions;
constexpr int kCellZ = 10;
constexpr int kNumberZ = 20;
constexpr int kEffectZ = 15;
// Played while the first suit is incomplete; a complete suit takes its effect from the row of its
// grade.
constexpr int kNotCompleteEffect = 863;
// The skill effect runs faster than the other interface effects.
constexpr double kEffectSpeed = 1.7;
// Seconds the play button stays hidden after a press.
constexpr double kPlayButtonDelay = 1;
constexpr float kGradeSpace = -10;
constexpr float kDescFont = 14;
constexpr const char* kDefaultArt = "fu_wen_suit1";

Color3B ToColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }
// Six hex digits, as the colour markup writes a colour.
std::string Hex(const C3b& c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  // The high four bits of a channel come first, then the low four, so a small value keeps its
  // leading zero: 255, 88, 9 gives "ff5809".
  for (int v : {static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)}) {
    out += kDigits[(v >> 4) & 0xf];
    out += kDigits[v & 0xf];
  }
  return out;
}

std::string Txt(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// Without the joint-skill model this is a default list, so callers need no null check of their
// own.
HeJiSuitList SuitList() { return HeJiData::Instance ? HeJiData::Instance->GetHeJiSuitList() : HeJiSuitList{}; }

// The effect and art row of a grade; a missing row is said once per grade for the run.
const config_other::RuneSuitEffect* FuWenRow(int grade) {
  // The result points into the config table itself and is not a copy; callers use it at once and
  // do not keep it.
  auto it = Config.ShowFuWenEffectBySuitLv.find(grade);
  if (it != Config.ShowFuWenEffectBySuitLv.end()) return &it->second;
  static std::set<int> noted;
  if (noted.insert(grade).second) DebugLog("[MarsView] ShowFuWenEffectBySuitLv has no row for grade ", grade);
  return nullptr;
}

void ShowNode(Node* n, bool on) {
  if (n) n->setVisible(on);
}

}  // namespace

// ---------------------------------------------------------------------------------- renders

namespace mars_heji {

// The position counts from 1. It picks the empty slot's icon, and GetSlot turns it into the slot
// number that items carry.
SpecialEquipRender::SpecialEquipRender(int position) : position_(position) {}
SpecialEquipRender::~SpecialEquipRender() = default;

int SpecialEquipRender::GetSlot() const { return HeJiData::SlotOf(position_); }

int32_t SpecialEquipRender::GetItemId() const { return static_cast<int32_t>(data_["item_id"].AsInt()); }

// True when the worn id also has an item config. An id without one counts as empty here, in the
// drawing and in the click handling alike.
bool SpecialEquipRender::HoldsItem() const { return piece_.has_value(); }

void SpecialEquipRender::LookUpPiece() {
  const int32_t id = GetItemId();
  if (id == looked_up_id_) return;
  // Asked once per worn id: the item model says so itself when an id has no config.
  looked_up_id_ = id;
  // Cleared before the new lookup, so a slot that goes from a worn piece to id 0, or to an id
  // without config, does not keep the old grade and icon.
  piece_.reset();
  if (id <= 0) return;
  if (const ItemConfigRecord* cfg = ItemData::Config(id)) piece_ = Piece{cfg->grade, cfg->icon};
}

void SpecialEquipRender::CreateChild() {
  BaseRender::CreateChild();
  if (auto it = node_t_list.find("img_heji_cell_icon"); it != node_t_list.end()) icon_ = it->second;
  grade_number_ = std::make_unique<NumberBar>();
  grade_number_->SetRootPath(ResPath::GetFUINumberRoot() + "heji_num_");
  grade_number_->SetSpace(0);
  grade_number_->SetGravity(1);
  // The number's node moves into the cell's node tree, while the NumberBar object stays with this
  // render; OnFlush reaches the node again through GetView.
  if (std::unique_ptr<Node> v = grade_number_->TakeView()) {
    auto ph = ph_list.find("ph_heji_grade_num");
    if (ph != ph_list.end()) v->setPosition(ph->second.origin.x, ph->second.origin.y);
    if (Layout* view = GetView()) view->addChild(std::move(v), kNumberZ);
  }
}

void SpecialEquipRender::OnFlush() {
  // Has to come first: the drawing below and CheckCanWearShow both decide by piece_, which this
  // call brings in line with the current data.
  LookUpPiece();
  auto* icon = icon_.as<ImageView>();
  Node* grade_bg = nullptr;
  if (auto it = node_t_list.find("img_heji_grade_bg"); it != node_t_list.end()) grade_bg = it->second.get();
  if (piece_) {
    if (grade_number_) grade_number_->SetNumber(piece_->grade);
    ShowNode(grade_number_ ? grade_number_->GetView() : nullptr, true);
    ShowNode(grade_bg, true);
    if (icon) {
      icon->loadTexture(ResPath::GetItem(piece_->icon));
      icon->setGray(false);
    }
  } else {
    ShowNode(grade_number_ ? grade_number_->GetView() : nullptr, false);
    ShowNode(grade_bg, false);
    if (icon) {
      // The empty picture is chosen by position, so position 3 loads "equip_icon_03". The fixed 0
      // in the name works for one-digit positions.
      icon->loadTexture(ResPath::GetHeJi("equip_icon_0" + std::to_string(position_)));
      icon->setGray(true);
    }
  }
  // No item id means no filter: an empty slot looks through the bag again whenever it is redrawn.
  CheckCanWearShow(std::nullopt);
}

// Shows or hides the plus mark and rebuilds the list of wearable pieces that a click on the empty
// slot offers. With an item id, a slot that the item does not fit returns early and keeps its mark
// and list as they were.
void SpecialEquipRender::CheckCanWearShow(std::optional<int> item_id) {
  if (HoldsItem()) {
    // The fade is stopped as well as hidden, so no action keeps running on an invisible mark. The
    // wearable list is left alone, because the click handler tests HoldsItem before it reads that
    // list.
    if (Node* mark = add_mark_.get()) {
      mark->setVisible(false);
      mark->stopAllActions();
    }
    return;
  }
  if (item_id) {
    const ItemConfigRecord* cfg = ItemData::Config(*item_id);
    // For these items nGodDemonType holds the slot number, so it is compared with GetSlot and not
    // with the position.
    if (!cfg || cfg->type != ItemType::itHeJiItem || cfg->nGodDemonType != GetSlot()) return;
  }
  Layout* view = GetView();
  // The mark is made when an empty slot first needs it and is reused afterwards. Its anchor is its
  // middle, so half the view's size centres it: a view of 80 by 80 puts it at 40, 40.
  if (!add_mark_ && view) {
    auto mark = ImageView::create(ResPath::GetCommon("img_item_add"));
    mark->setAnchorPoint({0.5f, 0.5f});
    const Size size = view->getContentSize();
    mark->setPosition(size.width / 2, size.height / 2);
    add_mark_ = view->addChild(std::move(mark), kNumberZ);
  }
  CommonAction::ShowFadeAction(add_mark_.get());
  // The items themselves are stored, not the bag's pointers. The list is as old as the last check,
  // so a bag change reaches it through the "add" flush or a redraw.
  can_wear_.clear();
  if (ItemData::Instance)
    for (const ItemPtr& r : ItemData::Instance->GetCanWearEquipList(ItemType::itHeJiItem, GetSlot()))
      if (r) can_wear_.push_back(*r);
  // Visibility is settled last, after the fade has been started, so an empty result leaves the
  // mark hidden.
  ShowNode(add_mark_.get(), !can_wear_.empty());
}

AttrRender::AttrRender() { SetContentSize(Size(SuitListRender::DefW, SuitListRender::DefAttrH)); }
AttrRender::~AttrRender() = default;

void AttrRender::CreateChild() {
  BaseRender::CreateChild();
  auto text = XUI::CreateRichText(0, 0, SuitListRender::DefW, SuitListRender::DefAttrH);
  if (Layout* view = GetView()) text_ = view->addChild(std::move(text));
}

void AttrRender::OnFlush() {
  const auto* line = data_.AsObject<AttrLineData>();
  auto* text = text_.as<RichText>();
  if (!text) return;
  // Data that is not an attribute line clears the text, so a reused row does not show its former
  // line.
  if (!line) {
    text->clearElements();
    return;
  }
  RichTextUtil::ParseRichText(text, line->text, kFontSize, ToColor(line->lit ? COLOR3B.COLOR_FF5809 : COLOR3B.GRAY));
  XUI::RichTextSetCenter(text);
}

// The row starts at the height of the piece text alone; SetChildList sets the real height once the
// attribute lines are known. The callback lets the owning list place the row again after that.
SuitListRender::SuitListRender(std::function<void()> relayout) : relayout_(std::move(relayout)) {
  SetContentSize(Size(DefW, DefUpH));
}
SuitListRender::~SuitListRender() = default;

void SuitListRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  piece_text_ = view->addChild(XUI::CreateRichText(0, 0, DefW, DefUpH));
  attr_list_ = ListView::Create(0, 0, DefW, DefAttrH, ScrollDirection::Vertical, [] { return std::make_unique<AttrRender>(); });
  attr_list_->SetItemsInterval(0);
  attr_list_->SetJumpDirection(ListView::Top);
  attr_list_->AddTo(view);
}

// Writes the piece names and counts the active ones in the same pass. The count must be ready
// before ShowSuitAttr, which lights the tiers by it.
void SuitListRender::OnFlush() {
  const auto* row = data_.AsObject<HeJiSuitRowData>();
  active_num_ = 0;
  std::string pieces;
  if (row && Language::Instance) {
    const std::vector<std::string> names = Language::Instance->ListAt({"CommonSuitTips", "TypeName", row->suitCfg.suitType});
    for (size_t i = 0; i < names.size(); ++i) {
      // A nameless entry is skipped but still uses up its number, because activeState is keyed by
      // place in the list, counted from 1. Names "A", "", "C" are looked up as 1 and 3.
      if (names[i].empty()) continue;
      const int k = static_cast<int>(i) + 1;
      if (row->activeState.count(k)) {
        pieces += Language::Instance->Format("CommonSuitTips", "nameRich", names[i]);
        ++active_num_;
      } else {
        pieces += Language::Instance->Format("CommonSuitTips", "name2", names[i]);
      }
    }
  }
  if (auto* text = piece_text_.as<RichText>()) {
    RichTextUtil::ParseRichText(text, pieces, kFontSize);
    XUI::RichTextSetCenter(text);
  }
  ShowSuitAttr();
}

void SuitListRender::ShowSuitAttr() {
  const auto* row = data_.AsObject<HeJiSuitRowData>();
  std::vector<AttrLineData> lines;
  if (row && Language::Instance) {
    // The suit's attributes in tiers: runs of records that need the same number of pieces.
    // `job` is that number here, never a profession, so the list is not filtered.
    const AttrShowList shown = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(row->suitCfg.attrs));
    std::optional<int32_t> last_job;
    bool first = true;
    for (const AttrShowRow& a : shown) {
      // A record without a piece requirement counts as 0, so it is lit even with no active piece.
      const int32_t job = a.job.value_or(0);
      // Compares with the line just before, so records of one tier must stand together.
      // Requirements 2, 2, 4 mark the first and third lines; with three active pieces the first
      // two are lit and the third stays grey.
      const bool marked = first || !last_job || *last_job != job;
      first = false;
      last_job = job;
      AttrLineData line;
      line.lit = active_num_ >= job;
      line.marked = marked;
      // The first line of a tier uses the text that also takes the suit grade; the following lines
      // carry just the attribute and its value.
      line.text = marked ? Language::Instance->Format("CommonSuitTips", "HejiSuit", row->suitGrade, a.type_str, a.value_str)
                         : Language::Instance->Format("CommonSuitTips", "HejiSuitLine", a.type_str, a.value_str);
      lines.push_back(std::move(line));
    }
  }
  SetChildList(std::move(lines));
}

// Takes the lines by value because their contents are moved into the list's rows. The height is
// worked out from the count first and then shared by the scroll view, the row and the piece text.
void SuitListRender::SetChildList(std::vector<AttrLineData> list) {
  // One attribute height per line plus 5 of spare room; an empty list still gives 5.
  const float inner_h = static_cast<float>(list.size()) * DefAttrH + 5;
  if (attr_list_) {
    std::vector<ViewValue> rows;
    rows.reserve(list.size());
    for (AttrLineData& l : list) rows.push_back(ViewValue::Object(std::move(l)));
    // The inner list is made as tall as all its lines, so the row itself grows with the number of
    // lines.
    if (ScrollView* v = attr_list_->GetView()) v->setContentSize(Size(DefW, inner_h));
    attr_list_->SetDataList(std::move(rows));
  }
  SetContentSize(Size(DefW, inner_h + DefUpH));
  // The piece text fills the strip from inner_h up to inner_h + DefUpH, clear of the attribute
  // lines.
  if (Node* text = piece_text_.get()) text->setPosition(0, inner_h);
  // Called last, so that the outer list measures the row at its new height.
  if (relayout_) relayout_();
}

}  // namespace mars_heji

// ---------------------------------------------------------------------------------- tab

using mars_heji::SpecialEquipRender;
using mars_heji::SuitListRender;

MarsView::HeJiTab::HeJiTab() = default;
MarsView::HeJiTab::~HeJiTab() = default;

// Builds the widgets, then sets built, then draws. Without the page nothing is built, and the
// flushes, which test built, go on doing nothing.
void MarsView::InitHeJiView() {
  HeJiTab& t = heji_;
  Node* page = GetWidget(kPage);
  if (!page) {
    ErrorLog("[MarsView] the joint-skill tab's layout is missing");
    return;
  }
  const LayoutTablePtr table = UiLayoutTables::Get(kLayoutTable);
  const LayoutRecord* record = table ? table->Get(kHejiLayoutRecord) : nullptr;
  const LayoutRecord* slot = record ? FindLayoutRecord(*record, kSlotRecord) : nullptr;
  // 1. The eight slots, made at every load.
  t.cells.clear();
  for (int p = 1; p <= kPositions; ++p) {
    auto cell = std::make_unique<SpecialEquipRender>(p);
    if (slot) cell->SetUiConfig(*slot);
    cell->SetIndex(p);
    if (auto ph = ph_list.find("ph_heji_cell_" + std::to_string(p)); ph != ph_list.end())
      cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->AddTo(page, kCellZ);
    // The cast holds because the callback is set on a SpecialEquipRender. The position is captured
    // by value, since the loop variable is gone by the time of a click.
    cell->SetClickCallBack([this, p](BaseRender* r) { OnClickSpecialEquipCell(p, static_cast<SpecialEquipRender*>(r)); });
    // No worn data has been given yet; UpdateHeJiCell below supplies it once built is set.
    cell->Flush();
    // Pushed in order of position, so position p is at index p - 1. GetHeJiCell and the pairing
    // with the worn list both rely on this.
    t.cells.push_back(std::move(cell));
  }
  // 2. The skill effect player.
  if (!t.effect) {
    auto eff = AnimateSprite::create();
    eff->SetPauseOnLastFrame(true);
    // Hidden until ShowHeJiSkillEffect has chosen an animation.
    eff->setVisible(false);
    if (auto ph = ph_list.find("ph_heji_effect"); ph != ph_list.end()) eff->setPosition(ph->second.origin.x, ph->second.origin.y);
    t.effect = page->addChild(std::move(eff), kEffectZ);
    // The effect plays once as the tab loads. This also hides the play button and starts its
    // timer, which finds built already set when it fires.
    ShowHeJiSkillEffect();
  }
  // 3. The suit list: one row whose height follows its tiers.
  if (!t.suit_list) {
    if (auto ph = ph_list.find("ph_heji_suit_list"); ph != ph_list.end()) {
      const Rect r = ph->second;
      t.suit_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical, [this] {
        // The callback looks up heji_.suit_list when it runs instead of holding a pointer, because
        // the list is not assigned yet while it is being created and is null after a release.
        return std::make_unique<SuitListRender>([this] {
          if (heji_.suit_list) heji_.suit_list->RequestLayout();
        });
      });
      // Needed because the row changes its own height in SetChildList to follow the number of
      // attribute lines.
      t.suit_list->SetVariableHeight(true);
      t.suit_list->SetItemsInterval(0);
      t.suit_list->SetJumpDirection(ListView::Top);
      t.suit_list->AddTo(page, kCellZ);
    }
  }
  // 4. The suit grade number.
  if (!t.suit_grade_number) {
    t.suit_grade_number = std::make_unique<NumberBar>();
    t.suit_grade_number->SetRootPath(ResPath::GetFUINumberRoot() + "heji_jie_");
    t.suit_grade_number->SetGravity(1);
    t.suit_grade_number->SetSpace(kGradeSpace);
    if (std::unique_ptr<Node> v = t.suit_grade_number->TakeView()) {
      if (auto ph = ph_list.find("ph_heji_jie"); ph != ph_list.end()) v->setPosition(ph->second.origin.x, ph->second.origin.y);
      page->addChild(std::move(v), kNumberZ);
    }
  }
  // Must be set before the draws below: UpdateHeJiCell, UpdateHeJiSkill and FlushRightUpArtImg
  // return at once while it is false.
  t.built = true;
  // 5. The first draw; the saved switch is written back as it is.
  UpdateHeJiCell();
  UpdateHeJiSkill();
  // Without the settings controller the switch is shown as on.
  SetHeJiSkillToggle(SettingCtrl::Instance ? SettingCtrl::Instance->GetAutoSkillSetting(SkillData::HeJiSkillClientIndex) : true);
  FlushRightUpArtImg();
  // 6. The skill icon.
  if (auto* icon = dynamic_cast<ImageView*>(GetWidget("img_heji_skill_icon"))) {
    const int icon_id = SkillData::Instance ? SkillData::Instance->GetSkillIconId(SkillData::GetHeJiSkillId()) : 0;
    icon->loadTexture(ResPath::GetFBigSkillIcon(std::to_string(icon_id)));
  }
  // 7. The clicks.
  XUI::AddClickEventListener(GetWidget("layout_heji_auto"), [this] { OnToggleHeJiSkill(); });
  XUI::AddClickEventListener(GetWidget("btn_heji_play"), [this] { ShowHeJiSkillEffect(); });
  XUI::AddClickEventListener(GetWidget("btn_heji_tip"), [this] { ShowHeJiTips(); });
}

// Reads the worn pieces and the suit list from HeJiData and redraws slots, piece count, grade and
// suit row together, so that they agree with each other.
void MarsView::UpdateHeJiCell() {
  HeJiTab& t = heji_;
  if (!t.built || !HeJiData::Instance) return;
  ++t.cell_draws;
  const std::vector<HeJiSlotData> worn = HeJiData::Instance->GetHeJiEquipList();
  // Slots and worn entries are paired by index up to the shorter of the two; a slot beyond the
  // worn list keeps the data it had.
  for (size_t i = 0; i < t.cells.size() && i < worn.size(); ++i)
    t.cells[i]->SetData(ViewValue::Map({{"frombody", worn[i].frombody}, {"item_id", worn[i].item_id}}));
  HeJiSuitList suits = SuitList();
  t.suit_grade = suits.grade;
  t.first_complete = suits.first_complete;
  int active = 0, pieces = 0;
  // The counts come from the first suit and are read before the rows are moved out below. Three
  // active pieces out of four show as "(3/4)", and an empty list shows "(0/0)".
  if (!suits.list.empty()) {
    active = static_cast<int>(suits.list.front().activeState.size());
    pieces = static_cast<int>(suits.list.front().suitCfg.items.size());
  }
  if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_heji_suit_num"))) label->setString(FormatText("(%d/%d)", active, pieces));
  if (t.suit_grade_number) t.suit_grade_number->SetNumber(suits.grade);
  if (t.suit_list) {
    std::vector<ViewValue> rows;
    for (HeJiSuitRowData& r : suits.list) rows.push_back(ViewValue::Object(std::move(r)));
    t.suit_list->SetDataList(std::move(rows));
  }
}

void MarsView::UpdateHeJiSkill() {
  if (!heji_.built) return;
  const int id = SkillData::GetHeJiSkillId();
  const SkillVo* record = SkillData::Instance ? SkillData::Instance->GetSkill(id) : nullptr;
  // A skill that has no record yet is described by its level 1 text, drawn in grey.
  const int level = record ? record->level : 1;
  const SkillLvCfg* lv = SkillData::GetSkillLvCfg(id, level);
  const bool at_max = SkillData::Instance && SkillData::Instance->IsSkillMaxLevel(id);
  // A record alone is not enough: at level 0 the skill still counts as inactive.
  const bool active = record && record->level > 0;
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_heji_skill_name")))
    if (const SkillCfg* cfg = SkillData::GetSkillCfg(id)) name->setString(cfg->name);
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_heji_cur_desc"))) {
    // A missing level config gives an empty description. For an inactive skill the colours written
    // inside the text are replaced too, since the grey base colour does not reach parts that name
    // their own.
    const std::string text = lv ? lv->desc : std::string();
    if (active)
      RichTextUtil::ParseRichText(desc, text, kDescFont, ToColor(COLOR3B.WHITE));
    else
      RichTextUtil::ParseRichText(desc, RichTextUtil::ReplaceRichTextColor(text, Hex(COLOR3B.GRAY)), kDescFont,
                                  ToColor(COLOR3B.GRAY));
  }
  ShowNode(GetWidget("img_heji_max_level"), at_max);
  ShowNode(GetWidget("img_heji_line_1"), !at_max);
  ShowNode(GetWidget("img_heji_line_2"), !at_max);
  ShowNode(GetWidget("lbl_heji_next_title"), false);
  if (auto* next = dynamic_cast<RichText*>(GetWidget("rich_heji_next_desc"))) next->clearElements();
  ShowNode(GetWidget("lbl_heji_not_active"), !active);
}

// Sets the two tick images and stores the choice, so the shown and the saved state change
// together.
void MarsView::SetHeJiSkillToggle(bool on) {
  ShowNode(GetWidget("img_heji_tick"), on);
  ShowNode(GetWidget("img_heji_untick"), !on);
  if (SettingCtrl::Instance) SettingCtrl::Instance->ChangeAutoSkillSetting({{SkillData::HeJiSkillClientIndex, on}});
}

void MarsView::OnToggleHeJiSkill() {
  Node* tick = GetWidget("img_heji_tick");
  // The visible tick is the current state, so a press turns it round; a missing tick image counts
  // as off and the press switches on.
  SetHeJiSkillToggle(!(tick && tick->isVisible()));
}

// Used by the load and by the play button. An incomplete first suit plays the fixed effect, a
// complete one the effect of its grade, and a grade without a row gives id 0, which stops and
// hides the player.
void MarsView::ShowHeJiSkillEffect() {
  HeJiTab& t = heji_;
  const HeJiSuitList suits = SuitList();
  int effect_id = kNotCompleteEffect;
  if (suits.first_complete) {
    const config_other::RuneSuitEffect* row = FuWenRow(suits.grade);
    effect_id = row ? row->effectid : 0;
  }
  if (auto* eff = t.effect.as<AnimateSprite>()) {
    if (effect_id > 0) {
      const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
      // The animation runs once. Dividing the frame time by 1.7 shortens each frame, so a frame of
      // 0.17 seconds would last 0.1.
      eff->SetAnimation(res.path, res.name, 1, FrameTime::Effect / kEffectSpeed);
      eff->SetPauseOnLastFrame(true);
      eff->setVisible(true);
    } else {
      eff->Stop();
      eff->setVisible(false);
    }
  }
  // The play button rests for a second, and comes back only while the page stands.
  ShowNode(GetWidget("btn_heji_play"), false);
  if (GlobalTimerQuest::Instance)
    t.play_btn_timer = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
        [this] {
          // Checked again when the timer fires, as the tab may have been released since the press.
          if (heji_.built) ShowNode(GetWidget("btn_heji_play"), true);
        },
        kPlayButtonDelay));
}

void MarsView::FlushRightUpArtImg() {
  if (!heji_.built) return;
  ++heji_.art_draws;
  const HeJiSuitList suits = SuitList();
  // The default art stays for an incomplete first suit and for a grade without a row; otherwise
  // the row's imgid is appended, so 3 gives "fu_wen_suit3".
  std::string art = kDefaultArt;
  if (suits.first_complete)
    if (const config_other::RuneSuitEffect* row = FuWenRow(suits.grade)) art = "fu_wen_suit" + std::to_string(row->imgid);
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_heji_suit_art"))) img->loadTexture(ResPath::GetHeJi(art));
}

void MarsView::ShowHeJiTips() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(Txt("Role", "HeJiTipsContent"), Txt("Role", "HeJiTipsTitle"));
}

// Three outcomes in a fixed order: a held piece opens its tip, an empty slot with wearable pieces
// opens the choice, and any other empty slot opens the popup of ways to get one.
void MarsView::OnClickSpecialEquipCell(int position, SpecialEquipRender* cell) {
  if (!cell) return;
  if (cell->HoldsItem()) {
    if (ItemTipService::Instance) {
      // The index passed on is one above the position, so the first slot sends 2.
      ViewValue param = ViewValue::Map({{"fromIndex", position + 1}});
      if (GameVoManager::Instance) param.Set(std::string("role_attr"), ViewValue::Object(GameVoManager::Instance->GetMainRoleVo()));
      ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_SI_SHENG, param);
    }
    return;
  }
  // This is the list from the slot's last CheckCanWearShow; the bag is not asked again at the
  // click.
  if (!cell->GetWearEquipList().empty()) {
    EquipSysCtrl::OpenChooseEquipView(cell->GetWearEquipList());
    return;
  }
  // The first configured way is used, or road 0 when none is configured.
  const int road = Config.EquipGetWay.HJ.empty() ? 0 : Config.EquipGetWay.HJ.front().road;
  if (OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(road, position);
}

// Goes through every delivered key, so one flush can redraw several parts of the tab.
void MarsView::OnFlushHeJiView(const XuiFlushParam& param_t) {
  HeJiTab& t = heji_;
  if (!t.built) return;
  for (const auto& [key, value] : param_t) {
    if (key == "cell") {
      UpdateHeJiCell();
    } else if (key == "add") {
      // Stays empty when the flush brings no numeric itemId; each empty slot then searches the bag
      // instead of just the one the item fits.
      std::optional<int> item_id;
      if (value["itemId"].IsNumber())
        item_id = static_cast<int>(value["itemId"].AsInt());
      else
        DebugLog("[MarsView] the joint-skill tab's \"add\" flush has no itemId");
      for (const auto& cell : t.cells) cell->CheckCanWearShow(item_id);
    } else if (key == "skill") {
      UpdateHeJiSkill();
    } else if (key == "rightUp") {
      FlushRightUpArtImg();
    }
  }
}

void MarsView::ReleaseHeJiView() {
  HeJiTab& t = heji_;
  // Cleared first, so that the draws and the lookup of slots refuse from here on while the widgets
  // are taken down.
  t.built = false;
  // Drops the pending return of the play button along with the page it belongs to.
  t.play_btn_timer.Reset();
  t.cells.clear();
  // Lets go of the reference to the effect node. InitHeJiView makes a new player when this
  // reference is empty, and does the same for the suit list and the grade number.
  t.effect.reset();
  t.suit_list.reset();
  t.suit_grade_number.reset();
  t.suit_grade = 0;
  t.first_complete = false;
  t.cell_draws = 0;
  t.art_draws = 0;
}

SpecialEquipRender* MarsView::GetHeJiCell(int position) const {
  // Positions run from 1 to the number of cells; anything outside gives null, as does a tab that
  // is not built.
  if (!heji_.built || position < 1 || position > static_cast<int>(heji_.cells.size())) return nullptr;
  return heji_.cells[static_cast<size_t>(position - 1)].get();
}

Node* MarsView::GetHeJiWearWidget(int slot) const {
  // The slot is turned into a position first, and GetHeJiCell's range check covers a result that
  // matches no cell.
  SpecialEquipRender* cell = GetHeJiCell(HeJiData::PositionOf(slot));
  return cell ? cell->GetCell() : nullptr;
}
