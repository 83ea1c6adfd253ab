#include "results/dialogi/opis_obciazenia.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/atrybuty.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/rejestracja_formy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

std::string PokazMnoznik(const Wyniki& w, double v) { return TekstMnoznika(w, FormatujWartosc(w.Liczby, 0, 4, 2, v)); }

double Wartosc(const std::vector<double>& t, std::int32_t v) {
  return v >= 1 && static_cast<std::size_t>(v) <= t.size() ? t[static_cast<std::size_t>(v - 1)] : 1.0;
}

}  // namespace

TFormAtrybutuWariantu::TFormAtrybutuWariantu(Wyniki& w, const TOpisDialoguAtrybutu& opis)
    : Form(opis.Nazwa), w_(w), opis_(opis) {
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption(opis.NapisOpisu);
  GroupBoxAtrybut.SetCaption(" Atrybut ");
  KontrolkiAtrybutu k = Kontrolki();
  UstawWyboryAtrybutu(k);
  LabelGrupa.SetCaption(opis.NapisGrupy);
  LabelGrupa.SetVisible(false);
  ComboBoxGrupa.Style = ui::csDropDownList;
  ComboBoxGrupa.SetVisible(false);
  ButtonTabela.SetCaption("Tabela wykluczeń");
  ButtonTabela.SetVisible(false);
  LabelZalezny.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonPorada.SetCaption("?");
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  if (opis.Podpowiedzi) {
    EditOpis.SetHint("Słowny opis wariantu");
    ButtonPorada.SetHint("Porada");
    ButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
    ButtonOK.SetHint("Zamykanie okna i zapamiętanie danych");
  }
  // Tab goes from the description through the attribute and the
  // multipliers (in the order each dialog gives its group: 0 before the
  // attribute, 1 after it) to the exclusion group and the table, then the
  // buttons.
  GroupBoxAtrybut.SetTabOrder(1);
  GroupBoxMnozniki.SetTabOrder(1);
  for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{&ComboBoxGrupa, &ButtonTabela}) c->SetTabOrder(2);
  for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{&ButtonPorada, &ButtonAnuluj, &ButtonOK})
    c->SetTabOrder(3);

  OnShow = [this](ui::Component*) { FormShow(); };
  RadioButtonWylaczony.OnClick = [this](ui::Component*) { RadioButtonWylaczonyClick(); };
  RadioButtonStaly.OnClick = [this](ui::Component*) { RadioButtonStalyClick(); };
  RadioButtonZmienny.OnClick = [this](ui::Component*) { RadioButtonZmiennyClick(); };
  RadioButtonWarunkowy.OnClick = [this](ui::Component*) { RadioButtonWarunkowyClick(); };
  RadioButtonZalezny.OnClick = [this](ui::Component*) { RadioButtonZaleznyClick(); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOpisu(k, ButtonOK); };
  ButtonTabela.OnClick = [this](ui::Component*) { ButtonTabelaClick(); };
  ButtonPorada.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, opis_.Porada); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { ButtonAnulujClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonOKKeyPress(k); };
}

KontrolkiAtrybutu TFormAtrybutuWariantu::Kontrolki() { return KontrolkiOkna(*this); }

int TFormAtrybutuWariantu::Wybor() const { return WybranyAtrybutOkna(*this); }

ui::Item TFormAtrybutuWariantu::Atrybut() {
  KontrolkiAtrybutu k = Kontrolki();
  return ui::Column{
      ui::Group(GroupBoxAtrybut, {k.Wybory[0], k.Wybory[1], k.Wybory[2], k.Wybory[3], k.Wybory[4]}),
      ui::Stack{ui::Row{ui::Item(&LabelGrupa).Texts({"Grupa wykluczeń: 1/2/3"}), ui::Chars(ComboBoxGrupa, 3)},
                ui::Item(&LabelZalezny).Texts({"Nie dodaj gdy: 1, 2, 3"}).Fill()},
      &ButtonTabela};
}

void TFormAtrybutuWariantu::Opisz(const ui::Item& lewa, const ui::Item& prawa) {
  ui::Describe(*this, {ui::Row{ui::Column{ui::Item(&LabelOpis).Texts({"Liczba zmienianych wariantów: 999"}),
                                          ui::Chars(EditOpis, opis_.ZnakiOpisu)},
                               ui::Stretch(), ui::Fixed(ButtonPorada, 25, 25)},
                       ui::Row{lewa, prawa},
                       ui::Buttons{ui::Item(&ButtonAnuluj).MinWidth(70), ui::Item(&ButtonOK).MinWidth(70)}});
}

void TFormAtrybutuWariantu::RadioButtonWylaczonyClick() {
  KontrolkiAtrybutu k = Kontrolki();
  UkryjZaleznyIGrupe(w_, k);
  GroupBoxMnozniki.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormAtrybutuWariantu::ButtonOKClick() {
  if (!Zapisz()) return;
  if (w_.Dialogi.UkryjEdytujListyAtrybutow) w_.Dialogi.UkryjEdytujListyAtrybutow();
  SetModalResult(ui::mrOk);
}

void TFormAtrybutuWariantu::ButtonAnulujClick() {
  if (opis_.AnulujUkrywaListy && w_.Dialogi.UkryjEdytujListyAtrybutow) w_.Dialogi.UkryjEdytujListyAtrybutow();
  SetModalResult(ui::mrAbort);
}

void TFormAtrybutuWariantu::ButtonOKKeyPress(ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, opis_.Porada); }

namespace {

const TOpisDialoguAtrybutu kOpisDialoguPN{"TFormOpisObc",        "Opis słowny wariantu",        32, "Grupa wykluczeń:  1",
                                          "Atrybuty i mnożniki wg PN-B", true, false};

}  // namespace

TFormOpisObc::TFormOpisObc(Wyniki& w) : TFormAtrybutuWariantu(w, kOpisDialoguPN) {
  GroupBoxMnozniki.SetCaption(" Mnożniki ");
  GroupBoxMnozniki.SetTabOrder(0);
  LabelObciazenia.SetCaption("Obciążenia");
  EditPlus.SetHint("Wartość mnożnika \"dodatniego\"");
  EditMinus.SetHint("Wartość mnożnika \"ujemnego\"");
  LabelMnoznik.SetCaption("Mnożnik");
  LabelDynamiczny.SetCaption("dynamiczny");
  EditDyn.SetHint("Wartość mnożnika udziału");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMnoznik, &LabelDynamiczny, &EditDyn, &UpDownDyn})
    c->SetVisible(false);
  CheckBoxNoweMnozniki.SetCaption("Nowe mnożniki obciążenia");
  CheckBoxNoweMnozniki.SetVisible(false);
  CheckBoxNoweMnozniki.SetTabOrder(1);
  // The multipliers (or, for variants of different multipliers, the box
  // that opens them) over the Enter prompt at the left, the attribute at
  // the right.
  Opisz(ui::Column{ui::Item(&CheckBoxNoweMnozniki).Collapse(),
                   ui::Group(GroupBoxMnozniki, {&LabelObciazenia, ui::Spin(EditPlus, UpDownPlus, 6),
                                                ui::Spin(EditMinus, UpDownMinus, 6),
                                                ui::Column{&LabelMnoznik, &LabelDynamiczny}.Gap(0),
                                                ui::Spin(EditDyn, UpDownDyn, 6)}),
                   &LabelEnter},
        Atrybut());
  EditPlus.SetText("1,0");
  EditMinus.SetText("1,0");
  EditDyn.SetText("1,0");

  CheckBoxNoweMnozniki.OnClick = [this](ui::Component*) { CheckBoxNoweMnozniki_Click(); };
  EditPlus.OnChange = [this](ui::Component*) { EditMinus.SetText(EditPlus.Text()); };
  for (ui::Edit* e : {&EditPlus, &EditMinus, &EditDyn})
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditMnoznikKeyPress(k); };
  UpDownPlus.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditPlus, b == ui::btNext); };
  UpDownMinus.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditMinus, b == ui::btNext); };
  UpDownDyn.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditDyn, b == ui::btNext); };
}

void TFormOpisObc::FormShow() {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Mnożnik obciążenia");
  if (w.Plik("DEN", 1).Istnieje())
    Komunikat(w_, "INFORMACJA", "Są zdefiniowane kombinacje EN", "Można zmienić tylko mnożnik");
  KontrolkiAtrybutu k = Kontrolki();
  const bool dynamiczny = PrzygotujWarianty(w, k);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMnoznik, &LabelDynamiczny, &EditDyn, &UpDownDyn})
    c->SetVisible(dynamiczny);

  const std::int32_t pierwszy = w.WariantyEdytowane[0];
  if (PokazOpisWariantow(w, k)) {
    bool rozne = false;
    for (std::int32_t v : w.WariantyEdytowane)
      if (Wartosc(w.MnoznikiDodatnie, v) != Wartosc(w.MnoznikiDodatnie, pierwszy) ||
          Wartosc(w.MnoznikiUjemne, v) != Wartosc(w.MnoznikiUjemne, pierwszy))
        rozne = true;
    if (rozne) {
      CheckBoxNoweMnozniki.SetVisible(true);
      CheckBoxNoweMnozniki.SetChecked(false);
      GroupBoxMnozniki.SetVisible(false);
    }
  }

  ZaznaczAtrybut(w, k);

  EditPlus.SetText(PokazMnoznik(w, Wartosc(w.MnoznikiDodatnie, pierwszy)));
  EditMinus.SetText(PokazMnoznik(w, Wartosc(w.MnoznikiUjemne, pierwszy)));
  EditDyn.SetText(PokazMnoznik(w, Wartosc(w.MnoznikiDynamiczne, pierwszy)));

  UstawFokusOtwarcia(w, k);
}

void TFormOpisObc::RadioButtonStalyClick() {
  KontrolkiAtrybutu k = Kontrolki();
  UkryjZaleznyIGrupe(w_, k);
  GroupBoxMnozniki.SetVisible(!CheckBoxNoweMnozniki.Visible() || CheckBoxNoweMnozniki.Checked());
  ButtonOK.SetFocus();
}

void TFormOpisObc::RadioButtonWarunkowyClick() {
  KontrolkiAtrybutu k = Kontrolki();
  PokazGrupeWykluczen(w_, k, "Grupa wykluczeń:  1");
  GroupBoxMnozniki.SetVisible(true);
  ButtonOK.SetFocus();
}

void TFormOpisObc::RadioButtonZaleznyClick() {
  GroupBoxMnozniki.SetVisible(true);
  LabelGrupa.SetVisible(false);
  ButtonTabela.SetVisible(false);
  ComboBoxGrupa.SetVisible(false);
  KontrolkiAtrybutu k = Kontrolki();
  WybierzZaleznosci(w_, k);
}

void TFormOpisObc::CheckBoxNoweMnozniki_Click() { GroupBoxMnozniki.SetVisible(CheckBoxNoweMnozniki.Checked()); }

void TFormOpisObc::EditMnoznikKeyPress(ui::KeyChar& k) {
  KlawiszPolaMnoznika(k, LabelEnter, ButtonOK);
}

void TFormOpisObc::Strzalka(ui::Edit& pole, bool wGore) {
  double v = TekstNaLiczbe(w_.Liczby, pole.Text()) + (wGore ? 0.1 : -0.1);
  if (std::fabs(v) < w_.ProgZera()) v = 0;
  pole.SetText(PokazMnoznik(w_, v));
  LabelEnter.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormOpisObc::ButtonTabelaClick() {
  LabelGrupa.SetVisible(false);
  OtworzTabeleWykluczen(w_);
}

bool TFormOpisObc::ZapiszAtrybutWariantu() {
  Wyniki& w = w_;
  EdycjaAtrybutu e;
  e.Wybor = Wybor();
  e.Opis = EditOpis.Text();
  e.Plus = TekstNaLiczbe(w.Liczby, EditPlus.Text());
  e.Minus = TekstNaLiczbe(w.Liczby, EditMinus.Text());
  e.Dynamiczny = TekstNaLiczbe(w.Liczby, EditDyn.Text());
  e.DynamicznyWidoczny = EditDyn.Visible();
  UzupelnijGrupy(w, e, ComboBoxGrupa);
  const bool zero = e.Plus == 0 || e.Minus == 0;
  // A task without variant records has nothing to store: no file is made.
  if (!zero && w.SchematyWariantow.empty()) return true;
  if (zero || !w.WariantyEdytowane.empty()) {
    // Keeps each variant's own multipliers when several with different ones
    // are edited and new multipliers were not asked for.
    const bool wlasne = CheckBoxNoweMnozniki.Visible() && !CheckBoxNoweMnozniki.Checked();
    std::vector<std::array<float, 3>> dawne;
    for (std::int32_t v : w.WariantyEdytowane) {
      const TSchematObciazen* r = SchematWariantu(w, v);
      dawne.push_back(r ? std::array<float, 3>{r->Mnoznik[0], r->Mnoznik[1], r->Mnoznik[2]}
                        : std::array<float, 3>{1, 1, 1});
    }
    if (!::qd6::wyniki::ZapiszAtrybutWariantu(w, e)) {
      if (zero) {
        if (e.Plus == 0) EditPlus.SetText(TekstJedynki(w));
        if (e.Minus == 0) EditMinus.SetText(TekstJedynki(w));
        return false;
      }
      return true;
    }
    if (const TSchematObciazen* r = SchematWariantu(w, w.WariantyEdytowane[0]);
        r && e.Plus != e.Minus && r->Mnoznik[1] == static_cast<float>(e.Plus))
      EditMinus.SetText(EditPlus.Text());
    if (wlasne) {
      for (std::size_t i = 0; i < w.WariantyEdytowane.size(); ++i) {
        const std::int32_t v = w.WariantyEdytowane[i];
        if (v < 1 || static_cast<std::size_t>(v) > w.SchematyWariantow.size()) continue;
        TSchematObciazen& r = w.SchematyWariantow[v - 1];
        for (int j = 0; j < 3; ++j) r.Mnoznik[j] = dawne[i][j];
        if (static_cast<std::size_t>(v) <= w.MnoznikiDodatnie.size()) w.MnoznikiDodatnie[v - 1] = r.Mnoznik[0];
        if (static_cast<std::size_t>(v) <= w.MnoznikiUjemne.size()) w.MnoznikiUjemne[v - 1] = r.Mnoznik[1];
        if (static_cast<std::size_t>(v) <= w.MnoznikiDynamiczne.size()) w.MnoznikiDynamiczne[v - 1] = r.Mnoznik[2];
      }
      ZapiszPlikiWariantow(w, false);
    }
    return true;
  }
  // "Nowa grupa" of the exclusion table left no variant to edit: the file is
  // only written again.
  ZapiszPlikiWariantow(w, false);
  return true;
}

namespace {

const ui::FormRegistration kRejestracjaOpisuObciazenia = RejestracjaFormy<TFormOpisObc>("TFormOpisObc");

}  // namespace

}  // namespace qd6::wyniki
