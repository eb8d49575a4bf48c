#pragma once
// The item a cell would show for a record, for code that shows a record outside a cell (the
// item tip): a table by its field names, a typed record by the reader its type registered with
// BaseCell; an empty item for anything else.
#include "runtime/ui/base_render.h"

CellItem ReadCellItem(const ViewValue& record);
