#include "editor/okno/przekroje/rysunek_grubosci.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/edytor.h"
#include "editor/okno/materialy/rysunek_materialow.h"
#include "editor/okno/mapy_plaskich.h"
#include "editor/okno/odczyty.h"
#include "editor/opisy_jezyka.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/wektory_wartosci.h"
#include "editor/przekroje/grubosci.h"

namespace qd6::edytor {

namespace {

std::string WRysunekGrubosci(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

// The elements of the group being reviewed, with its number and thickness.
void RysujGruboscPlaskich(Edytor& e, ui::Canvas& c, const std::vector<TGrubosc>& g) {
  const StanRysunku& r = e.Rysunek;
  const std::int32_t n = e.Przekroje.PokazanaGrupa;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 2;
  c.Pen.Color = r.KolorRozowy;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const TElementPlaski& el = e.ElementyPlaskie[k];
    const auto numer = static_cast<std::int32_t>(k + 1);
    if ((el.Grubosc != n && el.Grubosc2 != n) || !ElementPlaskiWidoczny(e, numer)) continue;
    c.Polyline(ZarysPlaskiego(e, numer));
  }
  c.Pen.Width = 1;
  if (n < 1 || n > static_cast<std::int32_t>(g.size())) return;
  const TGrubosc& t = g[n - 1];
  const std::string opis = e.Naglowek().RodzajPlyty == 2 ? "/" + WRysunekGrubosci(e, t.Wartosc32) : OpisGrubosci(e, t);
  const std::string tekst = "Grubość nr: " + std::to_string(n) + ".(" + opis + " m)";
  c.Brush.Style = ui::bsClear;
  c.Font.Color = r.KolorNiebieski;
  c.TextOut(r.PoczatekRamkiX + (e.Widok.SzerokoscSzkicu - c.TextWidth(tekst)) / 2, r.PoczatekRamkiY + 3, tekst);
  if (e.Przekroje.PokazPoKolei && n == 1) PiszNaSzkicu(e, c, e.Widok.SzerokoscSzkicu, ui::clGreen, "  Grubość nr 1  ", 100);
}


// The labels of the read-out entries at their elements' centres.
void RysujOdczytyGrubosci(Edytor& e, ui::Canvas& c) {
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != OdczytGrubosci || o.Numer < 1 || static_cast<std::size_t>(o.Numer) > srodki.size() ||
        !ElementPlaskiWidoczny(e, o.Numer))
      continue;
    const std::vector<std::string> linie = EtykietaGrubosci(e, o.Numer);
    if (!linie.empty()) RysujEtykieteOdczytu(e, c, srodki[o.Numer - 1], linie, o);
  }
}

}  // namespace

void UstawOdczytyGrubosci(Edytor& e, bool rysuj) { e.Przekroje.OdczytyGrubosci = rysuj; }
void UstawPokazanaGrubosc(Edytor& e, std::int32_t g, bool poKolei) {
  e.Przekroje.PokazanaGrupa = g;
  e.Przekroje.PokazPoKolei = poKolei;
}
bool OdczytyGrubosciPokazane(const Edytor& e) { return e.Przekroje.OdczytyGrubosci; }

std::vector<std::string> EtykietaGrubosci(Edytor& e, std::int32_t element) {
  if (element < 1 || element > static_cast<std::int32_t>(e.ElementyPlaskie.size())) return {};
  const TElementPlaski& el = e.ElementyPlaskie[element - 1];
  std::vector<TGrubosc> g;
  if (!e.Pliki().GRU.Istnieje() || e.Pliki().GRU.CzytajWszystkie(g) != StanPliku::Ok || el.Grubosc < 1 ||
      el.Grubosc > g.size())
    return {};
  const TGrubosc& r = g[el.Grubosc - 1];
  const std::uint8_t rodzaj = e.Naglowek().RodzajPlyty;
  if (rodzaj == 1) {
    // A ribbed plate: one thickness when both directions agree.
    if (std::fabs(r.T - r.Y) < 0.001) return {"g=" + OpisGrubosci(e, r) + " m"};
    const TGruboscZebrowana z = GruboscZebrowanaGrupy(e, el.Grubosc);
    return {"gX=" + WRysunekGrubosci(e, r.T) + "/" + WRysunekGrubosci(e, z.WloknaX[0]) + "/" + WRysunekGrubosci(e, z.WloknaX[1]),
            "gY=" + WRysunekGrubosci(e, r.Y) + "/" + WRysunekGrubosci(e, z.WloknaY[0]) + "/" + WRysunekGrubosci(e, z.WloknaY[1]),
            "gC=" + WRysunekGrubosci(e, r.C) + "/kąt=" + WRysunekGrubosci(e, z.KatZeber) + "°"};
  }
  if (rodzaj == 2) return {"g=" + WRysunekGrubosci(e, r.h) + " m", "gp=" + WRysunekGrubosci(e, r.Wartosc32) + " m"};
  std::string t = "g=" + OpisGrubosci(e, r);
  if (el.Grubosc2 >= 1 && el.Grubosc2 <= g.size()) t += "/" + OpisGrubosci(e, g[el.Grubosc2 - 1]);
  return {t + " m"};
}

double KluczGrubosci(const TGrubosc& g) {
  if (g.h > 0) return g.T > 0 ? g.h + g.T / 100000 : g.h;
  if (g.T > 0) return g.T + g.Y / 100000;
  return 0;
}

void PokazGrubosci(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const PlikZadania& gru = e.Pliki().GRU;
  std::vector<TGrubosc> g;
  // Drawn on every repaint: a missing or damaged file draws nothing here and
  // is reported by the thickness commands that read it.
  if (!gru.Istnieje() || gru.CzytajWszystkie(g) != StanPliku::Ok) return;
  std::vector<double> klucz(g.size() + 1, 0.0);
  for (std::size_t n = 1; n <= g.size(); ++n) klucz[n] = KluczGrubosci(g[n - 1]);
  const StanRysunku& r = e.Rysunek;
  // The second elements' groups in their own view, the first ones' otherwise.
  auto kluczElementu = [&](std::int32_t n) {
    const TElementPlaski& el = e.ElementyPlaskie[n - 1];
    const std::uint8_t grupa = r.WidokPodwojnychG == 2 ? el.Grubosc2 : el.Grubosc;
    return grupa < klucz.size() ? klucz[grupa] : 0.0;
  };
  // Every element's key; the displays draw only the shown elements.
  WartosciPlaskich w;
  w.Wartosc.assign(e.ElementyPlaskie.size(), 0.0);
  w.Zaznaczony.assign(e.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    w.Wartosc[i] = kluczElementu(static_cast<std::int32_t>(i + 1));
    w.Zaznaczony[i] = w.Wartosc[i] > 0 ? 1 : 0;
  }
  if (!r.KoloryG && r.SlupkiG) {
    // Prisms of the keys, the largest raised by N × 30 pixels, N the
    // setting "SkalaGr", else the multiplier of "Skalowanie" (1 when not
    // above 0).
    RysujSlupkiWartosci(e, c, w, MnoznikWartosci(e, "SkalaGr") * 30, " m", true);
  } else if (r.KoloryG) {
    // The colour map of the keys; a class of the legend is named by the
    // group the key belongs to.
    RysujMapeKolorowPlaskich(e, c, w, "m", [&](double v) {
      for (std::size_t n = 1; n <= g.size(); ++n)
        if (klucz[n] == v) return OpisGrubosci(e, g[n - 1]);
      return std::string();
    });
  } else {
    // "Brzegi": the outlines of the regions of one thickness, the thinnest
    // taken as the background.
    RysujBrzegiWartosci(e, c, w, szerokosc, wysokosc, " m", true);
  }
  // No title while a load read-out labels loads over the thicknesses.
  if (!e.Edycja.OdczytObciazen) {
    // In the language of the descriptions on pictures and prints.
    std::string tytul = OpisNaRysunku(e, "Grubości");
    if (e.Naglowek().RodzajPlyty == 2 && !g.empty())
      tytul += " (" + OpisNaRysunku(e, "prefabrykat", "=") + FormatujWartosc(e.Liczby, 0, 4, 4, g.back().Wartosc32) + " m)";
    // 8 points on the screen; pictures and prints take the size of the
    // description font.
    UstawPioroSzkicu(e, c, 1, r.KolorNiebieski, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsSolid);
    if (r.CelRysunku != 0) c.Font.Size = RozmiarCzcionki(r.IndeksCzcionkiOpisow);
    // Under the subsoil's title when the subsoil is shown too, and under the
    // load case's line on a picture or a print while the load panel is open.
    const bool nizej = r.PodlozeNaSzkicu || (e.PanelObcWidoczny && r.CelRysunku != 0);
    const int y = r.PoczatekRamkiY + 2 + (nizej ? c.TextHeight(tytul) : 0);
    c.TextOut(r.PoczatekRamkiX + 2, y, tytul);
  }
  OpiszPolowePodwojnych(e, c, szerokosc, r.WidokPodwojnychG);
  if (e.Przekroje.PokazanaGrupa > 0) RysujGruboscPlaskich(e, c, g);
  if (e.Przekroje.OdczytyGrubosci) RysujOdczytyGrubosci(e, c);
}

}  // namespace qd6::edytor
