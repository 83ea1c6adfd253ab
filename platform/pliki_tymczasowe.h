#pragma once
// The temporary files of whole-file writes (WriteFileAtomically, CopyFile):
// each is the target's name + ".~" + six characters, beside the target,
// held locked by its writer until it is renamed over the target or removed.
#include <string>

namespace qd6::platform {

// Removes the temporary files that whole-file writes left beside the files
// matching the pattern when their program was killed half-way: those no
// living writer holds locked, at least two seconds old. Returns how many
// went. Example: RemoveAbandonedTemporaries(folder + "/Rama.*") before a run
// of the task Rama.
int RemoveAbandonedTemporaries(const std::string& pathPattern);

}  // namespace qd6::platform
