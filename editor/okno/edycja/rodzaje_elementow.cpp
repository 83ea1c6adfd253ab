// Layers that mark bars and plane elements by a property of their own record.
#include "editor/okno/edycja/rodzaje_elementow.h"

#include <algorithm>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/mapy_plaskich.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

void Pioro(ui::Canvas& c, ui::Color kolor, int grubosc) {
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = kolor;
  c.Pen.Width = grubosc;
  c.Brush.Style = ui::bsClear;
}

// The outline of every shown plane element that `zaznaczony` takes.
template <class FRodzajeElementow>
void ObrysujPlaskie(const Edytor& e, ui::Canvas& c, FRodzajeElementow zaznaczony) {
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
    const TElementPlaski& p = e.ElementyPlaskie[n - 1];
    if (p.Wezly[0] <= 0 || !ElementPlaskiWidoczny(e, n) || !zaznaczony(p)) continue;
    c.Polyline(ZarysPlaskiego(e, n));
  }
}

// A read-out label at the centre of a shown plane element; false when the
// element is not there to label.
bool EtykietaWSrodku(Edytor& e, ui::Canvas& c, TOdczytRysunku& o, const std::vector<std::string>& linie) {
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  if (o.Numer < 1 || o.Numer > static_cast<std::int32_t>(e.ElementyPlaskie.size()) ||
      static_cast<std::size_t>(o.Numer) > srodki.size() || !ElementPlaskiWidoczny(e, o.Numer))
    return false;
  RysujEtykieteOdczytu(e, c, srodki[o.Numer - 1], linie, o);
  return true;
}

}  // namespace

void RysujPodwojnePrety(const Edytor& e, ui::Canvas& c) {
  Pioro(c, e.Rysunek.KolorFioletowy, 3);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
    const TPret& p = e.ElementyPretowe[n - 1];
    ui::TPoint a, b;
    if (p.Wezel1 <= 0 || p.Material2 == 0 || p.Przekroj2 == 0 || !PretWidoczny(e, n) || !PunktyPreta(e, n, a, b)) continue;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  c.Pen.Width = 1;
}

void RysujPodwojnePlaskie(const Edytor& e, ui::Canvas& c) {
  Pioro(c, e.Rysunek.KolorFioletowy, 2);
  ObrysujPlaskie(e, c, [](const TElementPlaski& p) { return p.Material2 != 0; });
  c.Pen.Width = 1;
}

void PiszElementyPodwojne(const Edytor& e, ui::Canvas& c, int szerokosc) {
  const TNaglowekZadania& h = e.zadanie.Naglowek;
  if (h.DrugiePrety == 0 && h.DrugiePlaskie == 0) return;
  const StanRysunku& s = e.Rysunek;
  const std::string t = std::string("Podwójne ") + (h.DrugiePrety != 0 && h.DrugiePlaskie != 0 ? "pręty i powłoki"
                                                    : h.DrugiePrety != 0                          ? "pręty"
                                                                                                  : "powłoki");
  c.Font.Size = 8;
  c.Font.Style = ui::FontStyles{ui::fsBold};
  c.Font.Color = s.KolorCzerwony;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = s.KolorTla;
  const int panel = s.SzerokoscPaneluPrzekroju > 0 ? s.SzerokoscPaneluPrzekroju + 4 : 0;
  c.TextOut(s.PoczatekRamkiX + szerokosc - panel - c.TextWidth(t) - 10, s.PoczatekRamkiY + 3, t);
  c.Font.Style = 0;
}

void RysujMiejscaPSO(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (e.zadanie.Naglowek.TypModelu == TypModeluZadania::Tarcza) {
    Pioro(c, e.Rysunek.KolorNiebieski, 3);
    ObrysujPlaskie(e, c, [](const TElementPlaski& p) { return p.Znacznik / 100 == 1; });
    c.Pen.Width = 1;
    return;
  }
  // The filigree zones: the share 100 − V of Ms that each marked element
  // keeps, drawn as "Jak pokazać" asks.
  const StanRysunku& s = e.Rysunek;
  if (!s.KoloryStan && !s.SlupkiStan && !s.LinieStan) return;
  WartosciPlaskich w;
  w.Wartosc.assign(e.ElementyPlaskie.size(), 0);
  w.Zaznaczony.assign(e.ElementyPlaskie.size(), 0);
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k)
    if (e.ElementyPlaskie[k].Znacznik == 1) {
      w.Wartosc[k] = 100 - e.ElementyPlaskie[k].WartoscZnacznika;
      w.Zaznaczony[k] = 1;
    }
  if (s.KoloryStan) RysujMapeKolorowPlaskich(e, c, w, "%ms");
  if (s.SlupkiStan) RysujSlupkiWartosci(e, c, w, 30, "%ms", true);
  if (s.LinieStan) RysujBrzegiWartosci(e, c, w, szerokosc, wysokosc, "%ms");
}

void RysujOdczytyFiligranu(Edytor& e, ui::Canvas& c) {
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytFiligranu || o.Numer < 1 || o.Numer > static_cast<std::int32_t>(e.ElementyPlaskie.size()))
      continue;
    const double v = e.ElementyPlaskie[o.Numer - 1].WartoscZnacznika;
    EtykietaWSrodku(e, c, o, {FormatujWartosc(e.Liczby, 0, 4, 4, v) + "%ms"});
  }
}

void RysujPlaskiePekajace(const Edytor& e, ui::Canvas& c) {
  Pioro(c, e.Rysunek.KolorCzerwony, 2);
  ObrysujPlaskie(e, c, [](const TElementPlaski& p) { return p.Znacznik % 100 != 0; });
  c.Pen.Width = 1;
}

std::string OpisKryteriumPekania(int kryterium, std::uint8_t typModelu) {
  const std::string x = typModelu == 7 ? "R" : "x", y = typModelu == 7 ? "Y" : "y";
  switch (kryterium) {
    case 1: return "S" + x + ">";
    case 2: return "S" + x + "<";
    case 3: return "S" + y + ">";
    case 4: return "S" + y + "<";
    case 5: return "|T" + x + y + "|>";
    case 6: return "S1>";
    case 7: return "S2>";
    case 8: return "Tmax>";
    case 11: return "Sred(St.Venant)>";
    case 12: return "Sred(Coulomb)>";
    case 13: return "Sred(Mohr)>";
    case 14: return "Sred(Tresca)>";
    case 15: return "Sred(Beltrami)>";
    case 16: return "Sred(Huber)>";
    case 17: return "Sred(Burzyński)>";
    case 18: return "Sred(Bałandin)>";
    default: return "";
  }
}

void RysujOdczytyPekajacych(Edytor& e, ui::Canvas& c) {
  const std::uint8_t typ = e.Naglowek().TypModelu;
  const int miejsca = e.Naglowek().MiejscaSzkicu;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytPekajacego || o.Numer < 1 || o.Numer > static_cast<std::int32_t>(e.ElementyPlaskie.size()))
      continue;
    const TElementPlaski& p = e.ElementyPlaskie[o.Numer - 1];
    EtykietaWSrodku(e, c, o,
                    {OpisKryteriumPekania(p.Znacznik % 100, typ) + FormatujLiczbe(e.Liczby, miejsca, p.WartoscZnacznika) + "MPa"});
  }
}

void RysujWybranePretyIPlaskie(const Edytor& e, ui::Canvas& c) {
  Pioro(c, e.Rysunek.KolorNiebieski, 3);
  for (std::int32_t n : e.Edycja.PretyZebrane) {
    ui::TPoint a, b;
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size()) || !PunktyPreta(e, n, a, b)) continue;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  for (std::int32_t n : e.Edycja.PlaskieZebrane) {
    const auto z = ZarysPlaskiego(e, n);
    if (z.size() > 2) c.Polyline(z);
  }
  c.Pen.Width = 1;
}

void RysujElementyListy(const Edytor& e, ui::Canvas& c, const std::vector<std::int32_t>& lista, bool prety, bool plaskie,
                        ui::Color kolor, int grubosc) {
  if (lista.empty()) return;
  const auto lp = static_cast<std::int32_t>(e.ElementyPretowe.size());
  const auto le = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  Pioro(c, kolor, grubosc);
  for (std::int32_t n : lista) {
    ui::TPoint a, b;
    if (prety && n >= 1 && n <= lp) {
      if (e.ElementyPretowe[n - 1].Wezel1 <= 0 || !PunktyPreta(e, n, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    } else if (plaskie && n - lp >= 1 && n - lp <= le) {
      if (e.ElementyPlaskie[n - lp - 1].Wezly[0] <= 0) continue;
      const auto z = ZarysPlaskiego(e, n - lp);
      if (z.size() > 2) c.Polyline(z);
    }
  }
  c.Pen.Width = 1;
}

}  // namespace qd6::edytor
