#pragma once

#include <string>

namespace vostrel {

// A lesson may come with a recorded replay ("ReplayScript_<name>.dat" and
// "ReplaySave_<name>.sav", in the tutorial folder while a lesson runs, else in
// the scenario folder). When both are there they become the replay folder's
// script and start save; otherwise the replay folder's scripts and saves are
// deleted, so no replay of another game is offered with the lesson.
void takeLessonReplayPair(const std::string& lessonName);

}  // namespace vostrel
