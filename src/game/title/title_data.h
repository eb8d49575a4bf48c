#pragma once
// TitleData: the look-ups of the titles the windows show: a title's attributes by its id, from
// the title attribute table.
#include <utility>

#include "config/server/military_tables.h"

namespace TitleData {
// The title's attribute list and its record; an empty list and null for a title the table does
// not hold (or before the table has loaded).
std::pair<AttrList, const TitleAttrRow*> GetOneTitleAttr(int title_id);
}  // namespace TitleData
