#pragma once
// Image nodes: Sprite (a whole image or a part of it) and Scale9Sprite (a 9-slice image).
// An image path is a file ("res/xui/common/btn_106.png") or an atlas frame name ("btn_106");
// both go through the texture provider, which gives a counted placeholder for what is missing.
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

class Sprite : public Node {
 public:
  Sprite();
  static std::unique_ptr<Sprite> create(std::string_view path = "");
  // Shows the image and takes its size as the content size.
  void setTexture(std::string_view path);
  void setTexture(TexturePtr texture);
  const Texture* getTexture() const { return texture_.get(); }
  const std::string& getTexturePath() const { return path_; }
  // The part of the image to show, in image pixels from its top-left; becomes the content size.
  void setTextureRect(Rect r);
  Rect getTextureRect() const { return source_; }
  void setFlippedX(bool f) {
    if (f == flip_x_) return;
    flip_x_ = f;
    markDrawDirty();
  }
  bool isFlippedX() const { return flip_x_; }
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 protected:
  TexturePtr texture_;
  std::string path_;
  std::string label_;  // what a placeholder box shows
  Rect source_;
  bool flip_x_ = false;
};

class Scale9Sprite : public Sprite {
 public:
  static std::unique_ptr<Scale9Sprite> create(std::string_view path, Rect cap_insets = {});
  // The centre part in image pixels (x, y from the top-left, width, height); the corners keep
  // their size and the edges stretch. An empty rectangle splits the image in three equal parts.
  void setCapInsets(Rect r) {
    insets_ = r;
    markDrawDirty();
  }
  Rect getCapInsets() const { return insets_; }
  void setPreferredSize(Size s) { setContentSize(s); }
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  Rect insets_;
};

// Appends the commands of an image drawn into `size` (9-sliced when `scale9`).
void AppendImage(DrawList& list, const DrawCommand& base, const Texture* tex, Rect source, Size size, bool scale9,
                 Rect insets);
// The file name without folders and extension, for placeholder labels: a part of `path`.
std::string_view ImageLabel(std::string_view path);
