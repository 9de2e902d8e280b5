#include "ai/ai_work_marks.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

struct AiWorkMarks {
  std::vector<AiUnitMarks> units;
  std::vector<AiFormationMarks> formations;
};

AiWorkMarks& workMarks() {
  static AiWorkMarks marks;
  return marks;
}

// The data set may have grown since the marks were last sized (a scenario
// loaded, a unit made in the editor): the list follows it on demand.
template <typename Marks>
Marks& markAt(std::vector<Marks>& marks, int index, size_t count) {
  static Marks spare;
  if (index < 0 || static_cast<size_t>(index) >= count) {
    spare = Marks{};
    return spare;
  }
  if (marks.size() < count) marks.resize(count);
  return marks[static_cast<size_t>(index)];
}

}  // namespace

AiUnitMarks& aiUnitMarks(int unit) { return markAt(workMarks().units, unit, gameDatabase().units.size()); }

AiFormationMarks& aiFormationMarks(int formation) {
  return markAt(workMarks().formations, formation, gameDatabase().formations.size());
}

void forgetAiWorkMarks() {
  AiWorkMarks& marks = workMarks();
  marks.units.assign(gameDatabase().units.size(), AiUnitMarks{});
  marks.formations.assign(gameDatabase().formations.size(), AiFormationMarks{});
}

}  // namespace vostrel
