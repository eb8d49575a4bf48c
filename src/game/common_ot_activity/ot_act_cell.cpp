/*
 * Hides an award slot whose value is the integer 1, and builds the parts that several operation
 * pages share. AwardCells and RowList take the position and size of a list from a placeholder of
 * the render, so its view must be built before they are called. The caller owns the returned list
 * and fills it afterwards, for awards with the values AwardValues makes. The lookups and texts
 * answer with null or empty strings when a widget or the language table is absent.
 */
#include "game/common_ot_activity/ot_act_cell.h"

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/text/text_tables.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "game/common/common_func.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"

void ActCell::OnFlush() {
  // The type is tested before the number, so an award record never reaches AsInt.
  if (data_.IsInt() && data_.AsInt() == kPlaceholder) {
    SetVisible(false);
    return;
  }
  // The same slot may have been a gap on its previous flush, so it is shown again before drawing.
  SetVisible(true);
  BaseCell::OnFlush();
}

namespace ot_page_parts {

std::unique_ptr<ListView> AwardCells(BaseRender& render, const char* ph, ListView::RenderFactory factory, float spacing,
                                    int z, float item_height) {
  auto it = render.ph_list.find(ph);
  Layout* root = render.GetView();
  // Returns null without a log line, unlike RowList, so the caller has to test the list before
  // filling it.
  if (it == render.ph_list.end() || !root) return nullptr;
  LayoutRecord cell;
  cell.kind = "layout";
  cell.w = BaseCell::kSize;
  cell.h = item_height;
  const Rect r = it->second;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                               std::move(factory), &cell);
  list->SetItemsInterval(spacing);
  list->SetDelayCreateCount(kRowsPerFrame);
  list->AddTo(root, z);
  return list;
}

const LayoutRecord* RowLayout(int record) {
  // The table stays loaded while a page that read it lives: every page holds it (its own layout).
  LayoutTablePtr table =
      ConfigManager::Instance ? ConfigManager::Instance->GetUiConfig("ot_activity_ui_cfg").As<LayoutTable>() : nullptr;
  return table ? table->Get(record) : nullptr;
}

std::unique_ptr<ListView> RowList(CommonOTActivityBaseRender& page, int record, ScrollDirection dir, float spacing,
                                  int z, ListView::RenderFactory factory) {
  auto ph = page.ph_list.find("ph_list");
  Layout* root = page.GetView();
  if (ph == page.ph_list.end() || !root) {
    ErrorLog("operation page ", page.GetUiConfigName(), ": no ph_list");
    return nullptr;
  }
  const LayoutRecord* row = RowLayout(record);
  if (!row) ErrorLog("operation page ", page.GetUiConfigName(), ": no row layout ", record);
  const Rect r = ph->second;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, dir, std::move(factory), row);
  list->SetItemsInterval(spacing);
  list->AddTo(root, z);
  return list;
}

std::vector<ViewValue> AwardValues(const ::AwardList& awards) {
  // Runs on every call, ahead of the conversion, so no page has to register the award type itself.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  std::vector<ViewValue> out;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards, true, true, true))
    out.push_back(ViewValue::Object(a));
  return out;
}

Node* NodeOf(const BaseRender& render, const char* name) {
  auto it = render.node_t_list.find(name);
  return it == render.node_t_list.end() ? nullptr : it->second.get();
}
// The cast of a null pointer is null, so a missing name and a widget of another kind give the same
// answer.
RichText* Rich(const BaseRender& render, const char* name) { return dynamic_cast<RichText*>(NodeOf(render, name)); }
Button* ButtonOf(const BaseRender& render, const char* name) { return dynamic_cast<Button*>(NodeOf(render, name)); }

std::string Format(std::string_view key, int64_t number) {
  return Language::Instance ? Language::Instance->FormatAt({"OTActivity", key}, number) : std::string();
}

CountTexts NeedCount(int32_t view_type, int64_t number) {
  if (!Language::Instance) return {};
  const char* table = "ActTotalChargeNeedCountLab";
  // Under the view type, key 1 is the caption and key 2 the format; the number goes into the
  // second text only.
  return {Language::Instance->TextAt({"OTActivity", table, view_type, 1}),
          Language::Instance->FormatAt({"OTActivity", table, view_type, 2}, number)};
}

}  // namespace ot_page_parts
