#pragma once
// What one frame draws: a flat list of commands in painter's order, built by visiting the tree.
// Commands point into the nodes (texts, textures), so a list is valid until the tree changes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.h"
#include "platform/scene/texture.h"

class Node;

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextStyle {
  std::string font_path;  // empty: the default font of the backend
  float font_size = 20;
  TextHAlign h_align = TextHAlign::Left;
  TextVAlign v_align = TextVAlign::Top;
  bool outline = false;
  Color4B outline_color{0, 0, 0, 255};
  int outline_size = 1;
  bool shadow = false;
  Color4B shadow_color{0, 0, 0, 255};
  Vec2 shadow_offset{2, -2};
};

struct DrawCommand {
  // StencilBegin starts a mask: the commands up to StencilContent draw into the mask only (their
  // pixels with alpha above stencil_alpha count), the commands up to StencilEnd draw only where
  // the mask is set (stencil_inverted: only where it is not). Masks nest.
  enum class Kind { Rect, Image, Text, Line, StencilBegin, StencilContent, StencilEnd };
  Kind kind = Kind::Rect;
  AffineTransform xf;  // node space -> screen
  Rect local;          // the area in node space that the command covers
  Color4B color;       // fill colour, or the tint and opacity of an image or text
  const Texture* texture = nullptr;  // Image
  Rect source;                       // Image: texture pixels to show (empty: all of it)
  bool flip_x = false;
  bool gray = false;
  std::string_view text;         // Text, or the name of a missing image
  std::string_view caption;      // Image: the words a missing image's stand-in shows (its node's)
  // The node that drew the command: what a missing image stands for (a button, a bar at its
  // percentage, ...) is read from it when the backend draws its stand-in.
  const Node* node = nullptr;
  const TextStyle* style = nullptr;  // Text
  Vec2 from, to;                     // Line, node space
  float line_width = 1;
  bool clipped = false;
  Rect clip;  // screen space
  bool stencil_inverted = false;  // StencilBegin
  uint8_t stencil_alpha = 0;      // StencilBegin
};

struct DrawList {
  std::vector<DrawCommand> commands;
  // When set, subtrees whose last drawn area lies wholly outside `view` (screen space) are
  // skipped: the Director sets it to the screen.
  bool cull = false;
  Rect view;
  void clear() { commands.clear(); }
  size_t size() const { return commands.size(); }
};

// A render backend: turns a frame's draw list into pixels (or nothing).
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual const char* Name() const = 0;
  virtual void Render(const DrawList& list, int screen_w, int screen_h) = 0;
};
