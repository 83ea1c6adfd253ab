#include "editor/okno/materialy/dialogi_pelne.h"

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

constexpr const char* kNazwyD[6] = {"D11", "D12", "D13", "D22", "D23", "D33"};

std::string WartoscDialogiPelne(const Edytor& e, int precyzja, double v, const char* jednostka) {
  return FormatujPole(e.Liczby, 0, precyzja, 0, v) + jednostka;
}

double LiczbaDialogiPelne(const Edytor& e, const ui::Edit& p) { return TekstNaLiczbe(e.Liczby, p.Text()); }

// A number field: non-negative number keys; on Enter the value is written
// back with its precision and unit (or, with `jednostka` null, the unit
// text " kN/m^3" is appended to the text as typed) and the focus moves on.
void PoleLiczbyDialogiPelne(const Edytor& e, ui::Edit& pole, ui::Label& enter, int precyzja, const char* jednostka, ui::WinControl& dalej,
                bool dopiszJednostke = false) {
  pole.OnKeyPress = [&pole, &enter, precyzja, jednostka, &dalej, dopiszJednostke, &e](ui::Component*, ui::KeyChar& k) {
    enter.SetVisible(true);
    if (k == '\r') {
      k = 0;
      enter.SetVisible(false);
      if (dopiszJednostke) pole.SetText(pole.Text() + jednostka);
      else pole.SetText(WartoscDialogiPelne(e, precyzja, LiczbaDialogiPelne(e, pole), jednostka));
      dalej.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
}

// The upper triangle of a symmetric matrix in a grid of three label and
// field pairs a row: D11 D12 D13, then D22 D23 under D12 D13, then D33.
ui::Grid Trojkat(const std::vector<std::unique_ptr<ui::Label>>& etykiety, std::size_t od,
                 const std::array<ui::Edit*, 6>& pola) {
  const int kol[6] = {0, 1, 2, 1, 2, 2}, wiersz[6] = {0, 0, 0, 1, 1, 2};
  std::vector<ui::Item> komorki(18, ui::Empty());
  for (std::size_t i = 0; i < 6; ++i) {
    const std::size_t k = static_cast<std::size_t>(wiersz[i] * 6 + kol[i] * 2);
    komorki[k] = etykiety[od + i].get();
    komorki[k + 1] = ui::Chars(*pola[i], 8);
  }
  return ui::Grid(6, komorki);
}

}  // namespace

// --- Plane and plate models ------------------------------------------------

TFormMatPelny::TFormMatPelny(Edytor& e, const std::string& folder)
    : DialogMaterialu(e, "TFormMatPelny", "Zamień stary materiał"),
      LabelOpis(this, "LabelOpis"),
      EditOpis(this, "EditOpis"),
      SpeedButton1(this, "SpeedButton1"),
      GroupBoxD(this, "GroupBoxD"),
      EditD11(&GroupBoxD, "EditD11"),
      EditD12(&GroupBoxD, "EditD12"),
      EditD13(&GroupBoxD, "EditD13"),
      EditD22(&GroupBoxD, "EditD22"),
      EditD23(&GroupBoxD, "EditD23"),
      EditD33(&GroupBoxD, "EditD33"),
      LabelKat(this, "LabelKat"),
      EditKat(this, "EditKat"),
      GroupBoxM(this, "GroupBoxM"),
      LabelE(&GroupBoxM, "LabelE"),
      LabelNi(&GroupBoxM, "LabelNi"),
      EditE(&GroupBoxM, "EditE"),
      EditNi(&GroupBoxM, "EditNi"),
      GroupBoxAl(this, "GroupBoxAl"),
      LabelAl(&GroupBoxAl, "LabelAl"),
      LabelAlX(&GroupBoxAl, "LabelAlX"),
      LabelAlY(&GroupBoxAl, "LabelAlY"),
      LabelAlZ(&GroupBoxAl, "LabelAlZ"),
      EditAlX(&GroupBoxAl, "EditAlX"),
      EditAlY(&GroupBoxAl, "EditAlY"),
      EditAlZ(&GroupBoxAl, "EditAlZ"),
      LabelGa(this, "LabelGa"),
      EditGa(this, "EditGa"),
      SpeedButtonBaza(this, "SpeedButtonBaza"),
      LabelNieUzyty(this, "LabelNieUzyty"),
      LabelEnter(this, "LabelEnter"),
      folder_(folder) {
  zAlfaZ_ = e.TypModelu() == TypModeluZadania::OsiowaSymetria || e.TypModelu() == TypModeluZadania::Tarcza;
  ZbudujPoleOpisu();
  ZbudujMacierzSprezystosci();
  ZbudujModulIWspolczynniki();
  ZbudujPrzyciskBazy();
  WypelnijWartosci();
  PodlaczPrzyciski();
  // The description, the matrix, the angle, the modulus group, the unit
  // weight and the thermal coefficients (the Z row only where it belongs),
  // then "Dodaj do bazy" beside the unused mark and the Enter prompt.
  const auto wartosc = [](ui::Edit& pole) { return ui::Chars(pole, 12); };
  Opisz({ui::Row{&LabelOpis, ui::Chars(EditOpis, 24), &SpeedButton1}, ui::Group(GroupBoxD, Trojkat(LabelD, 0, PolaD())),
         ui::Row{&LabelKat, ui::Chars(EditKat, 10)},
         ui::Group(GroupBoxM, ui::Row{&LabelE, ui::Chars(EditE, 10), &LabelNi, ui::Chars(EditNi, 8)}),
         ui::Row{&LabelGa, wartosc(EditGa)},
         ui::Group(GroupBoxAl, {&LabelAl, ui::Grid(2, {&LabelAlX, wartosc(EditAlX), &LabelAlY, wartosc(EditAlY),
                                                       ui::Item(&LabelAlZ).Collapse(), wartosc(EditAlZ).Collapse()})})},
        ui::Row{&LabelNieUzyty, &LabelEnter, ui::Stretch(), ui::Item(&SpeedButtonBaza).Collapse()});
  Rozmiesc();
}

std::array<ui::Edit*, 6> TFormMatPelny::PolaD() {
  return {&EditD11, &EditD12, &EditD13, &EditD22, &EditD23, &EditD33};
}

// The window and the description field with its clearing button.
void TFormMatPelny::ZbudujPoleOpisu() {
  SetCaption("Materiał");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption("Opis");
  EditOpis.SetMaxLength(80);
  EditOpis.SetText("Pełny opis");
  SpeedButton1.SetCaption("Z");
  SpeedButton1.OnClick = [this](ui::Component*) { EditOpis.SetText(""); };
  EditOpis.OnChange = [this](ui::Component*) { SpeedButton1.SetVisible(!EditOpis.Text().empty()); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    EditD11.SetFocus();
  };
}

// The six terms of the elasticity matrix and the material axis angle.
void TFormMatPelny::ZbudujMacierzSprezystosci() {
  GroupBoxD.SetCaption(" Macierz sprężystości ");
  const std::array<ui::Edit*, 6> d = PolaD();
  const char* const domyslne[6] = {"1000 MPa", "1000 MPa", "0 MPA", "1000 MPa", "0 MPa", "800 MPa"};
  for (int i = 0; i < 6; ++i) {
    LabelD.push_back(std::make_unique<ui::Label>(&GroupBoxD, std::string("Label") + kNazwyD[i]));
    LabelD[i]->SetCaption(kNazwyD[i]);
    d[i]->SetText(domyslne[i]);
    PoleLiczbyDialogiPelne(e_, *d[i], LabelEnter, 6, " MPa", i < 5 ? static_cast<ui::WinControl&>(*d[i + 1]) : EditE);
  }
  LabelKat.SetCaption("Kąt osi materiałowej względem osi X");
  PoleLiczbyDialogiPelne(e_, EditKat, LabelEnter, 6, "°", EditE);
}

// The modulus and Poisson ratio (the stress matrix of axisymmetric and wall
// models, the moment matrix of plates), the unit weight and the thermal
// coefficients (the Z one for axisymmetric and wall models only).
void TFormMatPelny::ZbudujModulIWspolczynniki() {
  const bool osiowo = zAlfaZ_;
  GroupBoxM.SetCaption(osiowo ? " Macierz naprężeń " : " Macierz momentów ");
  LabelE.SetCaption("Moduł E");
  EditE.SetText("1000 MPa");
  LabelNi.SetCaption("Liczba Poissona");
  EditNi.SetText("0,2");
  PoleLiczbyDialogiPelne(e_, EditE, LabelEnter, 6, " MPa", EditGa);
  PoleLiczbyDialogiPelne(e_, EditNi, LabelEnter, 6, "", EditGa);

  LabelGa.SetCaption("Ciężar właściwy");
  EditGa.SetText("25 kN/m^3");
  PoleLiczbyDialogiPelne(e_, EditGa, LabelEnter, 6, " kN/m^3", EditAlX, true);

  LabelAl.SetCaption("Wsp.rozszerzalności cieplnej");
  LabelAlX.SetCaption("dla osi X");
  LabelAlY.SetCaption("dla osi Y");
  LabelAlZ.SetCaption("dla osi Z");
  LabelAlZ.SetVisible(osiowo);
  EditAlZ.SetVisible(osiowo);
  PoleLiczbyDialogiPelne(e_, EditAlX, LabelEnter, 8, "", EditAlY);
  PoleLiczbyDialogiPelne(e_, EditAlY, LabelEnter, 8, "", ButtonOK);
  PoleLiczbyDialogiPelne(e_, EditAlZ, LabelEnter, 8, "", ButtonOK);
}

// "Dodaj do bazy", the unused mark and the Enter prompt.
void TFormMatPelny::ZbudujPrzyciskBazy() {
  SpeedButtonBaza.SetCaption("Dodaj do bazy");
  SpeedButtonBaza.SetHint("Baza danych materiałowych");
  SpeedButtonBaza.OnClick = [this](ui::Component*) {
    if (DodajDoBazyMaterialow(e_, folder_, WpisBazyPelny(Opis(), zAlfaZ_))) SpeedButtonBaza.SetEnabled(false);
    ButtonOK.SetFocus();
  };
  LabelNieUzyty.SetCaption("Nie używany");
  LabelNieUzyty.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
}

// A full description shown or edited: its stored values; otherwise the
// defaults of the thermal coefficients and the angle.
void TFormMatPelny::WypelnijWartosci() {
  const std::array<ui::Edit*, 6> d = PolaD();
  const TMaterial& m = e_.Materialy.Biezacy;
  if ((e_.Materialy.Edycja || e_.Materialy.Podglad) && m.PelnyOpis == 1) {
    EditOpis.SetText(m.Nazwa.Tekst());
    EditE.SetText(WartoscDialogiPelne(e_, 6, m.E, " MPa"));
    for (int i = 0; i < 6; ++i) d[i]->SetText(WartoscDialogiPelne(e_, 6, m.D[i], " MPa"));
    EditNi.SetText(FormatujPole(e_.Liczby, 0, 6, 0, m.Ni));
    EditGa.SetText(WartoscDialogiPelne(e_, 6, m.CiezarObjetosciowy, " kN/m^3"));
    EditAlX.SetText(WartoscDialogiPelne(e_, 6, m.AlfaX, " 1/°C"));
    EditAlY.SetText(WartoscDialogiPelne(e_, 6, m.AlfaY, " 1/°C"));
    EditAlZ.SetText(WartoscDialogiPelne(e_, 6, m.OstatniaWartosc, " 1/°C"));
    EditKat.SetText(WartoscDialogiPelne(e_, 6, m.TrzeciaWartosc, "°"));
  } else {
    for (ui::Edit* p : {&EditAlX, &EditAlY, &EditAlZ}) p->SetText("0,00001 1/°C");
    EditKat.SetText("0,0°");
  }
}

// The options panel, OK, "Anuluj", "[R]ysuj" and the view-only mode.
void TFormMatPelny::PodlaczPrzyciski() {
  Opcje.Ustaw(e_);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i ewentualny wybór miejsca");
  EnterKonczyPola(*this, ButtonOK);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Materiał/Pełny", "Materiał/Pełny");
  PrzyciskRysuj();
  if (e_.Materialy.Podglad) {
    GroupBoxD.SetEnabled(false);
    GroupBoxM.SetEnabled(false);
    GroupBoxAl.SetEnabled(false);
    SpeedButtonBaza.SetVisible(false);
    UstawPodglad(*this, e_, Opcje, SpeedButtonAnuluj, "Materiał",
                 {&EditOpis, &EditD11, &EditD12, &EditD13, &EditD22, &EditD23, &EditD33, &EditKat, &EditE, &EditNi,
                  &EditGa, &EditAlX, &EditAlY, &EditAlZ});
    // A full description only shown keeps its "Anuluj" but in a read-out.
    SpeedButtonAnuluj.SetVisible(!e_.Materialy.Odczyt);
  }
}

OpisPelny TFormMatPelny::Opis() const {
  OpisPelny o;
  o.Nazwa = EditOpis.Text();
  const ui::Edit* d[6] = {&EditD11, &EditD12, &EditD13, &EditD22, &EditD23, &EditD33};
  for (int i = 0; i < 6; ++i) o.D[i] = LiczbaDialogiPelne(e_, *d[i]);
  o.Kat = LiczbaDialogiPelne(e_, EditKat);
  o.E = LiczbaDialogiPelne(e_, EditE);
  o.Ni = LiczbaDialogiPelne(e_, EditNi);
  o.Ciezar = LiczbaDialogiPelne(e_, EditGa);
  o.AlfaX = LiczbaDialogiPelne(e_, EditAlX);
  o.AlfaY = LiczbaDialogiPelne(e_, EditAlY);
  o.AlfaZ = LiczbaDialogiPelne(e_, EditAlZ);
  return o;
}

void TFormMatPelny::ButtonOKClick() {
  if (ZamknijPodglad()) return;
  Zatwierdz(RekordPelny(Opis()));
}

// --- Shells ------------------------------------------------------------------

TFormMatPow::TFormMatPow(Edytor& e, const std::string& folder)
    : Form("TFormMatPow"),
      LabelOpis(this, "LabelOpis"),
      EditOpis(this, "EditOpis"),
      GroupBoxP(this, "GroupBoxP"),
      GroupBoxT(this, "GroupBoxT"),
      EditDp11(&GroupBoxP, "EditDp11"),
      EditDp12(&GroupBoxP, "EditDp12"),
      EditDp13(&GroupBoxP, "EditDp13"),
      EditDp22(&GroupBoxP, "EditDp22"),
      EditDp23(&GroupBoxP, "EditDp23"),
      EditDp33(&GroupBoxP, "EditDp33"),
      EditDt11(&GroupBoxT, "EditDt11"),
      EditDt12(&GroupBoxT, "EditDt12"),
      EditDt13(&GroupBoxT, "EditDt13"),
      EditDt22(&GroupBoxT, "EditDt22"),
      EditDt23(&GroupBoxT, "EditDt23"),
      EditDt33(&GroupBoxT, "EditDt33"),
      LabelAl(this, "LabelAl"),
      LabelAlX(this, "LabelAlX"),
      LabelAlY(this, "LabelAlY"),
      EditAlX(this, "EditAlX"),
      EditAlY(this, "EditAlY"),
      LabelGam(this, "LabelGam"),
      EditGam(this, "EditGam"),
      ComboBoxBaza(this, "ComboBoxBaza"),
      SpeedButtonCzytaj(this, "SpeedButtonCzytaj"),
      SpeedButtonBaza(this, "SpeedButtonBaza"),
      LabelEnter(this, "LabelEnter"),
      ButtonOK(this, "ButtonOK"),
      SpeedButtonAnuluj(this, "SpeedButtonAnuluj"),
      SpeedButtonHelp(this, "SpeedButtonHelp"),
      SpeedButtonRysuj(this, "SpeedButtonRysuj"),
      e_(e),
      folder_(folder) {
  SetCaption("Materiał");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption("Opis materiału");
  EditOpis.SetMaxLength(80);
  EditOpis.SetText("Pełny opis");
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    ButtonOK.SetFocus();
  };
  GroupBoxP.SetCaption(" Macierz sprężystości płyty ");
  GroupBoxT.SetCaption(" Macierz sprężystości tarczy ");
  const std::array<ui::Edit*, 12> pola = Pola();
  const char* const domyslne[6] = {"1000 MPa", "1000 MPa", "0 MPa", "1000 MPa", "0 MPa", "800 MPa"};
  for (int i = 0; i < 12; ++i) {
    ui::GroupBox* g = i < 6 ? &GroupBoxP : &GroupBoxT;
    const int j = i % 6;
    LabelD.push_back(std::make_unique<ui::Label>(g, std::string(i < 6 ? "LabelP" : "LabelT") + kNazwyD[j]));
    LabelD[i]->SetCaption(kNazwyD[j]);
    pola[i]->SetText(domyslne[j]);
    PoleLiczbyDialogiPelne(e_, *pola[i], LabelEnter, 6, " MPa", i < 11 ? static_cast<ui::WinControl&>(*pola[i + 1]) : EditGam);
  }
  LabelAl.SetCaption("Wsp.rozszerzalności termicznej");
  LabelAlX.SetCaption("dla osi X");
  LabelAlY.SetCaption("dla osi Y");
  LabelGam.SetCaption("Ciężar właściwy");
  EditGam.SetText("25 kN/m^3");
  PoleLiczbyDialogiPelne(e_, EditGam, LabelEnter, 6, " kN/m^3", ButtonOK);
  PoleLiczbyDialogiPelne(e_, EditAlX, LabelEnter, 6, " 1/°C", EditAlY);
  PoleLiczbyDialogiPelne(e_, EditAlY, LabelEnter, 6, " 1/°C", ButtonOK);
  EditAlX.SetText("0,00001 1/°C");
  EditAlY.SetText(EditAlX.Text());

  ComboBoxBaza.Style = ui::csDropDownList;
  ComboBoxBaza.SetVisible(false);
  SpeedButtonCzytaj.SetCaption("Czytaj z bazy");
  SpeedButtonCzytaj.SetVisible(false);
  SpeedButtonBaza.SetCaption("Dodaj do bazy opisów");
  LabelEnter.SetCaption("Zakończ Klawiszem Enter");
  LabelEnter.SetVisible(false);
  // The base's entries as they are when the dialog opens; entries added
  // now are offered the next time.
  if (PlikBazy(folder_, BazaDlaPowlok, sizeof(TMaterialPowloki)).Istnieje()) {
    if (!CzytajBazePowlok(folder_, baza_)) KomunikatEdytora(e_, "BŁĄD", "Błędy w opisie materiału", "");
    SpeedButtonCzytaj.SetVisible(true);
    ComboBoxBaza.SetVisible(true);
    for (const TMaterialPowloki& m : baza_) ComboBoxBaza.Items().Add(m.Nazwa.Tekst());
    if (!baza_.empty()) ComboBoxBaza.SetItemIndex(0);
  }
  SpeedButtonCzytaj.OnClick = [this](ui::Component*) {
    const int i = ComboBoxBaza.ItemIndex();
    if (i >= 0 && i < static_cast<int>(baza_.size())) Pokaz(OpisRekorduPowloki(baza_[static_cast<std::size_t>(i)]));
    ButtonOK.SetFocus();
  };
  SpeedButtonBaza.OnClick = [this](ui::Component*) {
    if (DodajDoBazyPowlok(e_, folder_, RekordPowloki(Opis()))) SpeedButtonBaza.SetEnabled(false);
    ButtonOK.SetFocus();
  };
  ButtonOK.SetCaption("OK");
  EnterKonczyPola(*this, ButtonOK);
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Materiał/Pełny opis", "Materiał/Pełny opis");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) {
    if (!e_.Materialy.Podglad) Wynik = RekordPowloki(Opis());
    SetModalResult(ui::mrOk);
  };
  SpeedButtonRysuj.SetCaption("Rysuj");
  SpeedButtonRysuj.SetVisible(e.Materialy.Podglad);
  SpeedButtonRysuj.OnClick = [this](ui::Component*) {
    // The picture marks the axis points of the shown shell material.
    e_.Materialy.RysujPunktyMaterialuPowloki = true;
    if (Rysuj) Rysuj();
    e_.Materialy.RysujPunktyMaterialuPowloki = false;
    ButtonOK.SetFocus();
  };
  if (e.Materialy.Podglad) {
    Pokaz(OpisRekorduPowloki(e.Materialy.BiezacyPowloki));
    GroupBoxP.SetEnabled(false);
    GroupBoxT.SetEnabled(false);
    for (ui::Edit* p : {&EditOpis, &EditAlX, &EditAlY, &EditGam}) {
      p->SetReadOnly(true);
      p->SetColor(ui::clYellow);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonBaza, &SpeedButtonAnuluj, &SpeedButtonCzytaj,
                                                             &ComboBoxBaza})
      c->SetVisible(false);
  }
  // The two matrices, the thermal coefficients, the unit weight with "Dodaj
  // do bazy opisów", the base's list with "Czytaj z bazy" (only where the
  // base exists), the Enter prompt and the buttons; hidden, the base's row
  // and "Rysuj" give their room up.
  const auto wartosc = [](ui::Edit& pole) { return ui::Chars(pole, 12); };
  ui::Describe(*this, {ui::Row{&LabelOpis, ui::Chars(EditOpis, 24)},
                       ui::Group(GroupBoxP, Trojkat(LabelD, 0, {&EditDp11, &EditDp12, &EditDp13, &EditDp22, &EditDp23, &EditDp33})),
                       ui::Group(GroupBoxT, Trojkat(LabelD, 6, {&EditDt11, &EditDt12, &EditDt13, &EditDt22, &EditDt23, &EditDt33})),
                       &LabelAl,
                       ui::Grid(2, {&LabelAlX, wartosc(EditAlX), &LabelAlY, wartosc(EditAlY)}),
                       ui::Row{&LabelGam, wartosc(EditGam), ui::Stretch(), ui::Item(&SpeedButtonBaza).Collapse()},
                       ui::Row{ui::Chars(ComboBoxBaza, 24).Collapse(), ui::Item(&SpeedButtonCzytaj).Collapse()},
                       &LabelEnter,
                       ui::Buttons{&ButtonOK, &SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj,
                                   ui::Item(&SpeedButtonRysuj).Collapse()}});
}

std::array<ui::Edit*, 12> TFormMatPow::Pola() {
  return {&EditDp11, &EditDp12, &EditDp13, &EditDp22, &EditDp23, &EditDp33,
          &EditDt11, &EditDt12, &EditDt13, &EditDt22, &EditDt23, &EditDt33};
}

OpisPowloki TFormMatPow::Opis() const {
  OpisPowloki o;
  o.Nazwa = EditOpis.Text();
  const ui::Edit* p[12] = {&EditDp11, &EditDp12, &EditDp13, &EditDp22, &EditDp23, &EditDp33,
                           &EditDt11, &EditDt12, &EditDt13, &EditDt22, &EditDt23, &EditDt33};
  for (int i = 0; i < 6; ++i) {
    o.Dp[i] = LiczbaDialogiPelne(e_, *p[i]);
    o.Dt[i] = LiczbaDialogiPelne(e_, *p[i + 6]);
  }
  o.Ciezar = LiczbaDialogiPelne(e_, EditGam);
  o.AlfaX = LiczbaDialogiPelne(e_, EditAlX);
  o.AlfaY = LiczbaDialogiPelne(e_, EditAlY);
  return o;
}

void TFormMatPow::Pokaz(const OpisPowloki& o) {
  EditOpis.SetText(o.Nazwa);
  const std::array<ui::Edit*, 12> p = Pola();
  for (int i = 0; i < 6; ++i) {
    p[i]->SetText(WartoscDialogiPelne(e_, 6, o.Dp[i], " MPa"));
    p[i + 6]->SetText(WartoscDialogiPelne(e_, 6, o.Dt[i], " MPa"));
  }
  EditAlX.SetText(WartoscDialogiPelne(e_, 6, o.AlfaX, " 1/°C"));
  EditAlY.SetText(WartoscDialogiPelne(e_, 6, o.AlfaY, " 1/°C"));
  EditGam.SetText(WartoscDialogiPelne(e_, 6, o.Ciezar, " kN/m^3"));
}

namespace {

// A full description of a plate (no Z coefficient) and of a wall (with it).
template <TypModeluZadania Typ>
std::unique_ptr<ui::FormSample> ProbkaPelnego() {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = Typ;
    return std::make_unique<TFormMatPelny>(e, "");
  });
}
const ui::FormRegistration kRejestracjaPelnego{"Tobrin6", "TFormMatPelny", ProbkaPelnego<TypModeluZadania::Plyta>};
const ui::FormRegistration kRejestracjaPelnegoTarczy{"Tobrin6", "TFormMatPelny/tarcza",
                                                     ProbkaPelnego<TypModeluZadania::Tarcza>};

// A shell's full description, also as it stands with a base of descriptions
// to read from (its list and "Czytaj z bazy" shown).
template <bool Baza>
std::unique_ptr<ui::FormSample> ProbkaPowloki() {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormMatPow>(e, "");
    if (Baza) {
      f->ComboBoxBaza.Items().Add("Płyta warstwowa z rdzeniem z wełny mineralnej");
      f->ComboBoxBaza.SetItemIndex(0);
      f->ComboBoxBaza.SetVisible(true);
      f->SpeedButtonCzytaj.SetVisible(true);
    }
    return f;
  });
}
const ui::FormRegistration kRejestracjaPowloki{"Tobrin6", "TFormMatPow", ProbkaPowloki<false>};
const ui::FormRegistration kRejestracjaPowlokiBazy{"Tobrin6", "TFormMatPow/baza", ProbkaPowloki<true>};

}  // namespace

}  // namespace qd6::edytor
