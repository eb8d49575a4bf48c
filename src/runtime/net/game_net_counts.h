#pragma once
// What the game connection is doing, for development tools that tell causes apart (the window
// gallery credits to a tap the window that the server's answer to the tap's request opened).
// Kept by GameNet without a header change of its own: windows and controllers that include
// game_net.h do not build again for a tool's question.
#include <cstdint>

// Frames the game connection handed to its transport since the process started.
uint64_t GameNetFramesSent();
// Whether a server message's handlers, or what they deferred to the message's end, run now.
bool GameNetHandlingMessage();
