#pragma once
// Shared between the audio system, the players and the clips (not for the game).
namespace engine {

// Whether the mixer is open, so clips may decode and players may play.
bool MixerOpen();
// Frees the decoded data of every live clip (the mixer is about to close).
void UnloadAllClips();

}  // namespace engine
