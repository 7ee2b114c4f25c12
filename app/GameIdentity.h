#pragma once
// What this game is called where the system shows it: the window caption, the folder of its
// saved data and the name of its debug log. The engine knows none of these; the app hands them
// over through the runtime and platform settings.
namespace game_identity {
inline constexpr const char* kWindowTitle = "Nail Salon";
inline constexpr const char* kDataFolderName = "nailsalon";  // under the user's XDG data folder
inline constexpr const char* kLogFileName = "nailsalon.log";
// NAILSALON_GL=es asks for the phone's OpenGL ES flavour first, to check the shaders against GLSL ES.
inline constexpr const char* kGlFlavourVariable = "NAILSALON_GL";
}  // namespace game_identity
