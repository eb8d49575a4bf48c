// The collection window's suit tab: the eight collection slots around the suit's centre effect,
// the two suit-skill rows, the compose link and the rules and total-attribute buttons.
#include <algorithm>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/collection/collection_ctrl.h"
#include "game/collection/collection_data.h"
#include "game/collection/collection_view.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/equipment/compose_renders.h"
#include "game/role/role_rule_tips_view.h"
#include "game/tips/role_equi_tips_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Builds the suit tab and keeps its eight slots, two skill rows and centre effect in step with the
// worn pieces and the suit's status. InitWindow creates the widgets and ends with FlushCollection,
// which picks the centre effect, fills the skill list and passes on to FlushCollectEquip for the
// slots. Each slot gets a CollectCellData that its render draws and OnClickCell later reads back.
// The finished-suit effect starts from a delay timer whose handle is center_delay_, so both a new
// flush and the release cancel it first.
Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

void SetRich(Node* node, const std::string& text, float size, C3b color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, ToColor(color));
}

std::string CollectText(const std::string& key) { return Language::Instance ? Language::Instance->Text("Collection", key) : ""; }

CollectionData* Model() { return CollectionData::Instance; }

}  // namespace

// ================================================================================ renders

Node* CollectItemRender::Widget(const std::string& name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void CollectItemRender::CreateChild() {
  BaseRender::CreateChild();
  // The rise is added to the current position, so it belongs here, where it runs once per cell. In
  // OnFlush the icon would climb another 6 with each refresh.
  if (Node* icon = Widget("img_icon")) icon->setPosition(icon->getPositionX(), icon->getPositionY() + kIconRise);
}

void CollectItemRender::OnFlush() {
  const CollectCellData* d = data_.AsObject<CollectCellData>();
  if (!d) return;
  if (auto* icon = dynamic_cast<ImageView*>(Widget("img_icon"))) {
    // The image follows the slot number, not the item: slot 3 loads "img_collect_item_3" whether
    // it is worn or empty.
    icon->loadTexture(ResPath::GetFCommonNewActivity("img_collect_item_" + std::to_string(GetIndex())));
    // Ends the jump from the last flush. Without it an emptied slot would go on jumping, and a
    // worn one would gain another jump action with each refresh.
    icon->stopAllActions();
    icon->setGray(d->item_id == 0);
    if (d->item_id != 0) CommonAction::ShowJumpAction(icon, kJumpHeight);
  }
  if (auto* title = dynamic_cast<Label*>(Widget("lbl_title"))) title->setString(d->name);
}

Node* AttrItemReander::Widget(const std::string& name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void AttrItemReander::CreateChild() {
  BaseRender::CreateChild();
  if (auto* icon = dynamic_cast<ImageView*>(Widget("img_skill_icon"))) icon->loadTexture(ResPath::GetFCollection("skill_icon"));
}

// Draws either the title and description or the single max-level line. All the texts are set each
// time and visibility decides between them, so a reused row shows nothing from its former data.
void AttrItemReander::OnFlush() {
  const CollectSuitSkillRow* row = data_.AsObject<CollectSuitSkillRow>();
  if (!row) return;
  std::string title = Language::Instance ? Language::Instance->Format("Collection", "SkillTitle", row->level) : "";
  // Row 2 is the next level's row, and its title carries an extra text.
  if (row->index == 2) title += CollectText("SkillNoActExtra");
  SetRich(Widget("rich_title"), title, kFontSize, COLOR3B.COLOR_FF01FB);
  std::string desc;
  // Level 0 has no percent or value to show, so it gets the fixed inactive text. At isMaxLevel the
  // description stays empty, which does not matter because it is hidden below.
  if (row->level == 0) {
    desc = CollectText("SkillNoActivate");
  } else if (!row->isMaxLevel) {
    desc = CollectText(row->index == 1 ? "SkillCur" : "SkillNext") +
           (Language::Instance ? Language::Instance->Format("Collection", "SkillDesc", row->percent, row->value) : "");
  }
  SetRich(Widget("rich_desc"), desc, kFontSize, COLOR3B.COLOR_FFE9B9);
  SetRich(Widget("rich_max_level"), CollectText("SkillMaxLevel"), kFontSize, COLOR3B.COLOR_FFE9B9);
  for (const char* n : {"rich_title", "rich_desc"})
    if (Node* w = Widget(n)) w->setVisible(!row->isMaxLevel);
  if (Node* w = Widget("rich_max_level")) w->setVisible(row->isMaxLevel);
}

// ================================================================================ suit tab

void CollectionView::InitWindow() {
  Node* panel = GetWidget("layout_collection");
  if (!panel) return;
  XUI::AddClickEventListener(SuitWidget("btn_tips"), [this] { OnClickTips(); }, true);
  XUI::AddClickEventListener(SuitWidget("btn_total_attr"), [this] { OnClickTotalAttr(); }, true);

  // The cells: each built from the first slot's item layout at its own slot's place.
  const LayoutRecord tmpl = RowTemplate("ph_item_1");
  cells_.clear();
  for (int i = 1; i <= CELL_NUM; ++i) {
    auto cell = std::make_unique<CollectItemRender>();
    cell->SetUiConfig(tmpl);
    if (const std::optional<Rect> r = PhRect("ph_item_" + std::to_string(i))) cell->SetPosition(r->origin.x, r->origin.y);
    // Counts from 1. OnFlush uses this number for the slot's image, and FlushCollectEquip stores
    // slot i at cells_[i - 1].
    cell->SetIndex(i);
    cell->SetClickCallBack([this](BaseRender* c) { OnClickCell(static_cast<CollectItemRender*>(c)); });
    cell->AddTo(panel, kCellZ);
    cells_.push_back(std::move(cell));
  }

  auto link = RichTextUtil::CreateLinkText(CollectText("GoToCompose"), kLinkFontSize, ToColor(COLOR3B.COLOR_1CF21C),
                                           [this] { OnClickCompose(); });
  link->setPosition(kLinkX, kLinkY);
  compose_link_ = NodeRef(panel->addChild(std::move(link), kLinkZ));

  // Without the placeholder there is no list, and attr_list_ stays null; FlushCollection checks
  // for that.
  if (const std::optional<Rect> r = PhRect("ph_attr_list")) {
    const LayoutRecord row = RowTemplate("ph_attr_cell");
    attr_list_ = ListView::Create(r->origin.x, r->origin.y, r->size.width, r->size.height, ScrollDirection::Horizontal,
                                  [] { return std::make_unique<AttrItemReander>(); }, &row);
    attr_list_->SetItemsInterval(kListInterval);
    attr_list_->AddTo(panel, kListZ);
  }

  center_eff_ = std::make_unique<ModelAnimate>(
      [](int id, const std::string&, int) {
        const AnimRes res = ResPath::GetEffectUiAnimPath(id);
        return std::make_pair(res.path, res.name);
      },
      panel);
  if (const std::optional<Rect> r = PhRect("ph_center"))
    center_eff_->SetAnimPosition(r->origin.x + r->size.width / 2, r->origin.y + r->size.height / 2 + kCenterRise);
  center_eff_->SetFrameInterval(FrameTime::Effect);
  // Fills the new widgets at once. It has to come last, since the flush needs the cells, the list
  // and the effect to exist.
  FlushCollection();
}

void CollectionView::ShowCenterEffect(int effect_id, float scale) {
  if (!center_eff_) return;
  center_eff_->SetScale(scale);
  center_eff_->Show(effect_id);
}

void CollectionView::FlushCollection() {
  CollectionData* m = Model();
  if (!m || cells_.empty()) return;
  // A timer left from an earlier flush could put the finished effect over the waiting one after
  // the status has changed. Cancelling also keeps to one timer however often the tab is flushed.
  GlobalTimerQuest::CancelQuest(center_delay_);
  center_delay_ = 0;
  if (m->GetCollectActStatus() != CollectionData::ActStatus::ACTED) {
    ShowCenterEffect(kWaitEffect, kWaitScale);
  } else {
    // The finished-suit effect follows the activation's show after a short pause.
    center_delay_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          // The timer has fired, so its handle is dropped before anything else; a later flush or
          // release then has no old quest to cancel.
          center_delay_ = 0;
          ShowCenterEffect(kActedEffect, kActedScale);
        },
        kActedDelayFrames * FrameTime::Effect);
  }
  if (attr_list_) {
    std::vector<ViewValue> rows;
    for (const CollectSuitSkillRow& r : m->GetAttrList()) rows.push_back(ViewValue::Object(r));
    attr_list_->SetDataList(std::move(rows));
  }
  FlushCollectEquip();
}

void CollectionView::FlushCollectEquip() {
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("Collection", "CollectName") : std::vector<std::string>{};
  for (int pos = 1; pos <= CELL_NUM && pos <= static_cast<int>(cells_.size()); ++pos) {
    CollectCellData d;
    // The eight slots follow one another in the equipment grid: slot 1 is itCollectionWeaponPos
    // itself and slot 8 is seven further on.
    const ItemRecord* worn =
        EquipData::Instance ? EquipData::Instance->GetGridData(EquipIndex::itCollectionWeaponPos + pos - 1) : nullptr;
    const ItemConfigRecord* cfg = worn ? ItemData::Config(worn->item_id) : nullptr;
    if (worn) {
      d.item_id = worn->item_id;
      // Copies the record into the cell's data, so a later click does not depend on the grid's
      // pointer still being good.
      d.record = *worn;
    }
    // The worn item's name comes first, then the slot's name from the text list, then an empty
    // string. A worn item without a config row shows the slot's name but still counts as worn.
    d.name = cfg ? cfg->name : pos <= static_cast<int>(names.size()) ? names[static_cast<size_t>(pos - 1)] : "";
    cells_[static_cast<size_t>(pos - 1)]->SetData(ViewValue::Object(std::move(d)));
  }
}

void CollectionView::OnClickCell(CollectItemRender* cell) {
  if (!cell) return;
  const CollectCellData* d = cell->GetData().AsObject<CollectCellData>();
  if (!d) return;
  // An empty slot gives the general tip 700. The record is tested as well because it is
  // dereferenced below.
  if (d->item_id == 0 || !d->record) {
    RoleEquiTipsView::SetTipContent(kEmptyTipContent);
    return;
  }
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenItem(ViewValue::Object(*d->record), EquipTip::FROM_BAG_EQUIP);
}

void CollectionView::OnClickTips() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(CollectText("TipsDesc"), CollectText("TipsTitle"));
}

void CollectionView::OnClickTotalAttr() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, RoleRuleTipsView::Collection);
}

void CollectionView::OnClickCompose() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::EquipmentCompose, TabIndex::compose_collection);
}

void CollectionView::ReleaseSuitTab() {
  // The timer's callback holds this view, so it is cancelled before the widgets go. Clearing
  // cells_ then makes FlushCollection return early until InitWindow runs again.
  GlobalTimerQuest::CancelQuest(center_delay_);
  center_delay_ = 0;
  cells_.clear();
  attr_list_.reset();
  center_eff_.reset();
  compose_link_ = NodeRef();
}
