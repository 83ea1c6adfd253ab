#include "editor/okno/obciazenia/cisnienia/okno_silosu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/silos.h"
#include "editor/okno/obciazenia/okno_warstwy.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

std::string TekstSilosOkno(const Edytor& e, double v, const char* jednostka) {
  return FormatujWartosc(e.Liczby, 0, 4, 4, v) + jednostka;
}

double WartoscSilosOkno(const Edytor& e, const ui::Edit& pole) {
  const double v = TekstNaLiczbe(e.Liczby, pole.Text());
  return std::isfinite(v) ? v : 0;
}

// A number row of the dialog: its label(s), the field and its up-down;
// the field's keys with Enter writing the value back with its unit and
// running `poEnter`.
void WierszSilosOkno(const Edytor& e, ui::Label& l1, ui::Label* l2, const char* t1, const char* t2, ui::Edit& pole,
            ui::Control& enter, const char* jednostka, std::function<void()> poEnter) {
  l1.SetCaption(t1);
  if (l2) l2->SetCaption(t2);
  const std::string j = jednostka;
  UstawPoleLiczbowe(e, pole, enter, false, [&e, j](double v) { return TekstSilosOkno(e, v, j.c_str()); }, std::move(poEnter));
}

// The up-down of a field: ± krok within [dol, gora], then `po`.
void Strzalki(const Edytor& e, ui::UpDown& u, ui::Edit& pole, ui::Control& enter, double krok, double dol, double gora,
              const char* jednostka, std::function<void()> po = {}) {
  StrzalkiPolaObciazenia(e, u, pole, enter, krok, [dol, gora](double v) { return std::clamp(v, dol, gora); }, jednostka);
  if (!po) return;
  auto krokPola = u.OnClick;
  u.OnClick = [krokPola, po = std::move(po)](ui::Component* c, ui::UDBtnType b) {
    krokPola(c, b);
    po();
  };
}

}  // namespace

TFormSilos::TFormSilos(Edytor& e, const TTypObcCiaglego& biezacy) : Form("TFormSilos"), e_(e) {
  SetCaption("Silos kołowy wg PN-EN 1991-4");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  if (!ob::ZakresWysokosci(e_, zmin_, zmax_)) zmin_ = zmax_ = 0;
  EditOpis.SetReadOnly(true);

  // K and φi are tied: either one, entered or stepped, writes the other.
  auto kZFi = [this] { EditK.SetText(TekstSilosOkno(e_, ob::IlorazParciaBocznego(WartoscSilosOkno(e_, EditFi)), "")); };
  auto fiZK = [this] { EditFi.SetText(TekstSilosOkno(e_, ob::KatTarciaWewnetrznego(WartoscSilosOkno(e_, EditK)), "°")); };
  WierszSilosOkno(e_, LabelGam, &LabelGam2, "Ciężar objętościowy", "(właściwy)", EditGam, LabelEnter, " kN/m^3",
         [this] { EditMi.SetFocus(); });
  WierszSilosOkno(e_, LabelMi, &LabelMi2, "Współczynnik tarcia", "o pionową ścianę", EditMi, LabelEnter, "",
         [this] { EditK.SetFocus(); });
  WierszSilosOkno(e_, LabelK, nullptr, "Iloraz parcia bocznego K", "", EditK, LabelEnter, "", [this, fiZK] {
    fiZK();
    EditZ.SetFocus();
  });
  WierszSilosOkno(e_, LabelFi, nullptr, "Kąt tarcia wewnętrznego", "", EditFi, LabelEnter, "°", [this, kZFi] {
    kZFi();
    EditZ.SetFocus();
  });
  WierszSilosOkno(e_, LabelZ, &LabelZ2, "Wsp.Z powierzchni ", "zastępczej zasypu", EditZ, LabelEnter, " m",
         [this] { ButtonOK.SetFocus(); });
  WierszSilosOkno(e_, LabelStoku, &LabelStoku2, "Kąt stoku naturalnego", "", EditStok, LabelEnter, "°",
         [this] { EditZ.SetFocus(); });
  EditGam.SetText("15 kN/m^3");
  EditMi.SetText("0,1");
  Strzalki(e_, UpDownGam, EditGam, LabelEnter, 1, 1, 1e30, " kN/m^3");
  Strzalki(e_, UpDownMi, EditMi, LabelEnter, 0.1, 0.1, 1e30, "");
  Strzalki(e_, UpDownK, EditK, LabelEnter, 0.01, 0.02, 1e30, "", fiZK);
  Strzalki(e_, UpDownFi, EditFi, LabelEnter, 1, 1, 1e30, "°", kZFi);
  Strzalki(e_, UpDownZ, EditZ, LabelEnter, 1, zmin_, zmax_, " m");
  // The angle of repose steps by 1° within 5°..60°, the hopper's factor in
  // its place by 0,1 within 1..2.
  UpDownStok.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const bool lej = RadioButtonStozek.Checked();
    const double krok = lej ? 0.1 : 1;
    const double v = std::clamp(WartoscSilosOkno(e_, EditStok) + (b == ui::btNext ? krok : -krok), lej ? 1.0 : 5.0, lej ? 2.0 : 60.0);
    EditStok.SetText(TekstSilosOkno(e_, v, lej ? "" : "°"));
    LabelEnter.SetVisible(false);
  };

  GroupBoxStrona.SetCaption(" Wewnętrzna strona silosu ");
  LabelStrona.SetCaption("musi być zielona,");
  LabelStrona2.SetCaption("osie x` elementów w kierunku dna silosu");
  GroupBoxCzesc.SetCaption(" Wybierana część silosu ");
  RadioButtonWalec.SetCaption("Walcowa");
  RadioButtonStozek.SetCaption("Stożkowa");
  GroupBoxKsztalt.SetCaption(" Kształt silosu ");
  RadioButtonPlaskie.SetCaption("Z płaskim dnem");
  RadioButtonZeStozkiem.SetCaption("Z lejem stożkowym");
  RadioButtonNap.SetCaption("Napełnianie");
  RadioButtonOpr.SetCaption("Opróżnianie");
  WierszSilosOkno(e_, LabelCh, nullptr, "Wsp. parcia poziomego Ch", "", EditCh, LabelEnter, "",
         [this] { EditCw.SetFocus(); });
  WierszSilosOkno(e_, LabelCw, nullptr, "Wsp. tarcia o ścianę Cw", "", EditCw, LabelEnter, "",
         [this] { ButtonOK.SetFocus(); });
  WierszSilosOkno(e_, LabelCb, nullptr, "Wsp.obciążenia dna Cb", "", EditCb, LabelEnter, "",
         [this] { ButtonOK.SetFocus(); });
  for (ui::Edit* p : {&EditCh, &EditCw, &EditCb}) p->SetText("1,0");
  Strzalki(e_, UpDownCh, EditCh, LabelEnter, 0.1, 1, 1e30, "");
  Strzalki(e_, UpDownCw, EditCw, LabelEnter, 0.1, 1, 1e30, "");
  Strzalki(e_, UpDownCb, EditCb, LabelEnter, 0.1, 1, 1e30, "");
  CheckBoxSmukly.SetCaption("Silos smukły");
  CheckBoxSmukly.SetChecked(true);

  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // The material at the left under the description; at the right the
  // note on the inner side, the part and the shape side by side, the
  // filling or discharge with its multipliers.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 10); };
  const auto dwa = [](ui::Label& a, ui::Label& b) { return ui::Column{&a, &b}.Gap(0); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Fill(EditOpis),
                          ui::Group(GroupBoxMaterial,
                                    ui::Grid(2, {dwa(LabelGam, LabelGam2), pole(EditGam, UpDownGam),
                                                 ui::Column{&LabelMi, ui::Item(&LabelMi2).Texts({"o część stożkową"})}.Gap(0), pole(EditMi, UpDownMi),
                                                 ui::Item(&LabelK).Texts({"Iloraz parcia bocznego K"}), pole(EditK, UpDownK),
                                                 &LabelFi, pole(EditFi, UpDownFi),
                                                 dwa(LabelZ, LabelZ2), pole(EditZ, UpDownZ),
                                                 ui::Column{ui::Item(&LabelStoku).Texts({"Kąt stoku naturalnego", "Wsp.zwiększający"}),
                                                            ui::Item(&LabelStoku2).Texts({"obciążenie dna Cb"})}
                                                     .Gap(0),
                                                 pole(EditStok, UpDownStok)})),
                          ui::Group(GroupBoxSmukly, {&CheckBoxSmukly})},
               ui::Column{ui::Group(GroupBoxStrona, ui::Column{&LabelStrona, &LabelStrona2}.Gap(0)),
                          ui::Row{ui::Group(GroupBoxCzesc, {&RadioButtonWalec, &RadioButtonStozek}),
                                  ui::Group(GroupBoxKsztalt, {&RadioButtonPlaskie, &RadioButtonZeStozkiem})},
                          ui::Group(GroupBoxNapelnianie,
                                    ui::Column{ui::Row{&RadioButtonNap, &RadioButtonOpr},
                                               ui::Grid(2, {&LabelCh, pole(EditCh, UpDownCh), &LabelCw, pole(EditCw, UpDownCw),
                                                            &LabelCb, pole(EditCb, UpDownCb)})})}},
       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}});

  // From a silo type, or the defaults.
  const bool zTypu = biezacy.P[2] != 0;
  stok_ = biezacy.P[5];
  const double fi = zTypu ? biezacy.P[2] : 25;
  EditOpis.SetText(zTypu ? biezacy.Opis.Tekst() : "Na walec");
  if (zTypu) {
    EditGam.SetText(TekstSilosOkno(e_, biezacy.P[1], " kN/m^3"));
    EditMi.SetText(TekstSilosOkno(e_, biezacy.P[3], ""));
  }
  EditK.SetText(TekstSilosOkno(e_, ob::IlorazParciaBocznego(fi), ""));
  EditFi.SetText(TekstSilosOkno(e_, fi, "°"));
  EditStok.SetText(TekstSilosOkno(e_, zTypu ? biezacy.P[5] : 25, "°"));
  EditZ.SetText(TekstSilosOkno(e_, zTypu ? biezacy.P[0] : zmax_, " m"));
  katStoku_ = EditStok.Text();
  // The hopper follows a drawn wall of the case, the flat bottom only a
  // case without one.
  const bool przejscie = e_.Silos.PionowePrzejscie != 0;
  RadioButtonPlaskie.SetEnabled(!przejscie);
  RadioButtonStozek.SetEnabled(przejscie);
  RadioButtonWalec.SetChecked(true);
  (e_.Silos.DnoPlaskie && !przejscie ? RadioButtonPlaskie : RadioButtonZeStozkiem).SetChecked(true);
  (e_.Silos.Oproznianie ? RadioButtonOpr : RadioButtonNap).SetChecked(true);

  RadioButtonWalec.OnClick = [this](ui::Component*) { UstawCzesc(true); };
  RadioButtonStozek.OnClick = [this](ui::Component*) { UstawCzesc(false); };
  RadioButtonPlaskie.OnClick = [this](ui::Component*) { UstawKsztalt(true); };
  RadioButtonZeStozkiem.OnClick = [this](ui::Component*) { UstawKsztalt(false); };
  RadioButtonNap.OnClick = [this](ui::Component*) { UstawDostepnosc(); };
  RadioButtonOpr.OnClick = [this](ui::Component*) { UstawDostepnosc(); };
  CheckBoxSmukly.OnClick = [this](ui::Component*) {
    if (EditStok.Text().empty()) EditStok.SetText(EditFi.Text());
    UstawDostepnosc();
  };
  UstawKsztalt(RadioButtonPlaskie.Checked());
  UstawCzesc(true);
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
}

void TFormSilos::Podglad() {
  podglad_ = true;
  GroupBoxMaterial.SetEnabled(false);
  GroupBoxSmukly.SetEnabled(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxStrona, &GroupBoxCzesc, &GroupBoxKsztalt,
                                                            &GroupBoxNapelnianie, &SpeedButtonAnuluj, &UpDownGam,
                                                            &UpDownMi, &UpDownK, &UpDownFi, &UpDownZ, &UpDownStok})
    c->SetVisible(false);
  CheckBoxSmukly.SetChecked(stok_ == 0);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelStoku, &LabelStoku2, &EditStok})
    c->SetVisible(stok_ > 0);
}

void TFormSilos::UstawKsztalt(bool plaskie) {
  RadioButtonStozek.SetVisible(!plaskie);
  if (plaskie && RadioButtonStozek.Checked()) {
    RadioButtonWalec.SetChecked(true);
    UstawCzesc(true);
  }
  UstawDostepnosc();
}

void TFormSilos::UstawCzesc(bool walec) {
  EditOpis.SetText(walec ? "Na walec" : "Na stożek");
  LabelMi2.SetCaption(walec ? "o pionową ścianę" : "o część stożkową");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelK, &EditK, &UpDownK}) c->SetVisible(walec);
  for (ui::Edit* p : {&EditGam, &EditZ}) {
    p->SetReadOnly(!walec);
    p->SetColor(walec ? ui::clWhite : ui::clYellow);
  }
  UpDownGam.SetVisible(walec);
  UpDownZ.SetVisible(walec);
  EditFi.SetReadOnly(!walec);
  EditFi.SetColor(walec ? ui::clWhite : ui::clYellow);
  UpDownFi.SetVisible(walec);
  CheckBoxSmukly.SetEnabled(walec);
  if (walec) {
    // The box takes the angle of repose back from the hopper's factor.
    if (LabelStoku.Caption() != "Kąt stoku naturalnego") EditStok.SetText(katStoku_);
    LabelStoku.SetCaption("Kąt stoku naturalnego");
    LabelStoku2.SetCaption("");
  } else {
    if (LabelStoku.Caption() == "Kąt stoku naturalnego") katStoku_ = EditStok.Text();
    LabelStoku.SetCaption("Wsp.zwiększający");
    LabelStoku2.SetCaption("obciążenie dna Cb");
    EditStok.SetText("1,0");
  }
  UstawDostepnosc();
}

void TFormSilos::UstawDostepnosc() {
  const bool walec = RadioButtonWalec.Checked(), opr = RadioButtonOpr.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelCh, &EditCh, &UpDownCh, &LabelCw, &EditCw, &UpDownCw})
    c->SetEnabled(opr && walec);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelCb, &EditCb, &UpDownCb})
    c->SetEnabled(opr && RadioButtonPlaskie.Checked());
  // The hopper shows φi only for discharge; the wall's angle of repose is
  // asked only of a squat silo, the hopper's factor always.
  if (!walec) {
    LabelFi.SetVisible(opr);
    EditFi.SetVisible(opr);
  } else {
    LabelFi.SetVisible(true);
    EditFi.SetVisible(true);
  }
  const bool stok = !walec || !CheckBoxSmukly.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelStoku, &LabelStoku2, &EditStok, &UpDownStok})
    c->SetVisible(stok);
}

void TFormSilos::ButtonOKClick() {
  if (podglad_) {
    SetModalResult(ui::mrOk);
    return;
  }
  double gam = 0, mi = 0, fi = 0, Z = 0, stok = 0;
  if (!WartoscPola(e_, EditGam, "ciężaru objętościowego", gam) || !WartoscPola(e_, EditMi, "współczynnika tarcia", mi) ||
      !WartoscPola(e_, EditFi, "kąta tarcia", fi) || !WartoscPola(e_, EditZ, "współrzędnej", Z) ||
      !WartoscPola(e_, EditStok, "kąta stoku", stok))
    return;
  if (mi == 0) {
    KomunikatEdytora(e_, "BŁĄD", "Współczynnik tarcia", "nie może być zerem", "OK");
    EditMi.SetText("0,1");
    EditMi.SetFocus();
    return;
  }
  if ((Z > zmax_ || Z < zmin_) &&
      KomunikatEdytora(e_, "PYTANIE", "Wsp.powierzchni zastępczej", "poza gabarytami modelu - zmienić?", "Tak", "Nie")) {
    EditZ.SetText(TekstSilosOkno(e_, zmax_, " m"));
    EditZ.SetFocus();
    return;
  }
  const bool walec = RadioButtonWalec.Checked(), opr = RadioButtonOpr.Checked();
  if (opr && !walec && std::atan(mi) * 180 / std::numbers::pi > fi) {
    KomunikatEdytora(e_, "BŁĄD", "Za duży wsp.tarcia o lej", "lub za mały kąt tarcia wew.", "OK");
    EditMi.SetFocus();
    return;
  }
  TTypObcCiaglego t{};
  t.Opis.Ustaw(EditOpis.Text());
  t.Rodzaj = TRodzajObcCiaglego::rcSilos;
  t.P[0] = static_cast<float>(Z);
  t.P[1] = static_cast<float>(gam);
  t.P[2] = static_cast<float>(fi);
  t.P[3] = static_cast<float>(mi);
  // A slender wall has no angle of repose; the hopper keeps its factor.
  t.P[5] = walec && CheckBoxSmukly.Checked() ? 0.0f : static_cast<float>(stok);
  // Discharge keeps the multipliers' texts as they stand (the hopper's
  // disabled boxes too), filling "1".
  t.TekstCh.Ustaw(opr ? EditCh.Text().substr(0, 5) : "1");
  t.TekstCw.Ustaw(opr ? EditCw.Text().substr(0, 5) : "1");
  if (opr) e_.Silos.WspolczynnikCb = WartoscSilosOkno(e_, EditCb);
  e_.Silos.Oproznianie = opr;
  e_.Silos.DnoPlaskie = RadioButtonPlaskie.Checked();
  Typ = t;
  SetModalResult(ui::mrOk);
}

TFormSkalaSilosu::TFormSkalaSilosu(Edytor& e, const ob::MnoznikiSilosu& m) : Form("TFormSkalaSilosu"), Mnozniki(m), e_(e) {
  SetCaption("Kalibracja obciążenia silosu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const bool trzeci = !m.EtykietaTrzeciego.empty();
  auto doOk = [this] { ButtonOK.SetFocus(); };
  Label1.SetCaption("Mnożnik obciążenia poziomego");
  Label2.SetCaption("Mnożnik obciążenia pionowego ");
  Label4.SetCaption("na części walcowej");
  Label3.SetCaption(m.EtykietaTrzeciego);
  ui::Edit* pola[3] = {&EditCh, &EditCw, &EditCd};
  ui::UpDown* strzalki[3] = {&UpDownCh, &UpDownCw, &UpDownCd};
  const std::string teksty[3] = {m.Ch, m.Cw, m.Trzeci};
  for (int k = 0; k < 3; ++k) {
    pola[k]->SetText(teksty[k].empty() ? "1,0" : teksty[k]);
    UstawPoleLiczbowe(e_, *pola[k], LabelEnter, false, [this](double v) { return TekstSilosOkno(e_, v, ""); }, doOk);
    Strzalki(e_, *strzalki[k], *pola[k], LabelEnter, 0.1, 0.1, 1e30, "");
  }
  Label3.SetVisible(trzeci);
  EditCd.SetVisible(trzeci);
  UpDownCd.SetVisible(trzeci);
  // The vertical multiplier of the wall goes to the hopper or bottom too.
  EditCw.OnChange = [this](ui::Component*) {
    if (!wypelnianie_) EditCd.SetText(EditCw.Text());
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) {
    Mnozniki.Ch = EditCh.Text().substr(0, 5);
    Mnozniki.Cw = EditCw.Text().substr(0, 5);
    Mnozniki.Trzeci = EditCd.Text().substr(0, 5);
    SetModalResult(ui::mrOk);
  };
  ui::Describe(*this, {ui::Grid(2, {&Label1, ui::Spin(EditCh, UpDownCh, 9), ui::Column{&Label2, &Label4}.Gap(0),
                                    ui::Spin(EditCw, UpDownCw, 9), &Label3, ui::Spin(EditCd, UpDownCd, 9)}),
                       &LabelEnter, ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
  wypelnianie_ = false;
}

namespace {

// The silo dialog for the wall of a case without a hopper; the multipliers
// of a case with a hopper.
const ui::FormRegistration kRejestracjaSilosu{"Tobrin6", "TFormSilos", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormSilos>(e, TTypObcCiaglego{}); });
}};
const ui::FormRegistration kRejestracjaSkaliSilosu{"Tobrin6", "TFormSkalaSilosu", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    ob::MnoznikiSilosu m;
    m.EtykietaTrzeciego = "Mnożnik obciążenia leja";
    return std::make_unique<TFormSkalaSilosu>(e, m);
  });
}};

}  // namespace

}  // namespace qd6::edytor
