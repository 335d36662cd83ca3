#pragma once
// How long this profile has been played: the play time its saves have counted (kept by the
// achievements) and this session's since the last save.
namespace chipmerge {

double PlayedSeconds();

}  // namespace chipmerge
