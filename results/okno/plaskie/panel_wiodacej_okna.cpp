// PanelWiodaca: the leading component of a shell's stress envelope as
// three buttons, sigma x`, sigma y` and tau x`y`, standing below the
// component panel at the right edge of the picture; the button of the
// leading component is down, and a click leads the envelope by its
// component as "Wiodąca" of the stress menu does.
#include <algorithm>
#include <vector>

#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

void PowierzchnieOkna::ZbudujPanelWiodacej() {
  PanelWiodaca = std::make_unique<ui::Panel>(&Okno.PanelSzkic, "PanelWiodaca");
  PanelWiodaca->SetVisible(false);
  const struct {
    std::unique_ptr<ui::SpeedButton>* przycisk;
    const char* nazwa;
    const char* napis;
    int kod;
  } przyciski[] = {{&SpeedButtonObwX, "SpeedButtonObwX", "Sigx`", 1},
                   {&SpeedButtonObwY, "SpeedButtonObwY", "Sigy`", 2},
                   {&SpeedButtonObwXY, "SpeedButtonObwXY", "Tx`y`", 4}};
  std::vector<ui::Item> kolumna;
  for (const auto& p : przyciski) {
    auto b = std::make_unique<ui::SpeedButton>(PanelWiodaca.get(), p.nazwa);
    b->SetCaption(p.napis);
    kolumna.push_back(ui::Item(b.get()).MinWidth(57).Height(24));
    b->SetGroupIndex(1);
    const int kod = p.kod;
    b->OnClick = [this, kod](ui::Component*) { WiodacaClick(Sig, OgWiodacaNaprezen, kod, "Naprężenia/Obwiednia/Wiodąca"); };
    *p.przycisk = std::move(b);
  }
  // The three leading components one under another.
  ui::Column panel(kolumna);
  panel.Gap(0).Margin(4);
  const ui::TSize r = ui::Measure(panel);
  PanelWiodaca->SetWidth(r.cx);
  PanelWiodaca->SetHeight(r.cy);
  ui::Arrange(panel, ui::Bounds(0, 0, r.cx, r.cy));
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
