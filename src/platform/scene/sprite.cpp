/*
 * Builds image nodes and turns them into draw commands. Setting a texture fixes the path, the
 * label, the source rectangle and the content size together, and the draw methods later read that
 * state. A plain sprite emits one command, while a scaled one hands its command to AppendImage,
 * which cuts the image into up to nine patches.
 */
#include "platform/scene/sprite.h"

#include <algorithm>

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

// With an empty path no texture is set, so draw() emits nothing until setTexture is called.
std::unique_ptr<Sprite> Sprite::create(std::string_view path) {
  auto s = std::make_unique<Sprite>();
  if (!path.empty()) s->setTexture(path);
  return s;
}

std::string_view ImageLabel(std::string_view path) {
  auto slash = path.find_last_of('/');
  std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // A dot in first place is not taken as an extension: "a/b.c.png" gives "b.c", but ".png" stays
  // whole.
  auto dot = base.rfind('.');
  if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
  return base;
}

// The strings are assigned into, so that showing another image of a similar name (an animated
// body changing its action) keeps their buffers.
void Sprite::setTexture(std::string_view path) {
  path_.assign(path);
  setTexture(AcquireTexture(path_));
}

void Sprite::setTexture(TexturePtr texture) {
  texture_ = std::move(texture);
  // A null texture is replaced here because the lines below read its path and size.
  if (!texture_) texture_ = AcquireTexture("");
  if (path_.empty()) path_ = texture_->path;
  label_.assign(ImageLabel(path_));
  source_ = Rect(0, 0, static_cast<float>(texture_->width), static_cast<float>(texture_->height));
  setContentSize(source_.size);
}

// The size is compared too: if the content size was changed since, the same rectangle still resets
// it.
void Sprite::setTextureRect(Rect r) {
  // An animation re-played on its first frame shows the part it shows: nothing to draw anew.
  if (r == source_ && r.size == getContentSize()) return;
  source_ = r;
  setContentSize(r.size);
}

void Sprite::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (!texture_) return;
  DrawCommand& c = addCommand(list, DrawCommand::Kind::Image, world, opacity);
  // The command holds a plain pointer, so texture_ must stay alive while the list is in use.
  c.texture = texture_.get();
  c.source = source_;
  c.flip_x = flip_x_;
  c.text = label_;
}

std::unique_ptr<Scale9Sprite> Scale9Sprite::create(std::string_view path, Rect cap_insets) {
  auto s = std::make_unique<Scale9Sprite>();
  if (!path.empty()) s->setTexture(path);
  s->insets_ = cap_insets;
  return s;
}

void Scale9Sprite::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (!texture_) return;
  size_t at = list.commands.size();
  DrawCommand& base = addCommand(list, DrawCommand::Kind::Image, world, opacity);
  base.texture = texture_.get();
  base.text = label_;
  // Copied before the resize, which removes the command that base refers to; it served only as a
  // template for the patches.
  DrawCommand copy = base;
  list.commands.resize(at);
  AppendImage(list, copy, texture_.get(), source_, getContentSize(), true, insets_);
}

void AppendImage(DrawList& list, const DrawCommand& base, const Texture* tex, Rect source, Size size, bool scale9,
                 Rect insets) {
  if (!tex || tex->placeholder || !scale9 || source.empty()) {
    DrawCommand c = base;
    c.kind = DrawCommand::Kind::Image;
    c.texture = tex;
    c.local = Rect(0, 0, size.width, size.height);
    c.source = source;
    list.commands.push_back(c);
    return;
  }
  float tw = source.size.width, th = source.size.height;
  // A 30 by 30 source gets insets (10, 10, 10, 10).
  if (insets.empty()) insets = Rect(tw / 3, th / 3, tw / 3, th / 3);
  // Source columns and rows (image space, y down) and their places in node space (y up).
  float sl = std::clamp(insets.origin.x, 0.f, tw), sr = std::clamp(tw - insets.maxX(), 0.f, tw - sl);
  // Bounding sb by th - st keeps the rows from overlapping when the insets reach outside the
  // source.
  float st = std::clamp(insets.origin.y, 0.f, th), sb = std::clamp(th - insets.maxY(), 0.f, th - st);
  float sx[4] = {0, sl, tw - sr, tw};
  float sy[4] = {0, st, th - sb, th};
  // Corners shrink together when the node is smaller than them.
  float kx = sl + sr > size.width && sl + sr > 0 ? size.width / (sl + sr) : 1;
  // With st = sb = 10 and a height of 10, ky is 0.5: both border rows become 5 high and the middle
  // one vanishes.
  float ky = st + sb > size.height && st + sb > 0 ? size.height / (st + sb) : 1;
  float dx[4] = {0, sl * kx, size.width - sr * kx, size.width};
  // For height 100 and borders of 10 this is {100, 90, 10, 0}, falling as the source rows go down.
  float dy_top[4] = {size.height, size.height - st * ky, sb * ky, 0};  // node y of each source row edge
  for (int r = 0; r < 3; ++r) {
    for (int col = 0; col < 3; ++col) {
      float w = dx[col + 1] - dx[col], h = dy_top[r] - dy_top[r + 1];
      float sw = sx[col + 1] - sx[col], sh = sy[r + 1] - sy[r];
      // Patches without area, such as the border of a zero inset, add no command.
      if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) continue;
      DrawCommand c = base;
      c.kind = DrawCommand::Kind::Image;
      c.texture = tex;
      c.local = Rect(dx[col], dy_top[r + 1], w, h);
      // Insets are relative to the shown part, so its origin is added back.
      c.source = Rect(source.origin.x + sx[col], source.origin.y + sy[r], sw, sh);
      list.commands.push_back(c);
    }
  }
}
