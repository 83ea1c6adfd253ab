// Distance read-outs between two nodes.
#include "editor/okno/odleglosci.h"

#include "editor/edycja/przesuniecie_modelu.h"

#include <cmath>
#include <numbers>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/komunikaty.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/stan_edycji.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/opisy_jezyka.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

bool WezelPokazanyOdleglosci(const Edytor& e, std::int32_t n) {
  return n >= 1 && n <= e.LiczbaWezlow() && static_cast<std::size_t>(n) <= e.WspolrzedneWezlow.size() &&
         static_cast<std::size_t>(n) <= e.Widok.PunktyWezlow.size() &&
         static_cast<std::size_t>(n) <= e.WidoczneWezly.size() && e.WidoczneWezly[n - 1] != 0;
}

// The nodes of the segment from p to q as the segment pick finds them; the
// pick's own state is left as it was.
std::size_t WezlyNaOdcinku(Edytor& e, const TPunkt3& p, const TPunkt3& q) {
  StanEdycji& s = e.Edycja;
  const std::vector<std::int32_t> zbior = e.ZbiorWyboru;
  const std::vector<TWezelNaOdcinku> lista = s.ListaWezlowOdcinka;
  const double dlugosc = s.DlugoscPoprzednichOdcinkow;
  const bool wezly = s.WyborWezlow, prety = s.WyborPretow;
  e.ZbiorWyboru.clear();
  s.ListaWezlowOdcinka.clear();
  s.DlugoscPoprzednichOdcinkow = 0;
  s.WyborWezlow = true;
  s.WyborPretow = false;
  WyborOdcinkiem(e, p, q);
  const std::size_t n = e.ZbiorWyboru.size();
  e.ZbiorWyboru = zbior;
  s.ListaWezlowOdcinka = lista;
  s.DlugoscPoprzednichOdcinkow = dlugosc;
  s.WyborWezlow = wezly;
  s.WyborPretow = prety;
  return n;
}

}  // namespace

std::vector<std::string> LinieOdleglosci(Edytor& e, const TOdczytRysunku& o) {
  const TNaglowekZadania& h = e.Naglowek();
  const int miejsca = h.MiejscaSzkicu;
  const TWezel &a = e.WspolrzedneWezlow[o.DrugiNumer - 1], &b = e.WspolrzedneWezlow[o.TrzeciNumer - 1];
  double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
  // A component whose text shows no value counts as none at all.
  for (double& v : d)
    if (TekstNaLiczbe(e.Liczby, FormatujLiczbe(e.Liczby, miejsca, v)) == 0) v = 0;
  const double t = h.LiczbaMinimalna;
  std::vector<std::string> linie;
  const char* nazwy[3] = {"dx=", "dy=", "dz="};
  for (int k = 0; k < 3; ++k)
    if (std::fabs(d[k]) > t) linie.push_back(nazwy[k] + FormatujLiczbe(e.Liczby, miejsca, d[k]) + "m");
  if (linie.size() > 1)
    linie.push_back("d=" + FormatujLiczbe(e.Liczby, miejsca, std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2])) + "m");
  // The angle in the plane of the two components that are not zero.
  double kat = 0;
  if (std::fabs(d[0]) <= t && d[1] != 0 && d[2] != 0) kat = std::atan2(d[2], d[1]);
  else if (std::fabs(d[1]) <= t && d[0] != 0 && d[2] != 0) kat = std::atan2(d[2], d[0]);
  else if (std::fabs(d[2]) <= t && d[0] != 0 && d[1] != 0) kat = std::atan2(d[1], d[0]);
  linie.push_back(CzytajOpisOpcji(e, "kąt", "") + "=" + FormatujLiczbe(e.Liczby, miejsca, kat * 180 / std::numbers::pi) +
                  "°");
  if (o.Zarezerwowany0 != 0) {
    linie.push_back("xS=" + FormatujLiczbe(e.Liczby, miejsca, (a.x + b.x) / 2) + " m");
    linie.push_back("yS=" + FormatujLiczbe(e.Liczby, miejsca, (a.y + b.y) / 2) + " m");
    const std::uint8_t typ = h.TypModelu;
    if (typ == 2 || typ == 6 || typ == 10) linie.push_back("zS=" + FormatujLiczbe(e.Liczby, miejsca, (a.z + b.z) / 2) + " m");
    const std::size_t n = WezlyNaOdcinku(e, {a.x, a.y, a.z}, {b.x, b.y, b.z});
    if (n > 2) linie.push_back("N=" + std::to_string(n));
  }
  return linie;
}

void RysujOdleglosc(Edytor& e, ui::Canvas& c) {
  c.Font.Size = 8;
  c.Font.Style = 0;
  // By index: the label of the full entry runs the segment pick, which
  // leaves the list alone.
  for (std::size_t i = 0; i < e.Opisy.OdczytyRysunku.size(); ++i) {
    TOdczytRysunku& o = e.Opisy.OdczytyRysunku[i];
    if (o.Rodzaj != kOdczytOdleglosci || !WezelPokazanyOdleglosci(e, o.DrugiNumer) || !WezelPokazanyOdleglosci(e, o.TrzeciNumer)) continue;
    const ui::TPoint a = e.Widok.PunktyWezlow[o.DrugiNumer - 1], b = e.Widok.PunktyWezlow[o.TrzeciNumer - 1];
    c.Pen.Mode = ui::pmCopy;
    c.Pen.Style = ui::psSolid;
    c.Pen.Width = 3;
    c.Pen.Color = e.Rysunek.KolorZielony;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    c.Pen.Width = 1;
    const std::vector<std::string> linie = LinieOdleglosci(e, o);
    RysujEtykieteOdczytu(e, c, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}, linie, e.Opisy.OdczytyRysunku[i]);
  }
}

OdleglosciOkna::OdleglosciOkna(TFormDane& okno, Edytor& e)
    : Odleglosci(&okno.PopupMenuPokaz, "Odleglosci", "[L] Odległości"),
      PokazOdl(&okno.PopupMenuPokaz, "PokazOdl", "Pokaż odczyty"),
      SprowadzCAD(&okno.PopupMenuPokaz, "SprowadzCAD", "Sprowadź podkład"),
      okno_(okno),
      e_(e) {
  Odleglosci.OnClick = [this](ui::Component*) { OdleglosciClick(); };
  SprowadzCAD.OnClick = [this](ui::Component*) { SprowadzCADClick(); };
  PokazOdl.OnClick = [this](ui::Component*) {
    PokazOdl.SetChecked(!PokazOdl.Checked());
    e_.Rysunek.PokazOdl = PokazOdl.Checked();
    okno_.Przerysuj();
  };
  // With the full range of options and a model of bars or plane elements;
  // the display once a distance has been read.
  okno_.PopupMenuPokaz.OnPopup = [this, dalej = okno_.PopupMenuPokaz.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    Odleglosci.SetVisible(okno_.SpeedButtonMenu.Down() && (e_.LiczbaPretow() > 0 || e_.LiczbaPlaskich() > 0));
    // The underlay is brought to the mesh while it is shown.
    SprowadzCAD.SetVisible(Odleglosci.Visible() && e_.Widok.PokazCAD);
    PokazOdl.SetVisible(Odleglosci.Visible() &&
                        std::any_of(e_.Opisy.OdczytyRysunku.begin(), e_.Opisy.OdczytyRysunku.end(),
                                    [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytOdleglosci; }));
  };
}

void OdleglosciOkna::OdleglosciClick() {
  Sufler(e_, "Pokaż/Odległości");
  PokazOdl.SetChecked(true);
  e_.Rysunek.PokazOdl = true;
  okno_.Przerysuj();
  okno_.EdycjaGeometrii->RozpocznijWyborPunktow("Odczyt odległości - wybierz węzły", false,
                                                [this] { DodajOdczytOdleglosci(); });
  WezlyOdczytu();
  okno_.SpeedButtonZakoncz.SetVisible(true);
}

void OdleglosciOkna::WezlyOdczytu() {
  std::vector<std::uint8_t>& maska = e_.Edycja.WezelDoWyboru;
  maska.assign(std::max(e_.LiczbaWezlow(), 0), 0);
  auto dodaj = [&maska](std::int32_t w) {
    if (w >= 1 && static_cast<std::size_t>(w) <= maska.size()) maska[w - 1] = 1;
  };
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e_.ElementyPretowe.size()); ++n)
    if (PretWidoczny(e_, n)) {
      dodaj(e_.ElementyPretowe[n - 1].Wezel1);
      dodaj(e_.ElementyPretowe[n - 1].Wezel2);
    }
  for (std::size_t i = 0; i < e_.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& p = e_.ElementyPlaskie[i];
    if (p.Wezly[0] <= 0 || i >= e_.WidocznePlaskie.size() || !e_.WidocznePlaskie[i]) continue;
    for (std::int32_t w : p.Wezly) dodaj(w);
  }
}

void OdleglosciOkna::SprowadzCADClick() {
  Sufler(e_, "Sprowadź podkład CAD");
  okno_.EdycjaGeometrii->RozpocznijWyborPunktow("Odczyt odległości - wybierz węzły", false,
                                                [this] { SprowadzCADKlik(); });
  e_.Edycja.SprowadzaniePodkladu = true;
  // Every node may be the one the underlay is brought to.
  e_.Edycja.WezelDoWyboru.assign(std::max(e_.LiczbaWezlow(), 0), 1);
  okno_.SpeedButtonZakoncz.SetVisible(true);
  KomunikatEdytora(e_, KomunikatInformacja, "Najpierw wybierz punkt CAD", "następnie węzeł siatki");
  okno_.Przerysuj();
}

void OdleglosciOkna::SprowadzCADKlik() {
  auto& pw = e_.Edycja.PunktyWyboru;
  if (pw.size() < 2) return;
  // The underlay's point (number 0) and the node, in either order.
  const TPunktWyboru* cad = pw[0].Numer <= 0 ? &pw[0] : pw[1].Numer <= 0 ? &pw[1] : nullptr;
  const TPunktWyboru* wezel = pw[0].Numer > 0 ? &pw[0] : pw[1].Numer > 0 ? &pw[1] : nullptr;
  if (cad && wezel) PrzesunPodkladCAD(e_, {wezel->x - cad->x, wezel->y - cad->y, wezel->z - cad->z});
  pw.clear();
  okno_.Przerysuj();
}

void OdleglosciOkna::DodajOdczytOdleglosci() {
  auto& pw = e_.Edycja.PunktyWyboru;
  // Only nodes count: a free point of the plane is dropped.
  if (!pw.empty() && pw.back().Numer <= 0) pw.pop_back();
  if (pw.size() < 2) return;
  const std::int32_t a = pw[0].Numer, b = pw[1].Numer;
  pw.clear();
  if (a == b) return;
  TOdczytRysunku o{};
  o.Zarezerwowany0 = ZnacznikOdleglosci ? 1 : 0;
  o.Rodzaj = kOdczytOdleglosci;
  o.DrugiNumer = a;
  o.TrzeciNumer = b;
  e_.Opisy.OdczytyRysunku.push_back(o);
  ZnacznikOdleglosci = false;
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
