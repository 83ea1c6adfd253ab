// The component panel PanelSklad for the surface result layers: each of
// the ten buttons names one component of the shown layer (its symbol as
// the caption, its full name as the hint), is down while that component is
// chosen and is offered only where the layer has that component; the
// offered buttons are stacked from the top of the bevel, and the panel is
// shown only when one of them is down. The corner buttons move the panel
// (and the section sketch beside it) into a corner of the picture.
#include <string>

#include "results/okno/okno_wynikow.h"
#include "results/okno/wymiarowanie/legendy_projektu_okna.h"
#include "results/okno/zelbet/panel_powloki_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"

namespace qd6::wyniki {

namespace {

using PrzyciskPanelSkladowychOkna = OpisPrzyciskuSkladowej;

// The axis words of the stress, strain and membrane rows.
struct Osie {
  std::string a1, a2, a3, a12;
};

Osie OsieSkladowych(const Wyniki& w, WarstwaRysunku k) {
  const TypModeluZadania t = w.TypModelu();
  const bool os = t == TypModeluZadania::OsiowaSymetria, powloka = t == TypModeluZadania::Powloka;
  Osie o{os ? "R" : powloka ? "x`" : "X", powloka ? "y`" : "Y", os ? "O" : "Z", os ? "RY" : powloka ? "x`y`" : "XY"};
  if (k == WarstwaRysunku::Odksztalcenia && powloka) {
    // Strains of a shell in a section plane are seen in its global axes.
    if (!w.Plaskie.PlaszczyznaPrzekroju.empty()) o.a1 = "X", o.a2 = "Y";
    o.a3 = "z`";
  }
  if (k == WarstwaRysunku::SilyTarczowe && !powloka) o = {"X", "Y", "Z", "XY"};
  return o;
}

}  // namespace

void PowierzchnieOkna::OpiszPanelSkladowych(MenuWarstwyPlaskiej& m) {
  const Wyniki& w = w_;
  const WarstwaRysunku k = WarstwaMenu(m);
  const TypModeluZadania t = w.TypModelu();
  const MenuPowierzchni& p = w.Plaskie.Menu;
  const bool powloka = t == TypModeluZadania::Powloka;
  const bool glowne = PrezentacjaWarstwy(k) == Prezentacja::Glowne;
  const bool wariant = w.BiezacyWariant > 0;
  // The component item of position i (0-based) checked.
  auto zaznaczona = [&m](std::size_t i) { return i < m.Skladowe.size() && m.Skladowe[i].first->Checked(); };
  std::array<PrzyciskPanelSkladowychOkna, 10> B{};
  const Osie o = OsieSkladowych(w, k);

  switch (k) {
    case WarstwaRysunku::MomentyPlyt: {
      const bool glowneSkladowe = !glowne && (wariant || BajtNaglowka(w.NaglowekZadania, OgWiodacaMomentow) != 0);
      const ui::MenuItem* razem = m.Pozycja("RazemM1M2");
      const bool oba = razem && razem->Visible() && p.RazemM1M2;
      const char* hinty[5] = {powloka ? "Momenty dla osi x`" : "Momenty dla osi X",
                              powloka ? "Momenty dla osi y`" : "Momenty dla osi Y", "Momenty skręcające",
                              oba ? "Momenty główne-Razem" : "Momenty główne-max",
                              oba ? "Momenty główne-Razem" : "Momenty główne-min"};
      // The buttons keep the plain captions; a shell's menu items name its
      // local axes, the hints say them here.
      const char* napisy[5] = {"mX", "mY", "mS", "m1", "m2"};
      for (std::size_t i = 0; i < 5; ++i) B[i] = {napisy[i], hinty[i], zaznaczona(i), i < 3 ? !glowne : glowneSkladowe};
      break;
    }
    case WarstwaRysunku::SilyPoprzeczne: {
      const char* hinty[3] = {powloka ? "Siły poprzeczne x`" : "Siły poprzeczne X",
                              powloka ? "Siły poprzeczne y`" : "Siły poprzeczne Y", "Tau w poprzek grubości"};
      const char* napisy[3] = {"qX", "qY", "tau"};
      for (std::size_t i = 0; i < 3; ++i) B[i] = {napisy[i], hinty[i], zaznaczona(i), true};
      break;
    }
    case WarstwaRysunku::NaprezeniaPowierzchni: {
      const bool glowneSkladowe = !glowne && (wariant || BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezen) != 0);
      const ui::MenuItem* razem = m.Pozycja("RazemS1S2");
      const bool oba = razem && razem->Visible() && p.RazemS1S2;
      const std::string liniowe = "Naprężenia normalne dla osi ";
      B[0] = {"s" + o.a1, liniowe + o.a1, zaznaczona(0), !glowne};
      B[1] = {"s" + o.a2, liniowe + o.a2, zaznaczona(1), !glowne};
      B[2] = {"s" + o.a3, liniowe + o.a3, zaznaczona(2), !glowne && t <= TypModeluZadania::Tarcza};
      B[3] = {"t" + o.a12, "Naprężenia styczne dla osi " + o.a12, zaznaczona(3), !glowne};
      B[4] = {"s1", oba ? "Naprężenia główne-Razem" : "Naprężenia główne-max", zaznaczona(4), glowneSkladowe};
      B[5] = {"s2", oba ? "Naprężenia główne-Razem" : "Naprężenia główne-min", zaznaczona(5), glowneSkladowe};
      B[6] = {"tMax", "Maksymalne naprężenia styczne", zaznaczona(6), glowneSkladowe};
      // The reduced stress needs the strength-hypothesis dialog, which this
      // window does not have: its button is not offered.
      B[7] = {"sRed", "Naprężenia redukowane", p.SkladowaNaprezen == 8, false};
      if (w.Plaskie.TrybGruntu) {
        B[8] = {"tGrunt", "Wytrzymałość gruntu na ścinanie", p.SkladowaNaprezen == 9, !glowne};
        B[9] = {"Poslizg", "Miejsca poślizgu w gruncie", p.SkladowaNaprezen == 10, !glowne};
      } else {
        const bool strony = powloka && p.Strona != StronaPowloki::Srodek;
        B[8] = {"Plus", "Strona żółta", false, strony};
        B[9] = {"Minus", "Strona zielona", false, strony};
      }
      break;
    }
    case WarstwaRysunku::Odksztalcenia: {
      const std::string liniowe = "Odkształcenia liniowe dla osi ";
      B[0] = {"e" + o.a1, liniowe + o.a1, zaznaczona(0), !glowne};
      B[1] = {"e" + o.a2, liniowe + o.a2, zaznaczona(1), !glowne};
      B[2] = {"e" + o.a3, liniowe + o.a3, zaznaczona(2), !glowne};
      B[3] = {"gam", "Odkształcenia kątowe dla osi " + o.a12, zaznaczona(3), !glowne};
      for (std::size_t i = 4; i < 6; ++i)
        B[i] = {i == 4 ? "e1" : "e2", "", zaznaczona(i), i < m.Skladowe.size() && m.Skladowe[i].first->Visible()};
      break;
    }
    case WarstwaRysunku::SilyTarczowe: {
      const bool glowneSkladowe =
          !glowne && (wariant || BajtNaglowka(w.NaglowekZadania, OgWiodacaSilTarczowych) != 0);
      const ui::MenuItem* razem = m.Pozycja("RazemN1N2");
      const bool oba = razem && razem->Visible() && p.RazemN1N2;
      B[0] = {"n" + o.a1, "Siły tarczowe dla osi " + o.a1, zaznaczona(0), !glowne};
      B[1] = {"n" + o.a2, "Siły tarczowe dla osi " + o.a2, zaznaczona(1), !glowne};
      B[2] = {"n" + o.a12, "Siły tarczowe styczne " + o.a12, zaznaczona(2), !glowne};
      B[3] = {"n1", oba ? "Główne siły tarczowe-Razem" : "Główne siły tarczowe-max", zaznaczona(3), glowneSkladowe};
      B[4] = {"n2", oba ? "Główne siły tarczowe-Razem" : "Główne siły tarczowe-min", zaznaczona(4), glowneSkladowe};
      break;
    }
    default: return;
  }

  // The shell's faces in red while shown, black otherwise.
  if (k == WarstwaRysunku::NaprezeniaPowierzchni && powloka && !w.Plaskie.TrybGruntu) {
    B[8].kolor = p.Strona == StronaPowloki::Plus ? ui::clRed : ui::clBlack;
    B[9].kolor = p.Strona == StronaPowloki::Minus ? ui::clRed : ui::clBlack;
  }
  UlozPanelSkladowych(B);
  // The stress envelope led by one component shows its leading panel.
  if (k == WarstwaRysunku::NaprezeniaPowierzchni && !wariant && BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezen) != 0)
    PokazPanelSkladowych();
  else
    PanelWiodaca->SetVisible(false);
}

void PowierzchnieOkna::UlozPanelSkladowych(const std::array<OpisPrzyciskuSkladowej, 10>& B, bool pokaz) {
  // The stack: each offered button right below the one before it.
  TFormWyniki& F = Okno;
  const int wysokosc = PrzyciskiSkladowych.front()->Height();
  int gora = Bevel6->Top() + 1, stos = 0;
  bool wcisniety = false;
  for (std::size_t i = 0; i < B.size(); ++i) {
    ui::SpeedButton& b = *PrzyciskiSkladowych[i];
    b.SetCaption(B[i].napis);
    b.SetHint(B[i].podpowiedz);
    // The buttons are one group: a hidden one down would raise the one
    // offered.
    b.SetDown(B[i].wcisniety && B[i].widoczny);
    b.SetVisible(B[i].widoczny);
    b.SetTop(gora);
    b.GetFont().Color = B[i].kolor.value_or(ui::clBlack);
    if (!B[i].widoczny) continue;
    gora += wysokosc;
    stos += wysokosc;
    wcisniety = wcisniety || B[i].wcisniety;
  }
  Bevel6->SetHeight(stos);
  const int dol = Bevel6->Top() + Bevel6->Height();
  SpeedButtonSkladLD->SetTop(dol);
  SpeedButtonSkladPD->SetTop(dol);
  F.PanelSklad.SetHeight(dol + 12);
  F.PanelSklad.SetVisible(pokaz && wcisniety);
  if (Powloka) Powloka->Uloz();
}

void PowierzchnieOkna::UstawRogPaneluSkladowych(int rog) {
  TFormWyniki& F = Okno;
  ui::Panel& S = F.PanelSklad;
  const int W = w_.Rysunek.SzerokoscRysunku, Hp = F.PaintBoxSzkic.Height();
  const bool prawy = rog == 1 || rog == 3, dolny = rog >= 2;
  S.SetLeft(prawy ? W - S.Width() : 0);
  S.SetTop(dolny ? Hp - S.Height() : 0);
  // The section sketch stands left of the panel in the right top corner,
  // otherwise at the right edge of the picture's frame.
  ui::Panel& Prz = F.PanelPrz;
  if (rog == 1)
    Prz.SetLeft(W - S.Width() - Prz.Width());
  else
    Prz.SetLeft(F.PanelSzkic.Width() - Prz.Width());
  int i = 0;
  for (ui::SpeedButton* b :
       {SpeedButtonSkladLG.get(), SpeedButtonSkladPG.get(), SpeedButtonSkladLD.get(), SpeedButtonSkladPD.get()})
    b->SetVisible(i++ != rog);
}

void PowierzchnieOkna::UstawRogLegendyWartosci(int rog) {
  TFormWyniki& F = Okno;
  ui::Panel& L = F.PanelWLegenda;
  const int W = w_.Rysunek.SzerokoscRysunku, H = w_.Rysunek.WysokoscRysunku;
  const bool prawy = rog == 1 || rog == 3, dolny = rog >= 2;
  L.SetLeft(prawy ? W - L.Width() : 0);
  L.SetTop(dolny ? H - L.Height() : 0);
  // The painters leave the panel where the user put it; every legend's
  // corner buttons are offered again but the one pressed.
  w_.Plaskie.LegendaMapy = false;
  PokazPrzyciskiLegendy();
  ui::SpeedButton* b[4] = {SpeedButtonWLG.get(), SpeedButtonWPG.get(), SpeedButtonWLD.get(), SpeedButtonWPD.get()};
  b[rog]->SetVisible(false);
}

void PowierzchnieOkna::PokazPrzyciskiLegendy() {
  for (ui::SpeedButton* b : {SpeedButtonLG.get(), SpeedButtonPG.get(), SpeedButtonLD.get(), SpeedButtonPD.get(),
                             SpeedButtonWLG.get(), SpeedButtonWPG.get(), SpeedButtonWLD.get(), SpeedButtonWPD.get()})
    b->SetVisible(true);
  if (Projekt) Projekt->PokazPrzyciski();
}

}  // namespace qd6::wyniki
