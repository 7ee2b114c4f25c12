#pragma once
// Everything the game loads by name: scenes and the assets under their paths.
namespace eng {
class Runtime;
}

// Registers the scenes and assets of the game with the runtime.
void InstallGameContent(eng::Runtime& runtime);
// Loads the first scene.
void StartGame(eng::Runtime& runtime);
