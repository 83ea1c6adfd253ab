// The main window of the section program: layout, start-up from the command
// line, the rebuild after every change of a control, the sketch, the main
// properties, saving and the hand-back file.
#include "sections/okno/okno_sekvio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "common/klasy_drewna.h"
#include "komunikaty/komunikat.h"
#include "common/rejestr.h"
#include "common/rekordy_skv.h"
#include "platform/instalacja.h"
#include "platform/pliki.h"
#include "sections/okno/lista.h"
#include "sections/okno/rysunek.h"
#include "sections/plik_przekroju.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/klawisze.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::sekvio {

namespace {

// Context words of the calling programs and the page each one opens.
struct TSlowo {
  const char* Slowo;
  int Strona;
};
constexpr TSlowo kSlowa[] = {{"Stal", 0}, {"Drewno", 8}, {"Beton", 9}, {"Inny", 4}, {"Obiekt", 7}};

int Liczba(const std::string& klucz, const char* nazwa, int domyslna) {
  std::string t;
  if (!CzytajTekstRejestru(klucz, nazwa, t) || t.empty()) return domyslna;
  return static_cast<int>(std::lround(TekstNaLiczbeObliczen(t)));
}
}  // namespace

ui::Color KolorOkienSekvio() { return KolorTlaOkien(KluczSekv); }

// ---------------------------------------------------------------- messages --

TFormBlad::TFormBlad() : Form("TFormBlad") {
  SetBorderStyle(ui::bsDialog);
  Position = ui::poMainFormCenter;
  SetColor(KolorOkienSekvio());
  PanelOpis.BevelOuter = ui::bvLowered;
  PanelOpis.GetFont().Style = ui::fsBold;
  PanelOpis.GetFont().Size = 11;
  // The second line is centred under the panel, the buttons under it.
  Label1.SetAutoSize(false);
  Label1.SetAlignment(ui::taCenter);
  ButtonPierwszy.SetModalResult(ui::mrOk);
  ButtonPierwszy.SetDefault(true);
  ButtonDrugi.SetModalResult(ui::mrAbort);
  ui::Describe(*this, {ui::Fixed(PanelOpis, 454, 70), ui::Fill(Label1),
                       ui::Row{ui::Stretch(), ui::Item(&ButtonPierwszy).MinWidth(80), ui::Item(&ButtonDrugi).MinWidth(80),
                               ui::Stretch()}});
}

bool TFormBlad::DescribeMessage(ui::MessageDescription& d) {
  d.Caption = Caption();
  d.Lines = {PanelOpis.Caption(), Label1.Visible() ? Label1.Caption() : std::string()};
  d.Buttons = {&ButtonPierwszy};
  if (ButtonDrugi.Visible()) d.Buttons.push_back(&ButtonDrugi);
  return true;
}

bool KomunikatSekvio(const TrescKomunikatu& k) {
  ui::Screen().SetCursor(ui::crDefault);
  TFormBlad f;
  f.SetCaption(k.Naglowek);
  UstawKoloryKomunikatu(f.PanelOpis, f.Label1, k.Naglowek);
  f.PanelOpis.SetCaption(k.Linia1);
  if (k.Linia2.empty())
    f.Label1.Hide();
  else
    f.Label1.SetCaption(k.Linia2);
  f.ButtonPierwszy.SetCaption(k.Przycisk1);
  if (k.Przycisk2.empty())
    f.ButtonDrugi.Hide();
  else
    f.ButtonDrugi.SetCaption(k.Przycisk2);
  return f.ShowModal() == ui::mrOk;
}

namespace {

// A question as the program asks it: both lines and both buttons.
struct ProbkaBledu : TFormBlad {
  ProbkaBledu() {
    SetCaption(KomunikatPytanie);
    UstawKoloryKomunikatu(PanelOpis, Label1, KomunikatPytanie);
    PanelOpis.SetCaption("Przekrój został zmieniony");
    Label1.SetCaption("Zapisać zmiany przed zakończeniem?");
    ButtonPierwszy.SetCaption("Tak");
    ButtonDrugi.SetCaption("Nie");
  }
};

const ui::FormRegistration kRejestracjaBledu{"Sekvio6", "TFormBlad", [] { return ui::MakeSample<ProbkaBledu>(); }};

}  // namespace

bool TSekvio::Komunikat(const std::string& naglowek, const std::string& linia1, const std::string& przycisk2,
                        const std::string& przycisk1, const std::string& linia2) {
  return KomunikatSekvio({naglowek, linia1, linia2, przycisk1, przycisk2});
}

// ------------------------------------------------------------------ layout --

TSekvio::TSekvio(TStanSekvio& st, std::vector<std::string> argumenty) : Form("TSekvio"), st_(st) {
  SetCaption("Sekvio - charakterystyki przekrojów");
  Uloz();
  Podlacz();
  Start(argumenty);
}

TSekvio::~TSekvio() {
  st_.ObslugaKomunikatu = nullptr;
}

namespace {
void Grupa(ui::RadioGroup& g, const std::string& tytul, const std::vector<std::string>& pozycje, int kolumny = 1) {
  g.SetCaption(tytul);
  g.Columns = kolumny;
  g.Items().Clear();
  for (const auto& p : pozycje) g.Items().Add(p);
  g.SetItemIndex(0);
}
void Lista(ui::ComboBox& c, bool edycja = false) {
  c.Style = edycja ? ui::csDropDown : ui::csDropDownList;
  c.DropDownCount = 16;
}
void PoleEdycji(ui::Edit& e, const std::string& tekst) { e.SetText(tekst); }

// A field of a page: eight characters and a unit.
ui::Item PoleZnakow(ui::Edit& e) { return ui::Chars(e, 9); }
// A size list of a page.
ui::Item Rozmiary(ui::ComboBox& c) { return ui::Chars(c, 14); }
// Items placed at the top of their place (a row centres what it holds).
ui::Item Gora(std::initializer_list<ui::Item> items) { return ui::Column(items); }

}  // namespace

void TSekvio::Uloz() {
  SetColor(KolorOkienSekvio());
  PanelSzkic.BevelOuter = ui::bvLowered;
  PaintBoxSzkic.SetColor(ui::clWhite);
  PanelWyniki.BevelOuter = ui::bvLowered;
  for (ui::Label* l : {&LabelNazwa, &LabelWF, &LabelJx, &LabelJy, &LabelAlfa, &LabelWx, &LabelWy, &LabelWG})
    l->SetAutoSize(false);
  LabelNazwa.GetFont().Style = ui::fsBold;
  SpeedButtonMat.SetFlat(true);
  CheckBoxZamien.SetCaption("Pokaż wszystkie cyfry");
  ButtonLista.SetCaption("Lista");
  ButtonZapisz.SetCaption("Zapisz");
  ButtonKoniec.SetCaption("Koniec");
  SaveDialog1.Filter = "Przekroje|*.PRM";
  SaveDialog1.DefaultExt = "PRM";
  UlozStrony();
  // The pages above the main properties at the left, the sketch above the
  // buttons at the right. The sketch keeps its size: the section is fitted
  // into it.
  const auto wartosc = [](ui::Label& l) { return ui::Item(&l).MinWidth(300); };
  ui::Describe(
      *this,
      ui::Row{ui::Column{OpisStron(),
                         ui::Item(ui::Group(PanelWyniki,
                                            ui::Row{ui::Column{wartosc(LabelNazwa), wartosc(LabelWF), wartosc(LabelJx),
                                                               wartosc(LabelJy), wartosc(LabelAlfa), wartosc(LabelWx),
                                                               wartosc(LabelWy), wartosc(LabelWG)}
                                                        .Gap(5),
                                                    ui::Column{&CheckBoxZamien, ui::Stretch(),
                                                               ui::Item(&SpeedButtonMat).Texts({"(dla 10000 kg/m^3)"})}}
                                                .Margin(4)))
                             .Grow()},
              ui::Column{ui::Group(PanelSzkic, {ui::Fixed(PaintBoxSzkic, 396, 436)}),
                         ui::Buttons{&ButtonLista, &ButtonZapisz, &ButtonKoniec}}});
}

void TSekvio::UlozStrony() {
  const char* tytuly[] = {"Walcowane", "Spawane", " Gięte ", "Zestawy", "Proste", "Złożone", "Dowolne",
                          "Użebrowanie", "Drewniane", "Żelbetowe"};
  for (int i = 0; i < PageControl1.PageCount(); ++i) PageControl1.Pages(i)->SetCaption(tytuly[i]);
  // Rolled.
  Grupa(RadioGroupWalcowane, "Profil",
        {"Dwuteownik", "Ceownik", "Kątownik Równy", "Kątownik Nierów.", "Teownik Wysoki", "Teownik Niski",
         "1/2 dwuteownika", "Zetownik", "Rura okrągła"});
  Grupa(RadioGroupSeria, "Seria", {"Normalny"}, 2);
  Lista(ComboBoxRozmiar);
  Lista(ComboBoxGrubosc);
  // Welded.
  Grupa(RadioGroupSpawane, "Profil", {"IPBS", "HKS", "IKS", "IKSH", "WT", "Ażurowy", "Rura okrągła"});
  Grupa(RadioGroupSeriaAz, "Z dwuteownika", {"Normalny", "IPE", "HEB"});
  Grupa(RadioGroupAzur, "Ażurowy", {"A", "AW"});
  Lista(ComboBoxRozmiarS, true);
  Lista(ComboBoxDrugiS, true);
  Lista(ComboBoxSrodnik);
  for (const char* s : {" 2.0", " 2.5", " 3.0"}) ComboBoxSrodnik.Items().Add(s);
  ComboBoxSrodnik.SetItemIndex(0);
  UlozGiete();
  // Sets.
  Grupa(RadioGroupZestawy, "Zestaw",
        {"Dwuteowniki", "Ceowniki", "Kątowniki R", "Kątowniki N", "Rury okrągłe", "R.kwadratowe", "R.prostokątne"});
  Grupa(RadioGroupSeriaZ, "Seria", {"Normalny"}, 2);
  Grupa(RadioGroupWykonanie, "Profile", {"Walcowane", "Spawane"});
  Grupa(RadioGroupUklad, "Układ", {"1", "2", "3"}, 4);
  CheckBoxPocienione.SetCaption("Pocienione");
  Lista(ComboBoxRozmiarZ);
  Lista(ComboBoxGruboscZ);
  LabelUkladH.SetCaption("Rozstaw poziomy");
  PoleEdycji(EditUkladH, "0 mm");
  LabelUkladV.SetCaption("Rozstaw pionowy");
  PoleEdycji(EditUkladV, "0 mm");
  UlozProste();
  // Composite.
  ButtonDodajCzesc.SetCaption("Dodaj przekrój");
  ButtonUsunCzesc.SetCaption("Usuń część");
  LabelX.SetCaption("Przesuń X");
  PoleEdycji(EditX, "0 mm");
  LabelY.SetCaption("Przesuń Y");
  PoleEdycji(EditY, "0 mm");
  LabelObrot.SetCaption("Obróć [°]");
  PoleEdycji(EditObrot, "0");
  CheckBoxLustroX.SetCaption("Odbij względem X");
  CheckBoxLustroY.SetCaption("Odbij względem Y");
  LabelE_E.SetCaption("Waga Ei/Eo");
  PoleEdycji(EditE_E, "1");
  LabelE_E.Hide();
  EditE_E.Hide();
  // Free figures.
  Grupa(RadioGroupFigura, "Figura", {"Pełna", "Otwór"});
  ButtonNowaFigura.SetCaption("Nowa figura");
  ButtonUsunFigury.SetCaption("Usuń figury");
  LabelXD.SetCaption("Przesuń X, Y");
  PoleEdycji(EditXD, "0 mm");
  LabelYD.SetCaption("Obróć [°]");
  PoleEdycji(EditYD, "0 mm");
  PoleEdycji(EditObrotD, "0");
  // Ribbed plate.
  LabelGrubosc2.SetCaption("Grubość płyty");
  PoleEdycji(EditGrubosc, "10 mm");
  LabelSzerokosc.SetCaption("Szerokość płyty");
  PoleEdycji(EditSzerokosc, "300 mm");
  CheckBoxObrZebra.SetCaption("Obróć o 90 st");
  ButtonZebro.SetCaption("Żebro: ostatni przekrój");
  PoleEdycji(EditYZ, "0 mm");
  PoleEdycji(EditObrotZ, "0");
  UlozDrewno();
  UlozZelbet();
  // The timber and concrete fields named for the first shape of their page
  // before the page is first shown.
  UstawEtykietyDrewna();
  UstawEtykietyZelbetu();
  PageControl1.SetActivePageIndex(0);
}

void TSekvio::UlozGiete() {
  Grupa(RadioGroupGiete, "Kształt",
        {"Ceownik (Rm<500MPa) *", "Ceownik (Rm>500MPa)", "Ceownik czterogięty *", "Kątownik R (Rm<500MPa) *",
         "Kątownik R (Rm>500MPa)", "Kątownik N (Rm<500MPa) *", "Kątownik N (Rm>500MPa)", "Kątownik trójgięty *",
         "Zetownik czterogięty *", "Kapeluszowy *", "Typu Sigma *", "Rura kwadratowa *", "Rura prostokątna *"});
  Grupa(RadioGroup4C, "", {"Pojedynczy", "Podwójny"});
  RadioButtonArkady.SetCaption("Katalog Arkady");
  RadioButtonArkady.SetChecked(true);
  RadioButtonWymiary.SetCaption("Wymiary");
  Lista(ComboBoxRozmiarG);
  Lista(ComboBoxGruboscG);
  for (std::size_t i = 0; i < 7; ++i) {
    LabelG[i] = std::make_unique<ui::Label>(&TabSheetGiete, "LabelG" + std::to_string(i + 1));
    EditG[i] = std::make_unique<ui::Edit>(&TabSheetGiete, "EditG" + std::to_string(i + 1));
    LabelG[i]->Hide();
    EditG[i]->Hide();
  }
}

void TSekvio::UlozProste() {
  Grupa(RadioGroupProste, "Kształt",
        {"Prostokąt", "Okrągły", "Rura ", "Łuk", "Dwuteownik", "Skrzynka", "Ceownik", "Teownik", "Krzyż",
         "Kątownik"});
  Grupa(RadioGroupWariantP, "Odmiana", {"-"});
  const char* nazwy[] = {"EditH", "EditT", "EditB", "EditC", "EditG", "EditG2", "EditU1", "EditU2"};
  const char* domyslne[] = {"200 mm", "100 mm", "100 mm", "0 mm", "10 mm", "10 mm", "0 mm", "0 mm"};
  for (std::size_t i = 0; i < 8; ++i) {
    LabelP[i] = std::make_unique<ui::Label>(&TabSheetProste, std::string("Label") + (nazwy[i] + 4));
    EditP[i] = std::make_unique<ui::Edit>(&TabSheetProste, nazwy[i]);
    EditP[i]->SetText(domyslne[i]);
  }
  CheckBoxScisle.SetCaption("Wzory ścisłe");
  CheckBoxScisle.SetChecked(true);
  PoleEdycji(EditGg, "36");
  CheckBoxZmienny.SetCaption("Zmienna wysokość");
}

void TSekvio::UlozDrewno() {
  Grupa(RadioGroupDrewno, "Przekrój",
        {"Prostokątny", "Okrągły", "Teowy", "Dwuteowy", "Dwuteowy", "Skrzynkowy", "Skrzynkowy", "Podwójny",
         "Potrójny", "Poczwórny"});
  PoleEdycji(EditH1, "4 cm");
  PoleEdycji(EditB1, "12 cm");
  PoleEdycji(EditH2, "20 cm");
  PoleEdycji(EditB2, "10 cm");
  PoleEdycji(EditH3, "4 cm");
  PoleEdycji(EditB3, "12 cm");
  PoleEdycji(EditAdr, "2 cm");
  for (ui::SpeedButton* b : {&SpeedButtonKlasa1, &SpeedButtonKlasaDr, &SpeedButtonKlasa3}) b->SetCaption("C24");
  PoleEdycji(EditDl, "10 m");
  RadioButtonKlej.SetCaption("Klejenie");
  RadioButtonKlej.SetChecked(true);
  RadioButtonGwozdzie.SetCaption("Łączniki mechaniczne");
  PoleEdycji(EditD1, "6 mm");
  PoleEdycji(EditS1, "50 mm");
  CheckBoxOtw1.SetCaption("Otwory");
  PoleEdycji(EditD3, "6 mm");
  PoleEdycji(EditS3, "50 mm");
  CheckBoxOtw3.SetCaption("Otwory");
}

void TSekvio::UlozZelbet() {
  Grupa(RadioGroupZelbet, "Przekrój",
        {"Prostokątny", "Kwadratowy", "Okrągły", "Teowy górny", "Teowy dolny", "Dwuteowy", "Dwuteowy 2"});
  PoleEdycji(EditHz, "50 cm");
  PoleEdycji(EditBz, "30 cm");
  PoleEdycji(EditGz, "80 cm");
  PoleEdycji(EditHgz, "12 cm");
  PoleEdycji(EditDz, "60 cm");
  PoleEdycji(EditHdz, "15 cm");
  PoleEdycji(EditSgz, "5 cm");
  PoleEdycji(EditSdz, "5 cm");
}

// The ten pages: the family groups at the left, their series and options,
// then the size lists and fields. Groups whose items follow the family are
// as large as their largest set; captions that follow the family as wide
// as their widest.
ui::Item TSekvio::OpisStron() {
  std::vector<std::string> jedenastka;
  for (int i = 1; i <= 11; ++i) jedenastka.push_back(std::to_string(i));
  std::vector<ui::Item> gietych;
  for (std::size_t i = 0; i < 7; ++i) {
    gietych.push_back(ui::Item(LabelG[i].get()).Texts({"r [mm]", "r / t", "b1", "c2"}));
    gietych.push_back(PoleZnakow(*EditG[i]));
  }
  std::vector<ui::Item> prostych;
  for (std::size_t i = 0; i < 8; ++i) {
    prostych.push_back(ui::Item(LabelP[i].get())
                           .Texts({"Wysokość", "Szerokość", "Średnica", "Grubość", "Promień", "Promień wew.",
                                   "Kąt łuku [°]", "Gr. środnika", "Gr. środników", "Szer. górna", "Szer. dolna",
                                   "Gr. górna", "Gr. dolna", "Ukos górą", "Ukos dołem", "Rozstaw", "Rozstaw górą",
                                   "Rozstaw dołem", "Wcięcie", "Gr. pasów", "Gr. pasa", "Grubość pionu",
                                   "Grubość poziomu", "Bok"}));
    prostych.push_back(PoleZnakow(*EditP[i]));
  }
  const ui::Item seria = ui::Largest(RadioGroupSeria, {kSerieDwuteownikow, kSerieCeownikow, {"Katalog"}});
  const ui::Item seriaZ = ui::Largest(RadioGroupSeriaZ, {kSerieDwuteownikow, kSerieCeownikow, {"Rm<500MPa", "Rm>500MPa"}, {"Katalog"}});
  const ui::Item wykonanie =
      ui::Largest(RadioGroupWykonanie, {{"Walcowane", "Spawane"}, {"Walcowane", "Gięte"}, {"Katalog"}});
  const ui::Item uklad = ui::Largest(RadioGroupUklad, {{"1", "2", "3"}, jedenastka});
  const ui::Item wariant =
      ui::Largest(RadioGroupWariantP, {{"-"}, {"Kołowy", "Eliptyczny"}, {"Okrągła", "Eliptyczna", "Kwadratowa", "Prostokątna"},
                                   {"Bisymet.", "Monosymet.", "Z ukosami"}, {"Prosty", "Złożony"}});
  const auto klasa = [](ui::SpeedButton& b) { return ui::Item(&b).MinWidth(70); };
  // A field's name whose caption follows the shape: as wide as its widest.
  const auto opis = [](ui::Label& l, std::initializer_list<std::string> teksty) { return ui::Item(&l).Texts(teksty); };
  return ui::Tabs(
      PageControl1,
      {{&TabSheetWalcowane,
        ui::Row{Gora({&RadioGroupWalcowane}), Gora({seria, ui::Item(&CheckBoxPocieniony).Texts({"Pocieniony", "wg DIN"})}),
                Gora({ui::Item(&LabelRozmiar).Texts({"Rozmiar", "Średnica"}), Rozmiary(ComboBoxRozmiar),
                      ui::Item(&LabelGrubosc).Texts({"Grubość", "Ciężar"}), Rozmiary(ComboBoxGrubosc)})}},
       {&TabSheetSpawane,
        ui::Row{Gora({&RadioGroupSpawane}), Gora({&RadioGroupSeriaAz, &RadioGroupAzur}),
                Gora({Rozmiary(ComboBoxRozmiarS), Rozmiary(ComboBoxDrugiS), Rozmiary(ComboBoxSrodnik)})}},
       {&TabSheetGiete,
        ui::Row{Gora({&RadioGroupGiete}), Gora({&RadioGroup4C, &RadioButtonArkady, &RadioButtonWymiary}),
                Gora({Rozmiary(ComboBoxRozmiarG), Rozmiary(ComboBoxGruboscG), ui::Grid(2, gietych)})}},
       {&TabSheetZestawy,
        ui::Row{Gora({&RadioGroupZestawy, &CheckBoxPocienione}), Gora({seriaZ, wykonanie}),
                Gora({uklad, ui::Row{ui::Chars(ComboBoxRozmiarZ, 10), ui::Chars(ComboBoxGruboscZ, 10)},
                      ui::Grid(2, {&LabelUkladH, PoleZnakow(EditUkladH), &LabelUkladV, PoleZnakow(EditUkladV)})})}},
       {&TabSheetProste,
        ui::Row{Gora({&RadioGroupProste}), Gora({wariant, &CheckBoxScisle, ui::Chars(EditGg, 5), &CheckBoxZmienny}),
                Gora({ui::Grid(2, prostych)})}},
       {&TabSheetZlozone,
        ui::Row{Gora({ui::Item(&ListBoxCzesci).Chars(24).Lines(12)}),
                Gora({ui::Fill(ButtonDodajCzesc), ui::Fill(ButtonUsunCzesc),
                      ui::Grid(2, {&LabelX, PoleZnakow(EditX), &LabelY, PoleZnakow(EditY), &LabelObrot, PoleZnakow(EditObrot)}),
                      &CheckBoxLustroX, &CheckBoxLustroY, ui::Grid(2, {&LabelE_E, PoleZnakow(EditE_E)})})}},
       {&TabSheetDowolne,
        ui::Row{Gora({&RadioGroupFigura, ui::Fill(ButtonNowaFigura), ui::Fill(ButtonUsunFigury)}),
                Gora({ui::Grid(3, {&LabelXD, PoleZnakow(EditXD), PoleZnakow(EditYD), &LabelYD, PoleZnakow(EditObrotD), ui::Empty()})})}},
       {&TabSheetZebro,
        Gora({ui::Grid(3, {&LabelGrubosc2, PoleZnakow(EditGrubosc), PoleZnakow(EditYZ), &LabelSzerokosc, PoleZnakow(EditSzerokosc),
                           PoleZnakow(EditObrotZ)}),
              &CheckBoxObrZebra, &ButtonZebro})},
       {&TabSheetDrewno,
        ui::Row{Gora({&RadioGroupDrewno}),
                Gora({ui::Grid(7, {opis(LabelH1, {"h1 [cm]"}), PoleZnakow(EditH1), opis(LabelB1, {"b1 [cm]"}),
                                   PoleZnakow(EditB1), klasa(SpeedButtonKlasa1), ui::Empty(), ui::Empty(),
                                   opis(LabelH2, {"h [cm]", "d [cm]", "h2 [cm]"}), PoleZnakow(EditH2),
                                   opis(LabelB2, {"b [cm]", "b2 [cm]"}), PoleZnakow(EditB2), klasa(SpeedButtonKlasaDr),
                                   opis(LabelAdr, {"a [cm]"}), PoleZnakow(EditAdr), opis(LabelH3, {"h3 [cm]"}),
                                   PoleZnakow(EditH3), opis(LabelB3, {"b3 [cm]"}), PoleZnakow(EditB3),
                                   klasa(SpeedButtonKlasa3), ui::Empty(), ui::Empty()}),
                      ui::Row{opis(LabelDl, {"L [m]"}), PoleZnakow(EditDl), ui::Column{&RadioButtonKlej, &RadioButtonGwozdzie}},
                      ui::Grid(5, {opis(LabelD1, {"d1 [mm]"}), PoleZnakow(EditD1), opis(LabelS1, {"s1 [mm]"}),
                                   PoleZnakow(EditS1), &CheckBoxOtw1, opis(LabelD3, {"d3 [mm]"}), PoleZnakow(EditD3),
                                   opis(LabelS3, {"s3 [mm]"}), PoleZnakow(EditS3), &CheckBoxOtw3})})}},
       {&TabSheetZelbet,
        ui::Row{Gora({&RadioGroupZelbet}),
                Gora({ui::Grid(4, {opis(LabelHz, {"h [cm]", "D [cm]", "H [cm]"}), PoleZnakow(EditHz),
                                   opis(LabelBz, {"b [cm]", "a [cm]", "bw [cm]"}), PoleZnakow(EditBz),
                                   opis(LabelGz, {"bt [cm]"}), PoleZnakow(EditGz), opis(LabelHgz, {"ht [cm]"}),
                                   PoleZnakow(EditHgz), opis(LabelDz, {"bb [cm]"}), PoleZnakow(EditDz),
                                   opis(LabelHdz, {"hb [cm]"}), PoleZnakow(EditHdz), opis(LabelSgz, {"st [cm]"}),
                                   PoleZnakow(EditSgz), opis(LabelSdz, {"sb [cm]"}), PoleZnakow(EditSdz)})})}}});
}

// ------------------------------------------------------------------ events --

void TSekvio::Podlacz() {
  auto przebuduj = [this](ui::Component*) { Przebuduj(); };
  auto rodzina = [this](ui::Component*) {
    ZmianaRodziny();
    Przebuduj();
  };
  auto klawiszLiczby = [this](ui::Component*, ui::KeyChar& k) {
    char c = k < 128 ? static_cast<char>(k) : 'E';
    if (!FiltrujZnakWymiaru(true, c)) {
      ui::App().GetBackend().Beep();
      k = 0;
      return;
    }
    if (c == 13) {
      k = 0;
      Przebuduj();
    }
  };
  PageControl1.OnChange = [this](ui::Component*) {
    st_.PowiekszenieSzkicu = 1.0;
    ZmianaRodziny();
    PokazCzesci();
    Przebuduj();
  };
  for (ui::RadioGroup* g : {&RadioGroupWalcowane, &RadioGroupSeria, &RadioGroupSpawane, &RadioGroupSeriaAz,
                            &RadioGroupGiete, &RadioGroup4C, &RadioGroupZestawy, &RadioGroupSeriaZ,
                            &RadioGroupWykonanie, &RadioGroupProste, &RadioGroupWariantP, &RadioGroupDrewno,
                            &RadioGroupZelbet})
    g->OnClick = rodzina;
  RadioGroupAzur.OnClick = przebuduj;
  RadioGroupUklad.OnClick = przebuduj;
  for (ui::CheckBox* c : {&CheckBoxPocieniony, &CheckBoxPocienione, &CheckBoxScisle})
    c->OnClick = rodzina;
  for (ui::CheckBox* c : {&CheckBoxZmienny, &CheckBoxObrZebra, &CheckBoxOtw1, &CheckBoxOtw3, &CheckBoxLustroX,
                          &CheckBoxLustroY})
    c->OnClick = przebuduj;
  CheckBoxZamien.OnClick = [this](ui::Component*) {
    KontrolkiDoOkna();
    PokazWyniki();
  };
  RadioButtonArkady.OnClick = [this](ui::Component*) {
    TrybWymiarow = false;
    ZmianaRodziny();
    Przebuduj();
  };
  RadioButtonWymiary.OnClick = [this](ui::Component*) {
    TrybWymiarow = true;
    ZmianaRodziny();
    Przebuduj();
  };
  RadioButtonKlej.OnClick = rodzina;
  RadioButtonGwozdzie.OnClick = rodzina;
  for (ui::ComboBox* c : {&ComboBoxRozmiar, &ComboBoxRozmiarS, &ComboBoxRozmiarG, &ComboBoxRozmiarZ})
    c->OnChange = [this](ui::Component*) {
      WypelnijListy();
      Przebuduj();
    };
  for (ui::ComboBox* c : {&ComboBoxGrubosc, &ComboBoxDrugiS, &ComboBoxSrodnik, &ComboBoxGruboscG, &ComboBoxGruboscZ})
    c->OnChange = przebuduj;
  std::vector<ui::Edit*> pola = {&EditUkladH, &EditUkladV, &EditGg, &EditX, &EditY, &EditObrot, &EditXD,
                                 &EditYD, &EditObrotD, &EditGrubosc, &EditSzerokosc, &EditYZ, &EditObrotZ,
                                 &EditH1, &EditB1, &EditH2, &EditB2, &EditH3, &EditB3, &EditAdr, &EditDl,
                                 &EditD1, &EditS1, &EditD3, &EditS3, &EditHz, &EditBz, &EditGz, &EditHgz,
                                 &EditDz, &EditHdz, &EditSgz, &EditSdz};
  for (auto& e : EditP) pola.push_back(e.get());
  for (auto& e : EditG) pola.push_back(e.get());
  for (ui::Edit* e : pola) {
    e->OnChange = przebuduj;
    e->OnKeyPress = klawiszLiczby;
  }
  EditE_E.OnKeyPress = klawiszLiczby;
  EditE_E.OnChange = [this](ui::Component*) {
    if (st_.AktywnaCzesc > 0 && st_.AktywnaCzesc < static_cast<int>(st_.CzesciPrzekroju.size())) {
      st_.CzesciPrzekroju[static_cast<std::size_t>(st_.AktywnaCzesc)].Parametry.WagaE =
          TekstNaLiczbeObliczen(EditE_E.Text());
      WymusPrzebudowe();
    }
  };
  for (ui::SpeedButton* b : {&SpeedButtonKlasa1, &SpeedButtonKlasaDr, &SpeedButtonKlasa3})
    b->OnClick = [this, b](ui::Component*) { KlasaDrewnaClick(*b); };
  SpeedButtonMat.OnClick = [this](ui::Component*) { SpeedButtonMatClick(); };
  PaintBoxSzkic.OnPaint = [this](ui::Component*) { PaintBoxSzkicPaint(); };
  PaintBoxSzkic.OnMouseDown = [this](ui::Component*, ui::MouseButton b, ui::ShiftState, int x, int y) {
    PaintBoxSzkicMouseDown(b, x, y);
  };
  ButtonDodajCzesc.OnClick = [this](ui::Component*) { ButtonDodajCzescClick(); };
  ButtonUsunCzesc.OnClick = [this](ui::Component*) { ButtonUsunCzescClick(); };
  ListBoxCzesci.OnClick = [this](ui::Component*) { ListBoxCzesciClick(); };
  ButtonZebro.OnClick = [this](ui::Component*) { ButtonZebroClick(); };
  ButtonNowaFigura.OnClick = [this](ui::Component*) { ButtonNowaFiguraClick(); };
  ButtonUsunFigury.OnClick = [this](ui::Component*) { ButtonUsunFiguryClick(); };
  ButtonLista.OnClick = [this](ui::Component*) { ButtonListaClick(); };
  ButtonZapisz.OnClick = [this](ui::Component*) { ZapiszPrzekroj(false); };
  ButtonKoniec.OnClick = [this](ui::Component*) { ButtonKoniecClick(); };
  OnClose = [this](ui::Component*, ui::CloseAction&) { ZapiszZwrot(); };
}

// ---------------------------------------------------------------- start-up --

void TSekvio::Start(const std::vector<std::string>& argumenty) {
  st_.ObslugaKomunikatu = KomunikatSekvio;
  st_.ZakonczenieProgramu = [this] {
    ZapiszZwrot();
    ui::App().Halt(1);
  };
  // The profile base among the program's data files.
  const std::string baza = platform::DataFile(platform::ProgramFolder(), "PROFILE.DAT");
  if (platform::FileExists(baza)) {
    st_.PlikBazy = baza;
  } else {
    // The catalogue pages cannot work without the base: the base's own
    // message, and the program ends as the base reader ends it.
    Komunikat(KomunikatInformacja, "Niekompletna instalacja", "", "OK");
    if (st_.ZakonczenieProgramu) st_.ZakonczenieProgramu();
    return;
  }
  // Printer settings.
  TDrukSekvio& d = Stan.Druk;
  d.SzerokoscDruku = std::max(50, Liczba(KluczDrukarkiSekv, "Szerokosc", 200));
  d.PrzesuniecieX = Liczba(KluczDrukarkiSekv, "PrzesuniecieX", 0);
  d.PrzesuniecieY = Liczba(KluczDrukarkiSekv, "PrzesuniecieY", 0);
  d.MarginesGorny = Liczba(KluczDrukarkiSekv, "Gorny", 10);
  d.MarginesLewy = Liczba(KluczDrukarkiSekv, "Lewy", 25);
  d.RysunkowNaStronie = std::clamp(Liczba(KluczDrukarkiSekv, "NaStronie", 2), 2, 5);
  // The command line: the section file and the context word.
  std::string plik, slowo;
  if (!argumenty.empty()) plik = argumenty[0];
  if (argumenty.size() >= 2) {
    slowo = argumenty[1];
  } else if (!plik.empty()) {
    // One argument "file word": the word is the last blank-separated part
    // when it is one of the context words.
    const std::size_t p = plik.rfind(' ');
    if (p != std::string::npos) {
      std::string s = plik.substr(p + 1);
      if (s.size() >= 2 && s.compare(s.size() - 2, 2, "EN") == 0) s.resize(s.size() - 2);
      for (const auto& k : kSlowa)
        if (s == k.Slowo) {
          slowo = plik.substr(p + 1);
          plik.resize(p);
        }
    }
  }
  while (!slowo.empty() && slowo.front() == ' ') slowo.erase(0, 1);
  Stan.TrybEN = slowo.find("EN") != std::string::npos;
  Stan.SlowoKontekstu = Stan.TrybEN ? slowo.substr(0, slowo.find("EN")) : slowo;
  Stan.PlikPrzekroju = plik;
  int strona = 0;
  for (const auto& k : kSlowa)
    if (Stan.SlowoKontekstu == k.Slowo) strona = k.Strona;
  if (strona == 8) Stan.Gestosc = GestoscKlasyDrewna(SpeedButtonKlasaDr.Caption());
  if (strona == 9) Stan.Gestosc = 2500;
  przebudowa_ = true;  // the pages fill silently
  PageControl1.SetActivePageIndex(strona);
  for (int s : {0, 1, 2, 3, 4, 8, 9}) {
    PageControl1.SetActivePageIndex(s);
    ZmianaRodziny();
  }
  PageControl1.SetActivePageIndex(strona);
  ZmianaRodziny();
  PokazCzesci();
  przebudowa_ = false;
  // An existing section file is shown as it was saved; the page's controls
  // count as built, so that nothing replaces it until the user changes one.
  bool wczytany = false, zniszczony = false;
  if (!Stan.PlikPrzekroju.empty() && platform::FileExists(Stan.PlikPrzekroju)) {
    MiejsceLiczby nieskonczona;
    const StanPliku s = CzytajPlikPrzekroju(st_, Stan.PlikPrzekroju, &nieskonczona);
    if (s == StanPliku::Ok) {
      wczytany = true;
      // Free figures read back go on from the last of them.
      for (const TPunktFigury& p : st_.PunktyFigur) numerFigury_ = std::max(numerFigury_, static_cast<int>(p.Figura));
      KontrolkiDoOkna();
      WyborZKontrolek(st_.WyborPrzekroju);
      st_.PoprzedniWybor = st_.WyborPrzekroju;
      st_.ZmianaNiezapisana = false;
      DopasujSzkic(st_, PaintBoxSzkic.Width(), PaintBoxSzkic.Height(), 0, st_.ParametryPrzekroju.yS,
                   st_.ParametryPrzekroju.xS);
    } else {
      // A real that is not a number is named, so that the user knows what
      // the file lacks.
      Komunikat(KomunikatBlad, "Plik przekroju zniszczony", "", "OK",
                nieskonczona.Rekord > 0 ? OpisNieskonczonej(plik, nieskonczona) : plik);
      zniszczony = true;
    }
  }
  if (!wczytany) Przebuduj();
  // The page's own section stands in for the damaged one; until the user
  // changes a control it is not his section, and "Koniec" leaves the file.
  plikZniszczony_ = zniszczony;
  PokazWyniki();
}

// ----------------------------------------------------------------- rebuild --

void TSekvio::Przebuduj() {
  if (przebudowa_) return;
  plikZniszczony_ = false;
  przebudowa_ = true;
  KontrolkiDoOkna();
  WyborZKontrolek(st_.WyborPrzekroju);
  ZbudujPrzekroj(st_, PaintBoxSzkic.Width(), PaintBoxSzkic.Height());
  if (st_.Przebudowano) {
    const int strona = PageControl1.ActivePageIndex();
    // A typed outline that crosses itself or has a wall of no thickness has
    // no meaningful properties: it is reported and left empty.
    const std::string blad = BladPrzekroju(st_);
    if (!blad.empty()) {
      Komunikat(KomunikatBlad, blad, "", "OK", "Popraw wymiary");
      std::memset(static_cast<void*>(&st_.ParametryPrzekroju), 0, sizeof(Parametry));
      st_.PoprzednieParametry = st_.ParametryPrzekroju;
      for (int e : CzesciSzkicu(st_)) {
        Rekord& r = st_.CzesciPrzekroju[static_cast<std::size_t>(e)];
        std::memset(static_cast<void*>(&r.Parametry), 0, sizeof(Parametry));
      }
      st_.LinieWymiarowe.clear();
    }
    if (!st_.TekstRozstawuPoziomego.empty() && strona == 3) EditUkladH.SetText(st_.TekstRozstawuPoziomego + " mm");
    if (!st_.TekstRozstawuPionowego.empty() && strona == 3) EditUkladV.SetText(st_.TekstRozstawuPionowego + " mm");
    // The section built on a page of its own is what the composite and the
    // ribbed pages take as a part.
    if (strona <= 4 || strona >= 8) {
      ostatniPrzekroj_ = Element(st_, 0);
      jestOstatni_ = st_.ParametryPrzekroju.A > 0;
    }
    if (strona == 8) Stan.Gestosc = GestoscKlasyDrewna(SpeedButtonKlasaDr.Caption());
    PaintBoxSzkic.Invalidate();
  }
  PokazWyniki();
  przebudowa_ = false;
}

void TSekvio::WymusPrzebudowe() {
  st_.WyborPrzekroju.Przelacznik = 0;
  st_.PoprzedniWybor.Przelacznik = 1;
  Przebuduj();
}

// ------------------------------------------------------------------ sketch --

void TSekvio::PaintBoxSzkicPaint() {
  ui::Canvas& c = PaintBoxSzkic.Canvas();
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clWhite;
  c.FillRect(PaintBoxSzkic.ClientRect());
  DopasujSzkic(st_, PaintBoxSzkic.Width(), PaintBoxSzkic.Height(), 0, st_.ParametryPrzekroju.yS,
               st_.ParametryPrzekroju.xS);
  RysujPrzekroj(st_, c, 1, false);
  RysujOsie(st_, c, PaintBoxSzkic.Width(), PaintBoxSzkic.Height(), 10, Stan.TrybEN, 1);
  RysujZnaczniki(st_, c, 50, Stan.TrybEN, {}, 1);
  // The figure being drawn.
  if (PageControl1.ActivePageIndex() == 6) {
    c.Pen.Color = ui::clBlue;
    for (const auto& p : st_.PunktyFigur)
      if (p.Figura == numerFigury_) c.Rectangle(p.EkranX - 2, p.EkranY - 2, p.EkranX + 3, p.EkranY + 3);
  }
}

void TSekvio::PaintBoxSzkicMouseDown(ui::MouseButton b, int x, int y) {
  if (PageControl1.ActivePageIndex() != 6 || numerFigury_ == 0) return;
  if (b == ui::mbLeft) DodajPunktFigury(x, y);
}

// ----------------------------------------------------------------- summary --

std::string TSekvio::TekstMasy() const {
  const Parametry& P = st_.ParametryPrzekroju;
  const double masa = P.Masa != 0 ? P.Masa : Stan.Gestosc * P.A / 10000;
  return FormatujWartoscZJednostka(st_, -1, " kg/m", masa);
}

void TSekvio::PokazWyniki() {
  const Parametry& P = st_.ParametryPrzekroju;
  const bool en = Stan.TrybEN;
  std::string opis = Opis(P);
  if (!st_.Okno.NazwaUzytkownika.empty() && !opis.empty()) opis = st_.Okno.NazwaUzytkownika;
  if (!(CheckBoxZmienny.Checked() && PageControl1.ActivePageIndex() == 4)) LabelNazwa.SetCaption(opis);
  auto w = [this](double x, const char* j) { return FormatujWartoscZJednostka(st_, -1, j, x); };
  LabelWF.SetCaption("A = " + w(P.A, " cm^2"));
  LabelJx.SetCaption(std::string(en ? "Jy = " : "Jx = ") + w(P.Jx, " cm^4"));
  LabelJy.SetCaption(std::string(en ? "Jz = " : "Jy = ") + w(P.Jy, " cm^4"));
  LabelAlfa.SetCaption("α = " + FormatujWartoscZJednostka(st_, 2, "°", P.Alfa * 180 / M_PI));
  LabelWx.SetCaption(std::string(en ? "Wy = " : "Wx = ") + w(std::min(P.Wcx, P.Wtx), " cm^3"));
  LabelWy.SetCaption(std::string(en ? "Wz = " : "Wy = ") + w(std::min(P.Wcy, P.Wty), " cm^3"));
  LabelWG.SetCaption("G = " + TekstMasy());
  const bool drewno = PageControl1.ActivePageIndex() == 8;
  SpeedButtonMat.SetCaption(drewno ? "(dla " + std::to_string(Stan.Gestosc) + " kg/m^3)"
                                   : "dla " + std::to_string(Stan.Gestosc) + " kg/m^3");
}

void TSekvio::SpeedButtonMatClick() {
  TFormZmiana f;
  f.SetCaption("Gęstość materiału");
  f.Label1.Hide();
  f.Edit1.Hide();
  f.Label3.Hide();
  f.Edit3.Hide();
  f.Label2.SetCaption("kg/m^3");
  f.Edit2.SetText(std::to_string(Stan.Gestosc));
  if (f.ShowModal() != ui::mrOk) return;
  const int g = static_cast<int>(std::lround(CzytajLiczbeEtykiety(f.Edit2.Text())));
  if (g > 0) Stan.Gestosc = g;
  PokazWyniki();
}

void TSekvio::KlasaDrewnaClick(ui::SpeedButton& b) {
  TFormKlasaDr f;
  const auto nazwy = NazwyKlasDrewna();
  for (const auto& n : nazwy) f.ListBoxKlasy.Items().Add(n);
  f.ListBoxKlasy.SetItemIndex(f.ListBoxKlasy.Items().IndexOf(b.Caption()));
  if (f.ShowModal() != ui::mrOk || f.ListBoxKlasy.ItemIndex() < 0) return;
  b.SetCaption(f.ListBoxKlasy.Items()[f.ListBoxKlasy.ItemIndex()]);
  Przebuduj();
}

// ------------------------------------------------------- list, save, end --

void TSekvio::ButtonListaClick() {
  if (Opis(st_.ParametryPrzekroju).empty()) return;
  TFormLista f(*this);
  f.ShowModal();
  PaintBoxSzkic.Invalidate();
  PokazWyniki();
}

bool TSekvio::ZapiszPrzekroj(bool zListy) {
  (void)zListy;  // both callers save alike
  if (Opis(st_.ParametryPrzekroju).empty()) return false;
  std::string plik = Stan.PlikPrzekroju;
  const bool wlasnyPlik = plik.empty();
  if (wlasnyPlik) {
    if (!SaveDialog1.Execute()) return false;
    plik = SaveDialog1.FileName;
  }
  if (!st_.Okno.NazwaUzytkownika.empty()) {
    UstawOpis(Element(st_, 0).Parametry, st_.Okno.NazwaUzytkownika);
    UstawOpis(st_.ParametryPrzekroju, st_.Okno.NazwaUzytkownika);
  } else {
    Element(st_, 0).Parametry = st_.ParametryPrzekroju;
  }
  if (ZapiszPlikPrzekroju(st_, plik) != StanPliku::Ok) {
    Komunikat(KomunikatBlad, "Nie można zapisać pliku", "", "OK", plik);
    return false;
  }
  // A section of the base has its picture of the same name beside it.
  if (wlasnyPlik) {
    ui::Bitmap obraz(PaintBoxSzkic.Width(), PaintBoxSzkic.Height());
    DopasujSzkic(st_, obraz.Width(), obraz.Height(), 0, st_.ParametryPrzekroju.yS, st_.ParametryPrzekroju.xS);
    RysujPrzekroj(st_, obraz.Canvas(), 1, false);
    std::string bmp = plik;
    const std::size_t kropka = bmp.rfind('.');
    if (kropka != std::string::npos && bmp.find('/', kropka) == std::string::npos) bmp.resize(kropka);
    obraz.SaveToFile(bmp + ".bmp");
  }
  st_.ZmianaNiezapisana = false;
  return true;
}

void TSekvio::ButtonKoniecClick() {
  // A section file that could not be read stays as it was, and the hand-back
  // says that nothing was accepted, unless the user built a section since.
  if (plikZniszczony_) {
    Close();
    return;
  }
  Przebuduj();
  const bool jest = !Opis(st_.ParametryPrzekroju).empty() && st_.ParametryPrzekroju.A != 0;
  if (!Stan.PlikPrzekroju.empty()) {
    if (jest) Stan.Zaakceptowano = ZapiszPrzekroj(false);
  } else if (jest && st_.ZmianaNiezapisana) {
    if (Komunikat(KomunikatPytanie, "Zapisać przekroj?", "Nie", "Tak")) Stan.Zaakceptowano = ZapiszPrzekroj(false);
  }
  Close();
}

void TSekvio::ZapiszZwrot() {
  if (Stan.ZwrotZapisany) return;
  Stan.ZwrotZapisany = true;
  ZapiszZwrotWFolderze(Stan.Zaakceptowano);
}

void ZapiszZwrotWFolderze(bool zaakceptowano) {
  // The hand-back goes to the programs of the installed suite only: the
  // launcher beside this program marks the installation.
  if (!platform::FileExists(platform::ProgramFolder() + "/Vyr6")) return;
  const std::string plik = platform::GetCurrentFolder() + "/" + NazwaPlikuSKV;
  (void)ZapiszZwrotSekvio(plik, zaakceptowano);  // a launcher that gets no answer reads none
}

// -------------------------------------------------------------- self-cross --

bool WielokatSamoprzecinajacy(const std::vector<TPunktP>& p) {
  const int n = static_cast<int>(p.size());
  if (n < 4) return false;
  auto orient = [](const TPunktP& a, const TPunktP& b, const TPunktP& c) {
    const double v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    const double skala = std::max({std::fabs(b.x - a.x), std::fabs(b.y - a.y), std::fabs(c.x - a.x),
                                   std::fabs(c.y - a.y), 1.0});
    return std::fabs(v) < 1e-9 * skala * skala ? 0 : (v > 0 ? 1 : -1);
  };
  for (int i = 0; i < n; ++i) {
    const TPunktP a = p[static_cast<std::size_t>(i)], b = p[static_cast<std::size_t>((i + 1) % n)];
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      const TPunktP c = p[static_cast<std::size_t>(j)], d = p[static_cast<std::size_t>((j + 1) % n)];
      if (orient(a, b, c) * orient(a, b, d) < 0 && orient(c, d, a) * orient(c, d, b) < 0) return true;
    }
  }
  return false;
}

bool ZarysSamoprzecinajacy(const Rekord& e) {
  const int n = std::clamp(e.LiczbaPunktow, 0, 37) - 1;  // vertices without the spare slot
  std::vector<TPunktP> p;
  for (int i = 1; i <= n; ++i) p.push_back(PunktZarysu(e, i));
  return WielokatSamoprzecinajacy(p);
}

std::string BladPrzekroju(TStanSekvio& st) {
  // A generator that stopped has reported why and left the area 0.
  if (st.ParametryPrzekroju.A == 0) return {};
  // An outline without material integrates to rounding noise.
  if (st.ParametryPrzekroju.A < 1e-6) return "Zerowe pole przekroju";
  if (st.JestPunktyFigur) {
    std::map<int, std::vector<TPunktP>> figury;
    for (const auto& f : st.PunktyFigur) figury[f.Figura].push_back({f.x, f.y});
    for (const auto& [nr, f] : figury)
      if (WielokatSamoprzecinajacy(f)) return "Zarys przekroju przecina się sam ze sobą";
    return {};
  }
  for (int e : CzesciSzkicu(st)) {
    const Rekord& r = st.CzesciPrzekroju[static_cast<std::size_t>(e)];
    if (ZarysSamoprzecinajacy(r)) return "Zarys przekroju przecina się sam ze sobą";
    // A wall given as zero leaves an outline without material. A concrete
    // outline is solid: its tee without a bottom (or top) flange keeps a
    // flange height of 0 as its smallest thickness, and is whole.
    if (r.GruboscMin <= 0 && (r.GruboscMaks > 0 || st.RodzajPrzekroju == StronaPrzekroju::Giete) &&
        st.RodzajPrzekroju != StronaPrzekroju::Zelbetowe)
      return "Zerowa grubość ścianki";
  }
  return {};
}

}  // namespace qd6::sekvio
