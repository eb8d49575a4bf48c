#pragma once
#include "game/common/module_object.h"

class CommomActivityTab : public ModuleObject, public Singleton<CommomActivityTab> {
 public:
  CommomActivityTab();
};
