#pragma once
// Small plane frame tasks written through the record layer: frames in the
// XZ plane with fixed feet, one material, one section and one load case of
// self-weight. The portal frame of 6 m span and 3 m height is the example of
// the suite; the editor's and the results program's window tests use both.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie.h"

namespace qd6::edytor::przyklad {

// A support of the example's one support type at `wezel`, holding the
// directions `stopnie` (0 to 2 the translations along X, Y, Z, 3 to 5 the
// turns about them).
inline TPodpora PodporaPrzykladu(int wezel, std::initializer_list<int> stopnie) {
  TPodpora s{};
  s.Wezel = wezel;
  s.Typ = 1;
  for (int k : stopnie) s.Stopnie[k] = 1;
  return s;
}

// Writes a plane frame in the XZ plane of the given nodes and bars (nodes
// numbered from 1), fixed in ux, uz and ry at `utwierdzone`, with the one
// material, section, support type and self-weight case of the example;
// false when a file cannot be written.
inline bool ZapiszRamePlaska(const std::string& folder, const std::string& nazwa, const std::vector<TWezel>& wezly,
                             const std::vector<std::pair<int, int>>& odcinki, const std::vector<int>& utwierdzone) {
  Zadanie z;
  PrzypiszPlikiZadania(z, folder, nazwa);
  PlikiZadania& p = z.Pliki;
  std::vector<TPret> prety;
  for (auto [a, b] : odcinki) {
    TPret r{};
    r.Wezel1 = a;
    r.Wezel2 = b;
    r.Material = 1;
    r.Przekroj = 1;
    prety.push_back(r);
  }
  std::vector<TPodpora> podpory;
  for (int w : utwierdzone) {
    TPodpora s{};
    s.Wezel = w;
    s.Typ = 1;
    s.Stopnie[0] = s.Stopnie[2] = s.Stopnie[4] = 1;  // ux, uz, ry
    podpory.push_back(s);
  }
  TMaterial m{};
  m.Nazwa.Ustaw("Beton");
  m.E = 30000;
  m.CiezarObjetosciowy = 25;
  TPrzekroj s{};
  s.Nazwa.Ustaw("30x40");
  s.A = 1200;
  s.Jx = 100000;
  s.Jy = 160000;
  s.Jz = 90000;
  TTypPodpory t{};
  t.Nazwa.Ustaw("Utwierdzenie");
  t.Rodzaj = TRodzajPodpory::Sztywna;
  TSchematObciazen w{};
  w.Nazwa.Ustaw("Ciężar własny");
  w.Grawitacja[2] = -1;
  w.Atrybut = 1;
  // PN-B multipliers of a self-weight case: (+) 1.1, (-) 0.9, dynamic 1.
  w.Mnoznik[0] = 1.1f;
  w.Mnoznik[1] = 0.9f;
  w.Mnoznik[2] = 1.0f;

  TNaglowekZadania h{};
  h.TypModelu = TypModeluZadania::RamaPlaska;
  h.RzutPlaski = 2;  // the XZ plane: x to the right, z upward
  const double xz[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xz[i];
  h.Temat.Ustaw("Rama portalowa");
  h.LiczbaWezlow = static_cast<std::int32_t>(wezly.size());
  h.LiczbaPretow = static_cast<std::int32_t>(prety.size());
  h.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
  h.LiczbaSchematow = 1;
  h.AktualnySchemat = 1;
  h.MiejscaListy = -1;
  h.MiejscaSzkicu = -1;
  h.StopienWypelnienia = 0.85f;
  h.Odchylka = 0.01f;
  h.LiczbaMinimalna = 1e-6f;
  h.ModelZmieniony = 1;
  return p.WEZ.ZapiszWszystkie(wezly) == StanPliku::Ok && p.BEL.ZapiszWszystkie(prety) == StanPliku::Ok &&
         p.POD.ZapiszWszystkie(podpory) == StanPliku::Ok &&
         p.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}) == StanPliku::Ok &&
         p.PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{s}) == StanPliku::Ok &&
         p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}) == StanPliku::Ok &&
         p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}) == StanPliku::Ok &&
         qd6::ZapiszNaglowekZadania(p.OGL, h) == StanPliku::Ok;
}

// The example: a portal frame of 6 m span and 3 m height, both feet fixed.
inline bool ZapiszRamePortalowa(const std::string& folder, const std::string& nazwa) {
  return ZapiszRamePlaska(folder, nazwa, {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}}, {{1, 2}, {2, 3}, {3, 4}},
                          {1, 4});
}

// A multi-storey frame of `przesla` bays of 6 m and `kondygnacje` storeys of
// 3.5 m: (przesla + 1)·kondygnacje columns and przesla·kondygnacje beams,
// every foot fixed. Node (i, k) of column line i and level k is number
// i·(kondygnacje + 1) + k + 1.
inline bool ZapiszRameWielokondygnacyjna(const std::string& folder, const std::string& nazwa, int przesla,
                                         int kondygnacje) {
  std::vector<TWezel> wezly;
  std::vector<std::pair<int, int>> prety;
  std::vector<int> stopy;
  auto numer = [&](int i, int k) { return i * (kondygnacje + 1) + k + 1; };
  for (int i = 0; i <= przesla; ++i)
    for (int k = 0; k <= kondygnacje; ++k) {
      wezly.push_back({6.0 * i, 0, 3.5 * k});
      if (k == 0) stopy.push_back(numer(i, k));
      if (k > 0) prety.push_back({numer(i, k - 1), numer(i, k)});
      if (k > 0 && i > 0) prety.push_back({numer(i - 1, k), numer(i, k)});
    }
  return ZapiszRamePlaska(folder, nazwa, wezly, prety, stopy);
}

// A continuous beam of two 6 m spans along X in four 3 m bars (nodes 1–5),
// weightless, of a 30 × 30 cm section (A = 900 cm², J = 67 500 cm⁴, its
// outline given), pinned at node 1 and on rollers at nodes 3 and 5. Load
// cases are the caller's.
inline bool ZapiszBelkeDwuprzeslowa(const std::string& folder, const std::string& nazwa) {
  if (!ZapiszRamePlaska(folder, nazwa, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {12, 0, 0}},
                        {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {}))
    return false;
  Zadanie z;
  PrzypiszPlikiZadania(z, folder, nazwa);
  PlikiZadania& p = z.Pliki;
  std::vector<TMaterial> mat;
  std::vector<TPrzekroj> prz;
  if (p.MAT.CzytajWszystkie(mat) != StanPliku::Ok || p.PRZ.CzytajWszystkie(prz) != StanPliku::Ok) return false;
  mat[0].CiezarObjetosciowy = 0;
  prz[0].A = 900;
  prz[0].Jy = prz[0].Jz = 67500;
  const double punkty[4][2] = {{-150, -150}, {150, -150}, {150, 150}, {-150, 150}};
  prz[0].LiczbaPunktow = 4;
  for (int k = 0; k < 4; ++k) prz[0].Punkty[k][0] = punkty[k][0], prz[0].Punkty[k][1] = punkty[k][1];
  return p.MAT.ZapiszWszystkie(mat) == StanPliku::Ok && p.PRZ.ZapiszWszystkie(prz) == StanPliku::Ok &&
         p.POD.ZapiszWszystkie(std::vector<TPodpora>{PodporaPrzykladu(1, {0, 2}), PodporaPrzykladu(3, {2}),
                                                    PodporaPrzykladu(5, {2})}) == StanPliku::Ok;
}

// Turns the frame task at `baza` (its path without the extension) into a
// grillage in the XY plane seen from above: its bars drawn as the editor
// draws grillage bars (axis code 3, y' along +Z), every support fixed in
// all directions; false when a file cannot be read or written.
inline bool ZamienNaRuszt(const std::string& baza) {
  PlikZadania pod(baza + ".POD", sizeof(TPodpora)), bel(baza + ".BEL", sizeof(TPret));
  PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
  std::vector<TPodpora> s;
  std::vector<TPret> b;
  TNaglowekZadania h{};
  if (pod.CzytajWszystkie(s) != StanPliku::Ok || bel.CzytajWszystkie(b) != StanPliku::Ok ||
      CzytajNaglowekZadania(ogl, h) != StanPliku::Ok)
    return false;
  for (TPodpora& p : s)
    for (auto& k : p.Stopnie) k = 1;
  for (TPret& r : b) r.KodOsi = 3;
  h.TypModelu = TypModeluZadania::Ruszt;
  h.RzutPlaski = 1;
  const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
  return pod.ZapiszWszystkie(s) == StanPliku::Ok && bel.ZapiszWszystkie(b) == StanPliku::Ok &&
         ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok;
}

}  // namespace qd6::edytor::przyklad
