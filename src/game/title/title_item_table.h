#pragma once
// NewTitlesItemId: the items that grant a title (item id -> title id). Null until the title
// feature's table is loaded, which counts as empty.
#include <memory>

#include "config/core/keyed_rows.h"

using TitleItemTable = KeyedRows<int, int>;
inline std::shared_ptr<const TitleItemTable> NewTitlesItemId;
