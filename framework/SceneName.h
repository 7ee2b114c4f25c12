#pragma once
// A name that a screen or a step is built with and looked up by (the player bot, the game's own
// look-ups). Each subsystem lists its names in one header beside its screens; the content builds
// with those constants, the bot finds by them, and one test finds every listed name in the built
// scene, so a name cannot drift between the builder and its readers.
struct SceneName {
  const char* name;
  const char* within = nullptr;  // the object it stands under when the name is not unique; null: anywhere
};
