#pragma once
// The layering of src/, checked on the include lines of every .h and .cpp file:
//
//   base < platform, protocol < runtime < config < game/common < core < game/<feature> < app
//
// A file may include its own layer and the layers below it. Every library gets src/ as its
// include root, so an upward include would build; this check is what refuses it. Feature
// folders (game/<feature>) share one layer and may include each other, but no two folders
// anywhere may include each other, directly or round a longer loop: a feature that needs
// something of a feature above it reaches it through an event or a hook the lower one offers.
#include <filesystem>
#include <string>
#include <vector>

// One line per fault (an upward or sideways include, a folder outside every layer, a cycle of
// folders); empty when the tree keeps its layers.
std::vector<std::string> CheckIncludes(const std::filesystem::path& src_root);
