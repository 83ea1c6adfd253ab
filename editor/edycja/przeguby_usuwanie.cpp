// Hinges and end zones taken off bars, and beam hinges turned into elastic
// end zones. Each command writes the bars and the files it changed and
// stores an undo step.
#include <algorithm>

#include "common/zadanie_pliki.h"
#include "editor/edycja/edycja.h"
#include "editor/komunikaty.h"
#include "editor/typy.h"

namespace qd6::edytor {

namespace {

bool Przegub(std::uint8_t kod) { return kod >= 1 && kod <= 99; }
bool Strefa(std::uint8_t kod) { return kod > 100; }

void Skasuj(const Edytor& e, const PlikZadania& plik) {
  if (plik.Istnieje()) static_cast<void>(ZapisUdany(e, plik, plik.Usun()));  // its message is shown
}

}  // namespace

bool UsunWszystkiePrzeguby(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  if (!KomunikatEdytora(e, "PYTANIE", "Usunąć wszystkie przeguby?", pl.TYG.Istnieje() ? "Wraz z ich definicjami" : "",
                        "Tak", "Nie"))
    return false;
  e.Obliczenia.ZaznaczoneWezly.clear();
  TNaglowekZadania& h = e.Naglowek();
  h.ModelZmieniony = 1;
  // End zones stay; every hinge at a bar end goes.
  for (TPret& p : e.ElementyPretowe) {
    if (p.Koniec1 < 100) p.Koniec1 = 0;
    if (p.Koniec2 < 100) p.Koniec2 = 0;
  }
  // The nodes and systems the calculation added for hinges go with them.
  h.LiczbaWezlowDodanych = 0;
  h.LiczbaUkladowKIG = 0;
  Skasuj(e, pl.KIG);
  Skasuj(e, pl.PGP);
  Skasuj(e, pl.PGO);
  e.PrzegubyLiniowe.clear();
  e.PrzegubyObiektowe.clear();
  Skasuj(e, pl.TYG);
  h.PokazPrzeguby = 0;
  ZapiszGeometrieIKrok(e);
  return true;
}

bool UsunPrzegubyWybranychPretow(Edytor& e, bool konce) {
  if (e.ZbiorWyboru.empty()) return false;
  TNaglowekZadania& h = e.Naglowek();
  for (std::int32_t b : e.ZbiorWyboru) {
    if (b < 1 || b > e.LiczbaPretow()) continue;
    TPret& p = e.ElementyPretowe[b - 1];
    // Both ends of a picked bar are cleared, whatever the other one holds.
    p.Koniec1 = p.Koniec2 = 0;
    if (static_cast<std::size_t>(b) <= e.DoWyboruPrety.size()) e.DoWyboruPrety[b - 1] = 0;
  }
  std::replace_if(e.Obliczenia.ZaznaczoneWezly.begin(), e.Obliczenia.ZaznaczoneWezly.end(), [&](std::int32_t n) {
    for (std::int32_t b : e.ZbiorWyboru)
      if (b >= 1 && b <= e.LiczbaPretow() &&
          (e.ElementyPretowe[b - 1].Wezel1 == n || e.ElementyPretowe[b - 1].Wezel2 == n))
        return true;
    return false;
  }, 0);
  if (!konce) h.PokazPrzeguby = 1;
  ZapiszGeometrieIKrok(e);
  bool zostaly = false;
  for (const TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0) zostaly = zostaly || (konce ? Strefa(p.Koniec1) || Strefa(p.Koniec2)
                                                  : Przegub(p.Koniec1) || Przegub(p.Koniec2));
  // With the last end zone gone its descriptions go too.
  if (konce && !zostaly) Skasuj(e, e.Pliki().KON);
  return zostaly;
}

bool ZastapPrzegubySprezystymi(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  if (!KomunikatEdytora(e, "PYTANIE", "Zastąpić zwykłe przeguby belkowe", "przegubami sprężystymi?", "Tak", "Nie"))
    return false;
  if (!pl.TYG.Istnieje()) return false;
  std::vector<TTypPrzegubu> typy;
  std::vector<TKoniecPreta> konce;
  if (!OdczytUdany(e, pl.TYG, pl.TYG.CzytajWszystkie(typy)) || !CzytajRekordy(pl.KON, konce)) return false;
  e.Naglowek().ModelZmieniony = 1;
  bool zmiana = false;
  for (TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 <= 0) continue;
    for (std::uint8_t* kod : {&p.Koniec1, &p.Koniec2}) {
      if (!Przegub(*kod) || *kod > typy.size()) continue;
      const TTypPrzegubu& t = typy[*kod - 1];
      // A beam hinge: no translation and no torsion released, a bending
      // rotation released; it becomes a zone of almost no bending stiffness.
      const std::uint8_t* z = t.Zwolnione;
      if (z[0] || z[1] || z[2] || z[3] || !(z[4] || z[5])) continue;
      const TKoniecPreta strefa{static_cast<double>(t.Odleglosc), z[4] ? 0.001 : 1.0, z[5] ? 0.001 : 1.0};
      std::size_t nr = 0;
      for (std::size_t i = 0; i < konce.size(); ++i)
        if (konce[i].Dlugosc == strefa.Dlugosc && konce[i].MnoznikY == strefa.MnoznikY &&
            konce[i].MnoznikZ == strefa.MnoznikZ)
          nr = i + 1;
      if (nr == 0) {
        if (konce.size() >= 155) continue;  // an end byte holds zones 101 to 255 only
        konce.push_back(strefa);
        nr = konce.size();
      }
      *kod = static_cast<std::uint8_t>(100 + nr);
      zmiana = true;
    }
  }
  if (zmiana) static_cast<void>(ZapisUdany(e, pl.KON, pl.KON.ZapiszWszystkie(konce)));  // its message is shown
  bool inne = false;
  for (const TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0) inne = inne || Przegub(p.Koniec1) || Przegub(p.Koniec2);
  if (!inne && !pl.PGO.Istnieje()) Skasuj(e, pl.TYG);
  ZapiszGeometrieIKrok(e);
  if (inne || pl.PGO.Istnieje()) KomunikatEdytora(e, "INFORMACJA", "Zostały przeguby inne", "niż belkowe");
  return true;
}

}  // namespace qd6::edytor
