#pragma once
// The main role's appearance as a figure shows it: its body by profession and sex, and the
// weapon and wing it wears. Nothing before the role's attributes are known.
#include "runtime/ui/model_animate.h"

RoleDisplay::Look MainRoleLook();
