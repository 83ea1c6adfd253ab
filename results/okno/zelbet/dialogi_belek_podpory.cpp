// The keys and arrows of the support-width dialog: a range of supports
// ticked by a Shift click, all lines turned over by Ctrl or "Z", the
// distance boxes taking numbers only and ending with Enter, and their
// arrows stepping by 0.1 m; the sketch of the member's section and the
// switch of its outline on the results drawing.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/wymiarowanie/wymiarowanie_zarys.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/okno/zelbet/dialogi_belek.h"
#include "results/wyniki.h"
#include "results/zestaw_okien/otoczenie_dialogow_stan.h"

namespace qd6::wyniki {

void TFormSzerPod::PolaczKlawisze() {
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  CheckBoxZarys.SetCaption("Zarys przekroju");
  ComboBoxSkala.Style = ui::csDropDownList;
  for (int i = 1; i <= 10; ++i) ComboBoxSkala.Items().Add("x" + std::to_string(i));
  PaintBoxPrz.OnPaint = [this](ui::Component*) { PaintBoxPrzPaint(); };
  CheckBoxZarys.OnClick = [this](ui::Component*) { CheckBoxZarysClick(); };
  ComboBoxSkala.OnChange = [this](ui::Component*) {
    if (SkalaZarysu) *SkalaZarysu = static_cast<std::uint8_t>(ComboBoxSkala.ItemIndex() + 1);
    if (OdswiezRysunek) OdswiezRysunek();
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelpLista.SetCaption("?");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Szerokości podpór"); };
  SpeedButtonHelpLista.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Wybór z listy"); };
  CheckListBox.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'?') PokazOpisHasla(w_.Sufler, 2, "Wybór z listy");
  };
  // The keys of OK are the main window's; Backspace shows the hint.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { PokazOpisHasla(w_.Sufler, 2, "Szerokości podpór"); });
  };
  CheckListBox.OnMouseDown = [this](ui::Component*, ui::MouseButton, ui::ShiftState s, int, int) {
    shift_ = (s & ui::ssShift) != 0;
  };
  CheckListBox.OnClick = [this](ui::Component*) {
    ZaznaczZakres();
    CheckListBoxClick();
  };
  CheckListBox.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState s) { KlawiszListy(k, s); };
  UpDownL.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaOdleglosci(EditL, b); };
  UpDownP.OnClick = [this](ui::Component*, ui::UDBtnType b) { StrzalkaOdleglosci(EditP, b); };
  for (ui::Edit* e : {&EditL, &EditP})
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (k == 13) {
        k = 0;
        LabelEnter.SetVisible(false);
        ButtonZadajClick();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
      LabelEnter.SetVisible(true);
    };
}

void TFormSzerPod::ZaznaczZakres() {
  const bool shift = shift_;
  shift_ = false;
  const int i = CheckListBox.ItemIndex();
  if (!shift || i < 0) return;
  // The nearest other ticked line; none drops the Shift.
  int najblizszy = -1;
  for (int j = 0; j < CheckListBox.Items().Count(); ++j)
    if (j != i && CheckListBox.Checked(j) && (najblizszy < 0 || std::abs(j - i) < std::abs(najblizszy - i)))
      najblizszy = j;
  if (najblizszy < 0) return;
  for (int j = std::min(i, najblizszy); j <= std::max(i, najblizszy); ++j) CheckListBox.SetChecked(j, true);
}

void TFormSzerPod::KlawiszListy(ui::Word klawisz, ui::ShiftState) {
  if (KlawiszZaznaczen(CheckListBox, klawisz)) CheckListBoxClick();
}

void TFormSzerPod::StrzalkaOdleglosci(ui::Edit& e, ui::UDBtnType b) {
  double d = TekstNaLiczbe(w_.Liczby, e.Text()) + (b == ui::btNext ? 0.1 : -0.1);
  if (d < 0.1) d = 0.1;
  e.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, d) + " m");
}

void TFormSzerPod::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Szerokości podpór");
  const int skala = SkalaZarysu ? *SkalaZarysu : 0;
  ComboBoxSkala.SetItemIndex(skala >= 1 && skala <= 10 ? skala - 1 : 0);
  CheckBoxZarys.SetChecked(PokazZarys && *PokazZarys);
  ComboBoxSkala.SetVisible(CheckBoxZarys.Checked());
  LabelPrz.SetCaption(Przekroj.empty() ? std::string() : Przekroj[0].Parametry.Opis.Tekst());
  PaintBoxPrz.Invalidate();
  CheckListBoxClick();
  // The focus on OK where the shortcut keys are on, else on the description.
  if (w_.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditOpis.SetFocus();
}

void TFormSzerPod::CheckBoxZarysClick() {
  const bool zarys = CheckBoxZarys.Checked();
  if (PokazZarys) *PokazZarys = zarys;
  ComboBoxSkala.SetVisible(zarys);
  if (SkalaZarysu) *SkalaZarysu = static_cast<std::uint8_t>(std::max(ComboBoxSkala.ItemIndex(), 0) + 1);
  if (OdswiezRysunek) OdswiezRysunek();
}

void TFormSzerPod::PaintBoxPrzPaint() {
  ui::Canvas& c = PaintBoxPrz.Canvas();
  const int W = PaintBoxPrz.Width(), H = PaintBoxPrz.Height();
  c.Brush.Color = ui::clSilver;
  c.Brush.Style = ui::bsSolid;
  c.FillRect(ui::Rect(0, 0, W, H));
  if (RysujKonturyPrzekroju(c, W, H, KonturyPrzekroju(Przekroj, ObrotPrzekroju)) == 0) return;
  // The axes through the centroid, named at both ends.
  c.Pen.Color = ui::clNavy;
  c.MoveTo(5, H / 2);
  c.LineTo(W - 5, H / 2);
  c.MoveTo(W / 2, 5);
  c.LineTo(W / 2, H - 5);
  c.Font.Size = 8;
  c.Font.Color = ui::clNavy;
  c.Brush.Style = ui::bsClear;
  const std::string poziom = OsieEN ? "y" : "z", pion = OsieEN ? "z" : "y";
  c.TextOut(2, H / 2 + 2, poziom);
  c.TextOut(W - 10, H / 2 + 2, poziom);
  c.TextOut(W / 2 + 3, 2, pion);
  c.TextOut(W / 2 + 3, H - 15, pion);
}

}  // namespace qd6::wyniki
