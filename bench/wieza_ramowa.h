// The space frame tower of 5 x 5 columns and 308 storeys that the bar
// benchmarks run: node tables, bars, fixed ground level, one material, a
// column and a beam section, one support type and horizontal point loads
// at the top in load case 2, written as a task "R" in the current folder
// through the record layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "wymagaj.h"

namespace qd6::wieza {

constexpr int kN = 5, kPietra = 308;

template <class T>
void Zapisz(const std::string& roz, const std::vector<T>& v) {
  bench::Wymagaj(PlikZadania("R." + roz, sizeof(T)).ZapiszWszystkie(v));
}

struct Rozmiar {
  int pretow = 0, rownan = 0;
};

// Writes the task: nodes level by level (a narrow band), beams along X and
// Y at every level above the ground, columns between levels, the ground
// level fixed. With `zeSchematami` the load case records (self-weight in
// case 1, point loads in case 2) are written too.
inline Rozmiar ZapiszWieze(bool zeSchematami) {
  std::vector<TDaneSolveraWES> wes;
  std::vector<TDaneSolveraNUR> nur;
  std::vector<TDaneSolveraBES> bes;
  std::vector<TPodpora> pod;
  int rownanie = 0;
  auto Numer = [](int i, int j, int k) { return k * kN * kN + j * kN + i + 1; };
  for (int k = 0; k <= kPietra; ++k)
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) {
        TDaneSolveraWES w{};
        w.Wezel = Numer(i, j, k);
        w.x = 6.0 * i, w.y = 6.0 * j, w.z = 3.5 * k;
        wes.push_back(w);
        TDaneSolveraNUR n{};
        for (int c = 0; c < 6; ++c) n.Rownania[c] = ++rownanie;
        nur.push_back(n);
        if (k == 0) {
          TPodpora p{};
          p.Wezel = w.Wezel;
          p.Typ = 1;
          for (auto& st : p.Stopnie) st = 1;
          pod.push_back(p);
        }
      }
  auto Pret = [&](int a, int b, int kod) {
    TDaneSolveraBES r{};
    r.Pret = static_cast<std::int32_t>(bes.size() + 1);
    r.Mnoznik = 1;
    r.Dane.Wezel1 = a, r.Dane.Wezel2 = b;
    r.Dane.Material = 1;
    r.Dane.Przekroj = kod == 1 ? 1 : 2;
    r.Dane.KodOsi = static_cast<std::uint8_t>(kod);
    bes.push_back(r);
  };
  for (int k = 0; k <= kPietra; ++k)
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) {
        if (k > 0 && i + 1 < kN) Pret(Numer(i, j, k), Numer(i + 1, j, k), 3);
        if (k > 0 && j + 1 < kN) Pret(Numer(i, j, k), Numer(i, j + 1, k), 3);
        if (k < kPietra) Pret(Numer(i, j, k), Numer(i, j, k + 1), 1);
      }
  TMaterial m{};
  m.E = 30000, m.Ni = 0.2f, m.CiezarObjetosciowy = 25, m.Rodzaj = TRodzajMaterialu::BetonEN;
  TPrzekroj slup{}, belka{};
  slup.A = 2500, slup.Jx = 880000, slup.Jy = slup.Jz = 520833;
  belka.A = 1800, belka.Jx = 400000, belka.Jy = 540000, belka.Jz = 135000;
  TTypPodpory typ{};
  typ.Rodzaj = TRodzajPodpory::Sztywna;
  std::vector<TSilaSkupiona> sku;
  for (int j = 0; j < kN; ++j) {
    TSilaSkupiona s{};
    s.Wezel = Numer(0, j, kPietra);
    s.Schemat = 2;
    s.P[0] = 50;
    sku.push_back(s);
  }
  TNaglowekZadania h{};
  h.TypModelu = 6;
  h.LiczbaWezlow = h.LiczbaWezlowSolvera = static_cast<std::int32_t>(wes.size());
  h.LiczbaPretow = h.LiczbaPretowSolvera = static_cast<std::int32_t>(bes.size());
  h.LiczbaPodpor = static_cast<std::int32_t>(pod.size());
  h.LiczbaSchematow = 2;
  h.LiczbaRownan = rownanie;
  Zapisz("WES", wes);
  Zapisz("NUR", nur);
  Zapisz("BES", bes);
  Zapisz("POD", pod);
  Zapisz("MAT", std::vector{m});
  Zapisz("PRZ", std::vector{slup, belka});
  Zapisz("TYP", std::vector{typ});
  Zapisz("SKU", sku);
  if (zeSchematami) {
    std::vector<TSchematObciazen> war(2);
    war[0].Grawitacja[2] = -1;
    war[1].SilySkupione = 1;
    Zapisz("WAR", war);
  }
  bench::Wymagaj(ZapiszNaglowekZadania(PlikZadania("R.OGL", 528), h));
  return {static_cast<int>(bes.size()), rownanie};
}

}  // namespace qd6::wieza
