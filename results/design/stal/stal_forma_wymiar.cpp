#include "results/design/stal/stal_forma_wymiar.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rekordy_przekroju.h"
#include "common/rekordy_wynikow.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_element.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/stal/stal_forma_male.h"
#include "results/design/stal/stal_forma_otwory.h"
#include "results/design/stal/stal_forma_przewiazki.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/design/stal/stal_forma_wynik.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/stal/stal_klasy.h"
#include "results/design/stal/stal_klasyfikacja.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/design/stal/stal_raport.h"
#include "results/design/stal/stal_sily.h"
#include "results/design/stal/stal_statecznosc.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "ui/rejestr_formularzy.h"
#include "ui/opis_formularza.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

const char* const GatunkiPN[29] = {"St0S", "St3SX", "St3SY", "St3S", "St3V", "St3W", "St4VX", "St4VY",
                                   "St4V", "St4W", "18G2", "18G2A", "18G2AV", "10H", "10HA(z)", "10HA(g)",
                                   "10HAV(z)", "10HAV(g)", "10HAVP(z)", "10HAVP(g)", "10HNAP", "R", "R35", "R45",
                                   "12X", "L400", "L450", "L500", "Inna"};
const char* const GatunkiEN[8] = {"S235", "S275", "S355", "S420", "S450", "S460M", "S460Q", "Inna"};

std::string G2m(const Wyniki& w, double x) { return G4(w, x) + " m"; }
std::string G4m(const Wyniki& w, double x) { return G4d4(w, x) + " m"; }

double WartoscWymiaru(const Wyniki& w, const ui::Edit& e) { return TekstNaLiczbe(w.Liczby, e.Text()); }

// The texts of the European record are kept as typed, at most 4 characters.
std::string Tekst4(const std::string& t) { return PierwszeZnaki(t, 4); }

}  // namespace

bool OpiszElementStalowy(const Wyniki& w, std::string& opis) {
  const TStanStali& s = w.Stal;
  const std::string nazwa = s.OpisPrzekrojuStali.Nazwa;
  bool slup = false;
  if (!s.ZbiorWyboru.empty()) {
    const PrzebiegElementu p = PrzebiegPretaElementu(w, s.ZbiorWyboru[0]);
    slup = p == PrzebiegElementu::Pionowy;
    opis = OpisPrzebieguElementu(p) + nazwa + ")";
  }
  if (s.JestCiegno) opis = "Cięgno (" + nazwa + ")";
  return slup;
}

TFormWymiarSt::TFormWymiarSt(Wyniki& w) : Form("TFormWymiarSt"), w_(w) {
  ZbudujNaglowekIPrzyciski();
  ZbudujGrupyZwichrzeniaIRozciagania();
  ZbudujGrupyNaprezenIElementu();
  ZbudujGrupeWyboczenia();
  ZbudujGrupeUgiec();
  ZbudujGrupeBeta();
  ZbudujZarysPrzekroju();
  Opisz();
  PodlaczPrzyciski();
  PodlaczPolaZwichrzeniaIOslabienia();
  PodlaczPolaWyboczenia();
  PodlaczPolaBeta();
}

// The description, the code line, the grade and the button column.
void TFormWymiarSt::ZbudujNaglowekIPrzyciski() {
  SetCaption("Wymiarowanie elementu stalowego");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  EditOpis.SetHint("Komentarz do dokumentacji");
  Label7.SetCaption("PN-90/B-03200");

  GroupBox1.SetCaption(" Materiał ");
  ComboBoxStal.SetHint("Gatunek stali wybranego elementu");
  ComboBoxStal.Style = ui::csDropDownList;
  for (const char* g : GatunkiPN) ComboBoxStal.Items().Add(g);
  CheckBoxRezerwa.SetCaption("Rezerwa plastyczna");
  CheckBoxRezerwa.SetChecked(true);

  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButton1.SetCaption("Anuluj");
  SpeedButton1.SetHint("Zamyakanie okna bez dalszych działań");
  SpeedButtonLista.SetCaption("Numery");
  SpeedButtonLista.SetHint("Numery obciążeń w wybranym odcinku");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Usuwanie pokazywania miejsc zwymiarowanych");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Obliczenia nośności elementu");
  CheckBoxPelna.SetCaption("Pełny");
  LabelWar.SetCaption("Wariant");
  Label1.SetCaption("wariantów");
  LabelL.SetCaption("zakres listy");
  LabelL.SetVisible(false);
  LabelWar.SetVisible(false);
  LabelNr.SetVisible(false);
}

// Lateral-torsional buckling and the weakening of a tie; both hidden until the member's forces ask for them.
void TFormWymiarSt::ZbudujGrupyZwichrzeniaIRozciagania() {
  GroupBox3.SetCaption("    Zwichrzenie ");
  CheckBoxZwich.SetHint("Wyłączenie zwichrzenia z obliczeń");
  LabelZwich.SetCaption("Długość zwichrzeniowa");
  EditZwich.SetHint("Długość zwichrzeniowa proponowana przez program");
  LabelfiL.SetCaption("fiL");
  EditFiL.SetHint("Współczynnik zwichrzenia");
  EditFiL.SetText("1,0");
  LabelDziel.SetCaption("L/");
  EditDziel.SetText("1");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelZwich, &EditZwich, &UpDownZwich, &LabelfiL, &EditFiL,
                                                            &UpDownFiL, &LabelDziel, &EditDziel, &UpDownDziel})
    c->SetVisible(false);

  GroupBox4.SetCaption(" Rozciąganie ");
  LabelOslabienie.SetCaption("Osłabienie elementu");
  LabelRozciagane.SetCaption("otworami na łączniki");
  EditOtwory.SetHint("Szacunkowa zmiana wywołana otworami na łączniki");
  EditOtwory.SetText("0%");
  SpeedButtonOtwory.SetCaption("Oblicz");
  SpeedButtonOtwory.SetHint("Obliczenia osłabienia elementu otworami na łączniki");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelOslabienie, &LabelRozciagane, &EditOtwory,
                                                            &UpDownOslab, &SpeedButtonOtwory})
    c->SetVisible(false);
}

// Residual stresses of the making, the class shown and the stiffeners of a class-4 wall.
void TFormWymiarSt::ZbudujGrupyNaprezenIElementu() {
  GroupBox5.SetCaption(" Naprężenia ");
  CheckBoxZimnoG.SetCaption("Rura zimnogięta");
  CheckBoxZimnoG.SetHint("Naprężenia wywołane procesem technologicznym");
  CheckBoxSpawMech.SetCaption("Spawana mechanicznie");
  CheckBoxSpawMech.SetHint("Element spawany mechanicznie");
  CheckBoxSpawRecz.SetCaption("Spawana ręcznie");
  CheckBoxSpawRecz.SetHint("Element spawany ręcznie");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxZimnoG, &CheckBoxSpawMech, &CheckBoxSpawRecz})
    c->SetVisible(false);

  GroupBox6.SetCaption(" Element ");
  LabelKlasa.SetCaption("Klasa 1");
  LabelDc.SetCaption("L : ");
  SpeedButtonKlasaSt.SetCaption("Klasy");
  Label4.SetCaption(" Przyjęto ");
  SpeedButtonPsi.SetCaption("Wsp.redukcji");
  LabelZebra.SetCaption("Rozstaw żeber");
  EditZebra.SetHint("Dla klasy 4");
  CheckBoxBez.SetCaption("Bez żeber");
  CheckBoxBez.SetChecked(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label4, &SpeedButtonPsi, &LabelZebra, &EditZebra,
                                                            &UpDownZebra, &CheckBoxBez})
    c->SetVisible(false);
}

// Buckling lengths and length factors in both directions, shown for compressed members.
void TFormWymiarSt::ZbudujGrupeWyboczenia() {
  GroupBox7.SetCaption(" Wyboczenie ");
  Label5.SetCaption("Długość");
  Label6.SetCaption("wybocz.");
  Label8.SetCaption("Wygięcie w kierunku y             w kierunku x");
  LabelLx.SetCaption("obliczen.Lx");
  EditLx.SetHint("Długość obliczeniowa proponowana przez program");
  Labelmx.SetCaption("Wsp.dług.");
  EditMx.SetText("1,0");
  EditMx.SetHint("Współczynnik obliczony procedurą Eulera");
  LabelLy.SetCaption("Ly");
  EditLy.SetHint("Długość wyboczeniowa proponowana przez program");
  EditMy.SetText("1,0");
  EditMy.SetHint("Współczynnik obliczony procedurą Eulera");
  LabelErrorMx.SetCaption("mx=1,0");
  LabelErrorMy.SetCaption("my=1,0");
  LabelStopa.SetCaption("Stopa niepodatna");
  LabelCiegno.SetCaption("Cięgno");
  SpeedButtonPrzewiazki.SetCaption("Przewiązki");
  SpeedButtonMx.SetCaption("mx");
  SpeedButtonMx.SetHint("1,0");
  SpeedButtonMy.SetCaption("my");
  SpeedButtonMy.SetHint("1,0");
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Label5, &Label6, &Label8, &LabelLx, &EditLx, &UpDownLx, &Labelmx, &EditMx, &UpDownMx, &LabelLy,
           &EditLy, &UpDownLy, &EditMy, &UpDownMy, &LabelErrorMx, &LabelErrorMy, &LabelStopa, &LabelCiegno,
           &SpeedButtonPrzewiazki})
    c->SetVisible(false);
}

// The deflection limit, the cantilever switch and the span length.
void TFormWymiarSt::ZbudujGrupeUgiec() {
  GroupBox2.SetCaption(" Ugięcia ");
  ComboBoxUg.SetHint("Wartość dopuszczalnego ugięcia");
  for (const char* u : {"150", "200", "250", "350", "500"}) ComboBoxUg.Items().Add(u);
  Label3.SetCaption("L/");
  SpeedButtonOpis.SetCaption("Opis");
  SpeedButtonOpis.SetHint("Opis wg normy");
  CheckBoxWspornik.SetCaption("Wspornik");
  LabelDlP1.SetCaption("Długość");
  LabelDlP2.SetCaption("przęsła");
}

// The moment-distribution coefficients and correction terms for the largest and smallest moments.
void TFormWymiarSt::ZbudujGrupeBeta() {
  GroupBoxBeta.SetCaption(" Wsp. beta i składniki poprawkowe ");
  LabelMgMax.SetCaption("dla Mg Max");
  LabelMgMin.SetCaption("dla Mg Min");
  struct Para {
    ui::Label* l;
    ui::Edit* e;
    ui::UpDown* u;
    const char* napis;
    const char* tekst;
  };
  const Para pary[8] = {{&LabelBetaXmax, &EditBetaXmax, &UpDownBetaXmax, " x", "1,0"},
                        {&LabelBetaYmax, &EditBetaYmax, &UpDownBetaYmax, " y", "1,0"},
                        {&LabelDxMax, &EditDxmax, &UpDownDxmax, "Delta x", "0,0"},
                        {&LabelDyMax, &EditDymax, &UpDownDymax, "Delta y", "0,0"},
                        {&LabelBetaXmin, &EditBetaXmin, &UpDownBetaXmin, " x", "1,0"},
                        {&LabelBetaYmin, &EditBetaYmin, &UpDownBetaYmin, " y", "1,0"},
                        {&LabelDxMin, &EditDxMin, &UpDownDxMin, "Delta x", "0,0"},
                        {&LabelDyMin, &EditDyMin, &UpDownDyMin, "Delta y", "0,0"}};
  for (const Para& p : pary) {
    p.l->SetCaption(p.napis);
    p.e->SetText(p.tekst);
  }
  SpeedButtonObliczBeta.SetCaption("Oblicz");
  GroupBoxBeta.SetVisible(false);
}

// The section outline sketch with its scale and the bar axes switch.
void TFormWymiarSt::ZbudujZarysPrzekroju() {
  CheckBoxOsie.SetCaption("Pokaż osie w prętach");
  CheckBoxPrz.SetCaption("Zarys przek.");
  for (int i = 1; i <= 10; ++i) ComboBoxSkala.Items().Add(std::to_string(i) + "x");
  ComboBoxSkala.Style = ui::csDropDownList;
  ComboBoxSkala.SetVisible(false);
  PanelPrz.SetColor(ui::clAqua);
  // The sketch fills its square panel; its drawing scales to the side.
  PaintBoxPrz.SetBounds(0, 0, 112, 112);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
}

// The description and the code line; the material, the residual
// stresses, the class and the deflections at the left, the lateral
// buckling, the weakening, the buckling and the β factors in the middle,
// the button column and the section sketch at the right. The labels the
// dialog writes later are measured with the longest they show.
void TFormWymiarSt::Opisz() {
  auto para = [](ui::Label& l, ui::Edit& e, ui::UpDown& u) { return ui::Row{&l, ui::Spin(e, u, 6)}; };
  ui::Describe(
      *this,
      {
          ui::Row{ui::Chars(EditOpis, 56), ui::Item(&Label7).Texts({"PN-90/B-03200", "PN-EN 1993"})},
          ui::Row{
              ui::Column{ui::Group(GroupBox1, {ui::Chars(ComboBoxStal, 18), &CheckBoxRezerwa}),
                         ui::Group(GroupBox5, {&CheckBoxZimnoG, &CheckBoxSpawMech, &CheckBoxSpawRecz}),
                         ui::Group(GroupBox6, {ui::Row{ui::Item(&LabelKlasa).Texts({"Klasa 4"}),
                                                       ui::Item(&LabelDc).Texts({"L: 1234,5678 m"})},
                                               ui::Row{&SpeedButtonKlasaSt, &Label4}, ui::Row{&SpeedButtonPsi, &CheckBoxBez},
                                               ui::Row{&LabelZebra, ui::Spin(EditZebra, UpDownZebra, 6)}}),
                         ui::Group(GroupBox2, {ui::Row{&Label3, ui::Chars(ComboBoxUg, 4), &SpeedButtonOpis}, &CheckBoxWspornik,
                                               ui::Row{ui::Column{&LabelDlP1, &LabelDlP2}.Gap(0), ui::Spin(EditDlP, UpDownDlP, 8)}})},
              ui::Column{
                  ui::Row{ui::Group(GroupBox3, {ui::Row{&CheckBoxZwich, &LabelZwich}, ui::Spin(EditZwich, UpDownZwich, 8),
                                                ui::Row{&LabelfiL, ui::Spin(EditFiL, UpDownFiL, 5)},
                                                ui::Row{&LabelDziel, ui::Spin(EditDziel, UpDownDziel, 4)}}),
                          ui::Group(GroupBox4, {ui::Column{&LabelOslabienie, &LabelRozciagane}.Gap(0),
                                                ui::Spin(EditOtwory, UpDownOslab, 5), &SpeedButtonOtwory})},
                  ui::Group(GroupBox7,
                            {ui::Row{ui::Column{&Label5, &Label6}.Gap(0),
                                     ui::Item(&Label8).Texts({"Wygięcie w kierunku z             w kierunku y"})},
                             ui::Grid(4, {ui::Item(&LabelLx).Texts({"obliczen.Ly"}), ui::Spin(EditLx, UpDownLx, 8),
                                          ui::Item(&LabelLy).Texts({"Lz"}), ui::Spin(EditLy, UpDownLy, 8), &Labelmx,
                                          ui::Spin(EditMx, UpDownMx, 8), ui::Empty(), ui::Spin(EditMy, UpDownMy, 8),
                                          &SpeedButtonMx, &LabelErrorMx, &SpeedButtonMy, &LabelErrorMy}),
                             ui::Row{ui::Item(&LabelStopa).Texts({"Stopa podatna PN"}), &LabelCiegno, ui::Stretch(),
                                     &SpeedButtonPrzewiazki}}),
                  ui::Group(GroupBoxBeta,
                            {ui::Row{&LabelMgMax, ui::Stretch(), &SpeedButtonObliczBeta},
                             ui::Grid(2, {para(LabelBetaXmax, EditBetaXmax, UpDownBetaXmax),
                                          para(LabelBetaYmax, EditBetaYmax, UpDownBetaYmax),
                                          para(LabelDxMax, EditDxmax, UpDownDxmax), para(LabelDyMax, EditDymax, UpDownDymax)}),
                             &LabelMgMin,
                             ui::Grid(2, {para(LabelBetaXmin, EditBetaXmin, UpDownBetaXmin),
                                          para(LabelBetaYmin, EditBetaYmin, UpDownBetaYmin),
                                          para(LabelDxMin, EditDxMin, UpDownDxMin), para(LabelDyMin, EditDyMin, UpDownDyMin)})})},
              ui::Column{ui::Group(Panel1, {&SpeedButtonHelp, ui::Item(&SpeedButton1).Fill(), ui::Item(&SpeedButtonLista).Fill(),
                                            ui::Item(&SpeedButtonUsun).Fill(), ui::Item(&ButtonOK).Fill(), &CheckBoxPelna,
                                            &LabelWar, ui::Item(&LabelNr).Texts({"999/99"}),
                                            ui::Stack{ui::Item(&Label1).Texts({"( *10,00 )"}), &LabelL}}),
                         &CheckBoxOsie, &CheckBoxPrz, ui::Chars(ComboBoxSkala, 4), ui::Fixed(PanelPrz, 112, 112)}},
          &LabelEnter,
      },
      {&PaintBoxPrz});
}

// The buttons and switches of the form.
void TFormWymiarSt::PodlaczPrzyciski() {
  OnActivate = [this](ui::Component*) {
    if (!wypelnianie_ && nazwaPrzekroju_.empty()) FormActivate();
  };
  PaintBoxPrz.OnPaint = [this](ui::Component*) { RysujPrzekrojStali(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    KlawiszPrzyciskuOK(w_, k, [this] { PokazOpisHasla(w_.Sufler, 2, "Stal/Wymiarowanie elementu"); });
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Stal/Wymiarowanie elementu"); };
  SpeedButton1.OnClick = [this](ui::Component*) { LabelAnulujClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { LabelListaClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  ComboBoxStal.OnChange = [this](ui::Component*) { ComboBoxStalChange(); };
  SpeedButtonObliczBeta.OnClick = [this](ui::Component*) { SpeedButtonObliczBetaClick(); };
  SpeedButtonPsi.OnClick = [this](ui::Component*) { SpeedButtonPsiClick(); };
  SpeedButtonOtwory.OnClick = [this](ui::Component*) { SpeedButtonOtworyClick(); };
  SpeedButtonKlasaSt.OnClick = [this](ui::Component*) { SpeedButtonKlasaStClick(); };
  SpeedButtonPrzewiazki.OnClick = [this](ui::Component*) { SpeedButtonPrzewiazkiClick(); };
  // The boxes and buttons below hand the focus back to OK, so that Enter
  // runs the check; the stiffener box and the form's own fill do not.
  auto doOK = [this] {
    if (!wypelnianie_) ButtonOK.SetFocus();
  };
  CheckBoxRezerwa.OnClick = [this, doOK](ui::Component*) {
    w_.Stal.ZmianaDanychStali = true;
    doOK();
  };
  CheckBoxPelna.OnClick = [this, doOK](ui::Component*) {
    w_.Stal.RaportPelny = CheckBoxPelna.Checked();
    BajtNaglowka(w_.NaglowekZadania, OgPelnaListaStali) = CheckBoxPelna.Checked() ? 1 : 0;
    doOK();
  };
  CheckBoxZimnoG.OnClick = [doOK](ui::Component*) { doOK(); };
  CheckBoxSpawMech.OnClick = [this, doOK](ui::Component*) {
    if (!wypelnianie_) CheckBoxSpawRecz.SetChecked(!CheckBoxSpawMech.Checked());
    doOK();
  };
  CheckBoxSpawRecz.OnClick = [this, doOK](ui::Component*) {
    if (!wypelnianie_) CheckBoxSpawMech.SetChecked(!CheckBoxSpawRecz.Checked());
    doOK();
  };
  CheckBoxBez.OnClick = [this](ui::Component*) {
    const bool widoczne = !CheckBoxBez.Checked();
    LabelZebra.SetVisible(widoczne);
    EditZebra.SetVisible(widoczne);
    UpDownZebra.SetVisible(widoczne);
  };
  EditZebra.OnChange = [this](ui::Component*) { BezZeber = false; };
  CheckBoxWspornik.OnClick = [this, doOK](ui::Component*) {
    const bool w = CheckBoxWspornik.Checked();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDlP1, &LabelDlP2, &EditDlP, &UpDownDlP})
      c->SetVisible(!w);
    Label3.SetCaption(w ? "2L/" : "L/");
    if (!w) EditDlP.SetText(G2m(w_, w_.Stal.DlugoscElementu));
    doOK();
  };
  CheckBoxZwich.OnClick = [this, doOK](ui::Component*) {
    const bool z = CheckBoxZwich.Checked();
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelfiL, &EditFiL, &UpDownFiL, &LabelZwich, &EditZwich, &UpDownZwich})
      c->SetVisible(z);
    const bool dzielnik = z && w_.Stal.KsztaltPrzekroju < 100;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDziel, &EditDziel, &UpDownDziel}) c->SetVisible(dzielnik);
    if (z) {
      const TStanStali& s = w_.Stal;
      EditZwich.SetText(G4m(w_, s.DlugoscZwichrzenia > 0 ? s.DlugoscZwichrzenia : s.DlugoscElementu));
    }
    doOK();
  };
  CheckBoxOsie.OnClick = [this, doOK](ui::Component*) {
    if (wypelnianie_) return;
    PaintBoxPrz.Invalidate();
    if (w_.Stal.Okno.PrzelaczUkladyBelek) w_.Stal.Okno.PrzelaczUkladyBelek();
    doOK();
  };
  CheckBoxPrz.OnClick = [this, doOK](ui::Component*) {
    TStanStali& s = w_.Stal;
    s.ZarysPrzekroju = CheckBoxPrz.Checked();
    ComboBoxSkala.SetVisible(CheckBoxPrz.Checked() && CheckBoxPrz.Visible());
    s.SkalaZarysu = ComboBoxSkala.ItemIndex() + 1;
    if (s.Okno.Odswiez) s.Okno.Odswiez();
    doOK();
  };
  ComboBoxSkala.OnChange = [this, doOK](ui::Component*) {
    TStanStali& s = w_.Stal;
    s.SkalaZarysu = ComboBoxSkala.ItemIndex() + 1;
    if (s.Okno.Odswiez) s.Okno.Odswiez();
    doOK();
  };
  SpeedButtonOpis.OnClick = [this, doOK](ui::Component*) {
    const int i = ComboBoxUg.ItemIndex();
    if (i >= 0 && ComboBoxUg.Text() == ComboBoxUg.Items()[i])
      PokazOpisHasla(w_.Sufler, 2, "Stal/Ugięcie L/" + ComboBoxUg.Items()[i]);
    doOK();
  };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == KlawiszEnter) {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
  ComboBoxUg.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    FiltrujKlawiszStali(k, true);
    if (k == KlawiszEnter) {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
}

// Number fields: the key filter, "Zakończ klawiszem Enter" while typing.
void TFormWymiarSt::PoleLiczby(ui::Edit& e, bool calkowite, std::function<void()> enter) {
  PoleLiczbyStali(e, LabelEnter, ButtonOK, calkowite, std::move(enter));
}

// Up-down arrows: the value of the edit moves by the step within bounds.
void TFormWymiarSt::StrzalkiPola(ui::UpDown& u, std::function<void(double)> krok) {
  u.OnClick = [this, krok](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    krok(b == ui::btNext ? 1.0 : -1.0);
  };
}

// The weakening by holes, the lateral-torsional buckling length with its divisor and factor, the stiffener spacing.
void TFormWymiarSt::PodlaczPolaZwichrzeniaIOslabienia() {
  const double prog = w_.ProgZera();
  PoleLiczby(EditOtwory, true, [this] { EditOtwory.SetText(EditOtwory.Text() + "%"); });
  StrzalkiPola(UpDownOslab, [this, prog](double z) {
    double v = WartoscWymiaru(w_, EditOtwory) + 10 * z;
    if (v < prog) v = 0;
    v = std::min(v, 90.0);
    EditOtwory.SetText(F(w_, 0, v) + "%");
  });
  PoleLiczby(EditZwich, false, [this] {
    EditZwich.SetText(G4m(w_, std::max(WartoscWymiaru(w_, EditZwich), 0.1)));
    PokazFiL();
  });
  EditZwich.OnChange = [this](ui::Component*) { ZmianaZwich(); };
  StrzalkiPola(UpDownZwich, [this, prog](double z) {
    double v = WartoscWymiaru(w_, EditZwich) + z;
    if (v < prog) v = 0;
    v = std::min(v, w_.Stal.DlugoscElementu);
    EditZwich.SetText(G2m(w_, v));
    PokazFiL();
  });
  PoleLiczby(EditZebra, false, [this] { EditZebra.SetText(G4m(w_, WartoscWymiaru(w_, EditZebra))); });
  StrzalkiPola(UpDownZebra, [this](double z) { EditZebra.SetText(G2m(w_, std::max(0.1, WartoscWymiaru(w_, EditZebra) + 0.1 * z))); });
  PoleLiczby(EditFiL, false, [this] { EditFiL.SetText(F(w_, 2, std::min(WartoscWymiaru(w_, EditFiL), 1.0))); });
  UpDownFiL.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditFiL.SetText(F(w_, 2, std::clamp(WartoscWymiaru(w_, EditFiL) + (b == ui::btNext ? 0.1 : -0.1), 0.1, 1.0)));
  };
  PoleLiczby(EditDziel, true, nullptr);
  EditDziel.OnChange = [this](ui::Component*) {
    if (wypelnianie_) return;
    if (EditDziel.Text().empty() || EditDziel.Text() == "0") EditDziel.SetText("1");
    const double n = std::max(1.0, WartoscWymiaru(w_, EditDziel));
    EditZwich.SetText(G4m(w_, w_.Stal.DlugoscElementu / n));
    PokazFiL();
  };
  StrzalkiPola(UpDownDziel, [this](double z) { EditDziel.SetText(F(w_, 0, std::max(1.0, WartoscWymiaru(w_, EditDziel) + z))); });
}

// Buckling lengths and length factors; the factor buttons put back the computed or unit factor.
void TFormWymiarSt::PodlaczPolaWyboczenia() {
  const double prog = w_.ProgZera();
  for (ui::Edit* e : {&EditLx, &EditLy}) PoleLiczby(*e, false, [e] { e->SetText(e->Text() + " m"); });
  StrzalkiPola(UpDownLx, [this, prog](double z) {
    double v = WartoscWymiaru(w_, EditLx) + z;
    if (v < prog) v = 0;
    EditLx.SetText(G2m(w_, std::min(v, w_.Stal.DlugoscElementu)));
  });
  StrzalkiPola(UpDownLy, [this, prog](double z) {
    double v = WartoscWymiaru(w_, EditLy) + z;
    if (v < prog) v = 0;
    EditLy.SetText(G2m(w_, std::min(v, w_.Stal.DlugoscElementu)));
  });
  for (auto [e, l] : {std::pair{&EditMx, &LabelErrorMx}, std::pair{&EditMy, &LabelErrorMy}}) {
    ui::Label* ostrzezenie = l;
    ui::Edit* pl = e;
    e->OnKeyPress = [this, ostrzezenie](ui::Component*, ui::KeyChar& k) {
      FiltrujKlawiszStali(k, false);
      ostrzezenie->SetVisible(false);
      LabelEnter.SetVisible(true);
      if (k == KlawiszEnter) {
        k = 0;
        LabelEnter.SetVisible(false);
        ButtonOK.SetFocus();
      }
    };
    StrzalkiPola(e == &EditMx ? UpDownMx : UpDownMy, [this, pl, ostrzezenie, prog](double z) {
      double v = WartoscWymiaru(w_, *pl) + 0.1 * z;
      if (v < prog) v = 0;
      pl->SetText(G4(w_, v));
      ostrzezenie->SetVisible(false);
    });
  }
  auto przyciskMi = [this](ui::Edit& e, ui::Label& l, bool zalozony, double mi) {
    if (!zalozony && mi > 2.0) {
      e.SetText(F(w_, 2, mi));
      e.GetFont().Color = ui::clRed;
    } else {
      e.SetText(TekstJedynki(w_));
    }
    l.SetVisible(false);
  };
  SpeedButtonMx.OnClick = [this, przyciskMi](ui::Component*) {
    const TDaneWyboczenia& d = w_.Wymiarowanie.DaneWyboczenia;
    przyciskMi(EditMx, LabelErrorMx, d.Zalozony1, d.Mi1);
  };
  SpeedButtonMy.OnClick = [this, przyciskMi](ui::Component*) {
    const TDaneWyboczenia& d = w_.Wymiarowanie.DaneWyboczenia;
    przyciskMi(EditMy, LabelErrorMy, d.Zalozony2, d.Mi2);
  };
}

// β and Δ for the largest and smallest moments (a typed β enters the lateral-torsional factor), the span length.
void TFormWymiarSt::PodlaczPolaBeta() {
  const double prog = w_.ProgZera();
  auto beta = [this](ui::Edit& e, ui::UpDown& u, int indeks) {
    e.OnKeyPress = [this, &e, indeks](ui::Component*, ui::KeyChar& k) {
      FiltrujKlawiszStali(k, false);
      LabelEnter.SetVisible(true);
      if (k != KlawiszEnter) return;
      k = 0;
      LabelEnter.SetVisible(false);
      const double v = std::min(WartoscWymiaru(w_, e), 1.0);
      e.SetText(G4(w_, v));
      if (indeks >= 0) {
        w_.Stal.WspolczynnikiBeta[indeks] = v;
        PokazFiL();
      }
      ButtonOK.SetFocus();
    };
    u.OnClick = [this, &e, indeks](ui::Component*, ui::UDBtnType b) {
      LabelEnter.SetVisible(false);
      double v = WartoscWymiaru(w_, e) + (b == ui::btNext ? 0.1 : -0.1);
      if (v < w_.ProgZera()) v = 0;
      v = std::min(v, 1.0);
      e.SetText(G4(w_, v));
      if (indeks >= 0) {
        w_.Stal.WspolczynnikiBeta[indeks] = v;
        PokazFiL();
      }
    };
  };
  beta(EditBetaXmax, UpDownBetaXmax, 0);
  beta(EditBetaXmin, UpDownBetaXmin, 4);
  beta(EditBetaYmax, UpDownBetaYmax, -1);
  beta(EditBetaYmin, UpDownBetaYmin, -1);
  for (auto [e, u] : {std::pair{&EditDxmax, &UpDownDxmax}, std::pair{&EditDymax, &UpDownDymax},
                      std::pair{&EditDxMin, &UpDownDxMin}, std::pair{&EditDyMin, &UpDownDyMin}}) {
    ui::Edit* pl = e;
    PoleLiczby(*e, false, [this, pl] { pl->SetText(G4(w_, std::min(WartoscWymiaru(w_, *pl), 0.1))); });
    StrzalkiPola(*u, [this, pl](double z) {
      double v = WartoscWymiaru(w_, *pl) + 0.01 * z;
      if (v < w_.ProgZera()) v = 0;
      pl->SetText(G4(w_, std::min(v, 0.1)));
    });
  }
  PoleLiczby(EditDlP, false, [this] { EditDlP.SetText(G4m(w_, WartoscWymiaru(w_, EditDlP))); });
  StrzalkiPola(UpDownDlP, [this, prog](double z) {
    double v = WartoscWymiaru(w_, EditDlP) + z;
    if (v < prog) v = 0;
    EditDlP.SetText(G2m(w_, v));
  });
}

void TFormWymiarSt::PokazFiL() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  if (CheckBoxZwich.Checked() && WartoscWymiaru(w, EditZwich) != 0)
    PoliczZwichrzenie(w, s.DlugoscElementu);
  else
    s.WspolczynnikZwichrzenia = 1.0;
  EditFiL.SetText(F(w, 2, s.WspolczynnikZwichrzenia));
}

void TFormWymiarSt::ZmianaZwich() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const double v = WartoscWymiaru(w, EditZwich);
  for (std::int32_t p : s.ZbiorWyboru) {
    RekordStali r = Rekord(s, p);
    if (!r) continue;
    if (r.pn)
      r.pn->DlugoscZwichrzenia = v;
    else
      r.en->DlugoscZwichrzenia.Ustaw(Tekst4(EditZwich.Text()));
  }
  PokazFiL();
}

namespace {

// Sections whose lateral-torsional buckling is not checked (closed and round sections, solid bars).
bool BezZwichrzenia(std::uint8_t k) { return (k >= 81 && k <= 87) || (k >= 91 && k <= 93) || k == 97; }

}  // namespace

// Fills the form from the first picked bar's record and the member's forces: each group shows only what the
// forces and the section call for.
void TFormWymiarSt::FormActivate() {
  TStanStali& s = w_.Stal;
  wypelnianie_ = true;
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0];
  RekordStali r = Rekord(s, pierwszy);
  const bool slup = PokazOpisIMaterial(r);
  PokazKlaseGatunekIUgiecie(r);
  PokazSpawanieZwichrzenieIRozciaganie(r);
  PokazWyboczenieIMomenty(slup);
  PokazWariantIDaneOsobne(pierwszy);
  wypelnianie_ = false;
  // The fill of the spacing edit counts as a change (BezZeber cleared).
  if (KlasaPokazana == 4) BezZeber = false;
  // The focus: OK for the "close" hot key, else the description.
  bool hotKey = false;
  if (CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", hotKey) && hotKey)
    ButtonOK.SetFocus();
  else
    EditOpis.SetFocus();
}

// The prompter, the European captions, the plastic reserve and the member's description; true for a column.
bool TFormWymiarSt::PokazOpisIMaterial(const RekordStali& r) {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const TypModeluZadania typ = w.TypModelu();
  const bool en = s.NormaStaliEN;
  // The prompter, the outline options and the list of designed bars.
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Stal/Wymiarowanie elementu");
  CheckBoxPrz.SetVisible(typ > TypModeluZadania::Krata3D);
  ComboBoxSkala.SetVisible(typ > TypModeluZadania::Krata3D && s.ZarysPrzekroju);
  SpeedButtonUsun.SetVisible(!s.PretyZwymiarowane.empty());
  bool rozne = false;
  for (std::int32_t p : s.ZbiorWyboru) {
    RekordStali q = Rekord(s, p);
    if (q && r && q.Gatunek() != r.Gatunek()) rozne = true;
  }
  if (rozne) Komunikat(w_, "UWAGA", "W elemencie są różne stale", "Wybierz jeden gatunek");
  // The European relabelling.
  if (en) {
    Label8.SetCaption("Wygięcie w kierunku z             w kierunku y");
    Label7.SetCaption("PN-EN 1993");
    SpeedButtonMx.SetCaption("my");
    SpeedButtonMy.SetCaption("mz");
    LabelLx.SetCaption("obliczen.Ly");
    LabelLy.SetCaption("Lz");
    LabelBetaXmax.SetCaption("ßy");
    LabelBetaXmin.SetCaption("ßy");
    LabelBetaYmax.SetCaption("ßz");
    LabelBetaYmin.SetCaption("ßz");
    LabelDxMax.SetCaption("Delta y");
    LabelDxMin.SetCaption("Delta y");
    LabelDyMax.SetCaption("Delta z");
    LabelDyMin.SetCaption("Delta z");
  }
  // Stiffeners, the groups a truss does not have, and the class shown.
  BezZeber = r ? r.BezZeber() : true;
  GroupBox2.SetVisible(typ > TypModeluZadania::Krata3D);
  GroupBox3.SetVisible(typ > TypModeluZadania::Krata3D);
  const std::uint8_t klasaRekordu = r ? r.Klasa() : s.Klasy.KlasaZginania;
  CheckBoxRezerwa.SetEnabled(klasaRekordu < 3);
  CheckBoxRezerwa.SetChecked(r && r.Rezerwa() != 0 && klasaRekordu < 3);
  CheckBoxRezerwa.SetVisible(s.KsztaltPrzekroju != 0);
  // The sketch, the caption and the description.
  CheckBoxPelna.SetChecked(BajtNaglowka(w.NaglowekZadania, OgPelnaListaStali) != 0);
  s.RaportPelny = CheckBoxPelna.Checked();
  nazwaPrzekroju_ = s.OpisPrzekrojuStali.Nazwa;
  SetCaption("Wymiarowanie elementu stalowego (" + nazwaPrzekroju_ + ")");
  std::string opis;
  const bool slup = OpiszElementStalowy(w, opis);
  EditOpis.SetText(opis);
  PaintBoxPrz.Invalidate();
  return slup;
}

// The class that governs with the class-4 stiffener data, the grade list and the deflection limit.
void TFormWymiarSt::PokazKlaseGatunekIUgiecie(const RekordStali& r) {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const TSilyElementu& f = w.Wymiarowanie.SilyElementu;
  const std::uint8_t klasaRekordu = r ? r.Klasa() : s.Klasy.KlasaZginania;
  KlasaPokazana = KlasaDecydujaca(f, r ? r.KlasaN() : s.Klasy.KlasaN, klasaRekordu);
  LabelKlasa.SetCaption("Klasa " + std::to_string(KlasaPokazana));
  if (KlasaPokazana == 3) Label4.SetVisible(s.KsztaltPrzekroju == 0);
  if (KlasaPokazana == 4) {
    LabelZebra.SetEnabled(true);
    const double rozstaw = r ? r.RozstawZeber(w_) : 0;
    EditZebra.SetText(G2m(w, rozstaw != 0 ? rozstaw : s.RozstawZeberProponowany / 1000));
    CheckBoxBez.SetVisible(true);
    KlasyRaportu(w, false);
    const TKlasyPrzekroju& K = s.Klasy;
    SpeedButtonPsi.SetVisible((f.JestSciskanie() && K.KlasaN == 4) || (f.JestM1() && K.KlasaMMocna == 4) ||
                              (f.JestM2() && K.KlasaMSlaba == 4));
  }
  // The grade list.
  if (s.NormaStaliEN) {
    ComboBoxStal.Items().Clear();
    for (const char* g : GatunkiEN) ComboBoxStal.Items().Add(g);
  }
  if (r) ComboBoxStal.SetItemIndex(r.Gatunek() - 1);
  // The deflection limit.
  const int n = r ? static_cast<int>(std::lround(r.Ugiecie(w_))) : 350;
  const int indeks = n == 0 ? 2 : ComboBoxUg.Items().IndexOf(std::to_string(n));
  if (indeks >= 0)
    ComboBoxUg.SetItemIndex(indeks);
  else
    ComboBoxUg.SetText(std::to_string(n));
}

// Welding and cold-forming of the section, the weakening by holes of a tie, the lateral-torsional buckling length.
void TFormWymiarSt::PokazSpawanieZwichrzenieIRozciaganie(const RekordStali& r) {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const TSilyElementu& f = w.Wymiarowanie.SilyElementu;
  // Welding and cold-forming.
  const std::uint8_t k = s.KsztaltPrzekroju;
  if (k == 15 || k == 19 || k == 20 || k == 26 || k == 66 || (k >= 84 && k <= 90)) {
    CheckBoxSpawMech.SetVisible(true);
    CheckBoxSpawRecz.SetVisible(true);
    if (r && r.Spawanie() == 0)
      for (std::int32_t p : s.ZbiorWyboru)
        if (RekordStali q = Rekord(s, p)) q.Spawanie() = 1;
    CheckBoxSpawMech.SetChecked(r && r.Spawanie() == 1);
    CheckBoxSpawRecz.SetChecked(r && r.Spawanie() == 2);
  }
  if ((k >= 81 && k <= 83) || (k >= 91 && k <= 93)) {
    CheckBoxZimnoG.SetVisible(true);
    CheckBoxZimnoG.SetChecked(k <= 83);
  }
  // Weakening by holes, the member length and lateral-torsional buckling.
  if (!r) PokazOslabienie(0, "0%");
  else if (r.pn) PokazOslabienie(r.pn->Oslabienie, F(w, 0, r.pn->Oslabienie) + "%");
  else PokazOslabienie(OslabienieRekordu(w, r, s.ZbiorWyboru.front()), r.en->Oslabienie.Tekst() + "%");
  LabelDc.SetCaption("L: " + G2m(w, s.DlugoscElementu));
  CheckBoxZwich.SetChecked(!BezZwichrzenia(k) && s.DlugoscZwichrzenia > 0);
  EditZwich.SetText(G2m(w, s.DlugoscZwichrzenia >= 0 ? s.DlugoscZwichrzenia : s.DlugoscElementu));
  const bool dzielnik = std::fabs(s.DlugoscElementu - s.DlugoscZwichrzenia) < w.ProgZera() && CheckBoxZwich.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDziel, &EditDziel, &UpDownDziel})
    c->SetVisible(dzielnik);
  EditFiL.SetText(F(w, 2, s.WspolczynnikZwichrzenia));
  // Tension.
  if (f.JestRozciaganie()) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabelOslabienie, &LabelRozciagane, &EditOtwory, &UpDownOslab})
      c->SetVisible(true);
    static const int otwory[] = {1, 15, 19, 20, 21, 26, 41, 42, 61, 62, 63, 66, 84, 92, 101, 121};
    SpeedButtonOtwory.SetVisible(std::find(std::begin(otwory), std::end(otwory), k) != std::end(otwory));
  }
}

// Buckling data and the column base of a compressed member; β and Δ of a bent one.
void TFormWymiarSt::PokazWyboczenieIMomenty(bool slup) {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const TSilyElementu& f = w.Wymiarowanie.SilyElementu;
  // Buckling.
  if (f.JestSciskanie()) PokazWyboczenie();
  if (f.JestSciskanie() && slup) {
    // The column base: a support at one of the member's ends with a fixity flag.
    std::vector<TWynikReakcji> rea;
    static_cast<void>(CzytajPlik(w, w.Plik("SWR", sizeof(TWynikReakcji)), rea));  // its message is shown
    const std::size_t nr = std::min(rea.size(), static_cast<std::size_t>(std::max(0, w.LiczbaReakcji())));
    for (std::size_t i = 0; i < nr; ++i) {
      const std::int32_t m = rea[i].Wezel;
      const std::int32_t pozycja = m >= 1 && m < static_cast<std::int32_t>(w.IndeksyWezlow.size()) ? w.IndeksyWezlow[m] : 0;
      if ((pozycja == s.WezelPoczatkowy || pozycja == s.WezelKoncowy) && (rea[i].Stan[4] || rea[i].Stan[5])) {
        LabelStopa.SetCaption(s.StopaPodatna ? "Stopa podatna PN" : "Stopa niepodatna");
        LabelStopa.SetVisible(true);
        break;
      }
    }
  }
  // Moments.
  if (f.JestMoment()) {
    GroupBoxBeta.SetCaption(" Wsp.ß składniki poprawkowe ");
    GroupBoxBeta.SetVisible(true);
    LabelMgMax.SetVisible(f.Max.M1 != 0 || f.Max.M2 != 0);
    LabelMgMin.SetVisible(f.Min.M1 != 0 || f.Min.M2 != 0);
    if (!s.NormaStaliEN) {
      LabelBetaXmax.SetCaption("ßx");
      LabelBetaXmin.SetCaption("ßx");
      LabelBetaYmax.SetCaption("ßy");
      LabelBetaYmin.SetCaption("ßy");
    }
    auto para = [](bool widoczna, std::initializer_list<ui::Control*> c) {
      for (ui::Control* x : c) x->SetVisible(widoczna);
    };
    para(f.Max.M1 != 0, {&LabelBetaXmax, &EditBetaXmax, &UpDownBetaXmax, &LabelDxMax, &EditDxmax, &UpDownDxmax});
    para(f.Max.M2 != 0, {&LabelBetaYmax, &EditBetaYmax, &UpDownBetaYmax, &LabelDyMax, &EditDymax, &UpDownDymax});
    para(f.Min.M1 != 0, {&LabelBetaXmin, &EditBetaXmin, &UpDownBetaXmin, &LabelDxMin, &EditDxMin, &UpDownDxMin});
    para(f.Min.M2 != 0, {&LabelBetaYmin, &EditBetaYmin, &UpDownBetaYmin, &LabelDyMin, &EditDyMin, &UpDownDyMin});
    auto& b = s.WspolczynnikiBeta;
    if (!EditBetaXmax.Visible()) b[0] = 0;
    if (!EditBetaYmax.Visible()) b[1] = 0;
    if (!EditBetaXmin.Visible()) b[4] = 0;
    if (!EditBetaYmin.Visible()) b[5] = 0;
  } else {
    CheckBoxZwich.SetChecked(false);
  }
  // Built-up sections drop lateral-torsional buckling.
  if (s.KsztaltPrzekroju > 100) CheckBoxZwich.SetChecked(false);
}

// The variant shown, the span length, what tapered bars, ties and built-up sections leave out, the outline options.
void TFormWymiarSt::PokazWariantIDaneOsobne(std::int32_t pierwszy) {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const std::uint8_t k = s.KsztaltPrzekroju;
  if (w.BiezacyWariant > 0) {
    LabelWar.SetVisible(true);
    LabelNr.SetVisible(true);
    const std::int32_t v = w.BiezacyWariant;
    LabelNr.SetCaption(v > w.LiczbaBazowych() ? std::to_string(v) + "/" + std::to_string(v - w.LiczbaBazowych())
                                              : std::to_string(v));
    Label1.SetCaption("( *" + G4d4(w, BajtNaglowka(w.NaglowekZadania, OgMnoznikWariantuStali) / 100.0) + " )");
  }
  SpeedButtonLista.SetVisible(w.BiezacyWariant == 0);
  EditDlP.SetText(G2m(w, s.DlugoscElementu));
  // Tapered bars and ties: no buckling or lateral-torsional data.
  const TPret& bp = w.ElementyPretowe[pierwszy - 1];
  if ((bp.WektorKIZ > 0 && s.OpisPrzekrojuStali.Zbiezny) || s.JestCiegno) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelZwich, &EditZwich, &UpDownZwich, &Label5, &Label6,
                                                              &Label8, &LabelLx, &EditLx, &UpDownLx, &Labelmx, &LabelLy,
                                                              &EditLy, &UpDownLy, &SpeedButtonMx, &SpeedButtonMy})
      c->SetVisible(false);
    SpeedButtonMx.SetCaption("fix");
    SpeedButtonMy.SetCaption("fiy");
    LabelCiegno.SetVisible(true);
    if (s.JestCiegno) GroupBox7.SetCaption("");
  }
  // ψ typed values start afresh; bar axes and the section outline.
  s.WspolczynnikiPsi = {};
  if (s.Okno.UkladyBelek && s.Okno.UkladyBelek()) CheckBoxOsie.SetChecked(true);
  ComboBoxSkala.SetItemIndex(s.SkalaZarysu >= 1 ? s.SkalaZarysu - 1 : 0);
  CheckBoxPrz.SetChecked(s.ZarysPrzekroju);
  if (BezZwichrzenia(k) || (k >= 181 && k <= 183)) CheckBoxZwich.SetVisible(false);
  if (s.NormaStaliEN) {
    LabelErrorMx.SetCaption("my=1,0");
    LabelErrorMy.SetCaption("mz=1,0");
  }
  // Built-up sections.
  if (k > 100 && k != 242) {
    LabelLx.SetVisible(true);
    if ((k != 121 && k != 141 && k != 142) || s.OpisPrzekrojuStali.LiczbaGalezi != 1) {
      SpeedButtonPrzewiazki.SetVisible(true);
      // A built-up section whose ties were never described asks for them
      // before anything else.
      const TPrzewiazki& p = s.OpisPrzekrojuStali.Przewiazki;
      if (p.Rodzaj == RodzajPrzewiazek::Brak && p.Wartosc1 == 0) SpeedButtonPrzewiazkiClick();
    }
  }
}

void TFormWymiarSt::PokazWyboczenie() {
  TStanStali& s = w_.Stal;
  const TDaneWyboczenia& d = w_.Wymiarowanie.DaneWyboczenia;
  const bool en = s.NormaStaliEN;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label5, &Label6, &Label8, &LabelLx, &EditLx, &UpDownLx,
                                                            &Labelmx, &EditMx, &UpDownMx, &LabelLy, &EditLy, &UpDownLy,
                                                            &EditMy, &UpDownMy})
    c->SetVisible(true);
  EditLx.SetText(G2m(w_, d.L1));
  EditLy.SetText(G2m(w_, d.L2));
  auto plaszczyzna = [&](ui::Edit& e, ui::Label& l, ui::Button& b, bool zalozony, double mi, const char* nazwa) {
    if (zalozony) {
      e.SetText(F(w_, 2, mi));
      e.SetHint("Wartość przyjęta");
      l.SetVisible(true);
    } else if (mi > 3.0) {
      e.SetText(w_.Liczby.KropkaDziesietna ? "3.0" : "3,0");
      e.SetHint("Wartość przyjęta");
      l.SetCaption(std::string(nazwa) + "=3,0");
      l.GetFont().Color = ui::clRed;
      l.SetVisible(true);
      b.SetHint("Wartość obliczona (" + F(w_, 2, mi) + ")");
    } else {
      e.SetText(F(w_, 2, mi));
    }
  };
  plaszczyzna(EditMx, LabelErrorMx, SpeedButtonMx, d.Zalozony1, d.Mi1, en ? "my" : "mx");
  plaszczyzna(EditMy, LabelErrorMy, SpeedButtonMy, d.Zalozony2, d.Mi2, en ? "mz" : "my");
}

void TFormWymiarSt::RysujPrzekrojStali() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  if (s.BiezacyPrzekroj == 0) return;
  ui::Canvas& c = PaintBoxPrz.Canvas();
  const int W = PaintBoxPrz.Width();
  std::vector<TRekordPrzekrojuPlik> rek;
  static_cast<void>(CzytajPlik(w, PlikZadania(NazwaPlikuNumerowana(w, s.BiezacyPrzekroj), sizeof(TRekordPrzekrojuPlik)), rek));  // its message is shown
  if (rek.empty()) return;
  const TParametryPrzekroju& P = rek[0].Parametry;
  nazwaPrzekroju_ = P.Opis.Tekst();
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 0 : s.ZbiorWyboru[0];
  const std::uint8_t kod = pierwszy >= 1 ? w.ElementyPretowe[pierwszy - 1].ObrotPrzekroju : 0;
  const double th = P.Alfa + (kod >= 1 && kod <= 3 ? kod * M_PI / 2 : 0.0);
  struct Pkt {
    double u, v;
  };
  std::vector<std::vector<Pkt>> zarysy;
  auto obroc = [&](const TPunktPrzekroju& p) {
    const double x = p.x - P.xS, y = p.y - P.yS;
    return Pkt{x * std::cos(th) + y * std::sin(th), -x * std::sin(th) + y * std::cos(th)};
  };
  for (std::size_t i = 1; i < rek.size(); ++i) {
    std::vector<Pkt> z;
    for (int j = 0; j < std::clamp(rek[i].LiczbaPunktow - 1, 0, 37); ++j) z.push_back(obroc(rek[i].Zarys[j]));
    if (!z.empty()) zarysy.push_back(z);
    std::vector<Pkt> o;
    for (int j = 0; j < std::clamp(rek[i].LiczbaPunktowOtworu, 0, 37); ++j) o.push_back(obroc(rek[i].Otwor[j]));
    if (!o.empty()) zarysy.push_back(o);
  }
  double umin = 1e20, umax = -1e20, vmin = 1e20, vmax = -1e20;
  for (const auto& z : zarysy)
    for (const Pkt& p : z) {
      umin = std::min(umin, p.u);
      umax = std::max(umax, p.u);
      vmin = std::min(vmin, p.v);
      vmax = std::max(vmax, p.v);
    }
  c.Brush.Color = ui::clAqua;
  c.FillRect(ui::Rect(0, 0, W, W));
  c.Pen.Color = ui::clNavy;
  c.Pen.Width = 1;
  c.Font.Size = 8;
  c.Font.Color = ui::clNavy;
  if (zarysy.empty()) return;
  const double zakres = std::max(umax - umin, vmax - vmin);
  const double sk = zakres > 0 ? (W - 25) / zakres : 1;
  const int ox = -static_cast<int>(std::lround((umax + umin) * sk / 2));
  const int oy = static_cast<int>(std::lround(sk * (vmax + vmin) / 2));
  auto X = [&](const Pkt& p) { return static_cast<int>(std::lround(p.u * sk)) + W / 2 + ox; };
  auto Y = [&](const Pkt& p) { return W / 2 + oy - static_cast<int>(std::lround(sk * p.v)); };
  for (const auto& z : zarysy) {
    c.MoveTo(X(z[0]), Y(z[0]));
    for (std::size_t i = 1; i < z.size(); ++i) c.LineTo(X(z[i]), Y(z[i]));
    c.LineTo(X(z[0]), Y(z[0]));
  }
  const int Y0 = W / 2 + oy, X0 = W / 2 + ox;
  c.MoveTo(5, Y0);
  c.LineTo(W - 5, Y0);
  c.MoveTo(X0, 5);
  c.LineTo(X0, W - 5);
  const bool en = s.NormaStaliEN;
  if (!en && CheckBoxOsie.Checked()) {
    c.TextOut(1, Y0 - 2, "z");
    c.TextOut(W - 9, Y0 - 2, "z");
  }
  const bool obrocony = kod == 1 || kod == 3;
  const char* pozioma = obrocony ? (en ? "z" : "y") : (en ? "y" : "x");
  const char* pionowa = obrocony ? (en ? "y" : "x") : (en ? "z" : "y");
  c.TextOut(1, Y0 - 12, pozioma);
  c.TextOut(W - 9, Y0 - 12, pozioma);
  c.TextOut(X0 + 1, 0, pionowa);
  c.TextOut(X0 + 1, W - 15, pionowa);
}

void TFormWymiarSt::ComboBoxStalChange() {
  if (wypelnianie_) return;
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0];
  RekordStali r = Rekord(s, pierwszy);
  const int inna = s.NormaStaliEN ? GatunekInnyEN : GatunekInnyPN;
  int gatunek = ComboBoxStal.ItemIndex() + 1;
  const int poprzedni = r ? r.Gatunek() : gatunek;
  if (gatunek == inna) {
    TFormDaneStali d(w_);
    d.NormaStaliEN = s.NormaStaliEN ? 1 : 0;
    PrzygotujDialog(w_, d, -50, -50);
    if (s.NormaStaliEN) {
      if (r && r.en->Fy.dlugosc > 0) {
        d.EditFy.SetText(r.en->Fy.Tekst() + " MPa");
        d.EditFu.SetText(r.en->Fu.Tekst() + " MPa");
        d.EditOpis.SetText(r.en->Opis.Tekst());
      }
    } else {
      const double fd = r && r.pn->WytrzymaloscUzytkownika > 0 ? r.pn->WytrzymaloscUzytkownika : 200;
      d.EditFu.SetText(G4(w, fd) + " MPa");
    }
    if (r && r.Zimno()) d.RadioButtonZimno.SetChecked(true);
    if (d.ShowModal() != ui::mrOk) {
      wypelnianie_ = true;
      ComboBoxStal.SetItemIndex(poprzedni - 1);
      wypelnianie_ = false;
      return;
    }
    const bool zimno = d.RadioButtonZimno.Checked();
    for (std::int32_t p : s.ZbiorWyboru) {
      RekordStali q = Rekord(s, p);
      if (!q) continue;
      q.Zimno() = zimno ? 1 : 0;
      if (q.en) {
        // The strengths keep their first three characters, as the assumptions
        // store them: "235 MPa" is kept as "235".
        q.en->Fy.Ustaw(PierwszeZnaki(d.EditFy.Text(), 3));
        q.en->Fu.Ustaw(PierwszeZnaki(d.EditFu.Text(), 3));
        q.en->Opis.Ustaw(PierwszeZnaki(d.EditOpis.Text(), 10));
      } else {
        q.pn->WytrzymaloscUzytkownika = TekstNaLiczbe(w.Liczby, d.EditFu.Text());
      }
    }
  }
  if (s.NormaStaliEN)
    UstawWytrzymalosciEN(w, s, gatunek, pierwszy);
  else
    UstawWytrzymalosciPN(s, gatunek, pierwszy);
  KlasyRaportu(w, false);
  if (r) LabelKlasa.SetCaption("Klasa " + std::to_string(KlasaDecydujaca(w.Wymiarowanie.SilyElementu, r.KlasaN(), r.Klasa())));
  for (std::int32_t p : s.ZbiorWyboru) {
    RekordStali q = Rekord(s, p);
    if (!q) continue;
    q.Gatunek() = static_cast<std::uint8_t>(gatunek);
    q.KlasaN() = s.Klasy.KlasaN;
    q.Klasa() = s.Klasy.KlasaZginania;
  }
  s.ZmianaDanychStali = true;
  ButtonOK.SetFocus();
}

void TFormWymiarSt::ButtonOKClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  // Cantilever, φL, and the deflection limit and span that cannot be 0.
  w.Wymiarowanie.Wspornik = CheckBoxWspornik.Checked();
  s.WspolczynnikZwichrzenia = CheckBoxZwich.Checked() ? WartoscWymiaru(w, EditFiL) : 1.0;
  if (w.TypModelu() > TypModeluZadania::Krata3D && TekstNaLiczbe(w.Liczby, ComboBoxUg.Text()) == 0) {
    Komunikat(w_, "UWAGA", "Przyjęto strzałkę ugięcia = L/350");
    ComboBoxUg.SetText("350");
  }
  if (WartoscWymiaru(w, EditDlP) == 0) {
    Komunikat(w_, "UWAGA", "Przyjęto długość przęsła", "równą 1 m");
    EditDlP.SetText("1");
  }
  // The records of the member's bars.
  const std::string otwory = EditOtwory.Text();
  const std::string oslabienie = Tekst4(otwory.substr(0, otwory.find('%') == std::string::npos ? 0 : otwory.find('%')));
  for (std::int32_t p : s.ZbiorWyboru) {
    RekordStali r = Rekord(s, p);
    if (!r) continue;
    r.Rezerwa() = CheckBoxRezerwa.Checked() ? 1 : 0;
    r.Zimno() = CheckBoxZimnoG.Checked() ? 1 : 0;
    if (CheckBoxSpawMech.Checked()) r.Spawanie() = 1;
    if (CheckBoxSpawRecz.Checked()) r.Spawanie() = 2;
    r.Stopa() = s.StopaPodatna ? 1 : 0;
    if (r.pn) {
      r.pn->Ugiecie = static_cast<std::int32_t>(std::lround(TekstNaLiczbe(w.Liczby, ComboBoxUg.Text())));
      r.pn->RozstawZeber = BezZeber ? -std::fabs(WartoscWymiaru(w, EditZebra)) : WartoscWymiaru(w, EditZebra);
      r.pn->Oslabienie = Oslabienie();
      r.pn->DlugoscZwichrzenia = CheckBoxZwich.Checked() ? WartoscWymiaru(w, EditZwich) : 0;
    } else {
      r.en->Ugiecie.Ustaw(Tekst4(ComboBoxUg.Text()));
      r.en->RozstawZeber.Ustaw(BezZeber ? "" : Tekst4(EditZebra.Text()));
      r.en->Oslabienie.Ustaw(oslabienie);
      s.OslabienieObliczone[p] = Oslabienie();
      r.en->DlugoscZwichrzenia.Ustaw(CheckBoxZwich.Checked() ? Tekst4(N2(w, WartoscWymiaru(w, EditZwich))) : "0");
    }
    w.Wymiarowanie.DlugoscPrzesla = WartoscWymiaru(w, EditDlP);
  }
  ZapiszDaneStali(w);
  // β and Δ of the visible edits.
  auto& b = s.WspolczynnikiBeta;
  b = {};
  const ui::Edit* edycje[8] = {&EditBetaXmax, &EditBetaYmax, &EditDxmax, &EditDymax,
                               &EditBetaXmin, &EditBetaYmin, &EditDxMin, &EditDyMin};
  for (int i = 0; i < 8; ++i)
    if (edycje[i]->Visible() && GroupBoxBeta.Visible()) b[i] = WartoscWymiaru(w, *edycje[i]);
  // A weakening of the whole section is refused; the dialog stays.
  s.OslabienieOtworami = Oslabienie();
  if (s.OslabienieOtworami == 100) {
    Komunikat(w_, "BŁĄD", "Osłabienie nie może wynosić 100%", "Popraw");
    EditOtwory.SetFocus();
    return;
  }
  // Buckling data; a tie or tapered bar takes its factors as typed.
  TDaneWyboczenia& d = w.Wymiarowanie.DaneWyboczenia;
  if (EditLx.Visible()) {
    d.L1 = WartoscWymiaru(w, EditLx);
    d.Mi1 = WartoscWymiaru(w, EditMx);
    d.L2 = WartoscWymiaru(w, EditLy);
    d.Mi2 = WartoscWymiaru(w, EditMy);
  }
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0];
  const TPret& bp = w.ElementyPretowe[pierwszy - 1];
  if (bp.WektorKIZ > 0 && s.OpisPrzekrojuStali.Zbiezny) {
    s.WspolczynnikWyboczeniowy = {WartoscWymiaru(w, EditMx), WartoscWymiaru(w, EditMy), std::min(WartoscWymiaru(w, EditMx), WartoscWymiaru(w, EditMy))};
  }
  // The check.
  double us = 0, um = 0;
  SprawdzElement(w, EditOpis.Text(), us, um);
  s.WytezeniePrzekroju = us;
  s.WytezenieElementu = um;
  // The bar axes switched off; the member joins the designed bars.
  if (s.Okno.UkladyBelek && s.Okno.UkladyBelek() && s.Okno.PrzelaczUkladyBelek) s.Okno.PrzelaczUkladyBelek();
  for (std::int32_t p : s.ZbiorWyboru) s.PretyZwymiarowane.push_back(p);
  // The result dialog.
  s.ZwichrzenieUwzglednione = CheckBoxZwich.Checked() && WartoscWymiaru(w, EditZwich) > 0;
  int wynik = ui::mrNone;
  {
    TFormWynikSt r(w_);
    r.SetCaption("Nośność elementu stalowego (" + s.OpisPrzekrojuStali.Nazwa + ")");
    WypelnijWynikStali(w, r);
    r.SetLeft(MiejsceDialogow(w_).X);
    r.SetTop(MiejsceDialogow(w_).Y);
    wynik = r.ShowModal();
    MiejsceDialogow(w_) = ui::TPoint{r.Left(), r.Top()};
  }
  // Confirmed: the member is done. A changed section: shown again here.
  if (wynik == ui::mrOk) {
    SetModalResult(ui::mrOk);
  } else if (s.PrzekrojZmieniony) {
    PaintBoxPrz.Invalidate();
    nazwaPrzekroju_ = s.OpisPrzekrojuStali.Nazwa;
    SetCaption("Wymiarowanie elementu stalowego (" + nazwaPrzekroju_ + ")");
    std::string opis;
    OpiszElementStalowy(w, opis);
    EditOpis.SetText(opis);
  }
  if (s.Okno.Odswiez) s.Okno.Odswiez();
}

void TFormWymiarSt::LabelListaClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  const auto& lmax = w.Wymiarowanie.ListaWariantowMax;
  const auto& lmin = w.Wymiarowanie.ListaWariantowMin;
  std::vector<std::int32_t> mx, mn;
  for (const TSkladnikObwiedni& e : lmax) mx.push_back(e.Wariant);
  for (const TSkladnikObwiedni& e : lmin) mn.push_back(e.Wariant);
  const bool dwie = s.NormaStaliEN ? w.BiezacyWariant == 0 : mx != mn;
  if (s.Okno.PokazNumeryWariantow)
    s.Okno.PokazNumeryWariantow(dwie ? "Numery obciążeń (Max/Min)" : "Numery obciążeń", lmax, lmin, dwie);
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  ButtonOK.SetFocus();
}

void TFormWymiarSt::SpeedButtonUsunClick() {
  TStanStali& s = w_.Stal;
  if (!Komunikat(w_, "PYTANIE", "Usunąć listę sprawdzonych prętów?", "", "Tak", "Nie")) return;
  s.PretyZwymiarowane.clear();
  SpeedButtonUsun.SetVisible(false);
  if (s.Okno.Odswiez) s.Okno.Odswiez();
}

void TFormWymiarSt::LabelAnulujClick() {
  TStanStali& s = w_.Stal;
  s.ZbiorWyboru.clear();
  if (s.Okno.ZakonczWybor) s.Okno.ZakonczWybor();
  if (s.Okno.UkladyBelek && s.Okno.UkladyBelek() && s.Okno.PrzelaczUkladyBelek) s.Okno.PrzelaczUkladyBelek();
  if (s.Okno.Odswiez) s.Okno.Odswiez();
  SetModalResult(ui::mrAbort);
}

void TFormWymiarSt::SpeedButtonObliczBetaClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  auto& b = s.WspolczynnikiBeta;
  b[0] = WartoscWymiaru(w, EditBetaXmax);
  b[1] = WartoscWymiaru(w, EditBetaYmax);
  b[4] = WartoscWymiaru(w, EditBetaXmin);
  b[5] = WartoscWymiaru(w, EditBetaYmin);
  TFormBeta f(w_);
  PrzygotujDialog(w_, f);
  const int wynik = f.ShowModal();
  MiejsceDialogow(w_) = ui::TPoint{f.Left(), f.Top()};
  if (wynik != ui::mrOk) return;
  if (!LabelMgMin.Visible()) b[4] = b[0];
  ui::Edit* edycje[8] = {&EditBetaXmax, &EditBetaYmax, &EditDxmax, &EditDymax,
                         &EditBetaXmin, &EditBetaYmin, &EditDxMin, &EditDyMin};
  wypelnianie_ = true;
  for (int i = 0; i < 8; ++i) edycje[i]->SetText(F(w, 2, b[i]));
  wypelnianie_ = false;
  PokazFiL();
}

void TFormWymiarSt::SpeedButtonPsiClick() {
  TStanStali& s = w_.Stal;
  s.RozstawZeberPsi = WartoscWymiaru(w_, EditZebra) * 1000;
  TFormPsi f(w_);
  PrzygotujDialog(w_, f);
  f.ShowModal();
  MiejsceDialogow(w_) = ui::TPoint{f.Left(), f.Top()};
}

void TFormWymiarSt::SpeedButtonOtworyClick() {
  TStanStali& s = w_.Stal;
  const RekordStali r = s.ZbiorWyboru.empty() ? RekordStali{} : Rekord(s, s.ZbiorWyboru.front());
  int wynik = ui::mrNone;
  {
    TFormOtwory f(w_, r && r.pn ? r.pn->Gatunek : 0);
    PrzygotujDialog(w_, f);
    wynik = f.ShowModal();
    MiejsceDialogow(w_) = ui::TPoint{f.Left(), f.Top()};
  }
  // A cancelled dialog leaves the weakening as typed.
  if (wynik != ui::mrOk) return;
  if (s.OslabienieOtworami < 100 && r) {
    if (r.pn) {
      r.pn->Oslabienie = s.OslabienieOtworami;
    } else {
      r.en->Oslabienie.Ustaw(Tekst4(FormatujLiczbe(w_.Liczby, 0, s.OslabienieOtworami)));
      s.OslabienieObliczone[s.ZbiorWyboru.front()] = s.OslabienieOtworami;
    }
  }
  PokazOslabienie(s.OslabienieOtworami, F(w_, 0, s.OslabienieOtworami) + "%");
}

void TFormWymiarSt::PokazOslabienie(double x, const std::string& tekst) {
  oslabienie_ = x;
  tekstOslabienia_ = tekst;
  EditOtwory.SetText(tekst);
}

double TFormWymiarSt::Oslabienie() const {
  return EditOtwory.Text() == tekstOslabienia_ ? oslabienie_ : WartoscWymiaru(w_, EditOtwory);
}

// The battens dialog opens over the middle of the drawing rather than at
// the dialogs' place, and writes the section file itself.
void TFormWymiarSt::SpeedButtonPrzewiazkiClick() {
  TFormPrzewiazki f(w_);
  PrzygotujDialog(w_, f);
  if (w_.Stal.Okno.PolowaSzkicu) {
    const ui::TPoint p = w_.Stal.Okno.PolowaSzkicu();
    f.SetLeft(p.X);
    f.SetTop(p.Y);
  }
  f.ShowModal();
}

void TFormWymiarSt::SpeedButtonKlasaStClick() {
  PokazKlasyPrzekroju(w_, *this, KlasaPokazana);
}

namespace {

// One bar picked, as the design of a member opens the form.
const ui::FormRegistration kRejestracjaWymiaruStali{"Varnel6", "TFormWymiarSt", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    w.ElementyPretowe.resize(1);
    w.Stal.ZbiorWyboru = {1};
    return std::make_unique<TFormWymiarSt>(w);
  });
}};

}  // namespace

}  // namespace qd6::wyniki
