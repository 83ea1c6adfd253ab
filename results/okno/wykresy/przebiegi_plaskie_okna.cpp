// Courses of surface results along lines picked on the picture: "Przebiegi"
// of the moment, membrane-force, transverse-force, stress, strain and
// subgrade menus enters the layer with the courses as its presentation and
// starts the pick of lines. Two clicks give a segment; the plane elements
// it passes (the subsoil nodes near it on a layered subsoil) become one
// more course line, drawn at once. The pick goes on for further lines
// until "Zakończ"; the lines stay drawn after it.
#include <cstdint>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "results/czytanie_zadania.h"
#include "results/linie_przebiegu.h"
#include "results/linie_wykresu.h"
#include "results/listy/otwieracze.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/wykresy/wykresy_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/wykresy/wyglad_przebiegow.h"
#include "results/warstwy.h"

namespace qd6::wyniki {

namespace {

// The title of the layer's courses in the status strip.
std::string TytulPrzebiegu(const TWarstwaWynikow& t) {
  if (t.MomentyPlyt) return "Przebieg momentów";
  if (t.SilyTarczowe) return "Przebieg sił tarczowych";
  if (t.SilyPoprzeczne) return "Przebieg sił poprzecznych";
  if (t.NaprezeniaPowierzchni) return "Przebieg naprężeń";
  if (t.Podloze) return "Przebieg odporów";
  return "";  // strains have no title
}

// The pick of a course line ends: its points, the flags and the marks of
// the pickable places go.
void ZapomnijLinie(Wyniki& w) {
  w.WarstwyPretow.Wybor.PunktyWyboru.clear();
  w.Plaskie.WyborLiniiPrzebiegu = false;
  w.Rysunek.IkonyPlaskich.clear();
  w.Rysunek.IkonyWezlow.clear();
  w.Rysunek.WyborWezla = false;
}

}  // namespace

void PowierzchnieOkna::DodajPozycjeWykresow() {
  const struct {
    MenuWarstwyPlaskiej* menu;
    const char* nazwa;
    RodzajLinii rodzaj;
  } pozycje[] = {{&Mom, "WykresyMom", RodzajLinii::Momenty},
                 {&Tar, "WykresyTar", RodzajLinii::SilyTarczowe},
                 {&Tnace, "WykresyT", RodzajLinii::SilyPoprzeczne},
                 {&Sig, "WykresySig", RodzajLinii::Naprezenia},
                 {Eps.get(), "WykresEps", RodzajLinii::Odksztalcenia}};
  for (const auto& o : pozycje) {
    if (!o.menu) continue;
    ui::MenuItem* p = o.menu->Dodaj(nullptr, o.nazwa, "Wykresy");
    p->OnClick = [this, r = o.rodzaj](ui::Component*) { WykresyPlaskieClick(w_, Okno, r); };
  }
}

void PowierzchnieOkna::DodajPozycjePrzebiegow() {
  const struct {
    MenuWarstwyPlaskiej* menu;
    const char* nazwa;
    const char* wyglad;
  } pozycje[] = {{&Mom, "PrzebiegMom", "WygladMom"},
                 {&Tar, "PrzebiegTar", "WygladTar"},
                 {&Tnace, "PrzebiegTna", "WygladTna"},
                 {&Sig, "PrzebiegSig", "WygladSig"},
                 {Eps.get(), "PrzebiegiEps", "WygladEps"}};
  for (const auto& o : pozycje) {
    if (!o.menu) continue;
    MenuWarstwyPlaskiej& m = *o.menu;
    ui::MenuItem* p = m.Dodaj(nullptr, o.nazwa, "Przebiegi", 1);
    m.Prezentacje.push_back({p, Prezentacja::Przebiegi});
    p->OnClick = [this, &m, p](ui::Component*) { PrzebiegClick(m, p); };
    // "Wygląd..": the look of the courses, offered with "Przebiegi".
    ui::MenuItem* g = m.Dodaj(nullptr, o.wyglad, "Wygląd..");
    g->SetVisible(false);
    g->OnClick = [this](ui::Component*) { Okno.Wykresy->WygladPrzebiegowClick(); };
  }
}

void UstawPozycjeWygladu(MenuWarstwyPlaskiej& m, bool przebiegi) {
  for (const char* n : {"WygladMom", "WygladTar", "WygladTna", "WygladSig", "WygladEps", "WygladOdp"})
    if (ui::MenuItem* g = m.Pozycja(n)) g->SetVisible(przebiegi);
}

void WykresyOkna::WygladPrzebiegowClick() {
  PokazWygladPrzebiegow(
      w_, [this] { Okno.PaintBoxSzkicPaint(); }, [this](bool wlacz) { Okno.UstawDostepPrzyciskow(wlacz); });
}

void PowierzchnieOkna::PrzebiegClick(MenuWarstwyPlaskiej& m, ui::MenuItem* pozycja) {
  // Courses are read on the model as it stands: the deformed view goes,
  // but in the membrane-force menu, which leaves it as it is.
  if (w_.Warstwa.ModelUgiety && &m != &Tar) UgietyClick(m);
  PrezentacjaClick(m, pozycja, Prezentacja::Przebiegi);
  Okno.Wykresy->WybierzLinieWykresu();
}

void WykresyOkna::PodlaczPrzebiegiPlaskie() {
  if (Okno.Powierzchnie) {
    Okno.Powierzchnie->DodajPozycjeWykresow();
    Okno.Powierzchnie->DodajPozycjePrzebiegow();
  }
  if (Okno.Podloze) {
    MenuWarstwyPlaskiej& m = Okno.Podloze->Odp;
    // "Wykresy": the subgrade's pressure along a line of elements.
    m.Dodaj(nullptr, "WykresyOdp", "Wykresy")->OnClick = [this](ui::Component*) {
      WykresyPlaskieClick(w_, Okno, RodzajLinii::Odpory);
    };
    ui::MenuItem* p = m.Dodaj(nullptr, "PrzebiegOdp", "Przebiegi", 1);
    m.Prezentacje.push_back({p, Prezentacja::Przebiegi});
    ui::MenuItem* g = m.Dodaj(nullptr, "WygladOdp", "Wygląd..");
    g->SetVisible(false);
    g->OnClick = [this](ui::Component*) { WygladPrzebiegowClick(); };
    p->OnClick = [this](ui::Component*) {
      Wyniki& w = w_;
      Okno.ZamknijWynikiWidoku();
      wyniki::WlaczWarstwe(w.Warstwa, WarstwaRysunku::Podloze);
      w.Plaskie.Menu.Odpory = Prezentacja::Przebiegi;
      w.Rysunek.TrybWykresu = false;
      w.Rysunek.ModelSam = false;
      Okno.PanelLegenda.SetVisible(false);
      Okno.PanelWLegenda.SetVisible(false);
      Okno.Podloze->ZaznaczMenu();
      Okno.Powierzchnie->Przelicz(true);
      WybierzLinieWykresu();
    };
  }
  // "Zakończ" also ends the pick of course lines; the lines stay drawn.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    Wyniki& w = w_;
    if (w.Plaskie.WyborLiniiPrzebiegu) {
      ZapomnijLinie(w);
      Okno.ZakonczWybor.SetVisible(false);
    }
    if (zakoncz) zakoncz(c);
  };
}

void WykresyOkna::WybierzLinieWykresu() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  TStanPlaskich& p = w.Plaskie;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Momenty/Wykres");
  Okno.PanelSklad.SetVisible(false);
  // A running diagram pick gives way.
  if (w.LinieWykresu.WyborLiniiWykresu) {
    ZamknijOknoWykresu(Okno);
    w.LinieWykresu.WyborLiniiWykresu = false;
  }
  // A new course starts with no lines.
  p.PunktyPrzebiegu.clear();
  p.PunktyLiniiPrzebiegu.clear();
  p.WyborLiniiPrzebiegu = true;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  s.Tryby = {};
  s.Narzedzie = NarzedzieWyboru::Odcinek;
  s.PunktyWyboru.clear();
  const bool wezly = PunktyPrzebieguWWezlach(w);
  s.WybieraneWezly = wezly;
  s.WybieraneElementy = !wezly;
  s.WybieranePrety = false;
  r.WyborWToku = true;
  r.Metoda = MetodaWyboru::Odcinek;
  Okno.OdcinekWybor.SetChecked(true);
  Okno.LamanaWybor.SetChecked(false);
  Okno.ZakonczWybor.SetVisible(true);
  r.KomunikatRysunku = TytulPrzebiegu(w.Warstwa) + "- wybierz linie";
  // The pickable places are marked while the lines are picked.
  const std::vector<std::uint8_t> m = WybieralneLinii(w);
  r.IkonyPlaskich.clear();
  r.IkonyWezlow.clear();
  (wezly ? r.IkonyWezlow : r.IkonyPlaskich).assign(m.begin() + 1, m.end());
  r.WyborWezla = wezly;
  Okno.UstawDostepPrzyciskow(false);
  Okno.PaintBoxSzkicPaint();
}

bool WykresyOkna::MyszLiniiPrzebiegu(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (!w.Plaskie.WyborLiniiPrzebiegu || !w.Rysunek.WyborWToku) return false;
  if (wDol || b != ui::mbLeft) return true;
  // Each click is one end of the segment, wherever it falls.
  w.WarstwyPretow.Wybor.PunktyWyboru.push_back({0, x, y, {}});
  if (w.WarstwyPretow.Wybor.PunktyWyboru.size() >= 2) ZakonczWyborPrzebiegu();
  else Okno.PaintBoxSzkicPaint();
  return true;
}

void WykresyOkna::ZakonczWyborPrzebiegu() {
  Wyniki& w = w_;
  std::vector<TPunktWyboru>& P = w.WarstwyPretow.Wybor.PunktyWyboru;
  if (P.size() < 2) return;
  const ui::TPoint a{P[0].X, P[0].Y}, b{P[1].X, P[1].Y};
  P.clear();
  const std::vector<std::uint8_t> wybieralne = WybieralneLinii(w);
  const std::vector<std::int32_t> punkty = PunktyPrzebieguWWezlach(w)
                                               ? WezlyWybieralneNaOdcinku(w, a, b, TolerancjaKlikniecia(), wybieralne)
                                               : ElementyNaOdcinku(w, a, b, wybieralne);
  // A segment that passes nothing adds no line; the pick goes on.
  DodajLiniePrzebiegu(w, punkty);
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
