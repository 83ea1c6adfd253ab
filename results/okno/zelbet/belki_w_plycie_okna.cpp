// Beams in plates designed as RC places in the results window: "Belki w
// płycie" of the design menu and "Zbrojenie belki (pręta)" of the plate's
// reinforcement view, the pick of the beam's axis along element edges of
// its strip, the new place built from it and handed to its data dialog
// (whose OK stores and designs it), a stored place read and designed
// again, the "Opcje" of a designed beam and "Powrót do płyty".
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/belki_w_plycie.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/okno/zelbet/dane_belki_plyty.h"
#include "results/okno/zelbet/dane_miejsca_plyty.h"
#include "results/okno/zelbet/dialog_belek_plyty.h"
#include "results/okno/zelbet/dialog_wlasne_preta.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/listy/otwieracze.h"
#include "results/przebiegi.h"
#include "results/rysunki/szkic_zelbetu.h"
#include "results/projekt_miejsca.h"
#include "results/wybor_luku.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

std::size_t U(std::int32_t n) { return static_cast<std::size_t>(n); }

PlikiMiejsc MiejscaZadania(const Wyniki& w) {
  std::string s = w.Sciezka("ZBB");
  s.resize(s.size() - 4);
  return PlikiMiejsc(s);
}

// The .ZBO design set of element e's place (1-based), zeros without one.
TZbrojenieObszaru ZestawElementu(const Wyniki& w, std::int32_t e) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru z{};
  if (e < 1 || U(e) > s.ZbrojenieWPunktach.size()) return s.AktualneDaneZelb;
  const std::int32_t n = s.ZbrojenieWPunktach[U(e - 1)].Miejsce;
  std::vector<TZbrojenieObszaru> zbo;
  if (n < 1 || !CzytajPlik(w, w.Plik("ZBO", sizeof(TZbrojenieObszaru)), zbo) || U(n) > zbo.size()) return z;
  return zbo[U(n - 1)];
}

// The shown plane element under screen point (x, y), 0 none.
std::int32_t ElementPrzyPunkcie(const Wyniki& w, int x, int y) {
  const auto& E = w.Rysunek.PunktyEkranu;
  for (std::int32_t e = 1; e <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++e) {
    if (!ElementPlaskiWidoczny(w, e)) continue;
    std::vector<ui::TPoint> p;
    for (std::int32_t n : w.ElementyPlaskie[U(e - 1)].Wezly)
      if (n >= 1 && U(n) <= E.size()) p.push_back(E[U(n - 1)]);
    if (p.size() < 3) continue;
    bool wewnatrz = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
      if ((p[i].Y > y) != (p[j].Y > y) &&
          x < static_cast<double>(p[j].X - p[i].X) * (y - p[i].Y) / (p[j].Y - p[i].Y) + p[i].X)
        wewnatrz = !wewnatrz;
    if (wewnatrz) return e;
  }
  return 0;
}

}  // namespace

void MiejscaZelbetuOkna::PolaczBelkiWPlycie() {
  // "Opcje" of a designed beam of a plate: the place's menu.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (Okno.MenuWym.OpcjeBelki && Okno.MenuWym.Wybor == WyborWymiarowania::Brak) {
      Okno.PunktMenu = Okno.Mysz();
      PokazUsuwanieWlasnych();
      Okno.MenuWym.PopupMenuZbrPr.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
      return;
    }
    if (zakoncz) zakoncz(c);
  };
  Okno.MenuWym.ZbrojenieBelki.OnClick = [this](ui::Component*) { WybierzOsBelki(); };
  struct Usuwanie {
    ui::MenuItem* Pozycja;
    int Rodzaj;
    const char* Pytanie;
  };
  for (const Usuwanie& u : {Usuwanie{&Okno.MenuWym.UsunZadAll, 0, "Usunąć całe zadane zbrojenie?"},
                            Usuwanie{&Okno.MenuWym.GorneZad, 1, "Usunąć górne zadane zbrojenie?"},
                            Usuwanie{&Okno.MenuWym.DolneZad, 2, "Usunąć dolne zadane zbrojenie?"},
                            Usuwanie{&Okno.MenuWym.StrzemZad, 3, "Usunąć zadane strzemiona?"}})
    u.Pozycja->OnClick = [this, u](ui::Component*) {
      if (Komunikat(w_, "PYTANIE", u.Pytanie, "", "Tak", "Nie")) UsunZbrojenieZadane(u.Rodzaj);
    };
  Okno.MenuWym.OdczytDanych.OnClick = [this](ui::Component*) { PokazMiejscaBelek(); };
  Okno.MenuWym.WlasneGorne.OnClick = [this](ui::Component*) { WlasneZbrojenieBelki(1); };
  Okno.MenuWym.WlasneDolne.OnClick = [this](ui::Component*) { WlasneZbrojenieBelki(2); };
  Okno.MenuWym.WlasneStr.OnClick = [this](ui::Component*) { WlasneZbrojenieBelki(3); };
}

// "Pokaż miejsca": the current place read and designed, else one picked
// by a click on its strip.
void MiejscaZelbetuOkna::PokazMiejscaBelek() {
  Wyniki& w = w_;
  if (Okno.MenuWym.MiejsceBelki > 0) {
    (void)CzytajDaneMiejscaBelki(Okno.MenuWym.MiejsceBelki);
    return;
  }
  std::vector<TOdcinekBelki> zbd;
  if (!CzytajPlik(w, w.Plik("ZBD", sizeof(TOdcinekBelki)), zbd)) return;
  w.ProjektMiejscaPreta.Odcinki = zbd;
  // The places are drawn while one of them is picked.
  w.ProjektMiejscaPreta.Pokazane = true;
  Okno.ZacznijWyborWymiarowania(WyborWymiarowania::NumerMiejsca, "Wybierz numer miejsca");
  Okno.PokazWyborOknem();
}

void MiejscaZelbetuOkna::DlaBelkiClick() {
  Wyniki& w = w_;
  const PlikiMiejsc p = MiejscaZadania(w);
  if (!MiejscaWObecnymFormacie(p)) UsunMiejscaZbrojenia(1, false);
  Okno.PanelLegenda.SetVisible(false);
  Okno.MenuWym.DlaBelki = true;
  if (Okno.Powierzchnie && Okno.Powierzchnie->Zelbet) {
    Okno.Powierzchnie->Zelbet->PanelZestaw.SetVisible(false);
    if (ui::MenuItem* d = Okno.Powierzchnie->Zelbet->Pozycja("DlaBelki")) d->SetChecked(true);
  }
  Okno.MenuWym.PowrotDoPlyty.SetVisible(true);
  std::vector<TOdcinekBelki> zbd;
  if (!p.ZBD.Istnieje()) {
    WybierzOsBelki();
    return;
  }
  if (!CzytajPlik(w, p.ZBD, zbd)) return;
  // The places whose lines lie in the elements of the current design set;
  // c the set's elements, n two per line in them.
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  auto wZestawie = [&](std::int32_t e) {
    return e >= 1 && U(e) <= s.ZbrojenieWPunktach.size() && s.ZbrojenieWPunktach[U(e - 1)].Miejsce == s.NrMiejsca;
  };
  std::int32_t c = 0, n = 0;
  for (std::int32_t e = 1; e <= static_cast<std::int32_t>(s.ZbrojenieWPunktach.size()); ++e) c += wZestawie(e);
  std::vector<std::int32_t> miejsca;
  for (const TOdcinekBelki& l : zbd)
    if (l.Element1 > 0 && l.Element2 > 0 && wZestawie(l.Element1) && wZestawie(l.Element2)) {
      n += 2;
      if (std::find(miejsca.begin(), miejsca.end(), l.Miejsce) == miejsca.end()) miejsca.push_back(l.Miejsce);
    }
  if (miejsca.empty()) {
    WybierzOsBelki();
    return;
  }
  Okno.PunktMenu = Okno.Mysz();
  Okno.MenuWym.MiejsceBelki = 0;
  if (miejsca.size() == 1) {
    // Elements of the set beside the beam offer a new place too.
    if (c - n < 5) {
      Okno.MenuWym.MiejsceBelki = miejsca.front();
      PokazMiejscaBelek();
      return;
    }
  } else if (c == n) {
    PokazMiejscaBelek();
    return;
  }
  Okno.MenuWym.PopupMenuBelkaPl.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void MiejscaZelbetuOkna::TrybWymiarowaniaBelek() {
  Wyniki& w = w_;
  const PlikiMiejsc p = MiejscaZadania(w);
  if (!MiejscaWObecnymFormacie(p)) UsunMiejscaZbrojenia(1, false);
  if (!p.ZBB.Istnieje() || !p.ZBD.Istnieje()) return;
  std::vector<TOdcinekBelki> zbd;
  if (!CzytajPlik(w, p.ZBD, zbd) || zbd.empty()) return;
  Okno.MenuWym.PowrotDoPlyty.SetVisible(false);
  w.ZelbetPlyt.NrMiejsca = zbd.front().ZestawDanych;
  std::int32_t licznik = zbd.front().Miejsce;
  for (const TOdcinekBelki& l : zbd)
    if (l.Miejsce != licznik) ++licznik;
  // One place is designed at once; of several one is picked.
  Okno.MenuWym.MiejsceBelki = licznik == 1 ? 1 : 0;
  PokazMiejscaBelek();
}

void MiejscaZelbetuOkna::WybierzOsBelki() {
  Wyniki& w = w_;
  if (!w.ZelbetPlyt.MaterialBetonEN) {
    Komunikat(w, "UWAGA", "Belki wymiaruje tylko dla betonów wg PN-EN");
    return;
  }
  // The axis is picked on the whole drawing.
  if (w.Rysunek.Powiekszenie > 1) Okno.MenuWidoku->PowiekszenieJedenDoJeden();
  // Only the nodes of the shown elements may be picked.
  std::vector<std::uint8_t> wezly(w.WspolrzedneWezlow.size(), 0);
  for (std::int32_t e = 1; e <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++e) {
    if (!ElementPlaskiWidoczny(w, e)) continue;
    for (std::int32_t n : w.ElementyPlaskie[U(e - 1)].Wezly)
      if (n >= 1 && U(n) <= wezly.size()) wezly[U(n - 1)] = 1;
  }
  // The stored places are drawn while the axis is picked, so that a new
  // one is not laid over them unawares.
  std::vector<TOdcinekBelki> zbd;
  const PlikZadania plikZbd = w.Plik("ZBD", sizeof(TOdcinekBelki));
  if (plikZbd.Istnieje() && CzytajPlik(w, plikZbd, zbd) && !zbd.empty()) {
    w.ProjektMiejscaPreta.Odcinki = std::move(zbd);
    w.ProjektMiejscaPreta.Pokazane = true;
  }
  Okno.ZacznijWyborWymiarowania(WyborWymiarowania::OsBelki, "Wybierz oś belki");
  Okno.MenuWym.WezlyMiejsca.clear();
  w.Rysunek.Metoda = MetodaWyboru::Odcinek;
  w.Rysunek.IkonyWezlow = std::move(wezly);
  PokazWyborOdcinkiem();
  // The bars of a polar layout run along arcs about its pole: the axis is
  // picked by an arc through three nodes instead.
  if (w.ZelbetPlyt.AktualneDaneZelb.Biegunowe != 0) {
    w.Rysunek.Metoda = MetodaWyboru::TrzyWezly;
    Okno.OdcinekWybor.SetChecked(false);
    Okno.OdcinekWybor.SetVisible(false);
    Okno.LukWybor.SetCaption("Ł&ukiem");
    Okno.LukWybor.SetVisible(true);
    Okno.LukWybor.SetChecked(true);
    Okno.PaintBoxSzkicPaint();
  }
}

bool MiejscaZelbetuOkna::MyszOsiBelki(ui::MouseButton b, int x, int y) {
  if (b != ui::mbLeft) return true;
  Wyniki& w = w_;
  MenuWymiarowania& m = Okno.MenuWym;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0 || U(n) > w.Rysunek.IkonyWezlow.size() || w.Rysunek.IkonyWezlow[U(n - 1)] == 0) return true;
  m.WezlyMiejsca.push_back(n);
  const bool luk = Okno.LukWybor.Visible() && Okno.LukWybor.Checked();
  if (m.WezlyMiejsca.size() < (luk ? 3u : 2u)) {
    Okno.PaintBoxSzkicPaint();
    return true;
  }
  auto doWyboru = [&w](std::int32_t k) {
    return k >= 1 && U(k) <= w.Rysunek.IkonyWezlow.size() && w.Rysunek.IkonyWezlow[U(k - 1)] != 0;
  };
  std::vector<std::int32_t> zbior;
  if (luk) {
    // The axis: the pickable nodes on the arc through the three, from the
    // first.
    const auto& X = w.WspolrzedneWezlow;
    const std::vector<std::int32_t> trzy = std::exchange(m.WezlyMiejsca, {});
    for (std::int32_t k : WezlyNaLuku(w, X[U(trzy[0] - 1)], X[U(trzy[1] - 1)], X[U(trzy[2] - 1)], OdchylkaWyboru(w)))
      if (doWyboru(k)) zbior.push_back(k);
  } else {
    const auto& E = w.Rysunek.PunktyEkranu;
    const ui::TPoint a = E[U(m.WezlyMiejsca[0] - 1)], c = E[U(m.WezlyMiejsca[1] - 1)];
    m.WezlyMiejsca.clear();
    // The axis: the pickable nodes on the segment, from its first end.
    for (std::int32_t k : WezlyNaOdcinku(w, a, c, TolerancjaKlikniecia()))
      if (doWyboru(k)) zbior.push_back(k);
  }
  if (zbior.size() < 2) {
    Okno.PaintBoxSzkicPaint();
    return true;
  }
  w.ProjektMiejscaPreta.Pokazane = false;
  (void)UtworzMiejsceBelki(zbior);
  Okno.PaintBoxSzkicPaint();
  return true;
}

bool MiejscaZelbetuOkna::UtworzMiejsceBelki(std::vector<std::int32_t> zbior) {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  w.Rysunek.KomunikatRysunku.clear();
  if (s.ZbrojenieWPunktach.empty() && !CzytajPlik(w, w.Plik("ZBP", sizeof(TZbrojeniePlyty)), s.ZbrojenieWPunktach))
    return false;
  // The beam of the first axis edge among the shown elements, and its set.
  TNoweMiejsceBelki m;
  std::int32_t pierwszy = 0;
  for (std::int32_t e = 1; e <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++e) {
    if (!ElementPlaskiWidoczny(w, e)) continue;
    const auto& W = w.ElementyPlaskie[U(e - 1)].Wezly;
    std::vector<std::int32_t> n;
    for (std::int32_t k : W)
      if (k > 0) n.push_back(k);
    bool krawedz = false;
    for (std::size_t i = 0; i < n.size() && !krawedz; ++i) {
      const std::int32_t p = n[i], q = n[(i + 1) % n.size()];
      krawedz = (p == zbior[0] && q == zbior[1]) || (p == zbior[1] && q == zbior[0]);
    }
    if (!krawedz) continue;
    m.NumerBelki = w.ElementyPlaskie[U(e - 1)].BelkaWPlycie;
    m.SzerokoscBelki = w.ElementyPlaskie[U(e - 1)].SzerokoscBelki;
    pierwszy = e;
    if (m.NumerBelki > 0) break;
  }
  const Punkt3& A = w.WspolrzedneWezlow[U(zbior[0] - 1)];
  const Punkt3& B = w.WspolrzedneWezlow[U(zbior[1] - 1)];
  const bool x = std::fabs(std::atan2(B[1] - A[1], B[0] - A[0])) < 0.15;
  RekordNowejBelki(ZestawElementu(w, pierwszy), x, m.NumerBelki, m.Rekord);
  TZbrojenieBelki& r = m.Rekord;
  r.FykDol = FykStaliEN(r.StalDolna);
  r.FykGora = FykStaliEN(r.StalGorna);
  r.FykStrzemion = FykStaliEN(r.StalStrzemion);
  if (!UtworzOdcinkiBelki(w, zbior, m)) {
    Okno.PaintBoxSzkicPaint();
    return false;
  }
  // The picked axis stands on the plate as the beam's solid while its
  // flange and data are asked; it goes with the answer.
  StanProjektuMiejsca& os = w.ProjektMiejscaPreta;
  os.OsBelkiWybrana = true;
  os.OdcinkiOsiBelki = m.Odcinki;
  auto bezOsi = [&os] {
    os.OsBelkiWybrana = false;
    os.OdcinkiOsiBelki.clear();
  };
  Okno.PaintBoxSzkicPaint();
  if (m.PolkaInna) {
    // The strip passes plate parts of different thicknesses: the user
    // chooses the flange's; "Anuluj" drops the new place.
    auto f = std::make_unique<TFormGrPolki>(w, m.Grubosci, r.GruboscPolki);
    f->SetLeft(w.Sufler.PolozenieDialogu.X);
    f->SetTop(w.Sufler.PolozenieDialogu.Y);
    const int wynik = f->ShowModal();
    w.Sufler.PolozenieDialogu = {f->Left(), f->Top()};
    if (wynik != ui::mrOk) {
      m.Odcinki.clear();
      bezOsi();
      Okno.PaintBoxSzkicPaint();
      return false;
    }
  }
  if (!SprawdzOpisBelki(w, r, m.NumerBelki, zbior)) {
    bezOsi();
    Okno.PaintBoxSzkicPaint();
    return false;
  }
  // The length in plan along the segments: the sections stand at their
  // running lengths, and an axis picked along an arc is longer than its
  // chord.
  r.Dlugosc = 0;
  for (const TOdcinekBelki& l : m.Odcinki) {
    const Punkt3& P = w.WspolrzedneWezlow[U(l.WezelPoczatkowy - 1)];
    const Punkt3& Q = w.WspolrzedneWezlow[U(l.WezelKoncowy - 1)];
    r.Dlugosc += std::hypot(Q[0] - P[0], Q[1] - P[1]);
  }
  if (r.H / 100 > r.Dlugosc) {
    Komunikat(w, "UWAGA", "Za krótka belka", "Minimum: " + FormatujWartosc(w.Liczby, 0, 4, 4, r.H / 100) + " m");
    bezOsi();
    Okno.PaintBoxSzkicPaint();
    return false;
  }
  WytrzymalosciMiejsca(r);
  s.NumerBelki = m.NumerBelki;
  s.SzerokoscBelki = m.SzerokoscBelki;
  // The pick ends; the data dialog stores and designs the place.
  Okno.MenuWym.Wybor = WyborWymiarowania::Brak;
  w.Rysunek.WyborWToku = false;
  w.Rysunek.Metoda = MetodaWyboru::Brak;
  w.Rysunek.IkonyWezlow.clear();
  Okno.PokazMenuWyboru(false);
  Okno.SpeedButtonZakoncz.SetVisible(false);
  std::vector<TOdcinekBelki> odcinki = m.Odcinki;
  for (TOdcinekBelki& l : odcinki) l.Miejsce = m.Numer;
  const bool dane = DaneBelkiPlyty(r, m.Numer, odcinki, true);
  bezOsi();
  if (!dane) {
    Okno.UstawDostepPrzyciskow(true);
    bezOsi();
    Okno.PaintBoxSzkicPaint();
    return false;
  }
  return true;
}

bool MiejscaZelbetuOkna::DaneBelkiPlyty(TZbrojenieBelki& r, std::int32_t numer, const std::vector<TOdcinekBelki>& odcinki,
                                 bool nowe) {
  Wyniki& w = w_;
  TFormDaneZelbB_EN d(w, r, numer, nowe ? odcinki : std::vector<TOdcinekBelki>{});
  d.ZestawPlyty = odcinki.empty() ? 0 : odcinki.front().ZestawDanych;
  // The design may carry more bars to the supports: the place is stored
  // again as it was designed.
  d.Projektuj = [&w, &r, &odcinki, numer] {
    const std::uint8_t kod = ObliczMiejsceBelki(w, r, odcinki);
    const PlikZadania zbb = w.Plik("ZBB", sizeof(TZbrojenieBelki));
    if (kod == 0 && !ZapisUdany(w, zbb, zbb.Zapisz(numer - 1, r))) return std::uint8_t{9};
    return kod;
  };
  d.SetLeft(w.Sufler.PolozenieDialogu.X);
  d.SetTop(w.Sufler.PolozenieDialogu.Y);
  const int wynik = d.ShowModal();
  w.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
  if (wynik != ui::mrOk) return false;
  PokazMiejsceBelki(numer, odcinki);
  return true;
}

void MiejscaZelbetuOkna::PokazMiejsceBelki(std::int32_t numer, const std::vector<TOdcinekBelki>& odcinki) {
  StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
  st.Miejsce = numer;
  st.Odcinki = odcinki;
  st.Prety.clear();
  st.Szkic.TrybSzkicuElementu = true;
  Okno.MenuWym.MiejsceBelki = numer;
  // The designed beam's options behind "Zakończ", now "Opcje".
  Okno.MenuWym.OpcjeBelki = true;
  Okno.SpeedButtonZakoncz.SetCaption("Opcje");
  Okno.SpeedButtonZakoncz.SetVisible(true);
  Okno.UstawDostepPrzyciskow(false);
  Okno.PaintBoxSzkicPaint();
}

bool MiejscaZelbetuOkna::CzytajDaneMiejscaBelki(std::int32_t numer) {
  Wyniki& w = w_;
  const PlikiMiejsc p = MiejscaZadania(w);
  std::vector<TZbrojenieBelki> zbb;
  std::vector<TOdcinekBelki> zbd, odcinki;
  if (!CzytajPlik(w, p.ZBB, zbb) || !CzytajPlik(w, p.ZBD, zbd)) return false;
  if (numer < 1 || U(numer) > zbb.size()) return false;
  for (const TOdcinekBelki& l : zbd)
    if (l.Miejsce == numer) odcinki.push_back(l);
  if (odcinki.empty()) return false;
  TZbrojenieBelki r = zbb[U(numer - 1)];
  WytrzymalosciMiejsca(r);
  w.ZelbetPlyt.NumerBelki = r.NumerOpisu;
  // A design that stops opens the place's data.
  if (ObliczMiejsceBelki(w, r, odcinki) != 0) return DaneBelkiPlyty(r, numer, odcinki, false);
  PokazMiejsceBelki(numer, odcinki);
  return true;
}

bool MiejscaZelbetuOkna::MyszMiejscaBelki(ui::MouseButton b, int x, int y) {
  if (b != ui::mbLeft) return true;
  Wyniki& w = w_;
  const std::int32_t e = ElementPrzyPunkcie(w, x, y);
  if (e == 0) return true;
  std::vector<TOdcinekBelki> zbd;
  if (!CzytajPlik(w, w.Plik("ZBD", sizeof(TOdcinekBelki)), zbd)) return true;
  const auto l = std::find_if(zbd.begin(), zbd.end(), [e](const TOdcinekBelki& o) {
    return o.Miejsce > 0 && (o.Element1 == e || o.Element2 == e);
  });
  if (l == zbd.end()) return true;
  w.ProjektMiejscaPreta.Pokazane = false;
  Okno.MenuWym.Wybor = WyborWymiarowania::Brak;
  w.Rysunek.WyborWToku = false;
  w.Rysunek.Metoda = MetodaWyboru::Brak;
  w.Rysunek.KomunikatRysunku.clear();
  Okno.PokazMenuWyboru(false);
  Okno.MenuWym.MiejsceBelki = l->Miejsce;
  (void)CzytajDaneMiejscaBelki(l->Miejsce);
  return true;
}

void MiejscaZelbetuOkna::ZwrocZbrojenieBelkiDoPlyty() {
  Wyniki& w = w_;
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  // The own bars changed on the beam go back to the plate's strip.
  std::vector<TZbrojenieBelki> zbb;
  if (st.Miejsce > 0 && (st.ZmianaDolnych || st.ZmianaGornych) &&
      CzytajPlik(w, w.Plik("ZBB", sizeof(TZbrojenieBelki)), zbb) && U(st.Miejsce) <= zbb.size())
    (void)ZbrojenieBelkiDoPlyty(w, zbb[U(st.Miejsce - 1)], st.Odcinki, st.ZmianaDolnych, st.ZmianaGornych);  // its message is shown
  st.ZmianaDolnych = st.ZmianaGornych = false;
  // The beam's data dialog changed the plate's set (its concrete, steels,
  // bars, covers): the set is stored and the plate designed with it.
  TStanZelbetuPlyt& z = w.ZelbetPlyt;
  if (!z.DaneObszaruZmienione) return;
  z.DaneObszaruZmienione = false;
  if (!ZapiszZestaw(w, std::max(1, z.NrMiejsca), z.AktualneDaneZelb)) return;
  Komunikat(w, "INFORMACJA", "W płycie zostanie obliczone", "nowe zbrojenie niezbędne");
  ZbrojPlyte(w);
}

// "Powrót do płyty" of a plate: the beam design ends and the plate's
// reinforcement view comes back, or the design choice without its panel.
void MiejscaZelbetuOkna::PowrotDoPlytyClick() {
  ZakonczBelkiWPlycie();
  if (!Okno.PanelWymiar.Visible()) {
    Okno.SpeedButtonWymiar.Click();
    return;
  }
  Okno.UstawDostepPrzyciskow(true);
  Okno.PaintBoxSzkicPaint();
}

void MiejscaZelbetuOkna::ZakonczBelkiWPlycie() {
  StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
  st.Odcinki.clear();
  Okno.MenuWym.OpcjeBelki = false;
  Okno.MenuWym.DlaBelki = false;
  Okno.SpeedButtonZakoncz.SetCaption("Zakończ");
  Okno.SpeedButtonZakoncz.SetVisible(false);
}

void MiejscaZelbetuOkna::PokazUsuwanieWlasnych() {
  const std::vector<TOdcinekBelki>& o = w_.ProjektMiejscaPreta.Odcinki;
  const bool gorne = SaWlasneNaOdcinkach(o, &TOdcinekBelki::WlasneGorne),
             dolne = SaWlasneNaOdcinkach(o, &TOdcinekBelki::WlasneDolne),
             strzemiona = SaWlasneNaOdcinkach(o, &TOdcinekBelki::WlasneStrzemiona);
  Okno.MenuWym.GorneZad.SetVisible(gorne);
  Okno.MenuWym.DolneZad.SetVisible(dolne);
  Okno.MenuWym.StrzemZad.SetVisible(strzemiona);
  Okno.MenuWym.UsunZadAll.SetVisible(gorne || dolne || strzemiona);
  Okno.MenuWym.UsunWlasneBelki.SetVisible(gorne || dolne || strzemiona);
  Okno.MenuWym.WlasneBelki.SetVisible(true);
}

namespace {

// Own reinforcement of kind `rodzaj` (1 top, 2 bottom bars, 3 stirrups)
// given to the segments marked; own bottom bars also reach the supports.
void WlasneOdcinkow(StanProjektuMiejsca& st, TZbrojenieBelki& r, const std::vector<std::uint8_t>& odcinki, int rodzaj,
                    int a) {
  for (std::size_t i = 0; i < st.Odcinki.size() && i < odcinki.size(); ++i) {
    if (!odcinki[i]) continue;
    TOdcinekBelki& l = st.Odcinki[i];
    if (rodzaj == 1) l.WlasneGorne = a;
    if (rodzaj == 2) l.WlasneDolne = a;
    if (rodzaj == 3) l.WlasneStrzemiona = a;
  }
  if (rodzaj == 1) st.ZmianaGornych = true;
  if (rodzaj == 2) {
    st.ZmianaDolnych = true;
    r.DoPodpory = static_cast<std::uint8_t>(std::clamp<int>(std::max<int>(r.DoPodpory, a), 0, 255));
  }
}

}  // namespace

void MiejscaZelbetuOkna::WlasneZbrojenieBelki(int rodzaj) {
  Wyniki& w = w_;
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  // The dialog starts from the most bars of that face over the sections and
  // the segments' own ones (2 when none), or the densest stirrups.
  int wartosc = 0;
  if (rodzaj == 3) {
    double s = 10000;
    for (const TPrzekrojMiejsca& p : st.Przekroje)
      if (p.Rozstaw != 0) s = std::min<double>(s, std::abs(p.Rozstaw));
    for (const TOdcinekBelki& l : st.Odcinki)
      if (l.WlasneStrzemiona > 0) s = std::min<double>(s, l.WlasneStrzemiona);
    wartosc = static_cast<int>(std::lround(s));
  } else {
    for (const TPrzekrojMiejsca& p : st.Przekroje) wartosc = std::max(wartosc, rodzaj == 1 ? p.nGora : p.nDol);
    for (const TOdcinekBelki& l : st.Odcinki) wartosc = std::max(wartosc, rodzaj == 1 ? l.WlasneGorne : l.WlasneDolne);
    if (wartosc == 0) wartosc = 2;
  }
  TFormWlasnePreta d(w, rodzaj, wartosc);
  if (PokazWMiejscu(w, d) != ui::mrOk) return;
  const int a = d.Wartosc();
  if (!d.NaCalejDlugosci()) {
    // The sections that get it are picked by a window over the sketch;
    // "Zakończ" gives it to their segments.
    Okno.MenuWym.RodzajWlasnego = rodzaj;
    Okno.MenuWym.WartoscWlasnego = a;
    Okno.ZacznijWyborWymiarowania(WyborWymiarowania::WlasneZbrojenie, "Wybór oknem");
    Okno.PokazWyborOknem();
    Okno.SpeedButtonZakoncz.SetCaption("Zakończ");
    return;
  }
  const std::vector<std::uint8_t> wszystkie(st.Odcinki.size(), 1);
  ZmienOdcinkiBelki([&st, &wszystkie, rodzaj, a](TZbrojenieBelki& r) { WlasneOdcinkow(st, r, wszystkie, rodzaj, a); });
}

bool MiejscaZelbetuOkna::MyszWlasnegoZbrojenia(bool wDol, ui::MouseButton b, int x, int y) {
  if (b != ui::mbLeft) return true;
  const std::optional<ui::TRect> o = Okno.Wymiarowanie->OknoWymiarowania(wDol, x, y);
  if (!o) return true;
  const Wyniki& w = w_;
  const StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  const StanSzkicuZelbetu& sz = st.Szkic;
  // A column has no sections to give own bars to; on a beam the window's
  // edges are turned into abscissae, widened by the pick tolerance, and
  // every section between them is picked.
  if (MiejsceSlupa(st.Rekord) || sz.SkalaSzkicu <= 0) return true;
  const double tol = OdchylkaWyboru(w);
  const double od = (o->Left - sz.GeometriaSzkicu.LewyX) / sz.SkalaSzkicu - tol;
  const double doX = (o->Right - sz.GeometriaSzkicu.LewyX) / sz.SkalaSzkicu + tol;
  std::vector<double>& wybrane = w_.ProjektMiejscaPreta.Szkic.PrzekrojeWlasnego;
  for (const TPrzekrojMiejsca& s : st.Przekroje) {
    if (s.x < od || s.x > doX) continue;
    if (std::find(wybrane.begin(), wybrane.end(), s.x) == wybrane.end()) wybrane.push_back(s.x);
  }
  Okno.PaintBoxSzkicPaint();
  return true;
}

void MiejscaZelbetuOkna::WyborNaSzkicuBelki() {
  StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
  const int rodzaj = Okno.MenuWym.RodzajWlasnego, a = Okno.MenuWym.WartoscWlasnego;
  const std::vector<double> wybrane = std::exchange(st.Szkic.PrzekrojeWlasnego, {});
  Okno.MenuWym.RodzajWlasnego = 0;
  // The segments the picked sections lie on: their two plate elements.
  std::vector<std::uint8_t> odcinek(st.Odcinki.size(), 0);
  for (const TPrzekrojMiejsca& s : st.Przekroje) {
    if (std::find(wybrane.begin(), wybrane.end(), s.x) == wybrane.end()) continue;
    for (std::size_t i = 0; i < st.Odcinki.size(); ++i) {
      const TOdcinekBelki& l = st.Odcinki[i];
      if ((l.Element1 == s.Element1 && l.Element2 == s.Element2) || (l.Element1 == s.Element2 && l.Element2 == s.Element1))
        odcinek[i] = 1;
    }
  }
  if (rodzaj < 1 || std::find(odcinek.begin(), odcinek.end(), 1) == odcinek.end()) return;
  ZmienOdcinkiBelki([&st, &odcinek, rodzaj, a](TZbrojenieBelki& r) {
    WlasneOdcinkow(st, r, odcinek, rodzaj, a);
    // Stirrups given over a part make more zones of spacing.
    if (rodzaj == 3) r.StrefyStrzemion = std::max<std::uint8_t>(r.StrefyStrzemion, 3);
  });
}

void MiejscaZelbetuOkna::ZmienOdcinkiBelki(const std::function<void(TZbrojenieBelki&)>& zmiana) {
  Wyniki& w = w_;
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  const PlikiMiejsc p = MiejscaZadania(w);
  std::vector<TZbrojenieBelki> zbb;
  std::vector<TOdcinekBelki> zbd;
  if (!CzytajPlik(w, p.ZBB, zbb) || !CzytajPlik(w, p.ZBD, zbd)) return;
  if (st.Miejsce < 1 || U(st.Miejsce) > zbb.size()) return;
  zmiana(zbb[U(st.Miejsce - 1)]);
  // The place's segments replaced in order, its record at its number; then
  // the place designed again with them.
  std::size_t k = 0;
  for (TOdcinekBelki& l : zbd)
    if (l.Miejsce == st.Miejsce && k < st.Odcinki.size()) l = st.Odcinki[k++];
  if (!ZapisUdany(w, p.ZBD, p.ZBD.ZapiszWszystkie(zbd)) || !ZapisUdany(w, p.ZBB, p.ZBB.ZapiszWszystkie(zbb))) return;
  TZbrojenieBelki projekt = zbb[U(st.Miejsce - 1)];
  WytrzymalosciMiejsca(projekt);
  (void)ObliczMiejsceBelki(w, projekt, st.Odcinki);  // its message is shown where a section fails
  Okno.PaintBoxSzkicPaint();
}

void MiejscaZelbetuOkna::UsunZbrojenieZadane(int rodzaj) {
  ZmienOdcinkiBelki([this, rodzaj](TZbrojenieBelki& r) { UsunWlasneOdcinkow(r, rodzaj); });
}

void MiejscaZelbetuOkna::UsunWlasneOdcinkow(TZbrojenieBelki& r, int rodzaj) {
  StanProjektuMiejsca& st = w_.ProjektMiejscaPreta;
  if (rodzaj == 0 || rodzaj == 1) {
    st.ZmianaGornych = true;
    for (TOdcinekBelki& l : st.Odcinki) l.WlasneGorne = 0;
  }
  if (rodzaj == 0 || rodzaj == 2) {
    // Without own bars the support takes one bar per stirrup leg.
    st.ZmianaDolnych = true;
    r.DoPodpory = static_cast<std::uint8_t>(r.CieteStrzemion == 1 ? 4 : r.CieteStrzemion == 2 ? 6 : 2);
    for (TOdcinekBelki& l : st.Odcinki) l.WlasneDolne = 0;
  }
  if (rodzaj == 0 || rodzaj == 3)
    for (TOdcinekBelki& l : st.Odcinki) l.WlasneStrzemiona = 0;
  // Everything dropped: the plate's own reinforcement stays as it was.
  if (rodzaj == 0) st.ZmianaGornych = st.ZmianaDolnych = false;
}

}  // namespace qd6::wyniki
