#include "results/dialogi/hipoteza.h"

#include <cmath>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {
constexpr int kKodySymetryczne[5] = {1, 2, 4, 5, 6};
}  // namespace

int KodHipotezySymetrycznej(int pozycja) { return pozycja >= 0 && pozycja < 5 ? kKodySymetryczne[pozycja] : 0; }

TFormHipoteza::TFormHipoteza(Wyniki& w) : Form("TFormHipoteza"), w_(w) {
  SetCaption("Hipoteza");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetShowHint(true);
  RadioGroupSym.SetCaption(" Symetryczna ");
  for (const char* n : {"St.Venanta", "Coulomba", "Tresci", "Beltramiego", "Hubera"}) RadioGroupSym.Items().Add(n);
  GroupBox1.SetCaption(" Niesymetryczna ");
  RadioButtonMohr.SetCaption("Mohra");
  RadioButtonBurz.SetCaption("Burzyńskiego");
  RadioButtonBala.SetCaption("Bałandina");
  ComboBoxMat.SetHint("Wybór materiału");
  ComboBoxMat.Style = ui::csDropDownList;
  Label1.SetCaption("C/R");
  EditKapa.SetText("1");
  EditKapa.SetHint("Stosunek wytrzymałości na ściskanie do wytrzymałości na rozciąganie");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  CheckBoxPytaj.SetCaption("Nie pytaj więcej");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i przyjęcie hipotezy");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez zamian hipotezy");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  // The symmetric hypotheses over "Nie pytaj więcej" at the left, the
  // asymmetric ones with their material and C/R ratio at the right, the
  // Enter prompt under them; the buttons at the foot.
  ui::Describe(*this, {ui::Row{ui::Column{ui::Fill(RadioGroupSym), &CheckBoxPytaj},
                               ui::Column{ui::Group(GroupBox1, {&RadioButtonMohr, &RadioButtonBurz, &RadioButtonBala,
                                                                ui::Chars(ComboBoxMat, 16).Fill(),
                                                                ui::Row{&Label1, ui::Spin(EditKapa, UpDownKapa, 8)}}),
                                          &LabelEnter}},
                       ui::Buttons{ui::Item(&ButtonOK).MinWidth(75), ui::Item(&SpeedButtonAnuluj).MinWidth(75),
                                   ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Stretch()}});

  OnActivate = [this](ui::Component*) { FormActivate(); };
  RadioGroupSym.OnClick = [this](ui::Component*) { RadioGroupSymClick(); };
  for (ui::RadioButton* b : {&RadioButtonMohr, &RadioButtonBurz, &RadioButtonBala})
    b->OnClick = [this, b](ui::Component*) { NiesymetrycznaClick(*b); };
  ComboBoxMat.OnChange = [this](ui::Component*) { ComboBoxMatChange(); };
  EditKapa.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditKapaKeyPress(k); };
  UpDownKapa.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownKapaClick(b == ui::btNext); };
  CheckBoxPytaj.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      PokazOpisHasla(w_.Sufler, 0, "Naprężenia redukowane");
    } else if (KlawiszOkna) {
      KlawiszOkna(k);
    }
    k = 0;
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 0, "Naprężenia redukowane");
    ButtonOK.SetFocus();
  };
}

void TFormHipoteza::PokazKape(double k) { EditKapa.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, k)); }

void TFormHipoteza::UstawMaterial(bool wlacz) {
  ComboBoxMat.SetEnabled(wlacz);
  Label1.SetEnabled(wlacz);
  EditKapa.SetEnabled(wlacz);
  UpDownKapa.SetEnabled(wlacz);
}

void TFormHipoteza::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Naprężenia redukowane");
  std::vector<TMaterial> mat;
  const PlikZadania plik = w_.Plik("MAT", sizeof(TMaterial));
  ComboBoxMat.Items().Clear();
  // A task without its materials offers no C/R to set (OK keeps the code).
  if (plik.Istnieje() && plik.CzytajWszystkie(mat) == StanPliku::Ok) {
    for (const TMaterial& m : mat) ComboBoxMat.Items().Add(m.Nazwa.Tekst());
    if (!mat.empty()) {
      PokazKape(mat[0].OstatniaWartosc);
      ComboBoxMat.SetItemIndex(0);
    }
  }
  const int kod = w_.NaglowekZadania.HipotezaWytezenia;
  switch (kod) {
    case 1: RadioGroupSym.SetItemIndex(0); break;
    case 2: RadioGroupSym.SetItemIndex(1); break;
    case 4: RadioGroupSym.SetItemIndex(2); break;
    case 5: RadioGroupSym.SetItemIndex(3); break;
    case 0:
    case 6: RadioGroupSym.SetItemIndex(4); break;
    case 3: RadioButtonMohr.SetChecked(true); break;
    case 7: RadioButtonBurz.SetChecked(true); break;
    case 8: RadioButtonBala.SetChecked(true); break;
    default: break;
  }
  UstawMaterial(RadioButtonMohr.Checked() || RadioButtonBurz.Checked() || RadioButtonBala.Checked());
  ButtonOK.SetFocus();
}

void TFormHipoteza::RadioGroupSymClick() {
  for (ui::RadioButton* b : {&RadioButtonMohr, &RadioButtonBurz, &RadioButtonBala}) b->SetChecked(false);
  // The C/R label, box and arrows keep their state.
  ComboBoxMat.SetEnabled(false);
  ButtonOK.SetFocus();
}

void TFormHipoteza::NiesymetrycznaClick(ui::RadioButton& b) {
  if (!b.Checked()) b.SetChecked(true);
  RadioGroupSym.SetItemIndex(-1);
  UstawMaterial(true);
  ButtonOK.SetFocus();
}

void TFormHipoteza::ComboBoxMatChange() {
  std::vector<TMaterial> mat;
  const int i = ComboBoxMat.ItemIndex();
  if (i >= 0 && w_.Plik("MAT", sizeof(TMaterial)).CzytajWszystkie(mat) == StanPliku::Ok &&
      static_cast<std::size_t>(i) < mat.size() && mat[static_cast<std::size_t>(i)].OstatniaWartosc > 0)
    PokazKape(mat[static_cast<std::size_t>(i)].OstatniaWartosc);
  ButtonOK.SetFocus();
}

void TFormHipoteza::EditKapaKeyPress(ui::KeyChar& k) {
  if (k == '\r') {
    LabelEnter.SetVisible(false);
    k = 0;
    ButtonOK.SetFocus();
    return;
  }
  char c = static_cast<char>(k);
  FiltrujZnakLiczby(false, false, c);
  k = static_cast<unsigned char>(c);
  LabelEnter.SetVisible(true);
}

void TFormHipoteza::UpDownKapaClick(bool wGore) {
  LabelEnter.SetVisible(false);
  double v = TekstNaLiczbe(w_.Liczby, EditKapa.Text()) + (wGore ? 1 : -1);
  if (std::fabs(v) < 1) v = 1;
  PokazKape(v);
  ButtonOK.SetFocus();
}

void TFormHipoteza::ButtonOKClick() {
  Wyniki& w = w_;
  w.Plaskie.Menu.NiePytajOHipoteze = CheckBoxPytaj.Checked();
  int kod = KodHipotezySymetrycznej(RadioGroupSym.ItemIndex());
  if (kod == 0) kod = RadioButtonMohr.Checked() ? 3 : RadioButtonBurz.Checked() ? 7 : RadioButtonBala.Checked() ? 8 : 0;
  if (kod != 0) w.NaglowekZadania.HipotezaWytezenia = static_cast<std::uint8_t>(kod);
  const int m = ComboBoxMat.ItemIndex();
  if ((kod == 3 || kod == 7 || kod == 8) && m >= 0) {
    const PlikZadania plik = w.Plik("MAT", sizeof(TMaterial));
    TMaterial r{};
    if (OdczytUdany(w, plik, plik.Czytaj(m, r))) {
      const double k = TekstNaLiczbe(w.Liczby, EditKapa.Text());
      r.OstatniaWartosc = static_cast<float>(k == 0 ? 1.0 : k);
      (void)ZapisUdany(w, plik, plik.Zapisz(m, r));  // a failed write has shown its message
    }
  }
  (void)ZapiszNaglowekZadania(w);  // not reported: the file keeps its last header
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaHipotezy = RejestracjaFormy<TFormHipoteza>("TFormHipoteza");

}  // namespace

}  // namespace qd6::wyniki
