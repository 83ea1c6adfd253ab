// The read-out labels of membrane forces, transverse forces, surface
// stresses and strains: at the centre of each picked element that is
// shown, its number alone ("Pełna lista") or the chosen components of the
// shown variant or envelope, with the principal values where asked.
#include "results/rysunki/odczyty_powierzchni.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include "common/liczby.h"
#include "common/obroty.h"
#include "common/tensory_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/naprezenia_grubosci.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/warstwy_plaskie.h"

namespace qd6::wyniki {

namespace {

constexpr double kStopniePowierzchni = 180 / std::numbers::pi;

std::string LiniaOdczytu(const Wyniki& w, const std::string& przedrostek, double x, const std::string& jednostka) {
  return przedrostek + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), x) + jednostka;
}

// The maximum of a variant or of "Tylko maximum", else the minimum.
bool Maksimum(const Wyniki& w) { return w.BiezacyWariant > 0 || w.Menu.MaxObw; }

// Walks the places of kind `rodzaj` on shown elements (every one with
// `wszystkie`), numbering them; a place gets its number alone when
// `numery`, else the lines `opis` adds; the label goes to the element's
// centre.
void Etykiety(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, RodzajMiejsca rodzaj, bool wszystkie, bool numery,
              const std::function<void(std::int32_t)>& opis) {
  TStanRysunku& r = w.Rysunek;
  if (w.Warstwa.ModelUgiety) return;
  c.Pen.Mode = ui::pmCopy;
  int numer = 0;
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    if (m.Rodzaj != rodzaj) continue;
    const std::int32_t e = m.Element;
    const bool jest = e >= 1 && e <= static_cast<std::int32_t>(w.ElementyPlaskie.size());
    if (!wszystkie && (!jest || !ElementPlaskiWidoczny(w, e))) continue;
    ++numer;
    if (!jest || e > static_cast<std::int32_t>(r.SrodkiPlaskichEkranu.size())) continue;
    r.LinieEtykiety.clear();
    if (numery)
      DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyPlaskich, e) : numer));
    else
      opis(e);
    if (r.LinieEtykiety.empty()) continue;
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.SrodkiPlaskichEkranu[e - 1], m, ui::clYellow);
  }
}

// The length of the direction arrows: 6.5 mm on a printer page, else 28
// pixels.
double DlugoscKierunku(const Wyniki& w) {
  return w.Rysunek.Cel == CelRysunku::Strona ? Zaokraglij(6.5 * w.Rysunek.SkalaStrony) : 28;
}

// The centre of shown element e on the screen, false when it has none.
bool SrodekNaEkranie(const Wyniki& w, std::int32_t e, ui::TPoint& p) {
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  if (e < 1 || e > static_cast<std::int32_t>(S.size())) return false;
  p = S[static_cast<std::size_t>(e - 1)];
  return true;
}

// The direction at `stopnie` drawn at the centre of element e in the colour
// of the read-out settings `u`.
std::function<void(std::int32_t, double)> KierunekOdczytu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc,
                                                         const TOpcjeOdczytu& u) {
  return [&w, &c, szerokosc, wysokosc, &u](std::int32_t e, double stopnie) {
    ui::TPoint p;
    if (SrodekNaEkranie(w, e, p))
      RysujKierunekGlowny(w, c, szerokosc, wysokosc, p.X, p.Y, stopnie, false, KolorKierunkowOdczytu(u));
  };
}

// With byte 16 of `u`: the element's axes of a shell read in element
// axes, else the direction at the dialog's angle.
std::function<void(std::int32_t)> OsieLubKierunekOdczytu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc,
                                                         const TOpcjeOdczytu& u) {
  const bool osie = w.TypModelu() == TypModeluZadania::Powloka && u.Pola[18] != 0;
  return [&w, &c, szerokosc, wysokosc, &u, osie](std::int32_t e) {
    if (u.Pola[16] == 0) return;
    if (osie) RysujOsieElementu(w, c, szerokosc, wysokosc, e, KolorKierunkowOdczytu(u));
    else KierunekOdczytu(w, c, szerokosc, wysokosc, u)(e, u.Kat);
  };
}

}  // namespace

ui::Color KolorKierunkowOdczytu(const TOpcjeOdczytu& u) {
  return u.Pola[12] == 1 ? ui::clWhite : u.Pola[12] == 2 ? ui::clBlack : ui::RGB(128, 128, 128);
}

void RysujKierunekGlowny(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, int x, int y, double stopnie,
                         bool pokazKat, ui::Color kolor) {
  UstawPioro(w, c, 1, kolor, ui::psSolid, 8, kolor, 0, Kolor(w, KolorTla), ui::bsClear);
  double M[9];
  std::copy(w.NaglowekZadania.MacierzWidoku, w.NaglowekZadania.MacierzWidoku + 9, M);
  MacierzObrotu(3, M, stopnie);
  const double L = DlugoscKierunku(w);
  for (int k = 0; k < 2; ++k) {
    int px = x, py = y;
    RysujStrzalkeOsi(w, c, px, py, L, M[k], M[3 + k], 1, k == 0 ? "x`" : "y`", false, false, false);
  }
  if (!pokazKat) return;
  // The angle's label stands at its own place so that it moves no label of
  // a read-out place, and the lines being gathered for one wait.
  TMiejsceOdczytu m{};
  auto linie = std::move(w.Rysunek.LinieEtykiety);
  w.Rysunek.LinieEtykiety.clear();
  DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, stopnie) + "°");
  RysujEtykiete(w, c, szerokosc, wysokosc, 1, {x, y}, m, ui::clAqua);
  w.Rysunek.LinieEtykiety = std::move(linie);
}

void RysujOsieElementu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, std::int32_t e, ui::Color kolor) {
  (void)szerokosc;  // unused here; the signature is shared
  (void)wysokosc;  // unused here; the signature is shared
  ui::TPoint p;
  if (!SrodekNaEkranie(w, e, p)) return;
  const double* V = w.NaglowekZadania.MacierzWidoku;
  const TypModeluZadania typ = w.TypModelu();
  std::array<double, 9> R{};
  std::string litery[2];
  if (typ == TypModeluZadania::Powloka) {
    // The element's own axes (rows x`, y`, z`), measured in the common
    // coordinate system when one is set.
    if (!OsieElementuWUkladzie(w, e, w.Plaskie.WspolnyUklad, R)) return;
    litery[0] = "x`", litery[1] = "y`";
  } else if (typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza ||
             typ == TypModeluZadania::Plyta) {
    R = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    litery[0] = "x", litery[1] = "y";
  } else {
    return;
  }
  UstawPioro(w, c, 1, kolor, ui::psSolid, 8, kolor, 0, Kolor(w, KolorTla), ui::bsClear);
  const double L = DlugoscKierunku(w);
  for (int k = 0; k < 2; ++k) {
    const double* d = &R[static_cast<std::size_t>(3 * k)];
    int x = p.X, y = p.Y;
    RysujStrzalkeOsi(w, c, x, y, L, V[0] * d[0] + V[1] * d[1] + V[2] * d[2], V[3] * d[0] + V[4] * d[1] + V[5] * d[2], 1,
                     litery[k], false, false, false);
  }
}

void RysujOdczytySilTarczowych(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TOpcjeOdczytu& u = w.Listy.OpcjeOdczytuTarczowych;
  const bool tarcza = w.TypModelu() == TypModeluZadania::Tarcza;
  const std::string przedrostki[3] = {tarcza ? "nX=" : "nx`=", tarcza ? "nY=" : "ny`=", tarcza ? "nXY=" : "nx`y`="};
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool razemMaxMin = u.Pola[23] != 0;
  const DaneGrubosci d = CzytajDaneGrubosci(w);
  const double kat = u.Kat;
  auto RysujKierunek = KierunekOdczytu(w, c, szerokosc, wysokosc, u);
  Etykiety(w, c, szerokosc, wysokosc, kOdczytSilTarczowych, true, u.Pola[13] || u.Pola[22], [&](std::int32_t e) {
    std::array<double, 3> A, B;
    SilyPlaskieWPunkcie(w, e, u.Pola[18] != 0, kat / kStopniePowierzchni, d.Grubosc(w.ElementyPlaskie[e - 1].Grubosc), A, B);
    // Turned axes show their direction, unless the element's own are
    // chosen unturned; the others the element's axes when asked.
    if (u.Pola[20] != 0 || kat != 0) {
      if (u.Pola[18] == 0 || u.Pola[20] != 0) RysujKierunek(e, kat);
    } else if (u.Pola[16] != 0) {
      RysujOsieElementu(w, c, szerokosc, wysokosc, e, KolorKierunkowOdczytu(u));
    }
    if (kat != 0) DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, kat) + "°");
    if (obwiednia && razemMaxMin && kat == 0) {
      for (int k = 0; k < 3; ++k)
        if (u.Pola[static_cast<std::size_t>(k)])
          DodajLinieEtykiety(w, przedrostki[k] + FormatujWartosc(w.Liczby, 0, 4, 4, A[k]) + "/" + FormatujWartosc(w.Liczby, 0, 4, 4, B[k]) +
                                    "kN/m");
    } else if (!obwiednia || !w.Menu.RazemObw || kat != 0) {
      const std::array<double, 3>& X = Maksimum(w) || kat != 0 ? A : B;
      for (int k = 0; k < 3; ++k)
        if (u.Pola[static_cast<std::size_t>(k)]) DodajLinieEtykiety(w, LiniaOdczytu(w, przedrostki[k], X[k], "kN/m"));
    }
    // The principal forces are the element's own of the membrane layer.
    const auto& R = w.Plaskie.WynikiElementowPlaskich;
    if ((u.Pola[3] || u.Pola[4] || u.Pola[5]) && e <= static_cast<std::int32_t>(R.size())) {
      DodajLinieEtykiety(w, LiniaOdczytu(w, "n1=", R[e - 1][4], "kN/m"));
      DodajLinieEtykiety(w, LiniaOdczytu(w, "n2=", R[e - 1][5], "kN/m"));
      DodajLinieEtykiety(w, LiniaOdczytu(w, "al=", R[e - 1][6] * kStopniePowierzchni, "°"));
    }
  });
}

void RysujOdczytySilPoprzecznych(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TOpcjeOdczytu& u = w.Listy.OpcjeOdczytuPoprzecznych;
  const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
  const std::string px = plyta ? "qX=" : "qx`=", py = plyta ? "qY=" : "qy`=";
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  auto& S = w.Plaskie.SilyTnaceElementow;
  const bool obwiednia = w.BiezacyWariant <= 0;
  TStanRysunku& r = w.Rysunek;
  if (w.Warstwa.ModelUgiety) return;
  const bool sa = std::any_of(r.MiejscaOdczytu.begin(), r.MiejscaOdczytu.end(),
                              [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytSilPoprzecznych; });
  if (!sa) return;
  if (static_cast<int>(S.size()) < E) PoliczSilyTnaceElementow(w);
  c.Pen.Mode = ui::pmCopy;
  const bool numery = u.Pola[13] != 0;
  int numer = 0;
  double suma = 0;
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytSilPoprzecznych) continue;
    ++numer;
    r.LinieEtykiety.clear();
    if (m.Wezel > 0) {
      // A node place: the transverse nodal forces of the shown elements
      // meeting there, added to the sum.
      const std::int32_t n = m.Wezel;
      if (n > static_cast<std::int32_t>(w.WidoczneWezly.size()) || !w.WidoczneWezly[n - 1] ||
          n > static_cast<std::int32_t>(r.PunktyEkranu.size()))
        continue;
      if (numery) {
        DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyWezlow, n) : numer));
      } else {
        double A = 0, B = 0;
        if (!SumujSilyWezlowe(w, n, A, B)) continue;
        const double T = obwiednia && !Maksimum(w) ? B : A;
        DodajLinieEtykiety(w, LiniaOdczytu(w, "T=", T, "kN"));
        suma += T;
      }
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.PunktyEkranu[static_cast<std::size_t>(n - 1)], m, ui::clYellow);
      continue;
    }
    const std::int32_t e = m.Element;
    if (e < 1 || e > E || !ElementPlaskiWidoczny(w, e) || e > static_cast<std::int32_t>(r.SrodkiPlaskichEkranu.size()))
      continue;
    if (u.Pola[16] != 0) RysujOsieElementu(w, c, szerokosc, wysokosc, e, KolorKierunkowOdczytu(u));
    if (numery) {
      DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyPlaskich, e) : numer));
    } else {
      // The minima of the envelope shown together follow the maxima.
      std::size_t i = static_cast<std::size_t>(e - 1);
      if (obwiednia && !Maksimum(w) && S.size() >= 2 * static_cast<std::size_t>(E)) i += static_cast<std::size_t>(E);
      if (i >= S.size()) continue;
      if (u.Pola[2]) {
        DodajLinieEtykiety(w, LiniaOdczytu(w, "tau=", S[i][2], "MPa"));
      } else {
        if (u.Pola[0]) DodajLinieEtykiety(w, LiniaOdczytu(w, px, S[i][0], "kN/m"));
        if (u.Pola[1]) DodajLinieEtykiety(w, LiniaOdczytu(w, py, S[i][1], "kN/m"));
      }
    }
    if (r.LinieEtykiety.empty()) continue;
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)], m,
                  ui::clYellow);
  }
  r.LinieEtykiety.clear();
  if (suma == 0) return;
  // The sum of the node values, in red at the picture's top left.
  UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), ui::fsBold, Kolor(w, KolorTla),
             ui::bsSolid);
  UstawCzcionkeWydruku(w, c);
  const std::string napis = "Suma: " + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), suma) + " kN";
  c.TextOut(r.LewyMargines + static_cast<int>(std::lround(r.SkalaStrony)) + 5, r.GornyMargines + c.TextHeight(napis) + 3,
            napis);
}

void RysujOdczytyNaprezen(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TOpcjeOdczytu& u = w.Listy.OpcjeOdczytuNaprezenPlaskich;
  const TypModeluZadania typ = w.TypModelu();
  // "Na grubości elementu": each place of a plate or shell gets the sketch
  // of its stresses across the thickness in place of the label.
  if (u.Pola[15] != 0 && (typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka)) {
    if (w.Warstwa.ModelUgiety) return;
    c.Pen.Mode = ui::pmCopy;
    for (TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu) {
      const std::int32_t e = m.Element;
      if (m.Rodzaj != kOdczytNaprezenPlaskich || e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size()) ||
          !ElementPlaskiWidoczny(w, e) || e > static_cast<std::int32_t>(w.Rysunek.SrodkiPlaskichEkranu.size()))
        continue;
      w.Rysunek.LinieEtykiety.clear();
      RysujNaprezeniaNaGrubosci(w, m, c, e, szerokosc, wysokosc);
    }
    return;
  }
  const bool osiowa = typ == TypModeluZadania::OsiowaSymetria, powloka = typ == TypModeluZadania::Powloka;
  const bool elementowe = u.Pola[18] != 0 && u.Pola[20] == 0;
  const std::string przedrostki[4] = {
      !elementowe ? "sigx`=" : osiowa ? "sigR=" : powloka ? "sigx`=" : "sigX=",
      !elementowe ? "sigy`=" : powloka ? "sigy`=" : "sigY=",
      !elementowe ? "sigz`=" : osiowa ? "sigO=" : "sigZ=",
      !elementowe ? "tx`y`=" : osiowa ? "tRY=" : powloka ? "tx`y`=" : "tXY="};
  const double kat = u.Kat;
  const std::function<void(std::int32_t)> OsieLubKierunek = OsieLubKierunekOdczytu(w, c, szerokosc, wysokosc, u);
  bool blad = false;
  Etykiety(w, c, szerokosc, wysokosc, kOdczytNaprezenPlaskich, false, u.Pola[13] != 0, [&](std::int32_t e) {
    if (blad) return;
    double wsp = 0, fx = 0, fy = 0, fxy = 0;
    if (!CzynnikiLicaElementu(w, e, wsp, fx, fy, fxy)) {
      // A ribbed group without a usable description ends the labels.
      blad = true;
      Komunikat(w, "BŁĄD", "Zły opis grubości gęstożebrowej");
      return;
    }
    std::array<double, 11> s{};
    NaprezeniaPlaskieWPunkcie(w, e, u.Pola[18] != 0, kat / kStopniePowierzchni, wsp, fx, fy, fxy, s);
    OsieLubKierunek(e);
    if (kat != 0) DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, kat) + "°");
    for (int k = 0; k < 4; ++k)
      if (u.Pola[static_cast<std::size_t>(k)]) DodajLinieEtykiety(w, LiniaOdczytu(w, przedrostki[k], s[k], "MPa"));
    if (u.Pola[4]) DodajLinieEtykiety(w, LiniaOdczytu(w, "sig1=", s[4], "MPa"));
    if (u.Pola[5]) DodajLinieEtykiety(w, LiniaOdczytu(w, "sig2=", s[5], "MPa"));
    if (u.Pola[6]) DodajLinieEtykiety(w, LiniaOdczytu(w, "al=", s[6] * kStopniePowierzchni, "°"));
    if (u.Pola[7]) DodajLinieEtykiety(w, LiniaOdczytu(w, "tMax=", s[7], "MPa"));
    if (u.Pola[8]) DodajLinieEtykiety(w, LiniaOdczytu(w, "sRed=", s[8], "MPa"));
    if (u.Pola[9]) DodajLinieEtykiety(w, LiniaOdczytu(w, "tGruntu=", s[9], "MPa"));
    if (u.Pola[10]) DodajLinieEtykiety(w, LiniaOdczytu(w, "Poślizg=", s[10], ""));
  });
}

void RysujOdczytyOdksztalcen(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TOpcjeOdczytu& u = w.Listy.OpcjeOdczytuOdksztalcen;
  const int v = w.BiezacyWariant;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  const bool elementowe = u.Pola[18] != 0;
  const double kat = u.Kat;
  const bool obrot = (powloka && !elementowe) || (!powloka && kat != 0);
  const char* const przedrostki[7] = {powloka ? "eps_x`=" : "eps_X=", powloka ? "eps_y`=" : "eps_Y=", "eps_Z=",
                                      powloka ? "gamx`y`=" : "gamXY=", "eps_1=", "eps_2=", "alfa="};
  const PlikZadania eps = w.Plik("EPS", sizeof(TWynikEPS));
  const std::function<void(std::int32_t)> OsieLubKierunek = OsieLubKierunekOdczytu(w, c, szerokosc, wysokosc, u);
  Etykiety(w, c, szerokosc, wysokosc, kOdczytOdksztalcen, false, u.Pola[13] != 0, [&](std::int32_t e) {
    // The envelope has no strains.
    TWynikEPS r{};
    if (v < 1 || eps.Czytaj(static_cast<std::int64_t>(v - 1) * E + (e - 1), r) != StanPliku::Ok) return;
    double x[4] = {r.Odksztalcenia[0], r.Odksztalcenia[1], r.Odksztalcenia[2], r.Odksztalcenia[3]};
    if (obrot) {
      double a, b, s;
      RzutujOdksztalceniaNaPrzekroj(w, e, a, kat / kStopniePowierzchni, x[0], x[1], x[3], b, s);
      x[0] = a, x[1] = b, x[3] = s;
    }
    double e1 = 0, e2 = 0, alfa = 0;
    // The file holds the engineering shear strain: the tensor's is half of it.
    NaprezeniaGlowneElementu(e1, e2, x[1], x[0], x[3] / 2, alfa);
    OsieLubKierunek(e);
    if (kat != 0) DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, kat) + "°");
    const double wartosci[7] = {x[0], x[1], x[2], x[3], e1, e2, alfa * kStopniePowierzchni};
    for (int k = 0; k < 7; ++k)
      if (u.Pola[static_cast<std::size_t>(k)]) DodajLinieEtykiety(w, LiniaOdczytu(w, przedrostki[k], wartosci[k], k == 6 ? "°" : "%"));
  });
}

}  // namespace qd6::wyniki
