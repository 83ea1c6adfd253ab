// The main window of the section program: layout, start-up from the command
// line, the rebuild after every change of a control, the sketch, the main
// properties, saving and the hand-back file.
#include "sections/okno/okno_sekvio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "common/klasy_drewna.h"
#include "common/komunikat.h"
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
  SetClientSize(470, 150);
  SetColor(KolorOkienSekvio());
  PanelOpis.SetBounds(8, 8, 454, 70);
  PanelOpis.BevelOuter = ui::bvLowered;
  PanelOpis.GetFont().Style = ui::fsBold;
  PanelOpis.GetFont().Size = 11;
  Label1.SetBounds(8, 86, 10, 17);
  ButtonPierwszy.SetBounds(150, 114, 80, 27);
  ButtonPierwszy.SetModalResult(ui::mrOk);
  ButtonPierwszy.SetDefault(true);
  ButtonDrugi.SetBounds(240, 114, 80, 27);
  ButtonDrugi.SetModalResult(ui::mrAbort);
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
  // The second line is centred under the panel.
  if (k.Linia2.empty()) {
    f.Label1.Hide();
  } else {
    f.Label1.SetCaption(k.Linia2);
    f.Label1.SetLeft(f.PanelOpis.Left() + f.PanelOpis.Width() / 2 - f.Label1.Width() / 2);
  }
  f.ButtonPierwszy.SetCaption(k.Przycisk1);
  if (k.Przycisk2.empty())
    f.ButtonDrugi.Hide();
  else
    f.ButtonDrugi.SetCaption(k.Przycisk2);
  return f.ShowModal() == ui::mrOk;
}

bool TSekvio::Komunikat(const std::string& naglowek, const std::string& linia1, const std::string& przycisk2,
                        const std::string& przycisk1, const std::string& linia2) {
  return KomunikatSekvio({naglowek, linia1, linia2, przycisk1, przycisk2});
}

// ------------------------------------------------------------------ layout --

TSekvio::TSekvio(TStanSekvio& st, std::vector<std::string> argumenty) : Form("TSekvio"), st_(st) {
  SetCaption("Sekvio - charakterystyki przekrojów");
  SetClientSize(1000, 620);
  Uloz();
  Podlacz();
  Start(argumenty);
}

TSekvio::~TSekvio() {
  st_.ObslugaKomunikatu = nullptr;
}

namespace {
void Grupa(ui::RadioGroup& g, int x, int y, int w, int h, const std::string& tytul,
           const std::vector<std::string>& pozycje, int kolumny = 1) {
  g.SetBounds(x, y, w, h);
  g.SetCaption(tytul);
  g.Columns = kolumny;
  g.Items().Clear();
  for (const auto& p : pozycje) g.Items().Add(p);
  g.SetItemIndex(0);
}
void Lista(ui::ComboBox& c, int x, int y, int w, bool edycja = false) {
  c.SetBounds(x, y, w, 21);
  c.Style = edycja ? ui::csDropDown : ui::csDropDownList;
  c.DropDownCount = 16;
}
void PoleEdycji(ui::Edit& e, int x, int y, const std::string& tekst, int w = 80) {
  e.SetBounds(x, y, w, 21);
  e.SetText(tekst);
}
}  // namespace

void TSekvio::Uloz() {
  SetColor(KolorOkienSekvio());
  PageControl1.SetBounds(0, 0, 600, 380);
  PanelSzkic.SetBounds(600, 0, 400, 440);
  PanelSzkic.BevelOuter = ui::bvLowered;
  PaintBoxSzkic.SetBounds(2, 2, 396, 436);
  PaintBoxSzkic.SetColor(ui::clWhite);
  PanelWyniki.SetBounds(0, 380, 600, 240);
  PanelWyniki.BevelOuter = ui::bvLowered;
  int y = 8;
  for (ui::Label* l : {&LabelNazwa, &LabelWF, &LabelJx, &LabelJy, &LabelAlfa, &LabelWx, &LabelWy, &LabelWG}) {
    l->SetBounds(12, y, 300, 17);
    l->SetAutoSize(false);
    y += 22;
  }
  LabelNazwa.GetFont().Style = ui::fsBold;
  SpeedButtonMat.SetBounds(320, 162, 160, 22);
  SpeedButtonMat.SetFlat(true);
  CheckBoxZamien.SetBounds(320, 8, 200, 17);
  CheckBoxZamien.SetCaption("Pokaż wszystkie cyfry");
  ButtonLista.SetBounds(620, 460, 120, 30);
  ButtonLista.SetCaption("Lista");
  ButtonZapisz.SetBounds(750, 460, 120, 30);
  ButtonZapisz.SetCaption("Zapisz");
  ButtonKoniec.SetBounds(880, 460, 110, 30);
  ButtonKoniec.SetCaption("Koniec");
  SaveDialog1.Filter = "Przekroje|*.PRM";
  SaveDialog1.DefaultExt = "PRM";
  UlozStrony();
}

void TSekvio::UlozStrony() {
  const char* tytuly[] = {"Walcowane", "Spawane", " Gięte ", "Zestawy", "Proste", "Złożone", "Dowolne",
                          "Użebrowanie", "Drewniane", "Żelbetowe"};
  for (int i = 0; i < PageControl1.PageCount(); ++i) PageControl1.Pages(i)->SetCaption(tytuly[i]);
  // Rolled.
  Grupa(RadioGroupWalcowane, 8, 8, 170, 260, "Profil",
        {"Dwuteownik", "Ceownik", "Kątownik Równy", "Kątownik Nierów.", "Teownik Wysoki", "Teownik Niski",
         "1/2 dwuteownika", "Zetownik", "Rura okrągła"});
  Grupa(RadioGroupSeria, 186, 8, 200, 260, "Seria", {"Normalny"}, 2);
  CheckBoxPocieniony.SetBounds(186, 276, 150, 17);
  LabelRozmiar.SetBounds(400, 16, 80, 17);
  Lista(ComboBoxRozmiar, 400, 36, 120);
  LabelGrubosc.SetBounds(400, 70, 80, 17);
  Lista(ComboBoxGrubosc, 400, 90, 120);
  // Welded.
  Grupa(RadioGroupSpawane, 8, 8, 170, 200, "Profil",
        {"IPBS", "HKS", "IKS", "IKSH", "WT", "Ażurowy", "Rura okrągła"});
  Grupa(RadioGroupSeriaAz, 186, 8, 150, 90, "Z dwuteownika", {"Normalny", "IPE", "HEB"});
  Grupa(RadioGroupAzur, 186, 104, 150, 70, "Ażurowy", {"A", "AW"});
  Lista(ComboBoxRozmiarS, 400, 36, 120, true);
  Lista(ComboBoxDrugiS, 400, 90, 120, true);
  Lista(ComboBoxSrodnik, 400, 144, 120);
  for (const char* s : {" 2.0", " 2.5", " 3.0"}) ComboBoxSrodnik.Items().Add(s);
  ComboBoxSrodnik.SetItemIndex(0);
  UlozGiete();
  // Sets.
  Grupa(RadioGroupZestawy, 8, 8, 150, 200, "Zestaw",
        {"Dwuteowniki", "Ceowniki", "Kątowniki R", "Kątowniki N", "Rury okrągłe", "R.kwadratowe", "R.prostokątne"});
  Grupa(RadioGroupSeriaZ, 164, 8, 200, 200, "Seria", {"Normalny"}, 2);
  Grupa(RadioGroupWykonanie, 164, 214, 200, 60, "Profile", {"Walcowane", "Spawane"});
  Grupa(RadioGroupUklad, 370, 8, 220, 120, "Układ", {"1", "2", "3"}, 4);
  CheckBoxPocienione.SetBounds(8, 214, 150, 17);
  CheckBoxPocienione.SetCaption("Pocienione");
  Lista(ComboBoxRozmiarZ, 370, 140, 100);
  Lista(ComboBoxGruboscZ, 480, 140, 100);
  LabelUkladH.SetBounds(370, 180, 100, 17);
  LabelUkladH.SetCaption("Rozstaw poziomy");
  PoleEdycji(EditUkladH, 480, 176, "0 mm");
  LabelUkladV.SetBounds(370, 210, 100, 17);
  LabelUkladV.SetCaption("Rozstaw pionowy");
  PoleEdycji(EditUkladV, 480, 206, "0 mm");
  UlozProste();
  // Composite.
  ListBoxCzesci.SetBounds(8, 8, 200, 200);
  ButtonDodajCzesc.SetBounds(220, 8, 150, 27);
  ButtonDodajCzesc.SetCaption("Dodaj przekrój");
  ButtonUsunCzesc.SetBounds(220, 42, 150, 27);
  ButtonUsunCzesc.SetCaption("Usuń część");
  LabelX.SetBounds(220, 84, 90, 17);
  LabelX.SetCaption("Przesuń X");
  PoleEdycji(EditX, 320, 80, "0 mm");
  LabelY.SetBounds(220, 112, 90, 17);
  LabelY.SetCaption("Przesuń Y");
  PoleEdycji(EditY, 320, 108, "0 mm");
  LabelObrot.SetBounds(220, 140, 90, 17);
  LabelObrot.SetCaption("Obróć [°]");
  PoleEdycji(EditObrot, 320, 136, "0");
  CheckBoxLustroX.SetBounds(220, 170, 150, 17);
  CheckBoxLustroX.SetCaption("Odbij względem X");
  CheckBoxLustroY.SetBounds(220, 194, 150, 17);
  CheckBoxLustroY.SetCaption("Odbij względem Y");
  LabelE_E.SetBounds(220, 226, 90, 17);
  LabelE_E.SetCaption("Waga Ei/Eo");
  PoleEdycji(EditE_E, 320, 222, "1");
  LabelE_E.Hide();
  EditE_E.Hide();
  // Free figures.
  Grupa(RadioGroupFigura, 8, 8, 150, 70, "Figura", {"Pełna", "Otwór"});
  ButtonNowaFigura.SetBounds(8, 90, 150, 27);
  ButtonNowaFigura.SetCaption("Nowa figura");
  ButtonUsunFigury.SetBounds(8, 124, 150, 27);
  ButtonUsunFigury.SetCaption("Usuń figury");
  LabelXD.SetBounds(180, 16, 90, 17);
  LabelXD.SetCaption("Przesuń X, Y");
  PoleEdycji(EditXD, 280, 12, "0 mm");
  LabelYD.SetBounds(180, 44, 90, 17);
  LabelYD.SetCaption("Obróć [°]");
  PoleEdycji(EditYD, 370, 12, "0 mm");
  PoleEdycji(EditObrotD, 280, 40, "0");
  // Ribbed plate.
  LabelGrubosc2.SetBounds(8, 16, 120, 17);
  LabelGrubosc2.SetCaption("Grubość płyty");
  PoleEdycji(EditGrubosc, 140, 12, "10 mm");
  LabelSzerokosc.SetBounds(8, 44, 120, 17);
  LabelSzerokosc.SetCaption("Szerokość płyty");
  PoleEdycji(EditSzerokosc, 140, 40, "300 mm");
  CheckBoxObrZebra.SetBounds(8, 72, 150, 17);
  CheckBoxObrZebra.SetCaption("Obróć o 90 st");
  ButtonZebro.SetBounds(8, 100, 200, 27);
  ButtonZebro.SetCaption("Żebro: ostatni przekrój");
  PoleEdycji(EditYZ, 240, 12, "0 mm");
  PoleEdycji(EditObrotZ, 240, 40, "0");
  UlozDrewno();
  UlozZelbet();
  PageControl1.SetActivePageIndex(0);
}

void TSekvio::UlozGiete() {
  Grupa(RadioGroupGiete, 8, 8, 220, 330, "Kształt",
        {"Ceownik (Rm<500MPa) *", "Ceownik (Rm>500MPa)", "Ceownik czterogięty *", "Kątownik R (Rm<500MPa) *",
         "Kątownik R (Rm>500MPa)", "Kątownik N (Rm<500MPa) *", "Kątownik N (Rm>500MPa)", "Kątownik trójgięty *",
         "Zetownik czterogięty *", "Kapeluszowy *", "Typu Sigma *", "Rura kwadratowa *", "Rura prostokątna *"});
  Grupa(RadioGroup4C, 236, 8, 150, 60, "", {"Pojedynczy", "Podwójny"});
  RadioButtonArkady.SetBounds(236, 80, 150, 17);
  RadioButtonArkady.SetCaption("Katalog Arkady");
  RadioButtonArkady.SetChecked(true);
  RadioButtonWymiary.SetBounds(236, 100, 150, 17);
  RadioButtonWymiary.SetCaption("Wymiary");
  Lista(ComboBoxRozmiarG, 400, 36, 120);
  Lista(ComboBoxGruboscG, 400, 90, 120);
  for (std::size_t i = 0; i < 7; ++i) {
    LabelG[i] = std::make_unique<ui::Label>(&TabSheetGiete, "LabelG" + std::to_string(i + 1));
    EditG[i] = std::make_unique<ui::Edit>(&TabSheetGiete, "EditG" + std::to_string(i + 1));
    LabelG[i]->SetBounds(400, 130 + 28 * static_cast<int>(i), 60, 17);
    EditG[i]->SetBounds(470, 126 + 28 * static_cast<int>(i), 80, 21);
    LabelG[i]->Hide();
    EditG[i]->Hide();
  }
}

void TSekvio::UlozProste() {
  Grupa(RadioGroupProste, 8, 8, 150, 290, "Kształt",
        {"Prostokąt", "Okrągły", "Rura ", "Łuk", "Dwuteownik", "Skrzynka", "Ceownik", "Teownik", "Krzyż",
         "Kątownik"});
  Grupa(RadioGroupWariantP, 166, 8, 150, 120, "Odmiana", {"-"});
  const char* nazwy[] = {"EditH", "EditT", "EditB", "EditC", "EditG", "EditG2", "EditU1", "EditU2"};
  const char* domyslne[] = {"200 mm", "100 mm", "100 mm", "0 mm", "10 mm", "10 mm", "0 mm", "0 mm"};
  for (std::size_t i = 0; i < 8; ++i) {
    LabelP[i] = std::make_unique<ui::Label>(&TabSheetProste, std::string("Label") + (nazwy[i] + 4));
    EditP[i] = std::make_unique<ui::Edit>(&TabSheetProste, nazwy[i]);
    LabelP[i]->SetBounds(330, 12 + 28 * static_cast<int>(i), 100, 17);
    EditP[i]->SetBounds(440, 8 + 28 * static_cast<int>(i), 100, 21);
    EditP[i]->SetText(domyslne[i]);
  }
  CheckBoxScisle.SetBounds(166, 140, 150, 17);
  CheckBoxScisle.SetCaption("Wzory ścisłe");
  CheckBoxScisle.SetChecked(true);
  PoleEdycji(EditGg, 166, 162, "36", 50);
  CheckBoxZmienny.SetBounds(166, 190, 150, 17);
  CheckBoxZmienny.SetCaption("Zmienna wysokość");
}

void TSekvio::UlozDrewno() {
  Grupa(RadioGroupDrewno, 8, 8, 150, 260, "Przekrój",
        {"Prostokątny", "Okrągły", "Teowy", "Dwuteowy", "Dwuteowy", "Skrzynkowy", "Skrzynkowy", "Podwójny",
         "Potrójny", "Poczwórny"});
  PoleEdycji(EditH1, 170, 8, "4 cm");
  PoleEdycji(EditB1, 260, 8, "12 cm");
  PoleEdycji(EditH2, 170, 36, "20 cm");
  PoleEdycji(EditB2, 260, 36, "10 cm");
  PoleEdycji(EditH3, 170, 64, "4 cm");
  PoleEdycji(EditB3, 260, 64, "12 cm");
  PoleEdycji(EditAdr, 350, 36, "2 cm");
  SpeedButtonKlasa1.SetBounds(350, 8, 70, 21);
  SpeedButtonKlasaDr.SetBounds(430, 36, 70, 21);
  SpeedButtonKlasa3.SetBounds(350, 64, 70, 21);
  for (ui::SpeedButton* b : {&SpeedButtonKlasa1, &SpeedButtonKlasaDr, &SpeedButtonKlasa3}) b->SetCaption("C24");
  PoleEdycji(EditDl, 170, 100, "10 m");
  RadioButtonKlej.SetBounds(260, 100, 120, 17);
  RadioButtonKlej.SetCaption("Klejenie");
  RadioButtonKlej.SetChecked(true);
  RadioButtonGwozdzie.SetBounds(260, 120, 170, 17);
  RadioButtonGwozdzie.SetCaption("Łączniki mechaniczne");
  PoleEdycji(EditD1, 170, 150, "6 mm");
  PoleEdycji(EditS1, 260, 150, "50 mm");
  CheckBoxOtw1.SetBounds(350, 152, 80, 17);
  CheckBoxOtw1.SetCaption("Otwory");
  PoleEdycji(EditD3, 170, 178, "6 mm");
  PoleEdycji(EditS3, 260, 178, "50 mm");
  CheckBoxOtw3.SetBounds(350, 180, 80, 17);
  CheckBoxOtw3.SetCaption("Otwory");
}

void TSekvio::UlozZelbet() {
  Grupa(RadioGroupZelbet, 8, 8, 150, 200, "Przekrój",
        {"Prostokątny", "Kwadratowy", "Okrągły", "Teowy górny", "Teowy dolny", "Dwuteowy", "Dwuteowy 2"});
  PoleEdycji(EditHz, 170, 8, "50 cm");
  PoleEdycji(EditBz, 260, 8, "30 cm");
  PoleEdycji(EditGz, 170, 36, "80 cm");
  PoleEdycji(EditHgz, 260, 36, "12 cm");
  PoleEdycji(EditDz, 170, 64, "60 cm");
  PoleEdycji(EditHdz, 260, 64, "15 cm");
  PoleEdycji(EditSgz, 170, 92, "5 cm");
  PoleEdycji(EditSdz, 260, 92, "5 cm");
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
  Stan.PlikPrzekroju = platform::ToNativePath(plik);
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
                nieskonczona.Rekord > 0 ? OpisNieskonczonej(platform::ToNativePath(plik), nieskonczona)
                                        : platform::ToNativePath(plik));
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
  (void)zListy;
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
  (void)ZapiszZwrotSekvio(plik, zaakceptowano);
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
    // A wall given as zero leaves an outline without material.
    if (r.GruboscMin <= 0 && (r.GruboscMaks > 0 || st.RodzajPrzekroju == 2)) return "Zerowa grubość ścianki";
  }
  return {};
}

}  // namespace qd6::sekvio
