#include "game/scene/scene.h"

Scene::Scene() : Singleton(this, "Scene") {}
