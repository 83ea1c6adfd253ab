#include "results/okno/zelbet/dialog_obciazen_miejsca.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/listy/otwieracze.h"
#include "results/okno/dialogi_widoku.h"
#include "results/reakcje.h"
#include "results/sciany_odczytu.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormWarStopy::TFormWarStopy(Wyniki& w) : Form("TFormWarStopy"), w_(w) {
  SetCaption("Obciążenia miejsca");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RadioButtonWar.SetCaption("Wariant");
  RadioButtonObw.SetCaption("Obwiednia");
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonObl.SetCaption("Obliczeniowe");
  LabelMnoz.SetCaption("Mnożnik obciążenia");
  GroupBoxMiejsce.SetCaption(" To obciążenie dla ");
  RadioButtonNowe.SetCaption("nowego miejsca");
  RadioButtonNowe.SetChecked(true);
  RadioButton2.SetCaption("wszystkich miejsc");
  CheckBoxDodaj.SetCaption("Dodaj ciężar ściany");
  CheckBox1.SetCaption("Nie pokazuj więcej");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Usuwanie wcześniej wybranych ścian");
  SpeedButtonUsun.SetVisible(false);
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The chosen one of "Wariant" and "Obwiednia" is shown bold in 10 points:
  // both are measured so (their fonts are set again on activation).
  for (ui::RadioButton* b : {&RadioButtonWar, &RadioButtonObw}) {
    b->GetFont().Size = 10;
    b->GetFont().Style = ui::fsBold;
  }
  // Without the weight box (a column's loads) the dialog is shorter.
  ui::Describe(*this, {
      ui::Grid(2, {&RadioButtonWar, ui::Chars(ComboBoxWar, 40), &RadioButtonObw, ui::Chars(ComboBoxObw, 40)}),
      ui::Row{ui::Column{ui::Item(ui::Group(GroupBox1, {&RadioButtonChar, &RadioButtonObl})).Fill(),
                         ui::Item(ui::Group(GroupBoxMiejsce, {&RadioButtonNowe, &RadioButton2})).Fill()},
              ui::Column{&LabelMnoz, ui::Spin(EditMnoz, UpDownMnoz, 8), &LabelEnter, &CheckBox1}},
      ui::Item(ui::Group(GroupBoxDodaj, {&CheckBoxDodaj})).Fill().Collapse(),
      ui::Buttons{&SpeedButtonHelp, &SpeedButtonUsun, &SpeedButtonLista, ui::Stretch(), &SpeedButtonAnuluj,
                  &ButtonOK},
  });

  OnActivate = [this](ui::Component*) { FormActivate(); };
  RadioButtonWar.OnClick = [this](ui::Component*) {
    if (aktywacja_) return;
    if (w_.BiezacyWariant == 0) w_.BiezacyWariant = 1;
    UstawWyborObciazenia();
  };
  RadioButtonObw.OnClick = [this](ui::Component*) {
    if (aktywacja_) return;
    w_.BiezacyWariant = 0;
    UstawWyborObciazenia();
  };
  ComboBoxWar.OnChange = [this](ui::Component*) {
    EditMnoz.SetText(MnoznikWariantu(ComboBoxWar.ItemIndex() + 1));
    PokazListe();
  };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  for (ui::RadioButton* r : {&RadioButtonChar, &RadioButtonObl})
    r->OnClick = [this](ui::Component*) { PokazMnoznik(); };
  // The arrows step 0,1 and keep at least 0,1.
  PodepnijPoleLiczby(w_, EditMnoz, UpDownMnoz, LabelEnter, ButtonOK, 0.1, 0.1);
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 1, "Obciążenia miejsca");
    ButtonOK.SetFocus();
  };
  CheckBox1.OnClick = [this](ui::Component*) { w_.OknoObciazenUkryte = CheckBox1.Checked(); };
  CheckBoxDodaj.OnClick = [this](ui::Component*) {
    if (aktywacja_) return;
    const bool tak = CheckBoxDodaj.Checked();
    if (tak && CiezarSlupow) CiezarSlupow();
    // Whatever the unit-weight dialog answered, the box decides.
    w_.Menu.CiezarSlupow = tak;
    if (w_.CiezarySlupow.empty()) static_cast<void>(PoliczCiezaryPodpor(w_));
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
}

// The data that earlier hand-offs of this kind left in the task folder,
// after a question: the footings' .STO; the strip footings' places (.SSC)
// and .LAW; the walls' places (.SSS) and .MUR. The places go from the
// picture too.
void TFormWarStopy::SpeedButtonUsunClick() {
  const std::string tytul = Caption();
  const bool stopa = tytul == "Obciążenie stopy", sciana = tytul == "Obciążenie ściany";
  const char* pytanie = stopa    ? "Usunąć dane do projektowania stóp?"
                        : sciana ? "Usunąć dane do projektowania ścian?"
                                 : "Usunąć dane do projektowania ław?";
  if (!Komunikat(w_, "PYTANIE", pytanie, "", "Tak", "Nie")) return;
  std::vector<const char*> pliki{"STO"};
  if (!stopa) {
    UsunScianyOdczytu(w_);
    pliki = sciana ? std::vector<const char*>{"SSS", "MUR"} : std::vector<const char*>{"SSC", "LAW"};
  }
  for (const char* ext : pliki) {
    const PlikZadania plik = w_.Plik(ext, 1);
    if (plik.Istnieje()) static_cast<void>(UsunPlik(w_, plik));  // its message is shown
  }
  SpeedButtonUsun.SetVisible(false);
}

std::string TFormWarStopy::MnoznikWariantu(int v) const {
  const std::string jeden = w_.Liczby.KropkaDziesietna ? "1.0" : "1,0";
  if (v > w_.LiczbaBazowych()) return jeden;
  if (v < 1 || static_cast<std::size_t>(v) > w_.MnoznikiWariantowEN.size()) return jeden;
  const std::int32_t kod =
      static_cast<std::size_t>(v) <= w_.AtrybutyWariantow.size() ? std::abs(w_.AtrybutyWariantow[v - 1u]) : 0;
  const TWspolczynnikiEN& f = w_.MnoznikiWariantowEN[v - 1u];
  return FormatujWartosc(w_.Liczby, 0, 4, 4, kod == 1 || kod == 10 ? f.GammaStale : f.GammaZmienne);
}

// The multiplier belongs to a variant's design values only.
void TFormWarStopy::PokazMnoznik() {
  const bool widac = w_.BiezacyWariant > 0 && RadioButtonObl.Checked() && RadioButtonWar.Checked();
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelMnoz), static_cast<ui::Control*>(&EditMnoz),
                         static_cast<ui::Control*>(&UpDownMnoz)})
    c->SetVisible(widac);
}

void TFormWarStopy::FormActivate() {
  aktywacja_ = true;
  w_.MnoznikObciazeniaMiejsca = 0;
  // Inside the column's data dialog the choice is for that place alone.
  GroupBoxMiejsce.SetVisible(ui::Form::FindForm("TFormDaneZelbS_EN") == nullptr);
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war);  // its message is shown
  const int B = w_.LiczbaBazowych();
  ComboBoxWar.Items().Clear();
  for (std::size_t i = 0; i < war.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    std::string t = std::to_string(n);
    if (n > B) t += "/" + std::to_string(n - B);
    ComboBoxWar.Items().Add(t + "." + war[i].Nazwa.Tekst());
  }
  ComboBoxObw.Items().Clear();
  ComboBoxObw.Items().Add("Automat wg EN");
  if (w_.Plik("DEN", 1).Istnieje()) ComboBoxObw.Items().Add("Kombinacje EN");
  RadioButtonObw.SetVisible(w_.LiczbaWariantow() > 1);
  CheckBoxDodaj.SetChecked(w_.Menu.CiezarSlupow);
  // The weights the box adds, when the reactions layer has not taken them.
  if (w_.CiezarySlupow.empty()) static_cast<void>(PoliczCiezaryPodpor(w_));
  UstawWyborObciazenia();
  aktywacja_ = false;
  ButtonOK.SetFocus();
}

void TFormWarStopy::PokazListe() {
  const bool obwiednia = RadioButtonObw.Checked();
  SpeedButtonLista.SetVisible(obwiednia || ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
}

void TFormWarStopy::SpeedButtonListaClick() {
  if (RadioButtonObw.Checked()) {
    if (w_.MnoznikiWariantowEN.empty()) CzytajMnoznikiEN(w_);
    static_cast<void>(ListaAtrybutowPNEN(w_, true));  // the list's modal result is not needed
    return;
  }
  w_.BiezacyWariant = ComboBoxWar.ItemIndex() + 1;
  PokazListeSkladnikow(w_);
}

void TFormWarStopy::UstawWyborObciazenia() {
  const bool poprzednio = aktywacja_;
  aktywacja_ = true;
  const UstawieniaWynikow& m = w_.Menu;
  ComboBoxObw.SetItemIndex(0);
  ui::RadioButton& wybrany = w_.BiezacyWariant == 0 ? RadioButtonObw : RadioButtonWar;
  ui::RadioButton& drugi = w_.BiezacyWariant == 0 ? RadioButtonWar : RadioButtonObw;
  wybrany.SetChecked(true);
  wybrany.GetFont().Size = 10, wybrany.GetFont().Style = ui::fsBold, wybrany.GetFont().Color = ui::clRed;
  drugi.GetFont().Size = 8, drugi.GetFont().Style = 0, drugi.GetFont().Color = ui::clBlack;
  ComboBoxObw.SetVisible(w_.BiezacyWariant == 0);
  ComboBoxWar.SetVisible(w_.BiezacyWariant != 0);
  if (w_.BiezacyWariant == 0) {
    const bool obl = m.ObliczenObw || !m.CharakterObw;
    (obl ? RadioButtonObl : RadioButtonChar).SetChecked(true);
  } else {
    const int v = w_.BiezacyWariant < 0 ? 2 : w_.BiezacyWariant;
    ComboBoxWar.SetItemIndex(std::min(v, ComboBoxWar.Items().Count()) - 1);
    EditMnoz.SetText(MnoznikWariantu(v));
    (m.CharakterWar ? RadioButtonChar : RadioButtonObl).SetChecked(true);
  }
  PokazMnoznik();
  PokazListe();
  aktywacja_ = poprzednio;
}

void TFormWarStopy::ButtonOKClick() {
  UstawieniaWynikow& m = w_.Menu;
  if (RadioButtonObw.Checked()) {
    w_.BiezacyWariant = 0;
    m.AutomatEN = ComboBoxObw.ItemIndex() <= 0;
    m.WyborKombEN = !m.AutomatEN;
    if (m.AutomatEN) m.SumujObw = m.WyborObw = false;
    m.CharakterObw = RadioButtonChar.Checked();
    m.ObliczenObw = RadioButtonObl.Checked();
    const std::size_t B = static_cast<std::size_t>(std::max(0, w_.LiczbaBazowych()));
    if (m.CharakterObw) {
      for (std::size_t i = 0; i < B && i < w_.MnoznikiWariantowEN.size(); ++i) w_.MnoznikiWariantowEN[i] = {1, 1, 1, 1};
    } else {
      // The design factors again as the task keeps them, the permanent
      // one taken as its magnitude.
      std::vector<TWspolczynnikiEN> aen;
      const PlikZadania p = w_.Plik("AEN", sizeof(TWspolczynnikiEN));
      if (p.Istnieje() && CzytajPlik(w_, p, aen))
        for (std::size_t i = 0; i < aen.size() && i < w_.MnoznikiWariantowEN.size(); ++i) {
          w_.MnoznikiWariantowEN[i] = aen[i];
          w_.MnoznikiWariantowEN[i].GammaStale = std::abs(aen[i].GammaStale);
        }
    }
  } else {
    w_.BiezacyWariant = ComboBoxWar.ItemIndex() + 1;
    w_.NaglowekZadania.AktualnySchemat = w_.BiezacyWariant;
    m.CharakterWar = RadioButtonChar.Checked();
    m.ObliczenWar = RadioButtonObl.Checked();
    w_.MnoznikObciazeniaMiejsca = TekstNaLiczbe(w_.Liczby, EditMnoz.Text());
  }
  w_.ObciazenieNowegoMiejsca = RadioButtonNowe.Checked();
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaObciazenMiejsca{"Varnel6", "TFormWarStopy", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormWarStopy>(w);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
