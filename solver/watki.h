#pragma once
// The threads of a run: how many (the cores the process may use, capped by
// the setting), and the pool that works a job split into numbered parts on
// them -- the element stage and the assembly over elements, the
// factorisation over the tiles of its large matrix products.
//
// A job's parts are fixed by the job, never by the number of threads, and
// each part is computed by one thread as it would be on one: results are
// the same to the last bit whatever the thread count. Parts are taken one
// by one as threads come free, the calling thread taking its share, so a
// thread the system holds back on a busy machine delays only the part it
// has; waiting threads sleep on a condition variable.
#include <cstdint>
#include <functional>
#include <string>

namespace qd6::kalder {

// The number of cores the process may use (sched_getaffinity), at least 1.
int RdzenieProcesu();

// The thread count of a run: RdzenieProcesu(), capped by QD6_WATKI when it
// is set, else by the settings' text "Watki" (key CLOSE) when that is a
// count. A QD6_WATKI that is 0, negative or no number gives one thread and
// the warning `ostrzezenie` (empty otherwise).
int WatkiZUstawien(std::string* ostrzezenie);

// Runs zadanie(0) .. zadanie(ile - 1) on up to `watki` threads (the calling
// one among them) and returns when all have run. A job started while
// another one runs (from inside a part, or from another thread) runs on its
// calling thread alone. An exception of a part is thrown here once every
// part has ended.
void Rownolegle(int watki, std::int64_t ile, const std::function<void(std::int64_t)>& zadanie);

// Rownolegle with the place of the thread that runs the part:
// zadanie(i, miejsce), miejsce in [0, watki), each thread of the job its own
// place, so that a part may use working memory of that place (kept from
// part to part of that thread) without locks.
void RownolegleNaMiejscach(int watki, std::int64_t ile, const std::function<void(std::int64_t, int)>& zadanie);

}  // namespace qd6::kalder
