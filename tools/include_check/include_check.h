#pragma once
// The layering of src/, checked on the include lines of every .h and .cpp file:
//
//   base < platform, protocol < runtime < config < game/common < core < game/<feature> < app
//
// A file may include its own layer and the layers below it. Every library gets src/ as its
// include root, so an upward include would build; this check is what refuses it. Feature
// folders (game/<feature>) share one layer and may include each other. The headers of no two
// folders may include each other, directly or round a longer loop, so every header has a
// fixed place in one order and pulls in only what lies below it. Source files are left out
// of that graph: a controller's implementation may call any other feature's controller (the
// fight refreshes the HUD, the HUD starts the fight), which would otherwise need a hook
// interface for every pair of features that talk both ways.
#include <filesystem>
#include <string>
#include <vector>

// One line per fault (an upward or sideways include, a folder outside every layer, a cycle of
// folders); empty when the tree keeps its layers.
std::vector<std::string> CheckIncludes(const std::filesystem::path& src_root);
