#pragma once

namespace tarvelo {

// The version both programs print with --version (the build defines it).
inline constexpr const char* kProgramVersion = TARVELO_VERSION;
// The desktop identity: the desktop entry, the icon and the metainfo are installed under
// this name, and the window announces it to the desktop.
inline constexpr const char* kApplicationId = TARVELO_APP_ID;

}  // namespace tarvelo
