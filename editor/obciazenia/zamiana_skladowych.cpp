#include "editor/obciazenia/zamiana_skladowych.h"

#include <algorithm>
#include <cmath>

namespace qd6::edytor::obciazenia {

namespace {

// A node of the model part in use (every node while no part is chosen).
bool WezelWUzyciu(const Edytor& e, std::int32_t w) {
  if (w < 1) return false;
  const auto i = static_cast<std::size_t>(w - 1);
  return e.WidoczneWezly.empty() || (i < e.WidoczneWezly.size() && e.WidoczneWezly[i]);
}

template <class R>
auto& Skladowa(R& r, int k) {
  if constexpr (requires { r.P; })
    return k <= 3 ? r.P[k - 1] : r.M[k - 4];
  else
    return k <= 3 ? r.U[k - 1] : r.Obrot[k - 4];
}

// Runs `f` on component k of every record of the mode at a node in use
// (`E` an editor or a const one).
template <class E, class F>
void KazdaSkladowa(E& e, TrybZamiany tryb, int k, F f) {
  if (k < 1 || k > 6) return;
  if (tryb == TrybZamiany::SilySkupione) {
    for (auto& r : e.Obciazenia.SilySkupione)
      if (WezelWUzyciu(e, r.Wezel)) f(Skladowa(r, k));
  } else {
    for (auto& r : e.Obciazenia.Przemieszczenia)
      if (WezelWUzyciu(e, r.Wezel)) f(Skladowa(r, k));
  }
}

}  // namespace

std::vector<double> WartosciSkladowej(const Edytor& e, TrybZamiany tryb, int k) {
  std::vector<double> w;
  KazdaSkladowa(e, tryb, k, [&w](float v) {
    if (w.empty() || (v != 0 && std::find(w.begin(), w.end(), static_cast<double>(v)) == w.end())) w.push_back(v);
  });
  std::sort(w.begin(), w.end());
  return w;
}

int ZamienWartoscSkladowej(Edytor& e, TrybZamiany tryb, int k, double stara, double nowa) {
  int n = 0;
  KazdaSkladowa(e, tryb, k, [&](float& v) {
    if (std::fabs(v - stara) < 1e-6) v = static_cast<float>(nowa), ++n;
  });
  if (n > 0) {
    e.SchematZmieniony = true;
    e.Naglowek().ModelZmieniony = 1;
  }
  return n;
}

}  // namespace qd6::edytor::obciazenia
