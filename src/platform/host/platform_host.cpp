#include "platform/host/platform_host.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "base/log.h"
#include "base/settings.h"
#include "platform/scene/stand_in.h"

namespace {
// The words of the art that does not ship (titles, tab and button faces), by image path: the
// stand-ins show them. Two files hold them: the hand-kept words of the layouts' images and the
// words the table generator writes for the images its tables name (host views' titles and
// tabs). A missing file means none; a bad one is logged and adds none.
void ReadStandInCaptions(const std::string& file, std::unordered_map<std::string, std::string>& captions) {
  std::ifstream in(file);
  if (!in) return;
  std::stringstream ss;
  ss << in.rdbuf();
  const nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (!j.is_object()) {
    ErrorLog("[PlatformHost] ", file, " is not an object of image paths and captions");
    return;
  }
  for (const auto& [path, caption] : j.items())
    if (caption.is_string()) captions.emplace(path, caption.get<std::string>());
}

void LoadStandInCaptions(const std::string& dir) {
  std::unordered_map<std::string, std::string> captions;
  // The hand-kept words first: an image both files name keeps them.
  ReadStandInCaptions(dir + "/stand_in_captions.json", captions);
  ReadStandInCaptions(dir + "/stand_in_captions_tables.json", captions);
  SetStandInCaptions(std::move(captions));
}
}  // namespace

PlatformHost::PlatformHost(int w, int h, std::unique_ptr<ImageSource> images)
    : Singleton(this, "[PlatformHost] Attemp to create a singleton twice !") {
  director_ = std::make_unique<Director>();
  director_->SetScreenSize(w, h);
  LoadStandInCaptions(Settings::AssetsDir());
  if (!images) images = std::make_unique<FileImageSource>(Settings::AssetsDir());
  textures_ = std::make_unique<TextureCache>(std::move(images));
  loader_ = std::make_unique<HostResourceLoader>(*textures_);
  auto scene = std::make_unique<GameScene>();
  scene_ = scene.get();
  director_->SetScene(std::move(scene));
  scene_->scheduleUpdate();
}

PlatformHost::~PlatformHost() {
  // The tree goes before the cache it holds textures of, and before the Director it calls.
  director_->SetScene(nullptr);
  scene_ = nullptr;
  loader_.reset();
  textures_.reset();
  director_.reset();
  SetStandInCaptions({});
}

void PlatformHost::Step(double elapse_seconds) {
  loader_->Update();
  director_->Step(elapse_seconds);
}

void PlatformHost::SetScreenSize(int w, int h) {
  director_->SetScreenSize(w, h);
  scene_->ApplyCamera();
}
