#pragma once
// The stiffness matrix of a pass in sparse form: the lower triangle of the
// symmetric matrix by columns (compressed column storage), with the same
// extended-precision entries that the band rows would hold. Column j holds
// its diagonal first, then the rows below it in increasing order; entry
// (i, j) with i >= j is the band's coefficient of equation j with equation i,
// so one column of this form is one band row.
//
// The pattern comes first, from the equations that the elements join: every
// equation has its diagonal, and every two equations of one element (or one
// node of a subsoil element) are joined. The values are then summed element
// by element in the order the band assembly sums them, so each entry equals
// the band's entry to the last bit.
#include <cstdint>
#include <span>
#include <vector>

#include "solver/arena_pamieci.h"
#include "solver/macierz_pasmowa.h"

namespace qd6::kalder {

class MacierzRzadka {
 public:
  // Equation lists of the elements, one list after another; `poczatki` has
  // one more entry than there are lists. Equations outside 1..neq are left
  // out. False when the pattern would not fit the index range of the
  // factorisation (the band path then takes the system). On `watki`
  // threads the columns are built in runs, one run a thread: the pattern is
  // the same whatever their number.
  bool ZbudujWzor(int neq, std::span<const std::int32_t> rownania, std::span<const std::int64_t> poczatki,
                  int watki = 1);
  // The rows 1..neq of a band matrix whose first `pasmo` entries are the
  // diagonal and the upper band: one column of its non-zero entries per
  // row. False when the pattern would not fit the index range.
  bool ZWierszyPasma(const MacierzPasmowa& K, int neq, int pasmo);
  void Zwolnij();
  bool Pusta() const { return n_ == 0; }

  int Rozmiar() const { return n_; }
  std::int64_t Niezerowe() const { return static_cast<std::int64_t>(wiersze_.size()); }

  // The entry of equations i >= j (1-based) in the value array, -1 when the
  // pattern does not hold it.
  std::int64_t Pozycja(int i, int j) const;
  // The diagonal of equation e (1-based).
  long double& Przekatna(int e) { return wartosci_[static_cast<std::size_t>(kolumny_[e - 1])]; }
  long double Przekatna(int e) const { return wartosci_[static_cast<std::size_t>(kolumny_[e - 1])]; }
  long double& operator[](std::int64_t p) { return wartosci_[static_cast<std::size_t>(p)]; }

  // Column j (0-based): entries kolumny()[j] .. kolumny()[j + 1] - 1; rows
  // 0-based.
  const WektorAreny<std::int64_t>& Kolumny() const { return kolumny_; }
  const WektorAreny<std::int32_t>& Wiersze() const { return wiersze_; }
  const WektorAreny<long double>& Wartosci() const { return wartosci_; }

  // y := y + A x over the whole symmetric matrix, in extended precision.
  // Entry i sums y[i], then the terms of the entries left of the diagonal in
  // row i column by column, its diagonal, and the entries below it row by
  // row. With more threads than one the rows are summed in parts on the
  // run's threads (from an index of the entries left of the diagonal by
  // rows, made at the first such product and kept), each sum in that same
  // order: the same bits.
  void DodajIloczyn(const long double* x, long double* y, int watki = 1) const;

  // Bytes held.
  std::uint64_t Bajty() const;

  // The same pattern (the values aside).
  bool TenSamWzor(const MacierzRzadka& o) const { return n_ == o.n_ && kolumny_ == o.kolumny_ && wiersze_ == o.wiersze_; }
  // The same pattern and the same values, entry by entry.
  bool operator==(const MacierzRzadka& o) const {
    return n_ == o.n_ && kolumny_ == o.kolumny_ && wiersze_ == o.wiersze_ && wartosci_ == o.wartosci_;
  }
  MacierzRzadka() = default;
  MacierzRzadka(const MacierzRzadka&) = default;
  MacierzRzadka(MacierzRzadka&&) = default;
  MacierzRzadka& operator=(const MacierzRzadka&) = default;
  MacierzRzadka& operator=(MacierzRzadka&&) = default;

 private:
  int n_ = 0;
  WektorAreny<std::int64_t> kolumny_;
  WektorAreny<std::int32_t> wiersze_;
  WektorAreny<long double> wartosci_;
  // The entries left of the diagonal by rows: for row i, from
  // lewePoczatki_[i], the positions in wartosci_ and their columns.
  mutable WektorAreny<std::int64_t> lewePoczatki_;
  mutable WektorAreny<std::int32_t> lewePozycje_;
  mutable WektorAreny<std::int32_t> leweKolumny_;
};

// The whole symmetric matrix of a MacierzRzadka by rows, both triangles,
// for the residuals of many right-hand sides held in double (the subspace
// steps of a frequency run): each row's sum is gathered in extended
// precision in a register, four right-hand sides a pass over the matrix,
// where the lower triangle by columns would scatter sums through memory.
class WierszeSymetryczne {
 public:
  explicit WierszeSymetryczne(const MacierzRzadka& A);
  // r := b - A x for nrhs vectors of the matrix's size, one after another.
  void Residua(const double* b, const double* x, long double* r, int nrhs, int watki = 1) const;

 private:
  int n_ = 0;
  WektorAreny<std::int64_t> poczatki_;
  WektorAreny<std::int32_t> kolumny_;
  WektorAreny<long double> wartosci_;
};

}  // namespace qd6::kalder
