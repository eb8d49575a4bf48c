#pragma once
// Modules opened at run time (the SDL2 window and the SDL2_mixer sound), so a headless run loads
// none of their libraries. A module may be named by the environment, be where this build put
// it, or lie beside the program; the first that opens and has the entry function is kept loaded
// for the rest of the run.
#include <string>

// The address of `entry_name` in the first module that opens, or nullptr with the reasons in
// `why`. `build_path` may be null.
void* FindModuleEntry(const char* env_name, const char* build_path, const std::string& file_name,
                      const char* entry_name, std::string& why);
