#pragma once
// Stand-ins for missing images: what a missing image stands for, decided from the node that
// shows it and, where the node does not say, from the image's folder and name; the stable hue
// of an image name; the marker size of an image that nobody gave a size; and the review switch
// that draws the image names over the stand-ins (off by default: a name over every widget hides
// the widget's own text).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/geometry.h"
#include "platform/scene/stand_in_kind.h"

class Node;
struct Texture;

// The side of a stand-in for an image that neither declares a size nor gets one from its node.
inline constexpr int kStandInMarkerSize = 12;
// The area a stand-in covers on its node: the node's own area, except for an image whose size
// nobody knows (a marker) that sits on a cell, a button or a tab, which stands in at the size of
// the face it sits on, centred where it stands.
Rect StandInArea(const Node* node, const Texture* texture, Rect local);

// From the image's folder and name alone ("res/xui/common/btn_106.png" is a button).
StandIn StandInOfPath(std::string_view path);
// From the node first: its own hint (setStandIn), what kind of node it is (a button, a progress
// bar, a 9-slice image) and, for an image inside an item cell, the cell; else from the path.
StandIn ChooseStandIn(const Node* node, std::string_view path);
const char* StandInName(StandIn kind);
// Whether a panel's stand-in lies over other content: a node without children of its own, drawn
// after a sibling that is content and that it covers (over a quarter of the sibling). The art of
// such a panel is a frame or a veil, not a fill, so its stand-in is drawn as an outline.
bool StandsOverContent(const Node* node);
// Content, as opposed to a bare background: a text, a button, an edit box, a bar, or a node that
// holds visible children.
bool IsContent(const Node& node);

// The words the art of a missing image carries, by image path ("res/xui/title/mail_title.png"
// -> "邮件"): title banners, tab and button faces, word images. Installed once at start (the
// texture cache copies each into the placeholder it makes); an image without an entry has none.
void SetStandInCaptions(std::unordered_map<std::string, std::string> captions);
std::string_view StandInCaptionOf(std::string_view path);
// The words of the nearest folder of the path that has an entry (a key ending in '/'): what
// every sheet in it shows, as the showcase models' folders name their kind of model. Only an
// animation frame's stand-in asks it.
std::string_view StandInFolderCaptionOf(std::string_view path);
// What a stand-in of `kind` for this node and texture shows as words: the node's own caption
// (`node_caption`), else the image's from the captions, else, for an image laid on a button whose
// title is hidden (the art carries the title), that title; a tab face without any of them shows
// a short form of its image's name. Empty: no words.
std::string_view StandInWords(StandIn kind, const Node* node, const Texture* texture, std::string_view node_caption,
                              std::string& scratch);
// How a stand-in's words are drawn in its area: the text (broken into lines where a tall, narrow
// face stacks its few wide characters one under another), its font size, and the box of its
// lines, centred in the area. A large stand-in (a title, a selected face, a sign) takes larger
// words. A font size of 0: the area is too small to carry words.
struct StandInWordsFit {
  std::string text;
  float font_size = 0;
  Rect box;
};
StandInWordsFit FitStandInWords(Size area, std::string_view words, bool large);
// Whether an image's name is its selected state ("tab_select.png", "btn_sel.png").
bool IsSelectedImage(std::string_view path);
// Whether a stand-in of `kind` draws its words large (FitStandInWords).
bool StandInWordsLarge(StandIn kind, std::string_view path);
// "res/xui/tabbar/mounts_tab_2_normal.png" -> "mounts tab 2": the name without its folder,
// extension and state suffix, underscores as spaces.
void ShortImageName(std::string_view path, std::string& out);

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
