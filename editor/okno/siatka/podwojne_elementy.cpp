// "Drugi element": the material and thickness of the second element of
// double plane elements.
#include "editor/okno/siatka/podwojne_elementy.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "common/rekordy_plikow.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/przekroje/grubosci.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

std::string GruboscDrugiegoElementu(const Edytor& e, double h) { return FormatujPole(e.Liczby, 0, 4, 4, h) + " m"; }

TFormPodwojny::TFormPodwojny(Edytor& e) : Form("TFormPodwojny"), e_(e) {
  SetCaption("Drugi element");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelMat.SetCaption("Materiał");
  ComboBoxMat.Style = ui::csDropDownList;
  SpeedButtonNowyMat.SetCaption("Nowy materiał");
  SpeedButtonNowyMat.SetHint("Zadawanie nowego materiału");
  LabelGr.SetCaption("Grubość");
  LabelGr2.SetCaption("Wybierz lub wpisz");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  ui::Describe(*this, {ui::Group(GroupBox1, {&LabelMat, ui::Item(&ComboBoxMat).Chars(28).Fill(), &SpeedButtonNowyMat,
                                             ui::Row{&LabelGr, &LabelGr2}, ui::Item(&ComboBoxGr).Chars(28).Fill()}),
                       &LabelEnter, ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});

  WypelnijMaterialy(false);
  std::vector<TGrubosc> g;
  if (CzytajPlik<&PlikiZadania::GRU>(e_.Pliki(), g))
    for (const TGrubosc& r : g) ComboBoxGr.Items().Add(GruboscDrugiegoElementu(e_, r.h));
  const std::int32_t gr = e_.Edycja.GruboscDrugiego;
  if (ComboBoxGr.Items().Count() > 0)
    ComboBoxGr.SetItemIndex(gr >= 1 && gr <= ComboBoxGr.Items().Count() ? gr - 1 : 0);

  // A typed thickness: number keys without sign; Enter writes it in the
  // list's format and moves to OK.
  EnterKonczyPola(*this, ButtonOK);
  PoleZEnterem(ComboBoxGr, LabelEnter, ButtonOK, false, false, [this] {
    const double h = TekstNaLiczbe(e_.Liczby, ComboBoxGr.Text());
    if (std::isfinite(h) && h > 0) ComboBoxGr.SetText(GruboscDrugiegoElementu(e_, h));
  });
  SpeedButtonNowyMat.OnClick = [this](ui::Component*) {
    WypelnijBaze();
    const ui::TPoint m = ui::Mouse().CursorPos();
    PopupMenuNowyMat.Popup(m.X, m.Y);
  };
  const auto nowy = [this](int rodzaj) {
    return [this, rodzaj](ui::Component*) {
      TMaterial wynik{};
      if (NowyMaterialRodzaju(e_, rodzaj, wynik)) WypelnijMaterialy(true);
    };
  };
  MatStal.OnClick = nowy(0);
  MatBeton.OnClick = nowy(1);
  MatDrewno.OnClick = nowy(2);
  MatInny.OnClick = nowy(3);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // "?" and Backspace on OK only bring the focus back to OK; the other
  // keys typed there are the main window's.
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  OnActivate = [this](ui::Component*) { ButtonOK.SetFocus(); };
}

void TFormPodwojny::WypelnijMaterialy(bool ostatni) {
  ComboBoxMat.Items().Clear();
  std::vector<TMaterial> m;
  if (CzytajPlik<&PlikiZadania::MAT>(e_.Pliki(), m))
    for (const TMaterial& r : m) ComboBoxMat.Items().Add(r.Nazwa.Tekst());
  const int n = ComboBoxMat.Items().Count();
  const std::int32_t w = e_.Edycja.MaterialDrugiego;
  ComboBoxMat.SetItemIndex(n == 0 ? -1 : ostatni ? n - 1 : w >= 1 && w <= n ? w - 1 : 0);
}

void TFormPodwojny::WypelnijBaze() {
  MenuBazyMaterialow(e_, MatZBazy, nullptr, [this] { WypelnijMaterialy(true); });
}

// The thickness typed or chosen names the first group of exactly that h,
// a plain group being appended when there is none.
void TFormPodwojny::ButtonOKClick() {
  const double h = TekstNaLiczbe(e_.Liczby, ComboBoxGr.Text());
  if (!std::isfinite(h) || !(h > 0)) {
    KomunikatEdytora(e_, "UWAGA", "Wpisz grubość", "Popraw");
    ComboBoxGr.SetFocus();
    return;
  }
  const std::int32_t grupa = ZapiszGrubosci(e_, h);
  if (grupa == 0) return;
  e_.Edycja.GruboscDrugiego = grupa;
  e_.Edycja.MaterialDrugiego = ComboBoxMat.ItemIndex() + 1;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaDrugiegoElementu{"Tobrin6", "TFormPodwojny", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormPodwojny>(e); });
}};

}  // namespace

}  // namespace qd6::edytor
