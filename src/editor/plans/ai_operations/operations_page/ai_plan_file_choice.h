#pragma once

#include <string>
#include <string_view>

namespace vostrel {

// The plan files of the operations pages: the current plan written under its
// name, and the older plans in the scenario folder offered for loading.

// Writes both sides' plan files, their dated copies and the scenario data,
// the scenario's plan name set to the page's. A name that is not one path
// component becomes "No File Name" and nothing is written; a write that fails
// is told in the prompt and the scenario keeps the plan name it had.
// Answers whether everything was written.
bool saveAiPlan();

// The "Load Old AI" names: the scenario folder's "*Allied.ai" files, cut at
// ".ai", the current plan's left out, at most 18.
void refreshSavedAiList();
void addSavedAiFileName(std::string_view fileName);

// Reads the plan named by a "Load Old AI" entry (cut at "_Allied"); the
// page's and the scenario's plan name become it, or none when it cannot be
// read.
void loadSavedAiPlan(std::string_view entry);

}  // namespace vostrel
