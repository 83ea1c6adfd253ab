// The surface layers of the results picture: each layer's dispatcher calls
// the one presentation checked in its menu; the principal values and
// directions; the titles every presentation writes at the frame's corner.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"

namespace qd6::wyniki {

namespace {

void Prezentuj(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, Prezentacja pr, int znakWidoku) {
  switch (pr) {
    case Prezentacja::Glowne: RysujWartosciGlowne(w, c, szerokosc, wysokosc); break;
    case Prezentacja::Mapy: RysujMapeBarwna(w, c, szerokosc, wysokosc); break;
    case Prezentacja::Izolinie: RysujWarstwice(w, c, szerokosc, wysokosc); break;
    case Prezentacja::Widoki: RysujWidokRzednych(w, c, szerokosc, wysokosc, znakWidoku); break;
    case Prezentacja::Liczby: RysujLiczbyWartosci(w, c, szerokosc, wysokosc); break;
    case Prezentacja::Przebiegi: RysujPrzebiegiNaLiniach(w, c, szerokosc, wysokosc); break;
    default: break;
  }
}

int ZaokraglijWarstwy(double x) { return static_cast<int>(std::nearbyint(x)); }

// The strength hypothesis of the reduced stress (1 to 8, Huber's when the
// task has none) and its name.
int HipotezaTytulu(const Wyniki& w) {
  const int h = w.NaglowekZadania.HipotezaWytezenia;
  return h >= 1 && h <= 8 ? h : 6;
}
std::string NazwaHipotezy(int h) {
  static const char* const hipotezy[8] = {"de St.Venant", "Coulomb",  "Mohr",      "Tresci",
                                          "Beltrami",     "Huber-von Mises-Hencky", "Burzyński", "Bałandin"};
  return hipotezy[std::clamp(h, 1, 8) - 1];
}

// The texts at the frame's corner: line n (from 1) one text height of "1"
// below the previous.
void Linia(Wyniki& w, ui::Canvas& c, int n, const std::string& tekst) {
  const TStanRysunku& r = w.Rysunek;
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3 + (n - 1) * c.TextHeight("1"), tekst);
}

// A note in bold and a colour of its own, the font restored after it.
void Uwaga(Wyniki& w, ui::Canvas& c, int n, const std::string& tekst, ui::Color kolor) {
  const ui::Font f = c.Font;
  c.Font.Style = ui::fsBold;
  c.Font.Color = kolor;
  Linia(w, c, n, tekst);
  c.Font = f;
}

std::string NotaMnoznika(const Wyniki& w, bool liczby) {
  const double m = w.Rysunek.MnoznikLiczb;
  if (!liczby || m == 1) return "";
  return " (*" + FormatujWartosc(w.Liczby, 0, 4, 4, m) + ")";
}

bool Powloka(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::Powloka; }

std::string Strona(const Wyniki& w) {
  switch (w.Plaskie.Menu.Strona) {
    case StronaPowloki::Plus: return "Na żółtej stronie (+)";
    case StronaPowloki::Minus: return "Na zielonej stronie (-)";
    default: return "Dla stanu tarczowego";
  }
}

const char* const kBezUkladu = "Bez wspólnego układu współrzędnych";

// The note of a common coordinate system turned in plan: the angle of its
// x′ axis (from its first defining point to its second) in degrees, one
// decimal; empty without a common system.
std::string NotaUkladu(const Wyniki& w) {
  const auto& u = w.Plaskie.WspolnyUklad;
  if (u.size() < 2) return "";
  const double kat = std::atan2(u[1][1] - u[0][1], u[1][0] - u[0][0]) * 180 / std::numbers::pi;
  return "Układ współrzędnych obrócony o: " + FormatujLiczbe(w.Liczby, 1, kat) + "°";
}

// Plane models drawn in their own plane: axisymmetric solids, walls and
// plates (types 7 to 9).
bool ModelPlaski(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  return t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta;
}

}  // namespace

void RysujWarstwePowierzchni(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, WarstwaRysunku warstwa) {
  switch (warstwa) {
    case WarstwaRysunku::MomentyPlyt: RysujMomentyPlyt(w, c, szerokosc, wysokosc); break;
    case WarstwaRysunku::SilyTarczowe: RysujSilyTarczowe(w, c, szerokosc, wysokosc); break;
    case WarstwaRysunku::SilyPoprzeczne: RysujSilyPoprzeczne(w, c, szerokosc, wysokosc); break;
    case WarstwaRysunku::NaprezeniaPowierzchni: RysujNaprezeniaPowierzchni(w, c, szerokosc, wysokosc); break;
    default: break;
  }
}

void RysujMomentyPlyt(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  Prezentuj(w, c, szerokosc, wysokosc, w.Plaskie.Menu.Momenty, -1);
}
void RysujSilyTarczowe(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  Prezentuj(w, c, szerokosc, wysokosc, w.Plaskie.Menu.Tarczowe, 1);
}
void RysujSilyPoprzeczne(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  Prezentacja pr = w.Plaskie.Menu.Poprzeczne;
  if (pr == Prezentacja::Glowne) pr = Prezentacja::Brak;
  Prezentuj(w, c, szerokosc, wysokosc, pr, 1);
}
void RysujNaprezeniaPowierzchni(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  Prezentuj(w, c, szerokosc, wysokosc, w.Plaskie.Menu.Naprezenia, 1);
}
void RysujOdksztalcenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  Prezentuj(w, c, szerokosc, wysokosc, w.Plaskie.Menu.Odksztalcenia, 1);
}

void RysujTytulWarstwy(Wyniki& w, ui::Canvas& c) {
  const TWarstwaWynikow& t = w.Warstwa;
  if (t.MomentyPlyt) RysujTytulMomentow(w, c);
  else if (t.SilyTarczowe) RysujTytulSilTarczowych(w, c);
  else if (t.SilyPoprzeczne) RysujTytulSilPoprzecznych(w, c);
  else if (t.NaprezeniaPowierzchni) RysujTytulNaprezen(w, c);
  else if (t.Odksztalcenia) RysujTytulOdksztalcen(w, c);
  // The subgrade's title is one of the bar results' titles, written over
  // the supports with them.
  else if (t.Podloze) return;
  else if (t.Ugiecia) RysujTytulPrzemieszczen(w, c);
}

void RysujTytulStaliPowlok(Wyniki& w, ui::Canvas& c) {
  const TStanStali& s = w.Stal;
  std::string t = "Stopień wyczerpania nośności";
  if (s.StronaStalPow == 1) t += " dla strony żółtej (+)";
  if (s.StronaStalPow == 2) t += " dla strony zielonej (-)";
  t += s.StalMiejscStalPow.empty() ? " (różne stale)" : " (" + s.StalMiejscStalPow + ")";
  const TStanRysunku& r = w.Rysunek;
  c.TextOut(r.LewyMargines + 5, r.GornyMargines + 3, t);
  c.TextOut(r.LewyMargines + 5, r.GornyMargines + 3 + c.TextHeight("H"),
            "Naprężenia redukowane wg hipotezy:  " + NazwaHipotezy(HipotezaTytulu(w)));
}

void RysujTytulPrzemieszczen(Wyniki& w, ui::Canvas& c) {
  const bool statyka = w.Menu.Statyka;
  const std::uint8_t k = w.WarstwyPretow.Pokaz.SkladowaUgiec;  // 0 XYZ .. 6 Z, 7 Xx, 8 Yy, 9 Zz
  std::string t;
  if (k >= 7 && k <= 9) {
    t = std::string("Kąt obrotu wokół osi ") + "XYZ"[k - 7] + (statyka ? "°" : "");
  } else {
    t = !statyka ? "Składowe " : w.TypModelu() == TypModeluZadania::Plyta ? "Ugięcia " : "Przemieszczenie ";
    const bool osiowa = w.TypModelu() == TypModeluZadania::OsiowaSymetria;
    // The letters of the checked item in the order X, Y, Z.
    static const char* const litery[7] = {"XYZ", "XY", "YZ", "XZ", "X", "Y", "Z"};
    std::string l = k <= 6 ? litery[k] : "";
    if (osiowa && !l.empty() && l[0] == 'X') l[0] = 'R';
    t += l;
    if (statyka) t += " mm";
  }
  // The accuracy of an iterated case of the second-order, non-linear or
  // cracked-plate analysis.
  const RodzajObliczenZadania a = RodzajObliczen(w.NaglowekZadania);
  if (w.BiezacyWariant >= 1 && w.Rysunek.SkalaUgiec != 0 &&
      (a == RodzajObliczenZadania::DrugiRzad || a == RodzajObliczenZadania::StatykaNieliniowa ||
       a == RodzajObliczenZadania::PlytaZarysowana))
    t += NotaBleduIteracji(w, w.BiezacyWariant);
  Linia(w, c, 1, t);
}

std::string TytulOdporow(const Wyniki& w) {
  const MenuPowierzchni& m = w.Plaskie.Menu;
  if (m.Ekwiwalentne) return "Sztywność ekwiwalentnego podłoża Winklera";
  if (m.GlebokoscCalki) return "Głębokość całkowania przy liczeniu osiadania";
  const std::uint8_t rodzaj = w.NaglowekZadania.RodzajPodloza;
  std::string t = std::string("Odpór podłoża ") + (rodzaj == 1 ? "uwarstwionego" : rodzaj == 2 ? "jednorodnego" : "Winklera");
  // The tangential components named by the element's axes (a grave accent
  // marks them); the normal pressure of a plate needs no name.
  const TypModeluZadania typ = w.TypModelu();
  const bool wezlowe = w.Plik("SWZ", 1).Istnieje();
  const std::string akcent(1, '`');
  if (wezlowe && (typ == TypModeluZadania::BelkaProsta || typ == TypModeluZadania::RamaPlaska)) {
    if (m.StycznyX) t += " styczny";
  } else if (wezlowe && (typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka)) {
    if (m.Odpor) t += " x" + akcent;
    if (m.StycznyX) t += " y" + akcent;
    if (m.StycznyY) t += " z" + akcent;
  } else {
    if (m.StycznyX) t += " x" + akcent;
    if (m.StycznyY) t += " y" + akcent;
  }
  t += " [kPa]";
  // A variant's sums of the subgrade forces, those above the zero
  // threshold.
  if (w.BiezacyWariant > 0) {
    static const char* const osie[3] = {"X", "Y", "Z"};
    std::string sumy;
    for (int k = 0; k < 3; ++k) {
      const double s = w.Plaskie.SumaOdporow[static_cast<std::size_t>(k)];
      if (std::fabs(s) > w.ProgZera()) sumy += std::string(osie[k]) + "=" + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), s) + "/";
    }
    if (sumy.empty()) sumy = "0";
    else sumy.pop_back();
    t += " (" + sumy + "kN)";
  }
  return t;
}

void RysujTytulMomentow(Wyniki& w, ui::Canvas& c) {
  const MenuPowierzchni& m = w.Plaskie.Menu;
  int k = m.SkladowaMomentu;
  if (w.BiezacyWariant <= 0 && k > 3) k -= 3;
  static const char* const nazwy[6] = {"mX", "mY", "mS", "", "m1", "m2"};
  std::string nazwa = k >= 1 && k <= 6 ? nazwy[k - 1] : "";
  if (Powloka(w) && k == 1) nazwa = "mx`";
  if (Powloka(w) && k == 2) nazwa = "my`";
  Linia(w, c, 1, "Momenty " + nazwa + NotaMnoznika(w, m.Momenty == Prezentacja::Liczby) + " [kNm/m]");
  if (ModelPlaski(w) && k < 4 && !NotaUkladu(w).empty()) Uwaga(w, c, 2, NotaUkladu(w), ui::clRed);
  if (Powloka(w) && w.Plaskie.WspolnyUklad.empty() && k < 4) Uwaga(w, c, 2, kBezUkladu, ui::clRed);
  if (m.WektorMom) {
    const ui::Font f = c.Font;
    c.Font.Style = ui::fsBold;
    c.Font.Color = Kolor(w, KolorCzerwony);
    const int x = PrawaKrawedzRysunku(w, w.Rysunek.SzerokoscRysunku) - SzerokoscPaneluSkladowych(w) - 3 -
                  c.TextWidth("WEKTORY");
    c.TextOut(x, w.Rysunek.GornyMargines + 3, "WEKTORY");
    c.Font = f;
  }
  if (!w.Plaskie.ZadaniePochodne.empty()) Uwaga(w, c, 2, "Dodano momenty od skurczu", Kolor(w, KolorCzerwony));
}

void RysujTytulSilTarczowych(Wyniki& w, ui::Canvas& c) {
  const MenuPowierzchni& m = w.Plaskie.Menu;
  const int k = m.SkladowaTarczowa;
  const std::string nazwa = k == 1 ? "nx`" : k == 2 ? "ny`" : k == 4 ? "nx`y`" : k == 5 ? "n1" : k == 6 ? "n2" : "";
  Linia(w, c, 1, "Siły tarczowe " + nazwa + NotaMnoznika(w, m.Tarczowe == Prezentacja::Liczby) + " [kN/m]");
  if (w.TypModelu() == TypModeluZadania::Tarcza && k < 4 && !NotaUkladu(w).empty())
    Uwaga(w, c, 2, NotaUkladu(w), ui::clRed);
  if (Powloka(w) && w.Plaskie.WspolnyUklad.empty() && k < 4) Uwaga(w, c, 2, kBezUkladu, ui::clRed);
}

void RysujTytulSilPoprzecznych(Wyniki& w, ui::Canvas& c) {
  const TStanPlaskich& p = w.Plaskie;
  const MenuPowierzchni& m = p.Menu;
  std::string t;
  if (m.SkladowaPoprzeczna == 3)
    t = "Naprężenia ścinające w poprzek grubości ";
  else if (Powloka(w))
    t = std::string("Siły poprzeczne ") + (m.SkladowaPoprzeczna == 1 ? "qx`" : "qy`");
  else
    t = std::string("Siły poprzeczne ") + (m.SkladowaPoprzeczna == 1 ? "qX" : "qY");
  Linia(w, c, 1, t + NotaMnoznika(w, m.Poprzeczne == Prezentacja::Liczby) + " [" + p.JednostkaMapy + "]");
  if (ModelPlaski(w) && !NotaUkladu(w).empty()) Uwaga(w, c, 2, NotaUkladu(w), ui::clRed);
  if (Powloka(w) && p.WspolnyUklad.empty()) Uwaga(w, c, 2, kBezUkladu, Kolor(w, KolorCzerwony));
  if (!p.ZadaniePochodne.empty()) Uwaga(w, c, 2, "Dodano siły poprzeczne od skurczu", Kolor(w, KolorCzerwony));
}

void RysujTytulNaprezen(Wyniki& w, ui::Canvas& c) {
  const TStanPlaskich& p = w.Plaskie;
  const MenuPowierzchni& m = p.Menu;
  const int k = m.SkladowaNaprezen;
  static const char* const nazwy[10] = {"sigma X", "sigma Y",   "sigma Z",   "tau XY",     "sigma 1",
                                        "sigma 2", "tau Max",   "sigma Red", "tau Gruntu", "Poślizg"};
  static const char* const osiowe[8] = {"sigmaR", "sigmaY", "sigmaO", "tauRY", "sigma1", "sigma2", "tauMax", "sigmaRed"};
  std::string nazwa = k >= 1 && k <= 10 ? nazwy[k - 1] : "";
  if (w.TypModelu() == TypModeluZadania::OsiowaSymetria && k >= 1 && k <= 8) nazwa = osiowe[k - 1];
  if (Powloka(w) && (k == 1 || k == 2 || k == 4)) nazwa = k == 1 ? "sx`" : k == 2 ? "sy`" : "tau x`y`";
  std::string t = "Naprężenia " + nazwa + NotaMnoznika(w, m.Naprezenia == Prezentacja::Liczby) + " [MPa]";
  if (k == 10) t = "Poślizg";
  if (k == 8) {
    const int h = HipotezaTytulu(w);
    t += "  (" + NazwaHipotezy(h);
    // The hypotheses that weigh compression against tension name the ratio
    // of the task's one material.
    if (h == 3 || h == 7 || h == 8) {
      std::vector<TMaterial> mat;
      if (w.Plik("MAT", sizeof(TMaterial)).CzytajWszystkie(mat) == StanPliku::Ok && mat.size() == 1)
        t += " dla C/R=" + FormatujWartosc(w.Liczby, 0, 4, 4, mat[0].OstatniaWartosc);
    }
    t += ")";
  }
  Linia(w, c, 1, t);
  if (w.TypModelu() == TypModeluZadania::Plyta) Linia(w, c, 2, m.GoraPlyty ? "Na górze płyty" : "Na dole płyty");
  // A plate's face keeps line 2: the turned system goes below it.
  if (ModelPlaski(w) && k >= 1 && k <= 4 && !NotaUkladu(w).empty())
    Uwaga(w, c, w.TypModelu() == TypModeluZadania::Plyta ? 3 : 2, NotaUkladu(w), ui::clRed);
  if (Powloka(w)) Linia(w, c, 2, Strona(w));
  if (Powloka(w) && p.WspolnyUklad.empty() && k >= 1 && k <= 4) Uwaga(w, c, 3, kBezUkladu, ui::clRed);
  if (!p.ZadaniePochodne.empty()) Uwaga(w, c, 3, "Dodano naprężenia od skurczu", Kolor(w, KolorCzerwony));
}

namespace {

std::string NazwaOdksztalcenia(const Wyniki& w) {
  const int k = w.Plaskie.Menu.SkladowaOdksztalcen;
  static const char* const nazwy[6] = {"epsilon X", "epsilon Y", "epsilon Z", "gamma XY", "epsilon 1", "epsilon 2"};
  if (Powloka(w) && w.Plaskie.WspolnyUklad.empty() && (k == 1 || k == 2 || k == 4))
    return k == 1 ? "epsilon x`" : k == 2 ? "epsilon y`" : "gamma x`y`";
  return k >= 1 && k <= 6 ? nazwy[k - 1] : "";
}

}  // namespace

void RysujTytulOdksztalcen(Wyniki& w, ui::Canvas& c) {
  const MenuPowierzchni& m = w.Plaskie.Menu;
  Linia(w, c, 1,
        "Odkształcenia " + NazwaOdksztalcenia(w) + NotaMnoznika(w, m.Odksztalcenia == Prezentacja::Liczby) + "[%]");
  const TypModeluZadania t = w.TypModelu();
  if ((t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) && m.SkladowaOdksztalcen <= 4 &&
      !NotaUkladu(w).empty())
    Uwaga(w, c, 2, NotaUkladu(w), ui::clRed);
  if (Powloka(w)) Linia(w, c, 2, Strona(w));
  if (Powloka(w) && w.Plaskie.WspolnyUklad.empty() && m.SkladowaOdksztalcen <= 4)
    Uwaga(w, c, 3, kBezUkladu, ui::clRed);
}

void RysujKrotkiTytulOdksztalcen(Wyniki& w, ui::Canvas& c) {
  const MenuPowierzchni& m = w.Plaskie.Menu;
  Linia(w, c, 1,
        "Odkształcenia " + NazwaOdksztalcenia(w) + NotaMnoznika(w, m.Odksztalcenia == Prezentacja::Liczby) + "[%]");
}

namespace {

// The component of a principal-value picture: the first (5) or the second
// (6) principal value, both, or the largest shear of the stresses; `stala`
// draws every stroke at one length.
struct SkladowaGlowna {
  int Indeks = 5;
  bool Oba = false, Scinanie = false, Stala = false, Odksztalcenia = false;
};

// False when the shown layer has no principal values.
bool WybierzSkladowaGlowna(const Wyniki& w, SkladowaGlowna& s) {
  const MenuPowierzchni& m = w.Plaskie.Menu;
  const TWarstwaWynikow& t = w.Warstwa;
  s.Odksztalcenia = t.Odksztalcenia;
  if (t.MomentyPlyt) {
    s.Indeks = m.SkladowaMomentu == 6 ? 6 : 5;
    s.Oba = m.RazemM1M2;
    s.Stala = m.StalaDlM;
  } else if (t.SilyTarczowe) {
    s.Indeks = m.SkladowaTarczowa == 6 ? 6 : 5;
    s.Oba = m.RazemN1N2;
    s.Stala = m.StalaDlT;
  } else if (t.NaprezeniaPowierzchni) {
    s.Indeks = m.SkladowaNaprezen == 6 ? 6 : 5;
    s.Oba = m.RazemS1S2 && (m.SkladowaNaprezen == 5 || m.SkladowaNaprezen == 6);
    s.Scinanie = m.SkladowaNaprezen == 7;
    s.Stala = m.StalaDlS;
  } else if (s.Odksztalcenia) {
    s.Indeks = m.SkladowaOdksztalcen == 6 ? 6 : 5;
    s.Stala = m.StalaDlE;
  } else {
    return false;
  }
  if (s.Oba) s.Indeks = 5;
  if (s.Scinanie) s.Oba = false;
  return true;
}

// Value i (1-based) of element e of the layer's table.
double WartoscElementu(const Wyniki& w, const SkladowaGlowna& s, int e, int i) {
  const TStanPlaskich& p = w.Plaskie;
  if (s.Odksztalcenia)
    return e <= static_cast<int>(p.OdksztalceniaElementow.size()) ? p.OdksztalceniaElementow[e - 1][i - 1] : 0;
  return e <= static_cast<int>(p.WynikiElementowPlaskich.size()) ? p.WynikiElementowPlaskich[e - 1][i - 1] : 0;
}

// The largest magnitude over the mapped elements: the strokes' scale.
double NajwiekszaGlowna(const Wyniki& w, const SkladowaGlowna& s) {
  double M = 0;
  for (int e = 1; e <= static_cast<int>(w.ElementyPlaskie.size()); ++e) {
    if (!ElementNaMapie(w, e)) continue;
    M = std::max(M, s.Scinanie ? std::fabs(WartoscElementu(w, s, e, 5) - WartoscElementu(w, s, e, 6)) / 2
                               : std::fabs(WartoscElementu(w, s, e, s.Indeks)));
    if (s.Oba) M = std::max(M, std::fabs(WartoscElementu(w, s, e, 6)));
  }
  return M;
}

struct SkrajneGlowne {
  double Najwieksza = -1e20, Najmniejsza = 1e20;
  ui::TPoint MiejsceMaks{}, MiejsceMin{};
  void Dodaj(double v, ui::TPoint s) {
    if (v > Najwieksza) Najwieksza = v, MiejsceMaks = s;
    if (v < Najmniejsza) Najmniejsza = v, MiejsceMin = s;
  }
};

// The screen direction of element e's axis at `stopnie` degrees.
void KierunekNaEkranie(const Wyniki& w, int e, double stopnie, double& dx, double& dy) {
  const double* V = w.NaglowekZadania.MacierzWidoku;
  const double a = stopnie * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
  double g[3] = {ca, sa, 0};
  std::array<double, 9> R;
  if (Powloka(w) && WezlyWPlaszczyznieCiecia(w, e, R))
    for (int k = 0; k < 3; ++k) g[k] = ca * R[k] + sa * R[3 + k];
  dx = V[0] * g[0] + V[1] * g[1] + V[2] * g[2];
  dy = V[3] * g[0] + V[4] * g[1] + V[5] * g[2];
}

// The screen point of element e's centre, on the deformed model when shown.
ui::TPoint SrodekNaMapie(Wyniki& w, int e) {
  const TStanRysunku& r = w.Rysunek;
  ui::TPoint s{};
  if (w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty()) {
    const auto& P = PunktyMapy(w, true);
    std::array<std::int32_t, 5> n{};
    const int k = WezlyElementu(w, e, n);
    for (int i = 0; i < k; ++i) s.X += PunktWezlaMapy(P, n[i]).X, s.Y += PunktWezlaMapy(P, n[i]).Y;
    if (k > 0) s = {s.X / k, s.Y / k};
  } else if (e <= static_cast<int>(r.SrodkiPlaskichEkranu.size())) {
    s = r.SrodkiPlaskichEkranu[e - 1];
  }
  return s;
}

// One stroke through s along (dx, dy), its length in proportion to |v|
// (or L0 for all); a cross where the direction looks straight at the eye.
void KreskaGlowna(Wyniki& w, ui::Canvas& c, ui::TPoint s, double dx, double dy, double L, bool czerwona) {
  c.Pen.Color = czerwona ? Kolor(w, KolorCzerwony) : Kolor(w, KolorNiebieski);
  c.Pen.Width = 1;
  if (std::fabs(dx) <= 1e-6 && std::fabs(dy) <= 1e-6) {
    c.MoveTo(s.X - 3, s.Y);
    c.LineTo(s.X + 4, s.Y);
    c.MoveTo(s.X, s.Y - 3);
    c.LineTo(s.X, s.Y + 4);
    return;
  }
  const int ex = ZaokraglijWarstwy(L * dx), ey = ZaokraglijWarstwy(-L * dy);
  c.MoveTo(s.X - ex, s.Y - ey);
  c.LineTo(s.X + ex, s.Y + ey);
}

// The strokes of every mapped element; the extremes and where they are.
SkrajneGlowne RysujKreskiGlowne(Wyniki& w, ui::Canvas& c, const SkladowaGlowna& sk, double M, double L0) {
  const double dodatek = w.TypModelu() == TypModeluZadania::Plyta && !w.Plaskie.Menu.WektorMom ? 90 : 0;
  auto dlugosc = [&](double v) { return sk.Stala ? L0 : ZaokraglijWarstwy(std::fabs(v) * L0 / M); };
  SkrajneGlowne x;
  for (int e = 1; e <= static_cast<int>(w.ElementyPlaskie.size()); ++e) {
    if (!ElementNaMapie(w, e)) continue;
    const double alfa = WartoscElementu(w, sk, e, 7) * 180 / std::numbers::pi;
    double stopnie = alfa + dodatek;
    if (sk.Indeks == 6 && !sk.Oba) stopnie = alfa + 90 + dodatek;
    if (sk.Scinanie) stopnie = alfa + 45;
    double dx, dy;
    KierunekNaEkranie(w, e, stopnie, dx, dy);
    const ui::TPoint s = SrodekNaMapie(w, e);
    const double v = sk.Scinanie ? std::fabs(WartoscElementu(w, sk, e, 5) - WartoscElementu(w, sk, e, 6)) / 2
                                 : WartoscElementu(w, sk, e, sk.Indeks);
    x.Dodaj(v, s);
    KreskaGlowna(w, c, s, dx, dy, dlugosc(v), v >= 0 || sk.Scinanie);
    if (sk.Oba || sk.Scinanie) {
      const double v2 = sk.Scinanie ? v : WartoscElementu(w, sk, e, 6);
      if (sk.Oba) x.Dodaj(v2, s);
      double dx2, dy2;
      KierunekNaEkranie(w, e, stopnie + 90, dx2, dy2);
      KreskaGlowna(w, c, s, dx2, dy2, dlugosc(v2), v2 >= 0 || sk.Scinanie);
    }
  }
  return x;
}

void RysujTytulGlownych(Wyniki& w, ui::Canvas& c, int szerokosc, const SkladowaGlowna& sk) {
  const MenuPowierzchni& m = w.Plaskie.Menu;
  const TWarstwaWynikow& t = w.Warstwa;
  const ui::Color mk = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, mk, ui::psSolid, 8, mk, 0, Kolor(w, KolorTla), ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  const std::string pierwsza = sk.Indeks == 6 ? "2" : "1";
  if (t.MomentyPlyt) {
    Linia(w, c, 1, "Momenty główne m" + pierwsza + (sk.Oba ? " i m2" : "") + " [kNm/m]");
    if (m.WektorMom) {
      const ui::Font f = c.Font;
      c.Font.Style = ui::fsBold;
      c.Font.Color = Kolor(w, KolorCzerwony);
      c.TextOut(PrawaKrawedzRysunku(w, szerokosc) - SzerokoscPaneluSkladowych(w) - 3 - c.TextWidth("WEKTORY"),
                w.Rysunek.GornyMargines + 3, "WEKTORY");
      c.Font = f;
    }
  } else if (t.SilyTarczowe) {
    Linia(w, c, 1, "Siły tarczowe główne n" + pierwsza + (sk.Oba ? " i n2" : "") + " [kN/m]");
  } else if (t.NaprezeniaPowierzchni) {
    const bool osiowe = w.TypModelu() == TypModeluZadania::OsiowaSymetria;
    std::string s = sk.Scinanie ? std::string("Naprężenia ") + (osiowe ? "tauMax" : "tau Max")
                                : "Naprężenia główne sigma " + pierwsza;
    if (sk.Oba) s += osiowe ? " i sigma2" : " i sigma 2";
    Linia(w, c, 1, s + " [MPa]");
    if (w.TypModelu() == TypModeluZadania::Plyta) Linia(w, c, 2, m.GoraPlyty ? "Na górze płyty" : "Na dole płyty");
    if (Powloka(w)) Linia(w, c, 2, Strona(w));
  } else {
    Linia(w, c, 1, "Odkształcenia główne epsilon " + pierwsza + "[%]");
  }
}

// The labels of the largest and (when different) the smallest value.
void OznaczSkrajneGlowne(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const SkrajneGlowne& x) {
  if (!w.Plaskie.Menu.MiejscaMaxPok || x.MiejsceMaks.X <= 0 || x.MiejsceMaks.Y <= 0) return;
  const int pol = w.Rysunek.PolozeniePlakietek;
  DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, x.Najwieksza));
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, x.MiejsceMaks, pol & 1, pol & 2, ui::clAqua);
  if (x.Najwieksza - x.Najmniejsza > 0.001 && x.MiejsceMin.X > 0 && x.MiejsceMin.Y > 0) {
    DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, x.Najmniejsza));
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, x.MiejsceMin, !(pol & 1), !(pol & 2), ui::clAqua);
  }
}

}  // namespace

void RysujWartosciGlowne(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const TStanRysunku& r = w.Rysunek;
  ZapewnijFlagiMapy(w);
  double L0 = 20;
  if (r.Cel == CelRysunku::Strona) L0 = ZaokraglijWarstwy(r.SkalaStrony * 25.4 / 96 * 40 / 15);
  if (p.Okno.UkryjLegendeWartosci) p.Okno.UkryjLegendeWartosci();
  UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  if (r.Pokaz.PokazBrzegi) RysujKrawedzieSwobodne(w, c, w.Warstwa.ModelUgiety);
  SkladowaGlowna sk;
  if (!WybierzSkladowaGlowna(w, sk)) return;
  const double M = NajwiekszaGlowna(w, sk);
  if (M < w.ProgZera()) {
    NapisNaSrodku(w, c, szerokosc, wysokosc, " Wartości zerowe ");
    return;
  }
  const SkrajneGlowne x = RysujKreskiGlowne(w, c, sk, M, L0);
  RysujTytulGlownych(w, c, szerokosc, sk);
  OznaczSkrajneGlowne(w, c, szerokosc, wysokosc, x);
}

}  // namespace qd6::wyniki
