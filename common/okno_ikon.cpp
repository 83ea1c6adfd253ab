#include "common/okno_ikon.h"

#include "common/komunikat.h"

namespace qd6 {

TFormIkonyBaza::TFormIkonyBaza() : Form("TFormIkony") {
  SetCaption("Wielkość ikon");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(320, 194);
  ui::SpeedButton* przyciski[5] = {&SpeedButtonW, &SpeedButtonC, &SpeedButtonE, &SpeedButtonZ, &SpeedButtonP};
  ui::Edit* pola[5] = {&EditW, &EditC, &EditE, &EditZ, &EditP};
  ui::UpDown* strzalki[5] = {&UpDownW, &UpDownC, &UpDownE, &UpDownZ, &UpDownP};
  const char* napisy[5] = {"Węzły siatki", "Węzły podkładu CAD", "Środki elementów", "Podpory Z w płycie",
                           "Przeguby"};
  for (int i = 0; i < 5; ++i) {
    const int y = 8 + i * 28;
    przyciski[i]->SetBounds(8, y, 170, 22);
    przyciski[i]->SetCaption(napisy[i]);
    przyciski[i]->SetGroupIndex(20 + i);  // a group of its own: each stays down or up alone
    przyciski[i]->SetAllowAllUp(true);
    pola[i]->SetBounds(190, y, 65, 21);
    strzalki[i]->SetBounds(255, y, 16, 21);
    strzalki[i]->Min = -100;
    strzalki[i]->Max = 100;
  }
  LabelEnter.SetBounds(8, 148, 180, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetBounds(8, 166, 80, 25);
  ButtonOK.SetCaption("OK");
  SpeedButtonAbort.SetBounds(100, 166, 80, 25);
  SpeedButtonAbort.SetCaption("Anuluj");
}

bool PretyZPrzegubami(const std::vector<TPret>& prety, bool tylkoUzywane) {
  for (const TPret& p : prety)
    if ((!tylkoUzywane || p.Wezel1 > 0) && ((p.Koniec1 >= 1 && p.Koniec1 <= 99) || (p.Koniec2 >= 1 && p.Koniec2 <= 99)))
      return true;
  return false;
}

}  // namespace qd6
