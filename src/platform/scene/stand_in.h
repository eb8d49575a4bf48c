#pragma once
// Stand-ins for missing images: what a missing image stands for, decided from the node that
// shows it and, where the node does not say, from the image's folder and name; the stable hue
// of an image name; the marker size of an image that nobody gave a size; and the review switch
// that draws the image names over the stand-ins (off by default: a name over every widget hides
// the widget's own text).
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/geometry.h"
#include "platform/scene/stand_in_kind.h"

class Node;

// The side of a stand-in for an image that neither declares a size nor gets one from its node.
inline constexpr int kStandInMarkerSize = 12;

// From the image's folder and name alone ("res/xui/common/btn_106.png" is a button).
StandIn StandInOfPath(std::string_view path);
// From the node first: its own hint (setStandIn), what kind of node it is (a button, a progress
// bar, a 9-slice image) and, for an image inside an item cell, the cell; else from the path.
StandIn ChooseStandIn(const Node* node, std::string_view path);
const char* StandInName(StandIn kind);

// One hue of a small muted palette, the same for the same name every time. Every hue is dark
// enough that white text over it keeps a contrast of at least 4.5:1.
Color4B StandInHue(std::string_view name);
// The contrast ratio of two opaque colours (1 to 21), from their relative luminance.
double ContrastRatio(Color4B a, Color4B b);

// The size a missing image stands in at, declared by the owner that knows the size the image
// fills (an icon its icon size, a skill cell its cell), so that it is not drawn as a marker. The
// image's own file, when there is one, still decides its size. Declare before the node loads the
// image: a node takes its image's size when it loads it.
void DeclareStandInSize(std::string_view path, Size size);
// The texture cache installs where declarations go (an empty function removes it); without one
// there is nothing to size and declarations are dropped.
using StandInSizeDeclarer = std::function<void(std::string_view path, int w, int h)>;
void SetStandInSizeDeclarer(StandInSizeDeclarer declarer);

void SetShowImageNames(bool on);
bool ShowImageNames();
