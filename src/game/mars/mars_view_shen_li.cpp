// The companion window's divine power tab: the twelve positions (four large ones named after the
// holy beasts) with their levels and dots on the left, the selected position's picture, level,
// current and next attributes and the cost of its next level on the right, and the upgrade and
// rules buttons.
#include <memory>
#include <string>
#include <utility>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/mars/mars_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kPage = "layout_shen_li";
constexpr int kLayoutRecord = 7;
constexpr int kGridZ = 10;
constexpr const char* kUp = "1eff00";
constexpr const char* kLow = "ff4800";
constexpr const char* kEnough = "fdecba";

// A position's images: on the grid and beside the selected position's attributes.
struct ShenLiImages {
  const char* grid;
  const char* selected;
};
// Entry k belongs to position k + 1, so the order of the rows matters, and kPositions follows the
// length of the table by itself. Rows with the same name twice use one picture in both places.
constexpr ShenLiImages kImages[] = {{"044", "045"}, {"043", "043"}, {"057", "057"}, {"041", "042"},
                                    {"040", "040"}, {"056", "056"}, {"050", "051"}, {"049", "049"},
                                    {"059", "059"}, {"047", "048"}, {"046", "046"}, {"058", "058"}};
constexpr int kPositions = static_cast<int>(std::size(kImages));

// Every third position from 1 is large. The answer picks the cell's layout, widget suffix, select
// picture and level line alike, and BeastName's division by 3 relies on the same spacing, so a
// change here has to be carried over there.
bool IsLarge(int position) { return position == 1 || position == 4 || position == 7 || position == 10; }

// Positions count from 1 and the array from 0: position 4 reads kImages[3]. Position 0, which
// PositionOf gives for a cell of another type, and positions above 12 yield null, so callers test
// the pointer before they load a texture.
const ShenLiImages* Images(int position) {
  return position >= 1 && position <= kPositions ? &kImages[position - 1] : nullptr;
}

// A large position's holy-beast name: the names list the large positions in order.
std::string BeastName(int position) {
  if (!Language::Instance) return "";
  const std::vector<std::string> names = Language::Instance->List("Mars", "ShengShouName");
  // Positions 1, 4, 7 and 10 map to names 0, 1, 2 and 3. If the text table holds fewer names, the
  // result is empty instead of a read past the end.
  const size_t k = static_cast<size_t>((position - 1) / 3);
  return k < names.size() ? names[k] : std::string();
}

// The level line of a position: its name (large ones), the level in green above 0, else red.
std::string LevelText(int position, int level) {
  if (!Language::Instance) return "";
  const char* color = level > 0 ? kUp : kLow;
  return IsLarge(position) ? Language::Instance->Format("Mars", "ShenLiLevel", BeastName(position), color, level)
                           : Language::Instance->Format("Mars", "ShenLiLevel2", color, level);
}

std::string Text(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// The cast gives null for a null node as well as for a node of another type, so a widget absent
// from the layout is skipped and callers can pass a lookup's result unchecked.
void SetRich(Node* n, const std::string& text) {
  if (auto* r = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(r, text);
}

// Null stands for a missing table, a missing record or an unknown name alike; callers have to test
// it.
const LayoutRecord* TabRecord(const char* name) {
  const LayoutTablePtr table = UiLayoutTables::Get("mars_ui_cfg");
  const LayoutRecord* record = table ? table->Get(kLayoutRecord) : nullptr;
  return record ? FindLayoutRecord(*record, name) : nullptr;
}

}  // namespace

// ShenLiItem: one divine-power position; data = its level (nil when the list lacks it). A large
// cell uses the grid's cell layout, a small one the window's small layout (its widgets end in
// "_s"). The grid counts its cells from 0; the cell keeps its position.
class ShenLiItem : public BaseRender {
 public:
  // The position is fixed at construction because CreateChild already chooses the layout by it.
  explicit ShenLiItem(int position) : position_(position) {}
  int position() const { return position_; }

 protected:
  void CreateChild() override {
    // Widget adds the suffix to each name it looks up, so it has to be settled before the first
    // flush.
    suffix_ = IsLarge(position_) ? "" : "_s";
    if (!IsLarge(position_) && MarsCtrl::Instance && MarsCtrl::Instance->GetView())
      if (const LayoutRecord* small = MarsCtrl::Instance->GetView()->GetPhShenLiItem2()) {
        // The record is reached through a pointer to const, so the visible flag is set on a copy.
        // The copy is handed over before BaseRender::CreateChild runs, because the layout has to
        // be known by the time the children are built.
        LayoutRecord shown = *small;
        shown.visible = true;
        SetUiConfig(shown);
      }
    BaseRender::CreateChild();
  }
  void CreateSelectEffect() override {
    SetSelectEffectImage(ResPath::GetFMars(IsLarge(position_) ? "054" : "055"));
    BaseRender::CreateSelectEffect();
  }
  void OnFlush() override {
    const int position = position_;
    // A missing level and level 0 differ only in the text: without data the line is blank, at 0 it
    // is written in the red colour. Both turn the picture grey, and since the flag is set at each
    // flush, the grey goes away once the level rises.
    const bool has_level = data_.IsNumber();
    const int level = has_level ? static_cast<int>(data_.AsNumber()) : 0;
    SetRich(Widget("rich_shen_li_level"), has_level ? LevelText(position, level) : std::string());
    if (auto* img = dynamic_cast<ImageView*>(Widget("img_shen_li_grid"))) {
      if (const ShenLiImages* i = Images(position)) img->loadTexture(ResPath::GetFMars(i->grid));
      img->setGray(level == 0);
    }
    if (Node* dot = Widget("img_shen_li_remind"))
      dot->setVisible(MarsData::Instance && MarsData::Instance->ShowShenLiRedByPos(position));
  }

 private:
  Node* Widget(const std::string& name) const {
    auto it = node_t_list.find(name + suffix_);
    return it == node_t_list.end() ? nullptr : it->second.get();
  }
  int position_ = 0;
  std::string suffix_;
};

namespace {

// Gives 0 for null or for a cell of another type; 0 lies outside the range 1 to 12, so the range
// checks of the callers turn it away.
int PositionOf(const BaseRender* cell) {
  const auto* item = dynamic_cast<const ShenLiItem*>(cell);
  return item ? item->position() : 0;
}

}  // namespace

MarsView::ShenLiTab::ShenLiTab() = default;
MarsView::ShenLiTab::~ShenLiTab() = default;

const LayoutRecord* MarsView::GetPhShenLiItem2() const { return TabRecord("ph_shen_li_item2"); }

void MarsView::InitMarsShenLiView() {
  ShenLiTab& t = shen_li_;
  Node* page = GetWidget(kPage);
  // Returning here leaves built false, which makes FlushMarsShenLiView do nothing, so a flush
  // never works on a tab that was not set up.
  if (!page || !MarsData::Instance) {
    ErrorLog("[MarsView] the divine power tab's layout is missing");
    return;
  }
  t.select_pos = 1;
  t.first_selected = false;
  // The handler captures the view and reads select_pos at the click, so the request names the
  // position selected then, not the one selected when the tab was built.
  XUI::AddClickEventListener(GetWidget("btn_shen_li_up"), [this] {
    MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::UPDFLevel, shen_li_.select_pos);
  });
  XUI::AddClickEventListener(GetWidget("btn_shen_li_tip"), [] {
    if (DescTipService::Instance)
      DescTipService::Instance->SetContent(Text("Mars", "ShenLiTipContent"), Text("Mars", "ShenLiTipTitle"));
  });
  // The picture beside the attributes: a slot holding item 1 for its frame, its icon replaced.
  if (auto ph = ph_list.find("ph_shen_li_icon"); ph != ph_list.end()) {
    t.icon_cell = std::make_unique<BaseCell>();
    t.icon_cell->SetIsShowTips(false);
    t.icon_cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    t.icon_cell->AddTo(page, kGridZ);
    ItemRecord frame;
    frame.item_id = 1;
    t.icon_cell->SetData(frame);
  }
  CreateShenLiCells(page);
  // Set last, after the cells exist, because it is what lets flushes through.
  t.built = true;
}

// The positions at the layout's points "ph_cell_<position>".
void MarsView::CreateShenLiCells(Node* page) {
  ShenLiTab& t = shen_li_;
  std::vector<Vec2> places;
  std::vector<int> positions;
  for (int pos = 1; pos <= MarsData::GetShengLiTypeCount(); ++pos) {
    auto ph = ph_list.find("ph_cell_" + std::to_string(pos));
    // A position without a point is left out, so a grid index need not be position - 1: if point 3
    // were absent, index 2 would hold position 4. That is why the rest of the tab asks the cell
    // for its position.
    if (ph == ph_list.end()) continue;
    places.push_back(ph->second.origin);
    positions.push_back(pos);
  }
  const LayoutRecord* large = TabRecord("ph_shen_li_item");
  LayoutRecord large_shown;
  if (large) {
    large_shown = *large;
    large_shown.visible = true;
  }
  t.grid = std::make_unique<BaseGrid>();
  // The factory gets no index, so it counts its own calls: the first call takes positions[0], the
  // second positions[1]. List and counter sit behind a shared pointer so that copies of the lambda
  // advance the same count. It relies on cells being created in the order of places; a call beyond
  // the list gets position 0.
  auto order = std::make_shared<std::pair<std::vector<int>, size_t>>(positions, 0);
  t.grid->CreateCellsByPos(page->getContentSize().width, page->getContentSize().height, places,
                           [order] {
                             const size_t k = order->second++;
                             return std::make_unique<ShenLiItem>(k < order->first.size() ? order->first[k] : 0);
                           },
                           large ? &large_shown : nullptr);
  t.grid->AddTo(page, 0, 0, kGridZ);
  t.grid->SetSelectCallBack([this](BaseRender* cell, int) { SelectShenLiCellCallBack(cell); });
}

void MarsView::FlushMarsShenLiView() {
  if (!shen_li_.built || !MarsData::Instance) return;
  // The left side goes first because it refreshes level_list, from which the right side takes the
  // selected position's level.
  FlushLeftInfo();
  FlushRightInfo();
}

// Clearing first_selected together with the grid lets the next build select position 1 again.
void MarsView::ReleaseMarsShenLiView() {
  ShenLiTab& t = shen_li_;
  t.built = false;
  t.first_selected = false;
  t.select_pos = 1;
  t.level_list.clear();
  t.icon_cell.reset();
  t.grid.reset();
}

void MarsView::FlushLeftInfo() {
  ShenLiTab& t = shen_li_;
  t.level_list = MarsData::Instance->GetHolyBeastShenLiLevelList();
  if (!t.grid) return;
  std::map<int, ViewValue> cells;
  // Levels are matched through the cell's position, never through the index k. A cell whose
  // position has no level gets an empty value, which blanks its level line.
  for (int k = 0; k < t.grid->GetCellCount(); ++k) {
    const int pos = PositionOf(t.grid->GetCell(k));
    if (pos >= 1 && pos <= static_cast<int>(t.level_list.size()))
      cells[k] = ViewValue(static_cast<int64_t>(t.level_list[static_cast<size_t>(pos - 1)]));
    else
      cells[k] = ViewValue();
  }
  t.grid->SetDataList(cells);
  // Runs after SetDataList because the select callback ignores cells without data. While the level
  // list is still empty the flag stays false and a later flush tries again; once set, further
  // flushes leave the player's choice alone.
  if (!t.first_selected && !t.level_list.empty()) {
    t.first_selected = true;
    for (int k = 0; k < t.grid->GetCellCount(); ++k)
      if (PositionOf(t.grid->GetCell(k)) == 1) {
        t.grid->SelectCellByIndex(k);
        break;
      }
  }
}

void MarsView::SelectShenLiCellCallBack(BaseRender* cell) {
  // A cell without data changes nothing, so select_pos and the right side stay with the previous
  // position.
  if (!cell || !cell->HasData()) return;
  shen_li_.select_pos = PositionOf(cell);
  FlushRightInfo();
}

void MarsView::FlushRightInfo() {
  ShenLiTab& t = shen_li_;
  // Before the first levels arrive there is nothing to show. The test also covers a selection made
  // before FlushLeftInfo has filled the list.
  if (t.level_list.empty() || !MarsData::Instance) return;
  const int pos = t.select_pos;
  // Position 3 reads level_list[2]; a position beyond the list counts as level 0, so its next
  // level is 1.
  const int level = pos >= 1 && pos <= static_cast<int>(t.level_list.size()) ? t.level_list[static_cast<size_t>(pos - 1)] : 0;
  const int64_t prof = RoleAttrFormat::RoleProf();
  SetRich(GetWidget("rich_shen_li_attr"),
          RoleAttrFormat::FormatRoleTwoAttrContent(RoleAttrFormat::ToAttrListF(MarsData::GetShengLiAttrByPosLevel(pos, level)),
                                                   RoleAttrFormat::ToAttrListF(MarsData::GetShengLiAttrByPosLevel(pos, level + 1)),
                                                   Text("Mounts", "QHConsume1"), Text("Mounts", "QHConsume2"), prof));
  if (t.icon_cell && t.icon_cell->icon())
    if (const ShenLiImages* i = Images(pos)) t.icon_cell->icon()->loadTexture(ResPath::GetFMars(i->selected));
  SetRich(GetWidget("rich_shen_li_name"), LevelText(pos, level));
  std::string cost_line;
  // The cap is tested before the cost, so at the top level the cost table is not asked for a row
  // beyond it.
  if (level >= MarsData::GetMaxShengLiLevelByPos(pos)) {
    cost_line = Text("Mars", "ShenLiUpgradeMax");
  } else if (const ConsumeList* cost = MarsData::GetShengLiConsumeByPosLevel(pos, level + 1); cost && !cost->empty()) {
    // Only the first entry of the cost is shown. Holding 3 of 5 colours the line with kLow,
    // holding 5 of 5 with kEnough; without ItemData the count held is 0.
    const ConsumeEntry& c = cost->front();
    const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0;
    const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(c.id) : std::string();
    if (Language::Instance)
      cost_line = Language::Instance->Format("Mars", "ShenLiUpgrade", c.id, name, held >= c.count ? kEnough : kLow, held, c.count);
  } else {
    // cost_line stays empty on this path, and the call below then writes it, so the cost of a
    // previously selected position does not linger.
    DebugLog("[MarsView] DivineForceCfg.consumesCfg has no cost for position ", pos, " level ", level + 1);
  }
  SetRich(GetWidget("rich_shen_li_cost"), cost_line);
}
