#pragma once
// The platform's frame owner: the Director with the core scene as its running scene, the
// texture cache and the host resource loader, wired together.
//   Step(elapse)  loader completions, then the Director's step (updates, scheduler, actions)
//   Draw()        the Director's draw through the chosen renderer (headless until one is set)
#include <memory>

#include "base/singleton.h"
#include "platform/host/game_scene.h"
#include "platform/host/image_source.h"
#include "platform/host/resource_loader.h"
#include "platform/host/texture_cache.h"
#include "platform/scene/director.h"

class PlatformHost : public Singleton<PlatformHost> {
 public:
  // Without an image source, PNG files are read under the assets folder.
  PlatformHost(int screen_w, int screen_h, std::unique_ptr<ImageSource> images = nullptr);
  ~PlatformHost();

  void Step(double elapse_seconds);
  void Draw() { director_->Draw(); }
  void SetScreenSize(int w, int h);

  Director& director() { return *director_; }
  GameScene& scene() { return *scene_; }
  TextureCache& textures() { return *textures_; }
  HostResourceLoader& loader() { return *loader_; }

 private:
  std::unique_ptr<Director> director_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<HostResourceLoader> loader_;
  GameScene* scene_ = nullptr;
};
