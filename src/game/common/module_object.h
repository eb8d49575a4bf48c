#pragma once
// What the module controller creates: every controller (and the one plain object of its list)
// is a ModuleObject, destroyed through this base in reverse order of creation.
#include "base/singleton.h"

class ModuleObject {
 public:
  virtual ~ModuleObject() = default;
};

// A controller on the reset list implements this; the module controller calls it after a plain
// disconnection.
class Resettable {
 public:
  virtual ~Resettable() = default;
  virtual void ReSetData() = 0;
};
