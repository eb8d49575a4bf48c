#pragma once
// The operator's controls (http_service.h's /control/<action>): each is read on the HTTP thread
// and run on the game thread, which owns the connections; and the whole-number parsing the
// command line shares with them.
#include <map>
#include <string>

namespace asio {
class io_context;
}
class GameServer;
struct GameWorld;

bool ParseWhole(const std::string& text, long long& out);
// A port number, 0 to 65535.
bool ParsePort(const char* text, int& out);

// Runs the control `action` with its parameters on `io`'s thread over both servers and the world
// they share, and returns its answer ("ok N", "error: ...", or the JSON of "received"); waits 5 s
// at most ("error: game side busy").
std::string RunControl(asio::io_context& io, GameServer* game, GameServer* cross, GameWorld& world, const std::string& action,
                       const std::map<std::string, std::string>& params);
