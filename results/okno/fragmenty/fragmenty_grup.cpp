// The fragments of the results window by construction axes and levels and
// by element groups: the dialog TFormWyborOsi forms them; here the history,
// the button, the stepper of a single group, the preview while ticking and
// the design layers over the new fragment.
#include <algorithm>

#include "common/rekordy_modelu.h"
#include "results/czytanie_zadania.h"
#include "results/design/drewno/drewno_tryb.h"
#include "results/design/stal/stal_klasyfikacja.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/wybor_osi.h"
#include "results/fragmenty.h"
#include "results/odswiezanie.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/okno/wymiarowanie/wymiarowanie_okna.h"
#include "results/widok.h"
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

namespace {

constexpr std::size_t kPanelFragmentuFragmentyGrup = 6;

std::size_t LiczbaGrup(const Wyniki& w) {
  std::int64_t n = 0;
  const PlikZadania p = w.Plik("GRP", sizeof(TNazwaGrupy));
  if (p.Istnieje()) (void)p.LiczbaRekordow(n);  // the count holds the whole records in every state
  return static_cast<std::size_t>(std::max<std::int64_t>(n, 0));
}

}  // namespace

void FragmentyOkna::OsieiPoziomyClick() {
  OsieiPoziomy.SetChecked(true);
  FragmentWgOsiIPoziomow();
}

void FragmentyOkna::GrupyElemClick() {
  GrupyElem.SetChecked(true);
  FragmentWgGrup();
}

void FragmentyOkna::FragmentWgOsiIPoziomow() { FragmentWgWyboru(RodzajFragmentu::OsieIPoziomy); }

void FragmentyOkna::FragmentWgGrup() { FragmentWgWyboru(RodzajFragmentu::Grupy); }

void FragmentyOkna::PokazKrokowiec(bool pokaz) {
  if (pokaz) Okno.UpDownPrz.SetTop(Okno.SpeedButtonFragment.Top());
  Okno.UpDownPrz.SetVisible(pokaz);
}

void FragmentyOkna::FragmentWgWyboru(RodzajFragmentu rodzaj) {
  Wyniki& w = w_;
  const bool grupy = rodzaj == RodzajFragmentu::Grupy;
  Okno.UstawDostepPrzyciskow(false);
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(rodzaj);
  // The fragment before the choice goes onto the history on "OK".
  const std::vector<std::uint8_t> przed = w.WidoczneWezly;
  bool ok = false, zostaw = true;
  std::vector<std::int32_t> wybrane;
  {
    TFormWyborOsi d(w, rodzaj, grupy ? TickiGrup : WybraneOsie, ZostawFrag.Checked());
    d.SetLeft(MiejsceDialogow(w_).X);
    d.SetTop(MiejsceDialogow(w_).Y);
    d.Podglad = [this](const std::vector<std::uint8_t>& wezly, const std::vector<std::int32_t>& g) {
      WezlyPodgladu = wezly;
      GrupyPodgladu = g;
      Okno.PaintBoxSzkicPaint();
    };
    d.OsZ = [this] { Okno.MenuWidoku->PionowaZ.Click(); };
    d.PrzypisanieZbrojenia = PrzypisanieZbrojenia;
    ElementyPrzypisania.clear();
    OpisGrupyPrzypisania.clear();
    ok = d.ShowModal() == ui::mrOk;
    if (ok && d.PrzypisanieZbrojenia) {
      ElementyPrzypisania = d.ElementyPrzypisania();
      OpisGrupyPrzypisania = d.OpisGrupy();
    }
    PrzypisanieZbrojenia = false;
    WezlyPodgladu.clear();
    GrupyPodgladu.clear();
    if (ok) {
      zostaw = d.Zostaw();
      wybrane = d.WybraneGrupy();
    }
    MiejsceDialogow(w_) = ui::TPoint{d.Left(), d.Top()};
  }
  if (ok) {
    (zostaw ? ZostawFrag : UsunFrag).SetChecked(true);
    std::vector<std::uint8_t> biezace = w.WidoczneWezly;
    w.WidoczneWezly = przed;
    ZapamietajFragment(w);
    w.WidoczneWezly = std::move(biezace);
    if (grupy) {
      WybraneGrupy.assign(LiczbaGrup(w), 0);
      for (std::int32_t g : wybrane)
        if (g >= 1 && static_cast<std::size_t>(g) <= WybraneGrupy.size()) WybraneGrupy[static_cast<std::size_t>(g - 1)] = 1;
    }
    OznaczFragment("Fragment");
    Odswiez();
  } else {
    w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::CalyModel);
  }
  if (grupy && w.Rysunek.StanFragmentu == static_cast<std::uint8_t>(RodzajFragmentu::Grupy)) {
    GrupaFragmentu = wybrane.empty() ? 0 : wybrane.back();
    const bool jedna = wybrane.size() == 1;
    PokazKrokowiec(jedna);
    Okno.SpeedButtonFragment.SetCaption(jedna ? std::to_string(wybrane.front()) + ".Grupa" : "Fragment");
  }
  Okno.PaintBoxSzkicPaint();
  if (ok) OdswiezWarstwyWymiarowania();
  if (grupy) {
    if (ok && PoWyborze) {
      // The pick defines a new steel-shell place.
      auto dalej = std::move(PoWyborze);
      PoWyborze = nullptr;
      dalej();
      Okno.UstawDostepPrzyciskow(true);
      return;
    }
    PoWyborze = nullptr;
    if (ok && w.Stal.TrybStalPow) {
      Okno.Wymiarowanie->WymiarujStalPow();
      return;
    }
  }
  Okno.UstawDostepPrzyciskow(true);
}

void FragmentyOkna::FragmentJednejGrupy() {
  WybraneGrupy.assign(LiczbaGrup(w_), 0);
  if (GrupaFragmentu >= 1 && static_cast<std::size_t>(GrupaFragmentu) <= WybraneGrupy.size())
    WybraneGrupy[static_cast<std::size_t>(GrupaFragmentu - 1)] = 1;
  FragmentWgWybranychGrup();
}

void FragmentyOkna::FragmentWgWybranychGrup() {
  Wyniki& w = w_;
  wyniki::FragmentWgGrup(w, WybraneGrupy);
  const auto ile = std::count(WybraneGrupy.begin(), WybraneGrupy.end(), std::uint8_t{1});
  if (ZostawFrag.Checked()) {
    for (std::size_t k = 0; k < WybraneGrupy.size(); ++k)
      if (WybraneGrupy[k] == 1) GrupaFragmentu = static_cast<std::int32_t>(k + 1);
    PokazKrokowiec(ile == 1 && !w.Warstwa.Rysy);
    Okno.SpeedButtonFragment.SetCaption(ile <= 1 ? std::to_string(GrupaFragmentu) + ".Grupa" : "Fragment");
  }
  OznaczFragment("");
  // The reinforcement map checked among the plate's four is shown again
  // over the new group.
  if (w.Warstwa.Zbrojenie && Okno.Powierzchnie && Okno.Powierzchnie->Zelbet) {
    const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
    const int kod = m.PlytaDX ? 1 : m.PlytaDY ? 2 : m.PlytaGX ? 3 : m.PlytaGY ? 4 : 0;
    if (kod != 0) Okno.Powierzchnie->Zelbet->WarstwaClick(kod);
  }
  Odswiez();
  OdswiezWarstwyWymiarowania();
}

void FragmentyOkna::NastepnaGrupaFragmentu() {
  const auto n = static_cast<std::int32_t>(LiczbaGrup(w_));
  if (n == 0) return;
  GrupaFragmentu = GrupaFragmentu >= n ? 1 : GrupaFragmentu + 1;
  FragmentJednejGrupy();
}

void FragmentyOkna::OdswiezWarstwyWymiarowania() {
  Wyniki& w = w_;
  // Each layer takes the largest value of its new results as its maximum.
  const bool stal = w.Stal.TrybStali && w.Warstwa.KlasyStali, drewno = w.Drewno.TrybDrewna && w.Warstwa.Drewno;
  if (stal) KlasyfikujPrzekroje(w);
  if (drewno) (void)SprawdzPrzekrojDrewniany(w);  // its message is shown
  if (!stal && !drewno) return;
  WyznaczMaksimaWynikow(w);
  Okno.PaintBoxSzkicPaint();
}

bool FragmentyOkna::WymiarujFragmentPonownie() {
  Wyniki& w = w_;
  TWarstwaWynikow& t = w.Warstwa;
  if (t.Zbrojenie || (!t.KlasyStali && !t.Drewno)) return false;
  t.KlasyStali = t.Drewno = t.Zbrojenie = false;
  Okno.PanelWymLegenda.SetVisible(false);
  w.Stal.WartosciWyswietlane.clear();
  w.Stal.PretWymiarowany.clear();
  w.Wymiarowanie.WykorzystanieMiejsc.clear();
  Okno.PaintBoxSzkicPaint();
  Okno.WymiarujWybrane();
  return true;
}

void FragmentyOkna::WszystkiePretyWarstw() {
  Wyniki& w = w_;
  if (!w.Warstwa.KlasyStali && !w.Warstwa.Drewno) return;
  TMenuStali& s = w.Stal.Menu;
  TPokazDrewna& d = w.Drewno.Pokaz;
  s.TylkoScisSt = s.TylkoRozSt = false;
  s.AllPretySt = true;
  d.TylkoScisDr = d.TylkoRozDr = false;
  d.AllPretyDr = true;
  Okno.MenuWym.AllPretySt.SetChecked(true);
  Okno.MenuWym.AllPretyDr.SetChecked(true);
}

// The elements of the ticked groups (in the order of the list) or on the
// ticked planes, drawn over the picture in the highlight colour.
void FragmentyOkna::RysujPodglad(ui::Canvas& c) {
  const Wyniki& w = w_;
  if (GrupyPodgladu.empty() && WezlyPodgladu.empty()) return;
  const auto& P = w.Rysunek.PunktyEkranu;
  auto punkt = [&P](std::int32_t n) { return n >= 1 && static_cast<std::size_t>(n) <= P.size(); };
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 2;
  c.Pen.Color = static_cast<ui::Color>(w.KoloryRysunku[KolorCzerwony]);
  c.Brush.Style = ui::bsClear;
  auto linia = [&](std::int32_t a, std::int32_t b) {
    c.MoveTo(P[static_cast<std::size_t>(a - 1)].X, P[static_cast<std::size_t>(a - 1)].Y);
    c.LineTo(P[static_cast<std::size_t>(b - 1)].X, P[static_cast<std::size_t>(b - 1)].Y);
  };
  auto wezly = [](const TElementPlaski& e) {
    std::vector<std::int32_t> r;
    for (std::int32_t n : e.Wezly)
      if (n > 0) r.push_back(n);
    return r;
  };
  for (std::int32_t g : GrupyPodgladu) {
    for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
      const TPret& p = w.ElementyPretowe[i];
      if (p.Grupa != g || !PretWidoczny(w, static_cast<std::int32_t>(i + 1)) || !punkt(p.Wezel1) || !punkt(p.Wezel2))
        continue;
      linia(p.Wezel1, p.Wezel2);
    }
    for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& e = w.ElementyPlaskie[i];
      if (e.Grupa != g || !ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
      const std::vector<std::int32_t> n = wezly(e);
      if (n.size() < 2 || !std::all_of(n.begin(), n.end(), punkt)) continue;
      for (std::size_t k = 0; k < n.size(); ++k) linia(n[k], n[(k + 1) % n.size()]);
    }
  }
  auto zaznaczony = [this](std::int32_t n) {
    return n >= 1 && static_cast<std::size_t>(n) <= WezlyPodgladu.size() && WezlyPodgladu[static_cast<std::size_t>(n - 1)];
  };
  if (WezlyPodgladu.empty()) return;
  for (const TPret& p : w.ElementyPretowe)
    if (zaznaczony(p.Wezel1) && zaznaczony(p.Wezel2) && punkt(p.Wezel1) && punkt(p.Wezel2)) linia(p.Wezel1, p.Wezel2);
  for (const TElementPlaski& e : w.ElementyPlaskie) {
    const std::vector<std::int32_t> n = wezly(e);
    if (n.size() < 2 || !std::all_of(n.begin(), n.end(), [&](std::int32_t k) { return zaznaczony(k) && punkt(k); }))
      continue;
    for (std::size_t k = 0; k + 1 < n.size(); ++k) linia(n[k], n[k + 1]);
  }
}

}  // namespace qd6::wyniki
