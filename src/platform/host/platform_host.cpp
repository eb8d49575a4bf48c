#include "platform/host/platform_host.h"

#include "base/log.h"
#include "base/settings.h"

PlatformHost::PlatformHost(int w, int h, std::unique_ptr<ImageSource> images)
    : Singleton(this, "[PlatformHost] Attemp to create a singleton twice !") {
  director_ = std::make_unique<Director>();
  director_->SetScreenSize(w, h);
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
}

void PlatformHost::Step(double elapse_seconds) {
  loader_->Update();
  director_->Step(elapse_seconds);
}

void PlatformHost::SetScreenSize(int w, int h) {
  director_->SetScreenSize(w, h);
  scene_->ApplyCamera();
}
