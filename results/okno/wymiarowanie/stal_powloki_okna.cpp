// The steel-shell design of the results window: the entry from "Wymiar" on
// the plane elements of a steel shell, its data dialog, its menu (the
// presentation, the face, the mesh over the map, the deletion of its data),
// the utilisation map of the places, a new place picked by a window, the
// strength hypothesis and the capacity read-outs.
#include <algorithm>
#include <vector>
#include <cstdlib>
#include <string>
#include <utility>

#include "komunikaty/komunikat.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "results/design/stal/stal_powloka.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/fragmenty.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/wymiarowanie/hipoteza_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

void WymiarowanieOkna::ZalozeniaStalPow() {
  Okno.UstawDostepPrzyciskow(false);
  Okno.SpeedButtonZakoncz.SetVisible(false);
  {
    TFormStalPow d(w_);
    d.SetLeft(MiejsceDialogow(w_).X);
    d.SetTop(MiejsceDialogow(w_).Y);
    (void)d.ShowModal();  // the dialog acts through its own buttons
    MiejsceDialogow(w_) = ui::TPoint{d.Left(), d.Top()};
  }
  Okno.UstawDostepPrzyciskow(true);
}

bool WymiarowanieOkna::PokazWynikiStalPow() {
  Wyniki& w = w_;
  std::vector<double>& u = w.Stal.WykorzystanieStalPow;
  if (PoliczWykorzystanieStalPow(w, u)) return true;
  // A place file of a wrong size is gone: the places are described anew.
  // Any other failure was reported and is not computed again; the map shows
  // no values rather than those of a part of the model.
  if (!w.Plik("STP", sizeof(TDaneStaliPowloki)).Istnieje()) {
    ZalozeniaStalPow();
    if (PoliczWykorzystanieStalPow(w, u)) return true;
  }
  u.clear();
  return false;
}

void WymiarowanieOkna::WymiarujStalPow() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
  if (!stp.Istnieje()) ZalozeniaStalPow();
  if (!stp.Istnieje()) return;
  std::int64_t n = 0;
  (void)stp.LiczbaRekordow(n);  // the count holds the whole records in every state
  // A single place is the current one, its variant shown.
  if (n == 1 && stp.Czytaj(0, s.MiejsceStalPow) == StanPliku::Ok) {
    s.NumerMiejscaStalPow = 1;
    w.BiezacyWariant = std::max(s.MiejsceStalPow.Wariant, 0);
    UstawieniaWynikow& m = w.Menu;
    if (w.BiezacyWariant < 1) {
      m.ObliczenObw = true;
      m.CharakterObw = false;
      m.AutomatEN = s.MiejsceStalPow.TrybObwiedni != 2;
    } else {
      m.ObliczenWar = true;
      m.CharakterWar = false;
    }
  }
  s.TrybStalPow = true;
  w.Warstwa.StalPowlok = true;
  MenuWymiarowania& k = Okno.MenuWym;
  k.ZalozeniaStp.SetVisible(s.NumerMiejscaStalPow > 0);
  k.UsunDaneStp.SetVisible(true);
  MenuMiejscStalPow();
  // A new place by thickness when there are several, by group when the
  // task has groups.
  {
    std::int64_t grubosci = 0;
    const PlikZadania gru = w.Plik("GRU", sizeof(TGrubosc));
    if (gru.Istnieje()) (void)gru.LiczbaRekordow(grubosci);  // the count holds the whole records in every state
    k.GruboscStp.SetVisible(grubosci > 1);
    k.GrupyStp.SetVisible(w.Plik("GRP", sizeof(TNazwaGrupy)).Istnieje());
  }
  k.MapaStp.SetChecked(s.PrezentacjaStalPow == 0);
  k.LiczbyStp.SetChecked(s.PrezentacjaStalPow == 1);
  k.WarstwiceStp.SetChecked(s.PrezentacjaStalPow == 2);
  k.DodacSiatke.SetVisible(s.PrezentacjaStalPow == 0);
  k.DodacSiatke.SetChecked(s.SiatkaStalPow);
  // "Pokaż odczyty" once a capacity read-out is on the picture.
  const auto& odczyty = w.Rysunek.MiejscaOdczytu;
  k.PokazOdczytyStp.SetVisible(std::any_of(odczyty.begin(), odczyty.end(), [](const TMiejsceOdczytu& o) {
    return o.Rodzaj == kOdczytStaliPowlok;
  }));
  k.PokazOdczytyStp.SetChecked(s.PokazOdczytyStalPow);
  k.RazemStp.SetChecked(s.StronaStalPow == 0);
  k.StronaZolta.SetChecked(s.StronaStalPow == 1);
  k.StronaZielona.SetChecked(s.StronaStalPow == 2);
  // The face panel at the picture's top right, its buttons as the items.
  Okno.PanelStrona.SetLeft(std::max(0, Okno.PanelSzkic.Width() - Okno.PanelStrona.Width() - 4));
  Okno.PanelStrona.SetTop(4);
  (s.StronaStalPow == 1 ? Okno.SpeedButtonYellow : s.StronaStalPow == 2 ? Okno.SpeedButtonGreen : Okno.SpeedButtonRazem).SetDown(true);
  Okno.PanelStrona.SetVisible(true);
  Okno.OdswiezWariant();
  // The variant of the place: the envelope shows no number.
  Okno.UpDownNrWar.SetVisible(false);
  const bool obwiednia = w.BiezacyWariant < 1;
  Okno.LabelNrWar.SetVisible(!obwiednia);
  if (!obwiednia) Okno.LabelNrWar.SetCaption("[W]Nr: " + std::to_string(w.BiezacyWariant));
  Okno.SpeedButtonWariant.GetFont().Color = obwiednia ? ui::clBlue : ui::clPurple;
  Okno.SpeedButtonObwiednia.GetFont().Color = obwiednia ? ui::clPurple : ui::clBlue;
  (void)PokazWynikiStalPow();
  Okno.SpeedButtonWymiar.GetFont().Color = ui::clPurple;
  Okno.PaintBoxSzkicPaint();
  k.PopupMenuStp.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void WymiarowanieOkna::MenuStalPow() {
  MenuWymiarowania& m = Okno.MenuWym;
  for (ui::MenuItem* i : {&m.MapaStp, &m.WarstwiceStp, &m.LiczbyStp}) i->SetRadioItem(true), i->SetGroupIndex(11);
  for (ui::MenuItem* i : {&m.RazemStp, &m.StronaZolta, &m.StronaZielona}) i->SetRadioItem(true), i->SetGroupIndex(12);
  // The results computed again and repainted after a choice.
  auto pokaz = [this] {
    (void)PokazWynikiStalPow();
    Okno.PaintBoxSzkicPaint();
  };
  m.Zalozenia.OnClick = [this, pokaz](ui::Component*) {
    ZalozeniaStalPow();
    pokaz();
  };
  auto prezentacja = [this, pokaz](ui::MenuItem& i, std::uint8_t p) {
    i.OnClick = [this, pokaz, &i, p](ui::Component*) {
      w_.Stal.PrezentacjaStalPow = p;
      i.SetChecked(true);
      Okno.MenuWym.DodacSiatke.SetVisible(p == 0);
      if (p != 0) Okno.PanelLegenda.SetVisible(false);
      pokaz();
    };
  };
  prezentacja(m.MapaStp, 0);
  prezentacja(m.LiczbyStp, 1);
  prezentacja(m.WarstwiceStp, 2);
  m.DodacSiatke.OnClick = [this](ui::Component*) {
    TStanStali& s = w_.Stal;
    s.SiatkaStalPow = !s.SiatkaStalPow;
    Okno.MenuWym.DodacSiatke.SetChecked(s.SiatkaStalPow);
    Okno.PaintBoxSzkicPaint();
  };
  // The face by its menu item or by its button of the face panel.
  auto strona = [this, pokaz](ui::MenuItem& i, ui::SpeedButton& b, std::uint8_t st) {
    auto wybierz = [this, pokaz, &i, &b, st] {
      w_.Stal.StronaStalPow = st;
      i.SetChecked(true);
      b.SetDown(true);
      pokaz();
    };
    i.OnClick = [wybierz](ui::Component*) { wybierz(); };
    b.OnClick = [wybierz](ui::Component*) { wybierz(); };
  };
  strona(m.RazemStp, Okno.SpeedButtonRazem, 0);
  strona(m.StronaZolta, Okno.SpeedButtonYellow, 1);
  strona(m.StronaZielona, Okno.SpeedButtonGreen, 2);
  const std::pair<ui::SpeedButton*, const char*> przyciski[] = {
      {&Okno.SpeedButtonRazem, "Razem"}, {&Okno.SpeedButtonYellow, "Żółta"}, {&Okno.SpeedButtonGreen, "Zielona"}};
  for (const auto& [b, napis] : przyciski) {
    b->SetCaption(napis);
    b->SetGroupIndex(1);
  }
  // The three faces side by side.
  ui::Row strony{ui::Item(&Okno.SpeedButtonRazem).MinWidth(56).Height(22), ui::Item(&Okno.SpeedButtonYellow).MinWidth(56).Height(22),
                 ui::Item(&Okno.SpeedButtonGreen).MinWidth(56).Height(22)};
  strony.Gap(2).Margin(2);
  const ui::TSize r = ui::Measure(strony);
  Okno.PanelStrona.SetWidth(r.cx);
  Okno.PanelStrona.SetHeight(r.cy);
  ui::Arrange(strony, ui::Bounds(0, 0, r.cx, r.cy));
  Okno.SpeedButtonYellow.GetFont().Color = ui::clOlive;
  Okno.SpeedButtonGreen.GetFont().Color = ui::clGreen;
  Okno.PanelStrona.SetVisible(false);
  m.UsunDaneStp.OnClick = [this](ui::Component*) { UsunDaneStalPow(); };
  m.HipotezaStp.OnClick = [this, pokaz](ui::Component*) {
    (void)WybierzHipoteze(w_, Okno);  // the hypothesis in force is read where it is used
    pokaz();
  };
  m.OdczytStp.OnClick = [this](ui::Component*) {
    TStanStali& s = w_.Stal;
    s.PokazOdczytyStalPow = true;
    Okno.MenuWym.PokazOdczytyStp.SetVisible(true);
    Okno.MenuWym.PokazOdczytyStp.SetChecked(true);
    OdczytNosnosciStalPow();
  };
  m.PokazOdczytyStp.OnClick = [this](ui::Component*) {
    TStanStali& s = w_.Stal;
    s.PokazOdczytyStalPow = !s.PokazOdczytyStalPow;
    Okno.MenuWym.PokazOdczytyStp.SetChecked(s.PokazOdczytyStalPow);
    Okno.PaintBoxSzkicPaint();
  };
  // A new place: the window pick of its elements, then its data.
  m.ObszarStp.OnClick = [this](ui::Component*) {
    if (!Okno.Fragmenty) return;
    Okno.Fragmenty->PoWyborze = [this] { NoweMiejsceStalPow(); };
    Okno.Fragmenty->FragOknoClick();
  };
  // A new place: the fragment by thickness, then its data.
  m.GruboscStp.OnClick = [this](ui::Component*) {
    if (!Okno.Fragmenty) return;
    Okno.Fragmenty->PoWyborze = [this] { NoweMiejsceStalPow(); };
    Okno.Fragmenty->FragGrubClick();
  };
  // A new place: the fragment by element groups, then its data.
  m.GrupyStp.OnClick = [this](ui::Component*) {
    if (!Okno.Fragmenty) return;
    Okno.Fragmenty->PoWyborze = [this] { NoweMiejsceStalPow(); };
    Okno.Fragmenty->GrupyElemClick();
  };
}

// "Miejsce": shown when the plane elements hold places up to 2 or more;
// one radio item "n." + description per place record, the current one
// ticked, and "Całość", ticked when no place is current.
void WymiarowanieOkna::MenuMiejscStalPow() {
  Wyniki& w = w_;
  const TStanStali& s = w.Stal;
  MenuWymiarowania& k = Okno.MenuWym;
  k.MiejsceStp.Clear();
  int najwieksze = 0;
  for (const TElementPlaski& e : w.ElementyPlaskie) najwieksze = std::max<int>(najwieksze, MiejsceStaliPowloki(e));
  std::vector<TDaneStaliPowloki> miejsca;
  const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
  const bool jest = najwieksze >= 2 && stp.Istnieje() && stp.CzytajWszystkie(miejsca) == StanPliku::Ok;
  k.MiejsceStp.SetVisible(jest);
  if (!jest) return;
  auto dodaj = [&](const std::string& napis, bool biezace) {
    ui::MenuItem* p = k.MiejsceStp.Add("MiejsceStp" + std::to_string(k.MiejsceStp.Count() + 1), napis);
    p->SetRadioItem(true);
    p->SetGroupIndex(13);
    p->SetChecked(biezace);
    p->OnClick = [this, napis](ui::Component*) { WybierzMiejsceStalPow(napis); };
  };
  for (std::size_t i = 0; i < miejsca.size(); ++i)
    dodaj(std::to_string(i + 1) + "." + miejsca[i].Opis.Tekst(), s.NumerMiejscaStalPow == static_cast<std::int32_t>(i + 1));
  dodaj("Całość", s.NumerMiejscaStalPow == 0);
}

// A place of "Miejsce" shown alone with its record current, or "Całość":
// every element shown and no place current. The picture is fitted at 1:1.
void WymiarowanieOkna::WybierzMiejsceStalPow(const std::string& napis) {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  std::string t;
  for (char c : napis)
    if (c != '&') t += c;
  if (t == "Całość") {
    PokazCalyModel(w);
    s.NumerMiejscaStalPow = 0;
    s.MiejsceStalPow.Gatunek = 0;
  } else {
    const std::size_t kropka = t.find('.');
    if (kropka == std::string::npos || kropka == 0) return;
    const int n = std::atoi(t.substr(0, kropka).c_str());
    const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
    TDaneStaliPowloki r{};
    if (n < 1 || !OdczytUdany(w, stp, stp.Czytaj(n - 1, r))) return;
    s.NumerMiejscaStalPow = n;
    s.MiejsceStalPow = r;
    w.WidocznePrety.assign(w.ElementyPretowe.size(), 0);
    w.WidocznePlaskie.assign(w.ElementyPlaskie.size(), 0);
    for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e)
      w.WidocznePlaskie[e] = MiejsceStaliPowloki(w.ElementyPlaskie[e]) == n ? 1 : 0;
    WezlyZElementow(w);
  }
  for (int i = 0; i < Okno.MenuWym.MiejsceStp.Count(); ++i)
    Okno.MenuWym.MiejsceStp.Items(i)->SetChecked(Okno.MenuWym.MiejsceStp.Items(i)->Caption() == napis);
  Okno.MenuWym.ZalozeniaStp.SetVisible(s.NumerMiejscaStalPow > 0);
  Okno.MenuWidoku->PowiekszenieJedenDoJeden();
}

// The picked elements' utilisation labelled on the picture; the pick ends
// in the read-outs of plane elements.
void WymiarowanieOkna::OdczytNosnosciStalPow() {
  Okno.Plaskie->ZacznijOdczytElementow(kOdczytStaliPowlok, "Odczyt nośności - wybierz miejsce");
}

// The shown elements become the next place: its data asked, then the
// design shown again.
void WymiarowanieOkna::NoweMiejsceStalPow() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
  std::int64_t n = 0;
  if (stp.Istnieje()) (void)stp.LiczbaRekordow(n);  // the count holds the whole records in every state
  s.NumerMiejscaStalPow = static_cast<std::int32_t>(n + 1);
  ZalozeniaStalPow();
  WymiarujStalPow();
}

// "Usuń założenia": after its question .STP goes and no element keeps a
// place (in memory and in .PLS); the design mode ends on either answer.
void WymiarowanieOkna::UsunDaneStalPow() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  if (Komunikat(w_, "PYTANIE", "Usunąć dane do wymiarowania stalowej powłoki", "", "Tak", "Nie")) {
    const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
    if (stp.Istnieje()) static_cast<void>(UsunPlik(w, stp));  // its message is shown
    s.TrybStalPow = false;
    s.NumerMiejscaStalPow = 0;
    s.WykorzystanieStalPow.clear();
    Okno.PanelLegenda.SetVisible(false);
    Okno.PanelStrona.SetVisible(false);
    for (TElementPlaski& e : w.ElementyPlaskie) MiejsceStaliPowloki(e) = 0;
    const PlikZadania pls = w.Plik("PLS", sizeof(TDaneSolveraPLS));
    std::vector<TDaneSolveraPLS> rekordy;
    if (OdczytUdany(w, pls, pls.CzytajWszystkie(rekordy))) {
      for (TDaneSolveraPLS& p : rekordy) MiejsceStaliPowloki(p.Dane) = 0;
      (void)ZapisUdany(w, pls, pls.ZapiszWszystkie(rekordy));  // its message is shown
    }
  }
  w.Warstwa.StalPowlok = false;
  s.TrybStalPow = false;
  Okno.SpeedButtonWymiar.GetFont().Color = ui::clBlue;
  Okno.SpeedButtonZakoncz.Click();
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
