#pragma once
// What the two role windows share: the screen size they fill and the login window's server
// layout, which each hides while it is shown.
#include <string>

#include "platform/scene/widgets.h"

namespace role_windows {
Size ScreenSize();
// Shows or hides the login window's layout_total_server, when the login window is drawn.
void SetServerListVisible(bool visible);
// A new texture would resize the image to the picture; the layout's size stays.
void Retexture(Node* node, const std::string& path);
}  // namespace role_windows
