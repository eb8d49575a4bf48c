#pragma once
// Where images come from. The real source reads PNG files under a root folder; the memory
// source (tests, benchmarks) answers from a table. Neither throws.
#include <map>
#include <set>
#include <string>
#include <vector>

enum class ImageRead {
  Ok,          // decoded
  Missing,     // no such file: a placeholder, never an error (the repository ships no art)
  Unreadable,  // a file that is not a readable image: a placeholder and a developer log line
  Failed,      // the load itself failed (what a loader reports as failure)
};

struct ImageData {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // empty when only the size is known
};

class ImageSource {
 public:
  virtual ~ImageSource() = default;
  virtual ImageRead Read(const std::string& path, ImageData& out, std::string& reason) = 0;
};

// PNG files under `root` (relative paths) or absolute paths. Paths with a ".." part are refused
// as missing, so data cannot point the reader outside the art folders.
class FileImageSource : public ImageSource {
 public:
  explicit FileImageSource(std::string root) : root_(std::move(root)) {}
  ImageRead Read(const std::string& path, ImageData& out, std::string& reason) override;

 private:
  std::string root_;
};

// Decodes a PNG file; false with a reason when it cannot.
bool DecodePngFile(const std::string& file, ImageData& out, std::string& reason);

class MemoryImageSource : public ImageSource {
 public:
  // An image of that size (solid colour pixels when `pixels`).
  void Add(const std::string& path, int w, int h, bool pixels = false);
  // Loads of this path fail.
  void Fail(const std::string& path) { failing_.insert(path); }
  void Unfail(const std::string& path) { failing_.erase(path); }
  ImageRead Read(const std::string& path, ImageData& out, std::string& reason) override;
  int reads() const { return reads_; }

 private:
  std::map<std::string, ImageData> images_;
  std::set<std::string> failing_;
  int reads_ = 0;
};
