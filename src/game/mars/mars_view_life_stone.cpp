// The companion window's life-stone tab: the six positions as a grid of the stones worn there
// (each showing its position's level), the selected position's stone in a large cell, its
// attributes beside the next level's, its stars, the cost of the next level, and the strengthen,
// suit and rules buttons.
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/mars/mars_view.h"
#include "game/mars/zhan_ling_attr_item.h"
#include "game/role/role_rule_tips_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kLifeStonePage = "layout_life_stone";
constexpr const char* kEquipGrid = "equip";
constexpr int kLifeStoneLayoutRecord = 10;
constexpr int kPositions = 6;
constexpr int kStars = 10;
constexpr int kListZ = 10;
constexpr float kAttrGap = 2;
constexpr float kCostFont = 18;

Color3B ToColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }

MarsData* Model() { return MarsData::Instance; }

const ItemRecord* Worn(int position) {
  return EquipData::Instance ? EquipData::Instance->GetGridData(EquipIndex::itWarriorSpiritPosOne + position - 1) : nullptr;
}

std::string MarsTxt(const char* key) { return Language::Instance ? Language::Instance->Text("Mars", key) : std::string(); }

}  // namespace

// Lit stars of a position level: the level's place in its run of ten, ten for 10, 20, ...
int LifeStoneStars(int level) {
  if (level <= 0) return 0;
  const int stars = level % kStars;
  return stars == 0 ? kStars : stars;
}

MarsView::LifeStoneTab::LifeStoneTab() = default;
MarsView::LifeStoneTab::~LifeStoneTab() = default;

void MarsView::InitMarsViewLifeStoneStrong() {
  LifeStoneTab& t = life_stone_;
  Node* page = GetWidget(kLifeStonePage);
  Node* equip = GetWidget("layout_equip");
  if (!page || !equip) {
    ErrorLog("[MarsView] the life-stone tab's layout is missing");
    return;
  }
  t.select_index = 0;
  // The six position cells, placed where their placeholders stand within the grid's frame.
  const Vec2 at = equip->getPosition();
  std::vector<Vec2> places;
  for (int p = 1; p <= kPositions; ++p) {
    auto ph = ph_list.find("ph_equip_" + std::to_string(p));
    places.push_back(ph == ph_list.end() ? Vec2{0, 0} : Vec2{ph->second.origin.x - at.x, ph->second.origin.y - at.y});
  }
  const Size size = equip->getContentSize();
  t.equip_grid = std::make_unique<BaseGrid>();
  t.equip_grid->CreateCellsByPos(size.width, size.height, places, [] {
    auto cell = std::make_unique<BaseCell>();
    cell->SetIsShowTips(false);
    cell->SetCellBg(ResPath::GetFCommon("equip_ta_1005"));
    return cell;
  });
  t.equip_grid->SetGridName(kEquipGrid);
  t.equip_grid->AddTo(equip, 0, 0, kListZ);
  t.equip_grid->SetSelectCallBack([this](BaseRender*, int index) { OnSelectLifeStone(index); });
  // The large cell of the selected position.
  if (auto ph = ph_list.find("ph_big_cell"); ph != ph_list.end()) {
    t.big_cell = std::make_unique<BaseCell>();
    t.big_cell->SetIsShowTips(false);
    t.big_cell->SetCellBg(ResPath::GetFCommon("equip_ta_1005"));
    t.big_cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    t.big_cell->AddTo(page, kListZ);
  }
  // The attribute list.
  const LayoutTablePtr table = UiLayoutTables::Get("mars_ui_cfg");
  const LayoutRecord* record = table ? table->Get(kLifeStoneLayoutRecord) : nullptr;
  const LayoutRecord* row = record ? FindLayoutRecord(*record, "ph_strong_attr_item") : nullptr;
  if (auto ph = ph_list.find("ph_strong_attr_list"); ph != ph_list.end()) {
    const Rect r = ph->second;
    t.attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<StrongAttrItem>(); }, row);
    t.attr_list->SetItemsInterval(kAttrGap);
    t.attr_list->SetJumpDirection(ListView::Top);
    t.attr_list->AddTo(page, kListZ);
  }
  XUI::AddClickEventListener(GetWidget("btn_strong"),
                             [this] { MarsCtrl::SendWarriorSpiritOperate(2, life_stone_.select_index + 1); });
  XUI::AddClickEventListener(GetWidget("btn_suit_attr"), [this] { OpenTips(RoleRuleTipsView::LifeStoneSuit); });
  XUI::AddClickEventListener(GetWidget("btn_life_stone_tip"), [] {
    if (DescTipService::Instance)
      DescTipService::Instance->SetContent(MarsTxt("LifeStoneTipContent"), MarsTxt("LifeStoneTipTitle"));
  });
  t.built = true;
}

void MarsView::OnSelectLifeStone(int index) {
  LifeStoneTab& t = life_stone_;
  if (!t.built || !Model() || index < 0 || index >= kPositions) return;
  t.select_index = index;
  const int position = index + 1;
  const int level = Model()->GetMarsLiveStoneBodyLevel(position);
  // The large cell shows the worn stone as the grid does.
  if (t.big_cell) {
    const BaseRender* cell = t.equip_grid ? t.equip_grid->GetCell(index) : nullptr;
    const auto* shown = cell ? cell->GetData().AsObject<LifeStoneCellItem>() : nullptr;
    if (shown)
      t.big_cell->SetData(*shown);
    else
      t.big_cell->ClearData();
  }
  if (auto* cost = dynamic_cast<RichText*>(GetWidget("rich_cost"))) {
    RichTextUtil::ParseRichText(cost, CostLine(MarsData::GetLifeStoneStrongCost(position, level + 1), "ShenLiUpgradeMax"),
                                kCostFont, ToColor(COLOR3B.COLOR_FFDF3C));
    XUI::RichTextSetCenter(cost);
  }
  FlushLifeStoneAttrAndStars();
}

void MarsView::FlushLifeStoneAttrAndStars() {
  LifeStoneTab& t = life_stone_;
  if (!t.built || !Model()) return;
  const int position = t.select_index + 1;
  const int level = Model()->GetMarsLiveStoneBodyLevel(position);
  if (t.attr_list) {
    std::vector<ViewValue> rows;
    for (AttrShowNextRow& r : MarsData::GetLifeStoneAttrShow(position, level)) rows.push_back(ViewValue::Object(std::move(r)));
    t.attr_list->SetDataList(std::move(rows));
  }
  // A level above the top shows as the top.
  const int top = MarsData::GetLifeStoneMaxLevel(position);
  const int lit = LifeStoneStars(top > 0 ? std::min(level, top) : level);
  for (int i = 1; i <= kStars; ++i)
    if (auto* star = dynamic_cast<ImageView*>(GetWidget("img_star_" + std::to_string(i))))
      star->loadTexture(ResPath::GetFCommon(i <= lit ? "img_star_3" : "img_star_4"));
}

void MarsView::FlushMarsViewLifeStoneStrong() {
  LifeStoneTab& t = life_stone_;
  if (!t.built || !Model()) return;
  // 1. The selected position's attributes and stars.
  FlushLifeStoneAttrAndStars();
  // 2. The grid: each worn stone as a copy that carries its position's level (the worn records
  // themselves stay as the server sent them).
  if (t.equip_grid)
    for (int p = 1; p <= kPositions; ++p) {
      auto* cell = dynamic_cast<BaseCell*>(t.equip_grid->GetCell(p - 1));
      if (!cell) continue;
      const ItemRecord* worn = Worn(p);
      if (!worn) {
        cell->ClearData();
        continue;
      }
      LifeStoneCellItem copy;
      static_cast<ItemRecord&>(copy) = *worn;
      copy.slot_strength = Model()->GetMarsLiveStoneBodyLevel(p);
      // The cell draws a record's strengthen level: the copy's is the position's.
      copy.strengthen_level = copy.slot_strength;
      cell->SetData(copy);
    }
  // 3. The remembered cell again: a new level message keeps the player's position.
  if (t.equip_grid) t.equip_grid->SelectCellByIndex(t.select_index);
}

void MarsView::OpenTips(int tip_type) {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, tip_type);
}

void MarsView::ReleaseMarsViewLifeStoneStrong() {
  LifeStoneTab& t = life_stone_;
  t.built = false;
  t.select_index = 0;
  t.equip_grid.reset();
  t.big_cell.reset();
  t.attr_list.reset();
}
