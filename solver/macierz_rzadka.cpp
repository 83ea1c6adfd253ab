#include "solver/macierz_rzadka.h"

#include "solver/watki.h"

#include <algorithm>
#include <climits>

namespace qd6::kalder {

bool MacierzRzadka::ZbudujWzor(int neq, std::span<const std::int32_t> rownania,
                               std::span<const std::int64_t> poczatki, int watki) {
  Zwolnij();
  if (neq <= 0 || poczatki.empty()) return neq <= 0;
  const std::int64_t grupy = static_cast<std::int64_t>(poczatki.size()) - 1;
  if (grupy >= INT_MAX) return false;
  auto Wazne = [neq](std::int32_t e) { return e >= 1 && e <= neq; };

  // The lists that hold each equation.
  WektorAreny<std::int64_t> odGrup(static_cast<std::size_t>(neq) + 1, 0);
  for (std::int64_t g = 0; g < grupy; ++g)
    for (std::int64_t k = poczatki[g]; k < poczatki[g + 1]; ++k)
      if (Wazne(rownania[k])) ++odGrup[rownania[k]];
  for (int e = 1; e <= neq; ++e) odGrup[e] += odGrup[e - 1];
  WektorAreny<std::int32_t> grupyRownan(static_cast<std::size_t>(odGrup[neq]));
  {
    WektorAreny<std::int64_t> wolne(odGrup.begin(), odGrup.end() - 1);
    for (std::int64_t g = 0; g < grupy; ++g)
      for (std::int64_t k = poczatki[g]; k < poczatki[g + 1]; ++k)
        if (Wazne(rownania[k])) grupyRownan[wolne[rownania[k] - 1]++] = static_cast<std::int32_t>(g);
  }

  // The later equations of column j's lists, each once (`znacznik` marks
  // those met for j), handed to `dodaj`.
  const auto Wiersze = [&](int j, WektorAreny<std::int32_t>& znacznik, auto&& dodaj) {
    znacznik[j] = j;
    for (std::int64_t k = odGrup[j]; k < odGrup[j + 1]; ++k) {
      const std::int32_t g = grupyRownan[k];
      for (std::int64_t m = poczatki[g]; m < poczatki[g + 1]; ++m) {
        const std::int32_t e = rownania[m];
        if (!Wazne(e) || e - 1 <= j || znacznik[e - 1] == j) continue;
        znacznik[e - 1] = j;
        dodaj(e - 1);
      }
    }
  };
  // Column j: its diagonal, then its later equations in order.
  kolumny_.assign(static_cast<std::size_t>(neq) + 1, 0);
  watki = std::clamp(watki, 1, std::max(1, neq / 4096));
  if (watki == 1) {
    WektorAreny<std::int32_t> znacznik(static_cast<std::size_t>(neq), -1);
    wiersze_.reserve(static_cast<std::size_t>(odGrup[neq]) * 4 + neq);
    for (int j = 0; j < neq; ++j) {
      kolumny_[j] = static_cast<std::int64_t>(wiersze_.size());
      wiersze_.push_back(j);
      Wiersze(j, znacznik, [&](std::int32_t e) { wiersze_.push_back(e); });
      std::sort(wiersze_.begin() + kolumny_[j] + 1, wiersze_.end());
    }
    kolumny_[neq] = static_cast<std::int64_t>(wiersze_.size());
    wiersze_.shrink_to_fit();
  } else {
    // Runs of kKolumnyCzesci columns taken by the threads as they come
    // free, twice: the length of each column, then, at the places the
    // lengths give, its rows. Each thread marks with a marker of its own;
    // a column's mark is its number, so that one marker serves every
    // column of a pass.
    constexpr int kKolumnyCzesci = 2048;
    const std::int64_t czesci = (neq + kKolumnyCzesci - 1) / kKolumnyCzesci;
    std::vector<WektorAreny<std::int32_t>> znaczniki(static_cast<std::size_t>(watki));
    const auto Odcinek = [&](std::int64_t c, int miejsce, auto&& kolumna) {
      auto& znacznik = znaczniki[static_cast<std::size_t>(miejsce)];
      if (znacznik.empty()) znacznik.assign(static_cast<std::size_t>(neq), -1);
      const int od = static_cast<int>(c) * kKolumnyCzesci, do_ = std::min(neq, od + kKolumnyCzesci);
      for (int j = od; j < do_; ++j) kolumna(j, znacznik);
    };
    RownolegleNaMiejscach(watki, czesci, [&](std::int64_t c, int miejsce) {
      Odcinek(c, miejsce, [&](int j, WektorAreny<std::int32_t>& znacznik) {
        std::int64_t ile = 1;
        Wiersze(j, znacznik, [&](std::int32_t) { ++ile; });
        kolumny_[j + 1] = ile;
      });
    });
    for (int j = 0; j < neq; ++j) kolumny_[j + 1] += kolumny_[j];
    if (kolumny_[neq] >= INT_MAX) {
      Zwolnij();
      return false;
    }
    wiersze_.resize(static_cast<std::size_t>(kolumny_[neq]));
    for (auto& znacznik : znaczniki) std::fill(znacznik.begin(), znacznik.end(), -1);
    RownolegleNaMiejscach(watki, czesci, [&](std::int64_t c, int miejsce) {
      Odcinek(c, miejsce, [&](int j, WektorAreny<std::int32_t>& znacznik) {
        std::int32_t* w = wiersze_.data() + kolumny_[j];
        std::int64_t ile = 0;
        w[ile++] = j;
        Wiersze(j, znacznik, [&](std::int32_t e) { w[ile++] = e; });
        std::sort(w + 1, w + ile);
      });
    });
  }
  // The factorisation indexes columns with int.
  if (kolumny_[neq] >= INT_MAX) {
    Zwolnij();
    return false;
  }
  wartosci_.assign(wiersze_.size(), 0.0L);
  n_ = neq;
  return true;
}

bool MacierzRzadka::ZWierszyPasma(const MacierzPasmowa& K, int neq, int pasmo) {
  Zwolnij();
  if (neq <= 0) return true;
  std::int64_t niezerowe = 0;
  for (int r = 1; r <= neq; ++r) {
    const long double* w = K.Wiersz(r);
    const int ile = std::min(pasmo, neq - r + 1);
    ++niezerowe;  // the diagonal, even when it is 0
    for (int c = 2; c <= ile; ++c)
      if (w[c - 1] != 0) ++niezerowe;
  }
  if (niezerowe >= INT_MAX) return false;
  kolumny_.resize(static_cast<std::size_t>(neq) + 1);
  wiersze_.reserve(static_cast<std::size_t>(niezerowe));
  wartosci_.reserve(static_cast<std::size_t>(niezerowe));
  for (int r = 1; r <= neq; ++r) {
    const long double* w = K.Wiersz(r);
    const int ile = std::min(pasmo, neq - r + 1);
    kolumny_[r - 1] = static_cast<std::int64_t>(wiersze_.size());
    wiersze_.push_back(r - 1);
    wartosci_.push_back(w[0]);
    for (int c = 2; c <= ile; ++c)
      if (w[c - 1] != 0) {
        wiersze_.push_back(r + c - 2);
        wartosci_.push_back(w[c - 1]);
      }
  }
  kolumny_[neq] = static_cast<std::int64_t>(wiersze_.size());
  n_ = neq;
  return true;
}

void MacierzRzadka::Zwolnij() {
  n_ = 0;
  decltype(kolumny_)().swap(kolumny_);
  decltype(wiersze_)().swap(wiersze_);
  decltype(wartosci_)().swap(wartosci_);
  decltype(lewePoczatki_)().swap(lewePoczatki_);
  decltype(lewePozycje_)().swap(lewePozycje_);
  decltype(leweKolumny_)().swap(leweKolumny_);
}

std::int64_t MacierzRzadka::Pozycja(int i, int j) const {
  if (j < 1 || i < j || i > n_) return -1;
  const auto od = wiersze_.begin() + kolumny_[j - 1], do_ = wiersze_.begin() + kolumny_[j];
  const auto p = std::lower_bound(od, do_, i - 1);
  return p != do_ && *p == i - 1 ? static_cast<std::int64_t>(p - wiersze_.begin()) : -1;
}

void MacierzRzadka::DodajIloczyn(const long double* x, long double* y, int watki) const {
  constexpr int kWierszeCzesci = 4096;
  if (watki > 1 && n_ > kWierszeCzesci) {
    if (lewePoczatki_.size() != static_cast<std::size_t>(n_) + 1) {
      // The index by rows of the entries left of the diagonal, columns in
      // order within a row.
      lewePoczatki_.assign(static_cast<std::size_t>(n_) + 1, 0);
      for (int j = 0; j < n_; ++j)
        for (std::int64_t k = kolumny_[j] + 1; k < kolumny_[j + 1]; ++k) ++lewePoczatki_[wiersze_[k] + 1];
      for (int i = 0; i < n_; ++i) lewePoczatki_[i + 1] += lewePoczatki_[i];
      lewePozycje_.resize(static_cast<std::size_t>(lewePoczatki_[n_]));
      leweKolumny_.resize(lewePozycje_.size());
      WektorAreny<std::int64_t> wolne(lewePoczatki_.begin(), lewePoczatki_.end() - 1);
      for (int j = 0; j < n_; ++j)
        for (std::int64_t k = kolumny_[j] + 1; k < kolumny_[j + 1]; ++k) {
          const std::int64_t p = wolne[wiersze_[k]]++;
          lewePozycje_[p] = static_cast<std::int32_t>(k);
          leweKolumny_[p] = j;
        }
    }
    Rownolegle(watki, (n_ + kWierszeCzesci - 1) / kWierszeCzesci, [&](std::int64_t c) {
      const int od = static_cast<int>(c) * kWierszeCzesci, do_ = std::min(n_, od + kWierszeCzesci);
      for (int i = od; i < do_; ++i) {
        long double yi = y[i];
        for (std::int64_t p = lewePoczatki_[i]; p < lewePoczatki_[i + 1]; ++p)
          yi += wartosci_[lewePozycje_[p]] * x[leweKolumny_[p]];
        const std::int64_t k0 = kolumny_[i], k1 = kolumny_[i + 1];
        yi += wartosci_[k0] * x[i];
        for (std::int64_t k = k0 + 1; k < k1; ++k) yi += wartosci_[k] * x[wiersze_[k]];
        y[i] = yi;
      }
    });
    return;
  }
  for (int j = 0; j < n_; ++j) {
    const std::int64_t od = kolumny_[j], do_ = kolumny_[j + 1];
    const long double xj = x[j];
    long double yj = y[j] + wartosci_[od] * xj;
    for (std::int64_t k = od + 1; k < do_; ++k) {
      const std::int32_t i = wiersze_[k];
      const long double a = wartosci_[k];
      y[i] += a * xj;
      yj += a * x[i];
    }
    y[j] = yj;
  }
}

WierszeSymetryczne::WierszeSymetryczne(const MacierzRzadka& A) : n_(A.Rozmiar()) {
  const auto& K = A.Kolumny();
  const auto& W = A.Wiersze();
  const auto& V = A.Wartosci();
  // Row i holds column i (its diagonal and the rows below) and entry i of
  // every earlier column.
  poczatki_.assign(static_cast<std::size_t>(n_) + 1, 0);
  for (int j = 0; j < n_; ++j) {
    poczatki_[j + 1] += K[j + 1] - K[j];
    for (std::int64_t k = K[j] + 1; k < K[j + 1]; ++k) ++poczatki_[W[k] + 1];
  }
  for (int i = 0; i < n_; ++i) poczatki_[i + 1] += poczatki_[i];
  kolumny_.resize(static_cast<std::size_t>(poczatki_[n_]));
  wartosci_.resize(static_cast<std::size_t>(poczatki_[n_]));
  // Columns in order: every row receives its entries by increasing column.
  WektorAreny<std::int64_t> wolne(poczatki_.begin(), poczatki_.end() - 1);
  for (int j = 0; j < n_; ++j)
    for (std::int64_t k = K[j]; k < K[j + 1]; ++k) {
      const std::int32_t i = W[k];
      kolumny_[wolne[j]] = i;
      wartosci_[wolne[j]++] = V[k];
      if (i != j) {
        kolumny_[wolne[i]] = j;
        wartosci_[wolne[i]++] = V[k];
      }
    }
}

void WierszeSymetryczne::Residua(const double* b, const double* x, long double* r, int nrhs, int watki) const {
  const std::size_t n = static_cast<std::size_t>(n_);
  // Rows od..do_ - 1 of every right-hand side, four at a time.
  const auto Wiersze = [&](std::size_t od, std::size_t do_) {
    int q = 0;
    for (; q + 4 <= nrhs; q += 4) {
      const double* x0 = x + q * n;
      const double *x1 = x0 + n, *x2 = x1 + n, *x3 = x2 + n;
      for (std::size_t i = od; i < do_; ++i) {
        long double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (std::int64_t k = poczatki_[i]; k < poczatki_[i + 1]; ++k) {
          const long double a = wartosci_[k];
          const std::int32_t c = kolumny_[k];
          s0 += a * x0[c];
          s1 += a * x1[c];
          s2 += a * x2[c];
          s3 += a * x3[c];
        }
        r[q * n + i] = b[q * n + i] - s0;
        r[(q + 1) * n + i] = b[(q + 1) * n + i] - s1;
        r[(q + 2) * n + i] = b[(q + 2) * n + i] - s2;
        r[(q + 3) * n + i] = b[(q + 3) * n + i] - s3;
      }
    }
    for (; q < nrhs; ++q) {
      const double* xq = x + q * n;
      for (std::size_t i = od; i < do_; ++i) {
        long double s = 0;
        for (std::int64_t k = poczatki_[i]; k < poczatki_[i + 1]; ++k) s += wartosci_[k] * xq[kolumny_[k]];
        r[q * n + i] = b[q * n + i] - s;
      }
    }
  };
  // Each row is summed by one thread as on one: the same bits on any number.
  constexpr std::size_t kWierszeCzesci = 2048;
  if (watki <= 1 || n <= kWierszeCzesci) return Wiersze(0, n);
  Rownolegle(watki, static_cast<std::int64_t>((n + kWierszeCzesci - 1) / kWierszeCzesci), [&](std::int64_t c) {
    const std::size_t od = static_cast<std::size_t>(c) * kWierszeCzesci;
    Wiersze(od, std::min(n, od + kWierszeCzesci));
  });
}

std::uint64_t MacierzRzadka::Bajty() const {
  return kolumny_.capacity() * sizeof(std::int64_t) + wiersze_.capacity() * sizeof(std::int32_t) +
         wartosci_.capacity() * sizeof(long double);
}

}  // namespace qd6::kalder
