#pragma once
// ActCell: the award slot of the operation pages and their neighbours. The value 1 stands for an
// empty place in a grid that interleaves awards with gaps: the cell hides and draws nothing. Any
// other value is an item or award record, drawn as every slot draws it, with its quality effect.
// No selection frame.
//
// OtPageParts: what the target, shop and plan pages build the same way — a list of award cells
// over a placeholder of a row, the row's named widgets, the operation texts.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/server/server_rows.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class Button;
class CommonOTActivityBaseRender;
class RichText;

class ActCell : public BaseCell {
 public:
  static constexpr int64_t kPlaceholder = 1;
  ActCell() { SetShowQualityEffect(true); }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

namespace ot_page_parts {

// A horizontal list of cells made by `factory` over the placeholder `ph` of `render` (its
// items a cell wide and `item_height` high), `spacing` between the cells, cells built a few per
// frame, at `z`; null when the render has no such placeholder.
std::unique_ptr<ListView> AwardCells(BaseRender& render, const char* ph, ListView::RenderFactory factory, float spacing,
                                    int z, float item_height = BaseCell::kSize);
// The list of a page's rows over its placeholder ph_list, each row built from the row layout
// `record` of ot_activity_ui_cfg; null (logged) when the page has no ph_list. A missing row
// layout is logged and the rows build without one.
std::unique_ptr<ListView> RowList(CommonOTActivityBaseRender& page, int record, ScrollDirection dir, float spacing,
                                  int z, ListView::RenderFactory factory);
// The row layout `record` of ot_activity_ui_cfg; null when there is none.
const LayoutRecord* RowLayout(int record);
// Award rows as cell records, in order.
std::vector<ViewValue> AwardValues(const ::AwardList& awards);

// A named widget of a render's layout; null when the layout has none.
Node* NodeOf(const BaseRender& render, const char* name);
RichText* Rich(const BaseRender& render, const char* name);
Button* ButtonOf(const BaseRender& render, const char* name);

// Language.OTActivity [key] filled with one number; "" without the entry.
std::string Format(std::string_view key, int64_t number);
// The pair {caption, format} of a page kind in ActTotalChargeNeedCountLab: the caption, and the
// format filled with the number; both "" for a kind without a pair.
struct CountTexts {
  std::string caption;
  std::string value;
};
CountTexts NeedCount(int32_t view_type, int64_t number);

// Number of cells or rows a list builds in one frame.
inline constexpr int kRowsPerFrame = 3;

}  // namespace ot_page_parts
