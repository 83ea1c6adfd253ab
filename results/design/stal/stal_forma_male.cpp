#include "results/design/stal/stal_forma_male.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/design/stal/stal_forma_wymiar.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/stal/stal_nosnosci.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "results/rejestracja_formy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

double Wartosc(const Wyniki& w, const ui::Edit& e) { return TekstNaLiczbe(w.Liczby, e.Text()); }

}  // namespace

// ---- "Klasy przekroju" ----

TFormKlasaSt::TFormKlasaSt(Wyniki& wyniki) : Form("TFormKlasaSt"), w_(wyniki) {
  SetCaption("Klasy przekroju");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxZmiana.SetCaption(" Zmiana klasy przekroju ");
  int n = 1;
  for (ui::RadioButton* r : {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4}) r->SetCaption(std::to_string(n++));
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The class of each action (captions the caller writes), the class
  // imposed, the buttons.
  const auto klasa = [](ui::Label& l, const char* dzialanie) {
    return ui::Item(&l).Texts({std::string(dzialanie) + " osi x: 4"});
  };
  ui::Describe(*this, {ui::Column{ui::Item(&LabelNc).Texts({"Ściskanie osiowe: 4"}), klasa(LabelVx, "Ścinanie wzdłuż"),
                                  klasa(LabelMx, "Zginanie względem"), klasa(LabelVy, "Ścinanie wzdłuż"),
                                  klasa(LabelMy, "Zginanie względem")}
                           .Gap(2),
                       ui::Group(GroupBoxZmiana, ui::Row{&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4}),
                       ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

int TFormKlasaSt::Zaznaczona() const {
  const ui::RadioButton* r[4] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
  for (int i = 0; i < 4; ++i)
    if (r[i]->Checked()) return i + 1;
  return 0;
}

void TFormKlasaSt::ButtonOKClick() {
  TStanStali& s = w_.Stal;
  const int k = Zaznaczona();
  if (k > 0) s.Klasy.KlasaZginania = static_cast<std::uint8_t>(k);
  s.Klasy.KlasaPrzekroju = s.Klasy.KlasaZginania;
  s.KlasaZadana = true;
  SetModalResult(ui::mrOk);
}

void PokazKlasyPrzekroju(Wyniki& w, TFormWymiarSt& d, std::uint8_t klasa) {
  TStanStali& s = w.Stal;
  TFormKlasaSt f(w);
  const ui::Button& b = d.SpeedButtonKlasaSt;
  f.SetLeft(d.Left() + d.GroupBox6.Left() + b.Left() + b.Width() + 8);
  f.SetTop(d.Top() + d.GroupBox6.Top() + b.Top() + b.Height() + 40);
  const char* o1 = s.NormaStaliEN ? "y" : "x";
  const char* o2 = s.NormaStaliEN ? "z" : "y";
  const TKlasyPrzekroju& K = s.Klasy;
  f.LabelNc.SetCaption("Ściskanie osiowe: " + std::to_string(K.KlasaN));
  f.LabelVx.SetCaption(std::string("Ścinanie wzdłuż osi ") + o1 + ": " + std::to_string(K.KlasaVSlaba));
  f.LabelMx.SetCaption(std::string("Zginanie względem osi ") + o1 + ": " + std::to_string(K.KlasaMMocna));
  f.LabelVy.SetCaption(std::string("Ścinanie wzdłuż osi ") + o2 + ": " + std::to_string(K.KlasaVMocna));
  f.LabelMy.SetCaption(std::string("Zginanie względem osi ") + o2 + ": " + std::to_string(K.KlasaMSlaba));
  ui::RadioButton* r[4] = {&f.RadioButton1, &f.RadioButton2, &f.RadioButton3, &f.RadioButton4};
  if (klasa >= 1 && klasa <= 4) r[klasa - 1]->SetChecked(true);
  if (f.ShowModal() != ui::mrOk) return;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&d.CheckBoxBez, &d.SpeedButtonPsi, &d.LabelZebra,
                                                            &d.EditZebra, &d.UpDownZebra})
    c->SetVisible(false);
  const int k = f.Zaznaczona() > 0 ? f.Zaznaczona() : s.Klasy.KlasaZginania;
  d.LabelKlasa.SetCaption("Klasa " + std::to_string(k));
  d.KlasaPokazana = static_cast<std::uint8_t>(k);
  if (k == 4) d.CheckBoxBez.SetVisible(true);
}

// ---- "Przedział nośności" ----

TFormPrzedNos::TFormPrzedNos(Wyniki& wyniki) : Form("TFormPrzedNos"), w_(wyniki) {
  SetCaption("Przedział nośności");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const char* napisy[7] = {"Powyżej 1,0", "od 0,8 do 1,0", "od 0,6 do 0,8", "od 0,4 do 0,6",
                           "od 0,2 do 0,4", "od 0,0 do 0,2", "od"};
  for (int k = 1; k <= 7; ++k) {
    Radio(k)->SetCaption(napisy[k - 1]);
    if (k <= 6) Radio(k)->OnClick = [this, k](ui::Component*) { RadioButtonClick(k); };
  }
  RadioButton7.OnClick = [this](ui::Component*) { RadioButton7Click(); };
  EditOd.SetHint("Wartość maksymalna");
  EditOd.SetText("1,0");
  LabelDo.SetCaption("do");
  EditDo.SetHint("Wartość minimalna");
  EditDo.SetText("0,0");
  for (ui::WinControl* c : {static_cast<ui::WinControl*>(&EditOd), static_cast<ui::WinControl*>(&UpDownOd),
                            static_cast<ui::WinControl*>(&EditDo), static_cast<ui::WinControl*>(&UpDownDo)})
    c->SetEnabled(false);
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The six fixed intervals (those above the largest utilisation hidden in
  // their places), the interval of the user's own bounds, the buttons.
  ui::Describe(*this, {ui::Column{&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6,
                                  ui::Row{&RadioButton7, ui::Spin(EditOd, UpDownOd, 5), &LabelDo, ui::Spin(EditDo, UpDownDo, 5)}}
                           .Gap(4),
                       &LabelEnter, ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
  OnActivate = [this](ui::Component*) {
    if (!aktywowany_) FormActivate();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  UpDownOd.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownOdClick(b); };
  UpDownDo.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownDoClick(b); };
  PoleLiczbyStali(EditOd, LabelEnter, ButtonOK, false, nullptr);
  PoleLiczbyStali(EditDo, LabelEnter, ButtonOK, false, nullptr);
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    KlawiszPrzyciskuOK(w_, k, [this] { PokazOpisHasla(w_.Sufler, 2, "Przedział nośności"); });
  };
}

ui::RadioButton* TFormPrzedNos::Radio(int k) {
  ui::RadioButton* r[7] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                           &RadioButton5, &RadioButton6, &RadioButton7};
  return r[k - 1];
}

namespace {
// The interval of radio k (upper, lower).
std::array<double, 2> Przedzial(int k, double maks) {
  switch (k) {
    case 1: return {maks, 1.0};
    case 2: return {1.0, 0.8};
    case 3: return {0.8, 0.6};
    case 4: return {0.6, 0.4};
    case 5: return {0.4, 0.2};
    default: return {0.2, 0.0};
  }
}
}  // namespace

void TFormPrzedNos::FormActivate() {
  aktywowany_ = true;
  TStanStali& s = w_.Stal;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Przedział nośności");
  const double maks = s.MaksymalneWytezenie;
  bool pierwszy = true;
  for (int k = 1; k <= 6; ++k) {
    const bool widoczny = maks > Przedzial(k, maks)[1];
    Radio(k)->SetVisible(widoczny);
    if (widoczny && pierwszy) {
      Radio(k)->SetChecked(true);
      pierwszy = false;
    }
  }
  EditOd.SetText(F(w_, 2, maks));
}

void TFormPrzedNos::RadioButtonClick(int k) {
  TStanStali& s = w_.Stal;
  s.PrzedzialWytezenia = Przedzial(k, s.MaksymalneWytezenie);
  SetModalResult(ui::mrOk);
}

void TFormPrzedNos::RadioButton7Click() {
  for (ui::WinControl* c : {static_cast<ui::WinControl*>(&EditOd), static_cast<ui::WinControl*>(&UpDownOd),
                            static_cast<ui::WinControl*>(&EditDo), static_cast<ui::WinControl*>(&UpDownDo)})
    c->SetEnabled(true);
}

void TFormPrzedNos::UpDownOdClick(ui::UDBtnType b) {
  double od = std::max(0.1, Wartosc(w_, EditOd) + (b == ui::btNext ? 0.1 : -0.1));
  double doW = Wartosc(w_, EditDo);
  if (doW > od) doW = od - 0.1;
  EditOd.SetText(G4(w_, od));
  EditDo.SetText(G4(w_, doW));
}

void TFormPrzedNos::UpDownDoClick(ui::UDBtnType b) {
  double doW = Wartosc(w_, EditDo) + (b == ui::btNext ? 0.1 : -0.1);
  if (doW < w_.ProgZera()) doW = 0;
  double od = Wartosc(w_, EditOd);
  if (od < doW) od = doW + 0.1;
  EditOd.SetText(G4(w_, od));
  EditDo.SetText(G4(w_, doW));
}

void TFormPrzedNos::ButtonOKClick() {
  for (int k = 1; k <= 6; ++k)
    if (Radio(k)->Checked()) {
      RadioButtonClick(k);
      return;
    }
  w_.Stal.PrzedzialWytezenia = {Wartosc(w_, EditOd), Wartosc(w_, EditDo)};
  SetModalResult(ui::mrOk);
}

void PokazPrzedzialNosnosci(Wyniki& w) {
  TStanStali& s = w.Stal;
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  {
    TFormPrzedNos f(w);
    PrzygotujDialog(w, f);
    if (f.ShowModal() == ui::mrOk && s.Okno.Odswiez) s.Okno.Odswiez();
    MiejsceDialogow(w) = ui::TPoint{f.Left(), f.Top()};
  }
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
}

// ---- "Odczyt": the lines of the steel design labels ----

TFormOdczytSt::TFormOdczytSt(Wyniki& wyniki, std::array<bool, 8>& opcje) : Form("TFormOdczytSt"), opcje_(opcje), w_(wyniki) {
  SetCaption("Odczyt");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const char* const podpisy[8] = {"Klasa",          "Rozstaw żeber",         "Gatunek st./rezerwa pl.", nullptr,
                                  "Nie walcowane",  "Osłab.przy rozciąganiu", "Długość zwichrzenia",     "Strzałka ugięcia"};
  std::vector<ui::Item> pola;
  for (int i = 0; i < 8; ++i) {
    if (Pole(i) == nullptr) continue;
    Pole(i)->SetCaption(podpisy[i]);
    Pole(i)->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
    pola.push_back(Pole(i));
  }
  CheckBoxKlasa.SetChecked(true);
  SpeedButtonZmiana.SetCaption("Z");
  SpeedButtonZmiana.SetHint("Zmiana ustaleń");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Kasowanie wcześniejszych odczytów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  // The lines of the labels with "Z" and "Usuń" beside them, the buttons.
  ui::Describe(*this, {ui::Row{ui::Column(pola).Gap(4), ui::Column{&SpeedButtonZmiana, &SpeedButtonUsun, ui::Stretch()}},
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, [this] { PokazOpisHasla(w_.Sufler, 2, "Stal/Odczyt danych"); }); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonZmiana.OnClick = [this](ui::Component*) { SpeedButtonZmianaClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { LabelUsunClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Stal/Odczyt danych"); };
}

ui::CheckBox* TFormOdczytSt::Pole(int i) {
  ui::CheckBox* p[8] = {&CheckBoxKlasa,   &CheckBoxZebra, &CheckBoxStal,  nullptr,
                        &CheckBoxSpawane, &CheckBoxOslab, &CheckBoxZwich, &CheckBoxStrzalka};
  return p[i];
}

void TFormOdczytSt::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Stal/Odczyt danych");
  for (int i = 0; i < 8; ++i)
    if (Pole(i)) Pole(i)->SetChecked(opcje_[static_cast<std::size_t>(i)]);
  SpeedButtonUsun.SetVisible(SaOdczytyNosnosci);
  ButtonOK.SetFocus();
}

void TFormOdczytSt::SpeedButtonZmianaClick() {
  for (int i = 0; i < 8; ++i)
    if (Pole(i)) Pole(i)->SetChecked(!Pole(i)->Checked());
}

void TFormOdczytSt::LabelUsunClick() {
  if (UsunOdczytyNosnosci) UsunOdczytyNosnosci();
  SpeedButtonUsun.SetVisible(false);
  if (w_.Stal.Okno.Odswiez) w_.Stal.Okno.Odswiez();
}

void TFormOdczytSt::ButtonOKClick() {
  for (int i = 0; i < 8; ++i)
    if (Pole(i)) opcje_[static_cast<std::size_t>(i)] = Pole(i)->Checked();
  SetModalResult(ui::mrOk);
}

bool OdczytDanychStali(Wyniki& w, std::array<bool, 8>& opcje, bool saOdczytyNosnosci, const std::function<void()>& usunOdczyty) {
  TFormOdczytSt f(w, opcje);
  PrzygotujDialog(w, f);
  f.SaOdczytyNosnosci = saOdczytyNosnosci;
  f.UsunOdczytyNosnosci = usunOdczyty;
  const int wynik = f.ShowModal();
  MiejsceDialogow(w) = ui::TPoint{f.Left(), f.Top()};
  // Option 3 is not the dialog's: it does not count as a chosen line.
  bool jest = false;
  for (int i = 0; i < 8; ++i)
    if (i != 3 && opcje[static_cast<std::size_t>(i)]) jest = true;
  return wynik == ui::mrOk && jest;
}

// ---- "Klasa 4": the reduction factors ψ ----

TFormPsi::TFormPsi(Wyniki& wyniki) : Form("TFormPsi"), w_(wyniki) {
  SetCaption("Klasa 4");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelNapis.SetCaption("Współczynniki redukcji nośności przekroju psi dla:");
  struct Wiersz {
    ui::Label* l;
    ui::Edit* e;
    ui::UpDown* u;
    const char* napis;
  };
  const Wiersz w[3] = {{&LabelC, &EditC, &UpDownC, "Ściskania"},
                       {&LabelMx, &EditMx, &UpDownMx, "Zginania X"},
                       {&LabelMy, &EditMy, &UpDownMy, "Zginania Y"}};
  std::vector<ui::Item> wiersze;
  for (const Wiersz& r : w) {
    r.l->SetCaption(r.napis);
    r.e->SetText("1,0");
    wiersze.push_back(r.l);
    wiersze.push_back(ui::Spin(*r.e, *r.u, 6));
    r.l->SetVisible(false);
    r.e->SetVisible(false);
    r.u->SetVisible(false);
    ui::Edit* e = r.e;
    r.u->OnClick = [&wyniki, e](ui::Component*, ui::UDBtnType b) {
      e->SetText(N2(wyniki, std::clamp(Wartosc(wyniki, *e) + (b == ui::btNext ? 0.01 : -0.01), 0.01, 1.0)));
    };
    PoleLiczbyStali(*r.e, LabelEnter, ButtonOK, false, [&wyniki, e] { e->SetText(N2(wyniki, std::min(Wartosc(wyniki, *e), 1.0))); });
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // A row for each action of class 4 (shown by the activation where the
  // member has it, in its place), the buttons.
  ui::Describe(*this, {&LabelNapis, ui::Grid(2, wiersze), &LabelEnter, ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
  OnActivate = [this](ui::Component*) {
    if (!aktywowany_) FormActivate();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    KlawiszPrzyciskuOK(w_, k, [this] { PokazOpisHasla(w_.Sufler, 2, "Stal/Klasa 4"); });
  };
}

void TFormPsi::FormActivate() {
  aktywowany_ = true;
  TStanStali& s = w_.Stal;
  const TSilyElementu& f = w_.Wymiarowanie.SilyElementu;
  const TKlasyPrzekroju& K = s.Klasy;
  if (f.JestSciskanie() && K.KlasaN == 4) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelC, &EditC, &UpDownC}) c->SetVisible(true);
    (void)NosnoscSciskania(w_, s, nullptr);  // the factor it fills is shown
    EditC.SetText(N2(w_, s.Nosnosci.PsiObliczone[0]));
  }
  if (K.KlasaMMocna == 4 || K.KlasaMSlaba == 4) {
    (void)NosnosciZginania(w_, false);  // the factors it fills are shown
    if (f.JestM1() && K.KlasaMMocna == 4) {
      for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMx, &EditMx, &UpDownMx}) c->SetVisible(true);
      EditMx.SetText(N2(w_, s.Nosnosci.PsiObliczone[1]));
    }
    if (f.JestM2() && K.KlasaMSlaba == 4) {
      for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMy, &EditMy, &UpDownMy}) c->SetVisible(true);
      EditMy.SetText(N2(w_, s.Nosnosci.PsiObliczone[2]));
    }
  }
  ButtonOK.SetFocus();
}

void TFormPsi::ButtonOKClick() {
  TStanStali& s = w_.Stal;
  if (EditC.Visible()) s.WspolczynnikiPsi[0] = Wartosc(w_, EditC);
  if (EditMx.Visible()) s.WspolczynnikiPsi[1] = Wartosc(w_, EditMx);
  if (EditMy.Visible()) s.WspolczynnikiPsi[2] = Wartosc(w_, EditMy);
  SetModalResult(ui::mrOk);
}

// ---- "Współczynniki ß" ----

TFormBeta::TFormBeta(Wyniki& wyniki) : Form("TFormBeta"), w_(wyniki) {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const bool en = s.NormaStaliEN;
  SetCaption("Współczynniki ß");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelMax.SetCaption("Momenty  Max");
  PanelMax.SetColor(ui::clAqua);
  // The diagrams are drawn to the pixels of their boxes: 300 x 150 each.
  PaintBoxMax.SetBounds(0, 0, 300, 150);
  LabelMin.SetCaption("Momenty Min");
  PanelMin.SetColor(ui::clAqua);
  PaintBoxMin.SetBounds(0, 0, 300, 150);
  const char* nazwy[4] = {en ? "My`Max" : "Mx`Max", en ? "Mz`Max" : "My`Max", en ? "My`Min" : "Mx`Min",
                          en ? "Mz`Min" : "My`Min"};
  ui::GroupBox* grupy[4] = {&GroupBoxMxMax, &GroupBoxMyMax, &GroupBoxMxMin, &GroupBoxMyMin};
  ui::Edit* bety[4] = {&EditBXMax, &EditBYMax, &EditBXMIn, &EditByMin};
  ui::UpDown* strzalki[4] = {&UpDownBXMax, &UpDownBYMax, &UpDownBxMin, &UpDownByMin};
  ui::Edit* m1[4] = {&EditBXMax1, &EditBYMax1, &EditBXMin1, &EditBYMin1};
  ui::Edit* m2[4] = {&EditBXMax2, &EditByMax2, &EditBXMin2, &EditBYMin2};
  ui::Edit* ext[4] = {&EditMxMax, &EditMyMax, &EditMxMin, &EditMyMin};
  const TDaneWyboczenia& d = w.Wymiarowanie.DaneWyboczenia;
  std::vector<ui::Item> opisGrup;
  for (int i = 0; i < 4; ++i) {
    grupy[i]->SetCaption(nazwy[i]);
    // β with its arrows and the end moments M1, M2; the extreme under them.
    opisGrup.push_back(ui::Item(ui::Group(*grupy[i], {ui::Row{ui::Spin(*bety[i], *strzalki[i], 5), ui::Chars(*m1[i], 9),
                                                                ui::Chars(*m2[i], 9)},
                                                        ui::Row{ui::Stretch(), ui::Chars(*ext[i], 19)}}))
                           .Collapse());
    for (ui::Edit* e : {m1[i], m2[i], ext[i]}) e->SetReadOnly(true);
    ui::Edit* e = bety[i];
    const double dolna = (i % 2 == 0 ? d.Mi1 : d.Mi2) <= 1 ? 0.4 : 0.1;
    strzalki[i]->OnClick = [&w, e, dolna](ui::Component*, ui::UDBtnType b) {
      e->SetText(G4(w, std::clamp(Wartosc(w, *e) + (b == ui::btNext ? 0.1 : -0.1), dolna, 1.0)));
    };
    PoleLiczbyStali(*e, LabelEnter, ButtonOk, false, nullptr);
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOk.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOk.OnClick = [this](ui::Component*) { ButtonOkClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOk.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  OnActivate = [this](ui::Component*) { ButtonOk.SetFocus(); };
  PaintBoxMax.OnPaint = [this](ui::Component*) { RysujWykres(PaintBoxMax, true); };
  PaintBoxMin.OnPaint = [this](ui::Component*) { RysujWykres(PaintBoxMin, false); };

  // The diagrams and β at creation.
  WykresyMomentow(w, Wykresy);
  PoliczBeta(w, Wykresy);
  const auto& b = s.WspolczynnikiBeta;
  const double wartosci[4] = {b[0], b[1], b[4], b[5]};
  const TSilyElementu& f = w.Wymiarowanie.SilyElementu;
  const double mext[4] = {f.Max.M1, f.Max.M2, f.Min.M1, f.Min.M2};
  for (int i = 0; i < 4; ++i) {
    bety[i]->SetText(F(w, 2, wartosci[i]));
    const auto& wykres = i < 2 ? Wykresy.Max : Wykresy.Min;
    const bool jest = mext[i] != 0;
    grupy[i]->SetVisible(jest);
    if (!jest || wykres.empty()) continue;
    m1[i]->SetText(G4d4(w, wykres.front()[i % 2]) + "kNm");
    m2[i]->SetText(G4d4(w, wykres.back()[i % 2]) + "kNm");
    ext[i]->SetText(G4d4(w, mext[i]) + "kNm");
  }
  const bool maks = f.Max.M1 != 0 || f.Max.M2 != 0, min = f.Min.M1 != 0 || f.Min.M2 != 0;
  LabelMax.SetVisible(maks);
  PanelMax.SetVisible(maks);
  LabelMin.SetVisible(min);
  PanelMin.SetVisible(min);
  // The diagrams of the maximum and the minimum at the left (without a
  // minimum the dialog is shorter by its diagram), β of each moment that
  // acts at the right, the buttons.
  ui::Describe(*this,
               {ui::Row{ui::Column{ui::Item(&LabelMax).Collapse(), ui::Fixed(PanelMax, 300, 150).Collapse(),
                                   ui::Item(&LabelMin).Collapse(), ui::Fixed(PanelMin, 300, 150).Collapse()},
                        ui::Column{ui::Group(Panel1, ui::Column(opisGrup)), &LabelEnter}},
                ui::Buttons{&SpeedButtonAnuluj, &ButtonOk}},
               {&PaintBoxMax, &PaintBoxMin});
}

void TFormBeta::RysujWykres(ui::PaintBox& p, bool maksimum) {
  const TSilyElementu& f = w_.Wymiarowanie.SilyElementu;
  const TZestawSil& z = maksimum ? f.Max : f.Min;
  const auto& M = maksimum ? Wykresy.Max : Wykresy.Min;
  const auto& s = Wykresy.OdcieteStacji;
  ui::Canvas& c = p.Canvas();
  const int W = p.Width(), H = p.Height();
  c.Brush.Color = ui::clAqua;
  c.FillRect(ui::Rect(0, 0, W, H));
  if (M.empty() || s.empty()) return;
  const double L = s.back() - s.front();
  for (int k = 0; k < 2; ++k) {
    if ((k == 0 ? z.M1 : z.M2) == 0) continue;
    double naj = 0;
    for (const auto& m : M) naj = std::max(naj, std::fabs(m[k]));
    const int y0 = H / 4 + (H / 2) * k;
    c.Pen.Color = ui::clNavy;
    c.Pen.Width = 2;
    c.MoveTo(10, y0);
    c.LineTo(W - 24, y0);
    c.Font.Style = ui::fsBold;
    c.Font.Size = 8;
    c.Font.Color = ui::clNavy;
    const std::string os = k == 0 ? "Mx" : "My";
    c.TextOut(W - 20, y0 - c.TextHeight(os) / 2, os);
    if (naj == 0) {
      c.Font.Color = ui::clBlue;
      const std::string t = " Zerowe wartości ";
      c.TextOut(W / 2 - c.TextWidth(t) / 2, y0, t);
      continue;
    }
    const double skala = (H / 4.0 - 2) / naj;
    c.Pen.Color = ui::clSilver;
    c.Pen.Width = 1;
    for (int x : {10, W - 24, 10 + 2 * (W - 24) / 5, 10 + 3 * (W - 24) / 5}) {
      c.MoveTo(x, 0);
      c.LineTo(x, H);
    }
    c.Font.Style = 0;
    c.TextOut(1, H / 2, "M1");
    c.TextOut(W - 24 - c.TextWidth("M2") / 2, H / 2, "M2");
    c.Pen.Color = ui::clNavy;
    for (int h = 0; 10 + h <= W - 24; h += 4) {
      const double a = s.front() + (W - 34 != 0 ? h * L / (W - 34) : 0);
      if (a > s.back()) break;
      std::size_t j = 1;
      while (j < s.size() - 1 && s[j] < a) ++j;
      const double s0 = s[j - 1], s1 = s[j];
      const double t = s1 > s0 ? (a - s0) / (s1 - s0) : 0;
      const double m = M[j - 1][k] + t * (M[j][k] - M[j - 1][k]);
      c.MoveTo(10 + h, y0);
      c.LineTo(10 + h, y0 + static_cast<int>(std::lround(m * skala)));
    }
  }
}

void TFormBeta::ButtonOkClick() {
  PoliczDelta(w_);
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaKlasySt = RejestracjaFormy<TFormKlasaSt>("TFormKlasaSt");
const ui::FormRegistration kRejestracjaPrzedNos = RejestracjaFormy<TFormPrzedNos>("TFormPrzedNos");
const ui::FormRegistration kRejestracjaPsi = RejestracjaFormy<TFormPsi>("TFormPsi");
const ui::FormRegistration kRejestracjaOdczytuSt{"Varnel6", "TFormOdczytSt", [] {
  struct Stan {
    Wyniki w;
    std::array<bool, 8> opcje{};
  };
  return ui::MakeSample<Stan>([](Stan& s) { return std::make_unique<TFormOdczytSt>(s.w, s.opcje); });
}};
// The factors of a member bent both ways in its maximum and minimum.
const ui::FormRegistration kRejestracjaBeta{"Varnel6", "TFormBeta", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    TSilyElementu& f = w.Wymiarowanie.SilyElementu;
    f.Max.M1 = 12.5;
    f.Max.M2 = 4.0;
    f.Min.M1 = -8.0;
    f.Min.M2 = -2.5;
    return std::make_unique<TFormBeta>(w);
  });
}};

}  // namespace

}  // namespace qd6::wyniki
