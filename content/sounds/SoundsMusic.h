#pragma once
// The salon's background music: a cheerful 32-second loop in C major (chords, bass, melody and
// soft percussion) that repeats without a seam.
#include "content/sounds/SoundsSynth.h"

SoundSynth ComposeBackgroundMusic();

// Raise it whenever the music's recipe changes: a copy cached from an older recipe is then
// built again rather than played.
inline constexpr int kBackgroundMusicVersion = 1;
