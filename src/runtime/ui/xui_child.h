#pragma once
// The widget of a built layout's flat name map under `name`, as a T: null when the layout has
// no such name, the widget is gone or it is not a T.
#include "runtime/ui/xui.h"

namespace XUI {

template <class T>
T* Child(const XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.as<T>();
}

}  // namespace XUI
