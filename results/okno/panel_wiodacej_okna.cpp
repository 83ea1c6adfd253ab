// PanelWiodaca: the leading component of a shell's stress envelope as
// three buttons, sigma x`, sigma y` and tau x`y`, standing below the
// component panel at the right edge of the picture; the button of the
// leading component is down, and a click leads the envelope by its
// component as "Wiodąca" of the stress menu does.
#include <algorithm>

#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie_okna.h"

namespace qd6::wyniki {

void PowierzchnieOkna::ZbudujPanelWiodacej() {
  PanelWiodaca = std::make_unique<ui::Panel>(&Okno.PanelSzkic, "PanelWiodaca");
  PanelWiodaca->SetBounds(0, 0, 65, 80);
  PanelWiodaca->SetVisible(false);
  const struct {
    std::unique_ptr<ui::SpeedButton>* przycisk;
    const char* nazwa;
    const char* napis;
    int kod;
  } przyciski[] = {{&SpeedButtonObwX, "SpeedButtonObwX", "Sigx`", 1},
                   {&SpeedButtonObwY, "SpeedButtonObwY", "Sigy`", 2},
                   {&SpeedButtonObwXY, "SpeedButtonObwXY", "Tx`y`", 4}};
  int gora = 4;
  for (const auto& p : przyciski) {
    auto b = std::make_unique<ui::SpeedButton>(PanelWiodaca.get(), p.nazwa);
    b->SetBounds(4, gora, 57, 24);
    b->SetCaption(p.napis);
    b->SetGroupIndex(1);
    const int kod = p.kod;
    b->OnClick = [this, kod](ui::Component*) { WiodacaClick(Sig, OgWiodacaNaprezen, kod, "Naprężenia/Obwiednia/Wiodąca"); };
    *p.przycisk = std::move(b);
    gora += 24;
  }
}

void PowierzchnieOkna::PokazPanelSkladowych() {
  ui::Panel& P = *PanelWiodaca;
  P.SetVisible(false);
  if (w_.TypModelu() != TypModeluZadania::Powloka || !w_.Warstwa.NaprezeniaPowierzchni) return;
  const ui::Panel& S = Okno.PanelSklad;
  P.SetLeft(std::max(0, w_.Rysunek.SzerokoscRysunku - P.Width()));
  P.SetTop(S.Top() + S.Height() + 5);
  const int L = BajtNaglowka(w_.NaglowekZadania, OgWiodacaNaprezen);
  SpeedButtonObwX->SetDown(L == 1);
  SpeedButtonObwY->SetDown(L == 2);
  SpeedButtonObwXY->SetDown(L == 4);
  P.SetVisible(true);
}

}  // namespace qd6::wyniki
