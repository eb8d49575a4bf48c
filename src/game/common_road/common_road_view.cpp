/*
 * Shows a road's wanted item and the list of ways to get it. SetDataType stores the road, its rows
 * and the optional overrides but draws nothing, so it has to run before the flush that should show
 * them. OnFlush builds the list on first use, hands it the rows and calls ShowItem for the cell,
 * name and image. The widgets survive CloseCallBack and are dropped in ReleaseCallBack.
 */
#include "game/common_road/common_road_view.h"

#include <charconv>
#include <variant>

#include "config/server/fuben_table.h"
#include "config/core/table_list.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/common_road/common_road_item.h"
#include "platform/scene/label.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/layout_record.h"
#include "runtime/view/view_manager.h"

namespace {

// The cell's record: the item alone.
struct RoadShowItem {
  int item_id = 0;
  int num = 1;
};

}  // namespace

CommonRoadView::CommonRoadView() : XuiBaseView(ViewName::CommonRoadView) {
  texture_path_list = {"res/xui/f_getWay.png"};
  config_tab = {{kLayoutName, kLayoutIndex, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

CommonRoadView::~CommonRoadView() { DeleteMe(); }

bool CommonRoadView::SetDataType(int road_id, std::optional<int> item_index, std::optional<int> item_id,
                                 std::optional<std::string> img_res, std::optional<std::string> tips,
                                 std::optional<int> color) {
  dataType = road_id;
  std::shared_ptr<const CommonRoadTable> table = GetCommonRoadConfig();
  config = table ? CommonRoadRows(*table, road_id) : std::vector<CommonRoadRow>{};
  if (item_index) showItemIndex = item_index;
  if (item_id) showItemId = item_id;
  if (img_res) showImgRes = std::move(img_res);
  if (tips) showTips = std::move(tips);
  if (color) showColor = color;
  return true;
}

std::vector<CommonRoadRow> CommonRoadView::ScreeningConfigHandle(const std::vector<CommonRoadRow>& rows) const {
  std::vector<CommonRoadRow> out;
  for (const CommonRoadRow& row : rows) {
    // Only this click type is put to the gate; without a view manager these rows are not refused
    // here.
    if (row.clickType == "OpenView" && ViewManager::Instance &&
        !ViewManager::Instance->CanShowUi(row.clickView, CommonRoadTabOf(row.clickParam)).allowed)
      continue;
    if (row.cond && !CheckCond(*row.cond)) continue;
    out.push_back(row);
  }
  return out;
}

bool CommonRoadView::CheckCond(const std::string& cond) {
  if (cond != "jinyan_count") return true;
  // Stays 0 when the table or dungeon 50 is missing, and then even a role level of 0 passes. With
  // a minimum of 60, level 59 fails and 60 passes.
  int32_t min_level = 0;
  if (FuBen) {
    auto it = FuBen->find(50);
    if (it != FuBen->end()) min_level = it->second.minLevel;
  }
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  return level >= min_level;
}

int CommonRoadView::ShownItemId() const {
  // Wins over the road's entry even when it was given for an earlier opening, because closing the
  // popup does not clear it.
  if (showItemId) return *showItemId;
  std::shared_ptr<const CommonRoadTable> table = GetCommonRoadConfig();
  if (!table) return 0;
  auto it = table->showItemIDList.find(dataType);
  if (it == table->showItemIDList.end()) return 0;
  if (const int32_t* one = std::get_if<int32_t>(&it->second)) return *one;
  const auto& list = std::get<std::vector<int32_t>>(it->second);
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  const int32_t* id = Nth(list, showItemIndex ? *showItemIndex : prof);
  return id ? *id : 0;  // an index beyond the list shows no item
}

void CommonRoadView::ShowItem() {
  Node* panel = GetWidget("layout_common_road");
  if (!panel) return;
  auto ph = ph_list.find("ph_item_cell");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(40, 296, 80, 80);
  if (!cell_) {
    cell_ = std::make_unique<BaseCell>();
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(panel, 10);
  }
  const int item_id = ShownItemId();
  const ItemConfigRecord* cfg = item_id > 0 ? ItemData::Config(item_id) : nullptr;
  // An id of 0 or one without a record hides the cell, which stays built for the next item.
  cell_->SetVisible(cfg != nullptr);
  if (cfg) cell_->SetData(RoadShowItem{item_id, 1});
  auto* name = dynamic_cast<Label*>(GetWidget("lbl_item_name"));
  if (name && cfg) {
    name->setString(cfg->name);
    const C3b c = ITEM_COLOR[cfg->show_quality].value_or(kShippedColor3B.COLOR_FFF7D8);
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  if (showImgRes) {
    // Placed at the cell's spot but one layer higher, 11 against 10, so the image lies over the
    // item. Once built it is reused, hence the texture load on each call.
    if (!img_) img_ = NodeRef(panel->addChild(XUI::CreateImageView(at.origin.x, at.origin.y, *showImgRes), 11));
    if (auto* img = img_.as<ImageView>()) img->loadTexture(*showImgRes);
    img_->setVisible(true);
  } else if (img_) {
    img_->setVisible(false);
  }
  // Must follow the item's name, which it replaces. Both the text and the colour are needed; with
  // just one of them the item's name stays.
  if (name && showTips && showColor) {
    name->setString(*showTips);
    const C3b c = ITEM_COLOR[*showColor].value_or(kShippedColor3B.COLOR_FFF7D8);
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
}

void CommonRoadView::OnFlush(const XuiFlushParam&, int) {
  Node* panel = GetWidget("layout_common_road");
  if (!panel) return;
  if (!list_) {
    auto ph = ph_list.find("ph_road_list");
    const Rect at = ph != ph_list.end() ? ph->second : Rect(20, 20, 480, 260);
    LayoutTablePtr table = UiLayoutTables::Get(kLayoutName);
    const LayoutRecord* item = table ? table->Get(kItemLayoutIndex) : nullptr;
    list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<CommonRoadItem>(); }, item);
    list_->SetItemsInterval(kRowGap);
    list_->AddTo(panel, 5);
  }
  std::vector<ViewValue> rows;
  for (const CommonRoadRow& row : config) rows.push_back(ViewValue::Object(row));
  list_->SetDataList(std::move(rows));
  // A kept list could otherwise still be scrolled to where the last road left it.
  list_->JumpToTop();
  ShowItem();
}

void CommonRoadView::CloseCallBack() {
  // Left set, these would put this opening's image and name on the next item shown.
  showImgRes.reset();
  showTips.reset();
  showColor.reset();
}

void CommonRoadView::ReleaseCallBack() {
  // The empty pointers are what makes the next OnFlush and ShowItem build fresh widgets.
  list_.reset();
  cell_.reset();
  img_ = NodeRef();
  dataType = 1;
  config.clear();
  showItemIndex.reset();
  showItemId.reset();
  showImgRes.reset();
  showTips.reset();
  showColor.reset();
}

std::optional<int> CommonRoadTabOf(const std::optional<std::string>& param) {
  // The whole string must be a number: "12" gives 12 and "-3" gives -3, while "12a", "+3", an
  // empty string and a value too large for int give nothing.
  if (!param || param->empty()) return std::nullopt;
  int n = 0;
  auto r = std::from_chars(param->data(), param->data() + param->size(), n);
  if (r.ec != std::errc() || r.ptr != param->data() + param->size()) return std::nullopt;
  return n;
}
