#include "common/okno_podpisu.h"

#include <cmath>
#include <cstdlib>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "platform/pliki.h"

namespace qd6 {

namespace {

const std::string kPrinter = std::string(KluczBazowy) + "\\PRINTER";
const std::string kMain = std::string(KluczBazowy) + "\\MAIN";
const std::string kVuroda = std::string(KluczBazowy) + "\\VURODA";
const std::string kClose = std::string(KluczBazowy) + "\\CLOSE";

const char* const kRozdzielczosci[5] = {"640x480", "800x600", "1024x768", "1280x1024", "Własna"};

std::string Tekst(const std::string& klucz, const std::string& nazwa, const std::string& domyslny) {
  std::string t;
  if (!CzytajTekstRejestru(klucz, nazwa, t) || t.empty()) return domyslny;
  return t;
}

// A whole number typed in a field (its first number; 0 without one).
long Calkowita(const std::string& t) { return std::lround(LiczbaPola(t)); }

bool Komunikat(const OtoczenieWydruku& o, const TrescKomunikatu& k) {
  return o.Komunikat ? o.Komunikat(k) : PokazKomunikat(k);
}

}  // namespace

std::string NastepnaNazwaPliku(const std::string& ostatnia) {
  if (ostatnia.empty()) return "Rys";
  if (ostatnia.compare(0, 3, "Rys") != 0) return ostatnia;
  // The digits after "Rys" read leniently: none counts as 0.
  long n = 0;
  for (std::size_t i = 3; i < ostatnia.size() && ostatnia[i] >= '0' && ostatnia[i] <= '9'; ++i)
    n = n * 10 + (ostatnia[i] - '0');
  return "Rys" + std::to_string(n + 1);
}

std::string PodpisZPrefiksem(const std::string& podpis, const std::string& prefiks, bool zNumerem,
                             const std::string& numer) {
  const std::size_t kropka = podpis.rfind('.');
  const std::string reszta = kropka == std::string::npos ? podpis : podpis.substr(kropka + 1);
  return prefiks + (zNumerem ? numer + "." : "") + reszta;
}

void WypelnijRozdzielczosci(ui::ComboBox& c) {
  c.Items().Clear();
  for (const char* r : kRozdzielczosci) c.Items().Add(r);
}

void WybierzRozdzielczosc(ui::ComboBox& c, const std::string& rozmiar) {
  int i = 0;
  while (i < 5 && c.Items()[i] != rozmiar) ++i;
  if (i == 5) {
    i = 4;
    c.Items()[4] = rozmiar;
  }
  c.SetItemIndex(i);
}

void RozdzielczoscWlasna(ui::ComboBox& c, const OtoczenieWydruku& o) {
  TFormRozdziel f(o);
  if (o.MiejsceDialogu) {
    f.SetLeft(o.MiejsceDialogu->X + 100);
    f.SetTop(o.MiejsceDialogu->Y + 100);
  }
  f.EditPoziom.SetText(std::to_string(o.SzerokoscSzkicu));
  f.EditPion.SetText(std::to_string(o.WysokoscSzkicu));
  if (f.ShowModal() == ui::mrOk) {
    c.Items()[4] = std::to_string(Calkowita(f.EditPoziom.Text())) + "x" + std::to_string(Calkowita(f.EditPion.Text()));
    c.SetItemIndex(4);
  } else {
    c.Items()[4] = "Własna";
  }
}

// ------------------------------------------------------------ TFormRozdziel

TFormRozdziel::TFormRozdziel(const OtoczenieWydruku& o) : Form("TFormRozdziel"), o_(o) {
  SetCaption("Rozdzielczość");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(220, 110);
  LabelPoziom.SetCaption("Poziomo");
  LabelPoziom.SetBounds(8, 12, 60, 13);
  EditPoziom.SetBounds(80, 8, 70, 21);
  LabelPion.SetCaption("Pionowo");
  LabelPion.SetBounds(8, 40, 60, 13);
  EditPion.SetBounds(80, 36, 70, 21);
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetBounds(8, 64, 100, 13);
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetFlat(true);
  SpeedButtonAnuluj.SetBounds(60, 80, 70, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(140, 80, 70, 25);
  for (ui::Edit* e : {&EditPoziom, &EditPion})
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditKeyPress(k); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (o_.Skroty) o_.Skroty(k);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  OnActivate = [this](ui::Component*) { ButtonOK.SetFocus(); };
}

void TFormRozdziel::EditKeyPress(ui::KeyChar& klawisz) {
  LabelEnter.SetVisible(true);
  if (klawisz == '\r') {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
    klawisz = 0;
    return;
  }
  FiltrujZnakLiczby(true, false, klawisz);
}

void TFormRozdziel::ButtonOKClick() {
  const long poziom = Calkowita(EditPoziom.Text()), pion = Calkowita(EditPion.Text());
  if (poziom > 6000) {
    Komunikat(o_, {KomunikatUwaga, "Rozdzielczość większa od 6000"});
    EditPoziom.SetText("6000");
  } else if (poziom <= 0) {
    Komunikat(o_, {KomunikatUwaga, "Rozdzielczość nie może być zerem"});
    EditPoziom.SetText("1600");
  } else if (pion > 4000) {
    Komunikat(o_, {KomunikatUwaga, "Rozdzielczość większa od 4000"});
    EditPion.SetText("4000");
  } else if (pion <= 0) {
    Komunikat(o_, {KomunikatUwaga, "Rozdzielczość nie może być zerem"});
    EditPion.SetText("1200");
  } else {
    SetModalResult(ui::mrOk);
  }
}

// -------------------------------------------------------------- TFormPodpis

TFormPodpis::TFormPodpis(OtoczenieWydruku& o) : Form("TFormPodpis"), o_(o) {
  SetCaption("Podpis rysunku");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(430, 400);
  LabelOpis.SetCaption("Podpis");
  LabelOpis.SetBounds(8, 6, 100, 13);
  EditOpis.SetBounds(8, 22, 414, 21);
  CheckBoxPocz.SetCaption("Na początku podpisu rysunku umieszczaj tekst:");
  CheckBoxPocz.SetBounds(8, 50, 300, 17);
  EditPocz.SetText("Rys.");
  EditPocz.SetBounds(316, 48, 106, 21);
  CheckBoxNumer.SetCaption("Dodaj do niego kolejny numer rysunku");
  CheckBoxNumer.SetBounds(8, 74, 300, 17);
  EditNumer.SetBounds(316, 72, 90, 21);
  UpDownNumer.SetBounds(406, 72, 16, 21);
  UpDownNumer.Min = -1000000;
  UpDownNumer.Max = 1000000;
  GroupBoxCel.SetBounds(8, 98, 130, 84);
  RadioButtonDruk.SetCaption("Drukarka");
  RadioButtonDruk.SetBounds(8, 16, 110, 17);
  RadioButtonPlik.SetCaption("Plik");
  RadioButtonPlik.SetBounds(8, 38, 110, 17);
  RadioButtonSchowek.SetCaption("Schowek");
  RadioButtonSchowek.SetBounds(8, 60, 110, 17);
  Label3.SetCaption("Rozdzielczość");
  Label3.SetBounds(150, 104, 90, 13);
  ComboBoxRozd.SetBounds(150, 120, 110, 21);
  WypelnijRozdzielczosci(ComboBoxRozd);
  CheckBoxKolor.SetCaption("Kolor");
  CheckBoxKolor.SetBounds(270, 122, 70, 17);
  CheckBoxCzB.SetCaption("Rastry");
  CheckBoxCzB.SetBounds(150, 148, 80, 17);
  CheckBoxLustro.SetCaption("Lustro");
  CheckBoxLustro.SetBounds(240, 148, 80, 17);
  CheckBoxModel.SetCaption("Rysunek modelu");
  CheckBoxModel.SetBounds(150, 166, 130, 17);
  GroupBoxPlik.SetBounds(8, 186, 414, 96);
  LabelMiejsce.SetCaption("Miejsce");
  LabelMiejsce.SetBounds(8, 16, 60, 21);
  LabelPCX.SetBounds(76, 20, 330, 13);
  EditPlik.SetText("Rys");
  EditPlik.SetBounds(8, 42, 150, 21);
  RadioButtonPCX.SetCaption("Plik PCX (czarno biały)");
  RadioButtonPCX.SetBounds(170, 40, 170, 17);
  RadioButtonBMP.SetCaption("Plik BMP (kolor)");
  RadioButtonBMP.SetBounds(170, 62, 170, 17);
  LabelPodglad.SetCaption("Podgląd");
  LabelPodglad.SetBounds(340, 60, 66, 21);
  GroupBoxCzcionki.SetCaption("Czcionki");
  GroupBoxCzcionki.SetBounds(8, 288, 414, 56);
  const std::pair<ui::Label*, const char*> podpisy[3] = {
      {&LabelOpisow, "opisów"}, {&LabelOdczytow, "odczytów"}, {&LabelLiczb, "liczb"}};
  ui::ComboBox* czcionki[3] = {&ComboBoxOpisy, &ComboBoxOdczyty, &ComboBoxLiczb};
  for (int i = 0; i < 3; ++i) {
    podpisy[i].first->SetCaption(podpisy[i].second);
    podpisy[i].first->SetBounds(8 + 136 * i, 16, 60, 13);
    czcionki[i]->SetBounds(8 + 136 * i, 30, 60, 21);
    czcionki[i]->Style = ui::csDropDownList;
  }
  CheckBoxSeria.SetCaption("Nie pokazuj więcej tego okna");
  CheckBoxSeria.SetBounds(8, 350, 220, 17);
  SpeedButtonUstaw.SetCaption("Ustawienia");
  SpeedButtonUstaw.SetBounds(236, 348, 80, 21);
  SpeedButtonUstaw.SetEnabled(static_cast<bool>(o_.OpisRysunku));
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(8, 376, 160, 13);
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetBounds(220, 372, 25, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(260, 372, 70, 25);
  ButtonOk.SetCaption("OK");
  ButtonOk.SetBounds(340, 372, 80, 25);
  pelnaWysokosc_ = Height();

  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOkClick();
    }
  };
  CheckBoxPocz.OnClick = [this](ui::Component*) { CheckBoxPoczClick(); };
  CheckBoxNumer.OnClick = [this](ui::Component*) { CheckBoxNumerClick(); };
  EditPocz.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    ZbudujPodpis();
    NaOK();
  };
  EditNumer.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      ZbudujPodpis();
      NaOK();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
    LabelEnter.SetVisible(true);
  };
  UpDownNumer.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownNumerClick(b); };
  LabelMiejsce.OnClick = [this](ui::Component*) { LabelMiejsceClick(); };
  EditPlik.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    NaOK();
  };
  auto format = [this](ui::Component*) {
    LabelPodglad.SetEnabled(RadioButtonBMP.Checked());
    NaOK();
  };
  RadioButtonPCX.OnClick = format;
  RadioButtonBMP.OnClick = format;
  LabelPodglad.OnClick = [this](ui::Component*) {
    OpenPictureDialogPodglad.Filter = "Rysunki|*.bmp";
    OpenPictureDialogPodglad.InitialDir = o_.Podpis->Katalog;
    OpenPictureDialogPodglad.Options |= ui::ofNoChangeDir;
    OpenPictureDialogPodglad.Execute();  // only to look at the pictures
    NaOK();
  };
  for (ui::RadioButton* r : {&RadioButtonDruk, &RadioButtonPlik, &RadioButtonSchowek})
    r->OnClick = [this](ui::Component*) { RadioButtonDrukClick(); };
  ComboBoxRozd.OnDropDown = [this](ui::Component*) { ComboBoxRozd.Items()[4] = "Własna"; };
  ComboBoxRozd.OnClick = [this](ui::Component*) { ComboBoxRozdClick(); };
  int* indeksy[3] = {o_.CzcionkaOpisow, o_.CzcionkaOdczytow, o_.CzcionkaLiczb};
  for (int i = 0; i < 3; ++i)
    czcionki[i]->OnChange = [this, i, indeksy, czcionki](ui::Component*) {
      if (!wstrzymaj_ && indeksy[i]) *indeksy[i] = czcionki[i]->ItemIndex() + 1;
      NaOK();
    };
  CheckBoxLustro.OnClick = [this](ui::Component*) {
    if (!wstrzymaj_) static_cast<void>(ZapiszFlageRejestru(kMain, "Mirror", CheckBoxLustro.Checked()));  // a preference: a failed write keeps the old one
    NaOK();
  };
  CheckBoxSeria.OnClick = [this](ui::Component*) { NaOK(); };
  CheckBoxCzB.OnClick = [this](ui::Component*) { NaOK(); };
  SpeedButtonUstaw.OnClick = [this](ui::Component*) {
    if (o_.OpisRysunku) o_.OpisRysunku();
    NaOK();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    if (o_.Pomoc) o_.Pomoc("Podpis rysunku");
  };
  ButtonOk.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (o_.Skroty) o_.Skroty(k);
  };
  ButtonOk.OnClick = [this](ui::Component*) { ButtonOkClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

void TFormPodpis::FormActivate() {
  if (aktywowany_) return;  // activations after the own-size dialog change nothing
  aktywowany_ = true;
  wstrzymaj_ = true;
  TPodpisRysunku& p = *o_.Podpis;
  if (o_.Sufler) o_.Sufler("Podpis rysunku");
  ui::ComboBox* czcionki[3] = {&ComboBoxOpisy, &ComboBoxOdczyty, &ComboBoxLiczb};
  int* indeksy[3] = {o_.CzcionkaOpisow, o_.CzcionkaOdczytow, o_.CzcionkaLiczb};
  for (int i = 0; i < 3; ++i) {
    czcionki[i]->Items().Clear();
    for (int k = 1; k <= 14; ++k) czcionki[i]->Items().Add(std::to_string(RozmiarCzcionkiWydruku(k)));
    czcionki[i]->SetItemIndex(indeksy[i] ? *indeksy[i] - 1 : 3);
  }
  bool lustro = false;
  if (CzytajFlageRejestru(kMain, "Mirror", lustro))
    CheckBoxLustro.SetChecked(lustro);
  else
    static_cast<void>(ZapiszFlageRejestru(kMain, "Mirror", false));  // a preference: a failed write keeps the old one
  CheckBoxModel.SetVisible(o_.WykresPasma);
  CheckBoxModel.SetChecked(o_.WykresPasma);
  folder_ = platform::GetCurrentFolder();
  EditOpis.SetText(p.Opis);
  EditPocz.SetText(p.Prefiks);
  EditNumer.SetText(std::to_string(p.Numer + 1));
  CheckBoxPocz.SetChecked(p.ZPrefiksem);
  CheckBoxNumer.SetChecked(p.ZNumerem);
  EditPocz.SetEnabled(p.ZPrefiksem);
  EditNumer.SetEnabled(p.ZNumerem);
  UpDownNumer.SetEnabled(p.ZNumerem);
  RadioButtonPCX.SetChecked(p.FormatPCX);
  RadioButtonBMP.SetChecked(!p.FormatPCX);
  LabelPodglad.SetEnabled(!p.FormatPCX);
  if (p.Katalog.empty()) p.Katalog = folder_;
  LabelPCX.SetCaption(p.Katalog);
  CheckBoxCzB.SetVisible(o_.LegendaWidoczna);
  CheckBoxCzB.SetChecked(p.Rastry);
  CheckBoxKolor.SetChecked(p.Kolor);
  EditPlik.SetText(NastepnaNazwaPliku(p.NazwaPliku));
  // The dialog never opens at "Plik": the printer when the last output went
  // there, else the clipboard.
  bool drukarka = false;
  const bool druk = CzytajFlageRejestru(kPrinter, "Drukarka", drukarka) && drukarka;
  (druk ? RadioButtonDruk : RadioButtonSchowek).SetChecked(true);
  wstrzymaj_ = false;
  RadioButtonDrukClick();
  bool hotKey = false;
  if (CzytajFlageRejestru(kClose, "HotKey", hotKey) && hotKey)
    ButtonOk.SetFocus();
  else
    EditOpis.SetFocus();
}

void TFormPodpis::ZbudujPodpis() {
  if (!CheckBoxPocz.Checked()) return;
  EditOpis.SetText(PodpisZPrefiksem(EditOpis.Text(), EditPocz.Text(), CheckBoxNumer.Checked(), EditNumer.Text()));
}

void TFormPodpis::CheckBoxPoczClick() {
  if (wstrzymaj_) return;
  EditPocz.SetEnabled(CheckBoxPocz.Checked());
  if (CheckBoxNumer.Checked() != CheckBoxPocz.Checked())
    CheckBoxNumer.SetChecked(CheckBoxPocz.Checked());  // its handler follows
  ZbudujPodpis();
  NaOK();
}

void TFormPodpis::CheckBoxNumerClick() {
  if (wstrzymaj_) return;
  EditNumer.SetEnabled(CheckBoxNumer.Checked());
  UpDownNumer.SetEnabled(CheckBoxNumer.Checked());
  ZbudujPodpis();
  NaOK();
}

void TFormPodpis::UpDownNumerClick(ui::UDBtnType b) {
  long n = Calkowita(EditNumer.Text()) + (b == ui::btNext ? 1 : -1);
  if (n <= 0) n = 1;
  EditNumer.SetText(std::to_string(n));
  ZbudujPodpis();
  NaOK();
}

void TFormPodpis::LabelMiejsceClick() {
  OpenDialogMiejsce.Filter = "Wszystkie pliki|*.*";
  OpenDialogMiejsce.InitialDir = o_.Podpis->Katalog;
  OpenDialogMiejsce.FileName = "I";
  if (OpenDialogMiejsce.Execute()) {
    const std::string& plik = OpenDialogMiejsce.FileName;
    const std::size_t ukosnik = plik.find_last_of("/\\");
    std::string folder = ukosnik == std::string::npos ? std::string() : plik.substr(0, ukosnik);
    if (folder.empty() && ukosnik == 0) folder = "/";
    o_.Podpis->Katalog = folder;
    LabelPCX.SetCaption(folder);
  }
  NaOK();
}

void TFormPodpis::RadioButtonDrukClick() {
  if (wstrzymaj_) return;
  const bool druk = RadioButtonDruk.Checked(), plik = RadioButtonPlik.Checked();
  CheckBoxLustro.SetVisible(!druk);
  std::string rozmiar;
  const int wysokoscGrupy = GroupBoxPlik.Height() + 8;
  if (plik) {
    SetHeight(pelnaWysokosc_);
    GroupBoxPlik.SetVisible(true);
    rozmiar = Tekst(kPrinter, "DoPliku", "800x600");
  } else {
    GroupBoxPlik.SetVisible(false);
    SetHeight(pelnaWysokosc_ - wysokoscGrupy);
    if (RadioButtonSchowek.Checked()) rozmiar = Tekst(kPrinter, "Rozdzielczosc", "800x600");
  }
  ComboBoxRozd.SetItemIndex(-1);
  if (!rozmiar.empty()) WybierzRozdzielczosc(ComboBoxRozd, rozmiar);
  ComboBoxRozd.SetVisible(plik || RadioButtonSchowek.Checked());
  Label3.SetVisible(ComboBoxRozd.Visible());
  CheckBoxKolor.SetVisible(RadioButtonSchowek.Checked());
  NaOK();
}

void TFormPodpis::ComboBoxRozdClick() {
  if (ComboBoxRozd.ItemIndex() == 4) RozdzielczoscWlasna(ComboBoxRozd, o_);
  NaOK();
}

void TFormPodpis::ButtonOkClick() {
  TPodpisRysunku& p = *o_.Podpis;
  const bool druk = RadioButtonDruk.Checked(), plik = RadioButtonPlik.Checked(),
             schowek = RadioButtonSchowek.Checked();
  if (o_.CzcionkaOdczytow) static_cast<void>(ZapiszTekstRejestru(kVuroda, "Czcionka", std::to_string(*o_.CzcionkaOdczytow)));  // a preference: a failed write keeps the old one
  if (o_.CzcionkaOpisow) static_cast<void>(ZapiszTekstRejestru(kVuroda, "FontOpis", std::to_string(*o_.CzcionkaOpisow)));  // a preference: a failed write keeps the old one
  if (o_.CzcionkaLiczb) static_cast<void>(ZapiszTekstRejestru(kVuroda, "Liczba", std::to_string(*o_.CzcionkaLiczb)));  // a preference: a failed write keeps the old one
  if (o_.ModelPasma) *o_.ModelPasma = CheckBoxModel.Checked();
  const std::string wybrany = ComboBoxRozd.ItemIndex() >= 0 ? ComboBoxRozd.Items()[ComboBoxRozd.ItemIndex()] : "";
  if (plik) {
    static_cast<void>(ZapiszTekstRejestru(kPrinter, "DoPliku", wybrany));  // a preference: a failed write keeps the old one
    p.NazwaPliku = EditPlik.Text();
    const std::string nazwa = p.NazwaPliku + (RadioButtonPCX.Checked() ? ".PCX" : ".BMP");
    const std::string sciezka = p.Katalog.empty() ? nazwa : p.Katalog + "/" + nazwa;
    if (platform::FileExists(sciezka) &&
        !Komunikat(o_, {KomunikatPytanie, "Plik " + nazwa + " istnieje", "Zmienić go?", "Tak", "Nie"}))
      return;
  }
  static_cast<void>(ZapiszFlageRejestru(kPrinter, "Drukarka", druk));  // a preference: a failed write keeps the old one
  if (schowek) static_cast<void>(ZapiszTekstRejestru(kPrinter, "Rozdzielczosc", wybrany));  // a preference: a failed write keeps the old one
  p.Lustro = CheckBoxLustro.Checked();
  // A PCX file is always hatched.
  p.Rastry = CheckBoxCzB.Checked() || (plik && RadioButtonPCX.Checked());
  if (plik || schowek) {
    // An own size left at "Własna" keeps the size of the last picture.
    int s = 0, h = 0;
    if (RozdzielRozmiar(wybrany, s, h) && s > 0 && h > 0) {
      p.Szerokosc = s;
      p.Wysokosc = h;
    } else if (p.Szerokosc <= 0 || p.Wysokosc <= 0) {
      p.Szerokosc = 800;
      p.Wysokosc = 600;
    }
  }
  p.Kolor = CheckBoxKolor.Checked();
  if (!folder_.empty()) static_cast<void>(platform::SetCurrentFolder(folder_));  // a folder gone since the dialog opened leaves the current one
  if (o_.ZapiszNaglowek) o_.ZapiszNaglowek();
  SetModalResult(ui::mrOk);
}

}  // namespace qd6
