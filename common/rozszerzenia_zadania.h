#pragma once
// The extensions the programs of the suite give the files of a task.
#include <string>

namespace qd6 {

// Whether an extension (without its point, any letter case) is one the
// programs of the suite give files of a task: the editor's 82, the solver's
// results, the results program's design and list files, the picture.
bool CzyRozszerzenieZadania(const std::string& rozszerzenie);

}  // namespace qd6
