#include "komunikaty/okno_ikon.h"

#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

TFormIkonyBaza::TFormIkonyBaza() : Form("TFormIkony") {
  SetCaption("Wielkość ikon");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ui::SpeedButton* przyciski[5] = {&SpeedButtonW, &SpeedButtonC, &SpeedButtonE, &SpeedButtonZ, &SpeedButtonP};
  ui::UpDown* strzalki[5] = {&UpDownW, &UpDownC, &UpDownE, &UpDownZ, &UpDownP};
  const char* napisy[5] = {"Węzły siatki", "Węzły podkładu CAD", "Środki elementów", "Podpory Z w płycie",
                           "Przeguby"};
  for (int i = 0; i < 5; ++i) {
    przyciski[i]->SetCaption(napisy[i]);
    przyciski[i]->SetGroupIndex(20 + i);  // a group of its own: each stays down or up alone
    przyciski[i]->SetAllowAllUp(true);
    strzalki[i]->Min = -100;
    strzalki[i]->Max = 100;
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAbort.SetCaption("Anuluj");
}

void TFormIkonyBaza::Uloz(ui::Control* pomoc) {
  // A row per marker (its switch, its size and the arrows) in a table; a
  // program's "?" at the right of the first row; OK and "Anuluj" at the
  // left under the prompt.
  const auto rzad = [](ui::SpeedButton& b, ui::Edit& e, ui::UpDown& u) {
    return std::vector<ui::Item>{ui::Fill(b), ui::Spin(e, u, 6)};
  };
  std::vector<ui::Item> tabela;
  for (auto&& r : {rzad(SpeedButtonW, EditW, UpDownW), rzad(SpeedButtonC, EditC, UpDownC),
                   rzad(SpeedButtonE, EditE, UpDownE), rzad(SpeedButtonZ, EditZ, UpDownZ),
                   rzad(SpeedButtonP, EditP, UpDownP)})
    tabela.insert(tabela.end(), r.begin(), r.end());
  const ui::Item przyciski = ui::Buttons{&ButtonOK, &SpeedButtonAbort, ui::Stretch()};
  if (pomoc)
    ui::Describe(*this, {ui::Row{ui::Grid(2, tabela).Gap(6), ui::Column{pomoc, ui::Stretch()}}, &LabelEnter,
                         przyciski});
  else
    ui::Describe(*this, {ui::Grid(2, tabela).Gap(6), &LabelEnter, przyciski});
}

bool PretyZPrzegubami(const std::vector<TPret>& prety, bool tylkoUzywane) {
  for (const TPret& p : prety)
    if ((!tylkoUzywane || p.Wezel1 > 0) && ((p.Koniec1 >= 1 && p.Koniec1 <= 99) || (p.Koniec2 >= 1 && p.Koniec2 <= 99)))
      return true;
  return false;
}

namespace {

// The dialog as the editor shows it (no "?") and as the results program
// does (its "?" beside the rows).
struct IkonyBezPomocy : TFormIkonyBaza {
  IkonyBezPomocy() { Uloz(nullptr); }
};
struct IkonyZPomoca : TFormIkonyBaza {
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  IkonyZPomoca() {
    SpeedButtonHelp.SetCaption("?");
    Uloz(&SpeedButtonHelp);
  }
};

const ui::FormRegistration kRejestracjaIkon{"wspólne", "TFormIkony", [] { return ui::MakeSample<IkonyBezPomocy>(); }};
const ui::FormRegistration kRejestracjaIkonZPomoca{"wspólne", "TFormIkony/z pomocą",
                                                    [] { return ui::MakeSample<IkonyZPomoca>(); }};

}  // namespace

}  // namespace qd6
