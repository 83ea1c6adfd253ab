#include "komunikaty/panel_widoku.h"

#include <vector>

#include "ui/opis_formularza.h"

namespace qd6 {

void UlozPanelWidoku(const PrzyciskiWidoku& p, int grupaRolki, const PolaczeniaWidoku& polaczenia) {
  const char* napisy[9] = {"X", "Y", "Z", "XY", "XZ", "YZ", "XX", "YY", "ZZ"};
  for (int i = 0; i < 9; ++i) {
    p.Przyciski[i]->SetCaption(napisy[i]);
    p.Przyciski[i]->GetFont().Color = ui::clBlue;
  }
  // X, Y, Z: the axonometric views; XY, XZ, YZ: the projections 3, 2, 1.
  const bool aksonometria[6] = {true, true, true, false, false, false};
  const int kody[6] = {1, 2, 3, 3, 2, 1};
  for (int i = 0; i < 6; ++i) {
    const bool a = aksonometria[i];
    const int k = kody[i];
    p.Przyciski[i]->OnClick = [widok = polaczenia.Widok, a, k](ui::Component*) { widok(a, k); };
  }
  const char* osie[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    ui::SpeedButton* b = p.Przyciski[6 + i];
    b->SetGroupIndex(grupaRolki);
    b->SetAllowAllUp(true);
    b->SetHint(std::string("Obrót rolką myszy wokół osi ") + osie[i]);
    ui::UpDown* s = p.Strzalki[i];
    s->Orientation = ui::udHorizontal;
    s->Min = -1000000;
    s->Max = 1000000;
    s->SetHint(std::string("Obrót wokół osi ") + osie[i]);
    b->OnClick = [os = polaczenia.OsRolki, i](ui::Component*) { os(i + 1); };
    s->OnClick = [obrot = polaczenia.Obrot, i](ui::Component*, ui::UDBtnType k) { obrot(i + 1, k); };
  }
  // The nine buttons three by three, the three arrows under them, 2 pixels
  // apart and from the panel's edge.
  std::vector<ui::Item> przyciski, strzalki;
  for (ui::SpeedButton* b : p.Przyciski) przyciski.push_back(ui::Fixed(*b, 28, 22));
  for (ui::UpDown* s : p.Strzalki) strzalki.push_back(ui::Fixed(*s, 28, 20));
  ui::Column panel{ui::Grid(3, przyciski).Gap(2), ui::Grid(3, strzalki).Gap(2)};
  panel.Gap(2).Margin(2);
  const ui::TSize r = ui::Measure(panel);
  ui::Arrange(panel, ui::Bounds(0, 0, r.cx, r.cy));
}

}  // namespace qd6
