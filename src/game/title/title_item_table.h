#pragma once
// NewTitlesItemId: the items that grant a title (item id -> title id). Null until the title
// feature's table is loaded, which counts as empty.
#include <map>
#include <memory>

inline std::shared_ptr<const std::map<int, int>> NewTitlesItemId;
