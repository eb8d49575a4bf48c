/*
 * Turns a path into pixels and reports the outcome as an ImageRead value. FileImageSource::Read
 * settles on a file and hands it to DecodePngFile, which fills an RGBA buffer through libpng.
 * MemoryImageSource::Read answers from its own tables instead, with failures checked before
 * images.
 */
#include "platform/host/image_source.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

ImageRead FileImageSource::Read(const std::string& path, ImageData& out, std::string& reason) {
  if (path.empty()) return ImageRead::Missing;
  for (auto& part : std::filesystem::path(path))
    if (part == "..") {
      reason = "path leaves the resource folder";
      return ImageRead::Missing;
    }
  std::string file = (!path.empty() && path[0] == '/') || root_.empty() ? path : root_ + "/" + path;
  std::error_code ec;
  // The error_code overload reports a filesystem error as false, so that ends as Missing too, as
  // does a directory.
  if (!std::filesystem::is_regular_file(file, ec)) return ImageRead::Missing;
  if (!DecodePngFile(file, out, reason)) return ImageRead::Unreadable;
  return ImageRead::Ok;
}

bool DecodePngFile(const std::string& file, ImageData& out, std::string& reason) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) {
    reason = img.message[0] ? img.message : "not a PNG file";
    png_image_free(&img);
    return false;
  }
  // Bounds the buffer below: at most 16384 x 16384 x 4 bytes, which is 1 GiB.
  if (img.width == 0 || img.height == 0 || img.width > 16384 || img.height > 16384) {
    reason = "image size out of range";
    png_image_free(&img);
    return false;
  }
  // Set before PNG_IMAGE_SIZE, which computes from the format: a 2 x 3 image needs 24 bytes,
  // whatever the file's own pixel layout.
  img.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.rgba.assign(PNG_IMAGE_SIZE(img), 0);
  if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) {
    reason = img.message[0] ? img.message : "cannot decode";
    png_image_free(&img);
    out = {};
    return false;
  }
  return true;
}

void MemoryImageSource::Add(const std::string& path, int w, int h, bool pixels) {
  ImageData d;
  d.width = w;
  d.height = h;
  if (pixels) d.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
  images_[path] = std::move(d);
}

ImageRead MemoryImageSource::Read(const std::string& path, ImageData& out, std::string& reason) {
  ++reads_;
  if (failing_.count(path)) {
    reason = "load failed";
    return ImageRead::Failed;
  }
  auto it = images_.find(path);
  if (it == images_.end()) return ImageRead::Missing;
  out = it->second;
  return ImageRead::Ok;
}
