/*
 * Scans the title table for the first row with the id. The attribute list is returned as a copy,
 * but the row pointer points into the table and is valid only while that table lives.
 */
#include "game/title/title_data.h"

namespace TitleData {

std::pair<AttrList, const TitleAttrRow*> GetOneTitleAttr(int title_id) {
  if (TitleAttrCfg && title_id > 0)
    for (const TitleAttrRow& row : *TitleAttrCfg)
      if (row.titleId == title_id) return {row.attrs, &row};
  return {{}, nullptr};
}

}  // namespace TitleData
