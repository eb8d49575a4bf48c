#pragma once
// The figure of a profession and sex shown by the role windows: one node laid out in the given
// rectangle (its lower-left corner at x, y). The windows build one per profession and sex and
// then only show or hide it.
#include <memory>

#include "platform/scene/widgets.h"

std::unique_ptr<Node> CommonCreateProfEffect(int prof, int sex, float x, float y, float w, float h);
