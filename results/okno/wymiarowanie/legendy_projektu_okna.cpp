#include "results/okno/wymiarowanie/legendy_projektu_okna.h"

#include <string>

#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

LegendyProjektuOkna::LegendyProjektuOkna(Wyniki& w, TFormWyniki& okno, PowierzchnieOkna& powierzchnie)
    : w_(w), Okno(okno), Powierzchnie(powierzchnie) {
  // "Nośność": six boxes from 0 at the bottom to the overload at the top,
  // their limits beside them and 2,0 above.
  ui::Panel& N = Okno.PanelWymLegenda;
  N.SetBounds(0, 0, 73, 183);
  N.SetVisible(false);
  LabelWym = std::make_unique<ui::Label>(&N, "LabelWym");
  LabelWym->SetBounds(8, 16, 60, 13);
  LabelWym->SetCaption("Nośność");
  LabelWymMax = std::make_unique<ui::Label>(&N, "LabelWymMax");
  LabelWymMax->SetBounds(32, 34, 30, 13);
  LabelWymMax->SetCaption("2,0");
  static const char* const granice[6] = {"0", "0,2", "0,4", "0,6", "0,8", "1,0"};
  for (int k = 1; k <= 6; ++k) {
    const int y = 154 - (k - 1) * 20;
    auto p = std::make_unique<ui::Panel>(&N, "PanelWym" + std::to_string(k));
    p->SetBounds(8, y - 10, 21, 20);
    p->BevelOuter = ui::bvNone;
    PanelWym.push_back(std::move(p));
    auto e = std::make_unique<ui::Label>(&N, "LabelWym" + std::to_string(k));
    e->SetBounds(32, y, 30, 13);
    e->SetCaption(granice[k - 1]);
    EtykietyWym.push_back(std::move(e));
  }
  SpeedButtonWymZamknij = przycisk(N, "SpeedButtonWymZamknij", "x", 29, 1);
  SpeedButtonWymZamknij->SetHint("Zamknij");
  // "Klasy": the four section classes top down.
  ui::Panel& K = Okno.PanelKlasy;
  K.SetBounds(0, 0, 58, 144);
  K.SetVisible(false);
  LabelKlasy = std::make_unique<ui::Label>(&K, "LabelKlasy");
  LabelKlasy->SetBounds(12, 16, 40, 13);
  LabelKlasy->SetCaption("Klasy");
  for (int k = 1; k <= 4; ++k) {
    const int y = 34 + (k - 1) * 24;
    auto p = std::make_unique<ui::Panel>(&K, "PanelKl" + std::to_string(k));
    p->SetBounds(8, y, 21, 21);
    p->BevelOuter = ui::bvNone;
    PanelKl.push_back(std::move(p));
    auto e = std::make_unique<ui::Label>(&K, "LabelKl" + std::to_string(k));
    e->SetBounds(36, y + 4, 12, 13);
    e->SetCaption(std::to_string(k));
    EtykietyKl.push_back(std::move(e));
  }
  SpeedButtonKlasyZmknij = przycisk(K, "SpeedButtonKlasyZmknij", "x", 21, 1);
  SpeedButtonKlasyZmknij->SetHint("Zamknij");
  // The close buttons end the legend until the layer wants it again.
  for (auto* b : {SpeedButtonWymZamknij.get(), SpeedButtonKlasyZmknij.get()}) {
    ui::Panel* panel = b == SpeedButtonWymZamknij.get() ? &N : &K;
    b->OnClick = [this, panel](ui::Component*) {
      panel->SetVisible(false);
      w_.Plaskie.LegendaMapy = false;
    };
  }
  PrzyciskiRogow(N, "SpeedButtonWym", {"LG", "Pg", "Ld", "Pd"}, {{{0, 0}, {58, 0}, {0, 168}, {58, 168}}}, 2,
                 {&SpeedButtonWymLG, &SpeedButtonWymPg, &SpeedButtonWymLd, &SpeedButtonWymPd},
                 [this](int rog) { UstawRog(false, rog); });
  PrzyciskiRogow(K, "SpeedButtonKlasy", {"Lg", "Pg", "Ld", "Pd"}, {{{0, 0}, {43, 0}, {0, 129}, {43, 129}}}, 2,
                 {&SpeedButtonKlasyLg, &SpeedButtonKlasyPg, &SpeedButtonKlasyLd, &SpeedButtonKlasyPd},
                 [this](int rog) { UstawRog(true, rog); });
  w_.WarstwyPretow.PokazLegendeProjektu = [this](bool klasy) { Pokaz(klasy); };
}

LegendyProjektuOkna::~LegendyProjektuOkna() { w_.WarstwyPretow.PokazLegendeProjektu = nullptr; }

void LegendyProjektuOkna::Pokaz(bool klasy) {
  const TStanWarstwPretow& s = w_.WarstwyPretow;
  for (int k = 1; k <= 6; ++k) PanelWym[static_cast<std::size_t>(k - 1)]->SetColor(KolorPolaNosnosci(s, k));
  for (int k = 1; k <= 4; ++k) PanelKl[static_cast<std::size_t>(k - 1)]->SetColor(KolorPolaKlasy(s, k));
  Okno.PanelKlasy.SetVisible(klasy);
  Okno.PanelWymLegenda.SetVisible(!klasy);
}

void LegendyProjektuOkna::PokazPrzyciski() {
  for (auto* b : {&SpeedButtonWymLG, &SpeedButtonWymPg, &SpeedButtonWymLd, &SpeedButtonWymPd, &SpeedButtonKlasyLg,
                  &SpeedButtonKlasyPg, &SpeedButtonKlasyLd, &SpeedButtonKlasyPd})
    (*b)->SetVisible(true);
}

void LegendyProjektuOkna::UstawRog(bool klasy, int rog) {
  ui::Panel& L = klasy ? Okno.PanelKlasy : Okno.PanelWymLegenda;
  const int W = w_.Rysunek.SzerokoscRysunku, H = w_.Rysunek.WysokoscRysunku;
  const bool prawy = rog == 1 || rog == 3, dolny = rog >= 2;
  L.SetLeft(prawy ? W - L.Width() : 0);
  L.SetTop(dolny ? H - L.Height() : 0);
  // The painters leave the panel where the user put it.
  w_.Plaskie.LegendaMapy = false;
  Powierzchnie.PokazPrzyciskiLegendy();
  ui::SpeedButton* wcisniety[2][4] = {
      {SpeedButtonWymLG.get(), SpeedButtonWymPg.get(), SpeedButtonWymLd.get(), SpeedButtonWymPd.get()},
      {SpeedButtonKlasyLg.get(), SpeedButtonKlasyPg.get(), SpeedButtonKlasyLd.get(), SpeedButtonKlasyPd.get()}};
  wcisniety[klasy ? 1 : 0][rog]->SetVisible(false);
}

}  // namespace qd6::wyniki
