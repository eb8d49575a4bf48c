#pragma once
// What a window benchmark stands on: the shipped assets, a manual or real clock, a headless host
// with its UI group, the text modules, the core configuration and the window layouts registered,
// the view manager and the node cleaner. A benchmark's world derives from it, declares the models
// and controllers its window needs after these members (so they are made after them and gone
// before them), registers its tables and then makes `config`.
#include <memory>

#include "base/settings.h"
#include "bench_paths.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/common/ui_layout_modules.h"
#include "platform/host/image_source.h"
#include "platform/host/platform_host.h"
#include "platform/render/software_renderer.h"
#include "runtime/main_loop.h"
#include "runtime/time_service.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/view/view_manager.h"

struct WindowBenchWorld {
  bool quiet = bench_paths::UseShippedAssetsQuietly();
  RuntimeCore core;
  PlatformHost host{1136, 640, std::make_unique<MemoryImageSource>()};
  ModuleRegistry registry{Settings::AssetsDir()};
  TextTables texts;
  std::unique_ptr<ConfigManager> config;
  ViewManager views;
  NodeCleaner cleaner;

  WindowBenchWorld() {
    host.director().SetRenderer(CreateRenderer(RenderKind::Headless));
    auto ui = Node::create();
    ui->setContentSize(Size(1136, 640));
    host.scene().AddToRenderGroup(std::move(ui), GRQ_UI);
    LoadAllTextModules();
    RegisterConfigCoreModules(registry);
    RegisterUiLayoutModules(registry);
  }
  // The client's clock then moves only by Frames.
  void UseManualClock() {
    core.time().UseManualClock();
    manual_clock_ = true;
  }
  // Runs n frames of `seconds` each (on the manual clock, moved by as much).
  void Frames(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      if (manual_clock_) core.time().AdvanceManual(seconds);
      core.loop().RunFrame();
      host.Step(seconds);
    }
  }

 private:
  bool manual_clock_ = false;
};
