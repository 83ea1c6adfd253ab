#include "editor/okno/naglowek_rysunku.h"

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edycja/fragmenty.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/opisy_jezyka.h"
#include "editor/okno/szkic.h"

namespace qd6::edytor {

namespace {

int ZaokrNaglowekRysunku(double v) { return static_cast<int>(std::lround(v)); }

// On the screen a phrase is shown as it stands: descriptions are
// translated on pictures and prints only.
std::string Opis(const Edytor& e, const std::string& fraza, const std::string& przyrostek = "") {
  return OpisNaRysunku(e, fraza, przyrostek);
}

std::string W(const Edytor& e, int precyzja, int cyfry, double v) { return FormatujWartosc(e.Liczby, 0, precyzja, cyfry, v); }

std::string StopnieC(const Edytor& e) { return " 1/" + Opis(e, "°") + "C"; }

// The lines of the shown material: a shell material's plate and membrane
// stiffnesses from .MAP, an orthotropic one's D11..D33 and angle, else its
// grade and constants.
std::vector<std::string> LinieMaterialu(Edytor& e, std::int32_t m) {
  TMaterial mat{};
  if (e.Pliki().MAT.Czytaj(m - 1, mat) != StanPliku::Ok) return {};
  const std::string poczatek = Opis(e, "Materiał", ": ") + std::to_string(m) + " (" + mat.Nazwa.Tekst();
  auto sztywnosci = [&e](const auto& d) {
    return "D11=" + W(e, 8, 4, d[0]) + "; D12=" + W(e, 8, 4, d[1]) + "; D13=" + W(e, 8, 4, d[2]) + "; D22=" + W(e, 8, 4, d[3]) +
           "; D23=" + W(e, 8, 4, d[4]) + "; D33=" + W(e, 8, 4, d[5]) + "MPa)";
  };
  if (mat.Rodzaj == TRodzajMaterialu::Powlokowy) {
    TMaterialPowloki p{};
    if (e.Pliki().MAP.Czytaj(mat.Klasa - 1, p) != StanPliku::Ok) return {poczatek + ")"};
    return {poczatek + ")", " Płyta     - " + sztywnosci(p.Dp), " Tarcza - " + sztywnosci(p.Dt),
            " gam=" + W(e, 4, 4, p.CiezarObjetosciowy) + "kN/m3; aX=" + W(e, 10, 8, p.AlfaX) + StopnieC(e) +
                "; aY=" + W(e, 10, 8, p.AlfaY) + StopnieC(e) + ")"};
  }
  if (mat.PelnyOpis) {
    const std::string d = sztywnosci(mat.D);
    return {poczatek + "; " + d, "     kąt=" + W(e, 4, 4, mat.TrzeciaWartosc) + Opis(e, "°") + "; gam=" +
                                     W(e, 4, 4, mat.CiezarObjetosciowy) + "kN/m3; aX=" + W(e, 10, 8, mat.AlfaX) +
                                     StopnieC(e) + "; aY=" + W(e, 10, 8, mat.AlfaY) + StopnieC(e)};
  }
  return {poczatek + "; " + mat.Norma.Tekst() + "; E=" + W(e, 8, 4, mat.E) + "MPa;ni=" + W(e, 4, 4, mat.Ni) +
          "; g=" + W(e, 4, 4, mat.CiezarObjetosciowy) + "kN/m3;a=" + W(e, 10, 8, mat.AlfaX) + StopnieC(e) + ")"};
}

std::vector<std::string> LiniePrzekroju(Edytor& e, std::int32_t n) {
  TPrzekroj p{};
  if (e.Pliki().PRZ.Czytaj(n - 1, p) != StanPliku::Ok) return {};
  std::string druga = "A=" + W(e, 8, 4, p.A) + "cm2";
  if (TypModelu(e.Naglowek()) > TypModeluZadania::Krata3D)
    druga += "; Js=" + W(e, 8, 4, p.Jx) + "cm4; Jy=" + W(e, 8, 4, p.Jy) + "cm4; Jz=" + W(e, 8, 4, p.Jz) + "cm4";
  return {Opis(e, "Przekrój", ": ") + std::to_string(n) + " (" + p.Nazwa.Tekst() + ")", druga};
}

// "Sumy: PX=..kN/PY=..kN/PZ=..kN" of the open case ("Sumy fragmentu: "
// while a fragment is shown): only the forces above the zero threshold of
// the number format; empty when every sum, moments too, is zero.
std::string LiniaSum(Edytor& e, const obciazenia::SumyObciazen& s) {
  const TNaglowekZadania& h = e.Naglowek();
  bool cos = false;
  for (int k = 0; k < 3; ++k) cos = cos || s.P[k] != 0 || s.M[k] != 0;
  if (!cos) return "";
  const double prog = h.LiczbaMinimalna > 0 ? h.LiczbaMinimalna : 1e-6;
  std::string t = FragmentPokazany(e) ? "Sumy fragmentu: " : Opis(e, "Sumy", ": ");
  const char* nazwy[3] = {"PX=", "PY=", "PZ="};
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(s.P[k]) <= prog) continue;
    t += nazwy[k] + FormatujLiczbe(e.Liczby, h.MiejscaSzkicu, s.P[k]) + "kN/";
  }
  if (!t.empty() && t.back() == '/') t.pop_back();
  return t;
}

// The case holds no load to sum: no gravity or rotation, none of the load
// flags, and unit forces (when flagged) that sum to nothing.
bool SchematBezObciazen(const TSchematObciazen& w, const obciazenia::SumyObciazen& s) {
  if (w.Grawitacja[0] != 0 || w.Grawitacja[1] != 0 || w.Grawitacja[2] != 0 || w.Obroty != 0 || w.Przyspieszenie != 0)
    return false;
  if (w.SilyRuchome || w.SilySkupione || w.LinioweNaPretach || w.LinioweNaKrawedziach || w.Ciagle || w.SkurczPretow ||
      w.SkurczPlaskich || w.Naciagi || w.SilyPolowe || w.Temperatury)
    return false;
  return !w.SilyJednostkowe || (s.P[0] == 0 && s.P[1] == 0 && s.P[2] == 0);
}

std::string NazwaSchematu(Edytor& e, std::int32_t n) {
  TSchematObciazen s{};
  if (n == e.AktualnySchemat) return e.BiezacySchemat.Nazwa.Tekst();
  return e.Pliki().WAR.Czytaj(n - 1, s) == StanPliku::Ok ? s.Nazwa.Tekst() : "";
}

}  // namespace

void RysujEtykietyStanu(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const TNaglowekZadania& h = e.Naglowek();
  std::string etykieta;
  if (TypModelu(h) == TypModeluZadania::Tarcza && h.TarczaPSO) {
    etykieta = Opis(e, "Płaski Stan Odkształcenia");
  } else if (s.CelRysunku == 0 && h.RodzajPlyty == 1) {
    etykieta = Opis(e, "Płyta ortotropowa");
  } else if (s.CelRysunku == 0 && h.RodzajPlyty == 2) {
    TGrubosc g{};
    const double gc = e.Pliki().GRU.Czytaj(0, g) == StanPliku::Ok ? g.Wartosc32 : 0;
    etykieta = Opis(e, "Filigran", " (") + W(e, 4, 4, gc) + "m)";
  } else if (s.CelRysunku == 0 && h.RodzajPlyty == 3) {
    etykieta = Opis(e, "Fundament", " (x") + FormatujWartosc(e.Liczby, 2, 4, 1, h.RedukcjaSztywnosci / 10.0) + ")";
  }
  if (etykieta.empty()) return;
  const int rozmiar = s.CelRysunku == 0 ? 8 : RozmiarCzcionki(s.IndeksCzcionkiOpisow);
  UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, rozmiar, s.KolorCzerwony, ui::fsBold, s.KolorTla,
                   ui::bsClear);
  c.TextOut(s.PoczatekRamkiX + szerokosc - c.TextWidth(etykieta + "   "),
            s.PoczatekRamkiY + wysokosc - 2 * c.TextHeight(etykieta), etykieta);
}

void PiszSumyObciazen(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanRysunku& s = e.Rysunek;
  const obciazenia::SumyObciazen sumy = obciazenia::SumyNaSzkicu(e);
  if (SchematBezObciazen(e.BiezacySchemat, sumy)) {
    PiszNaSzkicu(e, c, szerokosc, s.KolorCzerwony, "   Brak obciążeń    ", s.PoczatekRamkiY + wysokosc / 2);
  } else if (const std::string t = LiniaSum(e, sumy); s.CelRysunku == 0) {
    // On the screen the sums take the caption box of the picks; an empty
    // caption clears it when every sum is zero.
    RysujOpisWyboru(e, c, szerokosc, t);
  } else if (!t.empty()) {
    UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, RozmiarCzcionki(s.IndeksCzcionkiOpisow), s.KolorGranatowy,
                     0, s.KolorTla, ui::bsSolid);
    c.TextOut(s.PoczatekRamkiX + szerokosc / 2 - c.TextWidth(t) / 2, s.PoczatekRamkiY + 3, t);
  }
  if (sumy.BrakCiaglych)
    PiszNaSzkicu(e, c, szerokosc, ui::clRed, " Brak obciążeń ciągłych ", s.PoczatekRamkiY + wysokosc / 2);
  // A plane element weighing with no thickness is named in bold red.
  if (sumy.ZeroweGrubosciCiezarowe) {
    const std::string t = " Zerowe grubości ciężarowe ";
    UstawPioroSzkicu(e, c, 1, ui::clRed, ui::psSolid, 10, ui::clRed, ui::fsBold, s.KolorTla, ui::bsClear);
    c.TextOut(s.PoczatekRamkiX + szerokosc / 2 - c.TextWidth(t) / 2, s.PoczatekRamkiY + wysokosc / 2, t);
  }
}

void RysujNaglowekIStopke(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanRysunku& s = e.Rysunek;
  const TNaglowekZadania& h = e.Naglowek();
  UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, RozmiarCzcionki(s.IndeksCzcionkiOpisow), s.KolorGranatowy, 0,
                   s.KolorTla, ui::bsSolid);
  const int x = s.PoczatekRamkiX + ZaokrNaglowekRysunku(s.PunktyNaMilimetr);
  const int wl = c.TextHeight("1");
  auto linia = [&](int k) { return s.PoczatekRamkiY + 3 + k * wl; };
  auto odLewej = [&](const std::vector<std::string>& linie) {
    for (std::size_t k = 0; k < linie.size(); ++k) c.TextOut(x, linia(static_cast<int>(k)), linie[k]);
  };
  // 1. The open load case and its sums.
  if (e.PanelObcWidoczny && e.AktualnySchemat > 0) {
    c.TextOut(x, linia(0),
              Opis(e, "Schemat", ": ") + std::to_string(e.AktualnySchemat) + " (" + NazwaSchematu(e, e.AktualnySchemat) +
                  ")");
    PiszSumyObciazen(e, c, szerokosc, wysokosc);
    UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, RozmiarCzcionki(s.IndeksCzcionkiOpisow), s.KolorGranatowy,
                     0, s.KolorTla, ui::bsSolid);
  }
  // 2, 3. The material being given, or the section shown alone.
  if (e.Materialy.Zadawanie && e.Materialy.Numer > 0) odLewej(LinieMaterialu(e, e.Materialy.Numer));
  if (s.PokazPrz && e.NumerPrzekroju > 0 && !e.Przekroje.PrzekrojeRazem) odLewej(LiniePrzekroju(e, e.NumerPrzekroju));
  // 4. A case being distributed into areas.
  if (s.SchematRozkladu > 0)
    c.TextOut(x, linia(0),
              Opis(e, "Rozkład obciążeń zmiennych ze schematu:") + std::to_string(s.SchematRozkladu) + " (" +
                  NazwaSchematu(e, s.SchematRozkladu) + ")");
  // 5. The printed scale of a flat view, on the printer only.
  if (s.CelRysunku == 2 && h.RzutPlaski != 0 && s.SkalaWydruku > 0) {
    const std::string t = Opis(e, "Skala", " 1:") + std::to_string(s.SkalaWydruku);
    c.TextOut(s.PoczatekRamkiX + szerokosc - c.TextWidth(t) - ZaokrNaglowekRysunku(s.PunktyNaMilimetr), linia(0), t);
  }
  // 6, 7. The footer: the caption in the middle, the date and the task at
  // the left.
  c.Brush.Style = ui::bsClear;
  const int y = s.PoczatekRamkiY + wysokosc - ZaokrNaglowekRysunku(1.1 * wl);
  if (!s.PodpisRysunku.empty()) c.TextOut(s.PoczatekRamkiX + szerokosc / 2 - c.TextWidth(s.PodpisRysunku) / 2, y, s.PodpisRysunku);
  std::string data;
  if (!s.TekstDatyWydruku.empty()) {
    data = "(*" + s.TekstDatyWydruku + ") ";
  } else if (!h.BezDatyNaRysunku) {
    char bufor[16];
    const std::time_t t = std::time(nullptr);
    std::strftime(bufor, sizeof bufor, "%Y-%m-%d", std::localtime(&t));
    data = std::string("(") + bufor + ") ";
  }
  c.TextOut(x, y, data + Opis(e, "Zadanie", ": ") + e.zadanie.Nazwa);
}

}  // namespace qd6::edytor
