/*
 * Draws a common cell at kScale by scaling its view after the base build.
 */
#include "runtime/ui/common_small_test_cell.h"

#include "platform/scene/widgets.h"

CommonSmallTestCell::CommonSmallTestCell() = default;

void CommonSmallTestCell::CreateChild() {
  CommonCell::CreateChild();
  if (Layout* view = GetView()) view->setScale(kScale);
}
