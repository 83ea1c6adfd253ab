#include "results/design/zelbet_plyt/zelbet_plyt_wlasne.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_mapa.h"
#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/wyniki.h"
#include "ui/formularz.h"

namespace qd6::wyniki {

bool Tarczowy(Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::Tarcza ||
         (w.TypModelu() == TypModeluZadania::Powloka && w.ZelbetPlyt.Menu.StanTarczowy);
}

double OtulinaWlasnychPretow(Wyniki& w, double d) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const bool dolem = s.Menu.PlytaDX || s.Menu.PlytaDY;
  return OtulinaNominalnaPNB(z.KlasaEkspozycji, z.Beton, d, z.Kruszywo, z.Obiekt == 1 && dolem, z.Podloze, z.DeltaC);
}

namespace {

void OdswiezZelbetPlytWlasne(Wyniki& w) {
  const TOknoZelbetu& o = w.ZelbetPlyt.Okno;
  if (o.Odswiez) o.Odswiez();
}

// The element records written back to the file of the model type.
void ZapiszZbrojenie(Wyniki& w) {
  const PlikZadania plik = w.Plik(w.TypModelu() == TypModeluZadania::Tarcza ? "ZBT" : "ZBP", sizeof(TZbrojeniePlyty));
  static_cast<void>(ZapisUdany(w, plik, plik.ZapiszWszystkie(w.ZelbetPlyt.ZbrojenieWPunktach)));  // its message is shown
}

bool ElementZbrojenia(Wyniki& w, std::int32_t j) {
  return j >= 1 && j <= static_cast<std::int32_t>(w.ZelbetPlyt.ZbrojenieWPunktach.size());
}

void UsunWPlycie(Wyniki& w, const std::vector<std::uint8_t>& wybrane) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::vector<std::uint8_t> widoczne = w.WidocznePlaskie;
  for (std::size_t e = 0; e < w.WidocznePlaskie.size(); ++e)
    w.WidocznePlaskie[e] = e < wybrane.size() && wybrane[e] && widoczne[e];
  const bool usuwanie = s.TrybUsuwaniaZadanego;
  s.TrybUsuwaniaZadanego = true;
  ZbrojPlyte(w);
  s.TrybUsuwaniaZadanego = usuwanie;
  w.WidocznePlaskie = widoczne;
}


// The place of the last picked element that has one (the beam strip's
// place of its axis segments), 0 without.
std::int32_t OstatnieMiejsce(Wyniki& w, const std::vector<std::int32_t>& wybor) {
  std::int32_t p = 0;
  for (std::int32_t j : wybor)
    if (ElementZbrojenia(w, j)) p = w.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)].Miejsce;
  return p;
}

// The own bars across a beam strip in a plate: every axis segment of place
// `miejsce` beside a picked element takes the offer's bar code (0 with no
// offer) in the face of layer q (0, 1 bottom; 2, 3 top). With an offer the
// beam record named by the last segment changed takes its diameter and
// cover in whole millimetres. A damaged .ZBD or .ZBB gets its message and
// stays as it is.
void OdcinkiBelkiZWlasnymi(Wyniki& w, std::int32_t miejsce, const std::vector<std::int32_t>& wybor, std::size_t q,
                           const TOpcjaZbrojenia* opcja) {
  if (w.ZelbetPlyt.NumerBelki <= 0 || miejsce <= 0) return;
  const PlikZadania zbd = w.Plik("ZBD", sizeof(TOdcinekBelki));
  std::vector<TOdcinekBelki> odcinki;
  if (!zbd.Istnieje() || !CzytajPlik(w, zbd, odcinki)) return;
  const bool dol = q < 2;
  const std::int32_t kod = opcja ? opcja->KodPreta : 0;
  std::int32_t belka = 0;
  for (TOdcinekBelki& o : odcinki) {
    if (o.ZestawDanych != miejsce) continue;
    if (std::find_if(wybor.begin(), wybor.end(), [&o](std::int32_t j) { return j == o.Element1 || j == o.Element2; }) ==
        wybor.end())
      continue;
    (dol ? o.WlasneDolne : o.WlasneGorne) = kod;
    belka = o.Miejsce;
  }
  if (!ZapisUdany(w, zbd, zbd.ZapiszWszystkie(odcinki)) || !opcja || belka <= 0) return;
  const PlikZadania zbb = w.Plik("ZBB", sizeof(TZbrojenieBelki));
  TZbrojenieBelki b{};
  if (belka > zbb.LiczbaRekordow()) return;
  if (!OdczytUdany(w, zbb, zbb.Czytaj(belka - 1, b))) return;
  const auto mm = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
  (dol ? b.SrednicaDolna : b.SrednicaGorna) = mm(opcja->Srednica);
  (dol ? b.OtulinaDolna : b.OtulinaGorna) = mm(opcja->Otulina);
  static_cast<void>(ZapisUdany(w, zbb, zbb.Zapisz(belka - 1, b)));  // its message is shown
}

// The elements of a place whose bars lack a diameter or a cover in some
// layer (a wall's two, a plate's four): per element the layers' element
// numbers, 0 in a sound layer.
void ZnajdzZleZbrojenie(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const int warstwy = Tarczowy(w) ? 2 : 4;
  s.ElementyZlegoZbrojenia.clear();
  for (std::size_t e = 0; e < s.ZbrojenieWPunktach.size(); ++e) {
    const TZbrojeniePlyty& R = s.ZbrojenieWPunktach[e];
    if (R.Miejsce == 0) continue;
    std::array<std::int32_t, 4> zle{};
    bool jest = false;
    for (int k = 0; k < warstwy; ++k)
      if (!(R.Srednice[static_cast<std::size_t>(k)] > 0) || !(R.Otuliny[static_cast<std::size_t>(k)] > 0)) {
        zle[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(e + 1);
        jest = true;
      }
    if (jest) s.ElementyZlegoZbrojenia.push_back(zle);
  }
}

}  // namespace

int WarstwaWlasnegoZbrojenia(Wyniki& w) {
  const int kod = WybranaWarstwaZbrojenia(w);
  return kod >= 5 ? kod - 4 : kod;
}

bool ZadajZbrojenieWybranym(Wyniki& w, const std::vector<std::int32_t>& wybor) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (wybor.empty()) return false;
  // 2. One place's set designs every picked element.
  std::int32_t miejsce = -1;
  for (std::int32_t j : wybor) {
    if (!ElementZbrojenia(w, j)) continue;
    const std::int32_t p = s.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)].Miejsce;
    if (miejsce >= 0 && p != miejsce) {
      Komunikat(w, "UWAGA", "Obszary o różnych założeniach", "nie mogą być wymiarowane");
      return false;
    }
    miejsce = p;
  }
  if (miejsce < 0) return false;
  // 3. The dialog, unless its offers stand for further fields: added bars
  // over the mesh unless "Zadaj własne" is ticked, else own bars (a beam
  // strip's in the beam's dialog).
  if (!s.ZadajWWieluPolach || s.OpcjeZbrojeniaZadanego.empty()) {
    if (s.Okno.WypelnijWybrane) s.Okno.WypelnijWybrane();
    const int wynik = !s.Menu.ZadajZbr       ? DialogZewnetrzny(w, s.Okno.DialogDodajZelb)
                      : s.SzerokoscBelki > 0 ? DialogZewnetrzny(w, s.Okno.DialogZadajZelbBel)
                                             : DialogZewnetrzny(w, s.Okno.DialogZadajZelb);
    if (wynik != ui::mrOk) {
      w.Rysunek.ZbiorWyboru.clear();
      OdswiezZelbetPlytWlasne(w);
      return false;
    }
  }
  // 4. The set and load basis of the place, then the bars.
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  CzytajZestaw(w, std::max(1, s.NrMiejsca), z);
  UstawObwiedniePoZestawie(w, z, false);
  PrzypiszZbrojenieZadane(w, wybor);
  return true;
}

void PrzypiszZbrojenieZadane(Wyniki& w, const std::vector<std::int32_t>& wybor) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const bool en = NormaENZelbetu(w);
  const std::size_t E = s.ZbrojenieWPunktach.size();
  const std::size_t q = static_cast<std::size_t>(WarstwaWlasnegoZbrojenia(w) - 1);
  if (s.OpcjeZbrojeniaZadanego.empty()) return;
  if (s.GrubosciElementow.empty()) PrzebudujGrubosciElementow(w);
  s.NaprezeniaWOsiPlyty.resize(E, {0, 0});
  s.GrawitacyjneNaprezenia.resize(E, {0, 0, 0});
  // 1. The shrinkage stresses in the plate's plane and the bending
  // stresses of the gravity variant (EN shrinkage minimum).
  if (en && (z.SkurczX || z.SkurczY) && w.Plik("SIP", sizeof(TNaprezeniaPlyty)).Istnieje()) {
    if (BajtNaglowka(w.NaglowekZadania, 384) == 1) {
      // The gravity stresses of a ribbed plate are not given.
      Komunikat(w, "INFORMACJA", "W opracowaniu");
      return;
    }
    CzytajNaprezeniaWOsi(w);
    if (z.SchematGrawitacyjny != 0) NaprezeniaGrawitacyjne(w, z.SchematGrawitacyjny, true);
  }
  // 2.
  for (int k = 0; k < 4; ++k) s.GraniceXi[static_cast<std::size_t>(k)] = KsiGraniczne(en, z.Stal[k]);
  // 3. The smallest offer first.
  std::vector<TOpcjaZbrojenia> opcje = s.OpcjeZbrojeniaZadanego;
  std::stable_sort(opcje.begin(), opcje.end(),
                   [](const TOpcjaZbrojenia& a, const TOpcjaZbrojenia& b) { return a.Pole < b.Pole; });
  auto porownywane = [&](const TZbrojeniePlyty& R) {
    return s.ZachowajWiekszeZadane && R.Zadane[q] > 0 ? static_cast<double>(R.Zadane[q]) : static_cast<double>(R.Pola[q]);
  };
  if (Tarczowy(w)) {
    // 4. A wall: the bars are compared, not designed.
    for (std::int32_t j : wybor) {
      if (!ElementZbrojenia(w, j)) continue;
      TZbrojeniePlyty& R = s.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)];
      if (R.Pola[q] < 0) continue;
      const TOpcjaZbrojenia* wybrana = nullptr;
      if (z.Ekspert) {
        wybrana = &opcje.front();
      } else {
        const double wartosc = porownywane(R);
        for (const TOpcjaZbrojenia& o : opcje)
          if (o.Pole >= wartosc - 1) {
            wybrana = &o;
            break;
          }
      }
      if (wybrana) {
        R.Srednice[q] = static_cast<float>(wybrana->Srednica);
        R.Zadane[q] = static_cast<float>(wybrana->Pole);
      } else {
        R.Zadane[q] = 0;
      }
    }
  } else {
    // 5. A plate: each offer's bars designed before its area is compared.
    bool zlaGeometria = false;
    std::int32_t miejsce = 0;  // the place of the last element given an offer
    for (std::int32_t j : wybor) {
      if (!ElementZbrojenia(w, j)) continue;
      TZbrojeniePlyty& R = s.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)];
      if (s.TylkoPolaZeZbrojeniemSGN && R.Pola[q] <= 0) continue;
      const TWpisGrubosci G = WpisGrubosciElementu(w, j);
      const auto& ss = s.NaprezeniaWOsiPlyty[static_cast<std::size_t>(j - 1)];
      const auto& sg = s.GrawitacyjneNaprezenia[static_cast<std::size_t>(j - 1)];
      for (const TOpcjaZbrojenia& o : opcje) {
        if (static_cast<float>(o.Otulina) != R.Otuliny[q] || static_cast<float>(o.Srednica) != R.Srednice[q]) {
          R.Otuliny[q] = static_cast<float>(o.Otulina);
          R.Srednice[q] = static_cast<float>(o.Srednica);
          const KodBleduPunktu kod = ZbrojPunkt(w, j, G, ss[0], ss[1], sg[0], sg[1], R);
          // Without the element's results nothing is written, as in the run.
          if (kod == PunktBrakWynikow) return;
          if (kod == PunktZlaGeometria) {
            zlaGeometria = true;
            break;
          }
        }
        if (z.Ekspert) {
          R.Zadane[q] = static_cast<float>(o.Pole);
          break;
        }
        if (porownywane(R) - 1 <= o.Pole) {
          R.Zadane[q] = static_cast<float>(o.Pole);
          miejsce = R.Miejsce;
          break;
        }
        if (!s.ZachowajWiekszeZadane) R.Zadane[q] = 0;
      }
    }
    if (zlaGeometria) Komunikat(w, "BŁĄD", "Za duża otulina");
    // 6. A beam strip's axis segments take the smallest offer's bars.
    OdcinkiBelkiZWlasnymi(w, miejsce, wybor, q, &opcje.front());
  }
  ZapiszZbrojenie(w);
  // Own bars given for the crack check end that entry, and a plate's crack
  // map is computed again with them.
  TMapaRys& rysy = s.MapaRys;
  if (rysy.EdycjaWkladek) {
    rysy.EdycjaWkladek = false;
    if (rysy.Okno.KoniecEdycjiWkladek) rysy.Okno.KoniecEdycjiWkladek();
    if (w.TypModelu() == TypModeluZadania::Plyta) RysyPlyty(w);
  }
  // 8.
  ZnajdzZleZbrojenie(w);
  UstawFlagiWarstwZbrojenia(w);
  OdswiezZelbetPlytWlasne(w);
}

void UsunZbrojenieZadanePlyty(Wyniki& w, const std::vector<std::int32_t>& wybor) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (wybor.empty()) return;
  // A wall takes its bars off by the direction shown; a shell's provided
  // bars are not given in this program.
  const bool tarcza = w.TypModelu() == TypModeluZadania::Tarcza;
  if (w.TypModelu() != TypModeluZadania::Plyta && !tarcza) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    return;
  }
  // The layer as the plate run takes it while provided bars are removed.
  const TMenuZelbetu& m = s.Menu;
  const std::size_t q = tarcza ? (m.TarczaY ? 1 : 0) : m.PlytaDX ? 0 : m.PlytaDY ? 1 : m.PlytaGX ? 2 : 3;
  // 2. The layer's bars of the picked elements become those of the set.
  std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w);
  std::vector<std::uint8_t> wybrane(s.ZbrojenieWPunktach.size(), 0);
  for (std::int32_t j : wybor) {
    if (!ElementZbrojenia(w, j)) continue;
    TZbrojeniePlyty& R = s.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)];
    R.Zadane[q] = 0;
    const std::size_t p = R.Miejsce >= 1 ? R.Miejsce : 1;
    const TZbrojenieObszaru& z = p <= zestawy.size() ? zestawy[p - 1] : s.AktualneDaneZelb;
    R.Srednice[q] = static_cast<float>(z.Srednica[q]);
    R.Otuliny[q] = static_cast<float>(z.Otulina[q]);
    wybrane[static_cast<std::size_t>(j - 1)] = 1;
  }
  if (tarcza) {
    // A wall's own bars were compared with its required steel, never
    // designed with (PrzypiszZbrojenieZadane): with the set's bars back
    // the required steel stands as the wall run gave it, and the plate
    // run, which would design the wall's points as a plate, is not run.
    ZapiszZbrojenie(w);
  } else {
    // 3. The plate run over the picked elements alone, in the layer only.
    UsunWPlycie(w, wybrane);
    // 4. The beam's own bars across the strip go with them.
    OdcinkiBelkiZWlasnymi(w, OstatnieMiejsce(w, wybor), wybor, q, nullptr);
  }
  // 5.
  w.Rysunek.ZbiorWyboru.clear();
  UstawFlagiWarstwZbrojenia(w);
  OdswiezZelbetPlytWlasne(w);
}

}  // namespace qd6::wyniki
