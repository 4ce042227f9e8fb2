#pragma once
// Which level numbers the episode list and the level lists show, and what each shows: the
// button labelled N starts level N and shows the stars stored for level N, so what the player
// sees agrees with what starts. Level N is stored at episode N / 20, position N % 20 (saved
// records rely on that); its list shows it as episode (N - 1) / 20, numbers 20e + 1 to 20e + 20.
// Only levels 1 to 100 can be played, so cards past them are shown as still to come.

namespace ui {

namespace levelmap {

constexpr int kLevelsPerList = 20;

// Episodes whose levels can be played: 5.
int PlayableEpisodes();
// The episode whose list shows level `level`.
int EpisodeOf(int level);
// The level number of button `index` (0 to 19) of episode `episode`'s list.
int LevelNumber(int episode, int index);
// -1 locked, 0 open and not yet won, 1 to 3 the best result. Level 1 is always open; a level
// the record does not hold is locked.
int LevelStars(int level);
// The stars won in the levels of episode `episode`'s list, out of 60.
int EpisodeStars(int episode);
// The card can be entered: a playable episode and enough total stars.
bool EpisodeOpen(int episode);

}  // namespace levelmap

}  // namespace ui
