#include "results/dialogi/opis_obciazenia_en.h"

#include <algorithm>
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

const TOpisDialoguAtrybutu kOpisDialoguEN{"TFormOpisObcEN",  "Słowny opis wariantu",         34, "Grupa wykluczeń",
                                          "Atrybuty i mnożniki wg PN-EN", false, true};

}  // namespace

TFormOpisObcEN::TFormOpisObcEN(Wyniki& w) : TFormAtrybutuWariantu(w, kOpisDialoguEN) {
  LabelMn.SetCaption("Mnożnik obciążenia");
  LabelRed.SetCaption("Współczynnik redukcji");
  LabelTez.SetCaption("Też 1,0");
  CheckBoxKorzystne.SetCaption("Obciążenie korzystne");
  CheckBoxWiodacy.SetCaption("Wiodący");
  CheckBoxWiodacy.SetVisible(false);
  CheckBoxScianki.SetCaption("Ścianki");
  CheckBoxScianki.SetVisible(false);
  LabelDyn.SetCaption("Mnożnik dynamiczny");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDyn, &EditDyn, &UpDownDyn}) c->SetVisible(false);
  // The attribute at the left, the factors and the Enter prompt at the
  // right.
  Opisz(Atrybut(), ui::Column{ui::Group(GroupBoxMnozniki,
                                        {&LabelMn, ui::Spin(EditMn, UpDownMn, 6), &LabelRed,
                                         ui::Row{ui::Spin(EditRed, UpDownRed, 6), &LabelTez},
                                         ui::Stack{ui::Fill(CheckBoxKorzystne), ui::Row{&CheckBoxWiodacy, &CheckBoxScianki}},
                                         &LabelDyn, ui::Spin(EditDyn, UpDownDyn, 6)}),
                              &LabelEnter});

  CheckBoxKorzystne.OnClick = [this](ui::Component*) { CheckBoxKorzystneClick(); };
  CheckBoxScianki.OnClick = [this](ui::Component*) { CheckBoxSciankiClick(); };
  EditMn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { PoleKeyPress(k, true); };
  EditRed.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { PoleKeyPress(k, true); };
  EditDyn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { PoleKeyPress(k, false); };
  UpDownMn.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditMn, 0, b == ui::btNext); };
  UpDownRed.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditRed, 1, b == ui::btNext); };
  UpDownDyn.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditDyn, 2, b == ui::btNext); };
}

std::int32_t TFormOpisObcEN::Wzorcowy() const {
  const Wyniki& w = w_;
  if (w.WariantyEdytowane.empty() ||
      std::find(w.WariantyEdytowane.begin(), w.WariantyEdytowane.end(), w.BiezacyWariant) != w.WariantyEdytowane.end())
    return w.BiezacyWariant;
  return w.WariantyEdytowane[0];
}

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

namespace {

const ui::FormRegistration kRejestracjaOpisuObciazeniaEN = RejestracjaFormy<TFormOpisObcEN>("TFormOpisObcEN");

}  // namespace

}  // namespace qd6::wyniki
