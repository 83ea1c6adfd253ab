#include "komunikaty/okno_podpisu.h"

#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "platform/pliki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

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
  LabelPoziom.SetCaption("Poziomo");
  LabelPion.SetCaption("Pionowo");
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetFlat(true);
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {
                          ui::Grid(2, {&LabelPoziom, ui::Chars(EditPoziom, 8), &LabelPion, ui::Chars(EditPion, 8)}),
                          ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
                      });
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
  LabelOpis.SetCaption("Podpis");
  CheckBoxPocz.SetCaption("Na początku podpisu rysunku umieszczaj tekst:");
  EditPocz.SetText("Rys.");
  CheckBoxNumer.SetCaption("Dodaj do niego kolejny numer rysunku");
  UpDownNumer.Min = -1000000;
  UpDownNumer.Max = 1000000;
  RadioButtonDruk.SetCaption("Drukarka");
  RadioButtonPlik.SetCaption("Plik");
  RadioButtonSchowek.SetCaption("Schowek");
  Label3.SetCaption("Rozdzielczość");
  WypelnijRozdzielczosci(ComboBoxRozd);
  CheckBoxKolor.SetCaption("Kolor");
  CheckBoxCzB.SetCaption("Rastry");
  CheckBoxLustro.SetCaption("Lustro");
  CheckBoxModel.SetCaption("Rysunek modelu");
  LabelMiejsce.SetCaption("Miejsce");
  EditPlik.SetText("Rys");
  RadioButtonPCX.SetCaption("Plik PCX (czarno biały)");
  RadioButtonBMP.SetCaption("Plik BMP (kolor)");
  LabelPodglad.SetCaption("Podgląd");
  GroupBoxCzcionki.SetCaption("Czcionki");
  const std::pair<ui::Label*, const char*> podpisy[3] = {
      {&LabelOpisow, "opisów"}, {&LabelOdczytow, "odczytów"}, {&LabelLiczb, "liczb"}};
  ui::ComboBox* czcionki[3] = {&ComboBoxOpisy, &ComboBoxOdczyty, &ComboBoxLiczb};
  for (int i = 0; i < 3; ++i) {
    podpisy[i].first->SetCaption(podpisy[i].second);
    czcionki[i]->Style = ui::csDropDownList;
  }
  CheckBoxSeria.SetCaption("Nie pokazuj więcej tego okna");
  SpeedButtonUstaw.SetCaption("Ustawienia");
  SpeedButtonUstaw.SetEnabled(static_cast<bool>(o_.OpisRysunku));
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOk.SetCaption("OK");
  // The file group gives up its place while the output is not a file: the
  // dialog is then shorter by it.
  ui::Describe(
      *this,
      {
          &LabelOpis,
          ui::Fill(EditOpis),
          ui::Grid(2, {&CheckBoxPocz, ui::Chars(EditPocz, 8), &CheckBoxNumer, ui::Spin(EditNumer, UpDownNumer, 6)}),
          ui::Row{ui::Group(GroupBoxCel, {&RadioButtonDruk, &RadioButtonPlik, &RadioButtonSchowek}),
                  ui::Grid(2, {&Label3, ui::Empty(), ui::Item(&ComboBoxRozd).Chars(9), &CheckBoxKolor, &CheckBoxCzB,
                               &CheckBoxLustro, &CheckBoxModel, ui::Empty()})},
          ui::Item(ui::Group(GroupBoxPlik, {ui::Row{&LabelMiejsce, ui::Fill(LabelPCX)},
                                            ui::Row{ui::Chars(EditPlik, 12), ui::Column{&RadioButtonPCX, &RadioButtonBMP},
                                                    ui::Stretch(), &LabelPodglad}}))
              .Collapse(),
          ui::Group(GroupBoxCzcionki, ui::Row{ui::Column{&LabelOpisow, ui::Chars(ComboBoxOpisy, 3)},
                                              ui::Column{&LabelOdczytow, ui::Chars(ComboBoxOdczyty, 3)},
                                              ui::Column{&LabelLiczb, ui::Chars(ComboBoxLiczb, 3)}}),
          ui::Row{&CheckBoxSeria, ui::Stretch(), &SpeedButtonUstaw},
          ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOk},
      });

  // Enter acts as OK, which reads the text itself: leaving the field or
  // OK clicked does not run OK a second time.
  EditOpis.EndsInputOnExit = false;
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
    const std::size_t ukosnik = plik.find_last_of('/');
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
  // The dialog is as tall as what it shows: the file group only for a file.
  GroupBoxPlik.SetVisible(plik);
  if (plik)
    rozmiar = Tekst(kPrinter, "DoPliku", "800x600");
  else if (RadioButtonSchowek.Checked())
    rozmiar = Tekst(kPrinter, "Rozdzielczosc", "800x600");
  ComboBoxRozd.SetItemIndex(-1);
  if (!rozmiar.empty()) WybierzRozdzielczosc(ComboBoxRozd, rozmiar);
  ComboBoxRozd.SetVisible(plik || RadioButtonSchowek.Checked());
  Label3.SetVisible(ComboBoxRozd.Visible());
  // The colours are kept or given up on the clipboard and on the printer;
  // a BMP file has them, a PCX file none.
  CheckBoxKolor.SetVisible(!plik);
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

namespace {

// The dialogs for display: a fresh caption record and page, the print fonts
// of a fresh run, the legend shown and a strip diagram (every box offered).
struct PokazPodpisu {
  TPodpisRysunku podpis;
  StanStronyRysunkow strona;
  TNaglowekZadania naglowek;
  int opisy = 4, odczyty = 4, liczby = 4;
  bool model = false;
  ui::TPoint miejsce;
  OtoczenieWydruku o;
  PokazPodpisu() {
    o.Podpis = &podpis;
    o.Strona = &strona;
    o.Naglowek = &naglowek;
    o.CzcionkaOpisow = &opisy;
    o.CzcionkaOdczytow = &odczyty;
    o.CzcionkaLiczb = &liczby;
    o.MiejsceDialogu = &miejsce;
    o.LegendaWidoczna = true;
    o.WykresPasma = true;
    o.ModelPasma = &model;
    o.OpisRysunku = [] {};
  }
};

std::unique_ptr<ui::FormSample> PodpisDoPokazu(bool plik) {
  return ui::MakeSample<PokazPodpisu>([plik](PokazPodpisu& s) {
    auto f = std::make_unique<TFormPodpis>(s.o);
    f->FormActivate();
    if (plik) f->RadioButtonPlik.SetChecked(true);
    return f;
  });
}

const ui::FormRegistration kRejestracjaRozdziel{"wspólne", "TFormRozdziel", [] {
  return ui::MakeSample<PokazPodpisu>([](PokazPodpisu& s) { return std::make_unique<TFormRozdziel>(s.o); });
}};
const ui::FormRegistration kRejestracjaPodpisu{"wspólne", "TFormPodpis", [] { return PodpisDoPokazu(false); }};
const ui::FormRegistration kRejestracjaPodpisuPliku{"wspólne", "TFormPodpis/plik", [] { return PodpisDoPokazu(true); }};

}  // namespace

}  // namespace qd6
