#include "editor/okno/przekroje/rysunek_przekrojow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"

#include "editor/edytor.h"
#include "editor/okno/materialy/rysunek_materialow.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/przekroje/dlugosci_drewna.h"
#include "editor/okno/przekroje/lista_przekrojow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"

namespace qd6::edytor {

std::string NazwaPrzekrojuZadania(const Edytor& e, std::int32_t n) {
  TPrzekroj r{};
  if (n < 1 || e.zadanie.Pliki.PRZ.Czytaj(n - 1, r) != StanPliku::Ok) return "";
  return r.Nazwa.Tekst();
}

std::string NazwaMaterialuZadania(const Edytor& e, std::int32_t m) {
  TMaterial r{};
  if (m < 1 || e.zadanie.Pliki.MAT.Czytaj(m - 1, r) != StanPliku::Ok) return "";
  return r.Nazwa.Tekst();
}

namespace {

// Each timber member as a lime line between its end nodes, shortened about
// its middle so that the nodes stay visible.
void RysujDlugosciDrewna(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& r = e.Rysunek;
  std::vector<std::uint8_t> pokazany(e.ElementyPretowe.size(), 0);
  for (std::size_t k = 0; k < pokazany.size(); ++k) pokazany[k] = PretWidoczny(e, static_cast<std::int32_t>(k + 1)) ? 1 : 0;
  const auto& px = e.Widok.PunktyWezlow;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = ui::clLime;
  c.Pen.Width = 3;
  for (const CzlonDrewna& z : CzlonyDrewna(e, pokazany)) {
    if (z.Poczatek < 1 || z.Koniec < 1 || static_cast<std::size_t>(std::max(z.Poczatek, z.Koniec)) > px.size()) continue;
    const ui::TPoint a = px[z.Poczatek - 1], b = px[z.Koniec - 1];
    double t = std::hypot(b.X - a.X, b.Y - a.Y);
    double f = 0;
    if (r.CelRysunku == 2) {
      f = t > 0 ? (t - 20) / t : 0;
    } else {
      t = std::max(t, 2.0);
      f = t > 10 ? (t - 20) / t : t > 8 ? (t - 10) / t : (t - 8) / t;
    }
    const double sx = (a.X + b.X) / 2.0, sy = (a.Y + b.Y) / 2.0, dx = (b.X - a.X) * f / 2, dy = (b.Y - a.Y) * f / 2;
    c.MoveTo(static_cast<int>(std::lround(sx - dx)), static_cast<int>(std::lround(sy - dy)));
    c.LineTo(static_cast<int>(std::lround(sx + dx)), static_cast<int>(std::lround(sy + dy)));
  }
  c.Pen.Width = 1;
}

// The labels of the timber length read-out at their bars' midpoints.
void RysujOdczytyDlugosciDrewna(Edytor& e, ui::Canvas& c) {
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != OdczytDlugosciDrewna || o.Numer < 1 || o.Numer > static_cast<std::int32_t>(e.ElementyPretowe.size()))
      continue;
    ui::TPoint p1, p2;
    if (!PretWidoczny(e, o.Numer) || !PunktyPreta(e, o.Numer, p1, p2)) continue;
    c.Pen.Mode = ui::pmCopy;
    const double L = e.ElementyPretowe[o.Numer - 1].DlugoscKonstrukcyjna;
    RysujEtykieteOdczytu(e, c, {(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2}, {"dd=" + FormatujWartosc(e.Liczby, 0, 4, 4, L) + "m"}, o);
  }
}

}  // namespace

void UstawCzlonyDrewna(Edytor& e, bool rysuj) { e.Przekroje.CzlonyDrewna = rysuj; }
void UstawOdczytyPrzekrojow(Edytor& e, bool rysuj) { e.Przekroje.OdczytyPrzekrojow = rysuj; }
bool OdczytyPrzekrojowPokazane(const Edytor& e) { return e.Przekroje.OdczytyPrzekrojow; }
void UstawOdczytyDlugosciDrewna(Edytor& e, bool rysuj) { e.Przekroje.OdczytyDlugosciDrewna = rysuj; }

bool OdczytyDlugosciDrewnaPokazane(const Edytor& e) { return e.Przekroje.OdczytyDlugosciDrewna; }

std::vector<std::string> EtykietaPrzekroju(Edytor& e, std::int32_t n, std::int32_t znacznik) {
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) return {};
  const TPret& b = e.ElementyPretowe[n - 1];
  if (b.Przekroj == 0) return {};
  // One material needs no naming: its name is read only when there are more.
  const bool materialy = e.Pliki().MAT.Istnieje() && e.Pliki().MAT.LiczbaRekordow() > 1;
  std::vector<std::string> l;
  if (znacznik & 1) l.push_back("Prz " + std::to_string(b.Przekroj));
  if (znacznik & 2) l.push_back(NazwaPrzekrojuZadania(e, b.Przekroj));
  if ((znacznik & 4) && materialy) l.push_back(NazwaMaterialuZadania(e, b.Material));
  if (b.Przekroj2 != 0 && b.Material2 != 0) {
    l.push_back(std::to_string(b.Przekroj2) + "." + NazwaPrzekrojuZadania(e, b.Przekroj2));
    if (materialy) l.push_back(NazwaMaterialuZadania(e, b.Material2));
  }
  return l;
}

void RysujPrzekrojeNaSzkicu(Edytor& e, ui::Canvas& c) {
  const StanRysunku& r = e.Rysunek;
  const StanPrzekrojow& s = e.Przekroje;
  if (r.PokazPrz && s.PrzekrojeKolorami) {
    KlasyElementow k;
    const int wybor = s.WyborPrzekrojowPodwojnych;
    k.Pret = [&e, wybor](std::int32_t n) {
      const TPret& b = e.ElementyPretowe[n - 1];
      return static_cast<double>(wybor == 2 ? b.Przekroj2 : b.Przekroj);
    };
    k.Opis = [&e](double n) { return std::to_string(static_cast<int>(n)) + "." + NazwaPrzekrojuZadania(e, static_cast<int>(n)); };
    k.Ostrzezenie = "Zmniejsz liczbę przekrojów";
    PokazKlasyElementow(e, c, k);
  } else if (r.PokazPrz && e.NumerPrzekroju > 0 && !s.PrzekrojeRazem) {
    c.Pen.Mode = ui::pmCopy;
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = ui::clPurple;
    c.Pen.Width = r.CelRysunku == 2 ? 6 : 4;
    for (std::int32_t n : s.PretyPrzekroju) {
      ui::TPoint p1, p2;
      if (!PretWidoczny(e, n) || !PunktyPreta(e, n, p1, p2)) continue;
      c.MoveTo(p1.X, p1.Y);
      c.LineTo(p2.X, p2.Y);
    }
    c.Pen.Width = 1;
    // The prisms of the section at its magnification, with the bar axes.
    if (s.SkalaPrzekroju > 0 || s.UkladyWspPretow) RysujPrzekroje(e, c, s.PretyPrzekroju, false);
    if (s.PretyPrzekroju.empty() && !e.Edycja.WyborPretow && !e.Edycja.WyborWezlow && !s.ZadawaniePrzekroju)
      PiszNaSzkicu(e, c, e.Widok.SzerokoscSzkicu, ui::clRed, "Tego przekroju nie ma w modelu", e.Widok.WysokoscSzkicu / 2);
    OpiszPolowePodwojnych(e, c, e.Widok.SzerokoscSzkicu, s.WyborPrzekrojowPodwojnych);
    // Stepping through the sections: the first one says so where it starts.
    if (s.KrokowaniePrzekrojow && e.NumerPrzekroju == 1)
      PiszNaSzkicu(e, c, e.Widok.SzerokoscSzkicu, ui::clGreen, "  Przekroj nr 1  ", 100);
    // The section's own outline in the box at the top right.
    RysujPrzekrojWRogu(e, c);
    if (r.CelRysunku == 0) {
      c.Font.Color = r.KolorNiebieski;
      c.Font.Style = 0;
      c.Brush.Style = ui::bsClear;
      c.TextOut(r.PoczatekRamkiX + 10, r.PoczatekRamkiY + 3,
                "Przekrój nr: " + std::to_string(e.NumerPrzekroju) + " (" + NazwaPrzekrojuZadania(e, e.NumerPrzekroju) +
                    ")");
    }
  }
  if (r.PokazPrz && s.PrzekrojeRazem && !s.PrzekrojeKolorami) RysujOsiePrzekrojow(e, c);
  if (e.Przekroje.CzlonyDrewna) RysujDlugosciDrewna(e, c);
  RysujNumeryPrzekrojow(e, c);
  if (e.Przekroje.OdczytyDlugosciDrewna) RysujOdczytyDlugosciDrewna(e, c);
  // The brief read-out labels, yellow boxes at the midpoints of their bars.
  if (!e.Przekroje.OdczytyPrzekrojow) return;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != OdczytPrzekroju) continue;
    ui::TPoint p1, p2;
    if (!PretWidoczny(e, o.Numer) || !PunktyPreta(e, o.Numer, p1, p2)) continue;
    const std::vector<std::string> linie = EtykietaPrzekroju(e, o.Numer, o.Znacznik);
    if (!linie.empty()) RysujEtykieteOdczytu(e, c, {(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2}, linie, o);
  }
}

}  // namespace qd6::edytor
