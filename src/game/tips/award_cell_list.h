#pragma once
// A horizontal row of item cells showing award entries (the reward preview, the award-cell tip
// and the ranking windows' reward columns): each entry through the common award converter, so a
// resource shows its virtual item; a tap on a cell opens the item tip.
#include <memory>
#include <vector>

#include "config/server/server_rows.h"
#include "platform/scene/geometry.h"

class ListView;
class Node;

namespace AwardCellList {
// The list over `at` inside `parent` (which owns its widget), at z-order `z`.
std::unique_ptr<ListView> Create(Node* parent, const Rect& at, int z = 10);
// The same with the cells drawn small, for a row lower than a cell (the ranking windows' reward
// columns).
std::unique_ptr<ListView> CreateSmall(Node* parent, const Rect& at, int z = 10);
// Shows the entries, in their order.
void Show(ListView* list, const std::vector<AwardEntry>& awards);
}  // namespace AwardCellList
