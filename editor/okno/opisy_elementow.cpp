// Descriptions of picked bars and plane elements on the sketch.
#include "editor/okno/opisy_elementow.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "editor/edytor.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/przekroje/grubosci.h"

namespace qd6::edytor {

namespace {

bool WezelOpisyElementow(const Edytor& e, std::int32_t n) {
  return n >= 1 && n <= e.LiczbaWezlow() && static_cast<std::size_t>(n) <= e.Widok.PunktyWezlow.size();
}

void NumerWezla(const Edytor& e, ui::Canvas& c, std::int32_t n) {
  const ui::TPoint p = e.Widok.PunktyWezlow[n - 1];
  c.TextOut(p.X, p.Y - 14, std::to_string(n));
}

}  // namespace

std::vector<std::string> LinieOpisuPreta(Edytor& e, std::int32_t n) {
  const TPret& p = e.ElementyPretowe[n - 1];
  const std::int32_t w1 = std::abs(p.Wezel1), w2 = std::abs(p.Wezel2);
  std::vector<std::string> l{"Nr: " + std::to_string(n), std::to_string(w1) + " - " + std::to_string(w2)};
  if (p.Material != 0 || p.Przekroj != 0) {
    // Appended piece by piece (a concatenation of a literal and a
    // temporary draws a false -Wrestrict from GCC 12).
    std::string m = "Mat:";
    m += std::to_string(p.Material);
    if (p.Material2 != 0) (m += '/') += std::to_string(p.Material2);
    m += ";Prz:";
    m += std::to_string(p.Przekroj);
    if (p.Przekroj2 != 0) (m += '/') += std::to_string(p.Przekroj2);
    l.push_back(m);
  }
  double L = 0;
  if (w1 >= 1 && w2 >= 1 && w1 <= e.LiczbaWezlow() && w2 <= e.LiczbaWezlow()) {
    const TWezel &a = e.WspolrzedneWezlow[w1 - 1], &b = e.WspolrzedneWezlow[w2 - 1];
    L = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
  }
  l.push_back("L=" + FormatujLiczbe(e.Liczby, e.Naglowek().MiejscaSzkicu, L) + "[m]");
  return l;
}

std::vector<std::string> LinieOpisuPlaskiego(Edytor& e, std::int32_t n) {
  const TElementPlaski& el = e.ElementyPlaskie[n - 1];
  std::vector<std::string> l{"Nr: " + std::to_string(n)};
  std::string naroza;
  for (int k = 0; k < 5; ++k) {
    const std::int32_t w = k == 0 ? std::abs(el.Wezly[0]) : el.Wezly[k];
    if (w <= 0) continue;
    if (!naroza.empty()) naroza += " - ";
    naroza += std::to_string(w);
  }
  l.push_back(naroza);
  std::vector<TMaterial> mat;
  if (e.Pliki().MAT.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().MAT, mat));  // read only: a damaged file gives its whole records
  auto material = [&](std::uint8_t m) {
    std::string t = std::to_string(m);
    if (m >= 1 && m <= mat.size()) (t += '.') += mat[m - 1].Nazwa.Tekst();
    return t;
  };
  std::string m = "Mat:";
  m += material(el.Material);
  if (el.Material2 != 0) (m += '/') += material(el.Material2);
  l.push_back(m);
  if (e.Naglowek().TypModelu != TypModeluZadania::OsiowaSymetria) {
    std::vector<TGrubosc> gru;
    if (e.Pliki().GRU.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().GRU, gru));  // read only: a damaged file gives its whole records
    auto grubosc = [&](std::uint8_t g) {
      return g >= 1 && g <= gru.size() ? FormatujWartosc(e.Liczby, 0, 4, 4, gru[g - 1].h) : std::string("0");
    };
    std::string g = "Gr=";
    const std::uint8_t rodzaj = e.Naglowek().RodzajPlyty;
    if (rodzaj >= 1 && rodzaj <= 3) {
      // An orthotropic, filigree or foundation plate: its thickness record
      // as its own text (the plain thickness alone may be 0).
      g += el.Grubosc >= 1 && el.Grubosc <= gru.size() ? OpisGrubosci(e, gru[el.Grubosc - 1]) : std::string("0");
    } else {
      g += grubosc(el.Grubosc);
      if (el.Grubosc2 != 0) (g += '/') += grubosc(el.Grubosc2);
    }
    g += 'm';
    l.push_back(g);
  }
  return l;
}

void OpiszElementy(Edytor& e, ui::Canvas& c, int, int) {
  auto& lista = e.Opisy.OdczytyRysunku;
  StanRysunku& s = e.Rysunek;
  // Bar descriptions follow the bars' "Pokaż odczyty", plane-element ones
  // the plane elements'.
  const bool prety = s.PokazOdczytyBel, plaskie = s.PokazOdczytyPl;
  if (std::none_of(lista.begin(), lista.end(), [&](const TOdczytRysunku& o) {
        return (prety && o.Rodzaj == kOpisPreta) || (plaskie && o.Rodzaj == kOpisPlaskiego);
      }))
    return;
  const bool skurczone = s.Skurczone;
  s.Skurczone = true;  // shrunk elements keep their node numbers readable
  c.Pen.Mode = ui::pmCopy;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : lista) {
    c.Pen.Width = 2;
    c.Pen.Color = s.KolorCzerwony;
    c.Pen.Style = ui::psSolid;
    c.Brush.Style = ui::bsClear;
    c.Font.Color = s.KolorCzerwony;
    if (o.Rodzaj == kOpisPreta && prety) {
      if (!PretWidoczny(e, o.Numer)) continue;
      ui::TPoint a, b;
      if (!PunktyPreta(e, o.Numer, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
      const TPret& p = e.ElementyPretowe[o.Numer - 1];
      for (std::int32_t w : {std::abs(p.Wezel1), std::abs(p.Wezel2)})
        if (WezelOpisyElementow(e, w)) NumerWezla(e, c, w);
      const ui::TPoint m = static_cast<std::size_t>(o.Numer) <= e.Widok.PunktySrodkowPretow.size()
                               ? e.Widok.PunktySrodkowPretow[o.Numer - 1]
                               : ui::TPoint{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
      RysujEtykieteOdczytu(e, c, m, LinieOpisuPreta(e, o.Numer), o);
    } else if (o.Rodzaj == kOpisPlaskiego && plaskie) {
      if (!ElementPlaskiWidoczny(e, o.Numer)) continue;
      c.Polyline(ZarysPlaskiego(e, o.Numer));
      const TElementPlaski& el = e.ElementyPlaskie[o.Numer - 1];
      for (int k = 0; k < 5; ++k) {
        const std::int32_t w = k == 0 ? std::abs(el.Wezly[0]) : el.Wezly[k];
        if (w > 0 && WezelOpisyElementow(e, w)) NumerWezla(e, c, w);
      }
      const ui::TPoint m = static_cast<std::size_t>(o.Numer) <= e.Widok.PunktySrodkowPlaskich.size()
                               ? e.Widok.PunktySrodkowPlaskich[o.Numer - 1]
                               : ui::TPoint{0, 0};
      RysujEtykieteOdczytu(e, c, m, LinieOpisuPlaskiego(e, o.Numer), o);
    }
  }
  s.Skurczone = skurczone;
}

namespace {

std::string EtykietaListy(const ListyOpisow& l, std::size_t miejsce) {
  return std::to_string(l.NumeryWlasne ? l.ListaBiezaca[miejsce] : static_cast<std::int32_t>(miejsce + 1));
}

void CzcionkaListy(ui::Canvas& c, ui::Color kolor) {
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Width = 1;
  c.Brush.Style = ui::bsClear;
  c.Font.Size = 8;
  c.Font.Style = 0;
  c.Font.Color = kolor;
}

}  // namespace

void NumerujWezlyListy(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const ListyOpisow& l = e.Opisy;
  CzcionkaListy(c, s.KolorNiebieski);
  c.Pen.Color = s.KolorNiebieski;
  for (std::size_t i = 0; i < l.ListaBiezaca.size(); ++i) {
    const std::int32_t n = l.ListaBiezaca[i];
    if (!WezelOpisyElementow(e, n)) continue;
    const ui::TPoint p = e.Widok.PunktyWezlow[n - 1];
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = s.KolorNiebieski;
    c.Rectangle(p.X - 1, p.Y - 1, p.X + 2, p.Y + 2);
    c.Brush.Color = s.KolorTla;
    c.TextOut(p.X, p.Y - 14, EtykietaListy(l, i));
  }
  c.Brush.Style = ui::bsClear;
}

namespace {

// The current list's labels at the centres of its elements (`liczba` of
// them, `srodki` their centres) and, with the element nodes switch, the
// numbers of the nodes `wezly` gives for element n.
template <class Wezly>
void NumerujListe(const Edytor& e, ui::Canvas& c, const std::vector<ui::TPoint>& srodki, std::int32_t liczba, Wezly wezly) {
  const StanRysunku& s = e.Rysunek;
  const ListyOpisow& l = e.Opisy;
  for (std::size_t i = 0; i < l.ListaBiezaca.size(); ++i) {
    const std::int32_t n = l.ListaBiezaca[i];
    if (n < 1 || n > liczba || static_cast<std::size_t>(n) > srodki.size()) continue;
    CzcionkaListy(c, s.KolorCzerwony);
    const std::string t = EtykietaListy(l, i);
    const ui::TSize r = c.TextExtent(t);
    c.TextOut(srodki[n - 1].X - r.cx / 2, srodki[n - 1].Y - r.cy / 2, t);
    if (!l.WezlyElementow) continue;
    c.Font.Color = s.KolorNiebieski;
    for (std::int32_t w : wezly(n))
      if (w > 0 && WezelOpisyElementow(e, w)) NumerWezla(e, c, w);
  }
}

}  // namespace

void NumerujPretyListy(const Edytor& e, ui::Canvas& c) {
  const auto liczba = std::min<std::int32_t>(e.LiczbaPretow(), static_cast<std::int32_t>(e.ElementyPretowe.size()));
  NumerujListe(e, c, e.Widok.PunktySrodkowPretow, liczba, [&e](std::int32_t n) {
    const TPret& p = e.ElementyPretowe[n - 1];
    return std::vector<std::int32_t>{std::abs(p.Wezel1), std::abs(p.Wezel2)};
  });
}

void NumerujPlaskieListy(const Edytor& e, ui::Canvas& c) {
  const auto liczba = std::min<std::int32_t>(e.LiczbaPlaskich(), static_cast<std::int32_t>(e.ElementyPlaskie.size()));
  NumerujListe(e, c, e.Widok.PunktySrodkowPlaskich, liczba, [&e](std::int32_t n) {
    const TElementPlaski& el = e.ElementyPlaskie[n - 1];
    std::vector<std::int32_t> w(std::begin(el.Wezly), std::end(el.Wezly));
    w[0] = std::abs(w[0]);
    return w;
  });
}

void OpiszWskazaneWezly(Edytor& e, ui::Canvas& c, int, int) {
  CzcionkaListy(c, e.Rysunek.KolorGranatowy);
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kWezelZnaleziony || !WezelOpisyElementow(e, o.Numer) || static_cast<std::size_t>(o.Numer) > e.WidoczneWezly.size() ||
        !e.WidoczneWezly[o.Numer - 1])
      continue;
    std::vector<std::string> linie{"Węzeł: " + std::to_string(o.Numer)};
    if (o.Wartosc1 > 0) linie.push_back("dR: " + FormatujWartosc(e.Liczby, 0, 4, 4, o.Wartosc1) + "m");
    RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], linie, o);
  }
}

void OpiszWskazanePrety(Edytor& e, ui::Canvas& c, int, int) {
  const StanRysunku& s = e.Rysunek;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    ui::TPoint a, b;
    if (o.Rodzaj != kPretZnaleziony || !PretWidoczny(e, o.Numer) || !PunktyPreta(e, o.Numer, a, b)) continue;
    CzcionkaListy(c, s.KolorGranatowy);
    c.Pen.Width = 3;
    c.Pen.Color = s.KolorCzerwony;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    c.Pen.Width = 1;
    const ui::TPoint m = static_cast<std::size_t>(o.Numer) <= e.Widok.PunktySrodkowPretow.size()
                             ? e.Widok.PunktySrodkowPretow[o.Numer - 1]
                             : ui::TPoint{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    RysujEtykieteOdczytu(e, c, m, {"Pręt: " + std::to_string(o.Numer)}, o);
  }
}

void OpiszWskazanePlaskie(Edytor& e, ui::Canvas& c, int, int) {
  const StanRysunku& s = e.Rysunek;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kPlaskiZnaleziony || !ElementPlaskiWidoczny(e, o.Numer) ||
        static_cast<std::size_t>(o.Numer) > e.Widok.PunktySrodkowPlaskich.size())
      continue;
    CzcionkaListy(c, s.KolorGranatowy);
    c.Pen.Width = 2;
    c.Pen.Color = s.KolorCzerwony;
    c.Polyline(ZarysPlaskiego(e, o.Numer));
    c.Pen.Width = 1;
    RysujEtykieteOdczytu(e, c, e.Widok.PunktySrodkowPlaskich[o.Numer - 1], {"Płaski: " + std::to_string(o.Numer)}, o);
  }
}

}  // namespace qd6::edytor
