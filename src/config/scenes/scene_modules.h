#pragma once
// The loader of the scene table modules ("scripts/config/scenes/scene_<id>"): running one reads
// the scene's file into a SceneRecord and leaves it in Config.scenes under the id the record
// names, where the configuration loader takes it from (GetSceneConfig).
class ModuleRegistry;

void RegisterSceneModules(ModuleRegistry& registry);
