#pragma once
// What a missing image stands for. No art ships with this build, so the backends draw each
// missing image as a simple shape of its kind (platform/scene/stand_in.h decides the kind), with
// the words its art would carry (a tab's, a button's or a title's caption) when it has them.
#include <cstdint>

enum class StandIn : uint8_t {
  Auto = 0,     // a node's hint: decide from the node's kind and the image's path
  Unknown,      // nothing tells: a flat tinted box
  Button,       // a raised rounded rectangle (pressed and disabled look different)
  Close,        // a close button: a round face with a close mark
  Icon,         // a filled circle
  Cell,         // an item cell: a framed square
  Frame,        // a frame, glow or selection laid over what it frames: its border alone
  Bar,          // a progress bar: the track, and the fill from the bar's percentage
  Panel,        // a background or panel: flat, a thin border, the 9-slice insets kept
  Tab,          // a tab: rounded at the top
  CheckBox,     // a box
  EditBox,      // a sunken field
  EffectFrame,  // an effect or animation frame: a faint outline and nothing else
  Title,        // a title banner: its words on a ribbon
  Face,         // the picture on a button or tab (its words): the words alone, golden when selected
  Symbol,       // a small sign (an arrow, a plus, a star, a lock): the sign alone
  Dot,          // a red dot that marks something to do
  Veil,         // a mask or veil laid over content: nothing at all
  // Scene objects whose bodies are missing, drawn as figures with a tick for their facing.
  MainRoleFigure,
  RoleFigure,
  NpcFigure,
  MonsterFigure,
  DropFigure,
};
