#include "results/dialogi/opis_obciazenia_en.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/atrybuty.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

std::string PokazCzynnik(const Wyniki& w, double v) { return TekstMnoznika(w, FormatujLiczbe(w.Liczby, w.Liczby.MiejscaDziesietneList, v)); }

std::string Stala(const Wyniki& w, const char* tekst) { return UstawSeparatorDziesietny(tekst, w.Liczby.KropkaDziesietna); }

// The EN factors of variant v in the store, made present when missing.
TWspolczynnikiEN* Czynniki(Wyniki& w, std::int32_t v) {
  if (v < 1) return nullptr;
  const std::size_t n = std::max(w.SchematyWariantow.size(), static_cast<std::size_t>(std::max(0, w.LiczbaWariantow())));
  if (static_cast<std::size_t>(v) > n) return nullptr;
  if (w.MnoznikiWariantowEN.size() < n) w.MnoznikiWariantowEN.resize(n, TWspolczynnikiEN{});
  return &w.MnoznikiWariantowEN[static_cast<std::size_t>(v - 1)];
}

double Dynamiczny(const Wyniki& w, std::int32_t v) {
  const auto& d = w.MnoznikiDynamiczne;
  if (v >= 1 && static_cast<std::size_t>(v) <= d.size()) return d[static_cast<std::size_t>(v - 1)];
  const TSchematObciazen* r = SchematWariantu(w, v);
  return r ? r->Mnoznik[2] : 1.0;
}

}  // namespace

TFormOpisObcEN::TFormOpisObcEN(Wyniki& w) : Form("TFormOpisObcEN"), w_(w) {
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(350, 270);
  LabelOpis.SetCaption("Słowny opis wariantu");
  LabelOpis.SetBounds(8, 8, 120, 13);
  EditOpis.SetBounds(8, 24, 240, 21);
  GroupBoxAtrybut.SetCaption(" Atrybut ");
  GroupBoxAtrybut.SetBounds(8, 56, 130, 120);
  {
    KontrolkiAtrybutu k = Kontrolki();
    UstawWyboryAtrybutu(k, 110);
  }
  GroupBoxMnozniki.SetBounds(146, 56, 196, 170);
  LabelMn.SetCaption("Mnożnik obciążenia");
  LabelMn.SetBounds(8, 10, 110, 13);
  EditMn.SetBounds(8, 26, 50, 21);
  UpDownMn.SetBounds(58, 26, 15, 21);
  LabelRed.SetCaption("Współczynnik redukcji");
  LabelRed.SetBounds(8, 52, 120, 13);
  EditRed.SetBounds(8, 68, 50, 21);
  UpDownRed.SetBounds(58, 68, 15, 21);
  LabelTez.SetCaption("Też 1,0");
  LabelTez.SetBounds(80, 72, 50, 13);
  CheckBoxKorzystne.SetCaption("Obciążenie korzystne");
  CheckBoxKorzystne.SetBounds(8, 96, 150, 17);
  CheckBoxWiodacy.SetCaption("Wiodący");
  CheckBoxWiodacy.SetBounds(8, 96, 80, 17);
  CheckBoxWiodacy.SetVisible(false);
  CheckBoxScianki.SetCaption("Ścianki");
  CheckBoxScianki.SetBounds(96, 96, 80, 17);
  CheckBoxScianki.SetVisible(false);
  LabelDyn.SetCaption("Mnożnik dynamiczny");
  LabelDyn.SetBounds(8, 120, 120, 13);
  EditDyn.SetBounds(8, 136, 50, 21);
  UpDownDyn.SetBounds(58, 136, 15, 21);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDyn, &EditDyn, &UpDownDyn}) c->SetVisible(false);
  ComboBoxGrupa.Style = ui::csDropDownList;
  ComboBoxGrupa.SetBounds(100, 182, 44, 21);
  ComboBoxGrupa.SetVisible(false);
  LabelGrupa.SetCaption("Grupa wykluczeń");
  LabelGrupa.SetBounds(8, 186, 90, 13);
  LabelGrupa.SetVisible(false);
  ButtonTabela.SetCaption("Tabela wykluczeń");
  ButtonTabela.SetBounds(8, 208, 110, 25);
  ButtonTabela.SetVisible(false);
  LabelZalezny.SetBounds(8, 186, 130, 13);
  LabelZalezny.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(146, 230, 140, 13);
  LabelEnter.SetVisible(false);
  ButtonPorada.SetCaption("?");
  ButtonPorada.SetBounds(256, 8, 25, 25);
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.SetBounds(190, 240, 70, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(270, 240, 70, 25);

  OnShow = [this](ui::Component*) { FormShow(); };
  RadioButtonWylaczony.OnClick = [this](ui::Component*) { RadioButtonWylaczonyClick(); };
  RadioButtonStaly.OnClick = [this](ui::Component*) { RadioButtonStalyClick(); };
  RadioButtonZmienny.OnClick = [this](ui::Component*) { RadioButtonZmiennyClick(); };
  RadioButtonWarunkowy.OnClick = [this](ui::Component*) { RadioButtonWarunkowyClick(); };
  RadioButtonZalezny.OnClick = [this](ui::Component*) { RadioButtonZaleznyClick(); };
  CheckBoxKorzystne.OnClick = [this](ui::Component*) { CheckBoxKorzystneClick(); };
  CheckBoxScianki.OnClick = [this](ui::Component*) { CheckBoxSciankiClick(); };
  EditMn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { PoleKeyPress(k, true); };
  EditRed.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { PoleKeyPress(k, true); };
  EditDyn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { PoleKeyPress(k, false); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOpisu(k, ButtonOK); };
  UpDownMn.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditMn, 0, b == ui::btNext); };
  UpDownRed.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditRed, 1, b == ui::btNext); };
  UpDownDyn.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditDyn, 2, b == ui::btNext); };
  ButtonTabela.OnClick = [this](ui::Component*) { ButtonTabelaClick(); };
  ButtonPorada.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Atrybuty i mnożniki wg PN-EN"); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { ButtonAnulujClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonOKKeyPress(k); };
}

std::int32_t TFormOpisObcEN::Wzorcowy() const {
  const Wyniki& w = w_;
  if (w.WariantyEdytowane.empty() ||
      std::find(w.WariantyEdytowane.begin(), w.WariantyEdytowane.end(), w.BiezacyWariant) != w.WariantyEdytowane.end())
    return w.BiezacyWariant;
  return w.WariantyEdytowane[0];
}

KontrolkiAtrybutu TFormOpisObcEN::Kontrolki() { return KontrolkiOkna(*this); }

int TFormOpisObcEN::Wybor() const { return WybranyAtrybutOkna(*this); }

void TFormOpisObcEN::FormShow() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Mnożnik obciążenia wg EN");
  KontrolkiAtrybutu k = Kontrolki();
  const bool dynamiczny = PrzygotujWarianty(w_, k);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDyn, &EditDyn, &UpDownDyn}) c->SetVisible(dynamiczny);
  PokazOpisWariantow(w_, k);
  ZaznaczAtrybut(w_, k);

  if (const TSchematObciazen* r = SchematWariantu(w_, Wzorcowy())) {
    CheckBoxWiodacy.SetChecked(r->Wiodacy != 0);
    ciszaScianek_ = true;
    CheckBoxScianki.SetChecked(r->Scianki != 0);
    ciszaScianek_ = false;
  }

  UstawFokusOtwarcia(w_, k);
}

void TFormOpisObcEN::WyczyscKorzystne() {
  ciszaKorzystne_ = true;
  CheckBoxKorzystne.SetChecked(false);
  ciszaKorzystne_ = false;
}

void TFormOpisObcEN::PokazCzynniki(bool staly) {
  const std::int32_t v = Wzorcowy();
  TWspolczynnikiEN* f = Czynniki(w_, v);
  if (!f) return;
  // A default is written only where the factor is exactly 0.
  if (staly) {
    if (f->GammaStale == 0) f->GammaStale = 1.35;
    if (f->Ksi == 0) f->Ksi = 0.85;
    EditMn.SetText(PokazCzynnik(w_, std::fabs(f->GammaStale)));
    EditRed.SetText(PokazCzynnik(w_, f->Ksi));
  } else {
    if (f->GammaZmienne == 0) f->GammaZmienne = 1.5;
    if (f->Psi0 == 0) f->Psi0 = 0.7;
    EditMn.SetText(PokazCzynnik(w_, std::fabs(f->GammaZmienne)));
    EditRed.SetText(PokazCzynnik(w_, f->Psi0));
  }
  EditDyn.SetText(PokazCzynnik(w_, Dynamiczny(w_, v)));
}

void TFormOpisObcEN::RadioButtonWylaczonyClick() {
  KontrolkiAtrybutu k = Kontrolki();
  UkryjZaleznyIGrupe(w_, k);
  GroupBoxMnozniki.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormOpisObcEN::RadioButtonStalyClick() {
  KontrolkiAtrybutu k = Kontrolki();
  UkryjZaleznyIGrupe(w_, k);
  GroupBoxMnozniki.SetVisible(true);
  LabelTez.SetVisible(true);
  WyczyscKorzystne();
  CheckBoxKorzystne.SetVisible(true);
  CheckBoxWiodacy.SetVisible(false);
  CheckBoxScianki.SetVisible(false);
  PokazCzynniki(true);
  if (EditMn.Text() == TekstJedynki(w_) && EditRed.Text() == TekstJedynki(w_)) {
    ciszaKorzystne_ = true;
    CheckBoxKorzystne.SetChecked(true);
    ciszaKorzystne_ = false;
  }
  ButtonOK.SetFocus();
}

void TFormOpisObcEN::RadioButtonZmiennyClick() {
  KontrolkiAtrybutu k = Kontrolki();
  UkryjZaleznyIGrupe(w_, k);
  GroupBoxMnozniki.SetVisible(true);
  LabelTez.SetVisible(false);
  CheckBoxKorzystne.SetVisible(false);
  CheckBoxWiodacy.SetVisible(true);
  CheckBoxScianki.SetVisible(true);
  PokazCzynniki(false);
  ButtonOK.SetFocus();
}

void TFormOpisObcEN::RadioButtonWarunkowyClick() {
  LabelTez.SetVisible(false);
  KontrolkiAtrybutu k = Kontrolki();
  PokazGrupeWykluczen(w_, k, "Grupa wykluczeń");
  GroupBoxMnozniki.SetVisible(true);
  CheckBoxKorzystne.SetVisible(false);
  CheckBoxWiodacy.SetVisible(true);
  CheckBoxScianki.SetVisible(false);
  PokazCzynniki(false);
  ButtonOK.SetFocus();
}

void TFormOpisObcEN::RadioButtonZaleznyClick() {
  GroupBoxMnozniki.SetVisible(true);
  PokazCzynniki(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelTez, &CheckBoxKorzystne, &CheckBoxWiodacy,
                                                            &CheckBoxScianki, &ButtonTabela, &LabelGrupa,
                                                            &ComboBoxGrupa})
    c->SetVisible(false);
  KontrolkiAtrybutu k = Kontrolki();
  WybierzZaleznosci(w_, k);
}

void TFormOpisObcEN::CheckBoxKorzystneClick() {
  LabelTez.SetVisible(!CheckBoxKorzystne.Checked());
  if (ciszaKorzystne_) return;
  if (CheckBoxKorzystne.Checked()) {
    EditMn.SetText(TekstJedynki(w_));
    EditRed.SetText(TekstJedynki(w_));
  } else {
    EditMn.SetText(Stala(w_, "1,35"));
    EditRed.SetText(Stala(w_, "0,85"));
  }
}

void TFormOpisObcEN::CheckBoxSciankiClick() {
  if (ciszaScianek_) return;
  if (CheckBoxScianki.Checked()) {
    EditMn.SetText(Stala(w_, "1,35"));
    EditRed.SetText(Stala(w_, "0,85"));
  } else {
    EditMn.SetText(Stala(w_, "1,5"));
    EditRed.SetText(Stala(w_, "0,7"));
  }
}

void TFormOpisObcEN::PoleKeyPress(ui::KeyChar& k, bool czynnik) {
  if (KlawiszPolaMnoznika(k, LabelEnter, ButtonOK) && czynnik) WyczyscKorzystne();
}

void TFormOpisObcEN::Strzalka(ui::Edit& pole, int rodzaj, bool wGore) {
  double v = TekstNaLiczbe(w_.Liczby, pole.Text()) + (wGore ? 0.1 : -0.1);
  v = std::max(v, 0.1);
  if (rodzaj == 1) v = std::min(v, 1.0);
  pole.SetText(PokazCzynnik(w_, v));
  LabelEnter.SetVisible(false);
  if (rodzaj != 2) WyczyscKorzystne();
}

void TFormOpisObcEN::ButtonTabelaClick() {
  Wyniki& w = w_;
  bool warunkowy = false;
  for (std::int32_t v : w.WariantyEdytowane)
    if (const TSchematObciazen* r = SchematWariantu(w, v); r && r->Atrybut == AtrWarunkowy) warunkowy = true;
  if (warunkowy) w.WariantyEdytowane.clear();
  ComboBoxGrupa.SetVisible(false);
  OtworzTabeleWykluczen(w);
}

void TFormOpisObcEN::ZapiszAtrybutWariantuEN() {
  Wyniki& w = w_;
  // A task without variant records has nothing to store: no file is made.
  if (w.SchematyWariantow.empty()) return;
  if (w.WariantyEdytowane.empty()) {
    // The exclusion table took the edited variants over: the files are only
    // written again.
    ZapiszPlikiWariantow(w, true);
    return;
  }
  EdycjaAtrybutu e;
  e.Wybor = Wybor();
  e.Opis = EditOpis.Text();
  e.Mnoznik = TekstNaLiczbe(w.Liczby, EditMn.Text());
  e.Redukcja = TekstNaLiczbe(w.Liczby, EditRed.Text());
  e.Dynamiczny = TekstNaLiczbe(w.Liczby, EditDyn.Text());
  e.DynamicznyWidoczny = EditDyn.Visible();
  e.Wiodacy = CheckBoxWiodacy.Checked();
  e.WiodacyWidoczny = CheckBoxWiodacy.Visible();
  e.Scianki = CheckBoxScianki.Checked();
  e.ScianyWidoczne = CheckBoxScianki.Visible();
  UzupelnijGrupy(w, e, ComboBoxGrupa);
  ::qd6::wyniki::ZapiszAtrybutWariantuEN(w, e);
}

void TFormOpisObcEN::ButtonOKClick() {
  ZapiszAtrybutWariantuEN();
  if (w_.Dialogi.UkryjEdytujListyAtrybutow) w_.Dialogi.UkryjEdytujListyAtrybutow();
  SetModalResult(ui::mrOk);
}

void TFormOpisObcEN::ButtonAnulujClick() {
  if (w_.Dialogi.UkryjEdytujListyAtrybutow) w_.Dialogi.UkryjEdytujListyAtrybutow();
  SetModalResult(ui::mrAbort);
}

void TFormOpisObcEN::ButtonOKKeyPress(ui::KeyChar& k) {
  KlawiszPrzyciskuOK(w_, k, "Atrybuty i mnożniki wg PN-EN");
}

}  // namespace qd6::wyniki
